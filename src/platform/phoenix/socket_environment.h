#pragma once
// What the channels layer takes from around it: the pool timers and the main-thread hand-over, the websocket
// factory, the folder for recordings and the wall clock. The application installs one at start-up; without
// one, the current runtime's timers and dispatcher, the real websocket and the default data folder are used.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/net/websocket.h"
#include "platform/phoenix/callback_timer.h"

namespace Orvane::Phoenix {

struct SocketEnvironment {
  engine::TimerService* timers = nullptr;
  engine::MainThreadDispatcher* dispatcher = nullptr;
  engine::net::WebSocketFactory makeWebSocket;
  // The persistent data folder; cassettes go in a folder below it.
  std::filesystem::path dataFolder;
  // Unix time in milliseconds, for cassettes.
  std::function<std::int64_t()> unixMillis;
  // Seconds since the application started, for the websocket's open line.
  std::function<double()> runningTime;
  std::string productName = "Pitchfall";
  std::string appVersion = PF_VERSION;

  TimerHost Host() const { return TimerHost{timers, dispatcher}; }

  // The installed environment with every unset member filled in.
  static SocketEnvironment Current();
  // `environment` with every unset member filled in from the current runtime and the defaults.
  static SocketEnvironment Complete(SocketEnvironment environment);
  static void Install(SocketEnvironment environment);
  static void Uninstall();
};

}  // namespace Orvane::Phoenix
