/*
 * Signs a player in, opens the match scene, plays it through the driver's hooks and compares the
 * result screen with the server's record. The commands build on each other in that order and pass
 * state through shared objects: the session preferences, the matchmaking config, the facade and
 * game manager instances, and a run count that playing stores and checking subtracts. The waiting
 * commands are loops that look at the scene and then call hooks.step() to move the game on, until
 * their condition holds or a steady-clock deadline passes. Scene lookups give null while the match
 * is not loaded, which the loops read as "not yet" and the checks as a failure.
 */
#include "match_commands.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

#include "app/application.h"
#include "engine/json/codec.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "fault_commands.h"
#include "foundation/events/game_events.h"
#include "foundation/preferences/session_preferences.h"
#include "foundation/settings/settings_assets.h"
#include "match/gameplay/game_play_manager.h"
#include "match/lobby/ui_panel_manager_script.h"
#include "match/pitchfall_game_manager.h"
#include "match/pitchfall_scene.h"
#include "match/result/game_over_result_panel_script.h"
#include "platform/realtime/server_settings.h"
#include "platform/rest/orvane_api_client.h"
#include "platform/rest/orvane_api_manager.h"

namespace drive {

using Orvane::SessionPreferences;
using Orvane::Realtime::OrvaneApiClient;
using Orvane::Realtime::OrvaneApiManager;

// Uses a client of its own for sign-up and login, then brings up the shared facade with the stored
// token. Exceptions from the first part end as "no session: ..." in error.
bool SessionCommand(app::Application& app, const std::vector<std::string>& args, std::string& error) {
  if (args.empty()) {
    error = "session needs a player name";
    return false;
  }
  const std::string& name = args[0];
  std::string email = name + "@example.com", password = "wickets-and-runs-42";
  try {
    OrvaneApiClient client(Orvane::CurrentServerSettings());
    // The answer is not looked at: when the name is already registered and the call returns
    // normally, the login below decides, which works because the password is the same for each
    // name.
    client.Signup(Orvane::Realtime::SignUpRequest{email, name, password, password, "", "", "", ""});
    auto login = engine::json::FromJson<Orvane::Realtime::LoginResponse>(
        client.LoginEmail(Orvane::Realtime::Login{email, password}));
    if (login.token.empty()) {
      error = "the server refused the login of " + name + ": " + login.code;
      return false;
    }
    // The token has to be stored before the facade's client opens its own session below, since
    // that InitSession call is given none.
    SessionPreferences::SetAccessToken(login.token);
    client.InitSession(login.token);
    client.GetCardsCatalog();
    client.UserInventoriesItemList();
  } catch (const std::exception& e) {
    error = std::string("no session: ") + e.what();
    return false;
  }
  engine::Runtime& runtime = app.Runtime();
  // Added only when there is none, so a second `session` in one journey reuses the facade. It
  // hangs under the persistent scene's root, apart from the match scene that comes and goes.
  if (!OrvaneApiManager::Instance) {
    auto& api = runtime.Scenes().Persistent().Root().AddChild("Platform").Add<OrvaneApiManager>();
    api.settings = Orvane::CurrentServerSettings();
  }
  // The new component gets frames to start in; its Client is checked only after them.
  runtime.Frame();
  runtime.Frame();
  if (!OrvaneApiManager::Instance || !OrvaneApiManager::Instance->Client) {
    error = "the platform facade did not start";
    return false;
  }
  OrvaneApiManager::Instance->Client->InitSession();
  return OrvaneApiManager::Guard("player properties",
                                 [] { OrvaneApiManager::Instance->Client->GetUserProperties(); });
}

// Fills the shared matchmaking config first and requests the scene last, so the config is complete
// before the scene can read it. True means the load was requested, not that the match is open.
bool MatchCommand(app::Application& app, const std::vector<std::string>& args, std::string& error) {
  if (args.empty()) {
    error = "match needs quick, friends or join";
    return false;
  }
  auto config = foundation::MatchMakingConfig::Shared();
  const std::string& kind = args[0];
  // Index of the optional match type. It moves to 2 for `join`, whose code takes index 1: `quick
  // Ranked` reads args[1], `join ABCD Ranked` reads args[2], and a bare `join` is refused below.
  std::size_t typeAt = 1;
  if (kind == "quick") {
    config->GetGame();
  } else if (kind == "friends") {
    config->GetGame("frnds");
  } else if (kind == "join" && args.size() >= 2) {
    config->JoinGame(args[1], "");
    typeAt = 2;
  } else {
    error = "match needs quick, friends or join CODE";
    return false;
  }
  config->matchType = args.size() > typeAt ? args[typeAt] : "Quickmatch";
  app.Runtime().Scenes().LoadAsync(Tessaro::Pitchfall::kSceneName, engine::LoadMode::Additive);
  return true;
}

namespace {

using Tessaro::Pitchfall::GameOverResultPanelScript;
using Tessaro::Pitchfall::PitchfallGameManager;

// Null while the scene is not loaded, has no root yet or holds no such node, so callers can ask on
// each frame without checking the scene first.
engine::Node* FindInMatch(app::Application& app, const std::string& name) {
  engine::Scene* scene = app.Runtime().Scenes().Find(Tessaro::Pitchfall::kSceneName);
  return scene && scene->HasRoot() ? scene->Root().FindDeep(name) : nullptr;
}

GameOverResultPanelScript* ResultPanel(app::Application& app) {
  engine::Node* node = FindInMatch(app, "GameOverResultPanel");
  return node ? node->Get<GameOverResultPanelScript>() : nullptr;
}

// The player's lifetime runs on the server when the match began, so a result is checked against this
// match's runs alone.
int runsBefore = -1;

// Gives -1 when there is no facade or the request fails under Guard, which keeps "unknown" apart
// from a real total of 0.
int ServerRuns() {
  Tessaro::Pitchfall::UserProperties props;
  if (!OrvaneApiManager::Instance || !OrvaneApiManager::Guard("player properties", [&] {
        props = OrvaneApiManager::Instance->Client->GetUserProperties();
      }))
    return -1;
  return props.r_total;
}

// Counts the cards the server played for this player.
struct AutoPlays : engine::Object {
  int count = 0;
  void Heard(const foundation::AutoPlayedCardEvent&) { ++count; }
};

}  // namespace

// One pass of the loop steps the game, takes due screenshots, answers the toss, plays at most one
// card and looks for the result. A manager that disappears ends the loop early and counts as a
// match without a result.
bool PlayMatchCommand(app::Application& app, const DriveHooks& hooks, const std::vector<std::string>& args,
                      std::string& error) {
  bool mine = !args.empty() && args[0] == "mine";
  // -1 means no turn is skipped, as cardTurns starts at 0 and only grows. `playmatch 2 out` gives
  // skip 2 and shots "out"; `playmatch mine 8` gives skip -1 and atLeast 8. A first argument other
  // than "mine" must be a number, or std::stoi throws.
  int skip = args.empty() || mine ? -1 : std::stoi(args[0]);
  int atLeast = mine && args.size() > 1 ? std::stoi(args[1]) : 10;
  std::string shots = args.size() > 1 && !mine ? args[1] : "";
  // Has to be read before the first ball, because CheckResultCommand takes the difference from
  // this value.
  runsBefore = ServerRuns();
  if (!shots.empty()) std::filesystem::create_directories(shots);
  AutoPlays autoPlays;
  // autoPlays is a local object, so it must be removed as a listener before the function returns;
  // the loop is left by break or deadline, never by return.
  foundation::EventManager::Instance().AddListener(autoPlays, &AutoPlays::Heard);
  std::set<std::string> shotPhases;
  int cardTurns = 0, ownCards = 0, frame = 0, since = 0;
  std::string lastPhase;
  bool waitingOnTurn = false;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
  bool ended = false;
  while (std::chrono::steady_clock::now() < deadline) {
    hooks.step();
    ++frame;
    auto manager = PitchfallGameManager::Instance;
    if (!manager) break;
    if (!shots.empty() && manager->Game()) {
      // A screenshot of each game phase once it has had a moment to show, and of each ball's cut-scene.
      std::string phase = manager->Game()->GamePhase.empty() && manager->Game()->Phase == "game_over"
                              ? "over"
                              : manager->Game()->GamePhase;
      // Frames are counted from the phase change: a phase first seen on frame 100 has since = 100
      // and gets its screenshot on frame 118.
      if (phase != lastPhase) {
        lastPhase = phase;
        since = frame;
      }
      int balls =
          static_cast<int>(manager->Game()->Innings1Results.size() + manager->Game()->Innings2Results.size());
      // The ball count makes each showdown a key of its own ("showdown1", "showdown2"), while
      // other phases are shot once per match. The key is inserted only on the 18th frame, so a
      // phase too short for its picture can still get one when it returns.
      std::string key = phase == "showdown" ? "showdown" + std::to_string(balls) : phase;
      if (!phase.empty() && frame - since == 18 && shotPhases.insert(key).second)
        hooks.shot(shots + "/" + std::to_string(shotPhases.size()) + "_" + key + ".png");
      if (phase == "showdown" && (frame - since == 15 || frame - since == 70) && balls <= 2) {
        hooks.shot(shots + "/cutscene_" + std::to_string(balls) + "_" + std::to_string(frame - since) +
                   ".png");
      }
    }
    if (hooks.canTap("Heads")) hooks.tap("Heads");
    if (hooks.canTap("BatFirst")) hooks.tap("BatFirst");
    engine::Node* hand = FindInMatch(app, "ItemsRoot");
    bool handOpen = hand && hand->ActiveInHierarchy();
    // A closed hand ends the turn. Until then waitingOnTurn blocks further taps, so a hand that
    // stays open after a card is tapped is not counted as a second turn.
    if (!handOpen) waitingOnTurn = false;
    if (handOpen && !waitingOnTurn && !CutUnderWay()) {
      bool tapped = false;
      for (engine::Node* card : hand->Children()) {
        if (card->ActiveSelf() && hooks.canTap(card->name)) {
          // The skipped turn is marked as handled without a tap, so it still advances cardTurns
          // and the hand is left alone until it closes. With skip 1, the first hand is tapped at
          // cardTurns 0, the second is left to run out, and the third is tapped at 2. ownCards
          // counts only taps the hook reports as done.
          if (cardTurns != skip && hooks.tap(card->name)) ++ownCards;
          tapped = true;
          break;
        }
      }
      if (tapped) {
        waitingOnTurn = true;
        ++cardTurns;
      }
    }
    if (auto* result = ResultPanel(app); result && result->HasResult()) {
      ended = true;
      break;
    }
  }
  foundation::EventManager::Instance().RemoveListener(autoPlays, &AutoPlays::Heard);
  // Gives the result screen 60 more frames before its picture. The listener is already gone, so
  // the printed count covers the match alone.
  for (int i = 0; i < 60; ++i) hooks.step();
  if (!shots.empty()) hooks.shot(shots + "/result.png");
  std::cout << "played " << cardTurns << " card turns: " << ownCards << " cards by the player, "
            << autoPlays.count << " by the server" << std::endl;
  if (!ended) error = "the match did not reach its result";
  // These checks apply only to a match that ended, so the message about a missing result is not
  // overwritten.
  if (ended && mine && (autoPlays.count > 0 || ownCards < atLeast)) {
    error = "the player played " + std::to_string(ownCards) + " cards and the server " +
            std::to_string(autoPlays.count) + "; the player should play at least " + std::to_string(atLeast) +
            " and the server none";
    ended = false;
  }
  if (ended && skip >= 0 && autoPlays.count < 1) {
    error = "the turn left to run out was not played by the server";
    ended = false;
  }
  return ended;
}

// Collects mismatches in faults rather than stopping at the first, so one run reports them
// together. It returns early only when no result is shown or the statistics can't be read.
bool CheckResultCommand(app::Application& app, const std::vector<std::string>& args, std::string& error) {
  // The outcome sentence follows the last ball's cut-scene, which a server running faster than the game
  // may outrun: only a journey at the server's real pace asks for it.
  bool outcome = !args.empty() && args[0] == "outcome";
  auto manager = PitchfallGameManager::Instance;
  auto* panel = ResultPanel(app);
  if (!manager || !panel || !panel->HasResult() || !manager->Player) {
    error = "no result is shown";
    return false;
  }
  const auto& r = panel->Shown();
  const std::string me = manager->Player->Id;
  auto opponent = manager->UIPanelManager ? manager->UIPanelManager->opponentPlayer : std::nullopt;
  // A tie is looked up in its own rows first; an id not found there falls through to the winner
  // and loser records, and an unknown id gives an empty score.
  auto scoreOf = [&](const std::string& id) -> std::string {
    if (r.Status == "tie") {
      for (const auto& row : r.Tie)
        if (row.id == id) return row.score;
    }
    if (r.Winner.id == id) return r.Winner.score;
    if (r.Loser.id == id) return r.Loser.score;
    return "";
  };
  std::vector<std::string> faults;
  auto expect = [&](const std::string& what, const std::string& shown, const std::string& wanted) {
    if (shown != wanted)
      faults.push_back(what + " shows \"" + shown + "\", the server sent \"" + wanted + "\"");
  };
  bool quit = r.Reason == "quit";
  auto* game = manager->Game();
  bool bowled = game && !(game->Innings1Results.empty() && game->Innings2Results.empty());
  std::string sentence = panel->winlossText ? panel->winlossText->text : "";
  if (quit) {
    // PlayerOne is this player's side of the screen and PlayerTwo the opponent's, whichever of
    // them won.
    bool iWon = r.Loser.id != me;
    expect("the winner mark", iWon ? panel->PlayerOneResult->text : panel->PlayerTwoResult->text, "WINNER");
    expect("the outcome", sentence, iWon ? "Your opponent left" : "You left the match");
    if (!bowled)
      expect("the last ball", panel->outcomeText ? panel->outcomeText->text : "", "No ball was bowled");
  } else {
    // The outcome sentence names the winner the server chose.
    std::string winnerName = r.Winner.id == me                         ? manager->Player->Name
                             : opponent && r.Winner.id == opponent->Id ? opponent->Name
                                                                       : std::string();
    if (outcome && r.Status == "tie") {
      if (sentence.find(" wins by ") != std::string::npos)
        faults.push_back("a tie reads \"" + sentence + "\"");
    } else if (outcome && sentence.rfind(winnerName + " wins by ", 0) != 0) {
      // rfind with position 0 is a starts-with test: for winner "ann", "ann wins by 12 runs"
      // passes and "bob wins by 12 runs" lands here.
      faults.push_back("the outcome reads \"" + sentence + "\", the server's winner is " + winnerName);
    }
    expect("my score", panel->PlayerOneScore->text, scoreOf(me));
    if (opponent) expect("the opponent's score", panel->PlayerTwoScore->text, scoreOf(opponent->Id));
    bool iWon = r.Status != "tie" && r.Winner.id == me;
    // The glow must be lit exactly when this player won, so it has to be off in a tie as well as
    // after a loss.
    if (panel->PlayerOneWinnerGlow->ActiveSelf() != iWon) faults.push_back("my winner glow is wrong");
    if (r.Status == "tie") expect("the draw", panel->TieText->text, "DRAW");
  }
  // Only the first reward counts, and none counts as 0. With a reward of 50, a tie expects "150"
  // and a played win "250"; a loss ignores it and expects the first Paid amount, or "-100" when
  // Paid is empty.
  int reward = r.Rewards.empty() ? 0 : r.Rewards.front().amount;
  // A walkover shows what the server paid out; a played match its win or draw bonus.
  std::string coins = quit && r.Winner.id == me ? std::to_string(r.Winner.Amount)
                      : r.Status == "tie"       ? std::to_string(100 + reward)
                      : r.Winner.id == me       ? std::to_string(200 + reward)
                      : r.Paid.empty()          ? "-100"
                                                : std::to_string(r.Paid.front().amount);
  // Only a quick match shows the rewards box.
  bool quick = manager->MatchMakingConfig && manager->MatchMakingConfig->matchType == "Quickmatch";
  if (quick) {
    expect("the rewards", panel->coinsAmount ? panel->coinsAmount->text : "", coins);
  } else if (panel->RewardsPanel && panel->RewardsPanel->ActiveSelf()) {
    faults.push_back("the rewards box shows outside a quick match");
  }
  // What the server keeps of the match: a game played, and the runs this player scored in it.
  Tessaro::Pitchfall::UserProperties props;
  if (!OrvaneApiManager::Guard("player properties",
                               [&] { props = OrvaneApiManager::Instance->Client->GetUserProperties(); })) {
    error = "the server's statistics could not be read";
    return false;
  }
  // Adds up the balls of both innings in which this player was the batsman, so the order of
  // batting doesn't matter. Balls of 4 and 2 with me batting and a 6 by the opponent give 6.
  int runs = 0;
  if (game) {
    for (const auto* list : {&game->Innings1Results, &game->Innings2Results}) {
      for (const auto& ball : *list)
        if (ball.Data.innings.batsman_id == me) runs += ball.Data.result.runs;
    }
  }
  if (props.g_total < 1) faults.push_back("the server counted no game");
  // A baseline of 120 and a total of 134 give 14 runs for this match. The -1 of a missing baseline
  // is raised to 0, so the whole lifetime total is then compared.
  int matchRuns = props.r_total - std::max(runsBefore, 0);
  if (!quit && matchRuns != runs) {
    faults.push_back("the server counted " + std::to_string(matchRuns) + " runs in this match, the screens " +
                     std::to_string(runs));
  }
  std::string winner = r.Status == "tie" ? "tie" : r.Winner.id == me ? "me" : "opponent";
  // Printed before the faults are returned, so a failed check still leaves its line. "winner" is
  // seen from this player, while winnerId reads the same on both sides.
  std::cout << "result reason=" << r.Reason << " winner=" << winner << " winnerId=" << r.Winner.id
            << " me=" << scoreOf(me) << " coins=" << coins << " games=" << props.g_total << std::endl;
  if (!faults.empty()) {
    for (std::size_t i = 0; i < faults.size(); ++i) error += (i ? "; " : "") + faults[i];
    return false;
  }
  return true;
}

namespace {

// Where the hand's cards can be tapped now, in the hand's order.
std::vector<engine::Vec2> TappableCards(app::Application& app, const DriveHooks& hooks) {
  // Stays empty while the hand is absent or hidden, so callers only need to look at the size.
  std::vector<engine::Vec2> spots;
  engine::Node* hand = FindInMatch(app, "ItemsRoot");
  if (!hand || !hand->ActiveInHierarchy()) return spots;
  for (engine::Node* card : hand->Children()) {
    engine::Vec2 at;
    if (card->ActiveSelf() && hooks.where(card->name, at)) spots.push_back(at);
  }
  return spots;
}

}  // namespace

bool HandOpenCommand(app::Application& app, const DriveHooks& hooks, const std::vector<std::string>& args,
                     std::string& error) {
  double seconds = args.empty() ? 90 : std::stod(args[0]);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int resting = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    // The toss on the way, as `playmatch` plays it.
    if (hooks.canTap("Heads")) hooks.tap("Heads");
    if (hooks.canTap("BatFirst")) hooks.tap("BatFirst");
    // Two cards offered for half a second: the hand has come to rest.
    resting = TappableCards(app, hooks).size() >= 2 ? resting + 1 : 0;
    // The 30 frames must follow one another: a single frame with fewer than two tappable cards
    // puts the count back to 0. Returning before the next step leaves the hand as it was just
    // seen.
    if (resting >= 30) return true;
    hooks.step();
  }
  error = "the hand never offered two cards";
  return false;
}

bool DoubleTapCommand(app::Application& app, const DriveHooks& hooks, const std::vector<std::string>& args,
                      std::string& error) {
  if (!args.empty()) {
    // A control tapped on two frames in a row, the second before any answer to the first could show.
    engine::Vec2 at;
    if (!hooks.where(args[0], at)) {
      error = "\"" + args[0] + "\" can't be tapped";
      return false;
    }
    hooks.pressTwice(at);
    return true;
  }
  // Both points are taken before the first press, so the second tap lands where the second card
  // stood even if the first press changes the hand.
  auto spots = TappableCards(app, hooks);
  if (spots.size() < 2) {
    error = "the hand offers fewer than two cards";
    return false;
  }
  // Both taps go in before any answer could.
  hooks.press(spots[0]);
  hooks.press(spots[1]);
  return true;
}

bool RoomCodeCommand(app::Application&, const std::vector<std::string>& args, std::string& error) {
  auto manager = PitchfallGameManager::Instance;
  // The manager, its panel manager or the text may each be absent; that gives an empty code,
  // reported like a room without one.
  std::string code = manager && manager->UIPanelManager && manager->UIPanelManager->roomCodeText
                         ? manager->UIPanelManager->roomCodeText->text
                         : std::string();
  if (args.empty() || code.empty()) {
    error = args.empty() ? "roomcode needs a file" : "no room code is shown";
    return false;
  }
  // The temporary stream closes at the end of this statement, so the code has been written out
  // before the "room" line is printed.
  std::ofstream(args[0]) << code << "\n";
  std::cout << "room " << code << std::endl;
  return true;
}

bool LeftMatchCommand(app::Application& app, const DriveHooks& hooks, const std::vector<std::string>& args,
                      std::string& error) {
  double seconds = args.empty() ? 60 : std::stod(args[0]);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    // Checked before stepping, so it passes at once when the scene is not loaded, including when
    // it was never opened.
    if (!app.Runtime().Scenes().Find(Tessaro::Pitchfall::kSceneName)) return true;
    hooks.step();
  }
  error = "the match scene is still open";
  return false;
}

}  // namespace drive
