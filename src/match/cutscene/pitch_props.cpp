/*
 * Draws the movable things of the pitch as flat canvas strokes and discs, working out their width
 * from the projection's scale at each point. A stump or bail finds its two ends from its node's
 * origin and euler, then joins them with layered strokes. The ball records where it has been in
 * each late update, and its paint turns that record into the streak. The shadow keeps no record
 * and follows whatever ball node it was given.
 */
#include "match/cutscene/pitch_props.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scene/node.h"

namespace Tessaro::Pitchfall {
namespace {

constexpr float kRadians = 3.14159265358979f / 180.f;
const Color kWood = Color::Hex("#F4E7C8");
const Color kWoodShade = Color::Hex("#C9B48A");
const Color kOutline = Color::Hex("#0B1630");
const Color kBallRed = Color::Hex("#D2262E");
const Color kSeam = Color::Hex("#FFF4C8");

// Turns about x first, then z, then y; another order would give a different lean once two angles
// are set. With euler x at 90, a stump's {0, 0.71, 0} becomes {0, 0, 0.71}, flat and pointing down
// the pitch.
Vec3 Turn(Vec3 v, Vec3 euler) {
  const float ax = euler.x * kRadians, ay = euler.y * kRadians, az = euler.z * kRadians;
  v = {v.x, v.y * std::cos(ax) - v.z * std::sin(ax), v.y * std::sin(ax) + v.z * std::cos(ax)};
  v = {v.x * std::cos(az) - v.y * std::sin(az), v.x * std::sin(az) + v.y * std::cos(az), v.z};
  return {v.x * std::cos(ay) + v.z * std::sin(ay), v.y, -v.x * std::sin(ay) + v.z * std::cos(ay)};
}

void GroundDisc(PitchPainter& p, Vec3 centre, float rx, float rz, Color c) {
  std::array<Vec3, 14> ring;
  for (int i = 0; i < 14; ++i) {
    const float a = 2 * 3.14159265f * static_cast<float>(i) / 14.f;
    // The centre's height is ignored: the disc lies a centimetre above the turf.
    ring[i] = {centre.x + std::cos(a) * rx, 0.01f, centre.z + std::sin(a) * rz};
  }
  p.Polygon(ring, c);
}

}  // namespace

void StumpPiece::Ends(Vec3& a, Vec3& b) const {
  const Vec3 o = Origin();
  if (kind == Kind::Stump) {
    a = o;
    b = o + Turn({0, length, 0}, node().localEuler);
  } else {
    const Vec3 half = Turn({length / 2, 0, 0}, node().localEuler);
    a = o - half;
    b = o + half;
  }
}

void StumpPiece::Paint(PitchPainter& painter) {
  Vec3 a, b;
  Ends(a, b);
  // Both ends must be under 5 cm, so a stump still tipping over keeps its shadow. Bails get none.
  if (kind == Kind::Stump && a.y < 0.05f && b.y < 0.05f) {
    // Lying on the grass: no shadow to cast.
  } else if (kind == Kind::Stump) {
    GroundDisc(painter, {a.x + 0.05f, 0, a.z + 0.1f}, 0.06f, 0.18f, Color{0, 0, 0, 0.25f});
  }
  const Projection pa = painter.Project(a), pb = painter.Project(b);
  if (!pa.visible || !pb.visible) return;
  // The ends are sized separately, so the piece tapers with distance, but neither gets thinner
  // than 3 canvas units.
  const float wa = std::max(3.f, thickness * pa.scale), wb = std::max(3.f, thickness * pb.scale);
  const float edge = std::max(1.5f, 0.012f * pa.scale);
  painter.Stroke(pa.canvas, pb.canvas, wa + edge * 2, wb + edge * 2, kOutline);
  painter.Stroke(pa.canvas, pb.canvas, wa, wb, kWood);
  if (kind == Kind::Stump) {
    // A shaded side keeps the stump round.
    const Vec2 d = pb.canvas - pa.canvas;
    const float len = d.Length();
    // Guards the division by the length when the stump is seen end-on.
    if (len > 1) {
      const Vec2 n{-d.y / len, d.x / len};
      // The shade spans 0.075 to 0.425 of the width off the middle line, inside the stump's
      // half-width of 0.5.
      painter.Stroke(pa.canvas + n * (wa * 0.25f), pb.canvas + n * (wb * 0.25f), wa * 0.35f, wb * 0.35f,
                     kWoodShade);
    }
  }
}

void BallGraphic::OnLateUpdate() {
  const double now = Time();
  const Vec3 here = Origin();
  if (!trail_.empty() && (here - trail_.back().position).Length() > 12)
    trail_.clear();  // a cut, not a flight
  // New samples go to the back, so the front is the oldest and the first to expire.
  trail_.push_back({here, now});
  while (!trail_.empty() && now - trail_.front().time > streakSeconds) trail_.pop_front();
}

void BallGraphic::Paint(PitchPainter& painter) {
  const Vec3 here = Origin();
  const Projection p = painter.Project(here);
  if (!p.visible) return;
  // Drawn at 2.2 times its true size: a scale of 200 gives 15.84 units, while 100 gives 7.92 and
  // is raised to 13.
  const float r = std::max(minimumRadius, radius * p.scale * 2.2f);
  // The streak: a tapering white line through the last positions.
  if (trail_.size() >= 2) {
    Vec2 prev = painter.Project(trail_.front().position).canvas;
    const auto n = static_cast<float>(trail_.size());
    for (std::size_t i = 1; i < trail_.size(); ++i) {
      const Projection q = painter.Project(trail_[i].position);
      if (!q.visible) continue;
      // With four samples the strokes get k = 0.25, 0.5 and 0.75, widest and brightest next to the
      // ball.
      const float k = static_cast<float>(i) / n;
      painter.Stroke(prev, q.canvas, r * 1.6f * k, Color{1, 1, 1, 0.45f * k});
      prev = q.canvas;
    }
  }
  painter.Glow(p.canvas, r * 3.2f, Color{1, 1, 1, 0.35f}, 20);
  painter.Disc(p.canvas, r + std::max(1.5f, r * 0.18f), kOutline, 20);
  painter.Disc(p.canvas, r, kBallRed, 20);
  painter.Stroke(p.canvas + Vec2{-r * 0.55f, r * 0.25f}, p.canvas + Vec2{r * 0.55f, -r * 0.25f},
                 std::max(1.f, r * 0.16f), kSeam);
  painter.Disc(p.canvas + Vec2{-r * 0.35f, r * 0.38f}, r * 0.22f, Color{1, 1, 1, 0.35f}, 10);
}

void BallShadow::Paint(PitchPainter& painter) {
  engine::Node* b = ball.Get();
  if (!b || !b->ActiveInHierarchy()) return;
  const engine::Node* stage = Stage();
  if (!stage) return;
  const Vec3 at = PitchCamera::StagePosition(*b, *stage);
  if (at.y > 40) return;
  // At 10 m the fade is 0.6; from 21.25 m it stays at 0.15 until the cut-off at 40 m.
  const float fade = std::clamp(1 - at.y / 25.f, 0.15f, 1.f);
  const float size = 0.09f + at.y * 0.01f;
  GroundDisc(painter, {at.x, 0, at.z}, size, size, Color{0, 0, 0, 0.45f * fade});
}

}  // namespace Tessaro::Pitchfall
