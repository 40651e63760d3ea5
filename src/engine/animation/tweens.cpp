/*
 * Builds the ready-made tweens out of a getter, a setter and a formula that turns progress into a
 * value. Make ties the tween to its owner's life token and registers it with the current runtime's
 * manager, which steps it from then on. The node functions choose which property to read and
 * write, and shared helpers do the interpolating, punching and shaking. Start values are read when
 * the apply function is first called, not when the tween is built, so tweens queued in a sequence
 * pick up where the one before left the property.
 */
#include "engine/animation/tweens.h"

#include <cmath>
#include <memory>
#include <random>

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace engine::tween {
namespace {

// The manager holds the tween, so the returned reference is for setting it up right away; keep a
// TweenHandle for later. Unless SetEase is called the tween runs with OutQuad. The functions below
// capture plain node pointers and rely on Step and Kill testing the owner before they apply
// anything.
Tween& Make(Object& owner, float duration, Tween::Apply apply) {
  auto t = std::make_shared<Tween>(owner.LifeToken(), duration, std::move(apply));
  return Runtime::Current().Tweens().Add(std::move(t));
}

// A tween that captures its start value on the first step and interpolates to `to`.
template <class V, class Get, class Set>
Tween& Between(Object& owner, Get get, Set set, V to, float duration) {
  // On the heap, so copies of the apply function share one start value.
  auto from = std::make_shared<V>();
  return Make(owner, duration, [=](float e, bool first) mutable {
    if (first) *from = get();
    set(Lerp(*from, to, e));
  });
}

// Decaying oscillation used by punches: 0 at both ends, `vibrato` swings in between.
float Punch(float t, int vibrato, float elasticity) {
  if (t <= 0 || t >= 1) return 0;
  // A higher elasticity dies down faster. With vibrato 2 and elasticity 1, a quarter of the way in
  // gives sin(90 degrees) times 0.75 squared, about 0.56; vibrato counts half waves, so that punch
  // goes once each way.
  float decay = std::pow(1 - t, 1 + elasticity);
  return std::sin(t * 3.14159265f * static_cast<float>(std::max(vibrato, 1))) * decay;
}

}  // namespace

Tween& AnchorPos(Node& node, Vec2 to, float duration) {
  Node* n = &node;
  return Between(
      node, [n] { return n->anchoredPosition; }, [n](Vec2 v) { n->anchoredPosition = v; }, to, duration);
}
// Writes x alone, so a tween of y can run on the same node at the same time.
Tween& AnchorPosX(Node& node, float x, float duration) {
  Node* n = &node;
  return Between(
      node, [n] { return n->anchoredPosition.x; }, [n](float v) { n->anchoredPosition.x = v; }, x, duration);
}
Tween& AnchorPosY(Node& node, float y, float duration) {
  Node* n = &node;
  return Between(
      node, [n] { return n->anchoredPosition.y; }, [n](float v) { n->anchoredPosition.y = v; }, y, duration);
}
Tween& LocalMove(Node& node, Vec3 to, float duration) {
  Node* n = &node;
  return Between(
      node, [n] { return n->LocalPosition(); }, [n](Vec3 v) { n->SetLocalPosition(v); }, to, duration);
}
// Start and target are both world positions, unlike LocalMove.
Tween& Move(Node& node, Vec3 to, float duration) {
  Node* n = &node;
  return Between(
      node, [n] { return n->WorldPosition(); }, [n](Vec3 v) { n->SetWorldPosition(v); }, to, duration);
}
Tween& Scale(Node& node, Vec3 to, float duration) {
  Node* n = &node;
  return Between(
      node, [n] { return n->localScale; }, [n](Vec3 v) { n->localScale = v; }, to, duration);
}
Tween& Scale(Node& node, float to, float duration) { return Scale(node, Vec3{to, to, to}, duration); }
// Blends the angles number by number and does not look for the shorter way: 350 to 10 turns back
// through 180.
Tween& Rotate(Node& node, Vec3 to, float duration) {
  Node* n = &node;
  return Between(
      node, [n] { return n->localEuler; }, [n](Vec3 v) { n->localEuler = v; }, to, duration);
}
Tween& Size(Node& node, Vec2 to, float duration) {
  Node* n = &node;
  return Between(
      node, [n] { return n->Size(); }, [n](Vec2 v) { n->SetSize(v); }, to, duration);
}

namespace {
template <class Get, class Set>
Tween& PunchOf(Node& node, Get get, Set set, Vec3 punch, float duration, int vibrato, float elasticity) {
  // Offsets are added to this stored base, not to the current value, so they do not pile up and
  // the last step puts the base back. A Kill without `complete` leaves the latest offset in place.
  auto base = std::make_shared<Vec3>();
  Tween& t = Make(node, duration, [=](float e, bool first) {
    if (first) *base = get();
    set(*base + punch * Punch(e, vibrato, elasticity));
  });
  // Punch shapes the motion itself; the default ease would distort its timing.
  t.SetEase(Ease::Linear);
  return t;
}
}  // namespace

Tween& PunchScale(Node& node, Vec3 punch, float duration, int vibrato, float elasticity) {
  Node* n = &node;
  return PunchOf(
      node, [n] { return n->localScale; }, [n](Vec3 v) { n->localScale = v; }, punch, duration, vibrato,
      elasticity);
}
// Works on the anchored position, so the z of `punch` has no effect.
Tween& PunchPosition(Node& node, Vec3 punch, float duration, int vibrato, float elasticity) {
  Node* n = &node;
  return PunchOf(
      node,
      [n] {
        return Vec3{n->anchoredPosition.x, n->anchoredPosition.y, 0};
      },
      [n](Vec3 v) { n->anchoredPosition = v.XY(); }, punch, duration, vibrato, elasticity);
}
Tween& PunchRotation(Node& node, Vec3 punch, float duration, int vibrato, float elasticity) {
  Node* n = &node;
  return PunchOf(
      node, [n] { return n->localEuler; }, [n](Vec3 v) { n->localEuler = v; }, punch, duration, vibrato,
      elasticity);
}

namespace {
template <class Get, class Set>
Tween& ShakeOf(Node& node, Get get, Set set, float duration, float strength, int vibrato, unsigned seed,
               bool z) {
  struct State {
    Vec3 base;
    std::vector<Vec3> offsets;
  };
  auto state = std::make_shared<State>();
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> d(-1, 1);
  int steps = std::max(vibrato, 1) * 2;
  // Drawn up front from the seed, so the same arguments give the same shake at any frame rate.
  // There is one offset more than there are steps, since each step runs between two neighbours.
  for (int i = 0; i <= steps; ++i) state->offsets.push_back(z ? Vec3{0, 0, d(rng)} : Vec3{d(rng), d(rng), 0});
  state->offsets.back() = {};
  Tween& t = Make(node, duration, [=](float e, bool first) {
    if (first) state->base = get();
    float pos = e * static_cast<float>(steps);
    // At e = 1 pos equals steps, so the index is held at the last segment to keep i + 1 in range.
    // With vibrato 10 there are 20 segments: e = 0.125 gives 2.5, halfway between offsets 2 and 3,
    // and strength 30 has faded to 26.25.
    int i = std::min(static_cast<int>(pos), steps - 1);
    Vec3 o = Lerp(state->offsets[i], state->offsets[i + 1], pos - static_cast<float>(i));
    set(state->base + o * (strength * (1 - e)));
  });
  t.SetEase(Ease::Linear);
  return t;
}
}  // namespace

Tween& ShakePosition(Node& node, float duration, float strength, int vibrato, unsigned seed) {
  Node* n = &node;
  return ShakeOf(
      node,
      [n] {
        return Vec3{n->anchoredPosition.x, n->anchoredPosition.y, 0};
      },
      [n](Vec3 v) { n->anchoredPosition = v.XY(); }, duration, strength, vibrato, seed, false);
}
// Turns about z only, with `strength` in degrees.
Tween& ShakeRotation(Node& node, float duration, float strength, int vibrato, unsigned seed) {
  Node* n = &node;
  return ShakeOf(
      node, [n] { return n->localEuler; }, [n](Vec3 v) { n->localEuler = v; }, duration, strength, vibrato,
      seed, true);
}

Tween& Jump(Node& node, Vec3 to, float power, int jumps, float duration) {
  Node* n = &node;
  auto from = std::make_shared<Vec3>();
  Tween& t = Make(node, duration, [=](float e, bool first) {
    if (first) *from = n->LocalPosition();
    Vec3 p = Lerp(*from, to, e);
    // The whole part is the jump, the fraction the place within it. 4 * local * (1 - local) is 0
    // at both ends and 1 in the middle, so with 2 jumps the first peak, `power` high, comes at e =
    // 0.25.
    float phase = e * static_cast<float>(std::max(jumps, 1));
    float local = phase - std::floor(phase);
    if (e >= 1) local = 0;
    p.y += power * 4 * local * (1 - local);
    n->SetLocalPosition(p);
  });
  t.SetEase(Ease::Linear);
  return t;
}

// The start is given, so the `first` flag is ignored. `set` gets a value for position 0 before the
// first step moves on.
Tween& Value(Object& owner, float from, float to, float duration, std::function<void(float)> set) {
  return Make(owner, duration, [=](float e, bool) { set(Lerp(from, to, e)); });
}
Tween& Value(Object& owner, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> set) {
  return Make(owner, duration, [=](float e, bool) { set(Lerp(from, to, e)); });
}
Tween& Value(Object& owner, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> set) {
  return Make(owner, duration, [=](float e, bool) { set(Lerp(from, to, e)); });
}
Tween& Value(Object& owner, Color from, Color to, float duration, std::function<void(Color)> set) {
  return Make(owner, duration, [=](float e, bool) { set(Lerp(from, to, e)); });
}
// The owner only sets the lifetime; whatever the two functions refer to must last as long as it
// does.
Tween& To(Object& owner, std::function<float()> get, std::function<void(float)> set, float to,
          float duration) {
  return Between(owner, std::move(get), std::move(set), to, duration);
}
Tween& To(Object& owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
          float duration) {
  return Between(owner, std::move(get), std::move(set), to, duration);
}

// The wait is the tween's duration, with nothing to apply. 0 or less runs the action on the
// tween's first step.
Tween& Delay(Object& owner, float seconds, std::function<void()> action) {
  Tween& t = Make(owner, seconds, nullptr);
  t.SetEase(Ease::Linear).OnComplete(std::move(action));
  return t;
}

// Fill the sequence before the manager's next Update: an empty one has no length and finishes on
// its first step.
Sequence& NewSequence(Object& owner) {
  auto s = std::make_shared<Sequence>(owner.LifeToken());
  return static_cast<Sequence&>(Runtime::Current().Tweens().Add(std::move(s)));
}

int Kill(Object& target, bool complete) { return Runtime::Current().Tweens().KillTweensOf(target, complete); }

}  // namespace engine::tween
