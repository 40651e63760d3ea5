/*
 * Draws a cricketer as flat shapes in canvas units, from the joints of the current pose and the
 * place of its node on the pitch. Blend and SetPose are what change the pose; Paint only reads it.
 * Paint projects the feet, takes a scale and a facing side from the projection and hands both to a
 * Drawer, which turns joints in metres into canvas points. From there the order of the calls is
 * the depth order: a shape drawn later covers the ones before it.
 */
#include "match/cutscene/cricketer_figure.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace Tessaro::Pitchfall {
namespace {

constexpr float kRadians = 3.14159265358979f / 180.f;
const Color kSkin = Color::Hex("#C98E62");
const Color kPads = Color::Hex("#F2F4F8");
const Color kOutline = Color::Hex("#0B1630");
const Color kWillow = Color::Hex("#E9CB8E");
const Color kWillowEdge = Color::Hex("#9A7138");
const Color kHandle = Color::Hex("#3A2A1A");
const Color kGrille = Color::Hex("#C8CDD8");
const Color kShoe = Color::Hex("#1B2A4A");

// Alpha is left alone, so a darker limb stays as opaque as the others.
Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Draws in canvas units around the figure's feet.
struct Drawer {
  PitchPainter& p;
  Vec2 base;
  float scale;   // canvas units per metre
  float facing;  // 1 or -1
  float outline;

  // Joints are in metres from the feet with x pointing ahead, so the sign of facing mirrors the
  // whole figure. With base (400, 200), scale 100 and facing -1, the joint (0.3, 1.2) lands on
  // (370, 320).
  Vec2 At(Vec2 joint) const { return {base.x + facing * joint.x * scale, base.y + joint.y * scale}; }
  // The floor of 2 units keeps distant limbs visible: at scale 10 a 0.12 m forearm works out at
  // 1.2 and is drawn 2 wide.
  float W(float metres) const { return std::max(2.f, metres * scale); }
  // A limb: its outline first so that every part keeps a dark edge against what it covers.
  void Limb(Vec2 a, Vec2 b, float widthA, float widthB, Color fill) const {
    p.Stroke(At(a), At(b), W(widthA) + outline * 2, W(widthB) + outline * 2, kOutline);
    p.Stroke(At(a), At(b), W(widthA), W(widthB), fill);
  }
  void Limb(Vec2 a, Vec2 b, float width, Color fill) const { Limb(a, b, width, width, fill); }
  void Ball(Vec2 centre, float radius, Color fill) const {
    p.Disc(At(centre), W(radius) + outline, kOutline);
    p.Disc(At(centre), W(radius), fill);
  }
};

}  // namespace

// With one name unknown the other pose is shown whole, whatever t is; with both unknown the
// current pose stays.
void CricketerFigure::Blend(std::string_view from, std::string_view to, float t) {
  const Pose* a = FindPose(from);
  const Pose* b = FindPose(to);
  if (a && b) {
    pose_ = BlendPoses(*a, *b, t);
  } else if (a || b) {
    pose_ = a ? *a : *b;
  }
}

void CricketerFigure::SetPose(std::string_view name) {
  if (const Pose* p = FindPose(name)) pose_ = *p;
}

void CricketerFigure::Paint(PitchPainter& painter) {
  const Vec3 origin = Origin();
  const Projection feet = painter.Project(origin);
  if (!feet.visible) return;

  // Which way it faces on screen: where a step ahead lands.
  const float yaw = node().localEuler.y * kRadians;
  const Projection ahead = painter.Project(origin + Vec3{std::sin(yaw), 0, std::cos(yaw)} * 0.5f);
  const float dx = ahead.canvas.x - feet.canvas.x;
  // Seen almost end-on, the step ahead moves half a canvas unit or less sideways. The last side is
  // then kept, so the figure doesn't flicker between left and right.
  if (ahead.visible && std::abs(dx) > 0.5f) facing_ = dx > 0 ? 1.f : -1.f;

  const float scale = feet.scale * heightScale;
  // The outline is 2.8 units at scale 100 and stops shrinking at 1.5, below a scale of about 54.
  Drawer d{painter, feet.canvas, scale, facing_, std::max(1.5f, 0.028f * scale)};
  const auto& j = pose_.joints;
  const bool padded = role != FigureRole::Bowler;
  const Kit& top = shirtKit;
  const Color trousers = pantKit.trousers;

  // Shadow on the grass.
  {
    // The ring is built in world space, 1.1 m across and 0.6 m deep, and it follows the origin
    // rather than the pose.
    std::array<Vec3, 16> ring;
    for (int i = 0; i < 16; ++i) {
      const float a = 2 * 3.14159265f * static_cast<float>(i) / 16.f;
      ring[i] = origin + Vec3{std::cos(a) * 0.55f, 0.01f, std::sin(a) * 0.3f};
    }
    painter.Polygon(ring, Color{0, 0, 0, 0.28f});
  }

  // A shade below 1 marks the back leg, which also gets the darker shoe. The pads replace the
  // trousers below the knee only.
  auto leg = [&](Joint knee, Joint foot, float shade) {
    d.Limb(j[Hip], j[knee], 0.19f, 0.17f, Shade(trousers, shade));
    d.Limb(j[knee], j[foot], 0.16f, 0.13f, padded ? Shade(kPads, shade) : Shade(trousers, shade));
    Vec2 toe = j[foot] + Vec2{0.09f, 0.0f};
    d.Limb(j[foot] + Vec2{-0.04f, 0.02f}, toe + Vec2{0, 0.02f}, 0.08f,
           shade < 1 ? Shade(kShoe, 0.8f) : kShoe);
  };
  // The hand is a large glove for the keeper and a smaller one for the batsman; the bowler gets a
  // bare hand on the front arm alone.
  auto arm = [&](Joint elbow, Joint hand, float shade, bool front) {
    d.Limb(j[Neck] + Vec2{0, -0.06f}, j[elbow], 0.15f, 0.13f, Shade(top.shirt, shade));
    d.Limb(j[elbow], j[hand], 0.12f, 0.11f, Shade(kSkin, shade));
    if (role == FigureRole::Keeper) {
      d.Ball(j[hand], 0.09f, Shade(kPads, shade));
    } else if (role == FigureRole::Batsman) {
      d.Ball(j[hand], 0.065f, Shade(kPads, shade));
    } else if (front) {
      d.Ball(j[hand], 0.055f, Shade(kSkin, shade));
    }
  };

  // Back limbs first and a shade darker, then the body, the bat, the front limbs and the head.
  leg(KneeB, FootB, 0.72f);
  arm(ElbowB, HandB, 0.72f, false);
  d.Limb(j[Neck], j[Hip], 0.34f, 0.3f, top.shirt);
  {
    // The trim down the side of the shirt.
    Vec2 a = j[Neck] + Vec2{0, -0.12f}, b = j[Hip] + Vec2{0, 0.06f};
    painter.Stroke(d.At(a), d.At(b), d.W(0.06f), d.W(0.05f), top.trim);
  }
  leg(KneeF, FootF, 1);

  // The bat comes after the front leg and before the front arm, so that the front hand closes over
  // the handle.
  if (role == FigureRole::Batsman) {
    const float a = pose_.batAngle * kRadians;
    // Angle 0 points the way the figure faces, and d.At mirrors it along with the joints.
    const Vec2 dir{std::cos(a), std::sin(a)};
    const Vec2 hand = j[HandF];
    const Vec2 grip = hand + dir * 0.24f, toe = hand + dir * 0.86f;
    d.Limb(hand - dir * 0.04f, grip, 0.045f, kHandle);
    // The normal to the bat gives its width: each corner is a point along the bat moved to one
    // side by a half width.
    const Vec2 n{-dir.y, dir.x};
    auto corner = [&](Vec2 along, float side) { return d.At(along + n * side); };
    const float halfWidth = 0.065f;
    // The blade, outlined, wider at the toe.
    Vec2 o0 = corner(grip, halfWidth + 0.03f), o1 = corner(toe + dir * 0.03f, halfWidth + 0.035f),
         o2 = corner(toe + dir * 0.03f, -halfWidth - 0.035f), o3 = corner(grip, -halfWidth - 0.03f);
    painter.Quad(o0, o1, o2, o3, kOutline);
    Vec2 b0 = corner(grip, halfWidth), b1 = corner(toe, halfWidth + 0.01f),
         b2 = corner(toe, -halfWidth - 0.01f), b3 = corner(grip, -halfWidth);
    painter.Quad(b0, b1, b2, b3, kWillow);
    // A darker strip along one side, from 0.35 of the half width out to the edge, about a third of
    // the blade.
    painter.Quad(corner(grip, -halfWidth * 0.35f), corner(toe, -halfWidth * 0.35f), b2, b3, kWillowEdge);
  }

  arm(ElbowF, HandF, 1, true);

  // Head: the face, then a helmet with its grille, or the bowler's cap.
  const Vec2 head = j[Head];
  const float r = 0.16f;
  d.Ball(head, r, kSkin);
  const Vec2 hc = d.At(head);
  const float hr = d.W(r);
  auto arcPoint = [&](float degrees, float radius) {
    const float a = degrees * kRadians;
    return Vec2{hc.x + facing_ * std::cos(a) * radius, hc.y + std::sin(a) * radius};
  };
  const bool helmet = role != FigureRole::Bowler;
  // Angles start straight ahead and run over the top to the back. The helmet's 212 degrees reach
  // below the centre on both sides, while the cap's 167 stay above it.
  const float from = helmet ? -12.f : 8.f, to = helmet ? 200.f : 175.f;
  const float shell = hr * (helmet ? 1.12f : 1.04f);
  // The first pass draws a slightly larger shell in the outline colour and the second the coloured
  // one over it, which leaves a dark rim.
  for (int pass = 0; pass < 2; ++pass) {
    const float radius = pass == 0 ? shell + d.outline : shell;
    const Color c = pass == 0 ? kOutline : top.trim;
    const int steps = 12;
    for (int i = 0; i < steps; ++i) {
      const float a0 = from + (to - from) * static_cast<float>(i) / steps;
      const float a1 = from + (to - from) * static_cast<float>(i + 1) / steps;
      painter.Triangle(hc, arcPoint(a0, radius), arcPoint(a1, radius), c);
    }
    // The peak.
    painter.Quad(arcPoint(from, radius * 0.9f), arcPoint(from + 30, radius * 1.05f),
                 Vec2{hc.x + facing_ * (radius * 1.55f), hc.y + radius * 0.15f},
                 Vec2{hc.x + facing_ * (radius * 1.5f), hc.y - radius * 0.05f}, c);
  }
  if (helmet) {
    for (float y : {-0.25f, -0.55f}) {
      painter.Stroke(Vec2{hc.x + facing_ * hr * 0.35f, hc.y + hr * y},
                     Vec2{hc.x + facing_ * hr * 1.2f, hc.y + hr * y}, std::max(1.5f, hr * 0.14f), kGrille);
    }
  }
}

}  // namespace Tessaro::Pitchfall
