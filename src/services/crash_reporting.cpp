/*
 * Keeps a trail of recent log messages and the current user id in memory, and writes each recorded
 * failure with both as one JSON line. One mutex covers the trail, the user id and the collection
 * flag; the output file object locks for itself.
 */
#include "services/crash_reporting.h"

#include <atomic>
#include <chrono>
#include <vector>

#include "engine/json/codec.h"

namespace services {
namespace {
std::atomic<CrashReporting*> current{nullptr};

struct Report {
  std::int64_t at = 0;
  std::string where;
  std::string what;
  std::string user;
  std::vector<std::string> log;
};
PF_RECORD(Report, at, where, what, user, log)
}  // namespace

CrashReporting* CrashReporting::Current() { return current.load(); }
void CrashReporting::Install(CrashReporting* service) { current = service; }

LocalCrashReporting::LocalCrashReporting(std::filesystem::path file, std::uintmax_t maxBytes)
    : out_(std::move(file), maxBytes) {}

void LocalCrashReporting::SetCollectionEnabled(bool enabled) {
  std::lock_guard lock(mutex_);
  enabled_ = enabled;
}

bool LocalCrashReporting::CollectionEnabled() const {
  std::lock_guard lock(mutex_);
  return enabled_;
}

void LocalCrashReporting::Log(std::string_view message) {
  std::lock_guard lock(mutex_);
  breadcrumbs_.emplace_back(message);
  while (breadcrumbs_.size() > kBreadcrumbs) breadcrumbs_.pop_front();
}

void LocalCrashReporting::SetUserId(std::string_view id) {
  std::lock_guard lock(mutex_);
  user_ = id;
}

// The report is filled under one lock, so its user and log belong to the same moment, and is
// written after the lock is released, so a slow disk doesn't hold up Log. The breadcrumbs are
// copied, not cleared: two failures in a row both carry them.
void LocalCrashReporting::RecordException(std::string_view where, std::string_view what) {
  Report report;
  {
    std::lock_guard lock(mutex_);
    if (!enabled_) return;
    report.at = std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::system_clock::now().time_since_epoch())
                    .count();
    report.where = where;
    report.what = what;
    report.user = user_;
    report.log.assign(breadcrumbs_.begin(), breadcrumbs_.end());
  }
  out_.Append(engine::json::ToJson(report));
}

}  // namespace services
