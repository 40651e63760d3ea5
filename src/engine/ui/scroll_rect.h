#pragma once
// A scroll view: its content node moves inside a clipped viewport under a drag or the wheel, glides on
// after a flick and springs back (or stops) at the ends. Positions are normalized per axis: 0 is the left or
// the bottom of the content, 1 the right or the top.
#include "engine/scene/component.h"
#include "engine/ui/events.h"
#include "engine/ui/signal.h"

namespace engine::ui {

class ScrollRect : public Component,
                   public IInitializeDrag,
                   public IBeginDrag,
                   public IDrag,
                   public IEndDrag,
                   public IScroll {
 public:
  enum class Movement { Unrestricted, Elastic, Clamped };

  Ref<Node> content;
  Ref<Node> viewport;  // this node when empty
  bool horizontal = false;
  bool vertical = true;
  Movement movementType = Movement::Elastic;
  float elasticity = 0.1f;  // seconds to spring back, roughly
  bool inertia = true;
  float decelerationRate = 0.135f;  // the share of speed kept after a second
  float scrollSensitivity = 1;      // content units per wheel unit
  Signal<Vec2> onValueChanged;

  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float x);
  Vec2 Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }
  bool Dragging() const { return dragging_; }

  void OnInitializeDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

 protected:
  void OnLateUpdate() override;

 private:
  struct Bounds {
    Rect view, content;  // in the content's parent space
  };
  Node& View() const;
  Bounds CurrentBounds() const;
  // How far the content must move (in its parent's space) to sit within bounds, were it moved by `delta`.
  Vec2 Offset(Vec2 delta) const;
  void SetContentPosition(Vec2 position);
  Vec2 LocalPointer(Vec2 canvas) const;

  bool dragging_ = false;
  Vec2 pointerStart_;
  Vec2 contentStart_;
  Vec2 velocity_;
  Vec2 previousPosition_;
  bool havePrevious_ = false;
  Vec2 lastNotified_{-1, -1};
};

}  // namespace engine::ui
