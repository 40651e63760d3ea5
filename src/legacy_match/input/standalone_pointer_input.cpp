/*
 * Passes each pointer callback first to the card's own listener, if set, and then to the shared
 * events. The click counter decides between the click and double-click notices, and a slot that
 * hears the double click answers through the drop release. Once a card counts as dropped, its
 * presses and releases reach the listener alone.
 */
#include "legacy_match/input/standalone_pointer_input.h"

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace StandalonePointer {

void StandalonePointerInput::OnPointerDown(engine::ui::PointerEventData&) {
  if (Listener) Listener->OnMousePress();
  if (!m_dropped) onPointerDownEvent.Dispatch(Rect());
}

void StandalonePointerInput::OnPointerUp(engine::ui::PointerEventData&) {
  if (Listener) Listener->OnMouseLeave();
  if (!m_dropped) onPointerUpEvent.Dispatch(Rect());
}

void StandalonePointerInput::OnInitializeDrag(engine::ui::PointerEventData&) {
  m_originPostion = ScreenPoint();
  if (Listener) Listener->OnPointerInitialize();
  onPointerInitEvent.Dispatch(Rect());
}

void StandalonePointerInput::OnPointerClick(engine::ui::PointerEventData&) {
  m_doubleClicked =
      clicks.Count(static_cast<float>(GetRuntime().time)) == CardMotion::ClickCounter::Kind::Double;
  if (m_doubleClicked) {
    if (Listener) Listener->OnMouseDoubleClick();
    onDoubleClickEvent.Dispatch(*this, Rect());
    return;
  }
  if (Listener) Listener->OnMouseClick();
  onPointerClickEvent.Dispatch(Rect());
}

// The double-click flag is left as the last click set it, so after a single click a card placed
// this way stays marked as dropped.
void StandalonePointerInput::AutoDrop() { onDoubleClickEvent.Dispatch(*this, Rect()); }

void StandalonePointerInput::OnDropRelease(engine::Node& dropTransform) {
  Settle(dropTransform, false);
  if (Listener) Listener->OnDropSuccess();
  // A card placed by double click still reports presses and releases.
  if (m_doubleClicked) m_dropped = false;
}

void StandalonePointerInput::OnDropFailed(engine::ui::PointerEventData*) {
  m_dropped = false;
  if (Listener) Listener->OnDropFailed();
  Detach();
  m_originPostion = {};
  // This must follow the detach, which turns ray blocking off for a selected card.
  SetBlocksRaycasts(true);
}

void StandalonePointerInput::Detach() {
  if (Unselect()) clear();
}

void StandalonePointerInput::setPosition(engine::Vec2 xy, float z) {
  node().SetWorldPosition({xy.x, xy.y, z});
}

}  // namespace StandalonePointer
