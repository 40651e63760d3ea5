/*
 * Keeps the player's profile, statistics, decks and cards in memory for the legacy screens. Player
 * stores everything by value: setters copy their arguments in, and most getters hand out
 * references to the stored lists. Callers therefore see later changes, but editing a source list
 * after a call has no effect. Cards are matched by name, and the active deck is a copy beside the
 * deck list that has to be refreshed when a deck changes. Nothing here locks or checks the data it
 * is given.
 */
#pragma once
// The second generation of legacy models: cards with their unlock rules and statistics, achievements and
// rewards, the player with profile, statistics, decks and card lists, and a small application-state holder.
// Plain in-memory records filled by their callers.
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/record.h"
#include "legacy_match/records/card.h"

namespace com::tessarogames::common {

// Coin, coins and Coins are three separate values, 0, 1 and 2, told apart by spelling and case
// alone. Keep the numbers fixed where they are stored or exchanged.
enum class RewardType : std::int32_t {
  Coin = 0,
  coins = 1,
  Coins = 2,
  Surprise = 3,
  Star = 4,
  Card = 5,
  Token = 6
};

}  // namespace com::tessarogames::common

namespace com::tessarogames::gamemodels {

using common::CardType;

// The name serves as the key in the lookups of Player and MatchData, which take the first match;
// two cards with the same name can't be told apart there. The struct does not enforce uniqueness.
struct Card {
  std::string name;
  std::string bowlingType;
  std::int32_t level = 0;
  std::int32_t cost = 0;
  std::string displayName;
  std::int32_t skillPoints = 0;
  std::string description;
  std::string iconName;
  std::string levelName;
  CardType cardType = CardType::BATTING;
};

// A currency and an amount.
struct UnlockRule {
  std::string currency;
  std::int32_t value = 0;
};
// Pairs the currency member with the key "type"; value has no such pair.
PF_RECORD(UnlockRule, currency, value)
PF_RECORD_KEYS(UnlockRule, {"currency", "type"})

// Only the rules travel as JSON.
struct UnlockedCard : Card {
  // One entry per rule; empty when the card has none.
  std::vector<UnlockRule> rules;
};
// The inherited Card members are not in the list, so a card read through this record still needs
// its name and other details from elsewhere.
PF_RECORD(UnlockedCard, rules)
PF_RECORD_KEYS(UnlockedCard, {"rules", "levelsInfo"})

// Card statistics; changed only as a whole.
class CardInfo {
 public:
  // All counts 0 and all texts empty.
  CardInfo() = default;
  CardInfo(int ballsFaced, int runsScored, int wicketsFallen, int ballsBowled, int runsGiven,
           int wicketsTaken, std::string currentLevelName, std::string description, std::string nextLevelName,
           int currentLevelRuns, int nextLevelRuns, int nextlevelcost);
  // Takes over every member, so a partly filled argument also resets the rest to its defaults.
  void UpdateData(const CardInfo& other) { *this = other; }

  int BallsFaced() const { return ballsFaced_; }
  int RunsScored() const { return runsScored_; }
  int WicketsFallen() const { return wicketsFallen_; }
  int BallsBowled() const { return ballsBowled_; }
  int RunsGiven() const { return runsGiven_; }
  int WicketsTaken() const { return wicketsTaken_; }
  const std::string& CurrentLevelName() const { return currentLevelName_; }
  const std::string& Description() const { return description_; }
  const std::string& NextLevelName() const { return nextLevelName_; }
  int CurrentLevelRuns() const { return currentLevelRuns_; }
  int NextLevelRuns() const { return nextLevelRuns_; }
  int Nextlevelcost() const { return nextlevelcost_; }

 private:
  // Written only by the constructors and UpdateData, so the values of one card stay together as
  // one set.
  int ballsFaced_ = 0, runsScored_ = 0, wicketsFallen_ = 0, ballsBowled_ = 0, runsGiven_ = 0,
      wicketsTaken_ = 0;
  std::string currentLevelName_, description_, nextLevelName_;
  int currentLevelRuns_ = 0, nextLevelRuns_ = 0, nextlevelcost_ = 0;
};

// Six values fixed together through the constructor or UpdateData, plus one open slot that callers
// manage.
class ApplicableAchievementsData {
 public:
  ApplicableAchievementsData() = default;
  ApplicableAchievementsData(std::string name, std::string icon, std::string displayName,
                             std::string description, std::string rewardtype, int rewards);
  // Copies the six fixed members; Value stays.
  void UpdateData(const ApplicableAchievementsData& other);

  const std::string& Namea() const { return name_; }
  const std::string& Icon() const { return icon_; }
  const std::string& DisplayName() const { return displayName_; }
  const std::string& Description() const { return description_; }
  // A text, not the RewardType enum that Rewards uses; nothing here converts between the two.
  const std::string& RewardType() const { return rewardtype_; }
  int Rewards() const { return rewards_; }
  // Empty until a caller stores something. Reading needs std::any_cast with the exact stored type;
  // a value cast to another type throws std::bad_any_cast.
  std::any Value;

 private:
  std::string name_, icon_, displayName_, description_, rewardtype_;
  int rewards_ = 0;
};

// A reward with its claim state. The state is stored as given: marking a reward as claimed means
// passing a new record to UpdateData.
class Rewards {
 public:
  Rewards() = default;
  Rewards(bool isClaimed, common::RewardType rewardtype, std::string value, bool isAvailableTOClaim,
          std::string message);
  void UpdateData(const Rewards& other) { *this = other; }

  // The method has the same name as the enum, so the type is written with its namespace here.
  common::RewardType RewardType() const { return rewardtype_; }
  // Kept as text, so a caller that needs a number has to convert it and handle text that isn't
  // one.
  const std::string& Value() const { return value_; }
  bool IsClaimed() const { return isClaimed_; }
  bool IsAvailableToClaim() const { return isAvailableTOClaim_; }
  const std::string& Message() const { return message_; }

 private:
  common::RewardType rewardtype_ = common::RewardType::Coin;
  std::string value_;
  bool isClaimed_ = false;
  bool isAvailableTOClaim_ = false;
  std::string message_;
};

// Has no operations; the virtual destructor lets a record be deleted through a pointer to this
// base.
class IPlayerData {
 public:
  virtual ~IPlayerData() = default;
};

// HUD values, each absent until set.
struct PlayerData : IPlayerData {
  // Test for presence before use: an absent value means not set, while 0 is a real value.
  std::optional<std::int32_t> XP;
  std::optional<std::int32_t> GOLD;
  std::optional<std::int32_t> HONOUR;
};

class IPlayerInfo {
 public:
  virtual ~IPlayerInfo() = default;
};

// The private members can be changed only by replacing the whole record, while the public ones may
// be edited one at a time.
class PlayerInfo : public IPlayerInfo {
 public:
  PlayerInfo() = default;
  // With only the copy operations declared, no implicit move exists, and a std::move of a
  // PlayerInfo copies.
  PlayerInfo(const PlayerInfo& other) = default;
  PlayerInfo& operator=(const PlayerInfo& other) = default;
  PlayerInfo(std::string id, std::string name, std::string displayName, std::string iconName,
             std::optional<int> xp, std::string type, std::optional<int> coins, std::optional<int> honor,
             std::string gamerId, std::string emailId, std::string mobileNumber, std::string battingStyle,
             std::string bowlingStyle, int simplWinnings, int simplBalance);
  // The order is xp, coins, honor, all of the same type: (120, 50, 3) gives XP 120, Coins 50 and
  // Honor 3.
  PlayerInfo(std::optional<int> xp, std::optional<int> coins, std::optional<int> honor);
  // No merging takes place: empty texts and absent numbers in newInfo overwrite the present ones.
  void UpdatePlayerInfo(const PlayerInfo& newInfo) { *this = newInfo; }

  const std::string& Id() const { return id_; }
  const std::string& Name() const { return name_; }
  const std::string& DisplayName() const { return displayName_; }
  std::optional<int> XP() const { return xp_; }
  const std::string& GamerId() const { return gamerId_; }
  std::optional<int> Honor() const { return honor_; }

  // Written freely.
  std::string IconName;
  std::string Type;
  std::optional<int> Coins;
  std::string EmailId;
  std::string MobileNumber;
  std::string BattingStyle;
  std::string BowlingStyle;
  int SimplWinnings = 0;
  int SimplBalance = 0;

 private:
  std::string id_, name_, displayName_;
  std::optional<int> xp_, honor_;
  std::string gamerId_;
};

class IPlayerMetaData {
 public:
  virtual ~IPlayerMetaData() = default;
};

// Career statistics, each absent until known.
class PlayerMetaData : public IPlayerMetaData {
 public:
  PlayerMetaData() = default;
  // Seven values of one type, so only their order tells wins from losses or runs from wickets.
  PlayerMetaData(std::optional<int> totalMatchCount, std::optional<int> totalWins,
                 std::optional<int> totalLoss, std::optional<int> totalWickets, std::optional<int> totalRuns,
                 std::optional<int> totalFours, std::optional<int> totalSixes)
      : totalMatchCount_(totalMatchCount),
        totalWins_(totalWins),
        totalLoss_(totalLoss),
        totalWickets_(totalWickets),
        totalRuns_(totalRuns),
        totalFours_(totalFours),
        totalSixes_(totalSixes) {}
  // Absent differs from 0: a player with no wins yet has 0, while an unknown count has no value.
  std::optional<int> TotalMatchCount() const { return totalMatchCount_; }
  std::optional<int> TotalWins() const { return totalWins_; }
  std::optional<int> TotalLoss() const { return totalLoss_; }
  std::optional<int> TotalWickets() const { return totalWickets_; }
  std::optional<int> TotalRuns() const { return totalRuns_; }
  std::optional<int> TotalFours() const { return totalFours_; }
  std::optional<int> TotalSixes() const { return totalSixes_; }

 private:
  std::optional<int> totalMatchCount_, totalWins_, totalLoss_, totalWickets_, totalRuns_, totalFours_,
      totalSixes_;
};

class IPlayerDeck {
 public:
  virtual ~IPlayerDeck() = default;
};

// Has no default constructor, so a deck always starts with cards, a flag and a name, though the
// cards and the name may be empty.
class PlayerDeck : public IPlayerDeck {
 public:
  PlayerDeck(std::vector<Card> cards, bool isActive, std::string deckName)
      : deckName_(std::move(deckName)), deckCards_(std::move(cards)), isActive_(isActive) {}
  const std::string& DeckName() const { return deckName_; }
  const std::vector<Card>& DeckCards() const { return deckCards_; }
  bool IsActive() const { return isActive_; }
  // Replaces the cards and the flag but never the name, which is how SetActiveAndUpdatedDeck finds
  // the deck. The list is taken by value and moved in, so the caller's copy isn't affected.
  void UpdateDeck(std::vector<Card> newDeck, bool isActive) {
    deckCards_ = std::move(newDeck);
    isActive_ = isActive;
  }

 private:
  std::string deckName_;
  std::vector<Card> deckCards_;
  bool isActive_ = false;
};

// The player as the rest of the program sees it. Besides the virtual methods it carries data
// members of its own, which any implementation inherits.
class IPlayer {
 public:
  virtual ~IPlayer() = default;
  // Empty until a profile is set; test it before reading through it.
  virtual const std::optional<PlayerInfo>& Info() const = 0;
  virtual const std::optional<PlayerMetaData>& MetaData() const = 0;
  virtual const std::vector<PlayerDeck>& TotalDecks() const = 0;
  // A reference that can be written through, so callers can change the player's cards without a
  // setter. Being non-const, it can't be called on a const player. AllCards works the same way.
  virtual std::vector<Card>& TotalCards() = 0;
  virtual const std::vector<Card>& ActiveDeckCards() const = 0;
  virtual std::vector<Card>& AllCards() = 0;
  virtual const std::vector<Card>& LockedCards() const = 0;
  virtual const std::vector<std::string>& ChatMessages() const = 0;
  virtual const std::vector<std::string>& PushRegistrationIds() const = 0;
  virtual const std::vector<std::string>& ProTipsList() const = 0;

  virtual void SetPlayerInfo(const PlayerInfo& playerInfo, const PlayerMetaData& playerMetaData) = 0;
  // Replaces the whole profile, not just the HUD values, and leaves the statistics alone.
  virtual void SetPlayerHuDInfo(const PlayerInfo& playerInfo) = 0;
  virtual void InitializePlayer(const PlayerInfo& playerInfo, const PlayerMetaData& meta,
                                const std::vector<PlayerDeck>& decks, const std::vector<Card>& cards) = 0;
  virtual void InitializeDecks(const std::vector<PlayerDeck>& playerDecks) = 0;
  virtual void InitializeCards(const std::vector<Card>& cards) = 0;
  virtual void InitializeAllCards(const std::vector<Card>& cards) = 0;
  // Sets the active cards directly; the deck list and its active flags are not consulted or
  // changed.
  virtual void InitializeActiveDeck(const std::vector<Card>& cards) = 0;
  // A setter despite its noun name: it replaces the stored list, which LockedCards returns.
  virtual void LockedCardsList(const std::vector<Card>& list) = 0;
  virtual void ChatMessagesList(const std::vector<std::string>& list) = 0;
  // Appends, so sending the same ids twice stores them twice.
  virtual void PushRegistrationIdsList(const std::vector<std::string>& list) = 0;
  virtual void InitializeProTips(const std::vector<std::string>& list) = 0;
  // Looks in AllCards, which InitializeAllCards must have filled; before that the result is empty.
  virtual std::vector<Card> GetCardsFromNames(const std::vector<std::string>& cardNames) const = 0;
  virtual std::vector<Card> GetCardsFromAllCardsname(const std::vector<std::string>& cardNames) const = 0;
  virtual std::vector<std::string> GetChatMessages(const std::vector<std::string>& list) const = 0;
  virtual std::vector<std::string> GetPushRegistrationIds(const std::vector<std::string>& list) const = 0;
  // Looks in TotalCards and returns no value when the name is unknown, so test the result before
  // using it.
  virtual std::optional<Card> GetCardFromName(const std::string& cardName) const = 0;
  virtual void SetActiveAndUpdatedDeck(const std::string& deckName, const std::vector<Card>& cards) = 0;

  // Written freely.
  bool PlayerStyle = false;
  bool MatchesPlayed = false;
  int MatchesCount = 0;
  std::string ProTipType;
  std::string ProTipTypeText;
  std::string DisplayName;
  std::string ReferralCode;
  bool MaskPlayerPlayingType = false;
  bool MaskPlayerPlayingStyle = false;
  // Separate from the members of the same names in PlayerInfo; no method here copies one to the
  // other, so setting a profile leaves these as they are.
  int SimplWinnings = 0;
  int SimplBalance = 0;
};

// Keeps its lists apart from one another: replacing one, for example with InitializeCards, leaves
// the others unchanged.
class Player final : public IPlayer {
 public:
  const std::optional<PlayerInfo>& Info() const override { return info_; }
  const std::optional<PlayerMetaData>& MetaData() const override { return meta_; }
  const std::vector<PlayerDeck>& TotalDecks() const override { return totalDecks_; }
  std::vector<Card>& TotalCards() override { return totalCards_; }
  const std::vector<Card>& ActiveDeckCards() const override { return activeDeckCards_; }
  std::vector<Card>& AllCards() override { return allcards_; }
  const std::vector<Card>& LockedCards() const override { return lockedCards_; }
  const std::vector<std::string>& ChatMessages() const override { return chatMessages_; }
  const std::vector<std::string>& PushRegistrationIds() const override { return pushRegistrationIds_; }
  const std::vector<std::string>& ProTipsList() const override { return proTipsList_; }

  void SetPlayerInfo(const PlayerInfo& playerInfo, const PlayerMetaData& playerMetaData) override;
  void SetPlayerHuDInfo(const PlayerInfo& playerInfo) override { info_ = playerInfo; }
  void InitializePlayer(const PlayerInfo& playerInfo, const PlayerMetaData& meta,
                        const std::vector<PlayerDeck>& decks, const std::vector<Card>& cards) override;
  void InitializeDecks(const std::vector<PlayerDeck>& playerDecks) override;
  // Replaces the list, while InitializePlayer adds to it; call this one to start from a known set.
  void InitializeCards(const std::vector<Card>& cards) override { totalCards_ = cards; }
  void InitializeAllCards(const std::vector<Card>& cards) override { allcards_ = cards; }
  void InitializeActiveDeck(const std::vector<Card>& cards) override { activeDeckCards_ = cards; }
  void LockedCardsList(const std::vector<Card>& list) override { lockedCards_ = list; }
  void ChatMessagesList(const std::vector<std::string>& list) override { chatMessages_ = list; }
  void PushRegistrationIdsList(const std::vector<std::string>& list) override;
  void InitializeProTips(const std::vector<std::string>& list) override { proTipsList_ = list; }
  std::vector<Card> GetCardsFromNames(const std::vector<std::string>& cardNames) const override;
  std::vector<Card> GetCardsFromAllCardsname(const std::vector<std::string>& cardNames) const override {
    // Both names lead to the same search, so a change to GetCardsFromNames affects callers of
    // either.
    return GetCardsFromNames(cardNames);
  }
  std::vector<std::string> GetChatMessages(const std::vector<std::string>& list) const override {
    return list;
  }
  std::vector<std::string> GetPushRegistrationIds(const std::vector<std::string>& list) const override {
    return list;
  }
  std::optional<Card> GetCardFromName(const std::string& cardName) const override;
  void SetActiveAndUpdatedDeck(const std::string& deckName, const std::vector<Card>& cards) override;

 private:
  // Absent at first, which separates "no profile yet" from a profile with empty fields.
  std::optional<PlayerInfo> info_;
  std::optional<PlayerMetaData> meta_;
  std::vector<PlayerDeck> totalDecks_;
  // Four independent copies: a card changed in one list keeps its old values in the others until
  // they are set again.
  std::vector<Card> totalCards_, activeDeckCards_, allcards_, lockedCards_;
  std::vector<std::string> chatMessages_, pushRegistrationIds_, proTipsList_;
};

namespace api {
// Unrelated to gamemodels::IPlayer despite the name. Inside this namespace the short name means
// this type, so the other one has to be qualified there.
class IPlayer {
 public:
  virtual ~IPlayer() = default;
};
struct Player : IPlayer {};
}  // namespace api

// The numbers don't follow the order of play; LoginState, where a new GameStateHandler begins, is
// 3.
enum class States : std::int32_t {
  None = 0,
  LoadingState = 1,
  SwitchState = 2,
  LoginState = 3,
  GameState = 4,
  MainMenuState = 5
};

class IGameStateHandler {
 public:
  virtual ~IGameStateHandler() = default;
  // Returns the state by value, so a caller that keeps it won't see later changes.
  virtual States CurrentState() const = 0;
  virtual void SetState(States newState) = 0;
};

// Holds a single state and nothing else: no listeners are told of a change, so interested code has
// to ask again.
class GameStateHandler final : public IGameStateHandler {
 public:
  States CurrentState() const override { return _currentState; }
  // Accepts any state from any other, including the current one; rules about permitted changes are
  // up to the caller.
  void SetState(States newState) override { _currentState = newState; }

 private:
  // A new handler reports LoginState, not None, until SetState is called.
  States _currentState = States::LoginState;
};

}  // namespace com::tessarogames::gamemodels
