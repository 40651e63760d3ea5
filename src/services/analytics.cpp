#include "services/analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>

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

JsonLinesFile::~JsonLinesFile() { Close(); }

bool JsonLinesFile::Open() {
  if (fd_ >= 0) return true;
  fd_ = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd_ < 0) return false;
  struct stat st {};
  size_ = ::fstat(fd_, &st) == 0 ? static_cast<std::uintmax_t>(st.st_size) : 0;
  return true;
}

void JsonLinesFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void JsonLinesFile::Append(std::string_view line) {
  std::lock_guard lock(mutex_);
  if (!Open()) return;
  if (size_ + line.size() + 1 > maxBytes_) {
    // An empty file is not moved over the older one.
    if (size_ > 0) {
      std::filesystem::path older = file_;
      older += ".1";
      std::error_code error;
      std::filesystem::rename(file_, older, error);
    }
    Close();
    if (!Open()) return;
  }
  buffer_.assign(line);
  buffer_ += '\n';
  std::size_t done = 0;
  while (done < buffer_.size()) {
    ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  size_ += done;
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
