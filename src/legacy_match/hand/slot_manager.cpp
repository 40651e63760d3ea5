/*
 * Moves card views between two lists, the hand and the pool of spares. A view leaves the pool
 * through GetCardView, is filled and tweened into a slot, leaves the hand through SetToPlayed and
 * comes back to the pool through OnTurnCompleted; Clear returns the whole hand at once. Pointer
 * and drop events, heard while the component is enabled, decide which cards accept touches.
 * m_upcomingCardsSlot has to be set beforehand, since new and spare views are parked under it.
 */
#include "legacy_match/hand/slot_manager.h"

#include <random>
#include "foundation/theme/kit.h"

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/scene/listener.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"
#include "legacy_match/input/drop_behaviour.h"

namespace com::tessarogames::game::v2 {

using StandalonePointer::StandalonePointerInput;

void SlotManager::OnEnable() {
  // These events are static, shared by all inputs and drop areas, so the handlers get a node and
  // must compare it with the cards of this hand.
  DragAndDropBehaviour::DropBehaviour::onItemDropEvent.AddListener(*this, &SlotManager::onItemDrop);
  StandalonePointerInput::onPointerDownEvent.AddListener(*this, &SlotManager::onPointerDown);
  StandalonePointerInput::onPointerUpEvent.AddListener(*this, &SlotManager::onPointerUp);
}

void SlotManager::OnDisable() {
  DragAndDropBehaviour::DropBehaviour::onItemDropEvent.RemoveListener(*this, &SlotManager::onItemDrop);
  StandalonePointerInput::onPointerDownEvent.RemoveListener(*this, &SlotManager::onPointerDown);
  StandalonePointerInput::onPointerUpEvent.RemoveListener(*this, &SlotManager::onPointerUp);
}

GamePlayCardView& SlotManager::GetCardView() {
  // Spares are reused oldest first. References whose view is gone are dropped on the way, and only
  // an exhausted pool leads to a new view.
  while (!m_pool.empty()) {
    engine::Ref<GamePlayCardView> view = m_pool.front();
    m_pool.pop_front();
    if (!view) continue;
    view->Reset();
    return *view;
  }
  GamePlayCardView& view = cardTemplateView(m_upcomingCardsSlot->node());
  // Puts the new view at the parking slot's position, so its move into the hand starts from there.
  view.node().SetWorldPosition(m_upcomingCardsSlot->node().WorldPosition());
  return view;
}

void SlotManager::SetTouchable(GamePlayCardView& card, bool touchable) { card.EnableRayCast(touchable); }

void SlotManager::Initialize(const std::vector<data::CardPtr>& handCards, const CardRestriction& restriction,
                             std::function<void()> onComplete) {
  init(0, handCards, restriction, std::move(onComplete));
}

// Deals card i and calls itself for i + 1 when the move ends, so cards arrive one by one. The
// arguments are taken by value because each step must outlive the caller while its tween runs.
void SlotManager::init(std::size_t i, std::vector<data::CardPtr> cards, CardRestriction restriction,
                       std::function<void()> onComplete) {
  // Every ending calls onComplete. With 4 slots and 3 cards, i = 3 logs a warning and ends; with 4
  // slots and 5 cards, i = 4 ends silently and the fifth card is not dealt. A null card ends the
  // deal as well.
  if (i >= m_cardSlots.size() || i >= cards.size() || !cards[i]) {
    if (i < m_cardSlots.size()) {
      engine::log::Warn("the hand has {} slots but card {} of {} is missing; the deal ends here",
                        m_cardSlots.size(), i + 1, cards.size());
    }
    if (onComplete) onComplete();
    return;
  }
  GamePlayCardView& view = GetCardView();
  m_handCards.emplace_back(view);
  view.InitializeCard(*cards[i], restriction.cardRestriction, restriction.levelname, restriction.maximumLevel,
                      restriction.maximumCardsLevel);
  view.EnableCard(true);
  // A reused view may still carry the 0.85 opacity of a blocked card.
  view.Input().Group().alpha = 1;
  SetTouchable(view, false);
  engine::Ref<CardSlotView> slot = m_cardSlots[i];
  engine::Ref<GamePlayCardView> card(view);
  engine::Vec3 target{slot->SlotPosition().x, slot->SlotPosition().y, 0};
  engine::tween::Move(view.node(), target, m_cardMovementSpeed)
      .OnStart([slot, card] {
        // Keeping the world position avoids a jump when the parent changes. From here on the slot
        // has a child and counts as taken.
        if (slot && card) card->node().SetParent(slot->node(), true);
      })
      .OnComplete([card, next = engine::WhileAlive(*this, [this, i, cards, restriction, onComplete] {
                           init(i + 1, cards, restriction, onComplete);
                         })] {
        // Settles the card exactly on the slot's origin, depth included, before the next card is
        // dealt.
        if (card) card->node().SetLocalPosition({});
        next();
      });
}

void SlotManager::GetHandCard(const data::CardPtr& card, const CardRestriction& restriction) {
  if (!card) return;
  for (auto& slot : m_cardSlots) {
    if (!slot || !slot->IsFree()) continue;
    GamePlayCardView& view = GetCardView();
    m_handCards.emplace_back(view);
    view.InitializeCard(*card, restriction.cardRestriction, restriction.levelname, restriction.maximumLevel,
                        restriction.maximumCardsLevel);
    SetTouchable(view, false);
    // A drawn card arrives dimmed and untouchable; EnableRayCast(true) later restores both touch
    // and full opacity.
    view.Input().Group().alpha = 0.85f;
    view.EnableCard(true);
    engine::Ref<GamePlayCardView> ref(view);
    engine::Ref<CardSlotView> to = slot;
    engine::tween::Move(view.node(), {slot->SlotPosition().x, slot->SlotPosition().y, 0}, m_cardMovementSpeed)
        .OnStart([ref, to] {
          if (ref && to) ref->node().SetParent(to->node(), true);
        })
        .OnComplete([ref] {
          if (ref) ref->node().SetLocalPosition({});
        });
    return;
  }
}

// The view leaves the hand but does not enter the pool, so the caller holds it until
// OnTurnCompleted. With two cards of the same name only the first is taken; an unknown name gives
// null.
GamePlayCardView* SlotManager::SetToPlayed(const std::string& cardName) {
  for (auto it = m_handCards.begin(); it != m_handCards.end(); ++it) {
    if (*it && (*it)->cardName == cardName) {
      GamePlayCardView* view = it->Get();
      m_handCards.erase(it);
      return view;
    }
  }
  return nullptr;
}

GamePlayCardView* SlotManager::GetHintUsedCard(const std::string& hintCard) const {
  for (auto& card : m_handCards)
    if (card && card->cardName == hintCard) return card.Get();
  return nullptr;
}

GamePlayCardView* SlotManager::GetRandomCard() const {
  std::vector<GamePlayCardView*> live;
  for (auto& card : m_handCards)
    if (card) live.push_back(card.Get());
  if (live.empty()) return nullptr;
  // A card the player has already selected is preferred to a random one.
  for (GamePlayCardView* card : live)
    if (card->selected()) return card;
  static std::mt19937 random{std::random_device{}()};
  // The distribution includes both ends, hence size() - 1: three live cards give an index from 0
  // to 2. The empty case has to be ruled out first, or the subtraction would wrap around.
  return live[std::uniform_int_distribution<std::size_t>(0, live.size() - 1)(random)];
}

void SlotManager::EnableRayCast(bool enable) {
  for (auto& card : m_handCards) {
    if (!card) continue;
    card->EnableRayCast(enable);
    card->SetAlpha(enable ? 1 : 0.85f);
  }
}

// Counterpart of SetToPlayed: hides the view and parks it under the upcoming slot, which takes it
// away from its previous parent.
void SlotManager::OnTurnCompleted(GamePlayCardView& view) {
  m_pool.emplace_back(view);
  view.EnableCard(false);
  view.node().SetParent(m_upcomingCardsSlot->node(), false);
  view.node().anchoredPosition = {};
}

void SlotManager::Clear() {
  for (auto& card : m_handCards) {
    if (!card) continue;
    card->EnableCard(false);
    card->Input().Group().alpha = 1;
    // Moving the cards out also frees their slots for the next deal, since IsFree counts children.
    card->node().SetParent(m_upcomingCardsSlot->node(), false);
    m_pool.push_back(card);
  }
  m_handCards.clear();
}

// Once one card is dropped, the whole hand is detached and blocked. The dropped card keeps its
// opacity while the others fade to 0.85.
void SlotManager::onItemDrop(engine::Node& rect) {
  for (auto& card : m_handCards) {
    if (!card) continue;
    if (&card->node() == &rect) {
      card->Detach();
      card->EnableRayCast(false);
    } else {
      card->EnableRayCast(false);
      card->SetAlpha(0.85f);
      card->Detach();
      theme::Hide(m_AutoDeployAlertPopup);
    }
  }
}

// While the drop area is open, the pressed card is left alone and the rest are blocked, so only
// one card can be dragged. While it is closed, the pressed card is detached and blocked too.
void SlotManager::onPointerDown(engine::Node& obj) {
  bool open = DragAndDropBehaviour::DropBehaviour::m_availability;
  for (auto& card : m_handCards) {
    if (!card || (open && &card->node() == &obj)) continue;
    card->Detach();
    card->EnableRayCast(false);
  }
}

void SlotManager::onPointerUp(engine::Node& obj) {
  bool open = DragAndDropBehaviour::DropBehaviour::m_availability;
  for (auto& card : m_handCards) {
    if (!card || (open && &card->node() == &obj)) continue;
    card->Detach();
    // Undoes the block from onPointerDown only while the drop area is open; otherwise the cards
    // stay untouchable.
    card->EnableRayCast(open);
  }
}

}  // namespace com::tessarogames::game::v2
