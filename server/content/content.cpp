/*
 * Loads the game's data files from one folder into a Content value and answers lookups over it.
 * Load reads the files in a fixed order because later ones refer to earlier ones: starter cards,
 * house listings and outcome tables are all checked against the cards read first. A missing
 * required file or a broken reference throws, so the caller gets either a complete Content or
 * none; only wheel.json may be absent. Lookups by code or id scan in file order, so the first of
 * any duplicates wins, and they return null when nothing matches. The pointers they return refer
 * to the stored entries and last only as long as those stay in place.
 */
#include "server/content/content.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "server/core/json.h"

namespace pfserver {
namespace {

json::object ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::stringstream ss;
  ss << in.rdbuf();
  auto doc = json::ParseObject(ss.str());
  if (!doc) throw std::runtime_error(file.string() + " is not a JSON object");
  return std::move(*doc);
}

// Hands back a reference to the list rather than a copy, so the parsed document must stay alive
// while the list is used; Load keeps each document in a local for this.
const json::array& NeedArray(const json::object& o, std::string_view key, const std::filesystem::path& file) {
  const json::array* a = json::Arr(o, key);
  if (!a) throw std::runtime_error(file.string() + ": \"" + std::string(key) + "\" must be a list");
  return *a;
}

// An empty value is refused as well, so codes and ids read through here are never empty.
std::string NeedStr(const json::object& o, std::string_view key, const std::filesystem::path& file) {
  std::string s = json::Str(o, key);
  if (s.empty()) throw std::runtime_error(file.string() + ": an entry lacks \"" + std::string(key) + "\"");
  return s;
}

// A value that is not an integer, such as 1.5 or "20", is skipped without an error, and a missing
// object gives an empty map. The lookups on GameDef then answer with the caller's fallback.
std::map<std::string, int64_t> IntMap(const json::object& o, std::string_view key) {
  std::map<std::string, int64_t> out;
  if (const json::object* m = json::Obj(o, key)) {
    for (const auto& kv : *m) {
      if (kv.value().is_int64()) out[std::string(kv.key())] = kv.value().as_int64();
    }
  }
  return out;
}

}  // namespace

// The fallback stands in only for an absent key; a stored 0 is returned as 0.
int64_t GameDef::Timing(const std::string& key, int64_t fallback) const {
  auto it = timings.find(key);
  return it == timings.end() ? fallback : it->second;
}

int64_t GameDef::Reward(const std::string& key, int64_t fallback) const {
  auto it = rewards.find(key);
  return it == rewards.end() ? fallback : it->second;
}

int64_t GameDef::Xp(const std::string& key, int64_t fallback) const {
  auto it = cardXp.find(key);
  return it == cardXp.end() ? fallback : it->second;
}

// A catalog's own list wins even when it is empty, then the "*" entry applies. The empty list is
// static because the function returns a reference, which must outlive the call.
const std::vector<std::string>& GameDef::MatchMakingFor(const std::string& catalog) const {
  static const std::vector<std::string> kNone;
  auto it = matchMaking.find(catalog);
  if (it != matchMaking.end()) return it->second;
  it = matchMaking.find("*");
  return it != matchMaking.end() ? it->second : kNone;
}

const ConfigDef* GameDef::Config(const std::string& id) const {
  for (const auto& c : configs) {
    if (c.id == id) return &c;
  }
  return nullptr;
}

// Configs name their variant by id, so Load checks them through this lookup; VariantByCode
// searches a separate field.
const VariantDef* GameDef::Variant(const std::string& id) const {
  for (const auto& v : variants) {
    if (v.id == id) return &v;
  }
  return nullptr;
}

const VariantDef* GameDef::VariantByCode(const std::string& code) const {
  for (const auto& v : variants) {
    if (v.code == code) return &v;
  }
  return nullptr;
}

// Throughout, list entries that are not objects are skipped quietly, while an object that lacks a
// required field stops the load.
Content Content::Load(const std::filesystem::path& dir) {
  Content c;
  {
    auto file = dir / "cards.json";
    auto doc = ReadFile(file);
    std::set<std::string> seen;
    for (const auto& v : NeedArray(doc, "cards", file)) {
      if (!v.is_object()) continue;
      const auto& o = v.as_object();
      CardDef card;
      card.code = NeedStr(o, "code", file);
      card.name = NeedStr(o, "name", file);
      card.type = NeedStr(o, "type", file);
      card.desc = json::Str(o, "desc");
      card.table = json::Str(o, "table", "normal");
      card.price = json::Int(o, "price");
      if (card.type != "bat" && card.type != "bowl")
        throw std::runtime_error(file.string() + ": bad type of " + card.code);
      // insert reports false in `second` for a code already in the set. Codes must be unique
      // because Card returns the first match, which would leave a second card of that code out of
      // reach.
      if (!seen.insert(card.code).second)
        throw std::runtime_error(file.string() + ": card listed twice: " + card.code);
      c.cards.push_back(card);
    }
  }
  {
    auto file = dir / "new_player.json";
    auto doc = ReadFile(file);
    c.startCoins = json::Int(doc, "coins");
    c.startStars = json::Int(doc, "stars");
    c.starterCards = json::StrList(doc, "cards");
    for (const auto& code : c.starterCards) {
      // Card searches c.cards, so this check relies on the block above having filled it.
      if (!c.Card(code)) throw std::runtime_error(file.string() + ": unknown card " + code);
    }
  }
  {
    auto file = dir / "upgrades.json";
    auto doc = ReadFile(file);
    for (const auto& v : NeedArray(doc, "upgrades", file)) {
      if (!v.is_object()) continue;
      const auto& o = v.as_object();
      c.upgrades.push_back(UpgradeDef{NeedStr(o, "code", file), json::Str(o, "name"),
                                      static_cast<int>(json::Int(o, "from")), json::Int(o, "price"),
                                      json::Int(o, "xp")});
    }
  }
  {
    auto file = dir / "store.json";
    auto doc = ReadFile(file);
    // Items of "internalc" are stored ahead of those of "avatarc", so a code used in both resolves
    // to the former in StoreItemByCode.
    for (const char* catalog : {"internalc", "avatarc"}) {
      for (const auto& v : NeedArray(doc, catalog, file)) {
        if (!v.is_object()) continue;
        const auto& o = v.as_object();
        StoreItemDef item;
        item.catalog = catalog;
        item.code = NeedStr(o, "code", file);
        item.itemId = NeedStr(o, "item_id", file);
        item.name = NeedStr(o, "name", file);
        // The std::string makes this a comparison of text; comparing the two char pointers would
        // compare addresses.
        item.kind = json::Str(o, "kind", std::string(catalog) == "avatarc" ? "avatar" : "item");
        // Without "grants" an item grants its own code, so the field is needed only where the two
        // differ.
        item.grants = json::Str(o, "grants", item.code);
        item.quantity = json::Int(o, "quantity", 1);
        item.price = json::Int(o, "price");
        item.currency = json::Str(o, "currency", "CHIP");
        item.logo = json::Str(o, "logo");
        item.discount = json::Str(o, "discount_desc");
        if (item.currency != "CHIP" && item.currency != "GEMS")
          throw std::runtime_error(file.string() + ": bad currency of " + item.code);
        c.storeItems.push_back(item);
      }
    }
  }
  {
    auto file = dir / "daily_rewards.json";
    auto doc = ReadFile(file);
    c.dailyId = NeedStr(doc, "id", file);
    c.dailyCode = json::Str(doc, "code", c.dailyId);
    c.dailyName = json::Str(doc, "name");
    c.dailyDesc = json::Str(doc, "desc");
    for (const auto& v : NeedArray(doc, "items", file)) {
      if (!v.is_object()) continue;
      const auto& o = v.as_object();
      c.daily.push_back(DailyItemDef{static_cast<int>(json::Int(o, "serial_no")), json::Str(o, "name"),
                                     NeedStr(o, "item_code", file), json::Int(o, "quantity")});
    }
    // Tests what was kept, so a list holding nothing but skipped entries is refused too.
    if (c.daily.empty()) throw std::runtime_error(file.string() + ": no reward days");
  }
  // Without this file c.wheel keeps the values it was constructed with.
  if (auto file = dir / "wheel.json"; std::filesystem::exists(file)) {
    auto doc = ReadFile(file);
    c.wheel.cost = json::Int(doc, "cost");
    c.wheel.spinsPerDay = static_cast<int>(json::Int(doc, "spins_per_day"));
    for (const auto& v : NeedArray(doc, "sectors", file)) {
      if (!v.is_object()) continue;
      const auto& o = v.as_object();
      WheelSectorDef sector{json::Int(o, "coins"), static_cast<int>(json::Int(o, "weight"))};
      // Zero is allowed for both, so a sector can be listed with weight 0; the sum of the weights
      // is not checked here.
      if (sector.coins < 0 || sector.weight < 0)
        throw std::runtime_error(file.string() + ": a sector's coins and weight can't be negative");
      c.wheel.sectors.push_back(sector);
    }
    if (c.wheel.cost < 0 || c.wheel.spinsPerDay < 0)
      throw std::runtime_error(file.string() + ": cost and spins_per_day can't be negative");
  }
  {
    auto file = dir / "redeem_codes.json";
    auto doc = ReadFile(file);
    for (const auto& v : NeedArray(doc, "codes", file)) {
      if (!v.is_object()) continue;
      const auto& o = v.as_object();
      c.redeemCodes.push_back(
          RedeemDef{NeedStr(o, "code", file), NeedStr(o, "item", file), json::Int(o, "quantity", 1)});
    }
  }
  {
    auto file = dir / "market.json";
    auto doc = ReadFile(file);
    for (const auto& v : NeedArray(doc, "house_players", file)) {
      if (!v.is_object()) continue;
      const auto& o = v.as_object();
      // Listings start empty and are added below once their card is known to exist.
      HousePlayerDef p{NeedStr(o, "handle", file), NeedStr(o, "name", file), json::Str(o, "avatar"), {}};
      if (const json::array* listings = json::Arr(o, "listings")) {
        for (const auto& l : *listings) {
          if (!l.is_object()) continue;
          const auto& lo = l.as_object();
          HouseListingDef listing{NeedStr(lo, "card", file), static_cast<int>(json::Int(lo, "level", 1)),
                                  json::Int(lo, "price")};
          if (!c.Card(listing.card))
            throw std::runtime_error(file.string() + ": unknown card " + listing.card);
          p.listings.push_back(listing);
        }
      }
      c.housePlayers.push_back(p);
    }
  }
  {
    auto file = dir / "games.json";
    auto doc = ReadFile(file);
    for (const auto& v : NeedArray(doc, "games", file)) {
      if (!v.is_object()) continue;
      const auto& o = v.as_object();
      GameDef g;
      g.code = NeedStr(o, "code", file);
      g.kind = NeedStr(o, "kind", file);
      g.name = json::Str(o, "name", g.code);
      if (const json::object* mm = json::Obj(o, "match_making")) {
        // The keys are catalog names, or "*" for the entry that MatchMakingFor falls back to.
        for (const auto& kv : *mm) g.matchMaking[std::string(kv.key())] = json::StrList(*mm, kv.key());
      }
      // Variants come before configs and configs before partner rooms, because each step is
      // checked against the one before it. The checks go through `g`, which joins c.games only at
      // the end.
      for (const auto& vv : NeedArray(o, "variants", file)) {
        if (!vv.is_object()) continue;
        const auto& vo = vv.as_object();
        g.variants.push_back(VariantDef{
            NeedStr(vo, "id", file), NeedStr(vo, "code", file), json::Str(vo, "name"), json::Str(vo, "desc"),
            static_cast<int>(json::Int(vo, "overs", 1)), static_cast<int>(json::Int(vo, "size", 3)),
            static_cast<int>(json::Int(vo, "line", 3))});
      }
      for (const auto& cv : NeedArray(o, "configs", file)) {
        if (!cv.is_object()) continue;
        const auto& co = cv.as_object();
        ConfigDef cfg{NeedStr(co, "id", file), NeedStr(co, "match_making_type", file),
                      NeedStr(co, "variant", file), static_cast<int>(json::Int(co, "order")),
                      json::Int(co, "ante")};
        if (!g.Variant(cfg.variant))
          throw std::runtime_error(file.string() + ": config " + cfg.id + " names an unknown variant");
        g.configs.push_back(cfg);
      }
      // Partner rooms are optional, unlike variants and configs, whose lists must be present even
      // if empty.
      if (const json::array* rooms = json::Arr(o, "partner_rooms")) {
        for (const auto& rv : *rooms) {
          if (!rv.is_object()) continue;
          const auto& ro = rv.as_object();
          PartnerRoomDef room{NeedStr(ro, "code", file), NeedStr(ro, "pin", file),
                              NeedStr(ro, "config", file)};
          if (!g.Config(room.config))
            throw std::runtime_error(file.string() + ": partner room " + room.code +
                                     " names an unknown config");
          g.partnerRooms.push_back(room);
        }
      }
      g.timings = IntMap(o, "timings");
      g.rewards = IntMap(o, "rewards");
      g.cardXp = IntMap(o, "card_xp");
      // Checked before the game is stored, so a game in c.games has one of these two kinds.
      if (g.kind != "cricket" && g.kind != "tictactoe")
        throw std::runtime_error(file.string() + ": unknown kind " + g.kind);
      // `g` is moved from here, so nothing may read it afterwards.
      c.games.push_back(std::move(g));
    }
  }
  {
    auto file = dir / "outcomes.json";
    auto doc = ReadFile(file);
    // Read before the tables because the number of outcomes sets the required length of each row.
    c.outcomes.outcomes = json::StrList(doc, "outcomes");
    const json::object* tables = json::Obj(doc, "tables");
    if (!tables) throw std::runtime_error(file.string() + ": no tables");
    for (const auto& kv : *tables) {
      if (!kv.value().is_object()) continue;
      std::array<std::vector<int>, 9> rows;
      // The tiers are JSON keys from "-4" to "4", and adding 4 turns them into indexes: tier -4
      // goes to row 0, tier 0 to row 4 and tier 4 to row 8. All nine must be present.
      for (int tier = -4; tier <= 4; ++tier) {
        const json::array* row = json::Arr(kv.value().as_object(), std::to_string(tier));
        if (!row || row->size() != c.outcomes.outcomes.size()) {
          throw std::runtime_error(file.string() + ": table " + std::string(kv.key()) + " tier " +
                                   std::to_string(tier) + " is incomplete");
        }
        // Weights line up by position with the outcome names. One that is not an integer becomes 0
        // instead of being dropped, which would shift the rest of the row.
        for (const auto& w : *row)
          rows[tier + 4].push_back(w.is_int64() ? static_cast<int>(w.as_int64()) : 0);
      }
      c.outcomes.tables[std::string(kv.key())] = rows;
    }
    // These names are the columns of the matchup rows, so a row must have exactly as many ratings
    // as there are names.
    auto bowling = json::StrList(doc, "bowling");
    const json::object* matchups = json::Obj(doc, "matchups");
    if (!matchups) throw std::runtime_error(file.string() + ": no matchups");
    for (const auto& kv : *matchups) {
      const json::array* ratings = kv.value().is_array() ? &kv.value().as_array() : nullptr;
      if (!ratings || ratings->size() != bowling.size())
        throw std::runtime_error(file.string() + ": bad matchup row " + std::string(kv.key()));
      for (size_t i = 0; i < bowling.size(); ++i) {
        int r = (*ratings)[i].is_int64() ? static_cast<int>((*ratings)[i].as_int64()) : 0;
        // Ratings are held to -2..2: with bowling names "x" and "y", a row [1, -5] stores 1 for
        // "x" and -2 for "y". A rating that is not an integer counts as 0.
        c.outcomes.matchups[std::string(kv.key())][bowling[i]] = std::clamp(r, -2, 2);
      }
    }
    // Comes last since it needs the cards, tables and matchups together. Each card must name an
    // existing table, but only batting cards need a matchup row.
    for (const auto& card : c.cards) {
      if (!c.outcomes.tables.count(card.table))
        throw std::runtime_error(file.string() + ": no table " + card.table);
      if (card.batting() && !c.outcomes.matchups.count(card.code))
        throw std::runtime_error(file.string() + ": no matchups for " + card.code);
    }
  }
  return c;
}

const CardDef* Content::Card(const std::string& code) const {
  for (const auto& card : cards) {
    if (card.code == code) return &card;
  }
  return nullptr;
}

std::string CardListingId(const std::string& cardCode) { return "card-" + cardCode; }

// The card type is part of the id, so one upgrade has a separate listing per type: code "u1" gives
// "upgrade-u1-bat" and "upgrade-u1-bowl".
std::string UpgradeListingId(const UpgradeDef& u, const std::string& cardType) {
  return "upgrade-" + u.code + "-" + cardType;
}

// Builds each card's listing id and compares it whole, so the id format is defined in
// CardListingId alone and an id without the prefix matches nothing.
const CardDef* Content::CardByListing(const std::string& itemId) const {
  for (const auto& card : cards) {
    if (CardListingId(card.code) == itemId) return &card;
  }
  return nullptr;
}

// Matches the level an upgrade starts from, not the one it leads to; null means that no upgrade
// starts there.
const UpgradeDef* Content::UpgradeFrom(int level) const {
  for (const auto& u : upgrades) {
    if (u.from == level) return &u;
  }
  return nullptr;
}

// Searches by item id, while StoreItemByCode searches by code. Load does not require either to be
// unique, so file order decides between duplicates.
const StoreItemDef* Content::StoreItem(const std::string& itemId) const {
  for (const auto& item : storeItems) {
    if (item.itemId == itemId) return &item;
  }
  return nullptr;
}

const StoreItemDef* Content::StoreItemByCode(const std::string& code) const {
  for (const auto& item : storeItems) {
    if (item.code == code) return &item;
  }
  return nullptr;
}

const RedeemDef* Content::Redeem(const std::string& code) const {
  for (const auto& r : redeemCodes) {
    if (r.code == code) return &r;
  }
  return nullptr;
}

const GameDef* Content::Game(const std::string& code) const {
  for (const auto& g : games) {
    if (g.code == code) return &g;
  }
  return nullptr;
}

// Matches the serial number given in the file, not the position in the list, so the days may be
// listed in any order and a gap yields null.
const DailyItemDef* Content::DailyDay(int serial) const {
  for (const auto& d : daily) {
    if (d.serial == serial) return &d;
  }
  return nullptr;
}

// Prefers a data folder next to the executable, and takes cards.json as the sign that it is
// filled, so an empty folder is passed over. Otherwise the path fixed at build time is used,
// without checking that it exists.
std::filesystem::path DefaultContentDir(const std::filesystem::path& executable) {
  auto beside = executable.parent_path() / "pitchfall-server-data";
  if (std::filesystem::exists(beside / "cards.json")) return beside;
  return PF_SERVER_SOURCE_DATA;
}

}  // namespace pfserver
