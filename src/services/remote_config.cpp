/*
 * Serves typed settings out of text values and moves them through three stores. A fetch parses the
 * file into fetched_, activation moves that set into active_, and lookups read active_ first and
 * defaults_ second. A fetch alone therefore changes nothing a getter returns until ActivateAsync
 * runs. The typed getters in the base class go through the virtual GetValue.
 */
#include "services/remote_config.h"

#include <atomic>
#include <charconv>

#include "engine/json/codec.h"
#include "engine/storage/files.h"

namespace services {
namespace {
// Not owned: Install only stores the pointer, so the installer keeps the service alive while it is
// current.
std::atomic<RemoteConfig*> current{nullptr};
}

RemoteConfig* RemoteConfig::Current() { return current.load(); }
void RemoteConfig::Install(RemoteConfig* service) { current = service; }

std::string RemoteConfig::GetString(std::string_view key, std::string_view fallback) const {
  auto value = GetValue(key);
  return value ? *value : std::string(fallback);
}

long long RemoteConfig::GetLong(std::string_view key, long long fallback) const {
  auto value = GetValue(key);
  if (!value) return fallback;
  long long out = 0;
  // The whole text must be a number that fits: "42" gives 42, while "42 ", "4.2", an empty text or
  // an overflowing value gives the fallback.
  auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), out);
  return error == std::errc() && end == value->data() + value->size() ? out : fallback;
}

bool RemoteConfig::GetBool(std::string_view key, bool fallback) const {
  auto value = GetValue(key);
  if (!value) return fallback;
  if (*value == "true" || *value == "1") return true;
  if (*value == "false" || *value == "0") return false;
  return fallback;
}

LocalRemoteConfig::LocalRemoteConfig(std::filesystem::path file,
                                     std::function<std::chrono::system_clock::time_point()> now)
    : file_(std::move(file)), now_(std::move(now)) {}

void LocalRemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration,
                                   std::function<void(FetchTaskResult)> done) {
  auto now = now_();
  // With an expiration of 60 seconds, a call 59 seconds after a success reports Completed without
  // reading the file, and one at 60 seconds reads it. After a failure the next call reads at once.
  if (info_.lastFetchStatus == LastFetchStatus::Success && now - info_.fetchTime < cacheExpiration) {
    if (done) done(FetchTaskResult::Completed);
    return;
  }
  std::optional<std::string> text;
  try {
    text = engine::ReadWholeFile(file_);
  } catch (const std::exception&) {
    text.reset();
    info_.lastFetchStatus = LastFetchStatus::Failure;
    info_.lastFetchFailureReason = FetchFailureReason::Error;
    if (done) done(FetchTaskResult::Faulted);
    return;
  }
  try {
    // Assigned only once parsing has succeeded, so a malformed file leaves an earlier, not yet
    // activated fetch in place. A missing file stores an empty map, which still counts as
    // something to activate.
    fetched_ = text ? engine::json::FromJson<std::map<std::string, std::string>>(*text)
                    : std::map<std::string, std::string>{};
  } catch (const engine::json::JsonError&) {
    info_.lastFetchStatus = LastFetchStatus::Failure;
    info_.lastFetchFailureReason = FetchFailureReason::Error;
    if (done) done(FetchTaskResult::Faulted);
    return;
  }
  info_.lastFetchStatus = LastFetchStatus::Success;
  info_.lastFetchFailureReason = FetchFailureReason::None;
  info_.fetchTime = now;
  // Runs last, so the callback already sees the new Info() and can activate the values itself.
  if (done) done(FetchTaskResult::Completed);
}

bool LocalRemoteConfig::ActivateAsync() {
  if (!fetched_) return false;
  // The new set replaces the old one instead of merging with it: a key absent from the fetch goes
  // back to its default.
  active_.clear();
  for (auto& [k, v] : *fetched_) active_[k] = v;
  fetched_.reset();
  return true;
}

std::optional<std::string> LocalRemoteConfig::GetValue(std::string_view key) const {
  if (auto it = active_.find(key); it != active_.end()) return it->second;
  if (auto it = defaults_.find(std::string(key)); it != defaults_.end()) return it->second;
  return std::nullopt;
}

}  // namespace services
