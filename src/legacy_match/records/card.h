#pragma once
// The legacy player's cards, decks and profile as the server sends them, and the small HUD and reward
// records of the same namespace. Members are read and written as JSON under the keys given.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/json/record.h"

namespace com::tessarogames::common {

// The card kind of both generations of legacy cards.
enum class CardType : std::int32_t { BATTING = 0, BOWLING = 1, ALLROUNDER = 2 };

}  // namespace com::tessarogames::common

namespace com::tessarogames::data {

// Declared with the namespace; nothing uses them.
enum class CardType : std::int32_t { Batting = 0, Bowling = 1 };
enum class LevelType : std::int32_t { Common = 0 };

// An operation the legacy records declare and never had.
class NotImplementedError : public std::logic_error {
 public:
  explicit NotImplementedError(const std::string& what) : std::logic_error(what + " is not implemented") {}
};

// A card seen through the player: only its level name changes.
class ICard {
 public:
  virtual ~ICard() = default;
  virtual const std::string& Name() const = 0;
  virtual std::int32_t Level() const = 0;
  virtual const std::string& DisplayName() const = 0;
  virtual const std::string& Description() const = 0;
  virtual const std::string& IconName() const = 0;
  virtual const std::string& LevelName() const = 0;
  virtual void SetLevelName(const std::string& levelName) = 0;
  virtual common::CardType GetCardType() const = 0;
  virtual void UpgradeCard(const std::string& levelName) = 0;
};

struct Card : ICard {
  std::string name;
  std::int32_t level = 0;
  std::string displayName;
  std::string description;
  std::string iconName;
  std::string levelName;
  common::CardType cardType = common::CardType::BATTING;

  const std::string& Name() const override { return name; }
  std::int32_t Level() const override { return level; }
  const std::string& DisplayName() const override { return displayName; }
  const std::string& Description() const override { return description; }
  const std::string& IconName() const override { return iconName; }
  const std::string& LevelName() const override { return levelName; }
  void SetLevelName(const std::string& value) override { levelName = value; }
  common::CardType GetCardType() const override { return cardType; }
  void UpgradeCard(const std::string& value) override { levelName = value; }
};
PF_RECORD(Card, name, level, displayName, description, iconName, levelName, cardType)

class IPlayerDeck {
 public:
  virtual ~IPlayerDeck() = default;
  virtual const std::string& DeckName() const = 0;
  virtual bool Active() const = 0;
  virtual const std::vector<std::string>& GetDeck() const = 0;
  // Throws NotImplementedError.
  virtual void UpdateDeck() = 0;
};

struct PlayerDeck : IPlayerDeck {
  std::string deckName;
  std::vector<std::string> cards;
  bool active = false;

  const std::string& DeckName() const override { return deckName; }
  bool Active() const override { return active; }
  const std::vector<std::string>& GetDeck() const override { return cards; }
  void UpdateDeck() override { throw NotImplementedError("PlayerDeck::UpdateDeck"); }
};
PF_RECORD(PlayerDeck, deckName, cards, active)
PF_RECORD_KEYS(PlayerDeck, {"deckName", "name"})

struct FriendsList {
  std::string userName;
  bool isOnline = false;
};
PF_RECORD(FriendsList, userName, isOnline)

struct PlayerMetaData {
  std::string deviceId;
  std::string referalCodeUsed;
  std::string icon;
  std::string userName;
  std::string playerId;
  std::string email;
  std::string activeDeck;  // the name of the active deck
  std::string displayName;
  std::int32_t honor = 0;
  std::int32_t coins = 0;
  std::int32_t gameCoins = 0;
  std::int32_t level = 0;
  std::int32_t xp = 0;
  bool matchesPlayed = false;
  std::string bowlingStyle;
  std::string battingStyle;
  std::string emailId;
  std::string mobileNumber;
  std::string type;
  bool maskPlayerPlayingType = false;
  bool maskPlayerPlayingStyle = false;
  std::string playerType;
  std::int32_t availableHintCount = 0;
  std::vector<FriendsList> friendsList;
};
PF_RECORD(PlayerMetaData, deviceId, referalCodeUsed, icon, userName, playerId, email, activeDeck, displayName,
          honor, coins, gameCoins, level, xp, matchesPlayed, bowlingStyle, battingStyle, emailId,
          mobileNumber, type, maskPlayerPlayingType, maskPlayerPlayingStyle, playerType, availableHintCount,
          friendsList)
PF_RECORD_KEYS(PlayerMetaData, {"referalCodeUsed", "referralCodeUsed"}, {"mobileNumber", "phoneNumber"},
               {"availableHintCount", "hintTokens"})

// A list the player keeps by reference once it has been handed over, so later changes on either side show
// on both.
using SharedTexts = std::shared_ptr<std::vector<std::string>>;

// The whole player as the server sends it.
struct PlayerObject {
  std::vector<Card> activeCards;
  std::vector<PlayerDeck> decks;
  std::vector<std::string> lockedCards;
  std::vector<Card> allCards;
  SharedTexts availableEmojis = std::make_shared<std::vector<std::string>>();
  SharedTexts proTipsList = std::make_shared<std::vector<std::string>>();
  PlayerMetaData meta;
};
PF_RECORD(PlayerObject, activeCards, decks, lockedCards, allCards, availableEmojis, proTipsList, meta)
PF_RECORD_KEYS(PlayerObject, {"activeCards", "cards"}, {"availableEmojis", "chatMessages"},
               {"proTipsList", "proTipList"})

struct TutorialModules {
  SharedTexts pendingModules = std::make_shared<std::vector<std::string>>();
};
PF_RECORD(TutorialModules, pendingModules)
PF_RECORD_KEYS(TutorialModules, {"pendingModules", "pendingModuleTutorials"})

// HUD values and rewards; declared for the namespace and read by nothing.
struct PlayerHud {
  std::int32_t xp = 0;
  std::int32_t honor = 0;
  std::int32_t coins = 0;
};
PF_RECORD(PlayerHud, xp, honor, coins)
PF_RECORD_KEYS(PlayerHud, {"xp", "XP"}, {"coins", "gold"})

struct HudData {
  std::vector<PlayerHud> playerHud;
};
PF_RECORD(HudData, playerHud)
PF_RECORD_KEYS(HudData, {"playerHud", "HUD"})

class IRewards {
 public:
  virtual ~IRewards() = default;
};

struct Rewards : IRewards {
  std::string value;
  std::string message;
  bool isCliamed = false;
  bool isAvailableToCliam = false;
  std::string type;
};
PF_RECORD(Rewards, value, message, isCliamed, isAvailableToCliam, type)
PF_RECORD_KEYS(Rewards, {"value", "Value"}, {"message", "Message"}, {"isCliamed", "isClaimed"},
               {"isAvailableToCliam", "isAvailableToClaim"}, {"type", "Type"})

}  // namespace com::tessarogames::data
