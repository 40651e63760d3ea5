/*
 * Keeps one optional process-wide environment behind a mutex and hands out completed copies of it.
 * Current copies the installed value, or starts from a default one, and Complete fills the gaps in
 * order: timers and dispatcher first, because the websocket factory and the fallback clock are
 * built from them. A later Install or Uninstall does not change copies already handed out.
 */
#include "platform/phoenix/socket_environment.h"

#include <chrono>
#include <mutex>
#include <optional>

#include "engine/scene/runtime.h"
#include "engine/storage/files.h"

namespace Orvane::Phoenix {
namespace {
std::mutex environmentMutex;
std::optional<SocketEnvironment>& Installed() {
  static std::optional<SocketEnvironment> installed;
  return installed;
}
}  // namespace

void SocketEnvironment::Install(SocketEnvironment environment) {
  std::lock_guard lock(environmentMutex);
  Installed() = std::move(environment);
}

void SocketEnvironment::Uninstall() {
  std::lock_guard lock(environmentMutex);
  Installed().reset();
}

SocketEnvironment SocketEnvironment::Current() {
  SocketEnvironment env;
  {
    std::lock_guard lock(environmentMutex);
    if (const std::optional<SocketEnvironment>& installed = Installed()) env = *installed;
  }
  return Complete(std::move(env));
}

SocketEnvironment SocketEnvironment::Complete(SocketEnvironment env) {
  // An environment that brings both timers and dispatcher skips this block, so an unset
  // runningTime then comes from the timer clock further down.
  if ((!env.timers || !env.dispatcher) && engine::Runtime::HasCurrent()) {
    engine::Runtime& runtime = engine::Runtime::Current();
    if (!env.timers) env.timers = &runtime.Timers();
    if (!env.dispatcher) env.dispatcher = &runtime.Dispatcher();
    if (!env.runningTime) env.runningTime = [&runtime] { return runtime.realtimeSinceStartup(); };
  }
  if (!env.makeWebSocket && env.dispatcher) {
    // The factory keeps this raw pointer, so the dispatcher must outlive every copy of it.
    engine::MainThreadDispatcher* dispatcher = env.dispatcher;
    env.makeWebSocket = [dispatcher](const std::string& url, const engine::net::Headers& headers) {
      return engine::net::MakeWebSocket(url, headers, *dispatcher);
    };
  }
  if (env.dataFolder.empty()) env.dataFolder = engine::DataFolder::DefaultPath();
  if (!env.unixMillis) {
    env.unixMillis = [] {
      using namespace std::chrono;
      return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    };
  }
  if (!env.runningTime) {
    engine::TimerService* timers = env.timers;
    env.runningTime = [timers] { return timers ? timers->GetClock().Now() : 0.0; };
  }
  return env;
}

}  // namespace Orvane::Phoenix
