/*
 * Moves a content node within a view by changing its anchoredPosition. Drag and wheel handlers
 * compute a wanted position, Offset says how far that lies out of bounds, and SetContentPosition
 * applies it and notifies listeners. OnLateUpdate does the rest over time: it springs back or
 * glides while no drag is on, and measures the speed during one so that release can carry it on.
 * Bounds are compared in the space of the content's parent, so most of the work needs a content
 * node that has one.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace engine::ui {
namespace {

float& On(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Min(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float Max(const Rect& r, int axis) { return axis == 0 ? r.Right() : r.Top(); }
float Extent(const Rect& r, int axis) { return axis == 0 ? r.w : r.h; }

// Pulling past the end gives less and less: the content follows the finger by a shrinking share.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
         (overStretching < 0 ? -1.f : 1.f);
}

// A critically damped spring toward `target`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // A step that would pass the target lands on it and stops, so a long frame can't make the spring
  // swing to the other side.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = 0;
  }
  return output;
}

}  // namespace

Node& ScrollRect::View() const { return viewport ? *viewport : node(); }

// Needs content to be set and to have a parent.
ScrollRect::Bounds ScrollRect::CurrentBounds() const {
  Bounds b;
  Node& c = *content;
  Node* parent = c.Parent();
  Vec3 p = c.LocalPosition();
  Rect r = c.LocalRect();
  b.content = {p.x + r.x * c.localScale.x, p.y + r.y * c.localScale.y, r.w * c.localScale.x,
               r.h * c.localScale.y};
  Node& view = View();
  if (&view == parent) {
    b.view = view.LocalRect();
  } else {
    Vec2 corners[4];
    view.WorldCorners(corners);
    // Opposite corners are enough for the rectangle; min and abs keep its size positive if the
    // view is flipped relative to the parent.
    Vec2 a = parent->WorldToLocal(corners[0]), z = parent->WorldToLocal(corners[2]);
    b.view = {std::min(a.x, z.x), std::min(a.y, z.y), std::abs(z.x - a.x), std::abs(z.y - a.y)};
  }
  return b;
}

// Zero means within bounds, or nothing to bound against; an axis that can't scroll stays zero.
// With a view of 0..100 and content at -50..150, a delta of 80 puts the content at 30..230 and
// leaves a gap of 30 below, so the answer is -30.
Vec2 ScrollRect::Offset(Vec2 delta) const {
  Vec2 offset;
  if (movementType == Movement::Unrestricted || !content || !content->Parent()) return offset;
  Bounds b = CurrentBounds();
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    float min = Min(b.content, axis) + On(delta, axis), max = Max(b.content, axis) + On(delta, axis);
    // Content shorter than the view counts as the view's size, grown around the content's pivot.
    float excess = Extent(b.view, axis) - Extent(b.content, axis);
    if (excess > 0) {
      // A view of 100 and content of 40 with its pivot at the top (1) leave 60, all added below:
      // the content then rests against the top edge.
      min -= excess * On(content->pivot, axis);
      max += excess * (1 - On(content->pivot, axis));
    }
    float minOffset = Min(b.view, axis) - min, maxOffset = Max(b.view, axis) - max;
    if (minOffset < -0.001f) {
      On(offset, axis) = minOffset;
    } else if (maxOffset > 0.001f) {
      On(offset, axis) = maxOffset;
    }
  }
  return offset;
}

void ScrollRect::SetContentPosition(Vec2 position) {
  if (!content) return;
  // A locked axis keeps its present position whatever the caller asks for.
  if (!horizontal) position.x = content->anchoredPosition.x;
  if (!vertical) position.y = content->anchoredPosition.y;
  content->anchoredPosition = position;
  Vec2 now = NormalizedPosition();
  if (!(now == lastNotified_)) {
    // Stored before the call, so a listener that sets the position again is compared with the new
    // value.
    lastNotified_ = now;
    onValueChanged.Invoke(now);
  }
}

// The parent's space stays put while the content moves; measured in the content's own space, the
// pointer would shift with every drag step.
Vec2 ScrollRect::LocalPointer(Vec2 canvas) const {
  Node* parent = content->Parent();
  return parent ? parent->WorldToLocal(canvas) : canvas;
}

Vec2 ScrollRect::NormalizedPosition() const {
  // An axis with nothing to scroll reports the start of a list: left for x, top for y.
  Vec2 out{0, 1};
  if (!content || !content->Parent()) return out;
  Bounds b = CurrentBounds();
  for (int axis = 0; axis < 2; ++axis) {
    float range = Extent(b.content, axis) - Extent(b.view, axis);
    if (range <= 0) continue;
    On(out, axis) = (Min(b.view, axis) - Min(b.content, axis)) / range;
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 value) {
  if (!content || !content->Parent()) return;
  Bounds b = CurrentBounds();
  Vec2 position = content->anchoredPosition;
  for (int axis = 0; axis < 2; ++axis) {
    // Content no longer than the view still moves: 1 puts its top (or right) edge at the view's, 0 its
    // bottom (or left) edge.
    float range = Extent(b.content, axis) - Extent(b.view, axis);
    // With content 300 long in a view of 100 the range is 200: value 1 puts the content's low edge
    // 200 below the view's, so the top edges meet.
    float wantMin = Min(b.view, axis) - On(value, axis) * range;
    On(position, axis) += wantMin - Min(b.content, axis);
  }
  SetContentPosition(position);
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
  SetNormalizedPosition({NormalizedPosition().x, y});
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
  SetNormalizedPosition({x, NormalizedPosition().y});
}

// Drops the glide left over from an earlier flick.
void ScrollRect::OnInitializeDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!content || !IsActiveAndEnabled()) return;
  // From the press, so the content keeps to the finger once the drag threshold is passed.
  pointerStart_ = LocalPointer(e.pressPosition);
  contentStart_ = content->anchoredPosition;
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !content) return;
  Vec2 position = contentStart_ + (LocalPointer(e.position) - pointerStart_);
  // Offset works from where the content is now, so it takes the difference and not the position
  // itself.
  Vec2 offset = Offset(position - content->anchoredPosition);
  // This brings the content exactly to the limit; the elastic branch then lets it out again by the
  // reduced share.
  position += offset;
  if (movementType == Movement::Elastic) {
    Bounds b = CurrentBounds();
    for (int axis = 0; axis < 2; ++axis)
      if (On(offset, axis) != 0) On(position, axis) -= RubberDelta(On(offset, axis), Extent(b.view, axis));
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!content || !IsActiveAndEnabled()) return;
  Vec2 delta = e.scrollDelta;
  // A plain wheel turns a sideways list.
  if (vertical && !horizontal) {
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vec2 position = content->anchoredPosition + Vec2{delta.x, -delta.y} * scrollSensitivity;
  // The wheel stops at the limit even in Elastic mode, with no overpull to spring back from.
  position += Offset(position - content->anchoredPosition);
  velocity_ = {};
  SetContentPosition(position);
}

void ScrollRect::OnLateUpdate() {
  if (!content || !content->Parent()) return;
  float dt = UnscaledDeltaTime();
  if (dt <= 0) return;
  Vec2 offset = Offset({});
  if (!dragging_ && (!(offset == Vec2{}) || !(velocity_ == Vec2{}))) {
    Vec2 position = content->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
      // The spring starts from the current speed, so a flick that crosses the end runs on a little
      // before it returns.
      if (movementType == Movement::Elastic && On(offset, axis) != 0) {
        float& speed = On(velocity_, axis);
        On(position, axis) =
            SmoothDamp(On(position, axis), On(position, axis) + On(offset, axis), speed, elasticity, dt);
        if (std::abs(speed) < 1) speed = 0;
      } else if (inertia) {
        float& speed = On(velocity_, axis);
        // The power of dt makes the slowdown independent of frame rate: at 0.135, a speed of 1000
        // is about 367 after half a second, in however many frames.
        speed *= std::pow(decelerationRate, dt);
        if (std::abs(speed) < 1) speed = 0;
        On(position, axis) += speed * dt;
      } else {
        On(velocity_, axis) = 0;
      }
    }
    if (movementType == Movement::Clamped) {
      // Takes back whatever this step moved past the end and kills the speed on that axis, leaving
      // the other axis gliding.
      Vec2 clamp = Offset(position - content->anchoredPosition);
      position += clamp;
      for (int axis = 0; axis < 2; ++axis)
        if (On(clamp, axis) != 0) On(velocity_, axis) = 0;
    }
    SetContentPosition(position);
  }
  if (dragging_ && inertia && havePrevious_) {
    Vec2 now = (content->anchoredPosition - previousPosition_) / dt;
    // Blends over frames so that one uneven pointer move doesn't decide the flick: a 0.02 s frame
    // goes 20% of the way to the measured speed, and 0.1 s or more takes it whole.
    velocity_ = Lerp(velocity_, now, std::min(1.f, dt * 10));
  }
  // Recorded after all movement, and also while idle, so the first frame of a drag is measured
  // against a recent position.
  previousPosition_ = content->anchoredPosition;
  havePrevious_ = true;
  // Catches changes that didn't come through SetContentPosition, such as a resized content or
  // view.
  Vec2 now = NormalizedPosition();
  if (!(now == lastNotified_)) {
    lastNotified_ = now;
    onValueChanged.Invoke(now);
  }
}

}  // namespace engine::ui
