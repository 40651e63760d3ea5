/*
 * Turns pointer events into click, drag and drop notifications. The StandaloneDrag modules tell an
 * optional Listener first and then dispatch a signal, while the DragAndDropBehaviour classes
 * mostly just signal. A drag passes through initialize, begin, drag and end, and one that ends
 * without a drop goes back to its slot through OnDropFailed. Double presses are recognized on
 * pointer down, and the flag set there suppresses the click that follows.
 */
#include "legacy_match/input/drag_modules.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace {

using CardMotion::ClickCounter;

float Now(const engine::Component& c) { return static_cast<float>(c.GetRuntime().time); }

}  // namespace

namespace StandaloneDrag {

void StandaloneClickModule::OnPointerDown(engine::ui::PointerEventData&) {
  // Recomputed on each press. Two quick taps give press, release and click, then double click and
  // release, with no second click.
  m_doubleClicked = clicks.Count(Now(*this)) == ClickCounter::Kind::Double;
  if (m_doubleClicked) {
    if (Listener) Listener->OnMouseDoubleClick();
    onDoubleClickEvent.Dispatch(*this, node());
    return;
  }
  if (Listener) Listener->OnMousePress();
  onPointerDownEvent.Dispatch(node());
}

void StandaloneClickModule::OnPointerUp(engine::ui::PointerEventData&) {
  if (Listener) Listener->OnMouseLeave();
  onPointerUpEvent.Dispatch(node());
}

void StandaloneClickModule::OnPointerClick(engine::ui::PointerEventData&) {
  if (m_doubleClicked) return;
  if (Listener) Listener->OnMouseClick();
  onPointerClickEvent.Dispatch(node());
}

void StandaloneClickModule::OnDropRelease(engine::Node& dropTransform) {
  if (Drag && Listener) Drag->OnDropRelease(dropTransform);
}

// The origin is taken here, before BeginFollowing can move anything.
void StandaloneDragModule::OnInitializeDrag(engine::ui::PointerEventData&) {
  if (Listener) Listener->OnPointerInitialize();
  m_originPostion = ScreenPoint();
  onPointerInitEvent.Dispatch(Rect());
}

void StandaloneDragModule::OnBeginDrag(engine::ui::PointerEventData& e) {
  BeginFollowing(e, false);
  if (Listener) Listener->OnBeginDrag();
  onDragBeginEvent.Dispatch(Rect());
}

void StandaloneDragModule::OnDrag(engine::ui::PointerEventData& e) {
  KeepFollowing(e, false);
  if (Listener) Listener->OnDrag();
  onDragEvent.Dispatch(Rect());
}

// A missed drop is settled first, so the listener hears OnDropFailed before OnEndDrag. The release
// comes last, after the signal; BaseDrag releases before it signals.
void StandaloneDragModule::OnEndDrag(engine::ui::PointerEventData& e) {
  m_eventData = e;
  if (!m_dropped) OnDropFailed(&e);
  if (Listener) Listener->OnEndDrag();
  onDragEndEvent.Dispatch(Rect());
  OnDragRelease();
}

void StandaloneDragModule::OnDropRelease(engine::Node& dropTransform) {
  Settle(dropTransform, true);
  if (Listener) Listener->OnDropSuccess();
}

void StandaloneDragModule::OnDropFailed(engine::ui::PointerEventData*) {
  ReturnToSlot();
  if (Listener) Listener->OnDropFailed();
}

// Releases only if Unselect reports true.
void StandaloneDragModule::Detach() {
  if (Unselect()) OnDragRelease();
}

}  // namespace StandaloneDrag

namespace com::tessarogames::game::v2 {

void CustomDragModule::OnEndDrag(engine::ui::PointerEventData& e) {
  // After a double click the whole end step is skipped: no return to the slot, no notification and
  // no release.
  if (doubleClick) return;
  StandaloneDragModule::OnEndDrag(e);
}

}  // namespace com::tessarogames::game::v2

namespace DragAndDropBehaviour {

void BaseDrag::OnInitializeDrag(engine::ui::PointerEventData&) {
  m_originPostion = ScreenPoint();
  onPointerInitEvent.Dispatch(Rect());
}

void BaseDrag::OnBeginDrag(engine::ui::PointerEventData& e) {
  BeginFollowing(e, true);
  onDragBeginEvent.Dispatch(Rect());
}

void BaseDrag::OnDrag(engine::ui::PointerEventData& e) {
  KeepFollowing(e, true);
  onDragEvent.Dispatch(Rect());
}

void BaseDrag::OnEndDrag(engine::ui::PointerEventData& e) {
  m_eventData = e;
  // The event data is still stored, but a double click skips the return, the release and the
  // signal.
  if (m_doubleClicked) return;
  if (!m_dropped) OnDropFailed(&e);
  OnDragRelease();
  onDragEndEvent.Dispatch(Rect());
}

void BaseDrag::OnDropRelease(engine::Node& dropTransform) {
  Settle(dropTransform, true);
  // OnEndDrag leaves early after a double click and never reaches the release, so the selection
  // and drop flags are cleared here.
  if (m_doubleClicked) m_selected = m_dropped = false;
}

void BaseDrag::OnDropFailed(engine::ui::PointerEventData*) {
  if (!m_dropped) ReturnToSlot();
}

void BaseDrag::Detach() {
  // Calls ReleaseDrag directly, so m_doubleClicked survives a detach; OnDragRelease would reset
  // it.
  if (Unselect()) ReleaseDrag(false);
}

void BaseDrag::OnDragRelease() {
  ReleaseDrag(false);
  m_doubleClicked = false;
}

void ClickBehaviour::OnPointerDown(engine::ui::PointerEventData&) {
  m_doubleClicked = clicks.Count(Now(*this)) == ClickCounter::Kind::Double;
  if (m_doubleClicked) {
    ActiveDoubleClick();
    return;
  }
  engine::log::Info("Down");
  onPointerDownEvent.Dispatch(node());
}

// Sets the flag itself, so a direct call also suppresses clicks until the next press recomputes
// it.
void ClickBehaviour::ActiveDoubleClick() {
  m_doubleClicked = true;
  onDoubleClickEvent.Dispatch(*this, node());
}

void ClickBehaviour::OnPointerUp(engine::ui::PointerEventData&) { onPointerUpEvent.Dispatch(node()); }

void ClickBehaviour::OnPointerClick(engine::ui::PointerEventData&) {
  if (m_doubleClicked) return;
  onPointerClickEvent.Dispatch(node());
}

}  // namespace DragAndDropBehaviour
