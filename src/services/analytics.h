#pragma once
// Analytics and attribution: the two outside services that screens report usage to. Each is an interface with
// a local implementation that appends one JSON line per event to a size-bounded file in the data folder, so
// nothing leaves the machine. The application installs one of each; while none is installed, calls do
// nothing.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace services {

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void LogEvent(std::string_view name) = 0;
  virtual void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) = 0;

  // The installed service, or nullptr. The service must outlive its installation.
  static Analytics* Current();
  static void Install(Analytics* service);
};

class Attribution {
 public:
  virtual ~Attribution() = default;
  virtual void TrackEvent(std::string_view name, const std::map<std::string, std::string>& values) = 0;

  static Attribution* Current();
  static void Install(Attribution* service);
};

// Appends lines to `file`; once the file would pass `maxBytes`, it becomes "<file>.1" (replacing an older
// one) and a new file starts. Safe from any thread. A failing write is dropped: analytics never disturb the
// game. The file stays open from the first line on, so a line costs one write (screens report from inside
// a frame), and each line is in the file when Append returns. One object writes a given file.
class JsonLinesFile {
 public:
  static constexpr std::uintmax_t kDefaultMaxBytes = std::uintmax_t{1024} * 1024;
  explicit JsonLinesFile(std::filesystem::path file, std::uintmax_t maxBytes = kDefaultMaxBytes);
  ~JsonLinesFile();
  JsonLinesFile(const JsonLinesFile&) = delete;
  JsonLinesFile& operator=(const JsonLinesFile&) = delete;
  void Append(std::string_view line);
  const std::filesystem::path& File() const { return file_; }

 private:
  bool Open();  // under the mutex; false when the file can't be opened
  void Close();

  std::mutex mutex_;
  std::filesystem::path file_;
  std::uintmax_t maxBytes_;
  int fd_ = -1;
  std::uintmax_t size_ = 0;  // of the open file, as this object has written it
  std::string buffer_;
};

// {"event":"<name>"} or {"event":"<name>","params":{"<parameter>":"<value>"}}, with a time stamp.
class LocalAnalytics final : public Analytics {
 public:
  explicit LocalAnalytics(std::filesystem::path file,
                          std::uintmax_t maxBytes = JsonLinesFile::kDefaultMaxBytes);
  void LogEvent(std::string_view name) override;
  void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override;

 private:
  JsonLinesFile out_;
};

class LocalAttribution final : public Attribution {
 public:
  explicit LocalAttribution(std::filesystem::path file,
                            std::uintmax_t maxBytes = JsonLinesFile::kDefaultMaxBytes);
  void TrackEvent(std::string_view name, const std::map<std::string, std::string>& values) override;

 private:
  JsonLinesFile out_;
};

}  // namespace services
