#pragma once
// A card as the match and the hub handle it. Its field names are also the keys of a card in the realtime
// "best_cards" event.
#include <cstdint>
#include <string>

#include "engine/json/record.h"

namespace Tessaro::Pitchfall {

struct CardItem {
  std::string name;
  // The inventory item id when the lookup that made it knows the card as owned, else the catalogue id.
  std::string id;
  std::string item_id;
  std::string code;
  std::int16_t type = 0;  // 1 batting, 0 bowling
  std::int16_t level = 0;

  bool operator==(const CardItem&) const = default;
};
PF_RECORD(CardItem, name, id, item_id, code, type, level)

}  // namespace Tessaro::Pitchfall
