/*
 * Implements the longer constructors of the legacy models and the player operations that search or
 * combine lists. InitializeDecks and SetActiveAndUpdatedDeck both write the deck list first and
 * then copy the chosen deck's cards into the active list, which is a separate copy. The lookups
 * compare exact names and take the first match, but they don't share a source: several names are
 * searched in the full card list, a single name in the player's total cards.
 */
#include "legacy_match/models/game_models.h"

#include <algorithm>

namespace com::tessarogames::gamemodels {

// Six counts, three texts and three more numbers in a row: neighbours share a type, so the
// compiler won't catch arguments in the wrong order.
CardInfo::CardInfo(int ballsFaced, int runsScored, int wicketsFallen, int ballsBowled, int runsGiven,
                   int wicketsTaken, std::string currentLevelName, std::string description,
                   std::string nextLevelName, int currentLevelRuns, int nextLevelRuns, int nextlevelcost)
    : ballsFaced_(ballsFaced),
      runsScored_(runsScored),
      wicketsFallen_(wicketsFallen),
      ballsBowled_(ballsBowled),
      runsGiven_(runsGiven),
      wicketsTaken_(wicketsTaken),
      currentLevelName_(std::move(currentLevelName)),
      description_(std::move(description)),
      nextLevelName_(std::move(nextLevelName)),
      currentLevelRuns_(currentLevelRuns),
      nextLevelRuns_(nextLevelRuns),
      nextlevelcost_(nextlevelcost) {}

ApplicableAchievementsData::ApplicableAchievementsData(std::string name, std::string icon,
                                                       std::string displayName, std::string description,
                                                       std::string rewardtype, int rewards)
    : name_(std::move(name)),
      icon_(std::move(icon)),
      displayName_(std::move(displayName)),
      description_(std::move(description)),
      rewardtype_(std::move(rewardtype)),
      rewards_(rewards) {}

// Copied member by member because a whole assignment would also overwrite Value.
void ApplicableAchievementsData::UpdateData(const ApplicableAchievementsData& other) {
  name_ = other.name_;
  icon_ = other.icon_;
  displayName_ = other.displayName_;
  description_ = other.description_;
  rewardtype_ = other.rewardtype_;
  rewards_ = other.rewards_;
}

// The claimed flag comes first and the available flag fourth; both are bool, and no check ties one
// to the other.
Rewards::Rewards(bool isClaimed, common::RewardType rewardtype, std::string value, bool isAvailableTOClaim,
                 std::string message)
    : rewardtype_(rewardtype),
      value_(std::move(value)),
      isClaimed_(isClaimed),
      isAvailableTOClaim_(isAvailableTOClaim),
      message_(std::move(message)) {}

// The initialisers follow the order of declaration, public members first, which differs from the
// parameter order. Match arguments by the parameter list.
PlayerInfo::PlayerInfo(std::string id, std::string name, std::string displayName, std::string iconName,
                       std::optional<int> xp, std::string type, std::optional<int> coins,
                       std::optional<int> honor, std::string gamerId, std::string emailId,
                       std::string mobileNumber, std::string battingStyle, std::string bowlingStyle,
                       int simplWinnings, int simplBalance)
    : IconName(std::move(iconName)),
      Type(std::move(type)),
      Coins(coins),
      EmailId(std::move(emailId)),
      MobileNumber(std::move(mobileNumber)),
      BattingStyle(std::move(battingStyle)),
      BowlingStyle(std::move(bowlingStyle)),
      SimplWinnings(simplWinnings),
      SimplBalance(simplBalance),
      id_(std::move(id)),
      name_(std::move(name)),
      displayName_(std::move(displayName)),
      xp_(xp),
      honor_(honor),
      gamerId_(std::move(gamerId)) {}

// Leaves the id, names and texts empty, so such a record holds HUD values only.
PlayerInfo::PlayerInfo(std::optional<int> xp, std::optional<int> coins, std::optional<int> honor)
    : Coins(coins), xp_(xp), honor_(honor) {}

// After this call both Info and MetaData hold a value.
void Player::SetPlayerInfo(const PlayerInfo& playerInfo, const PlayerMetaData& playerMetaData) {
  info_ = playerInfo;
  meta_ = playerMetaData;
}

// Profile and statistics are replaced, while decks and cards are added to those already held: 2
// decks followed by 3 more give 5. The active deck cards are not worked out here; InitializeDecks
// does that.
void Player::InitializePlayer(const PlayerInfo& playerInfo, const PlayerMetaData& meta,
                              const std::vector<PlayerDeck>& decks, const std::vector<Card>& cards) {
  info_ = playerInfo;
  meta_ = meta;
  // The arguments must not be this player's own lists, since inserting a vector's own range into
  // itself is undefined.
  totalDecks_.insert(totalDecks_.end(), decks.begin(), decks.end());
  totalCards_.insert(totalCards_.end(), cards.begin(), cards.end());
}

void Player::InitializeDecks(const std::vector<PlayerDeck>& playerDecks) {
  // Cleared first so that a list with no active deck leaves no cards from an earlier one.
  activeDeckCards_.clear();
  totalDecks_ = playerDecks;
  // The first active deck wins: with A inactive and B and C active, B's cards are used.
  auto active = std::find_if(totalDecks_.begin(), totalDecks_.end(), [](auto& d) { return d.IsActive(); });
  if (active != totalDecks_.end()) activeDeckCards_ = active->DeckCards();
}

void Player::PushRegistrationIdsList(const std::vector<std::string>& list) {
  // Adds to the stored ids without removing duplicates, unlike ChatMessagesList, which replaces
  // its list.
  pushRegistrationIds_.insert(pushRegistrationIds_.end(), list.begin(), list.end());
}

// Keeps the order of the names and repeats a card for a repeated name. Unknown names are skipped,
// so the result can be shorter: {x, y, x} with only x known gives two cards.
std::vector<Card> Player::GetCardsFromNames(const std::vector<std::string>& cardNames) const {
  std::vector<Card> out;
  for (const std::string& name : cardNames) {
    auto it = std::find_if(allcards_.begin(), allcards_.end(), [&](const Card& c) { return c.name == name; });
    if (it != allcards_.end()) out.push_back(*it);
  }
  return out;
}

std::optional<Card> Player::GetCardFromName(const std::string& cardName) const {
  // Searches the player's total cards, so a card present only in AllCards isn't found.
  auto it =
      std::find_if(totalCards_.begin(), totalCards_.end(), [&](const Card& c) { return c.name == cardName; });
  if (it == totalCards_.end()) return std::nullopt;
  // Returns a copy; changing it doesn't alter the stored card.
  return *it;
}

void Player::SetActiveAndUpdatedDeck(const std::string& deckName, const std::vector<Card>& cards) {
  auto deck =
      std::find_if(totalDecks_.begin(), totalDecks_.end(), [&](auto& d) { return d.DeckName() == deckName; });
  // An unknown deck name changes nothing, and the caller gets no sign of it.
  if (deck == totalDecks_.end()) return;
  // Replaces the cards of the matched deck and marks it active; no other deck is written.
  deck->UpdateDeck(cards, true);
  // Copied again because the active list doesn't follow later changes to the deck.
  activeDeckCards_ = deck->DeckCards();
}

}  // namespace com::tessarogames::gamemodels
