/*
 * Reads the system clock in whole seconds since 1970 and turns such counts into UTC text or day
 * numbers.
 */
#include "server/core/time_text.h"

#include <chrono>
#include <ctime>

namespace pfserver {

int64_t UnixNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::string IsoTime(int64_t unixSeconds) {
  std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

int64_t UnixDay(int64_t unixSeconds) {
  // Rounds down before 1970 too: -1 gives -86400 / 86400 = -1, where plain division would give day
  // 0.
  return unixSeconds >= 0 ? unixSeconds / 86400 : (unixSeconds - 86399) / 86400;
}

}  // namespace pfserver
