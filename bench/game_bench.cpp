// The game against an empty window, in one run of the release build, with the local server and its computer
// opponents. Each line is "name value limit":
//   start_vs_empty_window            launch to the drawn login panel, over the empty window's first frame
//   hub_memory_over_empty_window_mb  resident memory on the home menu, less the empty window's
//   frame_logic_ms                   update, layout and draw list of the busiest screen, 99th percentile, in
//                                    the main thread's CPU time (the wall clock's is told beside it)
//   frame_logic_max_ms               the worst such frame of a whole match, hands and ball starts included
//   idle_cpu_percent                 CPU time, of one core, on the still login panel in the host's own loop
//   home_cpu_percent                 the same on the home menu, whose title clip plays
//   rest_calls_per_session           blocking REST calls from sign-up through two matches and the deck
//   growth_100_matches_mb            resident memory after match 100 from the hub, less that after match 10
// With `--smoke` every step runs once, briefly, to show that the bench works; the figures are then printed
// but not held to their limits.
// The program starts itself again as the game (`--child MODE`), so each launch is a fresh process. Windows
// are SDL's with OpenGL in an X server of the bench's own (Xvfb), as on a desktop; without Xvfb they fall
// back to the offscreen driver over Mesa's EGL, whose surfaces are never swapped and which holds far more
// memory.
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/application.h"
#include "command_line.h"
#include "driver.h"
#include "engine/input/input_events.h"
#include "engine/render/draw_source.h"
#include "engine/scene/runtime.h"
#include "engine/sdl/sdl_host.h"
#include "engine/ui/ui.h"
#include "match/pitchfall_game_manager.h"
#include "match_commands.h"
#include "platform/rest/orvane_api_client.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// CPU time of the calling thread, in milliseconds: what a frame's logic costs, whatever else the machine
// runs at the same time (the wall clock also counts the time the thread waited for a core).
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Resident memory of a process, in MiB.
double ResidentMb(pid_t pid) {
  std::ifstream status("/proc/" + (pid ? std::to_string(pid) : std::string("self")) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  throw std::runtime_error("no VmRSS for " + std::to_string(pid));
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  std::size_t i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

double Median(std::vector<double> v) { return Percentile(std::move(v), 0.5); }

// One quick pass of every step instead of a measurement (`--smoke`).
bool smoke = false;

// ---- the game's side ----------------------------------------------------------------------------------

// A text shows in full: active, opaque and on the canvas.
bool TextShows(engine::Runtime& runtime, const std::string& wanted) {
  using namespace engine;
  bool found = false;
  std::function<void(Node&)> visit = [&](Node& n) {
    if (found || !n.ActiveInHierarchy() || n.Destroying()) return;
    if (auto* g = n.Get<ui::CanvasGroup>(); g && g->alpha < 0.99f) return;
    if (auto* t = n.Get<ui::Text>(); t && t->IsActiveAndEnabled() && t->color.a >= 0.99f &&
                                     t->ShownText() == wanted &&
                                     ui::WorldBounds(n).Intersect({0, 0, 1080, 1920}).w > 0)
      found = true;
    for (Node* c : n.Children()) visit(*c);
  };
  for (Scene* s : runtime.Scenes().LoadedScenes())
    if (s->HasRoot()) visit(s->Root());
  return found;
}

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The host's own loop, as the game runs it, for `seconds`: the CPU time of the whole process (every thread)
// over that time as a percentage of one core, and the frames it drew. The host quits at the end, so this is
// the last thing a process does with it.
std::pair<double, long long> IdleInHostLoop(app::Application& app, double seconds) {
  auto& host = app.Host();
  long long drawn = host.FramesDrawn();
  std::thread stopper([&host, seconds] {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    host.RequestQuit();
  });
  auto cpu0 = CpuSeconds();
  auto wall0 = Clock::now();
  host.Run(app.Runtime());
  double cpu = CpuSeconds() - cpu0;
  double wall = std::chrono::duration<double>(Clock::now() - wall0).count();
  stopper.join();
  return {100.0 * cpu / wall, host.FramesDrawn() - drawn};
}

class Game {
 public:
  explicit Game(const app::Options& options) : app_(options, false), driver_(app_, std::cerr) {
    app_.Start();
  }

  // A drive command, as a journey would write it; throws when it fails.
  void Do(const std::string& line) {
    auto parsed = drive::ParseLine(line);
    std::string error;
    if (!parsed.command || !driver_.Run(*parsed.command, error))
      throw std::runtime_error(line + ": " + (parsed.error.empty() ? error : parsed.error));
  }
  bool Try(const std::string& line) {
    auto parsed = drive::ParseLine(line);
    std::string error;
    return parsed.command && driver_.Run(*parsed.command, error);
  }
  void Pump(double seconds) { driver_.Pump(seconds); }

  // One frame as the host makes it, with the update, layout and draw list timed apart from the drawing:
  // the main thread's CPU time for them, and their wall-clock time in `wallMs`.
  double TimedFrame() {
    engine::Runtime& runtime = app_.Runtime();
    auto* source = runtime.Service<engine::DrawSource>();
    auto start = Clock::now();
    const double cpu0 = ThreadCpuMs();
    runtime.Frame();
    engine::ClearKeepingVertices(list_);
    if (source) {
      engine::Runtime::DrawAfterFrame afterFrame(runtime);
      source->BuildDrawList(list_);
    }
    const double ms = ThreadCpuMs() - cpu0;
    wallMs = Ms(Clock::now() - start);
    const double draw0 = ThreadCpuMs();
    app_.Host().Renderer().Draw(list_, source ? source->ClearColor() : engine::Color::Hex("#0B1630"));
    drawMs = ThreadCpuMs() - draw0;
    return ms;
  }
  double wallMs = 0;
  double drawMs = 0;  // the main thread's CPU time for drawing the last timed frame's list
  // Timed frames at the host's pace of about 60 a second.
  double PacedTimedFrame() {
    auto next = Clock::now() + std::chrono::milliseconds(16);
    double ms = TimedFrame();
    std::this_thread::sleep_until(next);
    return ms;
  }

  std::pair<double, long long> Idle(double seconds) { return IdleInHostLoop(app_, seconds); }

  engine::Runtime& Runtime() { return app_.Runtime(); }
  engine::SdlHost& Host() { return app_.Host(); }
  app::Application& App() { return app_; }

 private:
  app::Application app_;
  drive::Driver driver_;
  engine::DrawList list_;
};

// Launch to the login panel drawn in full, in the host's own loop and pacing; prints "drawn" once it is.
// With `idle`, the host's loop then runs on the still login panel, and the CPU time it took is printed.
int ChildStart(const app::Options& options, bool idle) {
  app::Application app(options, false);
  app.Start();
  auto& host = app.Host();
  auto deadline = Clock::now() + std::chrono::seconds(30);
  while (Clock::now() < deadline) {
    const Uint64 start = SDL_GetTicks64();
    const long long before = host.FramesDrawn();
    if (!host.Step(app.Runtime())) break;
    // The step that shows the panel in full changed the draw list, so it also drew it.
    if (TextShows(app.Runtime(), "Sign in")) {
      std::printf("drawn\n");
      std::fflush(stdout);
      if (idle) {
        auto [cpu, drawn] = IdleInHostLoop(app, smoke ? 1.0 : 5.0);
        std::printf("idle_cpu_percent %.3f\nidle_frames_drawn %lld\n", cpu, drawn);
      }
      return 0;
    }
    if (host.FramesDrawn() != before) {
      const Uint64 spent = SDL_GetTicks64() - start;
      if (spent < 16) SDL_Delay(static_cast<Uint32>(16 - spent));
    } else {
      SDL_WaitEventTimeout(nullptr, 33);
    }
  }
  std::fprintf(stderr, "the login panel did not show\n");
  return 1;
}

// Sign-up through the screens, then the home menu with the welcome tutorial closed.
void SignUp(Game& g, const std::string& name) {
  g.Do("wait \"Sign in\" 30");
  g.Do("tap OpenSignUp");
  g.Do("wait \"Create account\"");
  g.Do("type Name " + name);
  g.Do("type Email " + name + "@example.com");
  g.Do("type SignUpPassword long-hop-42");
  g.Do("type PasswordConfirmation long-hop-42");
  g.Do("tap Register");
  g.Do("wait \"Choose your avatar\" 30");
  g.Do("gone \"Loading your kit\" 30");
  g.Do("tap Done");
  g.Do("gone \"Choose your avatar\" 15");
  g.Do("wait \"Welcome to Pitchfall\" 30");
  g.Do("tap tutNextButton");
  g.Do("tap handObject");
  g.Do("gone \"Welcome to Pitchfall\"");
  g.Do("wait " + name + " 15");
}

struct Frames {
  std::vector<double> ms;
  void Add(double v) { ms.push_back(v); }
};

// A screen opened from the home menu, scrolled up and down by the wheel for `count` frames.
Frames ScrolledScreen(Game& g, const std::string& open, const std::string& shown, int count) {
  g.Do("tap " + open);
  g.Do("wait " + shown + " 15");
  g.Pump(1.5);
  Frames f;
  auto* input = g.Runtime().Service<engine::InputSink>();
  for (int i = 0; i < count; ++i) {
    if (input && i % 4 == 0) input->OnWheel({{540, 900}, {0, (i / 120) % 2 ? -120.f : 120.f}});
    f.Add(g.PacedTimedFrame());
  }
  g.Do("back");
  g.Pump(1.0);
  return f;
}

// One quick match from the home menu against the computer, back to the home menu. With `frames`, every
// frame of the match is timed, and those of the ball cut-scenes are also kept apart.
void PlayFromHub(Game& g, const std::string& name, Frames* match, Frames* cutscene, Frames* wall = nullptr,
                 Frames* draw = nullptr) {
  g.Do("tapwhen Play_Pitchfall 15");
  g.Do("tapwhen QuickMatch 15");
  g.Do("wait \"Pick your deck\" 30");
  g.Try("tapwhen CloseTutorial 1");
  g.Do("tap Next");
  g.Do("wait \"Opponent Found.\" 60");
  drive::DriveHooks hooks;
  hooks.canTap = [&g](const std::string& target) { return !g.Try("absent " + target); };
  hooks.tap = [&g](const std::string& target) { return g.Try("tap " + target); };
  hooks.step = [&] {
    if (!match) {
      g.Pump(0.016);
      return;
    }
    auto manager = Tessaro::Pitchfall::PitchfallGameManager::Instance;
    bool showdown = manager && manager->Game() && manager->Game()->GamePhase == "showdown";
    double ms = g.PacedTimedFrame();
    match->Add(ms);
    if (wall) wall->Add(g.wallMs);
    if (draw) draw->Add(g.drawMs);
    if (showdown && cutscene) cutscene->Add(ms);
  };
  hooks.shot = [](const std::string&) { return true; };
  std::string error;
  if (!drive::PlayMatchCommand(g.App(), hooks, {}, error)) throw std::runtime_error("playmatch: " + error);
  g.Do("tapwhen Play_Btn 15");
  g.Do("leftmatch 30");
  g.Do("wait " + name + " 30");
  // The coach has a word after the first match.
  g.Pump(0.5);
  g.Try("tap CoachOk");
}

void Report(const std::string& key, double value) {
  std::printf("%s %.3f\n", key.c_str(), value);
  std::fflush(stdout);
}

// Everything measured in one game process on the hub: memory and idle CPU on the home menu, frames of the
// deck, the store and a match, then the matches for the memory growth.
int MeasureHub(Game& g, int matches) {
  const std::string name = "Bencher" + std::to_string(getpid());
  using Orvane::Realtime::OrvaneApiClient;
  const long long restBefore = OrvaneApiClient::BlockingRequestsSent();
  const long long cardsBefore = OrvaneApiClient::ItemPropertiesRead();
  SignUp(g, name);
  g.Pump(smoke ? 0.5 : 3.0);
  Report("hub_rss_mb", ResidentMb(0));
  const int frames = smoke ? 30 : 600;
  Frames home;
  for (int i = 0; i < frames / 2; ++i) home.Add(g.PacedTimedFrame());
  Report("frame_home_p99", Percentile(home.ms, 0.99));
  // A player's session: two matches, then the deck.
  Frames match, cutscene, wall, draw;
  PlayFromHub(g, name, &match, &cutscene, &wall, &draw);
  Report("frame_match_p99", Percentile(match.ms, 0.99));
  Report("frame_match_max", *std::max_element(match.ms.begin(), match.ms.end()));
  Report("frame_cutscene_p99", Percentile(cutscene.ms, 0.99));
  Report("frame_match_p50", Percentile(match.ms, 0.5));
  Report("match_frames", static_cast<double>(match.ms.size()));
  Report("frame_match_wall_p99", Percentile(wall.ms, 0.99));
  Report("frame_match_wall_max", *std::max_element(wall.ms.begin(), wall.ms.end()));
  // What drawing those lists took the main thread, beside their logic: geometry the renderer projects
  // itself moves work there.
  Report("frame_match_draw_p50", Percentile(draw.ms, 0.5));
  Report("frame_match_draw_p99", Percentile(draw.ms, 0.99));
  Frames second;
  PlayFromHub(g, name, &second, nullptr);
  Report("frame_match2_max", *std::max_element(second.ms.begin(), second.ms.end()));
  Frames deck = ScrolledScreen(g, "OnEquipmentClick", "DECK", frames);
  Report("rest_calls_per_session", static_cast<double>(OrvaneApiClient::BlockingRequestsSent() - restBefore));
  Report("card_reads_per_session", static_cast<double>(OrvaneApiClient::ItemPropertiesRead() - cardsBefore));
  Report("frame_deck_p99", Percentile(deck.ms, 0.99));
  Frames store = ScrolledScreen(g, "OnShopClick", "STORE", frames);
  Report("frame_store_p99", Percentile(store.ms, 0.99));
  for (int played = 2; played < matches; ++played) {
    PlayFromHub(g, name, nullptr, nullptr);
    if (played + 1 == 10 || played + 1 == matches) {
      g.Pump(2.0);
      Report("rss_after_match_" + std::to_string(played + 1), ResidentMb(0));
    }
  }
  // The home menu is not still: the centred game's title clip plays.
  auto [cpu, drawn] = g.Idle(smoke ? 1.0 : 5.0);
  Report("home_cpu_percent", cpu);
  Report("home_frames_drawn", static_cast<double>(drawn));
  return 0;
}

int ChildHub(const app::Options& options, int matches) {
  Game g(options);
  try {
    return MeasureHub(g, matches);
  } catch (...) {
    // What the screen showed when a step failed, beside the player's data folder.
    g.Try("shot " + (options.dataDir.parent_path() / "failed.png").string());
    throw;
  }
}

// ---- the bench's side ---------------------------------------------------------------------------------

struct Child {
  pid_t pid = -1;
  int in = -1, out = -1;
  std::string buffer;

  Child(const std::vector<std::string>& argv, const std::string& log) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, fromChild[0]);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) != 0)
      throw std::runtime_error("cannot start " + argv[0]);
    posix_spawn_file_actions_destroy(&actions);
    close(toChild[0]);
    close(fromChild[1]);
    in = toChild[1];
    out = fromChild[0];
  }
  ~Child() {
    if (in >= 0) close(in);
    if (out >= 0) close(out);
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
  // The next line the child prints; empty when it closed its output or `seconds` passed.
  std::string Line(double seconds) {
    auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
      if (auto end = buffer.find('\n'); end != std::string::npos) {
        std::string line = buffer.substr(0, end);
        buffer.erase(0, end + 1);
        return line;
      }
      int left = static_cast<int>(Ms(std::chrono::duration_cast<Clock::duration>(deadline - Clock::now())));
      if (left <= 0) return "";
      pollfd p{out, POLLIN, 0};
      if (poll(&p, 1, left) <= 0) continue;
      char chunk[4096];
      ssize_t got = read(out, chunk, sizeof chunk);
      if (got <= 0) return "";
      buffer.append(chunk, static_cast<std::size_t>(got));
    }
  }
  int Wait() {
    close(in);
    in = -1;
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
  }
};

int FreePort() {
  int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) != 0)
    throw std::runtime_error("no free port");
  int port = ntohs(a.sin_port);
  close(s);
  return port;
}

int Run(const std::string& command) { return std::system(command.c_str()); }

struct Line {
  std::string name;
  double value, limit;
};

// An X server for the windows: Xvfb picks a free display and names it; nothing when it can't start.
std::unique_ptr<Child> StartX(const std::string& log) {
  if (Run("command -v Xvfb >/dev/null 2>&1") != 0) return nullptr;
  auto x = std::make_unique<Child>(
      std::vector<std::string>{"/bin/sh", "-c",
                               "exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset"},
      log);
  std::string display = x->Line(20);
  if (display.empty()) return nullptr;
  setenv("DISPLAY", (":" + display).c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  return x;
}

int Bench(const fs::path& self, int matches) {
  const fs::path bin = self.parent_path();
  const fs::path work = fs::temp_directory_path() / ("pf-bench-game-" + std::to_string(getpid()));
  fs::create_directories(work);
  const std::string log = (work / "game.log").string();
  auto x = StartX((work / "xvfb.log").string());
  std::fprintf(stderr, "windows: %s\n",
               x ? ("Xvfb on display " + std::string(std::getenv("DISPLAY"))).c_str()
                 : "the offscreen driver (no Xvfb)");
  const int port = FreePort();
  // The local server, with the computer opponent joining a quick match and its timers twenty times faster
  // (the game's own clock runs at its normal pace).
  std::vector<std::string> serverArgs = {(bin / "pitchfall-server").string(),
                                         "--port",
                                         std::to_string(port),
                                         "--data-dir",
                                         (work / "server").string(),
                                         "--speed",
                                         "20",
                                         "--seed",
                                         "7"};
  auto server = std::make_unique<Child>(serverArgs, (work / "server.log").string());
  bool up = false;
  for (int i = 0; i < 100 && !up; ++i) {
    up = Run((bin / "pitchfall-server").string() + " --probe --port " + std::to_string(port) +
             " >/dev/null 2>&1") == 0;
    if (!up) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (!up) throw std::runtime_error("the local server did not start");
  const fs::path settings = work / "settings.json";
  std::ofstream(settings) << "{\"apiServerHost\":\"127.0.0.1\",\"apiServerPort\":\"" << port
                          << "\",\"realtimeServerHost\":\"127.0.0.1\",\"realtimeServerPort\":\"" << port
                          << "\",\"useSecureProtocol\":false,\"autoRecordCassette\":false,"
                             "\"GameWebApiUrl\":\"http://127.0.0.1:"
                          << port << "\"}\n";
  auto game = [&](const std::string& mode, const std::string& data) {
    std::vector<std::string> args{self.string(), "--child",        mode, "--data-dir", (work / data).string(),
                                  "--settings",  settings.string()};
    if (smoke) args.emplace_back("--smoke");
    return args;
  };

  // Launches, alternating the two programs; the medians count.
  std::vector<double> emptyMs, emptyMb, gameMs;
  std::map<std::string, double> got;
  int status = 0;
  for (int round = 0; round < (smoke ? 1 : 7); ++round) {
    {
      auto t0 = Clock::now();
      Child empty({(bin / "pf_empty_window").string()}, log);
      if (empty.Line(30) != "drawn") throw std::runtime_error("the empty window did not draw");
      emptyMs.push_back(Ms(Clock::now() - t0));
      emptyMb.push_back(ResidentMb(empty.pid));
      empty.Wait();
    }
    {
      // One data folder for every launch, as a player's: no one signs in, so each shows the login panel.
      auto t0 = Clock::now();
      Child start(game(round == 0 ? "start-idle" : "start", "start"), log);
      if (start.Line(60) != "drawn") throw std::runtime_error("the game did not draw its login panel");
      gameMs.push_back(Ms(Clock::now() - t0));
      for (std::string l = start.Line(30); !l.empty(); l = start.Line(30)) {
        std::istringstream in(l);
        std::string key;
        double value = 0;
        if (in >> key >> value) got[key] = value;
      }
      start.Wait();
    }
  }
  const double emptyWindowMb = Median(emptyMb);
  std::vector<Line> lines;
  lines.push_back({"start_vs_empty_window", Median(gameMs) / Median(emptyMs), 1.6});
  std::fprintf(stderr, "launch: game %.0f ms, empty window %.0f ms (medians of %zu)\n", Median(gameMs),
               Median(emptyMs), gameMs.size());

  std::fprintf(stderr, "login panel: %.1f%% of a core, %.0f frames drawn in 5 s\n", got["idle_cpu_percent"],
               got["idle_frames_drawn"]);
  {
    auto args = game("hub", "hub");
    args.push_back("--matches");
    args.push_back(std::to_string(matches));
    Child hub(args, log);
    for (std::string l = hub.Line(3600); !l.empty(); l = hub.Line(3600)) {
      std::istringstream in(l);
      std::string key;
      double value = 0;
      if (in >> key >> value) got[key] = value;
      std::fprintf(stderr, "  %s\n", l.c_str());
    }
    if (hub.Wait() != 0) {
      status = 1;
      std::fprintf(stderr, "the game on the hub failed; its log is in %s\n", log.c_str());
      std::ifstream in(log);
      std::string all((std::istreambuf_iterator<char>(in)), {});
      std::fprintf(stderr, "%s\n", all.substr(all.size() > 4000 ? all.size() - 4000 : 0).c_str());
    }
  }
  auto at = [&](const std::string& key) {
    auto it = got.find(key);
    return it == got.end() ? -1.0 : it->second;
  };
  lines.push_back({"hub_memory_over_empty_window_mb", at("hub_rss_mb") - emptyWindowMb, 50});
  double busiest =
      std::max({at("frame_home_p99"), at("frame_deck_p99"), at("frame_store_p99"), at("frame_match_p99")});
  lines.push_back({"frame_logic_ms", busiest, 1});
  lines.push_back({"frame_logic_max_ms", std::max(at("frame_match_max"), at("frame_match2_max")), 4});
  lines.push_back({"idle_cpu_percent", at("idle_cpu_percent"), 3});
  lines.push_back({"home_cpu_percent", at("home_cpu_percent"), 10});
  std::fprintf(stderr, "home menu (its title clip plays): %.0f frames drawn in %d s\n",
               at("home_frames_drawn"), smoke ? 1 : 5);
  lines.push_back({"rest_calls_per_session", at("rest_calls_per_session"), 20});
  if (!smoke)
    lines.push_back({"growth_" + std::to_string(matches) + "_matches_mb",
                     at("rss_after_match_" + std::to_string(matches)) - at("rss_after_match_10"), 1});
  std::fprintf(stderr, "empty window %.1f MiB resident\n", emptyWindowMb);
  std::fprintf(stderr, "match frames by the wall clock: p99 %.2f ms, worst %.2f ms; card reads %.0f\n",
               at("frame_match_wall_p99"), at("frame_match_wall_max"), at("card_reads_per_session"));

  server.reset();
  x.reset();
  std::error_code ec;
  fs::remove_all(work, ec);
  for (const auto& l : lines) {
    std::printf("%s %.2f %g\n", l.name.c_str(), l.value, l.limit);
    bool measured = l.name.rfind("growth", 0) == 0 || l.name.rfind("hub_memory", 0) == 0 || l.value >= 0;
    if (!measured || (!smoke && l.value > l.limit)) status = 1;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  int matches = 100;
  for (std::size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == "--matches") {
      matches = std::max(11, std::atoi(args[i + 1].c_str()));
      args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
      break;
    }
  if (auto it = std::find(args.begin(), args.end(), "--smoke"); it != args.end()) {
    smoke = true;
    matches = 2;
    args.erase(it);
  }
  try {
    if (!args.empty() && args[0] == "--child" && args.size() >= 2) {
      std::string mode = args[1];
      std::vector<std::string> rest(args.begin() + 2, args.end());
      std::vector<char*> cargv{argv[0]};
      for (auto& a : rest) cargv.push_back(a.data());
      auto parsed = app::ParseOptions(static_cast<int>(cargv.size()), cargv.data(), false);
      if (!parsed.options) return parsed.exitCode;
      if (mode == "start" || mode == "start-idle") return ChildStart(*parsed.options, mode == "start-idle");
      if (mode == "hub") return ChildHub(*parsed.options, matches);

      std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
      return 2;
    }
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) throw std::runtime_error("cannot find this program");
    return Bench(self, matches);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pf_bench_game: %s\n", e.what());
    return 1;
  }
}
