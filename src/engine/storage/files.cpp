/*
 * Reads, replaces and sets aside whole files, and builds paths for the data folder.
 * WriteFileAtomically goes through a temporary file whose name comes from TemporaryPrefix and the
 * process id; RemoveStaleTemporaries later reads both back from the name to find leftovers.
 * ThrowErrno turns a failed system call into an exception.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Reads errno, so it must come straight after the failed call.
[[noreturn]] void ThrowErrno(const std::string& what, const fs::path& path) {
  throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

// Owns one descriptor and closes it on every way out, exceptions included. A negative one, from a
// failed open, is held but not closed.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  // Closing can report a failed write of buffered data, so it is checked where that matters.
  int Close() {
    int result = ::close(fd_);
    // Keeps the destructor from closing the same number again, which by then may belong to another
    // file.
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

std::string TemporaryPrefix(const fs::path& path) { return "." + path.filename().string() + ".tmp-"; }

// The process id and the counter keep names apart between processes and between saves. Staying in
// the same folder keeps the rename within one file system, where it can replace the file in one
// step.
fs::path TemporaryBeside(const fs::path& path) {
  static std::atomic<unsigned> counter{0};
  return path.parent_path() /
         (TemporaryPrefix(path) + std::to_string(::getpid()) + "-" + std::to_string(counter++));
}

// A rename is an entry in the folder, so it takes a sync of the folder itself to make it last
// through a power cut. An empty path means the current folder.
void SyncFolder(const fs::path& folder) {
  FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() < 0) ThrowErrno("can't open folder", folder);
  if (::fsync(fd.Get()) != 0) ThrowErrno("can't sync folder", folder);
}

}  // namespace

void WriteFileAtomically(const fs::path& path, std::string_view bytes, fs::perms mode) {
  fs::path temporary = TemporaryBeside(path);
  // O_EXCL makes an existing file of that name an error instead of writing into it.
  FileDescriptor fd(
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode)));
  if (fd.Get() < 0) ThrowErrno("can't create", temporary);
  try {
    for (std::size_t done = 0; done < bytes.size();) {
      ssize_t n = ::write(fd.Get(), bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) ThrowErrno("can't write", temporary);
      // A write may take fewer bytes than asked; the next round goes on from there.
      done += static_cast<std::size_t>(n);
    }
    // The bytes must be on disk before the rename, or a power cut could leave the final name on
    // incomplete content.
    if (::fsync(fd.Get()) != 0) ThrowErrno("can't sync", temporary);
    if (fd.Close() != 0) ThrowErrno("can't close", temporary);
    if (::rename(temporary.c_str(), path.c_str()) != 0) ThrowErrno("can't rename over", path);
  } catch (...) {
    ::unlink(temporary.c_str());
    throw;
  }
  // Outside the try, since the temporary name is gone by now. A throw from here means the new
  // bytes are in place but may not outlast a power cut.
  SyncFolder(path.parent_path());
}

void RemoveStaleTemporaries(const fs::path& path) {
  const std::string prefix = TemporaryPrefix(path);
  std::error_code ec;
  fs::directory_iterator it(path.parent_path().empty() ? fs::path(".") : path.parent_path(), ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (!name.starts_with(prefix)) continue;
    // ".<name>.tmp-<pid>-<n>": a pid that names no process any more.
    std::string rest = name.substr(prefix.size());
    char* end = nullptr;
    long pid = std::strtol(rest.c_str(), &end, 10);
    // For a rest of "4711-0" the parse gives 4711 and stops at the dash; names of another shape
    // are left alone.
    if (pid <= 0 || !end || *end != '-') continue;
    // Signal 0 sends nothing and only asks whether the process exists. Another user's process
    // fails with EPERM rather than ESRCH, so its file stays.
    if (pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    std::error_code removed;
    fs::remove(it->path(), removed);
    if (!removed) log::Info("removed {} left by a save that did not finish", name);
  }
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) {
    if (errno == ENOENT) return std::nullopt;
    ThrowErrno("can't open", path);
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ThrowErrno("can't read", path);
    if (n == 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

std::optional<fs::path> SetAsideDamagedFile(const fs::path& path, std::string_view why) {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  fs::path aside = path;
  aside += std::string(".damaged-") + stamp;
  // A second damaged file within the same second gets "-2" after the stamp, the next "-3", so
  // earlier ones aren't overwritten by the rename.
  for (int n = 2; fs::exists(aside); ++n) {
    aside = path;
    aside += std::string(".damaged-") + stamp + "-" + std::to_string(n);
  }
  if (::rename(path.c_str(), aside.c_str()) != 0) {
    log::Error("{} is damaged ({}) and can't be set aside: {}", path.string(), why, std::strerror(errno));
    return std::nullopt;
  }
  log::Warn("{} is damaged ({}); set aside as {}, starting afresh", path.string(), why,
            aside.filename().string());
  return aside;
}

std::optional<fs::path> SafeJoin(const fs::path& base, std::string_view relative) {
  // System calls stop at a NUL, so they would open a shorter path than the one checked here.
  if (relative.find('\0') != std::string_view::npos) return std::nullopt;
  fs::path tail(relative);
  if (tail.is_absolute() || tail.has_root_path()) return std::nullopt;
  // Normalising gathers any climbing ".." at the front, so one look at the first segment is
  // enough: "a/../b" becomes "b" and passes, "a/../../b" becomes "../b" and is refused.
  tail = tail.lexically_normal();
  if (!tail.empty() && *tail.begin() == "..") return std::nullopt;
  if (tail.empty() || tail == ".") return base;
  return base / tail;
}

DataFolder::DataFolder(fs::path override) : path_(override.empty() ? DefaultPath() : std::move(override)) {
  fs::create_directories(path_);
}

fs::path DataFolder::DefaultPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "pitchfall";
  const char* home = std::getenv("HOME");
  std::string homeFolder = home && *home ? home : "";
  if (homeFolder.empty()) {
    passwd entry{};
    passwd* found = nullptr;
    char buffer[4096];
    // A user without an entry also returns 0, but with found left null, so both are checked. The
    // folder name points into buffer and is copied out before that goes.
    if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir)
      homeFolder = found->pw_dir;
  }
  if (homeFolder.empty())
    throw std::runtime_error("no home folder for the data folder; give one with --data-dir");
  return fs::path(homeFolder) / ".local" / "share" / "pitchfall";
}

}  // namespace engine
