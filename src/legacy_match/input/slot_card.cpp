/*
 * Carries a card through a drag: following starts by selecting it and keeping a copy of the
 * pointer event, each move refreshes that copy, and the drag ends by settling in a slot, being
 * released or returning home. The stored event is what lets the later steps find the dragged
 * object and the pointer, so it is cleared last.
 */
#include "legacy_match/input/slot_card.h"

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace CardMotion {

ClickCounter::Kind ClickCounter::Count(float now) {
  ++m_clickCount;
  Kind kind = Kind::Single;
  // With the 0.5 delay, clicks at 10.0 and 10.3 give a single and then a double, which zeroes the
  // count so that a third click starts a new pair. A second click at 10.5 is already late: it
  // counts as one and becomes the new starting time.
  if (m_clickCount > 2 || now - m_clickTime >= m_clickDelay) {
    m_clickCount = 1;
    m_clickTime = 0;
  } else if (m_clickCount == 2) {
    m_clickCount = 0;
    m_clickTime = 0;
    kind = Kind::Double;
  }
  if (kind == Kind::Single) m_clickTime = now;
  return kind;
}

template <class Base>
engine::ui::CanvasGroup& SlotCardOf<Base>::Group() {
  if (!group_) {
    auto* group = this->node().template Get<engine::ui::CanvasGroup>();
    group_ = group ? group : &this->node().template Add<engine::ui::CanvasGroup>();
  }
  return *group_;
}

template <class Base>
void SlotCardOf<Base>::SetBlocksRaycasts(bool block) {
  Group().blocksRaycasts = block;
}

template <class Base>
void SlotCardOf<Base>::Centre() {
  this->node().anchoredPosition = {};
}

template <class Base>
void SlotCardOf<Base>::LoseDraggedObject() {
  if (!m_eventData) return;
  m_eventData->pointerDrag.Reset();
  // The stored event is a copy, so clearing its dragged object does not reach the engine; the
  // event system has to be told by pointer id.
  if (auto* events = engine::ui::EventSystem::Of(this->GetRuntime()))
    events->ForgetDrag(m_eventData->pointerId);
}

template <class Base>
void SlotCardOf<Base>::Settle(engine::Node& dropTransform, bool centre) {
  m_dropped = true;
  SetBlocksRaycasts(false);
  m_selected = false;
  this->node().SetParent(dropTransform, false);
  if (centre) Centre();
  LoseDraggedObject();
  m_eventData.reset();
}

template <class Base>
void SlotCardOf<Base>::ReleaseDrag(bool centreDragged) {
  if (m_eventData) {
    // Centring comes first, because the next call clears the reference to the dragged object.
    if (centreDragged && m_eventData->pointerDrag) m_eventData->pointerDrag->anchoredPosition = {};
    LoseDraggedObject();
  }
  m_eventData.reset();
  m_selected = m_dropped = false;
}

template <class Base>
void SlotCardOf<Base>::FollowPointer(const engine::ui::PointerEventData& e, const engine::Node& plane,
                                     bool takeRotation) {
  // The canvas is the world: the pointer's canvas point lies on every card's plane.
  globalMousePos = {e.position.x, e.position.y, plane.WorldPosition().z};
  this->node().SetWorldPosition(globalMousePos);
  if (takeRotation) this->node().localEuler = plane.localEuler;
}

template <class Base>
void SlotCardOf<Base>::BeginFollowing(engine::ui::PointerEventData& e, bool takeRotation) {
  if (auto* events = engine::ui::EventSystem::Of(this->GetRuntime())) events->selectedObject = &this->node();
  m_eventData = e;
  m_selected = true;
  SetBlocksRaycasts(false);
  this->node().SetAsLastSibling();
  FollowPointer(e, this->node(), takeRotation);
}

template <class Base>
void SlotCardOf<Base>::KeepFollowing(engine::ui::PointerEventData& e, bool takeRotation) {
  m_eventData = e;
  FollowPointer(e, e.pointerDrag ? *e.pointerDrag : this->node(), takeRotation);
}

template <class Base>
bool SlotCardOf<Base>::Unselect() {
  // The selected flag stays set on success; the caller's release clears it.
  if (!m_selected) return false;
  Centre();
  m_originPostion = {};
  SetBlocksRaycasts(false);
  return true;
}

template <class Base>
void SlotCardOf<Base>::ReturnToSlot() {
  m_selected = m_dropped = false;
  Centre();
  m_originPostion = {};
  SetBlocksRaycasts(true);
}

template <class Base>
engine::Vec2 SlotCardOf<Base>::ScreenPoint() const {
  engine::Vec3 world = this->node().WorldPosition();
  return {world.x, world.y};
}

// The template bodies live in this source file, so another base class needs its own instantiation
// here or its users will not link.
template class SlotCardOf<engine::Component>;
template class SlotCardOf<engine::View>;

}  // namespace CardMotion
