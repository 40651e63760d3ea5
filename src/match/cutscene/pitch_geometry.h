#pragma once
// The ground's measurements, in metres, shared by the stadium's drawing and the ball timelines: the bowler's
// stumps stand at z = 0 and the batsman's at z = 20.12; the rope is an ellipse around the pitch's middle, and
// the stands rise beyond it.
#include <cmath>

#include "engine/core/math.h"

namespace Tessaro::Pitchfall::Ground {

using engine::Vec3;

inline constexpr float kBowlerStumps = 0;
inline constexpr float kBatsmanStumps = 20.12f;
inline constexpr float kPopping = 1.22f;  // the popping crease in front of each set of stumps
inline constexpr float kPitchHalfWidth = 1.52f;
inline constexpr float kCentreZ = kBatsmanStumps / 2;
inline constexpr float kRopeX = 60;  // the rope's half-widths across and along the pitch
inline constexpr float kRopeZ = 66;
inline constexpr float kBoards = 2.5f;  // the advertising boards, beyond the rope

// The stands beyond the rope: a lower tier, a wall, an upper tier under a roof.
struct Tier {
  float from, to;  // distance beyond the rope
  float heightFrom, heightTo;
};
inline constexpr Tier kLowerTier{5, 29, 1.3f, 10};
inline constexpr Tier kUpperTier{31, 49, 13, 21};
inline constexpr float kRoofHeight = 25;

// The point at `beyond` metres outside the rope on the ray from the pitch's middle at angle `theta`
// (radians; 0 is +x, a quarter turn is +z).
inline Vec3 Ring(float theta, float beyond, float height = 0) {
  return {(kRopeX + beyond) * std::cos(theta), height, kCentreZ + (kRopeZ + beyond) * std::sin(theta)};
}

// How far along the ground a ball from `from` (inside the rope) travels in the ground direction `dir`
// (unit length) before it reaches the ellipse `beyond` metres outside the rope.
inline float DistanceTo(Vec3 from, Vec3 dir, float beyond = 0) {
  const float a = kRopeX + beyond, b = kRopeZ + beyond;
  const float px = from.x, pz = from.z - kCentreZ;
  const float qa = dir.x * dir.x / (a * a) + dir.z * dir.z / (b * b);
  const float qb = 2 * (px * dir.x / (a * a) + pz * dir.z / (b * b));
  const float qc = px * px / (a * a) + pz * pz / (b * b) - 1;
  const float disc = qb * qb - 4 * qa * qc;
  if (qa <= 0 || disc < 0) return 0;
  return (-qb + std::sqrt(disc)) / (2 * qa);
}

// The height of the stands' seats `beyond` metres outside the rope; 0 on the grass.
inline float StandHeight(float beyond) {
  auto on = [](const Tier& t, float d) {
    return t.heightFrom + (t.heightTo - t.heightFrom) * (d - t.from) / (t.to - t.from);
  };
  if (beyond < kLowerTier.from) return 0;
  if (beyond <= kLowerTier.to) return on(kLowerTier, beyond);
  if (beyond < kUpperTier.from) return kUpperTier.heightFrom;
  if (beyond <= kUpperTier.to) return on(kUpperTier, beyond);
  return kRoofHeight;
}

}  // namespace Tessaro::Pitchfall::Ground
