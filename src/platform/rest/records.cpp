#include "platform/rest/records.h"

namespace Orvane::Realtime {

std::vector<UserInventoryItem> UserInventoriesItemList::GetNFTCards() const {
  std::vector<UserInventoryItem> cards;
  for (const auto& item : List)
    if (item.properties.tz_hash) cards.push_back(item);
  return cards;
}

const CatalogItem* CatalogResponse::GetItem(std::string_view code) const {
  for (const auto& item : items)
    if (item.code == code) return &item;
  return nullptr;
}

}  // namespace Orvane::Realtime
