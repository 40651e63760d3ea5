/*
 * Answers card questions by joining two stored lists on the card code, and finds card art through
 * the engine's asset service. Card lookups start from Catalogue() and Inventory(), which parse
 * again only when the stored text has changed; statistics then need a request to the platform
 * client. Sheet sprites requested by name go through the shared `collection`, which is filled on
 * first use and emptied by RemoveSpriteSheet or Clear. Other art is loaded by path on each call,
 * with a plainer picture as the fallback in several cases. Without a running engine the sprite
 * calls find nothing new to load, while the card lookups still work.
 */
#include "match/cards/resource_provide.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/json/codec.h"
#include "engine/scene/runtime.h"
#include "foundation/preferences/session_preferences.h"
#include "match/diagnostics.h"
#include "platform/rest/orvane_api_manager.h"
#include "platform/rest/orvane_ingame_api_manager.h"

using Orvane::SessionPreferences;
using Orvane::Realtime::CatalogItem;
using Orvane::Realtime::UserInventoryItem;
using Tessaro::Pitchfall::CardData;
using Tessaro::Pitchfall::CardItem;

// Sheet name to its sprites by name. The folder isn't part of the key, so it counts only when a
// sheet is first loaded.
std::map<std::string, ResourceProvide::SpriteMap, std::less<>> ResourceProvide::collection;
std::mt19937 ResourceProvide::rand{std::random_device{}()};

namespace {

// A parsed stored list, kept while the stored text stays the same.
template <class T>
struct ParsedList {
  std::string text;
  // Tells "nothing parsed yet" from a stored text that happens to equal the initial `text`.
  bool parsed = false;
  T value;
  const T& From(std::string stored) {
    if (!parsed || stored != text) {
      // Parsed before `text` is replaced: if parsing throws, the old text and old value still
      // belong together, and the next call with the bad text tries again.
      value = engine::json::FromJson<T>(stored);
      text = std::move(stored);
      parsed = true;
    }
    return value;
  }
};

engine::Assets* AssetsService() {
  if (!engine::Runtime::HasCurrent()) return nullptr;
  return engine::Runtime::Current().Service<engine::Assets>();
}

// Stands in for a card that isn't owned, so callers get a usable level of 1 instead of an error.
CardData Unknown() {
  CardData data;
  data.level = 1;
  return data;
}

CardData Fetch(const UserInventoryItem& item) {
  // Instance and its Client must be set before any statistics are requested, as neither is checked
  // here.
  auto& client = *Orvane::Realtime::OrvaneApiManager::Instance->Client;
  CardData data = client.GetUserItemProperties(item.id);
  // The stored inventory decides the level, whatever level the fetched properties carry.
  data.level = item.level;
  return data;
}

}  // namespace

// The reference points into a static list that a later call replaces once the stored text has
// changed, so don't keep it across such a call. The same holds for Inventory().
const std::vector<CatalogItem>& ResourceProvide::Catalogue() {
  static ParsedList<Orvane::Realtime::CatalogResponse> list;
  return list.From(SessionPreferences::DeckCardsList()).items;
}

const std::vector<UserInventoryItem>& ResourceProvide::Inventory() {
  static ParsedList<Orvane::Realtime::UserInventoriesItemList> list;
  return list.From(SessionPreferences::CardsList()).List;
}

CardItem ResourceProvide::GetCardFromDeck(const CatalogItem& item) {
  return CardItem{item.name,
                  item.id,
                  item.item_id,
                  item.code,
                  GetCardItemType(item.item_type),
                  static_cast<std::int16_t>(item.level)};
}

std::vector<CardItem> ResourceProvide::GetCardItems() {
  const auto& catalogue = Catalogue();
  std::vector<CardItem> cards;
  cards.reserve(catalogue.size());
  for (const auto& item : catalogue) cards.push_back(GetCardFromDeck(item));
  for (const auto& owned : Inventory()) {
    // Only the id changes here; the level stays the catalogue's. If two owned items share a code,
    // the later one's id wins, as in GetActiveCard.
    for (auto& card : cards)
      if (card.code == owned.code) card.id = owned.id;
  }
  return cards;
}

// The result follows the inventory's order, not that of `cards`, and leaves out cards that aren't
// owned. Each match is a copy carrying the owned id and level, so the caller's list stays as it
// was.
std::vector<CardItem> ResourceProvide::GetActiveCardItems(const std::vector<CardItem>& cards) {
  std::vector<CardItem> out;
  for (const auto& owned : Inventory()) {
    for (const auto& card : cards) {
      if (card.code == owned.code) {
        CardItem copy = card;
        copy.id = owned.id;
        copy.level = static_cast<std::int16_t>(owned.level);
        out.push_back(std::move(copy));
      }
    }
  }
  return out;
}

std::vector<CardItem> ResourceProvide::GetInventoryCardItems() {
  std::vector<CardItem> out;
  for (const auto& owned : Inventory()) {
    // Name, item id and type come from the catalogue, id and level from the inventory. An owned
    // card the catalogue doesn't list is logged by this call and then skipped.
    auto item = GetCatalogItemByCode(owned.code);
    if (!item) continue;
    out.push_back(CardItem{item->name, owned.id, item->item_id, owned.code, GetCardItemType(item->item_type),
                           static_cast<std::int16_t>(owned.level)});
  }
  return out;
}

CardItem ResourceProvide::GetCardItem(const std::vector<CardItem>& cards, std::string_view name) {
  // Searched from the back, so the last card of a repeated name wins; no match gives a default
  // CardItem with empty strings.
  for (auto it = cards.rbegin(); it != cards.rend(); ++it)
    if (it->name == name) return *it;
  return {};
}

bool ResourceProvide::GetCardLockStatus(std::string_view code) {
  // Owned and in the catalogue; asked once per card of a deck, so it must not build the whole card list.
  bool owned = false;
  for (const auto& item : Inventory())
    if (item.code == code) owned = true;
  if (!owned) return true;
  for (const auto& item : Catalogue())
    if (item.code == code) return false;
  return true;
}

// Gives the inventory id of the owned card, or an empty string if the code isn't owned.
std::string ResourceProvide::GetActiveCard(std::string_view code) {
  std::string id;
  for (const auto& owned : Inventory())
    if (owned.code == code) id = owned.id;
  return id;
}

std::optional<CatalogItem> ResourceProvide::GetCatalogItemByCode(std::string_view code) {
  for (const auto& item : Catalogue())
    if (item.code == code) return item;
  engine::log::Error("COULDN'T find the item with code : {}", code);
  return std::nullopt;
}

std::optional<UserInventoryItem> ResourceProvide::GetUserInventoryItemByCode(std::string_view code) {
  for (const auto& owned : Inventory())
    if (owned.code == code) return owned;
  engine::log::Error("Couldn't find any item with code : {}", code);
  return std::nullopt;
}

std::string ResourceProvide::GetCardNameFromCode(std::string_view code) {
  for (const auto& item : Catalogue())
    if (item.code == code) return item.name;
  // An unknown code gets a real card name, so the result can't be used to test whether a card
  // exists.
  return "Flick";
}

std::int16_t ResourceProvide::GetCardTypeFromCode(std::string_view code) {
  if (code.empty()) return 0;
  for (const auto& item : Catalogue())
    if (item.code == code) return GetCardItemType(item.item_type);
  // An unknown code gives 0, the same value GetCardItemType gives for everything but "bat".
  return 0;
}

CardData ResourceProvide::GetCardData(std::string_view code) {
  for (const auto& owned : Inventory())
    if (owned.code == code) return Fetch(owned);
  return Unknown();
}

ResourceProvide::CardLookup ResourceProvide::ReadCardLookup() {
  CardLookup lookup;
  // emplace keeps the first item of a repeated code, which is the one GetCardData would pick. The
  // lookup is a snapshot: later changes to the stored lists don't reach it.
  for (const auto& owned : Inventory()) lookup.owned.emplace(owned.code, owned);
  for (const auto& item : Catalogue()) lookup.catalogue.insert(item.code);
  return lookup;
}

bool ResourceProvide::CardLookup::Locked(std::string_view code) const {
  return owned.find(code) == owned.end() || catalogue.find(code) == catalogue.end();
}

CardData ResourceProvide::CardLookup::Data(std::string_view code) const {
  auto it = owned.find(code);
  // Only the lists are held ready; each call for an owned card still makes its own blocking
  // request.
  return it == owned.end() ? Unknown() : Fetch(it->second);
}

CardData ResourceProvide::GetCardDataById(std::string_view inventoryId) {
  for (const auto& owned : Inventory())
    if (owned.id == inventoryId) return Fetch(owned);
  return Unknown();
}

int ResourceProvide::GetCardLevelById(std::string_view inventoryId) {
  for (const auto& owned : Inventory())
    if (owned.id == inventoryId) return owned.level;
  return Unknown().level;
}

std::optional<CatalogItem> ResourceProvide::GetUpgrade(int level, std::string_view itemType) {
  auto cache = Orvane::Realtime::OrvaneIngameApiManager::Instance;
  if (!cache) {
    Tessaro::Pitchfall::Diagnose("resource_provider", "get_upgrade", "data_is_null");
    return std::nullopt;
  }
  const auto& upgrades = cache->UpgradeData.level_upgrades;
  if (upgrades.empty()) {
    Tessaro::Pitchfall::Diagnose("resource_provider", "get_upgrade", "data_count_is_zero");
    return std::nullopt;
  }
  // Indexed by level - 1, so level 3 looks for "rte" with the given item type.
  static constexpr std::string_view kCodes[] = {"ctu", "utr", "rte", "etl"};
  // The first entry is the answer for a level outside 1 to 4 or when nothing matches, so nullopt
  // means only that there is no upgrade data. Among several matches the last one wins.
  CatalogItem answer = upgrades.front();
  if (level >= 1 && level <= 4) {
    for (const auto& entry : upgrades)
      if (entry.code == kCodes[level - 1] && entry.item_code == itemType) answer = entry;
  }
  return answer;
}

// These spellings are parts of art names and must agree with ExtensionMethods::GetTextureName:
// "UnCommon" here, "Uncommon" in DisplayLevel. A level outside 2 to 5 falls back to "Common",
// whereas DisplayLevel gives an empty string outside 1 to 5.
std::string ResourceProvide::GetCardFromLevel(int level) {
  switch (level) {
    case 2:
      return "UnCommon";
    case 3:
      return "Rare";
    case 4:
      return "Epic";
    case 5:
      return "Legendary";
    default:
      return "Common";
  }
}

std::string ResourceProvide::DisplayLevel(int level) {
  static const char* kNames[] = {"Common", "Uncommon", "Rare", "Epic", "Legendary"};
  return level >= 1 && level <= 5 ? kNames[level - 1] : "";
}

std::string ResourceProvide::GetLevelColor(int level) {
  static const char* kColors[] = {"#9ED2E0", "#55B8B8", "#0195FF", "#8A4CB2", "#FFA500"};
  return level >= 1 && level <= 5 ? kColors[level - 1] : "";
}

int ResourceProvide::GetProgressRequired(std::string_view type, int level) {
  static constexpr int kBowl[] = {3, 10, 25, 50}, kBat[] = {25, 50, 100, 250};
  // Any type other than "bowl" uses the batting row: level 3 needs 25 for "bowl" and 100
  // otherwise. Levels outside 1 to 4 take the fixed values below.
  bool bowl = type == "bowl";
  if (level >= 1 && level <= 4) return bowl ? kBowl[level - 1] : kBat[level - 1];
  return bowl ? 100 : 500;
}

std::string ResourceProvide::ResultSpritePath(int result) {
  // The platform's history holds 1 for a win, 2 for a draw and 0 for a loss.
  return result == 1 ? "MatchMakingUI/Form_W" : result == 2 ? "MatchMakingUI/Form_D" : "MatchMakingUI/Form_L";
}

engine::SpritePtr ResourceProvide::SetResultSprite(int result) {
  return GetResource(ResultSpritePath(result));
}

engine::SpritePtr ResourceProvide::LoadSprite(std::string_view path) {
  engine::Assets* assets = AssetsService();
  return assets ? assets->LoadSprite(path) : nullptr;
}

engine::SpritePtr ResourceProvide::GetResource(std::string_view path) {
  // Art under "Cricket/" takes precedence over art of the same path outside it.
  if (auto sprite = LoadSprite("Cricket/" + std::string(path))) return sprite;
  return LoadSprite(path);
}

void ResourceProvide::AddSpriteSheet(std::string_view textureName, std::string_view path) {
  if (collection.find(textureName) != collection.end()) return;
  SpriteMap sheet;
  if (engine::Assets* assets = AssetsService()) {
    for (auto& sprite : assets->LoadAllSprites(std::string(path) + std::string(textureName)))
      sheet[sprite->name] = sprite;
  }
  // Stored even when nothing was loaded, so a missing sheet isn't requested again until it is
  // removed or the cache is cleared.
  collection.emplace(std::string(textureName), std::move(sheet));
}

engine::SpritePtr ResourceProvide::GetSprite(std::string_view textureName, std::string_view name,
                                             std::string_view path) {
  auto find = [&]() -> engine::SpritePtr {
    auto sheet = collection.find(textureName);
    if (sheet == collection.end()) return nullptr;
    auto sprite = sheet->second.find(name);
    return sprite == sheet->second.end() ? nullptr : sprite->second;
  };
  // A hit needs no loading. On a miss the sheet is added and searched once more; if it was already
  // cached, AddSpriteSheet returns at once and the second search gives nullptr too.
  if (auto sprite = find()) return sprite;
  AddSpriteSheet(textureName, path);
  return find();
}

void ResourceProvide::RemoveSpriteSheet(std::string_view textureName) {
  auto sheet = collection.find(textureName);
  if (sheet == collection.end()) return;
  // The cache drops its own pointers first, then asks the asset service to release what is no
  // longer used.
  collection.erase(sheet);
  UnloadUnsedAssets();
}

void ResourceProvide::Clear() {
  collection.clear();
  UnloadUnsedAssets();
}

void ResourceProvide::UnloadUnsedAssets() {
  if (engine::Assets* assets = AssetsService()) assets->ReleaseUnused();
}

engine::SpritePtr ResourceProvide::GetCardTypeBG(int level) { return GetCardTypeBG(GetCardFromLevel(level)); }

engine::SpritePtr ResourceProvide::GetCardTypeBG(std::string_view levelName) {
  // Level 4 arrives here as "Epic" and tries "CardTypes/EpicBG", inside "Cricket/" and then
  // outside it, before the plain background.
  if (auto sprite = GetResource("CardTypes/" + std::string(levelName) + "BG")) return sprite;
  return GetResource("CardTypes/BG");
}

engine::SpritePtr ResourceProvide::GetCardTypeTop(std::string_view levelName) {
  if (auto sprite = GetResource("CardTypes/" + std::string(levelName) + "Top")) return sprite;
  return GetResource("CardTypes/Top");
}

engine::SpritePtr ResourceProvide::GetNormalCardSprite(std::string_view cardName) {
  return GetResource("Sprites/Cards/NormalCards/" + std::string(cardName));
}

engine::SpritePtr ResourceProvide::GetNormalCardSpriteWithType(std::string_view levelName,
                                                               std::string_view cardName, int cardType) {
  std::string folder = std::string("Sprites/Cards/NormalCards/") + (cardType == 0 ? "Bat" : "BowlNew");
  // For "Epic" and "Yorker" this prefers "Epic_Yorker" in the sheet, then "Yorker" in the same
  // sheet, and last the single picture from GetNormalCardSprite.
  if (auto sprite =
          GetResourceFromSheet(folder, std::string(levelName) + "_" + std::string(cardName), cardName))
    return sprite;
  return GetNormalCardSprite(cardName);
}

engine::SpritePtr ResourceProvide::GetSlantCardSprite(std::string_view cardName) {
  return GetResource("Sprites/Cards/SlantCards/" + std::string(cardName));
}

engine::SpritePtr ResourceProvide::GetSlantCardSpriteWithType(std::string_view levelName,
                                                              std::string_view cardName) {
  return GetResourceFromSheet("Sprites/Cards/SlantCards/cards",
                              std::string(levelName) + "_" + std::string(cardName), cardName);
}

engine::SpritePtr ResourceProvide::GetResourceFromSheet(std::string_view folder, std::string_view preferred,
                                                        std::string_view fallback) {
  engine::Assets* assets = AssetsService();
  if (!assets) return nullptr;
  engine::SpritePtr remembered;
  // Reads the sheet through the asset service, not through `collection`. The preferred name ends
  // the search at once, while the fallback is only remembered, since the preferred sprite may come
  // after it.
  for (auto& sprite : assets->LoadAllSprites("Cricket/" + std::string(folder))) {
    if (sprite->name == preferred) return sprite;
    if (sprite->name == fallback) remembered = sprite;
  }
  return remembered;
}

std::string ResourceProvide::ConvertNumber(int amount) {
  // Amounts below 100000, negative ones included, are shown in full.
  if (amount < 100000) return std::to_string(amount);
  // Rounds to hundredths of a thousand: 123456 becomes 12345.6, then 12346, then 123.46 and
  // "123.46k". A tie goes to the even neighbour, so 100005 gives "100k" and 100015 gives
  // "100.02k".
  double thousands = std::nearbyint(amount / 10.0) / 100.0;  // the default rounding is half to even
  // Two decimals are always printed, so stripping zeros stops at the point at the latest and can't
  // eat into the whole part: "100.00" becomes "100." and then "100".
  std::string text = fmt::format("{:.2f}", thousands);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text + "k";
}
