#pragma once
// Remote configuration: values fetched from outside that become active when the game activates them. The
// local implementation "fetches" a JSON object of text values from a file in the data folder
// (remote_config.json, which a developer may edit); nothing leaves the machine. A missing file is a fetch of
// no values; a malformed one fails with an error.
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace services {

enum class FetchTaskResult { Completed, Canceled, Faulted };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error };

struct ConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
  std::chrono::system_clock::time_point fetchTime{};
  std::chrono::system_clock::time_point throttledEndTime{};
};

class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;
  // Fetches unless the last successful fetch is younger than `cacheExpiration`; `done` runs on the caller's
  // thread with how the fetch task ended.
  virtual void FetchAsync(std::chrono::seconds cacheExpiration,
                          std::function<void(FetchTaskResult)> done) = 0;
  // Makes the fetched values the active ones; false when there was nothing new.
  virtual bool ActivateAsync() = 0;
  virtual ConfigInfo Info() const = 0;
  virtual void SetDefaults(std::map<std::string, std::string> defaults) = 0;
  virtual std::optional<std::string> GetValue(std::string_view key) const = 0;

  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  long long GetLong(std::string_view key, long long fallback = 0) const;
  bool GetBool(std::string_view key, bool fallback = false) const;

  static RemoteConfig* Current();
  static void Install(RemoteConfig* service);
};

// Main thread only.
class LocalRemoteConfig final : public RemoteConfig {
 public:
  static constexpr std::string_view kFileName = "remote_config.json";
  explicit LocalRemoteConfig(
      std::filesystem::path file,
      std::function<std::chrono::system_clock::time_point()> now = std::chrono::system_clock::now);
  void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(FetchTaskResult)> done) override;
  bool ActivateAsync() override;
  ConfigInfo Info() const override { return info_; }
  void SetDefaults(std::map<std::string, std::string> defaults) override { defaults_ = std::move(defaults); }
  std::optional<std::string> GetValue(std::string_view key) const override;

 private:
  std::filesystem::path file_;
  std::function<std::chrono::system_clock::time_point()> now_;
  ConfigInfo info_;
  std::optional<std::map<std::string, std::string>> fetched_;
  std::map<std::string, std::string, std::less<>> active_;
  std::map<std::string, std::string> defaults_;
};

}  // namespace services
