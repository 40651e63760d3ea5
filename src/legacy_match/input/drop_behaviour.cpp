/*
 * Gives this slot a card by two routes: an engine drop that lands on it, or the shared
 * double-click event it hears while enabled. Both pass the same gate, a slot marked for the
 * player's cards and an open shared permission, and both shut that permission before anything
 * else. Nothing here opens it again; that takes a call to SetAvailability.
 */
#include "legacy_match/input/drop_behaviour.h"

#include "engine/animation/tweens.h"
#include "engine/scene/node.h"
#include "foundation/analytics/firebase_controller.h"
#include "legacy_match/hand/game_play_card_view.h"
#include "services/analytics.h"

namespace DragAndDropBehaviour {

bool DropBehaviour::availability() const { return node().ChildCount() == 0; }

void DropBehaviour::OnEnable() {
  StandalonePointer::StandalonePointerInput::onDoubleClickEvent.AddListener(*this,
                                                                            &DropBehaviour::onDoubleClick);
}

void DropBehaviour::OnDisable() {
  StandalonePointer::StandalonePointerInput::onDoubleClickEvent.RemoveListener(*this,
                                                                               &DropBehaviour::onDoubleClick);
}

void DropBehaviour::ReportDropFault(const char* reason) {
  if (auto* attribution = services::Attribution::Current())
    attribution->TrackEvent("drop_behaviour", {{"on_drop", reason}});
  if (auto controller = foundation::FirebaseController::Instance)
    controller->LogFirebaseEvent("drop_behaviour", "on_drop", reason);
}

void DropBehaviour::OnDrop(engine::ui::PointerEventData& e) {
  if (!m_playerCotainer || !m_availability) return;
  m_availability = false;
  if (!e.pointerDrag) return ReportDropFault("drag_obj_is_null");
  auto* card = e.pointerDrag->Get<com::tessarogames::game::v2::GamePlayCardView>();
  if (!card) return ReportDropFault("drag_obj_doesnt_have_game+play_card_view");
  onItemDropEvent.Dispatch(card->node());
  card->Input().OnDropRelease(Rect());
}

void DropBehaviour::onDoubleClick(StandalonePointer::IDropRelease& drop, engine::Node& rect) {
  if (!m_playerCotainer || !m_availability) return;
  // Each enabled slot hears the same double click. Shutting the shared permission here makes the
  // slots called later return early, so one click fills one slot.
  m_availability = false;
  engine::Ref<engine::Node> slot(node());
  StandalonePointer::IDropRelease* target = &drop;
  engine::Ref<engine::Node> card(rect);
  engine::tween::Move(rect, node().WorldPosition(), 0.15f).OnStart([slot, card, target] {
    // The target is a raw pointer, so it is used only while the card's reference still holds.
    if (slot && card) target->OnDropRelease(*slot);
  });
  onItemDropEvent.Dispatch(rect);
}

}  // namespace DragAndDropBehaviour
