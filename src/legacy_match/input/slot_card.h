#pragma once
// What every card of the legacy drag-and-drop kit shares, whichever family moves it: counting clicks (or
// presses) towards a double, following the pointer, and settling into a slot or going back to its own.
#include <optional>

#include "engine/context/context.h"
#include "engine/context/signal.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/events.h"

namespace engine::ui {
class CanvasGroup;
}

namespace CardMotion {

// What a card tells its listener, by family: the click notices and the drag notices. The pointer input's
// listener hears both.
class IClickListener {
 public:
  virtual ~IClickListener() = default;
  virtual void OnMousePress() = 0;
  virtual void OnMouseLeave() = 0;
  virtual void OnMouseClick() = 0;
  virtual void OnMouseDoubleClick() = 0;
};

class IDragListener {
 public:
  virtual ~IDragListener() = default;
  virtual void OnPointerInitialize() = 0;
  virtual void OnBeginDrag() = 0;
  virtual void OnDrag() = 0;
  virtual void OnEndDrag() = 0;
  virtual void OnDropSuccess() = 0;
  virtual void OnDropFailed() = 0;
};

// A card that a slot can take.
class IDropRelease {
 public:
  virtual ~IDropRelease() = default;
  virtual void OnDropRelease(engine::Node& dropTransform) = 0;
};

class IDragRelease {
 public:
  virtual ~IDragRelease() = default;
  virtual void OnDragRelease() = 0;
};

// The shared events of a card family, one set per `Family`; each carries the card's rectangle.
template <class Family>
struct DragEvents {
  static inline engine::Signal<engine::Node&> onPointerInitEvent;
  static inline engine::Signal<engine::Node&> onDragBeginEvent;
  static inline engine::Signal<engine::Node&> onDragEvent;
  static inline engine::Signal<engine::Node&> onDragEndEvent;
};

// A double click also hands over the card, as what its slots take (`Released`).
template <class Family, class Released>
struct ClickEvents {
  static inline engine::Signal<Released&, engine::Node&> onDoubleClickEvent;
  static inline engine::Signal<engine::Node&> onPointerUpEvent;
  static inline engine::Signal<engine::Node&> onPointerClickEvent;
  static inline engine::Signal<engine::Node&> onPointerDownEvent;
};

// A second click less than the delay after the last single click is a double; a third count, or a late
// click, starts again at one.
struct ClickCounter {
  enum class Kind { Single, Double };
  int m_clickCount = 0;
  float m_clickTime = 0;  // game time of the last single click
  float m_clickDelay = 0.5f;
  Kind Count(float now);
};

// `Base` is the component kind the card is: a plain component, or a view of the context framework.
template <class Base>
class SlotCardOf : public Base {
 public:
  // The card's own rectangle: the node it sits on.
  engine::Node& Rect() const { return this->node(); }
  // Its opacity and hit blocking, made on first use when the node has none.
  engine::ui::CanvasGroup& Group();
  bool selected() const { return m_selected; }
  bool dropped() const { return m_dropped; }
  bool isDoubleClick() const { return m_doubleClicked; }

 protected:
  void SetBlocksRaycasts(bool block);
  void Centre();
  // Becomes a child of the slot with its local layout values (centred when asked), lets pointers through,
  // and the drag in progress loses its dragged object.
  void Settle(engine::Node& dropTransform, bool centre);
  // Forgets the drag in progress; the dragged object is centred first when asked.
  void ReleaseDrag(bool centreDragged);
  // The drag in progress gets no further drag callbacks from the engine.
  void LoseDraggedObject();
  // Puts the card at the pointer on the plane of `plane`, taking its rotation when asked.
  void FollowPointer(const engine::ui::PointerEventData& e, const engine::Node& plane, bool takeRotation);
  // A drag begins: the card is selected, drawn on top, lets pointers through and goes to the pointer.
  void BeginFollowing(engine::ui::PointerEventData& e, bool takeRotation);
  // The pointer moved during the drag: the card follows it on the dragged object's plane.
  void KeepFollowing(engine::ui::PointerEventData& e, bool takeRotation);
  // A selected card goes back to the centre of its slot and lets pointers through; false when it was not
  // selected. The caller then forgets the drag its own way.
  bool Unselect();
  // The drop missed: the card is back in its own slot, unselected, and blocks pointers again.
  void ReturnToSlot();
  engine::Vec2 ScreenPoint() const;

  std::optional<engine::ui::PointerEventData> m_eventData;
  engine::Vec2 m_originPostion;
  engine::Vec3 globalMousePos;
  bool m_selected = false;
  bool m_dropped = false;
  bool m_doubleClicked = false;
  ClickCounter clicks;

 private:
  engine::Ref<engine::ui::CanvasGroup> group_;
};

using SlotCard = SlotCardOf<engine::Component>;
using SlotCardView = SlotCardOf<engine::View>;

}  // namespace CardMotion
