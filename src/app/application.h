#pragma once
// The game as one object: data folder and preferences, the runtime on its clocks, the SDL host (a window, or
// offscreen for the drive tool), the UI's event system and the scene list. main() and pitchfall-drive both
// make one.
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "app/options.h"

namespace services {
class LocalAnalytics;
class LocalAttribution;
}  // namespace services

namespace engine {
class Runtime;
class SdlHost;
class SteadyClock;
class Preferences;
class SecretStore;
namespace ui {
class EventSystem;
}
}  // namespace engine

namespace app {

class LocalServices;

// The game can't start (no display, a bad settings file, an unusable data folder): one line for the player.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Application {
 public:
  Application(const Options& options, bool offscreen);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Loads the first scene and runs the window until it closes.
  int Run();
  // Loads the first scene without running (the drive tool steps frames itself).
  void Start();

  engine::Runtime& Runtime() { return *runtime_; }
  engine::SdlHost& Host() { return *host_; }
  engine::ui::EventSystem& Events() { return *events_; }
  const std::filesystem::path& DataDir() const { return dataDir_; }

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<engine::SteadyClock> gameClock_;
  std::unique_ptr<engine::SteadyClock> networkClock_;
  std::unique_ptr<engine::Preferences> preferences_;
  std::unique_ptr<engine::SecretStore> secrets_;
  std::unique_ptr<services::LocalAnalytics> analytics_;
  std::unique_ptr<services::LocalAttribution> attribution_;
  std::unique_ptr<LocalServices> localServices_;
  std::unique_ptr<engine::Runtime> runtime_;
  std::unique_ptr<engine::SdlHost> host_;
  std::unique_ptr<engine::ui::EventSystem> events_;
  bool started_ = false;
};

// The assets folder: $PF_ASSETS_DIR, else the one beside the build tree, else the source tree's.
std::filesystem::path FindAssets();

}  // namespace app
