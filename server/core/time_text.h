#pragma once
// Wall-clock time for records and tokens.
#include <cstdint>
#include <string>

namespace pfserver {

int64_t UnixNow();
// 2024-05-01T12:00:00Z
std::string IsoTime(int64_t unixSeconds);
// Days since 1970-01-01 (UTC): the period of the daily reward.
int64_t UnixDay(int64_t unixSeconds);

}  // namespace pfserver
