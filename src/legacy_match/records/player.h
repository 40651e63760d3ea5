#pragma once
// The legacy player model: every card and the active cards by name, the decks, chat emojis, pro tips,
// pending tutorial modules and the profile record. Filled from a received PlayerObject.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "legacy_match/records/card.h"

namespace com::tessarogames::data {

using CardPtr = std::shared_ptr<ICard>;

class IPlayer {
 public:
  virtual ~IPlayer() = default;

  // A copy of the profile record.
  virtual PlayerMetaData meta() const = 0;
  virtual std::vector<std::string>& availableEmojis() = 0;
  virtual std::vector<std::string>& proTipsList() = 0;
  virtual std::vector<std::string>& pendingTutorialModules() = 0;
  virtual std::string tournamentId() const = 0;
  virtual void SetTournamentId(const std::string& value) = 0;
  virtual std::string tournamentRemovedId() const = 0;
  virtual void SetTournamentRemovedId(const std::string& value) = 0;
  virtual bool isCardsRetriction() const = 0;
  virtual void SetIsCardsRetriction(bool value) = 0;
  virtual std::vector<std::string> activeCards() const = 0;
  virtual void SetActiveCards(std::vector<std::string> value) = 0;

  virtual void Init(PlayerObject& player) = 0;
  // Null when the player has no card of that name.
  virtual CardPtr GetCard(const std::string& cardName) const = 0;
  virtual CardPtr GetActiveCard(const std::string& cardName) const = 0;
  // Sets the level name on the named active cards. The result has one empty entry per name.
  virtual std::vector<CardPtr> UpdateCardFromDeck(const std::vector<std::string>& cards,
                                                  const std::string& levelName) = 0;
  // One entry per name, null where there is no such card.
  virtual std::vector<CardPtr> GetCardsFromNames(const std::vector<std::string>& cards) const = 0;
  virtual std::vector<CardPtr> GetActiveCardsFromNames(const std::vector<std::string>& cards) const = 0;
  // Throws NotImplementedError.
  virtual std::vector<CardPtr> GetDeckCards(const std::string& deckId) const = 0;
  // Empty when there is no deck of the active deck's name.
  virtual std::optional<std::vector<CardPtr>> GetActiveDeckCards() const = 0;
  virtual std::vector<CardPtr> GetActiveDeckBatCards() const = 0;
  virtual std::vector<CardPtr> GetActiveDeckBowlCards() const = 0;
  virtual std::vector<CardPtr> GetActiveDeckBatCards(const std::string& deckName) const = 0;
  virtual std::vector<CardPtr> GetActiveDeckBowlCards(const std::string& deckName) const = 0;
  virtual void AddBonus(int coins) = 0;
  virtual void SetPlayerHonor(int honor) = 0;
  virtual void SetPlayerCoins(int coins) = 0;
  virtual void ReduceBonus(int coins) = 0;
  virtual void AddBonus(const std::string& cardName, const std::string& cardLevel) = 0;
  virtual void UpdateProfileIcon(const std::string& iconName) = 0;
  virtual void UpdateProfile() = 0;
  virtual void PendingTutorialModules(TutorialModules& modules) = 0;
};

class Player final : public IPlayer {
 public:
  PlayerMetaData meta() const override { return meta_; }
  std::vector<std::string>& availableEmojis() override { return *m_availableEmojis; }
  std::vector<std::string>& proTipsList() override { return *m_proTipsList; }
  std::vector<std::string>& pendingTutorialModules() override { return *m_pendingTutorialModules; }
  std::string tournamentId() const override { return m_tournamentId; }
  void SetTournamentId(const std::string& value) override { m_tournamentId = value; }
  std::string tournamentRemovedId() const override { return m_tournamentRemovedId; }
  void SetTournamentRemovedId(const std::string& value) override { m_tournamentRemovedId = value; }
  bool isCardsRetriction() const override { return m_isCardsRetriction; }
  void SetIsCardsRetriction(bool value) override { m_isCardsRetriction = value; }
  std::vector<std::string> activeCards() const override { return activeCards_; }
  void SetActiveCards(std::vector<std::string> value) override { activeCards_ = std::move(value); }

  void Init(PlayerObject& player) override;
  CardPtr GetCard(const std::string& cardName) const override;
  CardPtr GetActiveCard(const std::string& cardName) const override;
  std::vector<CardPtr> UpdateCardFromDeck(const std::vector<std::string>& cards,
                                          const std::string& levelName) override;
  std::vector<CardPtr> GetCardsFromNames(const std::vector<std::string>& cards) const override;
  std::vector<CardPtr> GetActiveCardsFromNames(const std::vector<std::string>& cards) const override;
  std::vector<CardPtr> GetDeckCards(const std::string& deckId) const override;
  std::optional<std::vector<CardPtr>> GetActiveDeckCards() const override;
  std::vector<CardPtr> GetActiveDeckBatCards() const override;
  std::vector<CardPtr> GetActiveDeckBowlCards() const override;
  std::vector<CardPtr> GetActiveDeckBatCards(const std::string& deckName) const override;
  std::vector<CardPtr> GetActiveDeckBowlCards(const std::string& deckName) const override;
  void AddBonus(int coins) override { meta_.coins += coins; }
  void SetPlayerHonor(int honor) override { meta_.honor = honor; }
  void SetPlayerCoins(int coins) override { meta_.coins = coins; }
  void ReduceBonus(int coins) override { meta_.coins -= coins; }
  void AddBonus(const std::string& cardName, const std::string& cardLevel) override;
  void UpdateProfileIcon(const std::string& iconName) override { meta_.icon = iconName; }
  void UpdateProfile() override {}
  void PendingTutorialModules(TutorialModules& modules) override;

  const std::vector<std::shared_ptr<IPlayerDeck>>& Decks() const { return m_decks; }

 private:
  // The named deck's active cards, leaving out those of `type`.
  std::vector<CardPtr> getActiveDeckCards(common::CardType type, const std::string& deckName) const;
  const IPlayerDeck* FindDeck(const std::string& deckName) const;

  std::map<std::string, CardPtr> m_cardsCollection;
  std::map<std::string, CardPtr> m_activeCardCollection;
  std::vector<std::shared_ptr<IPlayerDeck>> m_decks;
  SharedTexts m_availableEmojis = std::make_shared<std::vector<std::string>>();
  SharedTexts m_proTipsList = std::make_shared<std::vector<std::string>>();
  SharedTexts m_pendingTutorialModules = std::make_shared<std::vector<std::string>>();
  PlayerMetaData meta_;
  std::string m_tournamentId;
  std::string m_tournamentRemovedId;
  bool m_isCardsRetriction = false;
  std::vector<std::string> activeCards_;
};

}  // namespace com::tessarogames::data
