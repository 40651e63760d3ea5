/*
 * Builds the JSON objects of the replies from store records and content definitions. The functions
 * only read their arguments and return a new object, so they can be called in any order and share
 * no state. Several are layered: a card item is first turned into an inventory entry, and the
 * catalog builders all end in CatalogEntry, whose results Catalog gathers into one reply. The key
 * names are the contract with the client, so renaming one here changes the protocol.
 */
#include "server/rest/records.h"

#include "server/core/time_text.h"

namespace pfserver::records {

json::object User(const UserRecord& u) {
  json::object o;
  o["avatar"] = u.avatar;
  o["email"] = u.email;
  o["handle"] = u.handle;
  o["id"] = u.id;
  o["lang"] = u.lang;
  o["loc"] = u.loc;
  o["name"] = u.name;
  o["phone"] = u.phone;
  o["tz"] = u.tz;
  return o;
}

// The properties object is sent even when it is empty, so a plain item carries {} there.
json::object InventoryItem(const InventoryEntry& e) {
  json::object o;
  o["value"] = e.value;
  o["type"] = e.type;
  o["code"] = e.code;
  o["level"] = e.level;
  o["id"] = e.id;
  json::object props;
  // A key that is present counts as a token for the client, even when empty; plain items leave it out.
  if (e.tzHash) props["tz_hash"] = *e.tzHash;
  if (e.tzTokenId) props["tz_tokenid"] = *e.tzTokenId;
  o["properties"] = std::move(props);
  o["state"] = e.state;
  return o;
}

// Goes through InventoryItem so that cards and other inventory have one shape. The value is 1
// because each card is a single item with its own id and level.
json::object CardInventoryItem(const ItemRecord& i) {
  InventoryEntry e;
  e.value = 1;
  e.type = kCardItem;
  e.code = i.code;
  e.level = i.level;
  e.id = i.id;
  e.state = i.state;
  // hasToken decides, not the texts: assigning even an empty hash makes the optional present, and
  // so the key is sent.
  if (i.hasToken) {
    e.tzHash = i.tzHash;
    e.tzTokenId = i.tzTokenId;
  }
  return InventoryItem(e);
}

json::object CardData(const ItemRecord& i) {
  json::object o;
  o["r_total"] = i.runs;
  o["w_total"] = i.wickets;
  o["level"] = i.level;
  o["xp_total"] = i.xp;
  o["u_total"] = i.uses;
  o["f_total"] = i.fours;
  o["s_total"] = i.sixes;
  o["d_total"] = i.dots;
  return o;
}

// e_total is a nested object with tier and value, while the other keys ending in _total are plain
// values. The history goes out in the order it is stored.
json::object Properties(const UserProps& p) {
  json::object o;
  json::object elo;
  elo["tier"] = p.tier;
  elo["value"] = p.rating;
  o["e_total"] = std::move(elo);
  o["r_total"] = p.runs;
  o["g_total"] = p.games;
  o["gw_total"] = p.wins;
  o["gl_total"] = p.losses;
  o["gt_total"] = p.ties;
  o["f_total"] = p.fours;
  o["s_total"] = p.sixes;
  o["bf_total"] = p.ballsFaced;
  o["bw_total"] = p.ballsBowled;
  json::array h;
  for (auto v : p.history) h.emplace_back(v);
  o["gh_last"] = std::move(h);
  o["w_total"] = p.wickets;
  o["tz_wallet"] = p.wallet;
  o["ad_current"] = json::ToArray(p.activeDeck);
  o["asciiID"] = p.asciiId;
  return o;
}

json::object Transaction(const LedgerRow& r) {
  json::object o;
  o["user_id"] = r.userId;
  o["store_id"] = r.storeId;
  o["ref_type"] = r.refType;
  o["ref_id"] = r.refId;
  o["ref_code"] = r.refCode;
  o["quantity"] = r.quantity;
  o["project_id"] = "pitchfall";
  o["item_type"] = r.itemType;
  o["item"] = r.item;
  o["inserted_at"] = IsoTime(r.insertedAt);
  o["id"] = r.id;
  o["desc"] = r.description;
  o["cr"] = r.credit;
  return o;
}

namespace {

// One shape for all catalog entries, whatever they sell. The long run of string parameters
// compiles in any order, so check the position of each argument when changing a call.
json::object CatalogEntry(int64_t type, int64_t price, const std::string& name, const std::string& id,
                          const std::string& desc, const std::string& currency, const std::string& code,
                          const std::string& discount, const std::string& logo, const std::string& itemId,
                          const std::string& itemType, const std::string& itemCode, int64_t metric,
                          int64_t level) {
  json::object o;
  o["type"] = type;
  o["price"] = price;
  o["name"] = name;
  o["id"] = id;
  o["desc"] = desc;
  o["currency"] = currency;
  o["code"] = code;
  o["discount_desc"] = discount;
  o["logo"] = logo;
  o["item_id"] = itemId;
  o["item_type"] = itemType;
  o["item_code"] = itemCode;
  o["item_property_metric_value"] = metric;
  o["level"] = level;
  o["store_sku"] = "";
  return o;
}

// The catalog's id serves as its code too. The dates are constants, so the same catalog gives the
// same text on each request.
json::object CatalogInfo(const std::string& id, const std::string& name, const std::string& desc) {
  json::object o;
  o["updated_at"] = "2024-01-01T00:00:00Z";
  o["store_id"] = 1;
  o["project_id"] = "pitchfall";
  o["name"] = name;
  o["logo"] = "";
  o["inserted_at"] = "2024-01-01T00:00:00Z";
  o["id"] = id;
  o["expiry"] = "";
  o["desc"] = desc;
  o["deleted_at"] = "";
  o["code"] = id;
  return o;
}

}  // namespace

// A card on sale is shown at level 1.
json::object CardCatalogItem(const CardDef& c) { return OwnedCardCatalogItem(c, 1); }

// The level changes only the level field: a card with code "b7" has the id "cardc-b7" at level 1
// and at level 5 alike, so the id names the kind of card and not one owned copy.
json::object OwnedCardCatalogItem(const CardDef& c, int64_t level) {
  return CatalogEntry(kCardItem, c.price, c.name, "cardc-" + c.code, c.desc, "CHIP", c.code, "", c.name,
                      CardListingId(c.code), c.type, c.code, 0, level);
}

// One upgrade definition is offered once for each card type, so the type is part of the id. Code
// "u1" with from 2 and type "bat" gives "upgradec-u1-bat", a description from level 2 to 3 and
// level 2. item_code holds the card type, and the metric value is the upgrade's xp.
json::object UpgradeCatalogItem(const UpgradeDef& u, const std::string& cardType) {
  return CatalogEntry(
      3, u.price, u.name, "upgradec-" + u.code + "-" + cardType,
      "Takes a card from level " + std::to_string(u.from) + " to " + std::to_string(u.from + 1), "CHIP",
      u.code, "", "", UpgradeListingId(u, cardType), "upgrade", cardType, u.xp, u.from);
}

// For currency, item_code is what the purchase grants and the metric value is how much: a pack of
// 500 that grants "CHIP" sends "CHIP" and 500. Any other item sends its own code and 0.
json::object StoreCatalogItem(const StoreItemDef& s) {
  int64_t type = s.kind == "currency" ? kCurrencyItem : kThingItem;
  std::string itemCode = s.kind == "currency" ? s.grants : s.code;
  return CatalogEntry(type, s.price, s.name, s.catalog + "-" + s.code, "", s.currency, s.code, s.discount,
                      s.logo, s.itemId, s.kind, itemCode, s.kind == "currency" ? s.quantity : 0, 1);
}

// A known catalog has all three lists, empty ones included, so the client finds the same keys
// whichever it asks for. An unknown id returns an empty object, which is how a caller can tell
// that there is no such catalog.
json::object Catalog(const Content& content, const std::string& catalogId) {
  json::array items, topups, upgrades;
  std::string name;
  if (catalogId == "cardc") {
    name = "Cards";
    for (const auto& c : content.cards) items.emplace_back(CardCatalogItem(c));
  } else if (catalogId == "upgradec") {
    name = "Card upgrades";
    // Lists all upgrades for "bat" and then all for "bowl", so 4 definitions make 8 entries.
    for (const char* type : {"bat", "bowl"}) {
      for (const auto& u : content.upgrades) upgrades.emplace_back(UpgradeCatalogItem(u, type));
    }
  } else if (catalogId == "internalc" || catalogId == "avatarc") {
    name = catalogId == "internalc" ? "Store" : "Avatars";
    for (const auto& s : content.storeItems) {
      if (s.catalog == catalogId) items.emplace_back(StoreCatalogItem(s));
    }
  } else {
    return {};
  }
  json::object o;
  o["items"] = std::move(items);
  o["index_topups"] = std::move(topups);
  o["level_upgrades"] = std::move(upgrades);
  o["catalog"] = CatalogInfo(catalogId, name, "");
  return o;
}

json::object DailyDefinition(const Content& content) {
  json::object config;
  config["active"] = true;
  config["code"] = content.dailyCode;
  config["desc"] = content.dailyDesc;
  config["duration"] = "1";
  config["duration_time_unit"] = "day";
  config["id"] = content.dailyId;
  config["inserted_at"] = "2024-01-01T00:00:00Z";
  config["name"] = content.dailyName;
  config["project_id"] = "pitchfall";
  config["repeat_every"] = 1;
  config["repeat_every_time_unit"] = 1;
  config["type"] = 1;
  config["updated_at"] = "2024-01-01T00:00:00Z";
  json::array items;
  for (const auto& d : content.daily) {
    json::object i;
    // Built from the serial number, for example "daily-3" when dailyId is "daily", so serials must
    // differ within the content for the ids to be unique.
    i["id"] = content.dailyId + "-" + std::to_string(d.serial);
    i["item_id"] = d.itemCode;
    i["item_type"] = kCurrencyItem;
    i["name"] = d.name;
    i["project_id"] = "pitchfall";
    i["quantity"] = d.quantity;
    i["serial_no"] = d.serial;
    items.emplace_back(std::move(i));
  }
  json::object o;
  o["config"] = std::move(config);
  o["items"] = std::move(items);
  return o;
}

// Each change is reported as a credit, with the amount in value and the total beside it. When
// nothing was granted, changes is an empty list and the rewards object is still sent.
json::object DailyClaim(const DailyState& st) {
  json::object o;
  o["current"] = st.current;
  o["last"] = st.last;
  o["reward_status"] = st.status;
  o["reward_at"] = IsoTime(st.rewardAt);
  json::array changes;
  for (const auto& c : st.changes) {
    json::object ch;
    ch["code"] = c.code;
    ch["total"] = c.total;
    ch["type"] = "credit";
    ch["value"] = c.value;
    changes.emplace_back(std::move(ch));
  }
  json::object rewards;
  rewards["changes"] = std::move(changes);
  rewards["items"] = json::array();
  o["rewards"] = std::move(rewards);
  return o;
}

json::object FriendItem(const FriendEntry& f) {
  json::object o;
  o["handle"] = f.handle;
  o["id"] = f.id;
  o["name"] = f.name;
  o["state"] = f.state;
  // Zero or less stands for no known time and goes out as an empty text; IsoTime is called only
  // for a positive one.
  o["online_at"] = f.onlineAt > 0 ? IsoTime(f.onlineAt) : "";
  return o;
}

// Translates a stored role into the number the client uses in group lists. The two numberings are
// separate, so a stored role must not be sent there directly; a value outside the four known ones
// becomes 4.
int GroupStatusOf(int storedRole) {
  switch (storedRole) {
    case kAdmin:
      return 0;
    case kMember:
      return 1;
    case kJoin:
      return 2;
    case kBlock:
      return 3;
    default:
      return 4;
  }
}

json::object GroupItem(const GroupInfo& g) {
  json::object o;
  o["name"] = g.name;
  o["id"] = g.id;
  o["desc"] = g.desc;
  o["avatar"] = g.avatar;
  o["access"] = g.isPrivate;
  // A user with no role in the group gets 4, the same number GroupStatusOf gives for an unknown
  // role. The optional is tested before it is read.
  o["role"] = g.role ? GroupStatusOf(*g.role) : 4;
  return o;
}

// Unlike GroupItem, this sends the role as a word, empty when there is none. The missing role has
// to be tested first because the later branches dereference it. The action is passed back under
// actions, together with the group's id.
json::object Groups(const GroupInfo& g, const std::string& action) {
  json::object o;
  o["role"] = !g.role              ? ""
              : *g.role == kAdmin  ? "admin"
              : *g.role == kMember ? "member"
              : *g.role == kJoin   ? "join"
                                   : "blocked";
  o["name"] = g.name;
  o["id"] = g.id;
  o["desc"] = g.desc;
  o["avatar"] = g.avatar;
  o["access"] = g.isPrivate;
  json::object actions;
  actions["id"] = g.id;
  actions["action"] = action;
  o["actions"] = std::move(actions);
  return o;
}

// The role goes out as MemberEntry holds it, without GroupStatusOf. MemberItem does the same but
// leaves out the avatar.
json::object Member(const MemberEntry& m) {
  json::object o;
  o["avatar"] = m.avatar;
  o["handle"] = m.handle;
  o["id"] = m.id;
  o["role"] = m.role;
  o["name"] = m.name;
  return o;
}

json::object MemberItem(const MemberEntry& m) {
  json::object o;
  o["role"] = m.role;
  o["handle"] = m.handle;
  o["name"] = m.name;
  o["id"] = m.id;
  return o;
}

json::object FriendGroupItem(const FriendGroupInfo& f) {
  json::object o;
  o["name"] = f.name;
  o["list"] = f.list;
  o["id"] = f.id;
  o["desc"] = f.desc;
  o["avatar"] = f.avatar;
  // The owner is not counted as a member: an owner gets isMember false with the kAdmin value,
  // everyone else true with kMember. These are the stored role values, not the numbers of
  // GroupStatusOf.
  o["isMember"] = !f.isOwner;
  o["UserRole"] = f.isOwner ? static_cast<int>(kAdmin) : static_cast<int>(kMember);
  return o;
}

json::object MarketItem(const MarketListing& m) {
  json::object o;
  o["seller"] = m.sellerWallet;
  o["tokenId"] = m.tokenId;
  o["price"] = m.price;
  o["id"] = m.id;
  o["type"] = m.type;
  o["code"] = m.code;
  o["level"] = m.level;
  return o;
}

// The trade's own id appears twice, as id and as the single entry of transaction_ids. Prices are
// always given in "star" and as paid.
json::object HistoryRow(const TradeRow& t, const Content& content) {
  json::object o;
  o["id"] = t.id;
  o["buyer_id"] = t.buyerId;
  o["project_id"] = "pitchfall";
  o["seller_id"] = t.sellerId;
  o["inventory_item_id"] = t.itemId;
  o["state"] = t.state;
  o["price_state"] = "paid";
  o["price"] = t.price;
  o["price_id"] = "star";
  o["price_code"] = "star";
  json::array ids;
  ids.emplace_back(t.id);
  o["transaction_ids"] = std::move(ids);
  o["expires_at"] = IsoTime(t.createdAt);
  // A code the content knows as a card becomes its listing id, the same one that the card catalog
  // uses; any other code is sent unchanged.
  o["item_id"] = content.Card(t.itemCode) ? CardListingId(t.itemCode) : t.itemCode;
  o["item_code"] = t.itemCode;
  o["buyer_handle"] = t.buyerHandle;
  o["buyer_name"] = t.buyerName;
  o["seller_handle"] = t.sellerHandle;
  o["seller_name"] = t.sellerName;
  return o;
}

// The name, code and type come from the definition, while the id and level are the caller's, so
// one definition can describe many owned cards. The type is 1 for a batting card and 0 otherwise.
json::object CardItem(const CardDef& c, const std::string& id, int64_t level) {
  json::object o;
  o["name"] = c.name;
  o["id"] = id;
  o["item_id"] = CardListingId(c.code);
  o["code"] = c.code;
  o["type"] = c.batting() ? 1 : 0;
  o["level"] = level;
  return o;
}

}  // namespace pfserver::records
