#include "legacy_match/input/slot_card.h"

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace CardMotion {

ClickCounter::Kind ClickCounter::Count(float now) {
  ++m_clickCount;
  Kind kind = Kind::Single;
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

engine::ui::CanvasGroup& SlotCard::Group() {
  if (!group_) {
    auto* group = node().Get<engine::ui::CanvasGroup>();
    group_ = group ? group : &node().Add<engine::ui::CanvasGroup>();
  }
  return *group_;
}

void SlotCard::SetBlocksRaycasts(bool block) { Group().blocksRaycasts = block; }

void SlotCard::Centre() { node().anchoredPosition = {}; }

void SlotCard::LoseDraggedObject() {
  if (!m_eventData) return;
  m_eventData->pointerDrag.Reset();
  if (auto* events = engine::ui::EventSystem::Of(GetRuntime())) events->ForgetDrag(m_eventData->pointerId);
}

void SlotCard::Settle(engine::Node& dropTransform, bool centre) {
  m_dropped = true;
  SetBlocksRaycasts(false);
  m_selected = false;
  node().SetParent(dropTransform, false);
  if (centre) Centre();
  LoseDraggedObject();
  m_eventData.reset();
}

void SlotCard::ReleaseDrag(bool centreDragged) {
  if (m_eventData) {
    if (centreDragged && m_eventData->pointerDrag) m_eventData->pointerDrag->anchoredPosition = {};
    LoseDraggedObject();
  }
  m_eventData.reset();
  m_selected = m_dropped = false;
}

void SlotCard::FollowPointer(const engine::ui::PointerEventData& e, const engine::Node& plane,
                             bool takeRotation) {
  // The canvas is the world: the pointer's canvas point lies on every card's plane.
  globalMousePos = {e.position.x, e.position.y, plane.WorldPosition().z};
  node().SetWorldPosition(globalMousePos);
  if (takeRotation) node().localEuler = plane.localEuler;
}

engine::Vec2 SlotCard::ScreenPoint() const {
  engine::Vec3 world = node().WorldPosition();
  return {world.x, world.y};
}

}  // namespace CardMotion
