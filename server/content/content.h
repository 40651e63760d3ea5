#pragma once
// The game's content, read once at start from the data folder: cards and their matchups, catalogs,
// upgrades, daily rewards, redeem codes, house players and the games with their lobby settings.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace pfserver {

struct CardDef {
  std::string code, name, type, desc, table;  // type "bat" or "bowl"; table names the outcome table
  int64_t price = 0;                          // unlock price in coins; 0 for starter cards
  bool batting() const { return type == "bat"; }
};

struct UpgradeDef {
  std::string code, name;
  int from = 1;  // the level it upgrades from
  int64_t price = 0;
  int64_t xp = 0;  // card XP the card needs before it can take the upgrade
};

struct StoreItemDef {
  std::string catalog, code, itemId, name, kind, grants, currency, logo, discount;
  int64_t quantity = 1, price = 0;
};

struct DailyItemDef {
  int serial = 0;
  std::string name, itemCode;
  int64_t quantity = 0;
};

// The prize wheel: a spin costs `cost` coins and pays the coins of a sector drawn by weight, at most
// `spinsPerDay` times a day. A content folder without a wheel has none (no sectors).
struct WheelSectorDef {
  int64_t coins = 0;
  int weight = 0;
};
struct WheelDef {
  int64_t cost = 0;
  int spinsPerDay = 0;
  std::vector<WheelSectorDef> sectors;
};

struct RedeemDef {
  std::string code, item;
  int64_t quantity = 0;
};

struct HouseListingDef {
  std::string card;
  int level = 1;
  int64_t price = 0;
};

struct HousePlayerDef {
  std::string handle, name, avatar;
  std::vector<HouseListingDef> listings;
};

struct VariantDef {
  std::string id, code, name, desc;
  int overs = 1, size = 3, line = 3;
};

struct ConfigDef {
  std::string id, matchMakingType, variant;
  int order = 0;
  int64_t ante = 0;
  bool random() const { return matchMakingType == "random"; }
};

// A standing room of the tournament partner: its players are given the code and the pin outside the game.
struct PartnerRoomDef {
  std::string code, pin, config;
};

struct GameDef {
  std::string code, kind, name;
  std::vector<PartnerRoomDef> partnerRooms;
  std::map<std::string, std::vector<std::string>> matchMaking;  // by catalog; "*" for any other
  std::vector<VariantDef> variants;
  std::vector<ConfigDef> configs;
  std::map<std::string, int64_t> timings, rewards, cardXp;

  int64_t Timing(const std::string& key, int64_t fallback) const;
  int64_t Reward(const std::string& key, int64_t fallback) const;
  int64_t Xp(const std::string& key, int64_t fallback) const;
  const std::vector<std::string>& MatchMakingFor(const std::string& catalog) const;
  const ConfigDef* Config(const std::string& id) const;
  const VariantDef* Variant(const std::string& id) const;
  const VariantDef* VariantByCode(const std::string& code) const;
};

// Outcome weights by tier (-4..4) for each table, and the matchup of every batting card against every
// bowling card (-2..2).
struct OutcomeDefs {
  std::vector<std::string> outcomes;
  std::map<std::string, std::array<std::vector<int>, 9>> tables;
  std::map<std::string, std::map<std::string, int>> matchups;  // batting code -> bowling code -> rating
};

class Content {
 public:
  static Content Load(const std::filesystem::path& dir);  // throws with the file and what is wrong

  std::vector<CardDef> cards;
  std::vector<UpgradeDef> upgrades;
  std::vector<StoreItemDef> storeItems;  // catalogs "internalc" and "avatarc"
  std::string dailyId, dailyCode, dailyName, dailyDesc;
  std::vector<DailyItemDef> daily;
  WheelDef wheel;
  std::vector<RedeemDef> redeemCodes;
  std::vector<HousePlayerDef> housePlayers;
  std::vector<GameDef> games;
  OutcomeDefs outcomes;
  int64_t startCoins = 0, startStars = 0;
  std::vector<std::string> starterCards;

  const CardDef* Card(const std::string& code) const;
  const CardDef* CardByListing(const std::string& itemId) const;  // "card-<code>"
  const UpgradeDef* UpgradeFrom(int level) const;
  const StoreItemDef* StoreItem(const std::string& itemId) const;
  const StoreItemDef* StoreItemByCode(const std::string& code) const;
  const RedeemDef* Redeem(const std::string& code) const;
  const GameDef* Game(const std::string& code) const;
  const DailyItemDef* DailyDay(int serial) const;
};

std::string CardListingId(const std::string& cardCode);
std::string UpgradeListingId(const UpgradeDef& u, const std::string& cardType);

// Where the content files are when no --content-dir is given: beside the binary, else in the source tree.
std::filesystem::path DefaultContentDir(const std::filesystem::path& executable);

}  // namespace pfserver
