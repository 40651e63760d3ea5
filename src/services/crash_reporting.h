#pragma once
// Crash reporting: failures the game caught, with the last log lines before them. The local implementation
// appends one JSON line per report to a size-bounded file in the data folder; nothing leaves the machine.
// Reports are kept only while collection is on.
#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include "services/analytics.h"

namespace services {

class CrashReporting {
 public:
  virtual ~CrashReporting() = default;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual bool CollectionEnabled() const = 0;
  // A breadcrumb that goes with the next report.
  virtual void Log(std::string_view message) = 0;
  virtual void SetUserId(std::string_view id) = 0;
  virtual void RecordException(std::string_view where, std::string_view what) = 0;

  static CrashReporting* Current();
  static void Install(CrashReporting* service);
};

// {"at":…,"where":…,"what":…,"user":…,"log":[…]}. Safe from any thread.
class LocalCrashReporting final : public CrashReporting {
 public:
  static constexpr std::size_t kBreadcrumbs = 20;
  explicit LocalCrashReporting(std::filesystem::path file,
                               std::uintmax_t maxBytes = JsonLinesFile::kDefaultMaxBytes);
  void SetCollectionEnabled(bool enabled) override;
  bool CollectionEnabled() const override;
  void Log(std::string_view message) override;
  void SetUserId(std::string_view id) override;
  void RecordException(std::string_view where, std::string_view what) override;

 private:
  mutable std::mutex mutex_;
  JsonLinesFile out_;
  bool enabled_ = false;
  std::string user_;
  std::deque<std::string> breadcrumbs_;
};

}  // namespace services
