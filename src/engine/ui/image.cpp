/*
 * Draws a sprite, or a plain colour when there is none, as one quad, a nine-part grid or a partly
 * filled shape. Populate works out the final colour and picks the path by type. Partial fills cut
 * the texture along with the shape, so the visible part stays where it would be in the full image.
 * Positions have y pointing up while texture v runs from the top, so the vertical mapping is
 * flipped throughout.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/node.h"

namespace engine::ui {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kFullUv[4] = {0, 0, 1, 1};

// Maps a point of `r` to the texture rectangle `uv` (v from the top).
Vec2 UvAt(const Rect& r, const float uv[4], Vec2 p) {
  // A rectangle without width or height maps to the start of the range instead of dividing by
  // zero.
  float tx = r.w > 0 ? (p.x - r.x) / r.w : 0;
  float ty = r.h > 0 ? (r.Top() - p.y) / r.h : 0;
  return {Lerp(uv[0], uv[2], tx), Lerp(uv[1], uv[3], ty)};
}

// Where the ray from the centre of `r` at `angle` (radians) leaves the rectangle.
Vec2 RayToEdge(const Rect& r, float angle) {
  Vec2 c = r.Center();
  float dx = std::cos(angle), dy = std::sin(angle);
  // A ray almost parallel to a pair of sides never reaches them, so that distance becomes huge and
  // the other one wins. Sine and cosine can't both be near zero.
  float tx = std::abs(dx) > 1e-6f ? (r.w / 2) / std::abs(dx) : 1e30f;
  float ty = std::abs(dy) > 1e-6f ? (r.h / 2) / std::abs(dy) : 1e30f;
  float t = std::min(tx, ty);
  return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

Vec2 Image::PreferredSize() const { return sprite ? sprite->size : Vec2{}; }

void Image::SetNativeSize() {
  if (sprite) node().SetSize(sprite->size);
}

Rect Image::DrawRect(const Rect& rect) const {
  if (!preserveAspect || !sprite || sprite->size.x <= 0 || sprite->size.y <= 0 || rect.w <= 0 || rect.h <= 0)
    return rect;
  float aspect = sprite->size.x / sprite->size.y;
  Rect r = rect;
  // The rectangle is wider than the sprite, so height sets the size and the spare width is split
  // evenly. A 200 by 100 sprite in a 300 by 100 rectangle becomes 200 wide and moves right by 50.
  if (rect.w / rect.h > aspect) {
    r.w = rect.h * aspect;
    r.x += (rect.w - r.w) / 2;
  } else {
    r.h = rect.w / aspect;
    r.y += (rect.h - r.h) / 2;
  }
  return r;
}

void Image::Populate(DrawList& out, const DrawContext& context) {
  Color c = DrawColor(context);
  if (c.a <= 0) return;
  const float* uv = sprite ? sprite->uv : kFullUv;
  static const TexturePtr kNone;
  const TexturePtr& texture = sprite ? sprite->texture : kNone;
  switch (type) {
    case Type::Sliced:
      // Without a border there is nothing to keep unstretched, so the sprite is stretched over the
      // whole rectangle, whatever preserveAspect says.
      if (sprite && sprite->HasBorder()) {
        Sliced(out, context, c);
        return;
      }
      AddQuad(out, context, context.rect, uv, texture, c);
      return;
    case Type::Filled:
      Filled(out, context, DrawRect(context.rect), c);
      return;
    case Type::Simple:
      AddQuad(out, context, DrawRect(context.rect), uv, texture, c);
      return;
  }
}

void Image::Sliced(DrawList& out, const DrawContext& context, Color c) const {
  const Rect& r = context.rect;
  const float* uv = sprite->uv;
  float l = sprite->border[0], b = sprite->border[1], rt = sprite->border[2], t = sprite->border[3];
  // Borders wider than the rectangle shrink together, so the corners never overlap.
  if (l + rt > r.w && l + rt > 0) {
    // Borders of 30 and 50 in a width of 40 give k = 0.5 and become 15 and 25, which leaves the
    // middle column empty.
    float k = r.w / (l + rt);
    l *= k;
    rt *= k;
  }
  if (b + t > r.h && b + t > 0) {
    float k = r.h / (b + t);
    b *= k;
    t *= k;
  }
  Vec2 size{std::max(sprite->size.x, 1e-3f), std::max(sprite->size.y, 1e-3f)};
  float du = uv[2] - uv[0], dv = uv[3] - uv[1];
  float xs[4] = {r.x, r.x + l, r.Right() - rt, r.Right()};
  float ys[4] = {r.y, r.y + b, r.Top() - t, r.Top()};
  // Uses the sprite's own borders, not the shrunk ones, so a shrunk corner still shows its whole
  // piece of the texture.
  float us[4] = {uv[0], uv[0] + du * sprite->border[0] / size.x, uv[2] - du * sprite->border[2] / size.x,
                 uv[2]};
  // v runs from the top, y from the bottom.
  float vs[4] = {uv[3], uv[3] - dv * sprite->border[1] / size.y, uv[1] + dv * sprite->border[3] / size.y,
                 uv[1]};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      // Empty cells, such as those of a missing border, are dropped by AddQuad.
      Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      float cellUv[4] = {us[i], vs[j + 1], us[i + 1], vs[j]};
      AddQuad(out, context, cell, cellUv, sprite->texture, c);
    }
  }
}

void Image::Filled(DrawList& out, const DrawContext& context, Rect r, Color c) const {
  float amount = Clamp01(fillAmount);
  if (amount <= 0) return;
  const float* uv = sprite ? sprite->uv : kFullUv;
  static const TexturePtr kNone;
  const TexturePtr& texture = sprite ? sprite->texture : kNone;
  if (fillMethod == FillMethod::Radial360) {
    Radial(out, context, r, c);
    return;
  }
  // The part grows from the origin's side: a quarter of a 200 wide rectangle filled from the right
  // is 50 wide and starts 50 before the right edge.
  Rect part = r;
  if (fillMethod == FillMethod::Horizontal) {
    part.w = r.w * amount;
    if (fillOrigin == Right) part.x = r.Right() - part.w;
  } else {
    part.h = r.h * amount;
    if (fillOrigin == Top) part.y = r.Top() - part.h;
  }
  // Top left and bottom right of the part, in the order u0, v0, u1, v1 that AddQuad expects.
  Vec2 a = UvAt(r, uv, {part.x, part.Top()}), z = UvAt(r, uv, {part.Right(), part.y});
  float partUv[4] = {a.x, a.y, z.x, z.y};
  AddQuad(out, context, part, partUv, texture, c);
}

void Image::Radial(DrawList& out, const DrawContext& context, Rect r, Color c) const {
  float amount = Clamp01(fillAmount);
  const float* uv = sprite ? sprite->uv : kFullUv;
  static constexpr float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
  // An origin outside 0 to 3 is clamped, so the table is never read out of bounds.
  float start = kStart[std::clamp(fillOrigin, 0, 3)];
  float dir = fillClockwise ? -1.f : 1.f;  // y is up: clockwise turns the angle down
  float sweep = amount * 2 * kPi;
  Vec2 centre = r.Center();

  // The outline of the filled part: the start ray, every corner passed on the way, the end ray.
  std::vector<Vec2> outline{RayToEdge(r, start)};
  struct Passed {
    float along;
    Vec2 point;
  };
  std::vector<Passed> corners;
  Vec2 rc[4] = {{r.x, r.y}, {r.x, r.Top()}, {r.Right(), r.Top()}, {r.Right(), r.y}};
  for (Vec2 p : rc) {
    float a = std::atan2(p.y - centre.y, p.x - centre.x);
    // How far the sweep turns before it meets this corner, from 0 up to a full turn. Adding two
    // turns keeps the value positive for fmod. In a square filled clockwise from the bottom, the
    // bottom left corner lies at -135 degrees and the start at -90, which gives 45.
    float along = std::fmod((a - start) * dir + 4 * kPi, 2 * kPi);
    // Corners on the start or end ray are left out, since those rays add the same point
    // themselves.
    if (along > 1e-5f && along < sweep - 1e-5f) corners.push_back({along, p});
  }
  // The corners were listed in a fixed order, but the outline needs them in the order the sweep
  // meets them.
  std::sort(corners.begin(), corners.end(),
            [](const Passed& x, const Passed& y) { return x.along < y.along; });
  for (auto& p : corners) outline.push_back(p.point);
  outline.push_back(RayToEdge(r, start + dir * sweep));

  DrawCommand cmd;
  cmd.kind = DrawCommand::Kind::Triangles;
  cmd.texture = sprite ? sprite->texture : nullptr;
  cmd.color = c;
  auto vertex = [&](Vec2 p) { return Vertex{context.World(p), UvAt(r, uv, p), c}; };
  // A fan around the centre, one triangle for each pair of neighbouring outline points. A square
  // filled to a quarter from the bottom has two edge midpoints and one corner, so it takes two
  // triangles.
  for (size_t i = 0; i + 1 < outline.size(); ++i) {
    cmd.vertices.push_back(vertex(centre));
    cmd.vertices.push_back(vertex(outline[i]));
    cmd.vertices.push_back(vertex(outline[i + 1]));
  }
  if (!cmd.vertices.empty()) out.push_back(std::move(cmd));
}

}  // namespace engine::ui
