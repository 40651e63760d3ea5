#pragma once
// The platform's records as JSON, one builder each. Keys follow the client's field names exactly and
// in the client's field order.
#include <string>
#include <vector>

#include "server/content/content.h"
#include "server/core/json.h"
#include "server/store/economy.h"
#include "server/store/market.h"
#include "server/store/social.h"
#include "server/store/stats.h"

namespace pfserver::records {

json::object User(const UserRecord& u);
json::object InventoryItem(const InventoryEntry& e);
json::object CardInventoryItem(const ItemRecord& i);
json::object CardData(const ItemRecord& i);
json::object Properties(const UserProps& p);
json::object Transaction(const LedgerRow& r);

json::object CardCatalogItem(const CardDef& c);
json::object UpgradeCatalogItem(const UpgradeDef& u, const std::string& cardType);
json::object StoreCatalogItem(const StoreItemDef& s);
// The card as the upgrade reply carries it: the catalog entry at the card's new level.
json::object OwnedCardCatalogItem(const CardDef& c, int64_t level);
json::object Catalog(const Content& content, const std::string& catalogId);  // empty object when unknown

json::object DailyDefinition(const Content& content);
json::object DailyClaim(const DailyState& st);

json::object FriendItem(const FriendEntry& f);
json::object GroupItem(const GroupInfo& g);
json::object Groups(const GroupInfo& g, const std::string& action);
json::object Member(const MemberEntry& m);
json::object MemberItem(const MemberEntry& m);
json::object FriendGroupItem(const FriendGroupInfo& f);

json::object MarketItem(const MarketListing& m);
json::object HistoryRow(const TradeRow& t, const Content& content);

// The platform's CardItem: {name, id, item_id, code, type, level}, type 1 batting and 0 bowling.
json::object CardItem(const CardDef& c, const std::string& id, int64_t level);

int GroupStatusOf(int storedRole);  // the caller's own role as the group list shows it

}  // namespace pfserver::records
