#include "legacy_match/records/player.h"

namespace com::tessarogames::data {

void Player::Init(PlayerObject& player) {
  // The emoji and tip lists are shared with the object they came from, so emptying them here empties that
  // object's lists too.
  m_decks.clear();
  m_cardsCollection.clear();
  m_activeCardCollection.clear();
  m_availableEmojis->clear();
  m_proTipsList->clear();
  meta_ = PlayerMetaData{};

  for (const Card& card : player.allCards) m_cardsCollection[card.name] = std::make_shared<Card>(card);
  for (const Card& card : player.activeCards)
    m_activeCardCollection[card.name] = std::make_shared<Card>(card);
  for (const PlayerDeck& deck : player.decks) m_decks.push_back(std::make_shared<PlayerDeck>(deck));
  meta_ = player.meta;
  if (!player.availableEmojis) player.availableEmojis = std::make_shared<std::vector<std::string>>();
  if (!player.proTipsList) player.proTipsList = std::make_shared<std::vector<std::string>>();
  m_availableEmojis = player.availableEmojis;
  m_proTipsList = player.proTipsList;
}

CardPtr Player::GetCard(const std::string& cardName) const {
  auto it = m_cardsCollection.find(cardName);
  return it == m_cardsCollection.end() ? nullptr : it->second;
}

CardPtr Player::GetActiveCard(const std::string& cardName) const {
  auto it = m_activeCardCollection.find(cardName);
  return it == m_activeCardCollection.end() ? nullptr : it->second;
}

std::vector<CardPtr> Player::UpdateCardFromDeck(const std::vector<std::string>& cards,
                                                const std::string& levelName) {
  for (const std::string& name : cards)
    if (CardPtr card = GetActiveCard(name)) card->SetLevelName(levelName);
  return std::vector<CardPtr>(cards.size());
}

std::vector<CardPtr> Player::GetCardsFromNames(const std::vector<std::string>& cards) const {
  std::vector<CardPtr> out;
  out.reserve(cards.size());
  for (const std::string& name : cards) out.push_back(GetCard(name));
  return out;
}

std::vector<CardPtr> Player::GetActiveCardsFromNames(const std::vector<std::string>& cards) const {
  std::vector<CardPtr> out;
  out.reserve(cards.size());
  for (const std::string& name : cards) out.push_back(GetActiveCard(name));
  return out;
}

std::vector<CardPtr> Player::GetDeckCards(const std::string&) const {
  throw NotImplementedError("Player::GetDeckCards");
}

const IPlayerDeck* Player::FindDeck(const std::string& deckName) const {
  for (const auto& deck : m_decks)
    if (deck->DeckName() == deckName) return deck.get();
  return nullptr;
}

std::optional<std::vector<CardPtr>> Player::GetActiveDeckCards() const {
  const IPlayerDeck* deck = FindDeck(meta_.activeDeck);
  if (!deck) return std::nullopt;
  return GetActiveCardsFromNames(deck->GetDeck());
}

std::vector<CardPtr> Player::getActiveDeckCards(common::CardType type, const std::string& deckName) const {
  std::vector<CardPtr> out;
  const IPlayerDeck* deck = FindDeck(deckName);
  if (!deck) return out;
  for (const std::string& name : deck->GetDeck()) {
    CardPtr card = GetActiveCard(name);
    if (card && card->GetCardType() != type) out.push_back(card);
  }
  return out;
}

// Leaving out the other kind keeps all-rounders in both lists.
std::vector<CardPtr> Player::GetActiveDeckBatCards() const {
  return getActiveDeckCards(common::CardType::BOWLING, meta_.activeDeck);
}
std::vector<CardPtr> Player::GetActiveDeckBowlCards() const {
  return getActiveDeckCards(common::CardType::BATTING, meta_.activeDeck);
}
std::vector<CardPtr> Player::GetActiveDeckBatCards(const std::string& deckName) const {
  return getActiveDeckCards(common::CardType::BOWLING, deckName);
}
std::vector<CardPtr> Player::GetActiveDeckBowlCards(const std::string& deckName) const {
  return getActiveDeckCards(common::CardType::BATTING, deckName);
}

void Player::AddBonus(const std::string& cardName, const std::string& cardLevel) {
  if (CardPtr card = GetCard(cardName)) card->UpgradeCard(cardLevel);
}

void Player::PendingTutorialModules(TutorialModules& modules) {
  if (!modules.pendingModules) modules.pendingModules = std::make_shared<std::vector<std::string>>();
  m_pendingTutorialModules = modules.pendingModules;
}

}  // namespace com::tessarogames::data
