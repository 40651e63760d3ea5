#pragma once
// What pointer handlers receive, and the handler interfaces. A component takes an event by deriving from
// the interface; the event goes to the node under the pointer or its nearest ancestor that takes it.
#include "engine/core/math.h"
#include "engine/scene/ref.h"

namespace engine {
class Node;
}

namespace engine::ui {

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;       // canvas units
  Vec2 delta;          // since the last event of this pointer
  Vec2 pressPosition;  // where it went down
  Vec2 scrollDelta;    // wheel events
  int clickCount = 0;  // 2 for a double tap
  bool dragging = false;
  Ref<Node> hit;  // the node under the pointer
  // The node whose handler takes the drag, from the drag's start; a handler may empty it (a drop that
  // settles the dragged object), and then the drag gets no further drag or end-drag callbacks.
  Ref<Node> pointerDrag;
};

class IPointerDown {
 public:
  virtual ~IPointerDown() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUp {
 public:
  virtual ~IPointerUp() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
// Released over the node that took the press, without having become a drag.
class IPointerClick {
 public:
  virtual ~IPointerClick() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IPointerEnter {
 public:
  virtual ~IPointerEnter() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExit {
 public:
  virtual ~IPointerExit() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
// Sent at the press to whoever would take a drag (a scroll view stops gliding).
class IInitializeDrag {
 public:
  virtual ~IInitializeDrag() = default;
  virtual void OnInitializeDrag(PointerEventData& e) = 0;
};
class IBeginDrag {
 public:
  virtual ~IBeginDrag() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
// Taking drags is what makes a node the drag target: IBeginDrag and IEndDrag alone don't.
class IDrag {
 public:
  virtual ~IDrag() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDrag {
 public:
  virtual ~IEndDrag() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
// Released over this node at the end of a drag, before the dragged handler's end of drag.
class IDrop {
 public:
  virtual ~IDrop() = default;
  virtual void OnDrop(PointerEventData& e) = 0;
};
class IScroll {
 public:
  virtual ~IScroll() = default;
  virtual void OnScroll(PointerEventData& e) = 0;
};

}  // namespace engine::ui
