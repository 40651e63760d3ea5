#pragma once
// The player's hand on the legacy HUD: a row of slots, the card views in them, a pool of spare views,
// dealing and drawing with a short move into the slot, taking played cards out, and the touch rules while a
// card is pressed or dropped.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "legacy_match/hand/game_play_card_view.h"
#include "legacy_match/records/player.h"

namespace com::tessarogames::game::v2 {

// The card restriction handed to each card view unchanged.
struct CardRestriction {
  bool cardRestriction = false;
  std::string levelname;
  int maximumLevel = -1;
  std::string maximumCardsLevel;
};

class SlotManager : public engine::Component {
 public:
  // Builds a new card view under the given node; copied when the pool is empty.
  std::function<GamePlayCardView&(engine::Node& parent)> cardTemplateView;
  engine::Ref<CardSlotView> m_upcomingCardsSlot;
  std::vector<engine::Ref<CardSlotView>> m_cardSlots;
  float m_cardMovementSpeed = 0.15f;
  engine::Ref<engine::Node> m_AutoDeployAlertPopup;

  // Deals one card per slot, one after another; `onComplete` once the last is in place. With fewer cards
  // than slots the deal stops at the last card.
  void Initialize(const std::vector<data::CardPtr>& handCards, const CardRestriction& restriction,
                  std::function<void()> onComplete);
  // Draws one card into the first free slot; nothing without a card or a free slot.
  void GetHandCard(const data::CardPtr& card, const CardRestriction& restriction);
  GamePlayCardView& GetCardView();
  // Takes the first card of that name out of the hand.
  GamePlayCardView* SetToPlayed(const std::string& cardName);
  GamePlayCardView* GetHintUsedCard(const std::string& hintCard) const;
  // The selected card, else one at random; null for an empty hand.
  GamePlayCardView* GetRandomCard() const;
  void EnableRayCast(bool enable);
  void OnTurnCompleted(GamePlayCardView& view);
  void Clear();

  const std::vector<engine::Ref<GamePlayCardView>>& HandCards() const { return m_handCards; }
  int PoolSize() const { return static_cast<int>(m_pool.size()); }

  void onItemDrop(engine::Node& rect);
  void onPointerDown(engine::Node& obj);
  void onPointerUp(engine::Node& obj);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void init(std::size_t i, std::vector<data::CardPtr> cards, CardRestriction restriction,
            std::function<void()> onComplete);
  void SetTouchable(GamePlayCardView& card, bool touchable);

  std::vector<engine::Ref<GamePlayCardView>> m_handCards;
  std::deque<engine::Ref<GamePlayCardView>> m_pool;
};

}  // namespace com::tessarogames::game::v2
