/*
 * Cuts a match's websocket at a chosen moment and checks the recovery, records and replays
 * realtime sessions, waits for heartbeats and compares result screens. `cut` only queues a Cut in
 * the process-wide Watch; a frame hook then moves the first unfinished cut through its stages,
 * frame by frame. `cuts` pumps frames until the queue is settled, reports on it and empties it.
 * `record` and `replay` change the current server settings, while `heartbeat` and `result` read
 * the live match through PitchfallGameManager::Instance.
 */
#include "fault_commands.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <vector>

#include "app/application.h"
#include "engine/animation/timeline.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/sdl/sdl_host.h"
#include "match/cutscene/cutscene_controller_view.h"
#include "match/gameplay/game_play_manager.h"
#include "match/lobby/ui_panel_manager_script.h"
#include "match/pitchfall_game_manager.h"
#include "match/pitchfall_scene.h"
#include "match/result/game_over_result_panel_script.h"
#include "platform/phoenix/event_recorder_socket.h"
#include "platform/phoenix/game_play_cassette.h"
#include "platform/phoenix/socket.h"
#include "platform/realtime/server_settings.h"

namespace drive {
namespace {

using Tessaro::Pitchfall::PitchfallGameManager;
using Clock = std::chrono::steady_clock;

double SecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

engine::Node* FindInMatch(app::Application& app, const std::string& name) {
  engine::Scene* scene = app.Runtime().Scenes().Find(Tessaro::Pitchfall::kSceneName);
  return scene && scene->HasRoot() ? scene->Root().FindDeep(name) : nullptr;
}

// One armed cut and how far the game has come back from it.
struct Cut {
  // A cut moves along this list in order, at most one stage per frame. Failed can be entered from
  // Armed, Dropped, PanelShown and Reopened; Rejoined leads only to Done. Done and Failed are
  // final and let OnFrame go on to the next cut.
  enum class Stage { Armed, Dropped, PanelShown, Reopened, Rejoined, Done, Failed };

  std::string moment;
  int nth = 1;
  std::string shots;
  int seen = 0;
  // Whether the moment held in the last frame looked at. Advance raises `seen` only on the change
  // from false to true, so a hand that stays open for 200 frames counts once.
  bool present = false;
  Stage stage = Stage::Armed;
  Clock::time_point droppedAt, panelAt, reopenedAt, rejoinedAt;
  // Set to 0 on entering PanelShown and Rejoined and raised at the start of Advance, so the frame
  // after the change reads 1.
  int frames = 0;
  std::string failure;
};

// The cuts of this application, checked at the end of every frame.
struct Watch {
  app::Application* app = nullptr;
  // Held by the frame hook: gone with the runtime that ran it.
  std::weak_ptr<int> hook;
  std::vector<Cut> cuts;
};

Watch& TheWatch() {
  static Watch watch;
  return watch;
}

// Says whether the moment holds right now, not whether it has just begun; Advance finds the
// beginning by comparing frames. Any name but "toss" and "turn" is taken as the cut-scene, which
// relies on CutCommand letting only the three names through.
bool MomentHolds(app::Application& app, PitchfallGameManager& manager, const std::string& moment) {
  if (moment == "toss") return manager.Game() && manager.Game()->GamePhase == "toss";
  if (moment == "turn") {
    engine::Node* hand = FindInMatch(app, "ItemsRoot");
    return hand && hand->ActiveInHierarchy();
  }
  // "cutscene": a ball's cut-scene that has been playing for a moment.
  auto* director = manager.GamePlayManager.Get();
  auto* view = director ? director->CutsceneControllerView.Get() : nullptr;
  auto* player = view ? view->masterController.Get() : nullptr;
  return player && player->Playing() && player->CurrentTime() > 0.3;
}

bool PanelShows(PitchfallGameManager& manager) {
  auto* lobby = manager.UIPanelManager.Get();
  engine::Node* panel = lobby ? lobby->DisconnectPanel.Get() : nullptr;
  return panel && panel->ActiveInHierarchy();
}

// An open socket alone is not enough: both of the match's channels must be joined as well before
// the phase is looked at.
bool Rejoined(PitchfallGameManager& manager) {
  auto* client = manager.Client.get();
  if (!client || !client->Socket || !client->Socket->IsConnected()) return false;
  if (!client->GameChannel || !client->GameChannel->IsJoined()) return false;
  if (!client->GamePlayerChannel || !client->GamePlayerChannel->IsJoined()) return false;
  // The server's state has come back: the match is in play again (or over).
  return manager.Game() && (manager.Game()->Phase == "game" || manager.Game()->Phase == "game_over");
}

void Shoot(app::Application& app, const Cut& cut, const std::string& what) {
  if (cut.shots.empty()) return;
  std::string file = cut.shots + "/" + what + "_" + cut.moment + ".png";
  if (!app.Host().SaveScreenshot(file)) std::cerr << "could not write " << file << std::endl;
}

void Fail(Cut& cut, const std::string& why) {
  cut.stage = Cut::Stage::Failed;
  cut.failure = why;
}

void Advance(app::Application& app, Cut& cut) {
  auto* manager = PitchfallGameManager::Instance.Get();
  // Without a game manager nothing is counted and no stage times out. The cut keeps its stage, and
  // the time limit in CutsCommand ends the wait.
  if (!manager) return;
  auto now = Clock::now();
  bool holds = MomentHolds(app, *manager, cut.moment);
  if (holds && !cut.present) ++cut.seen;
  cut.present = holds;
  ++cut.frames;
  switch (cut.stage) {
    case Cut::Stage::Armed: {
      // With `cut turn 2`, the first open hand makes `seen` 1 and nothing happens, closing it
      // clears `present`, and the next opening makes `seen` 2 and goes on to the cut.
      if (!holds || cut.seen != cut.nth) return;
      auto* socket = manager->Client ? manager->Client->Socket.get() : nullptr;
      auto* websocket = socket ? socket->WebSocket() : nullptr;
      if (!websocket || !socket->IsConnected()) return Fail(cut, "there was no open connection to cut");
      // What a lost network does: the connection is gone without a close handshake.
      websocket->Client().Abort();
      cut.stage = Cut::Stage::Dropped;
      cut.droppedAt = now;
      return;
    }
    case Cut::Stage::Dropped:
      if (PanelShows(*manager)) {
        cut.stage = Cut::Stage::PanelShown;
        cut.panelAt = now;
        cut.frames = 0;
      } else if (SecondsBetween(cut.droppedAt, now) > 20) {
        Fail(cut, "the disconnect panel did not show");
      }
      return;
    case Cut::Stage::PanelShown:
      // A few frames for the panel to settle before its picture.
      if (cut.frames == 3) Shoot(app, cut, "disconnect");
      // Frame 3 takes the picture and the way out opens at frame 4, so a quick reconnect can't
      // skip the screenshot. The 40 seconds run from the drop, not from the panel: a panel that
      // came after 15 seconds leaves 25.
      if (cut.frames > 3 && manager->Client->Socket->IsConnected() && !PanelShows(*manager)) {
        cut.stage = Cut::Stage::Reopened;
        cut.reopenedAt = now;
      } else if (SecondsBetween(cut.droppedAt, now) > 40) {
        Fail(cut, "the connection did not come back");
      }
      return;
    case Cut::Stage::Reopened:
      if (Rejoined(*manager)) {
        cut.stage = Cut::Stage::Rejoined;
        cut.rejoinedAt = now;
        cut.frames = 0;
      } else if (SecondsBetween(cut.reopenedAt, now) > 30) {
        Fail(cut, "the match was not rejoined");
      }
      return;
    case Cut::Stage::Rejoined:
      // About a second of the match after the rejoin.
      if (cut.frames == 60) {
        Shoot(app, cut, "rejoined");
        cut.stage = Cut::Stage::Done;
      }
      return;
    case Cut::Stage::Done:
    case Cut::Stage::Failed:
      return;
  }
}

}  // namespace

// Rejoined is not among these, as the match is in play again there and the cut only lets 60 frames
// pass. An armed cut has dropped nothing yet.
bool CutUnderWay() {
  for (const Cut& cut : TheWatch().cuts) {
    if (cut.stage == Cut::Stage::Dropped || cut.stage == Cut::Stage::PanelShown ||
        cut.stage == Cut::Stage::Reopened)
      return true;
  }
  return false;
}

namespace {

void OnFrame() {
  Watch& watch = TheWatch();
  if (!watch.app) return;
  // One cut at a time: the next one counts its moments from the end of the one before.
  for (Cut& cut : watch.cuts) {
    Advance(*watch.app, cut);
    // The break keeps later cuts from counting while an earlier one is unfinished. When a cut
    // finishes, the loop reaches the next one in the same frame, so a moment that holds right then
    // counts as its first.
    if (cut.stage != Cut::Stage::Done && cut.stage != Cut::Stage::Failed) break;
  }
}

Watch& WatchFor(app::Application& app) {
  Watch& watch = TheWatch();
  // The address alone can't tell a relaunched application from the old one, as a new object may
  // land at the same address; the expired token can.
  if (watch.app != &app || watch.hook.expired()) {
    // The first cut, or a relaunched game: the cuts of the old one went with it.
    watch = Watch{};
    watch.app = &app;
    auto token = std::make_shared<int>(0);
    // After this function returns only the frame hook holds the token, so `hook` expires when the
    // runtime lets go of the hook. The lambda captures the token for its lifetime and does not
    // read it.
    watch.hook = token;
    app.Runtime().AddFrameHook([token] { OnFrame(); });
  }
  return watch;
}

bool CutCommand(app::Application& app, const std::vector<std::string>& args, std::string& error) {
  if (args.empty() || (args[0] != "toss" && args[0] != "turn" && args[0] != "cutscene")) {
    error = "cut needs a moment: toss, turn or cutscene";
    return false;
  }
  Cut cut;
  cut.moment = args[0];
  if (args.size() > 1) {
    try {
      cut.nth = std::stoi(args[1]);
    } catch (...) {
      cut.nth = 0;
    }
    if (cut.nth < 1) {
      error = "not a count: " + args[1];
      return false;
    }
  }
  if (args.size() > 2) {
    cut.shots = args[2];
    std::filesystem::create_directories(cut.shots);
  }
  WatchFor(app).cuts.push_back(cut);
  return true;
}

// With no cuts armed, `settled` holds at once and the command succeeds without running a frame.
// The stages advance inside `pump`, through the frame hook.
bool CutsCommand(app::Application& app, const std::vector<std::string>& args,
                 const std::function<void(double)>& pump, std::string& error) {
  double seconds = 60;
  if (!args.empty()) {
    try {
      seconds = std::stod(args[0]);
    } catch (...) {
      error = "not a number: " + args[0];
      return false;
    }
  }
  Watch& watch = WatchFor(app);
  auto settled = [&] {
    for (const Cut& cut : watch.cuts)
      if (cut.stage != Cut::Stage::Done && cut.stage != Cut::Stage::Failed) return false;
    return true;
  };
  auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  while (!settled() && Clock::now() < deadline) pump(0.016);
  std::vector<std::string> faults;
  for (const Cut& cut : watch.cuts) {
    std::string name = cut.moment + " " + std::to_string(cut.nth);
    switch (cut.stage) {
      case Cut::Stage::Done:
        std::cout << "cut " << name << ": disconnect panel after "
                  << SecondsBetween(cut.droppedAt, cut.panelAt) << " s, rejoined after "
                  << SecondsBetween(cut.droppedAt, cut.rejoinedAt) << " s" << std::endl;
        break;
      case Cut::Stage::Failed:
        faults.push_back("cut " + name + ": " + cut.failure);
        break;
      // Time ran out before the moment had come often enough: `cut turn 3` with two turns gives
      // "cut turn 3: the moment came 2 times".
      case Cut::Stage::Armed:
        faults.push_back("cut " + name + ": the moment came " + std::to_string(cut.seen) + " times");
        break;
      default:
        faults.push_back("cut " + name + ": the rejoin did not finish");
        break;
    }
  }
  // Unfinished cuts go as well, so one that is still armed can't strike after its failure has been
  // reported.
  watch.cuts.clear();
  for (std::size_t i = 0; i < faults.size(); ++i) error += (i ? "; " : "") + faults[i];
  return faults.empty();
}

bool RecordCommand(const std::vector<std::string>& args, std::string& error) {
  if (args.size() != 1 || (args[0] != "on" && args[0] != "off")) {
    error = "record takes on or off";
    return false;
  }
  Orvane::OrvaneServerSettings settings = *Orvane::CurrentServerSettings();
  settings.autoRecordCassette = args[0] == "on";
  // Turned off for both `on` and `off`, so either one also ends an earlier `replay`.
  settings.replayCassette = false;
  Orvane::SetCurrentServerSettings(settings);
  return true;
}

// Picks the newest cassette, checks it and only then changes the settings, so a refused cassette
// leaves them as they were.
bool ReplayCommand(const std::vector<std::string>& args, std::string& error) {
  int minimum = 0;
  if (!args.empty()) {
    try {
      minimum = std::stoi(args[0]);
    } catch (...) {
      error = "not a count: " + args[0];
      return false;
    }
  }
  namespace fs = std::filesystem;
  fs::path folder = Orvane::Phoenix::CassetteFolder(Orvane::Phoenix::SocketEnvironment::Current(),
                                                    Orvane::Phoenix::Options{});
  std::optional<fs::path> newest;
  std::error_code ec;
  // With the error code, a folder that does not exist gives an empty loop instead of an exception,
  // and the command ends in "no cassette" below.
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".cassette") continue;
    if (!newest || fs::last_write_time(entry.path(), ec) > fs::last_write_time(*newest, ec))
      newest = entry.path();
  }
  if (!newest) {
    error = "no cassette in " + folder.string();
    return false;
  }
  std::optional<Orvane::Phoenix::GamePlayCassette> cassette;
  try {
    cassette = Orvane::Phoenix::GamePlayCassette::Load(*newest);
  } catch (const std::exception& e) {
    error = "the cassette does not read: " + std::string(e.what());
    return false;
  }
  int heartbeats = 0;
  std::size_t events = cassette ? cassette->Events.size() : 0;
  if (cassette) {
    for (const auto& e : cassette->Events) {
      // Pushes are the frames the client sent, so this counts heartbeats sent, while
      // HeartbeatAnswers counts the received side. The Phoenix protocol keeps the topic "phoenix"
      // for heartbeats.
      if (e.Type != Orvane::Phoenix::CassetteEvent::SOCKET_PUSH) continue;
      auto frame = Orvane::Phoenix::Response::Parse(e.DataToString());
      if (frame && frame->Topic == "phoenix") ++heartbeats;
    }
  }
  std::cout << "cassette " << newest->filename().string() << ": " << events << " events, " << heartbeats
            << " heartbeats" << std::endl;
  if (heartbeats < minimum) {
    error = "the cassette holds " + std::to_string(heartbeats) + " heartbeats, fewer than " +
            std::to_string(minimum);
    return false;
  }
  Orvane::OrvaneServerSettings settings = *Orvane::CurrentServerSettings();
  settings.replayCassette = true;
  settings.cassetteName = newest->filename().string();
  Orvane::SetCurrentServerSettings(settings);
  return true;
}

// Heartbeat answers the match's recording socket has heard so far; -1 when it records nothing.
int HeartbeatAnswers() {
  auto* manager = PitchfallGameManager::Instance.Get();
  auto* socket = manager && manager->Client ? manager->Client->Socket.get() : nullptr;
  // dynamic_cast gives null for a null socket too, so no match, no client and a socket of another
  // kind all end in -1.
  auto* recorder = dynamic_cast<Orvane::Phoenix::EventRecorderSocket*>(socket);
  if (!recorder) return -1;
  int answers = 0;
  for (const auto& e : recorder->Cassette.EventsSnapshot()) {
    if (e.Type != Orvane::Phoenix::CassetteEvent::SOCKET_RECEIVE) continue;
    auto frame = Orvane::Phoenix::Response::Parse(e.DataToString());
    if (frame && frame->Topic == "phoenix") ++answers;
  }
  return answers;
}

bool HeartbeatCommand(const std::vector<std::string>& args, const std::function<void(double)>& pump,
                      std::string& error) {
  double seconds = 20;
  if (!args.empty()) {
    try {
      seconds = std::stod(args[0]);
    } catch (...) {
      error = "not a number: " + args[0];
      return false;
    }
  }
  // Answers heard before the command do not count: with 4 recorded, the wait is for the fifth.
  int before = HeartbeatAnswers();
  if (before < 0) {
    error = "no match is recording its connection";
    return false;
  }
  auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < deadline) {
    // Should the recording socket go away during the wait, the count turns -1, which is not above
    // `before`, and the command runs to its deadline.
    if (HeartbeatAnswers() > before) return true;
    pump(0.016);
  }
  error = "no heartbeat was answered within " + std::to_string(static_cast<int>(seconds)) + " s";
  return false;
}

// What the result screen shows, in one line.
std::string ResultLine(app::Application& app) {
  engine::Node* node = FindInMatch(app, "GameOverResultPanel");
  auto* panel = node ? node->Get<Tessaro::Pitchfall::GameOverResultPanelScript>() : nullptr;
  auto* manager = PitchfallGameManager::Instance.Get();
  if (!panel || !panel->HasResult() || !manager || !manager->Player) return "";
  auto text = [](const engine::Ref<engine::ui::Text>& t) { return t ? t->text : std::string(); };
  const auto& r = panel->Shown();
  const std::string& me = manager->Player->Id;
  // The status decides a tie before the ids are compared. Writing "me" or "opponent" keeps the
  // player ids themselves out of the line that ResultCommand saves and compares.
  std::string winner = r.Status == "tie" ? "tie" : r.Winner.id == me ? "me" : "opponent";
  std::string line = "winner " + winner + ", reason " + r.Reason + ", scores " + r.Winner.score + "-" +
                     r.Loser.score + ", shown " + text(panel->PlayerOneScore) + " " +
                     text(panel->PlayerOneResult) + " / " + text(panel->PlayerTwoScore) + " " +
                     text(panel->PlayerTwoResult);
  // The tie text counts only while it is visible; the score and result texts above are read
  // whether or not they are active.
  if (panel->TieText && panel->TieText->node().ActiveInHierarchy()) line += ", " + text(panel->TieText);
  for (const auto& reward : r.Rewards) line += ", reward " + std::to_string(reward.amount);
  for (const auto& paid : r.Paid) line += ", paid " + std::to_string(paid.amount);
  return line;
}

bool ResultCommand(app::Application& app, const std::vector<std::string>& args, std::string& error) {
  if (args.size() != 2 || (args[0] != "save" && args[0] != "same")) {
    error = "result takes save FILE or same FILE";
    return false;
  }
  std::string line = ResultLine(app);
  if (line.empty()) {
    error = "no result is shown";
    return false;
  }
  std::cout << "result: " << line << std::endl;
  if (args[0] == "save") {
    std::ofstream(args[1]) << line << "\n";
    return true;
  }
  std::ifstream in(args[1]);
  std::string saved;
  // ResultLine gives a single line, so only the first line of the file is read. A missing or empty
  // file fails here.
  if (!std::getline(in, saved)) {
    error = "nothing saved in " + args[1];
    return false;
  }
  if (saved == line) return true;
  error = "the result screen shows \"" + line + "\", the recorded match showed \"" + saved + "\"";
  return false;
}

}  // namespace

// Each handler sets `error` itself; an unknown name leaves it untouched.
std::optional<bool> FaultCommand(app::Application& app, const Command& c,
                                 const std::function<void(double)>& pump, std::string& error) {
  if (c.name == "cut") return CutCommand(app, c.args, error);
  if (c.name == "cuts") return CutsCommand(app, c.args, pump, error);
  if (c.name == "record") return RecordCommand(c.args, error);
  if (c.name == "replay") return ReplayCommand(c.args, error);
  if (c.name == "heartbeat") return HeartbeatCommand(c.args, pump, error);
  if (c.name == "result") return ResultCommand(app, c.args, error);
  return std::nullopt;
}

}  // namespace drive
