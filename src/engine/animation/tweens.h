#pragma once
// Ready-made tweens on nodes and values. Each belongs to its target and ends with it; start values are taken
// when the tween starts (after its delay).
#include <functional>

#include "engine/animation/tween.h"
#include "engine/core/math.h"

namespace engine {
class Node;
}

namespace engine::tween {

Tween& AnchorPos(Node& node, Vec2 to, float duration);
Tween& AnchorPosX(Node& node, float x, float duration);
Tween& AnchorPosY(Node& node, float y, float duration);
Tween& LocalMove(Node& node, Vec3 to, float duration);
Tween& Move(Node& node, Vec3 worldTo, float duration);
Tween& Scale(Node& node, Vec3 to, float duration);
Tween& Scale(Node& node, float to, float duration);
Tween& Rotate(Node& node, Vec3 eulerTo, float duration);
Tween& Size(Node& node, Vec2 to, float duration);
// Swings the scale by `punch` and back, `vibrato` times, losing `elasticity` of each swing.
Tween& PunchScale(Node& node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween& PunchPosition(Node& node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween& PunchRotation(Node& node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
// Random jolts of the anchored position, fading out. Deterministic for a given seed.
Tween& ShakePosition(Node& node, float duration, float strength = 30, int vibrato = 10, unsigned seed = 1);
Tween& ShakeRotation(Node& node, float duration, float strength = 20, int vibrato = 10, unsigned seed = 1);
// Arcs `jumps` times to the local position `to`, `power` units high.
Tween& Jump(Node& node, Vec3 to, float power, int jumps, float duration);

// A float from `from` to `to`, handed to `set` each step.
Tween& Value(Object& owner, float from, float to, float duration, std::function<void(float)> set);
Tween& Value(Object& owner, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> set);
Tween& Value(Object& owner, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> set);
Tween& Value(Object& owner, Color from, Color to, float duration, std::function<void(Color)> set);
// From the getter's value at start to `to`.
Tween& To(Object& owner, std::function<float()> get, std::function<void(float)> set, float to,
          float duration);
Tween& To(Object& owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
          float duration);
// Calls `action` after `seconds`, unless the owner has ended.
Tween& Delay(Object& owner, float seconds, std::function<void()> action);
Sequence& NewSequence(Object& owner);

// Kills every tween of the object (nodes: only those made on the node itself).
int Kill(Object& target, bool complete = false);

}  // namespace engine::tween
