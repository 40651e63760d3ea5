/*
 * Plain float values with arithmetic that returns new ones, so they can be copied and shared
 * freely. Points pass through affine transforms, which combine by multiplication with the
 * right-hand one applied first. Equality is exact, with no tolerance for rounding. Interpolation
 * doesn't limit its parameter, so a caller that needs the 0 to 1 range clamps it first.
 */
#pragma once
// Small value types for the canvas: positions, sizes, colours and rectangles. The canvas is 1080x1920 with y
// up.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  // Component by component, as for a scale per axis; not a dot product.
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 XY() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  static constexpr Vec3 One() { return {1, 1, 1}; }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // A tint: White() leaves the other colour unchanged, and the alphas multiply too, so half of
  // half is 0.25.
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // "#RRGGBB" or "#RRGGBBAA"; anything else gives white.
  static Color Hex(std::string_view hex);
  static constexpr Color White() { return {1, 1, 1, 1}; }
  // White with no alpha rather than black, so that a Lerp between this and White() changes alpha
  // alone and doesn't darken on the way.
  static constexpr Color Clear() { return {1, 1, 1, 0}; }
};

// An axis-aligned rectangle: x, y is the bottom-left corner (y up).
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  constexpr bool operator==(const Rect&) const = default;
  constexpr float Right() const { return x + w; }
  constexpr float Top() const { return y + h; }
  constexpr Vec2 Center() const { return {x + w / 2, y + h / 2}; }
  // All four edges count as inside, so a point on the border of two touching rectangles is in
  // both.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  // Rectangles that don't meet give a zero width or height, not a negative one, and the other side
  // may stay positive: {0,0,10,10} with {20,0,5,5} gives {20,0,0,5}. Check both sides to tell
  // whether the result is empty.
  Rect Intersect(const Rect& o) const {
    float l = std::max(x, o.x), b = std::max(y, o.y);
    float r = std::min(Right(), o.Right()), t = std::min(Top(), o.Top());
    return {l, b, std::max(0.f, r - l), std::max(0.f, t - b)};
  }
};

// A 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  constexpr bool operator==(const Affine&) const = default;
  // Order matters: Translate({10,0}) * Scale({2,2}) takes (1,1) to (12,2), while the reverse
  // product takes it to (22,2).
  constexpr Affine operator*(const Affine& o) const {  // this after o
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Affine Inverse() const {
    float det = a * d - b * c;
    // A transform that flattens the plane, such as a scale of 0 on one axis, has no inverse; the
    // identity is returned instead of dividing by almost nothing.
    if (std::abs(det) < 1e-12f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The inverse undoes the translation before the linear part, so its offset is the old one put
    // through the inverted matrix and negated: scale 2 with tx 10 gives scale 0.5 with tx -5, and
    // 12 goes back to 1.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  static Affine Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  // Counter-clockwise for positive angles, as y points up: 90 degrees takes (1,0) to (0,1), up to
  // rounding.
  static Affine Rotate(float degrees) {
    float r = degrees * 3.14159265358979f / 180.f;
    return {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0};
  }
};

constexpr float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
// `t` outside 0 to 1 extrapolates: from 10 to 20, 1.5 gives 25.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace engine
