/*
 * Projects in two steps: ToView expresses a world point along the camera's axes, then ProjectView
 * divides by depth, applies the roll and maps the result onto the canvas.
 */
#include "engine/render/perspective.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kRadians = 3.14159265358979f / 180.f;

float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace

void Perspective::SetRoll(float degrees) {
  rolled = degrees != 0;
  rollCos = rolled ? std::cos(degrees * kRadians) : 1;
  rollSin = rolled ? std::sin(degrees * kRadians) : 0;
}

void Perspective::SetToCanvas(const Affine& m) {
  toCanvas = m;
  // The determinant scales areas, so its root scales lengths: stretching by 2 and 8 gives 4. The
  // absolute value admits mirrored transforms.
  toCanvasScale = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
}

Vec3 Perspective::ToView(Vec3 world) const {
  Vec3 d = world - eye;
  return {Dot(d, right), Dot(d, up), Dot(d, forward)};
}

ProjectedPoint Perspective::ProjectView(Vec3 v) const {
  ProjectedPoint p;
  p.depth = v.z;
  p.visible = v.z > nearPlane;
  // Clamping keeps points behind the camera from dividing by zero or flipping over.
  const float z = std::max(v.z, nearPlane);
  Vec2 local{focal * v.x / z, focal * v.y / z};
  if (rolled) local = {rollCos * local.x - rollSin * local.y, rollSin * local.x + rollCos * local.y};
  p.canvas = toCanvas.Apply(centre + local);
  p.scale = focal / z * toCanvasScale;
  return p;
}

}  // namespace engine
