// The tic-tac-toe scene played against the real local server in this process: the test taps through the
// lobby the way a player would, plays the board, and checks what the screens show against the server.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "foundation/preferences/session_preferences.h"
#include "match/lobby_ui/game_over_status_panel.h"
#include "match/lobby_ui/match_making_panel_script.h"
#include "match/lobby_ui/match_making_player_script.h"
#include "platform/realtime/server_settings.h"
#include "platform/rest/orvane_ingame_api_manager.h"
#include "platform/support/device_fixture.h"
#include "server/support/test_server.h"
#include "support/ui_fixture.h"
#include "tictactoe/board/game_play_manager.h"
#include "tictactoe/board/grid_script.h"
#include "tictactoe/game_manager.h"
#include "tictactoe/hud/hud_script.h"
#include "tictactoe/lobby/ui_panel_manager_script.h"
#include "tictactoe/tictactoe_scene.h"

namespace TicTacToe {
namespace {

using Orvane::SessionPreferences;
using Orvane::Realtime::PVPResult;

class SceneTest : public ::testing::Test, public pf::test::UiHarness {
 protected:
  void SetUp() override {
    server = std::make_unique<pftest::TestServer>([](pfserver::ServerOptions& o) {
      o.speed = 4;
      o.bots = true;
    });
    Orvane::OrvaneServerSettings settings = Orvane::ShippedServerSettings();
    settings.apiServerPort = settings.realtimeServerPort = std::to_string(server->port());
    Orvane::SetCurrentServerSettings(settings);
    account = server->SignUp("ann");
    SessionPreferences::SetAccessToken(account.token);
  }

  void Open() {
    BuildScene([](engine::Scene& s) { BuildTicTacToeScene(s); }, kSceneName, engine::LoadMode::Additive);
    manager = GameManager::Instance.Get();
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
  bool TapWhenShown(std::string_view name, double seconds = 20) {
    if (!Until([&] { return CanTap(name); }, seconds)) return false;
    ++taps;
    return Tap(name);
  }
  GridScript& Grid() { return *manager->Grid; }
  UIPanelManagerScript& Lobby() { return Get<UIPanelManagerScript>("UIPanelManager"); }

  // Picks a variant and the theme, and how to play.
  void Choose(const std::string& variant, const std::string& theme, const std::string& mode) {
    ASSERT_TRUE(TapWhenShown("Variant_" + variant)) << "no variant " << variant;
    ASSERT_TRUE(TapWhenShown(theme));
    ASSERT_TRUE(TapWhenShown(mode));
  }

  // Taps a free cell whenever the board opens, until the game's result arrived; the opponent is the
  // computer or `friendMoves`, which answers each turn of the other seat.
  void PlayToResult(size_t resultsBefore, const std::function<void()>& everyFrame = {}) {
    ASSERT_TRUE(Until(
        [&] {
          if (everyFrame) everyFrame();
          auto controller = GamePlayManager::Instance;
          if (controller && controller->InputOpen() && !controller->PendingCell())
            for (auto& cell : Grid().Cells) {
              if (cell && !cell->IsOccupied && cell->AcceptsTaps()) {
                Tap(cell->node().name);
                break;
              }
            }
          return results.size() > resultsBefore;
        },
        90))
        << "the game did not end";
  }

  // Every confirmed pawn of the model is shown in its cell, and nothing else is.
  void ExpectBoardMatchesModel() {
    std::map<int, std::string> wanted;
    for (const auto& [id, pawn] : manager->Game()->PlayerPawns)
      if (pawn.OnBoard()) wanted[pawn.Data.cell] = id;
    for (auto& cell : Grid().Cells) {
      auto it = wanted.find(cell->Id);
      EXPECT_EQ(cell->ShownPawnId(), it == wanted.end() ? std::string() : it->second) << "cell " << cell->Id;
    }
  }

  pf::test::DeviceStorageScope storage{pf::test::TestName()};
  std::unique_ptr<pftest::TestServer> server;
  pftest::Account account;
  GameManager* manager = nullptr;
  std::vector<PVPResult> results;
  int taps = 0;  // the player's taps through the lobby
};

class EveryVariant : public SceneTest, public ::testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(EveryVariant, AGameAgainstTheComputerOnTheRoomsBoard) {
  auto [variant, size] = GetParam();
  // The player owns the Paper theme: the lobby offers it.
  auto& cache =
      runtime.Scenes().Persistent().Root().AddChild("Cache").Add<Orvane::Realtime::OrvaneIngameApiManager>();
  cache.userInventoryList.List = {Orvane::Realtime::UserInventoryItem(1, 1, "TTT2")};
  Open();
  ASSERT_NO_FATAL_FAILURE(Choose(variant, "Paper", "SelectRandomMatchMaking"));
  // One tap for each choice, board, theme and how to play, and the next one is on the board: a room that is
  // the only one for those choices is not asked for.
  EXPECT_EQ(taps, 3);
  EXPECT_FALSE(Find("GameConfigSelectionPanel")->ActiveInHierarchy());
  // The matchmaking screen: the local player's card, then the computer's.
  auto& mm = *Lobby().MatchMakingPanelScript;
  ASSERT_TRUE(Until([&] { return mm.node().ActiveInHierarchy(); }, 10));
  EXPECT_EQ(mm.LeftSidePlayerScript->Name->text, manager->Player->Name);
  ASSERT_TRUE(Until([&] { return Grid().Built(); }, 30)) << "no game began";
  EXPECT_EQ(mm.RightSidePlayerScript->Name->text, "Bot Noughts (computer)");
  EXPECT_EQ(Grid().GridSize, size);
  EXPECT_EQ(Grid().Theme, 1);
  ASSERT_NO_FATAL_FAILURE(PlayToResult(0));
  ExpectBoardMatchesModel();
  EXPECT_EQ(results.front().Reason, "game_over");
  // The banner says how it went (at this speed the rematch comes before it would slide in).
  bool won = results.front().Winner.id == manager->Player->Id;
  auto expected = results.front().Status == "tie" ? Orvane::UI::GameOverStatus::Tie
                  : won                           ? Orvane::UI::GameOverStatus::YouWon
                                                  : Orvane::UI::GameOverStatus::OpponentWon;
  EXPECT_EQ(Lobby().GameOverStatusPanel->status, expected);
}

INSTANTIATE_TEST_SUITE_P(Boards, EveryVariant,
                         ::testing::Values(std::pair{"classic", 3}, std::pair{"4x4", 4}, std::pair{"3in4", 4},
                                           std::pair{"3in5", 5}),
                         [](const auto& info) {
                           return std::string(info.param.first == std::string("classic") ? "classic"
                                              : info.param.first[0] == '4'               ? "four_by_four"
                                              : info.param.first[3] == '4'               ? "three_in_four"
                                                                                         : "three_in_five");
                         });

TEST_F(SceneTest, ARematchStartsOnAnEmptyBoardAndTheScoresFollow) {
  Open();
  ASSERT_NO_FATAL_FAILURE(Choose("classic", "Board", "SelectRandomMatchMaking"));
  ASSERT_TRUE(Until([&] { return Grid().Built(); }, 30));
  ASSERT_NO_FATAL_FAILURE(PlayToResult(0));
  // Between games: the countdown on the board, the last board still up.
  ASSERT_TRUE(Until([&] { return Lobby().CurrentPanel == Orvane::UI::UIPanels::BetweenGamesPanel; }, 10));
  EXPECT_TRUE(Lobby().BetweenGamesOverlay->ActiveInHierarchy());
  // The countdown's card keeps the result in view; the emptied scores show no label.
  const auto& ended = results.front();
  EXPECT_EQ(Lobby().BetweenGamesOutcome->text, ended.Status == "tie"                    ? "Draw"
                                               : ended.Winner.id == manager->Player->Id ? "You won"
                                                                                        : "You lost");
  Frames(1);
  EXPECT_FALSE(HUDScript::Instance->Players[0]->node().Find("ScoreLabel")->ActiveSelf());
  ASSERT_TRUE(Until([&] { return Lobby().CurrentPanel == Orvane::UI::UIPanels::GamePanel; }, 15))
      << "no rematch";
  EXPECT_FALSE(Lobby().BetweenGamesOverlay->ActiveInHierarchy());
  EXPECT_FALSE(Lobby().GameOverStatusPanel->MatchResultPanel->ActiveSelf());
  for (auto& cell : Grid().Cells) EXPECT_EQ(cell->ShownPawnId(), "") << cell->Id;
  // The winner's card shows the win.
  auto& hud = *HUDScript::Instance;
  const auto& first = results.front();
  if (first.Status != "tie") {
    int card = first.Winner.id == manager->Player->Id ? 0 : 1;
    EXPECT_EQ(hud.Players[static_cast<size_t>(card)]->PlayerScore->text, "1");
  }
  // The back key closes what is on top, then asks to leave; once more and the player stays.
  ASSERT_TRUE(TapWhenShown("BackButtonClick", 5));
  Key(engine::Key::Back);
  EXPECT_FALSE(Get("Backpanel").ActiveSelf());
  Key(engine::Key::Back);
  EXPECT_TRUE(Get("ExitPanel").ActiveSelf());
  Key(engine::Key::Back);
  EXPECT_FALSE(Get("ExitPanel").ActiveSelf());
  EXPECT_TRUE(Get("GamePanel").ActiveSelf());
  // The winner's confetti falls under the game menu, never over it.
  EXPECT_EQ(Get("Confitte").Parent(), Get("PlayAreaBackManager").Parent());
  EXPECT_LT(Get("Confitte").SiblingIndex(), Get("PlayAreaBackManager").SiblingIndex());
  // The game menu's close and the pause button take turns: the next press opens it again.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(TapWhenShown("BackButtonClick", 5));
    EXPECT_TRUE(Get("Backpanel").ActiveSelf()) << round;
    ASSERT_TRUE(TapWhenShown("ClosePausePanel", 5));
    EXPECT_FALSE(Get("Backpanel").ActiveSelf()) << round;
  }
  ASSERT_NO_FATAL_FAILURE(PlayToResult(1));
  ExpectBoardMatchesModel();
}

TEST_F(SceneTest, AConnectionLostInMidGameComesBackWithTheBoard) {
  Open();
  ASSERT_NO_FATAL_FAILURE(Choose("3in5", "Board", "SelectRandomMatchMaking"));
  ASSERT_TRUE(Until([&] { return Grid().Built(); }, 30));
  // Two marks each, then the line drops.
  ASSERT_TRUE(Until(
      [&] {
        auto controller = GamePlayManager::Instance;
        if (controller->InputOpen() && !controller->PendingCell())
          for (auto& cell : Grid().Cells) {
            if (!cell->IsOccupied && cell->AcceptsTaps()) {
              Tap(cell->node().name);
              break;
            }
          }
        return manager->Game()->PlayerPawns.size() >= 4;
      },
      60));
  auto before = manager->Game()->PlayerPawns;
  std::vector<bool> states;
  manager->OnConnectionState.Add([&](bool connected) {
    states.push_back(connected);
    EXPECT_EQ(Lobby().DisconnectPanel->ActiveSelf(), !connected);
  });
  manager->Client->Socket->WebSocket()->Client().Abort();
  ASSERT_TRUE(Until([&] { return !manager->Client->Socket->IsConnected(); }, 5));
  ASSERT_TRUE(Until([&] { return manager->Client->Socket->IsConnected(); }, 20)) << "no reconnection";
  // The rejoin makes a new model from the server's state: the same pawns, on the same cells, shown.
  // The socket reads as connected before the rejoin reaches the screens; wait for both.
  ASSERT_TRUE(Until(
      [&] {
        return states.size() >= 2 && manager->Game() && manager->Game()->PlayerPawns.size() >= before.size();
      },
      10));
  EXPECT_EQ(states, (std::vector<bool>{false, true}));
  EXPECT_FALSE(Lobby().DisconnectPanel->ActiveSelf());
  for (const auto& [id, pawn] : before)
    EXPECT_EQ(manager->Game()->PlayerPawns[id].Data.cell, pawn.Data.cell) << id;
  EXPECT_EQ(Grid().GridSize, 5);
  ExpectBoardMatchesModel();
  // And play goes on to the end.
  ASSERT_NO_FATAL_FAILURE(PlayToResult(0));
  ExpectBoardMatchesModel();
}

TEST_F(SceneTest, AFriendJoinedByCodeSeesTheRoomsBoardNotThePickedOne) {
  // The friend makes a 4x4 room over the wire.
  pftest::Account friendAccount = server->SignUp("bob");
  pftest::Channels bob(server->port(), friendAccount.token);
  ASSERT_TRUE(bob.ok());
  ASSERT_TRUE(bob.Join("player:" + friendAccount.handle));
  ASSERT_TRUE(bob.Join("lobby:" + friendAccount.handle));
  auto reply =
      bob.Reply(bob.Push("lobby:" + friendAccount.handle, "match", R"({"config":"ttt-4x4-invite"})"));
  ASSERT_TRUE(reply);
  std::string room(reply->payload.at("response").at("game_id").as_string());
  ASSERT_TRUE(bob.Join("game:" + room));
  ASSERT_TRUE(bob.Join("gp:" + room + ":" + friendAccount.id));
  ASSERT_TRUE(bob.Reply(bob.Push("game:" + room, "join")));

  Open();
  ASSERT_NO_FATAL_FAILURE(Choose("classic", "Board", "SelectInviteMatchMaking"));
  ASSERT_TRUE(Until([&] { return CanTap("GameCodeInput"); }, 10));
  // A mistyped code says so, and the right one still joins.
  ASSERT_TRUE(TypeInto("GameCodeInput", "tic-NOPE99"));
  ASSERT_TRUE(Tap("SelectJoinGame"));
  ASSERT_TRUE(Until([&] { return Lobby().JoinErrorText->text == "No room with that code"; }, 10));
  Get<engine::ui::InputField>("GameCodeInput").SetValue("");
  ASSERT_TRUE(TypeInto("GameCodeInput", room));
  ASSERT_TRUE(Tap("SelectJoinGame"));
  // The matchmaking screen with both cards, and the room's name.
  auto& mm = *Lobby().MatchMakingPanelScript;
  ASSERT_TRUE(Until(
      [&] { return mm.node().ActiveInHierarchy() && mm.RightSidePlayerScript->Name->text == "bob"; }, 15));
  EXPECT_EQ(mm.LeftSidePlayerScript->Name->text, manager->Player->Name);
  EXPECT_EQ(mm.RoomName->text, room);
  ASSERT_TRUE(Until([&] { return Grid().Built(); }, 20));
  EXPECT_EQ(Grid().GridSize, 4) << "the room's 4x4, not the classic board picked";
  EXPECT_EQ(GamePlayManager::Instance->RoomCodeText, room);

  // The friend leaves in the middle: the banner says so.
  bob.Close();
  ASSERT_TRUE(Until([&] { return !results.empty(); }, 60)) << "no result after the friend left";
  EXPECT_EQ(results.back().Reason, "quit");
  auto& banner = *Lobby().GameOverStatusPanel;
  ASSERT_TRUE(Until([&] { return banner.MatchResultPanel->ActiveSelf(); }, 5));
  EXPECT_EQ(banner.status, Orvane::UI::GameOverStatus::OpponentLeft);
  EXPECT_EQ(banner.MatchResultTitle->text, "YOU WON");
  // No rematch can come: after the banner, the notice and the way home.
  ASSERT_TRUE(Until([&] { return Get("OpponentLeftPanel").ActiveInHierarchy(); }, 6));
  EXPECT_FALSE(banner.MatchResultPanel->ActiveSelf());
  EXPECT_TRUE(CanTap("LeaveRoom"));
}

TEST_F(SceneTest, AFriendWhoLeavesBeforeTheRematchLeavesANoticeAndAWayHome) {
  pftest::Account friendAccount = server->SignUp("bob");
  pftest::Channels bob(server->port(), friendAccount.token);
  ASSERT_TRUE(bob.ok());
  ASSERT_TRUE(bob.Join("player:" + friendAccount.handle));
  ASSERT_TRUE(bob.Join("lobby:" + friendAccount.handle));
  auto reply =
      bob.Reply(bob.Push("lobby:" + friendAccount.handle, "match", R"({"config":"ttt-classic-invite"})"));
  ASSERT_TRUE(reply);
  std::string room(reply->payload.at("response").at("game_id").as_string());
  ASSERT_TRUE(bob.Join("game:" + room));
  ASSERT_TRUE(bob.Join("gp:" + room + ":" + friendAccount.id));
  ASSERT_TRUE(bob.Reply(bob.Push("game:" + room, "join")));

  Open();
  ASSERT_NO_FATAL_FAILURE(Choose("classic", "Board", "SelectInviteMatchMaking"));
  ASSERT_TRUE(Until([&] { return CanTap("GameCodeInput"); }, 10));
  ASSERT_TRUE(TypeInto("GameCodeInput", room));
  ASSERT_TRUE(Tap("SelectJoinGame"));
  ASSERT_TRUE(Until([&] { return Grid().Built(); }, 20));
  // The friend marks the first free cell whenever the turn is theirs.
  size_t marked = 0;
  ASSERT_NO_FATAL_FAILURE(PlayToResult(0, [&] {
    auto* game = manager->Game();
    if (!game || game->CurrentTurn != friendAccount.id || game->PlayerPawns.size() <= marked) return;
    for (auto& cell : Grid().Cells) {
      if (cell && !cell->IsOccupied) {
        bob.Push("game:" + room, "action", R"({"action":"mark","cell":)" + std::to_string(cell->Id) + "}");
        marked = game->PlayerPawns.size() + 1;
        break;
      }
    }
  }));
  ASSERT_TRUE(Until([&] { return Lobby().CurrentPanel == Orvane::UI::UIPanels::BetweenGamesPanel; }, 10));
  bob.Push("game:" + room, "phx_leave");
  ASSERT_TRUE(Until([&] { return Get("OpponentLeftPanel").ActiveInHierarchy(); }, 10))
      << "no notice that the friend left";
  EXPECT_EQ(Get<engine::ui::Text>("RoomCodeText").text, " Room code : " + room);
  // No countdown stands waiting for a rematch that can't come; the notice's button leaves.
  Frames(1);
  EXPECT_FALSE(Get("Countdown").ActiveInHierarchy());
  // The game is over: the way home asks nothing more.
  ASSERT_TRUE(Tap("LeaveRoom"));
  EXPECT_FALSE(Until([&] { return CanTap("YesButtonClick"); }, 2));
}

}  // namespace
}  // namespace TicTacToe
