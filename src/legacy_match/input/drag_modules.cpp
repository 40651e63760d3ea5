#include "legacy_match/input/drag_modules.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/event_system.h"

namespace {

using CardMotion::ClickCounter;

float Now(const engine::Component& c) { return static_cast<float>(c.GetRuntime().time); }

void SelectForDrag(engine::Component& c) {
  if (auto* events = engine::ui::EventSystem::Of(c.GetRuntime())) events->selectedObject = &c.node();
}

}  // namespace

namespace StandaloneDrag {

void StandaloneClickModule::OnPointerDown(engine::ui::PointerEventData&) {
  m_doubleClicked = false;
  if (clicks.Count(Now(*this)) == ClickCounter::Kind::Double) {
    m_doubleClicked = true;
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

void StandaloneDragModule::OnInitializeDrag(engine::ui::PointerEventData&) {
  if (Listener) Listener->OnPointerInitialize();
  m_originPostion = ScreenPoint();
  onPointerInitEvent.Dispatch(Rect());
}

void StandaloneDragModule::OnBeginDrag(engine::ui::PointerEventData& e) {
  SelectForDrag(*this);
  m_eventData = e;
  m_selected = true;
  SetBlocksRaycasts(false);
  node().SetAsLastSibling();
  FollowPointer(e, node(), false);
  if (Listener) Listener->OnBeginDrag();
  onDragBeginEvent.Dispatch(Rect());
}

void StandaloneDragModule::OnDrag(engine::ui::PointerEventData& e) {
  m_eventData = e;
  FollowPointer(e, e.pointerDrag ? *e.pointerDrag : node(), false);
  if (Listener) Listener->OnDrag();
  onDragEvent.Dispatch(Rect());
}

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
  m_selected = m_dropped = false;
  Centre();
  m_originPostion = {};
  SetBlocksRaycasts(true);
  if (Listener) Listener->OnDropFailed();
}

void StandaloneDragModule::Detach() {
  if (!m_selected) return;
  Centre();
  m_originPostion = {};
  SetBlocksRaycasts(false);
  OnDragRelease();
}

}  // namespace StandaloneDrag

namespace com::tessarogames::game::v2 {

void CustomDragModule::OnEndDrag(engine::ui::PointerEventData& e) {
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
  SelectForDrag(*this);
  m_eventData = e;
  m_selected = true;
  SetBlocksRaycasts(false);
  node().SetAsLastSibling();
  FollowPointer(e, node(), true);
  onDragBeginEvent.Dispatch(Rect());
}

void BaseDrag::OnDrag(engine::ui::PointerEventData& e) {
  m_eventData = e;
  FollowPointer(e, e.pointerDrag ? *e.pointerDrag : node(), true);
  onDragEvent.Dispatch(Rect());
}

void BaseDrag::OnEndDrag(engine::ui::PointerEventData& e) {
  m_eventData = e;
  if (m_doubleClicked) return;
  if (!m_dropped) OnDropFailed(&e);
  OnDragRelease();
  onDragEndEvent.Dispatch(Rect());
}

void BaseDrag::OnDropRelease(engine::Node& dropTransform) {
  Settle(dropTransform, true);
  if (m_doubleClicked) m_selected = m_dropped = false;
}

void BaseDrag::OnDropFailed(engine::ui::PointerEventData*) {
  if (m_dropped) return;
  m_selected = m_dropped = false;
  Centre();
  m_originPostion = {};
  SetBlocksRaycasts(true);
}

void BaseDrag::Detach() {
  if (!m_selected) return;
  Centre();
  m_originPostion = {};
  SetBlocksRaycasts(false);
  ReleaseDrag(false);
}

void BaseDrag::OnDragRelease() {
  ReleaseDrag(false);
  m_doubleClicked = false;
}

void ClickBehaviour::OnPointerDown(engine::ui::PointerEventData&) {
  m_doubleClicked = false;
  if (clicks.Count(Now(*this)) == ClickCounter::Kind::Double) {
    m_doubleClicked = true;
    ActiveDoubleClick();
    return;
  }
  engine::log::Info("Down");
  onPointerDownEvent.Dispatch(node());
}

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
