/*
 * Controls the journey's server process, hands it faults through a file, plays the game at random
 * and keeps the exceptions that reach the frame loop. WatchFailures has to run first, since its
 * handler is what fills the shared failure list; the monkey, the `failures` command and
 * JourneyEndsWithoutFailures all judge by that list. The server is known by its pid, kept in the
 * environment and, when one is named, in a pid file. Waits go through PumpUntil, so the game keeps
 * running while the server starts, stops or hangs.
 */
#include "hub_fault_commands.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <mutex>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "app/application.h"
#include "engine/core/failure.h"
#include "engine/core/log.h"
#include "engine/input/input_events.h"
#include "engine/net/beast_http_client.h"
#include "engine/scene/runtime.h"
#include "engine/sdl/sdl_host.h"
#include "engine/storage/files.h"
#include "engine/system/system.h"
#include "engine/ui/ui.h"
#include "platform/realtime/server_settings.h"

extern char** environ;

namespace drive {

using namespace engine;
using Clock = std::chrono::steady_clock;

namespace {

struct Failure {
  std::string where, what;
};

std::mutex failureMutex;
// Hold failureMutex for as long as the returned list is in use.
std::vector<Failure>& Failures() {
  static std::vector<Failure> failures;
  return failures;
}

// Set by `failures expected` and not set back here, so it holds for the rest of the run. It quiets
// JourneyEndsWithoutFailures alone: a plain `failures` and the monkey still fail on exceptions.
bool failuresExpected = false;

size_t FailureCount() {
  std::lock_guard lock(failureMutex);
  return Failures().size();
}

// `first` is an earlier FailureCount, which limits the text to what came since: with 2 counted
// before and 3 now, only the third is described.
std::string DescribeFailuresFrom(size_t first) {
  std::lock_guard lock(failureMutex);
  std::string out;
  for (size_t i = first; i < Failures().size(); ++i)
    out += (out.empty() ? "" : "; ") + Failures()[i].where + ": " + Failures()[i].what;
  return out;
}

// The journey's server.

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The pid file wins over the environment, which is used when the file is missing or holds no
// positive number. The result is 0 or a positive pid, because kill() takes 0 and negative numbers
// as whole groups of processes.
pid_t ServerPid() {
  std::string file = Env("PF_JOURNEY_SERVER_PIDFILE");
  if (!file.empty()) {
    std::ifstream in(file);
    long pid = 0;
    if (in >> pid && pid > 0) return static_cast<pid_t>(pid);
  }
  long pid = std::atol(Env("PF_JOURNEY_SERVER_PID").c_str());
  return pid > 0 ? static_cast<pid_t>(pid) : 0;
}

// The environment value ends with this process and its children; the file, when named, outlasts
// them.
void RememberServerPid(pid_t pid) {
  std::string text = std::to_string(pid);
  ::setenv("PF_JOURNEY_SERVER_PID", text.c_str(), 1);
  std::string file = Env("PF_JOURNEY_SERVER_PIDFILE");
  if (!file.empty()) WriteFileAtomically(file, text + "\n", std::filesystem::perms(0644));
}

// The process state letter of /proc/PID/stat ('R', 'S', 'T' stopped, 'Z' ended), or 0 when it is gone.
char ProcessState(pid_t pid) {
  ::waitpid(pid, nullptr, WNOHANG);  // a server this drive started is reaped here
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(in, line)) return 0;
  // The command name stands in parentheses and may itself hold spaces and parentheses, so the
  // search is for the last one. In "42 (my (srv)) S 1" it is at index 12, and the state letter is
  // two further, at 14.
  auto close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() ? line[close + 2] : 0;
}

// Whether the server answers HTTP at all (any status).
bool ServerAnswers() {
  // The game's frames stand still during a probe, so the time-outs are short: a silent server
  // costs about a second per call.
  static net::BeastHttpClient probe(
      {.connectTimeout = std::chrono::milliseconds(500), .totalTimeout = std::chrono::milliseconds(1000)});
  try {
    probe.Send({"GET", Orvane::CurrentServerSettings()->ApiEndpoint() + "/api/v1/server", {}, {}});
    return true;
  } catch (const net::TransportError&) {
    return false;
  }
}

// Runs the game until `done` holds or `seconds` have passed; false on the time-out.
bool PumpUntil(const std::function<void()>& pump, double seconds, const std::function<bool()>& done) {
  auto end = Clock::now() + std::chrono::duration<double>(seconds);
  // `done` is asked before the clock, so a condition that already holds returns true without a
  // frame, even with 0 seconds. A `done` that stays false makes this a plain pause, as in the
  // server's start.
  while (!done()) {
    if (Clock::now() >= end) return false;
    pump();
  }
  return true;
}

bool ServerCommand(const std::vector<std::string>& args, const std::function<void()>& pump,
                   std::string& error) {
  const std::string what = args.empty() ? "" : args[0];
  if (what == "start") {
    std::string command = Env("PF_JOURNEY_SERVER_START");
    if (command.empty()) {
      error = "no PF_JOURNEY_SERVER_START to start the server with";
      return false;
    }
    // The port may still be held by the server that just went: a start that fails is tried again.
    auto end = Clock::now() + std::chrono::seconds(60);
    while (Clock::now() < end) {
      pid_t pid = 0;
      const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
      if (::posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
        error = "cannot start the server";
        return false;
      }
      RememberServerPid(pid);
      // An ended process stops the wait too, so a start that fails at once is tried again without
      // sitting out the 30 seconds.
      bool up = PumpUntil(pump, 30, [&] {
        char state = ProcessState(pid);
        return state == 0 || state == 'Z' || ServerAnswers();
      });
      char state = ProcessState(pid);
      // `up` alone does not prove the start: the old server may have answered while the new
      // process ended on the held port. The new process must still be there as well.
      if (up && state != 0 && state != 'Z') return true;
      ::kill(pid, SIGKILL);
      PumpUntil(pump, 0.3, [] { return false; });
    }
    error = "the server did not start";
    return false;
  }
  pid_t pid = ServerPid();
  if (pid <= 0) {
    error = "no journey server";
    return false;
  }
  auto signal = [&](int sig) {
    if (::kill(pid, sig) == 0) return true;
    error = "cannot signal the server " + std::to_string(pid);
    return false;
  };
  if (what == "stop" || what == "kill") {
    if (!signal(what == "stop" ? SIGTERM : SIGKILL)) return false;
    ::kill(pid, SIGCONT);  // a hung server takes its SIGTERM once it runs again
    if (PumpUntil(pump, 30, [&] {
          // Both values mean ended. A server that another process started can't be reaped here and
          // may stay 'Z' until its parent does so.
          char state = ProcessState(pid);
          return state == 0 || state == 'Z';
        }))
      return true;
    error = "the server is still running";
    return false;
  }
  if (what == "hang" || what == "resume") {
    bool hang = what == "hang";
    if (!signal(hang ? SIGSTOP : SIGCONT)) return false;
    // A signal takes effect some time after kill() returns, so the state is watched: 'T' ends the
    // wait for `hang`, any other value ends it for `resume`.
    if (PumpUntil(pump, 10, [&] { return (ProcessState(pid) == 'T') == hang; })) return true;
    error = hang ? "the server did not stop" : "the server did not go on";
    return false;
  }
  error = "server takes: stop, kill, hang, resume, start";
  return false;
}

bool FaultCommand(const std::vector<std::string>& args, std::string& error) {
  std::string file = Env("PF_JOURNEY_FAULT_FILE");
  if (file.empty()) {
    error = "no PF_JOURNEY_FAULT_FILE: the journey's server takes no faults";
    return false;
  }
  if (args.empty()) {
    error = "fault needs PATH=KIND ... or clear";
    return false;
  }
  // Each call replaces the whole set of faults. The arguments `/a=x /b=y` become the two lines
  // "/a=x" and "/b=y", and `clear` alone writes an empty file.
  std::string text;
  if (!(args.size() == 1 && args[0] == "clear"))
    for (const auto& a : args) text += a + "\n";
  // The server reads the file on its next request.
  WriteFileAtomically(file, text, std::filesystem::perms(0644));
  return true;
}

// The monkey.

// The device while the monkey plays: quitting and opening links are noted, not done, so that the game
// keeps running; the rest goes to the real one.
class MonkeySystem final : public SystemServices {
 public:
  // `real` is not owned and may be null; the methods below then answer by themselves.
  explicit MonkeySystem(SystemServices* real) : real_(real) {}
  void SetClipboard(std::string_view text) override {
    if (real_) real_->SetClipboard(text);
  }
  std::string Clipboard() override { return real_ ? real_->Clipboard() : std::string(); }
  bool OpenUrl(std::string_view url) override {
    log::Info("monkey: the game would open {}", url);
    return true;
  }
  bool NetworkReachable() override { return real_ ? real_->NetworkReachable() : true; }
  void Quit() override { log::Info("monkey: the game asked to quit"); }

 private:
  SystemServices* real_;
};

void Visit(Node& node, const std::function<void(Node&)>& f) {
  if (!node.ActiveInHierarchy() || node.Destroying()) return;
  f(node);
  for (Node* c : node.Children()) Visit(*c, f);
}

// Holds copies rather than a node pointer, so it stays usable when the frames run during a drag or
// a tap destroy the node.
struct Target {
  std::string name;
  Vec2 at;
  bool field = false;
};

std::vector<Target> Tappable(app::Application& app, const std::vector<std::string>& avoid) {
  std::vector<Target> out;
  auto look = [&](Node& n) {
    auto* control = n.Get<ui::Selectable>();
    if (!control || !control->IsInteractable()) return;
    // Compares the node's own name, not its path, and skips that node alone: controls below it are
    // still offered.
    for (const auto& name : avoid)
      if (n.name == name) return;
    Vec2 at;
    if (!app.Events().IsTappable(n, &at)) return;
    out.push_back({n.Path(), at, n.Get<ui::InputField>() != nullptr});
  };
  Runtime& runtime = app.Runtime();
  for (Scene* s : runtime.Scenes().LoadedScenes())
    if (s->HasRoot()) Visit(s->Root(), look);
  if (runtime.Scenes().Persistent().HasRoot()) Visit(runtime.Scenes().Persistent().Root(), look);
  return out;
}

// A number below `n` from the generator, the same on every standard library.
size_t Below(std::mt19937& random, size_t n) { return n == 0 ? 0 : random() % n; }

// A seed repeats its choices only while the draws from `random` keep their number and order; one
// more draw anywhere changes the rest of the run. The choices also depend on the controls the game
// shows at each step.
bool MonkeyCommand(app::Application& app, const std::vector<std::string>& args,
                   const std::function<void()>& pump, std::string& error) {
  long long seed = 0, count = 0;
  try {
    if (args.size() < 2) throw std::invalid_argument("");
    seed = std::stoll(args[0]);
    count = std::stoll(args[1]);
  } catch (const std::exception&) {
    error = "monkey needs SEED COUNT [NAME...]";
    return false;
  }
  std::vector<std::string> avoid(args.begin() + 2, args.end());
  std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
  Runtime& runtime = app.Runtime();
  SystemServices* real = runtime.Service<SystemServices>();
  MonkeySystem monkeySystem(real);
  // monkeySystem lives on this function's stack, so the runtime must have the real one back before
  // any return. Below, it is put back only if no one has provided another service meanwhile.
  runtime.Provide<SystemServices>(&monkeySystem);
  InputSink& input = *runtime.Service<InputSink>();
  static const char* const kWords[] = {"x",
                                       "12",
                                       "ann@example.com",
                                       "\"quoted\" \\ text",
                                       "Zoë 😀",
                                       "                                                                 ",
                                       "-1",
                                       "99999999999999999999",
                                       "../../etc",
                                       "<b>bold</b>"};
  std::deque<std::string> recent;
  std::set<std::string> scenes;
  int taps = 0, backs = 0, drags = 0, typed = 0;
  size_t failuresBefore = FailureCount();
  bool ok = true;
  for (long long step = 0; step < count && ok; ++step) {
    for (Scene* s : runtime.Scenes().LoadedScenes()) scenes.insert(s->Name());
    std::vector<Target> targets = Tappable(app, avoid);
    // Of 0 to 99, 0 to 11 presses back, 12 to 19 drags and 20 to 99 taps. With nothing to tap it
    // is always back, which also keeps the index into `targets` valid.
    size_t roll = Below(random, 100);
    std::string action;
    if (targets.empty() || roll < 12) {
      action = "back";
      ++backs;
      input.OnKey({Key::Back});
    } else {
      const Target& t = targets[Below(random, targets.size())];
      if (roll < 20) {
        // Each axis gets -600 to 600. The braces fix the order of the two draws, x before y.
        Vec2 by{static_cast<float>(Below(random, 1201)) - 600.f,
                static_cast<float>(Below(random, 1201)) - 600.f};
        action = "drag " + t.name;
        ++drags;
        input.OnPointer({PointerEvent::Type::Down, 0, t.at});
        // A frame runs before each of the six moves, so the game sees the pointer travel: a drag
        // of 300 goes through 50, 100 and so on to 300.
        for (int i = 1; i <= 6; ++i) {
          app.Host().Step(runtime);
          input.OnPointer({PointerEvent::Type::Move, 0, t.at + by * (i / 6.f)});
        }
        input.OnPointer({PointerEvent::Type::Up, 0, t.at + by});
      } else {
        action = "tap " + t.name;
        ++taps;
        input.OnPointer({PointerEvent::Type::Down, 0, t.at});
        app.Host().Step(runtime);
        input.OnPointer({PointerEvent::Type::Up, 0, t.at});
        if (t.field && Below(random, 2) == 0) {
          app.Host().Step(runtime);
          const char* word = kWords[Below(random, std::size(kWords))];
          action += std::string(" and type \"") + word + "\"";
          ++typed;
          input.OnText({word});
        }
      }
    }
    recent.push_back(std::to_string(step) + ": " + action);
    if (recent.size() > 12) recent.pop_front();
    // A moment for the game to answer, as a player would leave between taps.
    size_t frames = 1 + Below(random, 20);
    for (size_t f = 0; f < frames; ++f) pump();
    // Stopping at the first new failure leaves the step that was running when it appeared as the
    // last line of `recent`.
    if (FailureCount() != failuresBefore) ok = false;
  }
  if (runtime.Service<SystemServices>() == &monkeySystem) runtime.Provide<SystemServices>(real);
  std::string seen;
  for (const auto& name : scenes) seen += (seen.empty() ? "" : ", ") + name;
  std::cout << "monkey " << seed << ": " << taps << " taps (" << typed << " typed into), " << drags
            << " drags, " << backs << " backs; scenes " << seen << std::endl;
  if (ok) return true;
  std::string trail;
  for (const auto& r : recent) trail += "\n  " + r;
  error = "an exception reached the frame loop: " + DescribeFailuresFrom(failuresBefore) +
          "\nlast steps of seed " + std::to_string(seed) + ":" + trail;
  return false;
}

}  // namespace

bool JourneyEndsWithoutFailures(std::string& error) {
  if (failuresExpected || FailureCount() == 0) return true;
  error = "exceptions reached the frame loop: " + DescribeFailuresFrom(0);
  return false;
}

void WatchFailures() {
  SetFailureHandler([](std::string_view where, std::exception_ptr e) {
    // The text is made and logged before the lock is taken, which keeps the lock to the one push.
    std::string what = DescribeFailure(e);
    log::Error("{} failed: {}", where, what);
    std::lock_guard lock(failureMutex);
    Failures().push_back({std::string(where), what});
  });
}

std::optional<bool> HubFaultCommand(app::Application& app, const Command& c,
                                    const std::function<void()>& pump, std::string& error) {
  if (c.name == "server") return ServerCommand(c.args, pump, error);
  if (c.name == "fault") return FaultCommand(c.args, error);
  if (c.name == "monkey") return MonkeyCommand(app, c.args, pump, error);
  if (c.name == "failures") {
    // Returns without looking at the list, so failures recorded earlier are let pass at the
    // journey's end too.
    if (!c.args.empty() && c.args[0] == "expected") {
      failuresExpected = true;
      return true;
    }
    if (FailureCount() == 0) return true;
    error = "exceptions reached the frame loop: " + DescribeFailuresFrom(0);
    return false;
  }
  return std::nullopt;
}

}  // namespace drive
