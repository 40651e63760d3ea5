/*
 * Supplies the geometry and colour helpers that graphics share when they fill the draw list.
 * Callers give rectangles in the node's local space, and AddQuad takes the corners to the canvas
 * through the context's transform.
 */
#include "engine/ui/graphic.h"

#include <cmath>

#include "engine/scene/node.h"

namespace engine::ui {

// The length of the transformed x axis; Rotation is the angle of that same axis. With a = 0 and b
// = 2 the scale is 2 and the rotation 90 degrees.
float DrawContext::Scale() const { return std::sqrt(toWorld.a * toWorld.a + toWorld.b * toWorld.b); }

float DrawContext::Rotation() const { return std::atan2(toWorld.b, toWorld.a) * 180.f / 3.14159265358979f; }

Color Graphic::DrawColor(const DrawContext& context) const {
  Color c = color * stateTint;
  c.a *= context.alpha;
  return c;
}

Rect WorldBounds(const Node& node) {
  Vec2 corners[4];
  node.WorldCorners(corners);
  // Starts from a real corner, not from zero, so the box of a node far from the origin does not
  // stretch to it.
  float l = corners[0].x, r = corners[0].x, b = corners[0].y, t = corners[0].y;
  for (const Vec2& p : corners) {
    l = std::min(l, p.x);
    r = std::max(r, p.x);
    b = std::min(b, p.y);
    t = std::max(t, p.y);
  }
  return {l, b, r - l, t - b};
}

Rect RectMask::WorldRect() const { return WorldBounds(node()); }

void AddQuad(DrawList& out, const DrawContext& context, Rect local, const float uv[4],
             const TexturePtr& texture, Color color) {
  if (color.a <= 0 || local.w <= 0 || local.h <= 0) return;
  DrawCommand& cmd = out.emplace_back();  // filled in place: a command is large to move
  cmd.kind = DrawCommand::Kind::Quad;
  cmd.texture = texture;
  cmd.color = color;
  // Corners run bottom left, top left, top right, bottom right, with y pointing up.
  cmd.corners[0] = context.World({local.x, local.y});
  cmd.corners[1] = context.World({local.x, local.Top()});
  cmd.corners[2] = context.World({local.Right(), local.Top()});
  cmd.corners[3] = context.World({local.Right(), local.y});
  for (int i = 0; i < 4; ++i) cmd.uv[i] = uv[i];
}

void AddQuad(DrawList& out, const DrawContext& context, Rect local, Color color) {
  static constexpr float kFull[4] = {0, 0, 1, 1};
  AddQuad(out, context, local, kFull, nullptr, color);
}

}  // namespace engine::ui
