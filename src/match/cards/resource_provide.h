#pragma once
// Card lookups over the two card lists the platform client keeps on the device (the card catalogue and the
// player's inventory), the card-level vocabulary, a card's statistics, the upgrade lookup, the process-wide
// sprite-sheet cache with the paths of card art, and an in-place shuffle. Main thread only.
//
// The parsed lists are kept for as long as the stored text is unchanged, so a list the platform client
// rewrites is seen by the next call. A stored list that is missing or malformed throws to the caller.
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "match/cards/card_item.h"
#include "platform/rest/records.h"

class ResourceProvide {
 public:
  using CardItem = Tessaro::Pitchfall::CardItem;
  using SpriteMap = std::map<std::string, engine::SpritePtr, std::less<>>;

  // Card lookups.
  static std::vector<CardItem> GetCardItems();
  static std::vector<CardItem> GetActiveCardItems(const std::vector<CardItem>& cards);
  static std::vector<CardItem> GetInventoryCardItems();
  static CardItem GetCardFromDeck(const Orvane::Realtime::CatalogItem& item);
  static CardItem GetCardItem(const std::vector<CardItem>& cards, std::string_view name);
  // True for a card the player doesn't own; with no owned card at all, every card is locked.
  static bool GetCardLockStatus(std::string_view code);
  static std::string GetActiveCard(std::string_view code);
  static std::optional<Orvane::Realtime::CatalogItem> GetCatalogItemByCode(std::string_view code);
  static std::optional<Orvane::Realtime::UserInventoryItem> GetUserInventoryItemByCode(std::string_view code);
  static std::string GetCardNameFromCode(std::string_view code);
  static std::int16_t GetCardTypeFromCode(std::string_view code);
  static std::int16_t GetCardItemType(std::string_view itemType) { return itemType == "bat" ? 1 : 0; }
  // Blocking fetches of an owned card's statistics, carrying the inventory level; an unknown card gives
  // level 1 and no request.
  static Tessaro::Pitchfall::CardData GetCardData(std::string_view code);
  // The two stored lists read once, for code that asks about many cards in a row (a deck build): the same
  // answers as GetCardData and GetCardLockStatus without reading and scanning the lists for every card.
  struct CardLookup {
    std::map<std::string, Orvane::Realtime::UserInventoryItem, std::less<>> owned;  // the first of each code
    std::set<std::string, std::less<>> catalogue;
    bool Locked(std::string_view code) const;
    Tessaro::Pitchfall::CardData Data(std::string_view code) const;
  };
  static CardLookup ReadCardLookup();
  static Tessaro::Pitchfall::CardData GetCardDataById(std::string_view inventoryId);
  // The owned card's level as the stored inventory holds it (1 for a card not owned), asking nothing.
  static int GetCardLevelById(std::string_view inventoryId);
  static std::optional<Orvane::Realtime::CatalogItem> GetUpgrade(int level, std::string_view itemType);

  // Levels: art and sheet names, shown names, colours.
  static std::string GetCardFromLevel(int level);
  static std::string DisplayLevel(int level);
  static std::string GetLevelColor(int level);
  static int GetProgressRequired(std::string_view type, int level);
  // The dot of one result of the recent-games history: win, draw or loss.
  static std::string ResultSpritePath(int result);
  static engine::SpritePtr SetResultSprite(int result);

  // Sprites and resources; every one gives nullptr for missing art.
  static engine::SpritePtr LoadSprite(std::string_view path);
  static engine::SpritePtr GetResource(std::string_view path);
  static void AddSpriteSheet(std::string_view textureName, std::string_view path);
  static engine::SpritePtr GetSprite(std::string_view textureName, std::string_view name,
                                     std::string_view path = defaultPath);
  static void RemoveSpriteSheet(std::string_view textureName);
  static void Clear();
  static void UnloadUnsedAssets();
  static engine::SpritePtr GetCardTypeBG(int level);
  static engine::SpritePtr GetCardTypeBG(std::string_view levelName);
  static engine::SpritePtr GetCardTypeTop(std::string_view levelName);
  static engine::SpritePtr GetNormalCardSprite(std::string_view cardName);
  // `cardType` 0 looks in the batting folder, anything else in the bowling one.
  static engine::SpritePtr GetNormalCardSpriteWithType(std::string_view levelName, std::string_view cardName,
                                                       int cardType);
  static engine::SpritePtr GetSlantCardSprite(std::string_view cardName);
  static engine::SpritePtr GetSlantCardSpriteWithType(std::string_view levelName, std::string_view cardName);
  static engine::SpritePtr GetResourceFromSheet(std::string_view folder, std::string_view preferred,
                                                std::string_view fallback);
  static std::string ConvertNumber(int amount);

  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i) {
      std::uniform_int_distribution<int> pick(0, i);
      int j = pick(rand);
      T item = list[i];
      list[i] = list[j];
      list[j] = item;
    }
  }

  static constexpr std::string_view defaultPath = "TP_Atlas/";
  static std::map<std::string, SpriteMap, std::less<>> collection;
  static std::mt19937 rand;

 private:
  static const std::vector<Orvane::Realtime::CatalogItem>& Catalogue();
  static const std::vector<Orvane::Realtime::UserInventoryItem>& Inventory();
};
