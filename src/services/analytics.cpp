#include "services/analytics.h"

#include <atomic>
#include <chrono>
#include <fstream>

#include "engine/json/codec.h"

namespace services {
namespace {

std::atomic<Analytics*> analytics{nullptr};
std::atomic<Attribution*> attribution{nullptr};

std::int64_t UnixMillis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string Line(std::string_view name, const std::map<std::string, std::string>* params) {
  std::string line =
      "{\"at\":" + std::to_string(UnixMillis()) + ",\"event\":" + engine::json::QuoteJsonString(name);
  if (params) line += ",\"params\":" + engine::json::ToJson(*params);
  line += "}";
  return line;
}

}  // namespace

Analytics* Analytics::Current() { return analytics.load(); }
void Analytics::Install(Analytics* service) { analytics = service; }
Attribution* Attribution::Current() { return attribution.load(); }
void Attribution::Install(Attribution* service) { attribution = service; }

JsonLinesFile::JsonLinesFile(std::filesystem::path file, std::uintmax_t maxBytes)
    : file_(std::move(file)), maxBytes_(maxBytes) {}

void JsonLinesFile::Append(std::string_view line) {
  std::lock_guard lock(mutex_);
  std::error_code error;
  std::uintmax_t size = std::filesystem::file_size(file_, error);
  if (!error && size + line.size() + 1 > maxBytes_) {
    std::filesystem::path older = file_;
    older += ".1";
    std::filesystem::rename(file_, older, error);
  }
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  if (!out) return;
  out << line << '\n';
}

LocalAnalytics::LocalAnalytics(std::filesystem::path file, std::uintmax_t maxBytes)
    : out_(std::move(file), maxBytes) {}

void LocalAnalytics::LogEvent(std::string_view name) { out_.Append(Line(name, nullptr)); }

void LocalAnalytics::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
  std::map<std::string, std::string> params{{std::string(parameter), std::string(value)}};
  out_.Append(Line(name, &params));
}

LocalAttribution::LocalAttribution(std::filesystem::path file, std::uintmax_t maxBytes)
    : out_(std::move(file), maxBytes) {}

void LocalAttribution::TrackEvent(std::string_view name, const std::map<std::string, std::string>& values) {
  out_.Append(Line(name, &values));
}

}  // namespace services
