#pragma once
// What every part of the store shares: the database, the content and the wall clock.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "server/content/content.h"
#include "server/store/database.h"

namespace pfserver {

struct StoreContext {
  Database& db;
  const Content& content;
  std::function<int64_t()> now;  // Unix seconds; tests move it to the next day
};

// Creates or brings the tables up to date.
void MigrateSchema(Database& db);

struct UserRecord {
  std::string id, handle, email, name, avatar, lang, loc, phone, tz, kind, tzWallet;
  std::vector<std::string> activeDeck;
  int64_t rating = 1000;
  int64_t lastSeen = 0;
  bool IsHouse() const { return kind == "house"; }
};

struct ItemRecord {
  std::string id, userId, code, kind, state, tzHash, tzTokenId;
  int64_t level = 1, xp = 0, uses = 0, runs = 0, wickets = 0, fours = 0, sixes = 0, dots = 0;
  bool hasToken = false;
};

struct LedgerRow {
  std::string id, userId, refId, refCode, item, description;
  int64_t storeId = 1, refType = 0, quantity = 0, itemType = 0, insertedAt = 0;
  bool credit = true;
};

// How a balance change is described in the ledger.
struct LedgerNote {
  int64_t refType =
      0;  // 0 start, 1 purchase, 2 upgrade, 3 daily reward, 4 redeem, 5 match, 6 market, 7 wheel
  std::string refId, refCode, description;
};

// Inventory entry types on the wire.
enum ItemType : int64_t { kCurrencyItem = 0, kThingItem = 1, kCardItem = 2 };

}  // namespace pfserver
