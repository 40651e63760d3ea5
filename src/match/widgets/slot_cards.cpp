/*
 * Moves cards between their slots and a drop position and keeps the hand's slot numbers in order.
 * Init creates a card, lists it in CardsList and slides it out; MoveCardAndDestroy slides one
 * away, unlists it and destroys it. GetSlot and UpdateSlot work on the hand's buttons instead.
 */
#include "match/widgets/slot_cards.h"

#include "engine/animation/tweens.h"
#include "engine/scene/listener.h"
#include "match/cards/resource_provide.h"
#include "match/deck/card_item_script.h"
#include "match/gameplay/player_action_panel_script.h"
#include "match/match_players.h"

namespace Tessaro::Pitchfall {

// Slots 4 to 6 reuse the places of 1 to 3, so 5 gives cardSlot2; any other number, 0 included,
// gives the opponent's slot.
engine::Ref<engine::Node> SlotCards::GetSlotPosition(int slot) const {
  switch (slot) {
    case 1:
    case 4:
      return cardSlot1;
    case 2:
    case 5:
      return cardSlot2;
    case 3:
    case 6:
      return cardSlot3;
    default:
      return opponentCardSlot;
  }
}

void SlotCards::Init(int slotcount, const engine::Ref<engine::Node>& dropPosition, const CallData& call) {
  if (call.id.empty() || !GameplayCard) return;
  mPlayer = LocalPlayer();
  CardItemScript& card = GameplayCard(node());
  engine::Node& view = card.node();
  // Placed before MoveCard runs, because the slide starts from wherever the card stands.
  if (auto slot = GetSlotPosition(slotcount)) view.SetWorldPosition(slot->WorldPosition());
  view.localEuler = {};
  view.localScale = scale;
  card.slotpos = slotcount;
  card.Setup(call);
  CardsList.emplace_back(card);
  MoveCard(view, dropPosition);
}

void SlotCards::MoveCard(engine::Node& card, const engine::Ref<engine::Node>& dropPosition) {
  if (!dropPosition) return;
  engine::Ref<engine::Node> moved(card);
  // Runs when the slide ends, by which time either node may be gone, so both are held as
  // references and tested again.
  engine::tween::Move(card, dropPosition->WorldPosition(), 1).OnComplete([moved, target = dropPosition] {
    if (moved && target) moved->SetParent(*target, true);
  });
}

void SlotCards::MoveCardAndDestroy(CardItemScript& card, const engine::Ref<engine::Node>& dropPosition) {
  engine::Ref<CardItemScript> view(card);
  // The card is put down and destroyed even if the slots have gone; only the list is theirs.
  auto forget = engine::WhileAlive(*this, [this](CardItemScript* gone) {
    // Also sweeps out entries whose card no longer exists.
    std::erase_if(CardsList, [gone](const auto& c) { return c == gone || !c; });
  });
  auto finish = [view, forget, dropPosition] {
    if (!view) return;
    if (dropPosition) view->node().SetParent(*dropPosition, true);
    forget(view.Get());
    view->node().Destroy();
  };
  // With nowhere to slide to, the card is unlisted and destroyed at once.
  if (!dropPosition) {
    finish();
    return;
  }
  engine::tween::Move(card.node(), dropPosition->WorldPosition(), 1.5f).OnComplete(finish);
}

// The first button with this name decides; 0 means there is no such card or no panel.
int SlotCards::GetSlot(const std::string& cardName) const {
  if (!playerCardActionPanelScript) return 0;
  for (const auto& button : playerCardActionPanelScript->CardButtons)
    if (button && button->Item.name == cardName) return button->slotcount;
  return 0;
}

void SlotCards::UpdateSlot(const std::string& cardName, const std::string& cardType) {
  if (!playerCardActionPanelScript) return;
  // Read once before the loop changes any numbers. An unknown name gives 0, which would shift
  // every button of the type numbered 1 or above, so the card must still be on its button.
  int slot = GetSlot(cardName);
  std::int16_t type = ResourceProvide::GetCardItemType(cardType);
  for (auto& button : playerCardActionPanelScript->CardButtons)
    if (button && button->Item.type == type && button->slotcount > slot) --button->slotcount;
}

// Closes the gap across all types: when the card in slot 3 goes, 4, 5 and 6 become 3, 4 and 5,
// while its own button keeps 3.
void SlotCards::UpdateSlot(const std::string& cardName) {
  if (!playerCardActionPanelScript) return;
  int slot = GetSlot(cardName);
  for (auto& button : playerCardActionPanelScript->CardButtons)
    if (button && button->slotcount > slot) --button->slotcount;
}

}  // namespace Tessaro::Pitchfall
