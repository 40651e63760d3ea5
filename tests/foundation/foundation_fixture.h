#pragma once
// The real tree on a stepped clock (UiFixture) with what foundation components reach for: preferences and
// secrets in a temporary data folder (also installed as the device storage), assets from a temporary
// folder, and the process-wide state of the bus, the back history and the timers reset between tests.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/storage/device_storage.h"
#include "engine/storage/preferences.h"
#include "engine/storage/secret_store.h"
#include "foundation/events/event_manager.h"
#include "foundation/navigation/ui_panel_tracker.h"
#include "foundation/timers/function_timer.h"
#include "support/ui_fixture.h"

namespace pf::test {

class TempFolder {
 public:
  explicit TempFolder(std::string_view tag) {
    path = std::filesystem::temp_directory_path() / ("pf-foundation-" + std::to_string(::getpid()) + "-" +
                                                     std::string(tag) + "-" + std::to_string(next_++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  void Write(const std::string& relative, std::string_view text) const {
    auto file = path / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  std::filesystem::path path;

 private:
  static inline int next_ = 0;
};

// Every log line while it lives.
class LogLines {
 public:
  LogLines() {
    sink_ =
        engine::log::AddSink([this](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
  }
  ~LogLines() { engine::log::RemoveSink(sink_); }
  bool Has(std::string_view line) const {
    for (auto& l : lines)
      if (l == line) return true;
    return false;
  }
  int Count(std::string_view line) const {
    int n = 0;
    for (auto& l : lines) n += l == line;
    return n;
  }
  std::vector<std::string> lines;

 private:
  int sink_;
};

struct FoundationHarness {
  TempFolder data{"data"};
  TempFolder assetsFolder{"assets"};
  engine::Preferences prefs{data.path / "preferences.json"};
  engine::SecretStore secrets{data.path};
  engine::Assets assets{assetsFolder.path, nullptr};

  FoundationHarness() {
    engine::DeviceStorage::Install(prefs, secrets);
    Reset();
  }
  ~FoundationHarness() {
    Reset();
    engine::DeviceStorage::Uninstall();
  }
  static void Reset() {
    foundation::EventManager::Instance().Release();
    foundation::UIPanelTracker::Clear();
    Utitlity::FunctionTimer::DestroyAll();
  }
};

// Services before the runtime (UiHarness) so that they outlive the scenes it tears down.
struct FoundationFixture : ::testing::Test, FoundationHarness, UiHarness {
  FoundationFixture() {
    runtime.Provide<engine::Preferences>(&prefs);
    runtime.Provide<engine::SecretStore>(&secrets);
    runtime.Provide<engine::Assets>(&assets);
  }
};

}  // namespace pf::test
