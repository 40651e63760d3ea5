/*
 * Creates the key file on the first start and reads it on later ones, handing back the same raw
 * bytes.
 */
#include "server/auth/signing_key.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "server/core/random.h"

namespace pfserver {
namespace {
constexpr size_t kKeySize = 32;
}

std::string LoadOrCreateSigningKey(const std::filesystem::path& file) {
  // O_EXCL makes the existence test and the creation one step, so of two processes starting
  // together only one writes a key. The mode applies from creation, leaving no moment when others
  // can open the file.
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) {
    auto bytes = SecureBytes(kKeySize);
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    bool ok = written == static_cast<ssize_t>(bytes.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok) {
      // A partial file left behind would send the next start down the read path, where it fails as
      // damaged.
      std::filesystem::remove(file);
      throw std::runtime_error("cannot write the signing key " + file.string());
    }
    return std::string(bytes.begin(), bytes.end());
  }
  if (errno != EEXIST)
    throw std::runtime_error("cannot create the signing key " + file.string() + ": " + std::strerror(errno));
  fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("cannot read the signing key " + file.string());
  struct stat st {};
  // The mask covers the group and other bits: 0640 is refused, 0600 and 0400 pass. fstat checks
  // the very file that is then read.
  if (::fstat(fd, &st) != 0 || (st.st_mode & 077) != 0) {
    ::close(fd);
    throw std::runtime_error("the signing key " + file.string() +
                             " must be readable by its owner only (chmod 600)");
  }
  std::string key(kKeySize, '\0');
  ssize_t got = ::read(fd, key.data(), key.size());
  ::close(fd);
  if (got != static_cast<ssize_t>(kKeySize))
    throw std::runtime_error("the signing key " + file.string() + " is damaged");
  return key;
}

}  // namespace pfserver
