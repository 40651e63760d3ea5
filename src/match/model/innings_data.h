#pragma once
// One innings as the server sends it (an "i-" entity).
#include <cstdint>
#include <string>

#include "engine/json/record.h"

namespace Tessaro::Pitchfall {

struct InningsData {
  std::int16_t ball = 0;   // ball counter
  std::int16_t balls = 0;  // balls bowled in the current over
  std::string batsman_id;
  std::string bowler_id;
  std::int16_t innings = 0;  // 1 or 2
  std::int16_t overs = 0;    // overs completed
  std::int16_t remaining_balls = 0;
  std::int16_t round = 0;
  std::int16_t runs = 0;  // of the batting side
  std::int16_t total_overs = 0;
  std::int16_t wickets = 0;
  bool operator==(const InningsData&) const = default;
};
PF_RECORD(InningsData, ball, balls, batsman_id, bowler_id, innings, overs, remaining_balls, round, runs,
          total_overs, wickets)

}  // namespace Tessaro::Pitchfall
