#include "app/application.h"

#include <cstdlib>
#include <future>

#include "app/local_services.h"
#include "app/scene_list.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/sdl/sdl_host.h"
#include "engine/storage/device_storage.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/secret_store.h"
#include "engine/ui/event_system.h"
#include "platform/phoenix/socket_environment.h"
#include "platform/realtime/server_settings.h"
#include "platform/rest/orvane_api_client.h"
#include "services/analytics.h"

namespace app {

std::filesystem::path FindAssets() {
  namespace fs = std::filesystem;
  if (const char* dir = std::getenv("PF_ASSETS_DIR"); dir && *dir) return dir;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (fs::path candidate :
         {exe.parent_path() / "../../../assets", exe.parent_path() / "../share/pitchfall/assets"})
      if (fs::exists(candidate / "UI", ec)) return fs::weakly_canonical(candidate, ec);
  }
  return PF_SOURCE_ASSETS;
}

Application::Application(const Options& options, bool offscreen) {
  try {
    engine::DataFolder folder(options.dataDir);
    dataDir_ = folder.Path();
  } catch (const std::exception& e) {
    throw StartupError("can't use the data folder " + options.dataDir.string() + ": " + e.what());
  }
  // The player's stores, the local services and the server settings are read on a thread of their own
  // while the host starts SDL and loads the GL driver, which is most of a launch; nothing the host does
  // uses them.
  auto stores = std::async(std::launch::async, [this, &options] {
    preferences_ = std::make_unique<engine::Preferences>(dataDir_ / engine::Preferences::kFileName);
    try {
      secrets_ = std::make_unique<engine::SecretStore>(dataDir_);
    } catch (const std::exception& e) {
      throw StartupError(std::string("can't open the secret store: ") + e.what());
    }
    engine::DeviceStorage::Install(*preferences_, *secrets_);
    analytics_ = std::make_unique<services::LocalAnalytics>(dataDir_ / "analytics.jsonl");
    attribution_ = std::make_unique<services::LocalAttribution>(dataDir_ / "attribution.jsonl");
    services::Analytics::Install(analytics_.get());
    services::Attribution::Install(attribution_.get());
    localServices_ = std::make_unique<LocalServices>(dataDir_, *secrets_);
    if (!options.settingsFile.empty()) {
      try {
        Orvane::SetCurrentServerSettings(Orvane::LoadServerSettings(options.settingsFile));
      } catch (const Orvane::SettingsError& e) {
        throw StartupError(e.what());
      }
    }
  });
  gameClock_ = std::make_unique<engine::SteadyClock>(options.speed);
  networkClock_ = std::make_unique<engine::SteadyClock>(1.0);
  runtime_ = std::make_unique<engine::Runtime>(
      engine::RuntimeOptions{.clock = gameClock_.get(), .networkClock = networkClock_.get()});
  engine::HostOptions host;
  host.width = options.width;
  host.height = options.height;
  host.offscreen = offscreen;
  host.assetsRoot = FindAssets();
  host.rasterCache = dataDir_ / "ArtCache";
  try {
    host_ = std::make_unique<engine::SdlHost>(*runtime_, host);
  } catch (const engine::HostError& e) {
    stores.get();  // a store that can't be read is reported first, as it was met first
    throw StartupError(e.what());
  }
  stores.get();
  runtime_->Provide(preferences_.get());
  runtime_->Provide(secrets_.get());
  // Recordings go under the player's own data folder; timers and the dispatcher are this runtime's.
  Orvane::Phoenix::SocketEnvironment environment;
  environment.dataFolder = dataDir_;
  Orvane::Phoenix::SocketEnvironment::Install(environment);
  events_ = std::make_unique<engine::ui::EventSystem>(*runtime_);
  events_->Install();
  localServices_->AttachTo(*runtime_);
  // Every change to the preferences is on disk by the end of its frame.
  runtime_->AddFrameHook([this] {
    preferences_->Flush();
    secrets_->Flush();
  });
  RegisterScenes(runtime_->Scenes());
}

Application::~Application() {
  if (preferences_) preferences_->Flush();
  if (secrets_) secrets_->Flush();
  // The scenes go while the host and event system still exist.
  if (runtime_) runtime_->Scenes().DestroyAll();
  if (runtime_) runtime_->Frame();
  events_.reset();
  host_.reset();
  runtime_.reset();
  Orvane::Phoenix::SocketEnvironment::Uninstall();
  // What the REST clients read lives as long as the game: the next launch asks again.
  Orvane::Realtime::OrvaneApiClient::ForgetEverything();
  localServices_.reset();
  services::Analytics::Install(nullptr);
  services::Attribution::Install(nullptr);
}

void Application::Start() {
  if (started_) return;
  started_ = true;
  runtime_->Scenes().LoadNow(FirstScene());
}

int Application::Run() {
  Start();
  return host_->Run(*runtime_);
}

}  // namespace app
