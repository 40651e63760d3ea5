// The Pitchfall scene played against the real local server in this process: the test taps through the
// screens the way a player would and checks what they show against what the server sent and stored.
#include <gtest/gtest.h>

#include <chrono>
#include <iterator>
#include <sstream>
#include <thread>

#include "engine/json/codec.h"
#include "foundation/effects/ui_effects.h"
#include "foundation/events/game_events.h"
#include "foundation/preferences/session_preferences.h"
#include "foundation/settings/settings_assets.h"
#include "match/gameplay/game_play_manager.h"
#include "match/gameplay/innings_panel_script.h"
#include "match/gameplay/player_action_panel_script.h"
#include "match/innings_break/innings_break_script.h"
#include "match/lobby/ui_panel_manager_script.h"
#include "match/lobby_ui/match_making_panel_script.h"
#include "match/pitchfall_game_manager.h"
#include "match/pitchfall_scene.h"
#include "match/result/game_over_result_panel_script.h"
#include "platform/phoenix/socket.h"
#include "platform/realtime/server_settings.h"
#include "platform/rest/orvane_api_manager.h"
#include "platform/support/device_fixture.h"
#include "server/support/test_server.h"
#include "support/ui_fixture.h"

namespace Tessaro::Pitchfall {
namespace {

using Orvane::SessionPreferences;
using Orvane::Realtime::OrvaneApiManager;
using Orvane::Realtime::PVPResult;

class MatchSceneTest : public ::testing::Test, public pf::test::UiHarness {
 protected:
  void StartServer(bool bots = true) {
    server = std::make_unique<pftest::TestServer>([bots](pfserver::ServerOptions& o) {
      o.speed = 4;
      o.bots = bots;
    });
    Orvane::OrvaneServerSettings settings = Orvane::ShippedServerSettings();
    settings.apiServerPort = settings.realtimeServerPort = std::to_string(server->port());
    Orvane::SetCurrentServerSettings(settings);
  }

  // A player with a stored session and the card lists the hub would have fetched.
  void SignIn(const std::string& name) {
    account = server->SignUp(name);
    SessionPreferences::SetAccessToken(account.token);
    Orvane::Realtime::OrvaneApiClient client(Orvane::CurrentServerSettings());
    client.InitSession();
    client.GetCardsCatalog();
    client.UserInventoriesItemList();
    auto& api = runtime.Scenes().Persistent().Root().AddChild("Platform").Add<OrvaneApiManager>();
    api.settings = Orvane::CurrentServerSettings();
    Frames(2);
    api.Client->InitSession();
    api.Client->GetUserProperties();
  }

  void Open() {
    config->matchType = "Quickmatch";
    BuildScene([this](engine::Scene& s) { BuildPitchfallScene(s, {config}); }, kSceneName,
               engine::LoadMode::Additive);
    manager = PitchfallGameManager::Instance.Get();
    ASSERT_NE(manager, nullptr);
    manager->OnResult.Add([this](const PVPResult& r) { results.push_back(r); });
  }

  // Runs the client in step with the wall clock until `done` holds; false after `seconds`.
  bool Until(const std::function<bool()>& done, double seconds = 30) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    auto last = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < end) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(4));
      auto now = std::chrono::steady_clock::now();
      runtime.Advance(std::chrono::duration<double>(now - last).count(), 1.0 / 60.0);
      last = now;
    }
    return done();
  }

  bool Shows(std::string_view name) {
    engine::Node* n = Find(name);
    return n && n->ActiveInHierarchy();
  }
  std::string TextOf(std::string_view name) {
    engine::Node* n = Find(name);
    auto* t = n ? n->Get<engine::ui::Text>() : nullptr;
    return t ? t->text : std::string();
  }

  // Confirms the preselected deck: the first six cards of each type the player owns.
  void ConfirmDeck() {
    ASSERT_TRUE(Until([&] { return CanTap("CloseTutorial") || CanTap("Next"); }, 20))
        << "the deck screen never showed";
    // A first visit explains the deck first.
    if (CanTap("CloseTutorial")) Tap("CloseTutorial");
    ASSERT_TRUE(Until([&] { return CanTap("Next"); }, 5)) << "the preselected deck is not complete";
    ASSERT_TRUE(Tap("Next"));
  }

  // Plays whatever the screen asks for until the match's result has been shown. `skip` leaves the
  // player's n-th card turn to run out.
  void PlayMatch(int skip = -1, std::function<void()> everyFrame = {}) {
    int cardTurns = 0;
    bool waitingOnTurn = false;
    ASSERT_TRUE(Until(
        [&] {
          if (everyFrame) everyFrame();
          if (CanTap("Heads")) Tap("Heads");
          if (CanTap("BatFirst")) Tap("BatFirst");
          auto* hand = Find("ItemsRoot");
          bool handOpen = hand && hand->ActiveInHierarchy() && manager->Game();
          if (!handOpen) waitingOnTurn = false;
          if (handOpen && !waitingOnTurn && cardTurns == skip) {
            waitingOnTurn = true;
            ++cardTurns;
          } else if (handOpen && !waitingOnTurn) {
            // A turn counts once a card could be tapped: the hand may still be sliding in.
            for (engine::Node* card : hand->Children()) {
              if (card->ActiveSelf() && CanTap(card->name)) {
                Tap(card->name);
                waitingOnTurn = true;
                ++cardTurns;
                break;
              }
            }
          }
          auto* panel = Find("GameOverResultPanel");
          auto* result = panel ? panel->Get<GameOverResultPanelScript>() : nullptr;
          return result && result->HasResult();
        },
        120))
        << "the match did not end";
  }

  // Another player, on channels of their own, seated in a friends' room: the room's code, made by the first
  // seat and given in `room` to the others.
  std::string SeatInRoom(std::vector<std::unique_ptr<pftest::Channels>>& seats, const std::string& name,
                         std::string room = {}) {
    pftest::Account other = server->SignUp(name);
    auto& c = *seats.emplace_back(std::make_unique<pftest::Channels>(server->port(), other.token));
    c.Join("player:" + other.handle);
    std::string lobby = "lobby:" + other.handle;
    c.Join(lobby);
    if (room.empty()) {
      c.Reply(c.Push(lobby, "match", R"({"config":"pf-invite"})"));
      auto match = c.Take([&](const pftest::Frame& f) { return f.topic == lobby && f.event == "match"; });
      if (!match) return "";
      room = std::string(match->payload.as_object().at("game_id").as_string());
    }
    c.Join("game:" + room);
    c.Join("gp:" + room + ":" + other.id);
    c.Reply(c.Push("game:" + room, "join", R"({"data":{"cards":[]},"pin":""})"));
    return room;
  }

  // Opens the scene as the hub's "Join by code" does and runs it until it is gone, noting the refusal the
  // hub is told of and whether the deck picker ever showed.
  void JoinByCode(const std::string& typed) {
    config->JoinGame(typed, "");
    foundation::EventManager::Instance().AddListener(refusals, &RoomFailures::Heard);
    Open();
    ASSERT_TRUE(Until(
        [&] {
          deckShown |= Shows("CardSelectionPanel");
          return runtime.Scenes().Find(kSceneName) == nullptr;
        },
        20))
        << "the refused room kept the player in the match scene";
    foundation::EventManager::Instance().RemoveListener(refusals, &RoomFailures::Heard);
  }
  // What the hub would be told when a room can't be joined.
  struct RoomFailures : engine::Object {
    std::vector<std::string> codes;
    void Heard(const foundation::OnRoomFailedToJoin& e) { codes.push_back(e.responseCode); }
  };

  pf::test::DeviceStorageScope storage{pf::test::TestName()};
  RoomFailures refusals;
  bool deckShown = false;
  std::unique_ptr<pftest::TestServer> server;
  pftest::Account account;
  std::shared_ptr<foundation::MatchMakingConfig> config = std::make_shared<foundation::MatchMakingConfig>();
  PitchfallGameManager* manager = nullptr;
  std::vector<PVPResult> results;

  // The player's coins as the server holds them.
  int64_t Coins() {
    auto held = engine::json::FromJson<std::vector<Orvane::Realtime::UserInventoryItem>>(
        server->Get("/api/v1/users/me/inventories", account.token).body);
    for (const auto& item : held)
      if (item.code == "coin") return item.value;
    return 0;
  }
};

TEST_F(MatchSceneTest, AWholeMatchAgainstTheComputerEndsOnTheServersResult) {
  StartServer();
  SignIn("ann");
  Open();
  ConfirmDeck();
  ASSERT_TRUE(Until([&] { return manager->Game() && !manager->Game()->Players.empty(); }, 30));
  const int64_t coinsBefore = Coins();
  // Whenever a card can be played, the scoreboard names who bats and who bowls, the chase's first ball too.
  InningsPanelScript* scoreboard = nullptr;
  int handsSeen = 0;
  PlayMatch(-1, [&] {
    if (auto* card = scoreboard ? nullptr : Find("ScoreCard")) scoreboard = card->Get<InningsPanelScript>();
    auto* hand = Find("ItemsRoot");
    if (!scoreboard || !hand || !hand->ActiveInHierarchy()) return;
    ++handsSeen;
    EXPECT_FALSE(scoreboard->Batsman->text.empty() || scoreboard->Bowler->text.empty())
        << scoreboard->inningsText->text;
  });
  EXPECT_GT(handsSeen, 0);
  ASSERT_EQ(results.size(), 1u);
  const PVPResult& r = results.front();
  EXPECT_EQ(r.Reason, "game_over");
  const std::string me = manager->Player->Id;

  // Both innings were played ball by ball: every ball of the model is on the scorecard.
  auto* game = manager->Game();
  EXPECT_FALSE(game->Innings1Results.empty());
  EXPECT_FALSE(game->Innings2Results.empty());
  int myRuns = 0;
  for (const auto* list : {&game->Innings1Results, &game->Innings2Results}) {
    for (const auto& ball : *list)
      if (ball.Data.innings.batsman_id == me) myRuns += ball.Data.result.runs;
  }

  // The result screen: the local player's side shows their score and the coins of their reward.
  std::string myScore =
      r.Status == "tie" ? r.Tie.front().score : (r.Winner.id == me ? r.Winner.score : r.Loser.score);
  EXPECT_EQ(myScore, std::to_string(myRuns));
  auto& panel = Get<GameOverResultPanelScript>("GameOverResultPanel");
  EXPECT_EQ(panel.PlayerOneScore->text, myScore);
  EXPECT_EQ(panel.PlayerOne->text, manager->Player->Name);
  bool won = r.Status != "tie" && r.Winner.id == me;
  EXPECT_EQ(panel.PlayerOneWinnerGlow->ActiveSelf(), won);
  int reward = r.Rewards.empty() ? 0 : r.Rewards.front().amount;
  if (r.Status == "tie") {
    EXPECT_EQ(panel.coinsAmount->text, std::to_string(100 + reward));
  } else if (won) {
    EXPECT_EQ(panel.coinsAmount->text, std::to_string(200 + reward));
  } else {
    EXPECT_EQ(panel.coinsAmount->text, r.Paid.empty() ? "-100" : std::to_string(r.Paid.front().amount));
  }
  EXPECT_TRUE(panel.RewardsPanel->ActiveSelf());
  // The coins beside the player's face are what the server moved the balance by, a draw's and a loss's too,
  // once they have counted up.
  EXPECT_TRUE(Until([&] { return !panel.player1Anim || !panel.player1Anim->isanimating; }, 10));
  EXPECT_EQ(panel.player1Coins->text, std::to_string(Coins() - coinsBefore)) << r.Status;

  // The server kept the same match: one more game, its runs and, for a win, a win.
  auto props = engine::json::FromJson<Tessaro::Pitchfall::UserProperties>(
      server->Get("/api/v1/properties/user", account.token).body);
  EXPECT_EQ(props.g_total, 1);
  EXPECT_EQ(props.r_total, myRuns);
  EXPECT_EQ(props.gw_total, won ? 1 : 0);

  // The scorecard opens over the result and the back key closes it, leaving the result and no quit prompt.
  ASSERT_TRUE(Until([&] { return CanTap("ShowScoreCard"); }, 10));
  Tap("ShowScoreCard");
  auto& scorecard = Get<InningsBreakScript>("InningsBreak");
  ASSERT_TRUE(scorecard.Showing());
  EXPECT_TRUE(CanTap("CloseScoreCard"));
  Key(engine::Key::Back);
  EXPECT_FALSE(scorecard.Showing());
  EXPECT_FALSE(Shows("QuitGamePanel"));
  EXPECT_TRUE(CanTap("ShowScoreCard"));

  // The way back to the hub unloads the scene.
  ASSERT_TRUE(Until([&] { return CanTap("Play_Btn"); }, 10));
  Tap("Play_Btn");
  EXPECT_TRUE(Until([&] { return runtime.Scenes().Find(kSceneName) == nullptr; }, 10));
}

// The match's panels wait hidden with their fixed words while the player picks a deck: by the time the toss
// shows them, their texts are laid out in their boxes, and the frame that shows them measures nothing.
TEST_F(MatchSceneTest, TheMatchsFixedTextsAreLaidOutBeforeTheyShow) {
  StartServer();
  SignIn("iris");
  Open();
  ASSERT_TRUE(Until([&] { return Shows("CardSelectionPanel"); }, 20)) << "the deck screen never showed";
  Frames(60);
  int checked = 0;
  for (std::string_view path : {"TossPanel", "CallPanel"}) {
    engine::Node* panel = Find(path);
    ASSERT_NE(panel, nullptr) << path;
    EXPECT_FALSE(panel->ActiveInHierarchy()) << path;
    for (std::string_view name : {"Heading", "Hint"}) {
      engine::Node* n = panel->FindDeep(name);
      auto* text = n ? n->Get<engine::ui::Text>() : nullptr;
      if (!text) continue;
      ++checked;
      const long long measured = renderer.measured;
      text->CurrentLayout();
      text->PreferredWidth();
      EXPECT_EQ(renderer.measured, measured) << path << "/" << name << ": " << text->text;
    }
  }
  EXPECT_EQ(checked, 3);  // the toss's heading and hint, the call's hint
}

// A code that names no room, and a room that two players already fill, are refused before any deck: the
// hub is told why, once, and the scene is gone.
TEST_F(MatchSceneTest, ACodeThatJoinsNothingIsRefusedBeforeTheDeck) {
  StartServer(false);
  SignIn("cara");
  JoinByCode(" pit-N0R00M ");
  EXPECT_EQ(refusals.codes, std::vector<std::string>{"not_found"});
  EXPECT_FALSE(deckShown);
}

TEST_F(MatchSceneTest, AThirdPlayerAtAFullRoomIsToldItIsFullAndLeaves) {
  StartServer(false);
  std::vector<std::unique_ptr<pftest::Channels>> seats;
  std::string room = SeatInRoom(seats, "ann");
  ASSERT_FALSE(room.empty());
  SeatInRoom(seats, "bob", room);
  SignIn("cara");
  JoinByCode(room);
  EXPECT_EQ(refusals.codes, std::vector<std::string>{"room_full"});
  EXPECT_FALSE(deckShown);
}

// A room that is there: the deck comes after the room's channel is joined, and the match starts.
TEST_F(MatchSceneTest, AFriendJoinsARoomByItsCodeThenPicksTheDeck) {
  StartServer(false);
  std::vector<std::unique_ptr<pftest::Channels>> seats;
  std::string room = SeatInRoom(seats, "ann");
  ASSERT_FALSE(room.empty());
  SignIn("bob");
  config->JoinGame("  " + room + "\t", "");
  Open();
  ConfirmDeck();
  auto* lobby = manager->UIPanelManager.Get();
  ASSERT_TRUE(Until([&] { return lobby->isDataSetUp; }, 30))
      << "the match never found its opponent: " << lobby->MatchMakingPanelScript->Title->text;
  EXPECT_EQ(lobby->GameId, room);
}

// A first match: the coaching tip over the first turn leaves the cards live and goes away when tapped, and
// a hurried second tap before the server has answered sends nothing: one card leaves the hand. (The rest of
// such a match, at the server's real pace, is the double-tap journey's.)
// The back key during a match asks to leave and keeps the player in it while the question shows.
TEST_F(MatchSceneTest, TheBackKeyAsksToLeaveAMatch) {
  StartServer();
  SignIn("una");
  Open();
  ConfirmDeck();
  ASSERT_TRUE(Until([&] { return Shows("GamePanel"); }, 20)) << "the match never started";
  ASSERT_FALSE(Shows("QuitGamePanel"));
  Key(engine::Key::Back);
  EXPECT_TRUE(Shows("QuitGamePanel"));
  Key(engine::Key::Back);
  EXPECT_TRUE(Shows("QuitGamePanel"));
  EXPECT_TRUE(Shows("GamePanel")) << "a second press left the match";
  Frames(2);
  EXPECT_NE(runtime.Scenes().Find(kSceneName), nullptr);
}

TEST_F(MatchSceneTest, TheBackKeyOnTheDeckPickerGoesBackToTheHub) {
  StartServer();
  SignIn("vic");
  Open();
  ASSERT_TRUE(Until([&] { return Shows("CardSelectionPanel"); }, 20)) << "the deck screen never showed";
  Key(engine::Key::Back);
  EXPECT_TRUE(Until([&] { return runtime.Scenes().Find(kSceneName) == nullptr; }, 10))
      << "the back key kept the player on the deck picker";
}

TEST_F(MatchSceneTest, TheFirstTurnsTipAndADoubleTapCostNoCard) {
  StartServer();
  SignIn("ida");
  Open();
  ConfirmDeck();
  auto& hand = Get<PlayerCardActionPanelScript>("HandCards");
  std::vector<std::string> offered;
  ASSERT_TRUE(Until(
      [&] {
        if (CanTap("Heads")) Tap("Heads");
        if (CanTap("BatFirst")) Tap("BatFirst");
        offered.clear();
        for (auto& card : hand.CardButtons)
          if (card->node().ActiveSelf() && CanTap(card->node().name)) offered.push_back(card->node().name);
        return offered.size() >= 2 && Shows("TutorialPopup");
      },
      60))
      << "the first turn never opened under its tip";
  ASSERT_TRUE(Tap("TutorialPopup"));
  EXPECT_FALSE(Shows("TutorialPopup"));
  EXPECT_TRUE(CanTap(offered[0]));

  ASSERT_TRUE(Tap(offered[0]));
  EXPECT_FALSE(Tap(offered[1])) << "a second card went out before the server answered the first";
  ASSERT_TRUE(Until([&] { return !hand.Waiting(); }, 10));
  int gone = 0;
  for (auto& card : hand.CardButtons) gone += card->hasPlayed ? 1 : 0;
  EXPECT_EQ(gone, 1);
}

// The connection drops while a card turn is open, after a ball has been played: the disconnect panel shows,
// the game reconnects and rejoins by itself and plays the match to its end, and no ball it had heard is lost
// from its innings with the model the rejoin makes.
TEST_F(MatchSceneTest, AMatchRejoinedAfterALostConnectionKeepsTheBallsItHeard) {
  StartServer();
  SignIn("cal");
  Open();
  ConfirmDeck();
  ASSERT_TRUE(Until([&] { return manager->Game() && !manager->Game()->Players.empty(); }, 30));
  // Back at once: no turn runs out and no ball is played while the player is away.
  manager->Client->Socket->SetReconnectAfter([](int) { return Orvane::Phoenix::Milliseconds(50); });
  enum class Stage { Playing, Cut, PanelShown, Rejoined } stage = Stage::Playing;
  PlayMatch(-1, [&] {
    auto* client = manager->Client.get();
    auto* hand = Find("ItemsRoot");
    bool turnOpen = hand && hand->ActiveInHierarchy();
    if (stage == Stage::Playing && turnOpen && !manager->Game()->Innings1Results.empty()) {
      client->Socket->WebSocket()->Client().Abort();
      stage = Stage::Cut;
    } else if (stage == Stage::Cut && Shows("DisconnectPanel")) {
      stage = Stage::PanelShown;
    } else if (stage == Stage::PanelShown && client->Socket->IsConnected() &&
               client->GameChannel->IsJoined() && !Shows("DisconnectPanel")) {
      stage = Stage::Rejoined;
    }
  });
  ASSERT_EQ(stage, Stage::Rejoined) << "the cut came and went without the disconnect panel and a rejoin";

  auto* game = manager->Game();
  std::size_t heard = game->Innings1Results.size() + game->Innings2Results.size();
  int bowled = 0, myRuns = 0;
  for (const auto& [id, innings] : game->Innings) bowled += innings.ball;
  const std::string me = manager->Player->Id;
  for (const auto* list : {&game->Innings1Results, &game->Innings2Results}) {
    for (const auto& ball : *list)
      if (ball.Data.innings.batsman_id == me) myRuns += ball.Data.result.runs;
  }
  EXPECT_EQ(heard, static_cast<std::size_t>(bowled));
  auto props = engine::json::FromJson<Tessaro::Pitchfall::UserProperties>(
      server->Get("/api/v1/properties/user", account.token).body);
  EXPECT_EQ(props.r_total, myRuns);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results.front().Reason, "game_over");
}

// Away for longer than a turn: the server plays that ball, and the rejoin brings it to the model and the
// over line without a cut-scene; the match then goes on with the player's own cards.
TEST_F(MatchSceneTest, ABallPlayedWhileAwayReachesTheOverLineOnTheRejoin) {
  StartServer();
  SignIn("dev");
  Open();
  ConfirmDeck();
  ASSERT_TRUE(Until([&] { return manager->Game() && !manager->Game()->Players.empty(); }, 30));
  manager->Client->Socket->SetReconnectAfter([](int) { return Orvane::Phoenix::Milliseconds(4000); });
  bool cut = false, back = false;
  std::size_t ballsAtCut = 0;
  std::string overLine;
  PlayMatch(-1, [&] {
    auto* client = manager->Client.get();
    auto* game = manager->Game();
    auto* hand = Find("ItemsRoot");
    bool turnOpen = hand && hand->ActiveInHierarchy();
    if (!cut && turnOpen && game->Innings1Results.size() == 1) {
      ballsAtCut = game->Innings1Results.size();
      client->Socket->WebSocket()->Client().Abort();
      cut = true;
    } else if (cut && !back && client->Socket->IsConnected() && client->GameChannel->IsJoined() &&
               game->Innings.count("i-1") && game->Innings1Results.size() > ballsAtCut) {
      back = true;
      overLine = TextOf("Overs1");
    }
  });
  ASSERT_TRUE(cut && back) << "the ball played while away never reached the model";
  auto* game = manager->Game();
  EXPECT_EQ(game->Innings1Results.size(), static_cast<std::size_t>(game->Innings.at("i-1").ball));
  EXPECT_EQ(game->Innings2Results.size(), static_cast<std::size_t>(game->Innings.at("i-2").ball));
  // "Over 1:" and one token for each ball heard, the one played while away included.
  std::istringstream tokens(overLine);
  std::vector<std::string> words{std::istream_iterator<std::string>(tokens), {}};
  EXPECT_GE(words.size(), ballsAtCut + 3) << overLine;
  auto& director = Get<GamePlayManager>("GamePlayManager");
  EXPECT_EQ(director.GetCurrentInningsResult().size(), game->GetResultsForCurrentInnings().size());
}

}  // namespace
}  // namespace Tessaro::Pitchfall
