#pragma once
// The prize wheel's records on the wire.
#include <string>
#include <vector>

#include "platform/rest/records.h"

namespace Orvane::Realtime {

// The prize wheel as the platform runs it: the coins of each sector, in wheel order, the price of a spin
// and the spins left today.
struct WheelSectorRecord {
  int coins = 0;
};
PF_RECORD(WheelSectorRecord, coins)

struct WheelResponse {
  int cost = 0, spins_left = 0, spins_per_day = 0;
  std::vector<WheelSectorRecord> sectors;
  std::string code, msg, status;
};
PF_RECORD(WheelResponse, cost, spins_left, spins_per_day, sectors, code, msg, status)

// A spin: the sector the platform drew, what it paid and the coins after it; or a refusal's code and
// message.
struct WheelSpinResponse {
  int sector = 0, prize = 0, spins_left = 0;
  std::vector<Orvane::Realtime::changes> changes;
  std::string code, msg, status;
};
PF_RECORD(WheelSpinResponse, sector, prize, spins_left, changes, code, msg, status)

}  // namespace Orvane::Realtime
