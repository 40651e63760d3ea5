#include "match/cutscene/stadium.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "foundation/theme/theme.h"
#include "match/cutscene/pitch_geometry.h"

namespace Tessaro::Pitchfall {
namespace {

namespace palette = theme::color;
using Ground::Ring;

constexpr float kPi = 3.14159265358979f;
constexpr int kStandSegments = 72;
constexpr int kRingSegments = 120;

Color Shade(Color c, float f) {
  return {std::min(1.f, c.r * f), std::min(1.f, c.g * f), std::min(1.f, c.b * f), c.a};
}
Color Mix(Color a, Color b, float t) { return engine::Lerp(a, b, t); }

const Color kSkyTop = Color::Hex("#050A1A");
const Color kSkyGlow = Color::Hex("#22386B");
const Color kSteel = Color::Hex("#0E1A36");
const Color kLamp = Color::Hex("#FFF4C8");
const Color kLine = Color::Hex("#F4F6FA");
const Color kClay = Color::Hex("#D9C58A");
const Color kWorn = Color::Hex("#C2AA70");

std::uint32_t Hash(std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0) {
  std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA6Bu ^ (c + 0x165667B1u) * 0xC2B2AE35u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}
float Unit(std::uint32_t h) { return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF); }

// Keeps the part of a convex polygon on the ground that lies inside another convex polygon (both
// counter-clockwise seen from above, in x and z).
std::vector<Vec3> ClipConvex(std::vector<Vec3> subject, const std::vector<Vec3>& clip) {
  for (std::size_t i = 0; i < clip.size() && !subject.empty(); ++i) {
    const Vec3 a = clip[i], b = clip[(i + 1) % clip.size()];
    auto side = [&](Vec3 p) { return (b.x - a.x) * (p.z - a.z) - (b.z - a.z) * (p.x - a.x); };
    std::vector<Vec3> out;
    for (std::size_t k = 0; k < subject.size(); ++k) {
      const Vec3 p = subject[k], q = subject[(k + 1) % subject.size()];
      const float sp = side(p), sq = side(q);
      if (sp >= 0) out.push_back(p);
      if ((sp >= 0) != (sq >= 0)) out.push_back(engine::Lerp(p, q, sp / (sp - sq)));
    }
    subject = std::move(out);
  }
  return subject;
}

std::vector<Vec3> Ellipse(float beyond, int segments, float height = 0) {
  std::vector<Vec3> out;
  out.reserve(segments);
  for (int i = 0; i < segments; ++i)
    out.push_back(Ring(2 * kPi * static_cast<float>(i) / static_cast<float>(segments), beyond, height));
  return out;
}

// Flat convex shapes in the stage's space, each with a colour per corner, painted in the order added. They
// are laid out once and handed to the renderer, which cuts and projects them with each frame's camera.
class Shapes {
 public:
  void Add(std::span<const Vec3> points, Color color) { set_->Add(points, color); }
  void Add(std::span<const Vec3> points, std::span<const Color> colors) { set_->Add(points, colors); }
  std::size_t Count() const { return set_->shapes.size(); }
  // Shapes `from` up to `to`.
  void Paint(PitchPainter& p, std::size_t from, std::size_t to) const { p.Polygons(set_, from, to - from); }
  void Paint(PitchPainter& p, std::size_t one) const { Paint(p, one, one + 1); }

 private:
  std::shared_ptr<engine::PolygonSet> set_ = std::make_shared<engine::PolygonSet>();
};

// A flat rectangle on the grass, for lines and patches.
void GroundRect(Shapes& p, float x0, float z0, float x1, float z1, Color c, float y = 0.01f) {
  const std::array<Vec3, 4> r{Vec3{x0, y, z0}, Vec3{x1, y, z0}, Vec3{x1, y, z1}, Vec3{x0, y, z1}};
  p.Add(r, c);
}

// A soft pool of light on the grass.
void GroundGlow(Shapes& p, Vec3 centre, float rx, float rz, Color inner) {
  const Color rim = inner.WithAlpha(0);
  constexpr int n = 20;
  for (int i = 0; i < n; ++i) {
    const float a0 = 2 * kPi * static_cast<float>(i) / n, a1 = 2 * kPi * static_cast<float>(i + 1) / n;
    const std::array<Vec3, 3> tri{centre, centre + Vec3{std::cos(a0) * rx, 0, std::sin(a0) * rz},
                                  centre + Vec3{std::cos(a1) * rx, 0, std::sin(a1) * rz}};
    const std::array<Color, 3> cols{inner, rim, rim};
    p.Add(tri, cols);
  }
}

bool OnCanvas(const std::array<Projection, 4>& q) {
  constexpr float margin = 80;
  bool left = true, right = true, below = true, above = true, any = false;
  for (const Projection& p : q) {
    if (!p.visible) continue;
    any = true;
    left = left && p.canvas.x < -margin;
    right = right && p.canvas.x > 1080 + margin;
    below = below && p.canvas.y < -margin;
    above = above && p.canvas.y > 1920 + margin;
  }
  return any && !(left || right || below || above);
}

constexpr float kTowerAngles[] = {1.18f, 1.96f, 4.32f, 5.1f};
constexpr float kTowerBeyond = 62, kTowerHeight = 58;
constexpr int kRoofBanks = kStandSegments / 2;

const Color kCrowdShirts[] = {palette::Action, palette::Gold, palette::Danger, palette::Muted,
                              palette::Text,   palette::Turf, palette::Action, palette::Muted};
const Color kSeat = Shade(palette::Panel, 1.05f);

// Everything of the ground that stands still, in the stage's space, laid out once.
struct Ground3D {
  Shapes shapes;
  // The towers' masts and lamp frames (two shapes each, from `towers`), and their lamps.
  std::size_t towers = 0;
  std::array<std::array<Vec3, 21>, std::size(kTowerAngles)> towerLamps;
  // The outfield, the pitch strip and its creases.
  std::size_t fieldFrom = 0, fieldTo = 0;
  struct Tier {
    std::size_t seats;  // the shape of the seating
    Vec3 c00, c10, c01, c11;
  };
  struct Stand {
    int index;
    Vec3 middle;                 // what the stands are sorted by
    std::array<Vec3, 4> bounds;  // corners, to see whether it shows at all
    std::size_t wall;            // the front wall under the lower tier, just before the lower tier's seats
    std::array<Tier, 2> tiers;
    std::size_t backFrom, backTo;  // the walkway, the fascia, the back wall and the roof
  };
  std::array<Stand, kStandSegments> stands;
  std::size_t boardsFrom = 0, boardsTo = 0;
  std::array<Vec3, kRoofBanks> roofLamps;
  // The same lamps as kept clouds, the towers' one tower after another, which the renderer stamps.
  std::shared_ptr<const std::vector<engine::StampPoint>> towerLampCloud, roofLampCloud;
};

void AddTowers(Ground3D& g) {
  g.towers = g.shapes.Count();
  for (std::size_t t = 0; t < std::size(kTowerAngles); ++t) {
    const float theta = kTowerAngles[t];
    const Vec3 base = Ring(theta, kTowerBeyond);
    Vec3 in{-std::cos(theta), 0, -std::sin(theta)};  // towards the ground
    const Vec3 side{-in.z, 0, in.x};
    const Vec3 top = base + Vec3{0, kTowerHeight, 0} + in * 2.f;
    const Vec3 headCentre = top + Vec3{0, 4, 0} + in * 1.5f;
    const std::array<Vec3, 4> mast{base - side * 1.4f, top - side * 0.7f, top + side * 0.7f,
                                   base + side * 1.4f};
    g.shapes.Add(mast, kSteel);
    // The lamp frame, tipped towards the ground, and its lamps.
    const Vec3 l = headCentre - side * 8.f, r = headCentre + side * 8.f;
    const Vec3 down{0, -4, 0}, up = Vec3{0, 4, 0} + in * 1.2f;
    const std::array<Vec3, 4> frame{l + down, l + up, r + up, r + down};
    g.shapes.Add(frame, Color::Hex("#1B2A4A"));
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 7; ++col) {
        const float u = (static_cast<float>(col) + 0.5f) / 7.f, v = (static_cast<float>(row) + 0.5f) / 3.f;
        g.towerLamps[t][static_cast<std::size_t>(row * 7 + col)] =
            engine::Lerp(l, r, u) + engine::Lerp(down, up, v);
      }
    }
  }
}

void AddOutfield(Shapes& p) {
  const Color turf = palette::Turf;
  p.Add(Ellipse(Ground::kLowerTier.from, kRingSegments), Shade(turf, 0.62f));
  const std::vector<Vec3> rope = Ellipse(0, kRingSegments);
  // Mown stripes along the pitch.
  const float width = 6;
  for (int i = -11; i <= 10; ++i) {
    const float x0 = static_cast<float>(i) * width - width / 2, x1 = x0 + width;
    std::vector<Vec3> band{{x0, 0, -70}, {x0, 0, 90}, {x1, 0, 90}, {x1, 0, -70}};
    // Counter-clockwise seen from above in x and z for the clip.
    std::reverse(band.begin(), band.end());
    auto inside = ClipConvex(band, rope);
    if (inside.size() >= 3) p.Add(inside, (i & 1) ? Shade(turf, 0.8f) : Shade(turf, 0.92f));
  }
  // The square round the pitch, and the floodlit pools.
  GroundRect(p, -12, -8, 12, 28, Color{1, 1, 1, 0.05f});
  for (float theta : kTowerAngles) {
    GroundGlow(p, Vec3{0, 0.02f, Ground::kCentreZ} + Vec3{std::cos(theta) * 26, 0, std::sin(theta) * 28}, 34,
               38, Color{1, 1, 0.9f, 0.07f});
  }
  // The rope.
  for (int i = 0; i < kRingSegments; ++i) {
    const float a0 = 2 * kPi * static_cast<float>(i) / kRingSegments,
                a1 = 2 * kPi * static_cast<float>(i + 1) / kRingSegments;
    const std::array<Vec3, 4> q{Ring(a0, -0.2f, 0.03f), Ring(a0, 0.2f, 0.03f), Ring(a1, 0.2f, 0.03f),
                                Ring(a1, -0.2f, 0.03f)};
    p.Add(q, kLine.WithAlpha(0.85f));
  }
}

void AddStrip(Shapes& p) {
  using namespace Ground;
  GroundRect(p, -kPitchHalfWidth, -2.8f, kPitchHalfWidth, kBatsmanStumps + 2.8f, kClay);
  // Worn patches where the bowlers land and the batsmen stand.
  GroundRect(p, -0.9f, -1.4f, 0.9f, 3.2f, kWorn, 0.012f);
  GroundRect(p, -0.9f, kBatsmanStumps - 3.2f, 0.9f, kBatsmanStumps + 1.4f, kWorn, 0.012f);
  const float w = 0.05f;
  for (float stumps : {kBowlerStumps, kBatsmanStumps}) {
    const float toward = stumps == kBowlerStumps ? 1.f : -1.f;
    const float popping = stumps + toward * kPopping;
    GroundRect(p, -1.32f, stumps - w, 1.32f, stumps + w, kLine, 0.015f);    // bowling crease
    GroundRect(p, -2.64f, popping - w, 2.64f, popping + w, kLine, 0.015f);  // popping crease
    for (float x : {-1.32f, 1.32f}) {                                       // return creases
      const float a = popping, b = stumps - toward * 1.22f;
      GroundRect(p, x - w, std::min(a, b), x + w, std::max(a, b), kLine, 0.015f);
    }
  }
}

void AddStands(Ground3D& g) {
  using namespace Ground;
  Shapes& p = g.shapes;
  const Color fascia = Shade(palette::Panel, 1.5f);
  for (int i = 0; i < kStandSegments; ++i) {
    Ground3D::Stand& s = g.stands[static_cast<std::size_t>(i)];
    s.index = i;
    const float mid = 2 * kPi * (static_cast<float>(i) + 0.5f) / kStandSegments;
    s.middle = Ring(mid, 30, 15);
    const float a0 = 2 * kPi * static_cast<float>(i) / kStandSegments;
    const float a1 = 2 * kPi * static_cast<float>(i + 1) / kStandSegments;
    s.bounds = {Ring(a0, kLowerTier.from, 0), Ring(a1, kLowerTier.from, 0),
                Ring(a0, kUpperTier.to, kRoofHeight), Ring(a1, kUpperTier.to, kRoofHeight)};
    auto quad = [&](float d0, float h0, float d1, float h1, Color c) {
      const std::array<Vec3, 4> q{Ring(a0, d0, h0), Ring(a1, d0, h0), Ring(a1, d1, h1), Ring(a0, d1, h1)};
      p.Add(q, c);
      return p.Count() - 1;
    };
    s.wall = quad(kLowerTier.from, 0, kLowerTier.from, kLowerTier.heightFrom, Shade(palette::Panel, 0.8f));
    std::size_t k = 0;
    for (const Tier* tier : {&kLowerTier, &kUpperTier}) {
      Ground3D::Tier& t = s.tiers[k++];
      t.seats = quad(tier->from, tier->heightFrom, tier->to, tier->heightTo, kSeat);
      t.c00 = Ring(a0, tier->from, tier->heightFrom);
      t.c10 = Ring(a1, tier->from, tier->heightFrom);
      t.c01 = Ring(a0, tier->to, tier->heightTo);
      t.c11 = Ring(a1, tier->to, tier->heightTo);
    }
    s.backFrom = p.Count();
    quad(kLowerTier.to, kLowerTier.heightTo, kUpperTier.from, kLowerTier.heightTo,
         Shade(palette::Panel, 0.7f));
    quad(kUpperTier.from, kLowerTier.heightTo, kUpperTier.from, kUpperTier.heightFrom, fascia);
    quad(kUpperTier.from, kUpperTier.heightFrom - 0.5f, kUpperTier.from, kUpperTier.heightFrom - 0.1f,
         ((i / 3) % 2) ? palette::Gold : palette::Action);
    quad(kUpperTier.to, kUpperTier.heightTo, kUpperTier.to, kRoofHeight, Shade(palette::Panel, 0.6f));
    quad(kUpperTier.to - 14, kRoofHeight + 0.5f, kUpperTier.to + 2, kRoofHeight, kSteel);
    quad(kUpperTier.to - 14, kRoofHeight + 0.5f, kUpperTier.to - 13.4f, kRoofHeight + 0.1f,
         kLamp.WithAlpha(0.9f));
    s.backTo = p.Count();
  }
}

void AddBoards(Shapes& p) {
  using namespace Ground;
  // Sight screens behind each set of stumps, then the boards all round.
  for (float theta : {kPi / 2, -kPi / 2}) {
    const Vec3 c = Ring(theta, 4);
    const std::array<Vec3, 4> screen{c + Vec3{-9, 0, 0}, c + Vec3{-9, 9, 0}, c + Vec3{9, 9, 0},
                                     c + Vec3{9, 0, 0}};
    p.Add(screen, Color::Hex("#101C3A"));
    const std::array<Vec3, 4> edge{c + Vec3{-9, 8.6f, 0}, c + Vec3{-9, 9, 0}, c + Vec3{9, 9, 0},
                                   c + Vec3{9, 8.6f, 0}};
    p.Add(edge, palette::Muted);
  }
  const Color boards[] = {palette::Action, palette::Gold, palette::Danger, Shade(palette::Panel, 1.6f)};
  for (int i = 0; i < kRingSegments; ++i) {
    const float a0 = 2 * kPi * static_cast<float>(i) / kRingSegments,
                a1 = 2 * kPi * static_cast<float>(i + 1) / kRingSegments;
    const Color c = boards[(i / 4) % 4];
    const std::array<Vec3, 4> q{Ring(a0, kBoards, 0), Ring(a0, kBoards, 0.9f), Ring(a1, kBoards, 0.9f),
                                Ring(a1, kBoards, 0)};
    p.Add(q, Shade(c, 0.9f));
    const std::array<Vec3, 4> top{Ring(a0, kBoards, 0.72f), Ring(a0, kBoards, 0.9f), Ring(a1, kBoards, 0.9f),
                                  Ring(a1, kBoards, 0.72f)};
    p.Add(top, Shade(c, 1.25f));
  }
}

const Ground3D& TheGround() {
  static const Ground3D ground = [] {
    Ground3D g;
    AddTowers(g);
    g.fieldFrom = g.shapes.Count();
    AddOutfield(g.shapes);
    AddStrip(g.shapes);
    g.fieldTo = g.shapes.Count();
    AddStands(g);
    g.boardsFrom = g.shapes.Count();
    AddBoards(g.shapes);
    g.boardsTo = g.shapes.Count();
    // Lamp banks under the front edge of the roof, all the way round.
    for (int i = 0; i < kRoofBanks; ++i) {
      const float theta = 2 * kPi * (static_cast<float>(i) + 0.5f) / kRoofBanks;
      g.roofLamps[static_cast<std::size_t>(i)] =
          Ring(theta, Ground::kUpperTier.to - 13.7f, Ground::kRoofHeight + 0.2f);
    }
    auto towerLamps = std::make_shared<std::vector<engine::StampPoint>>();
    for (const auto& tower : g.towerLamps)
      for (const Vec3& c : tower) towerLamps->push_back({c, kLamp});
    g.towerLampCloud = std::move(towerLamps);
    auto roofLamps = std::make_shared<std::vector<engine::StampPoint>>();
    for (const Vec3& c : g.roofLamps) roofLamps->push_back({c, kLamp});
    g.roofLampCloud = std::move(roofLamps);
    return g;
  }();
  return ground;
}

void PaintTowers(PitchPainter& p, const Ground3D& g) {
  for (std::size_t t = 0; t < std::size(kTowerAngles); ++t) {
    g.shapes.Paint(p, g.towers + 2 * t, g.towers + 2 * t + 2);
    // A disc a lamp, 0.8 m across its radius and never under 1.5 canvas units.
    const std::size_t lamps = g.towerLamps[t].size();
    p.ScaledStamps(g.towerLampCloud, t * lamps, lamps, StadiumGraphic::TowerLampStamp(), 0.8f, 1.5f, 1e30f);
  }
}

// The beams and the glare of the floodlights.
void PaintGlare(PitchPainter& p) {
  for (float theta : kTowerAngles) {
    const Vec3 base = Ring(theta, kTowerBeyond);
    Vec3 in{-std::cos(theta), 0, -std::sin(theta)};  // towards the ground
    const Vec3 side{-in.z, 0, in.x};
    const Vec3 top = base + Vec3{0, kTowerHeight, 0} + in * 2.f;
    const Vec3 headCentre = top + Vec3{0, 4, 0} + in * 1.5f;
    const Projection h = p.Project(headCentre);
    if (!h.visible) continue;
    // The beam down onto the grass, then the glare round the lamps.
    const Projection l = p.Project(headCentre - side * 8.f), r = p.Project(headCentre + side * 8.f);
    const Projection pool =
        p.Project(Vec3{0, 0, Ground::kCentreZ} + Vec3{std::cos(theta), 0, std::sin(theta)} * 12.f);
    if (l.visible && r.visible && pool.visible) {
      p.Triangle(l.canvas, r.canvas, pool.canvas, kLamp.WithAlpha(0.07f), kLamp.WithAlpha(0.07f),
                 kLamp.WithAlpha(0));
    }
    const float radius = std::clamp(h.scale * 34.f, 90.f, 900.f);
    p.Glow(h.canvas, radius, kLamp.WithAlpha(0.28f), 28);
    p.Glow(h.canvas, radius * 0.3f, kLamp.WithAlpha(0.55f), 20);
  }
}

void PaintRoofLights(PitchPainter& p, const Ground3D& g) {
  // The renderer stamps the lamps; those far off the canvas are left out, a run of them at a time.
  std::size_t from = 0;
  const std::size_t count = g.roofLamps.size();
  for (std::size_t i = 0; i <= count; ++i) {
    bool shows = false;
    if (i < count) {
      const Projection q = p.Project(g.roofLamps[i]);
      shows =
          q.visible && q.canvas.x >= -300 && q.canvas.x <= 1380 && q.canvas.y >= -300 && q.canvas.y <= 2220;
    }
    if (shows) continue;
    p.ScaledStamps(g.roofLampCloud, from, i - from, StadiumGraphic::RoofLampStamp(), 2.2f, 3.f, 60.f);
    from = i + 1;
  }
}

bool SameLens(const Lens& a, const Lens& b) {
  const engine::Affine &s = a.stageToCanvas, &t = b.stageToCanvas;
  return a.eye == b.eye && a.right == b.right && a.up == b.up && a.forward == b.forward &&
         a.focal == b.focal && a.nearPlane == b.nearPlane && a.roll == b.roll && s.a == t.a && s.b == t.b &&
         s.c == t.c && s.d == t.d && s.tx == t.tx && s.ty == t.ty && a.stageRect == b.stageRect &&
         a.centre == b.centre;
}

}  // namespace

void StadiumGraphic::Paint(PitchPainter& painter) {
  // The ground stands still while the camera does: then only the stars twinkle every frame, and the
  // crowd's flashes move on a few times a second; the rest is what was painted before.
  const auto flashTick = static_cast<std::uint32_t>(node().GetRuntime().time * 6);
  const bool still =
      painted_.seen && SameLens(painted_.lens, painter.lens()) && painted_.alpha == painter.Alpha();
  if (!still && painted_.seen) {
    // The camera moves: what is painted now will not be seen again.
    painted_.valid = false;
    painted_.lens = painter.lens();
    painted_.alpha = painter.Alpha();
    Sky(painter);
    Stars(painter);
    PaintGround(painter, flashTick);
    return;
  }
  const bool fresh = !painted_.valid;
  if (fresh) {
    const std::size_t from = painter.Size();
    Sky(painter);
    painted_.sky.assign(painter.Vertices().begin() + static_cast<std::ptrdiff_t>(from),
                        painter.Vertices().end());
    painted_.valid = true;
    painted_.seen = true;
    painted_.lens = painter.lens();
    painted_.alpha = painter.Alpha();
    Stars(painter);
  } else {
    painter.Append(painted_.sky);
    Stars(painter);
  }
  if (fresh || painted_.flashTick != flashTick) {
    // Painted into the buffer of the last ground, which has the room already.
    PitchPainter ground(painted_.lens, painted_.alpha, std::move(painted_.ground));
    PaintGround(ground, flashTick);
    painted_.ground = ground.Take();
    painted_.runs = ground.TakeRuns();
    painted_.flashTick = flashTick;
  }
  painter.Append(painted_.ground, painted_.runs);
}

void StadiumGraphic::PaintGround(PitchPainter& p, std::uint32_t flashTick) {
  const Ground3D& g = TheGround();
  PaintTowers(p, g);
  g.shapes.Paint(p, g.fieldFrom, g.fieldTo);
  Stands(p, flashTick);
  g.shapes.Paint(p, g.boardsFrom, g.boardsTo);
  PaintGlare(p);
  PaintRoofLights(p, g);
}

namespace {

// A flash in the crowd: a glow under the spectator's dot, which shows white.
void PaintFlash(PitchPainter& p, Vec2 canvas, float size) {
  p.Glow(canvas, size * 3, Color{1, 1, 1, 0.8f}, 10);
  const float half = size / 2;
  p.Quad(canvas + Vec2{-half, -half}, canvas + Vec2{-half, half}, canvas + Vec2{half, half},
         canvas + Vec2{half, -half}, Color::White());
}

bool Flashes(std::uint32_t spectator, std::uint32_t flashTick) {
  return Hash(spectator, flashTick) % 2400 == 0;
}

const Color kFace = Color::Hex("#C98E62");
// A spectator's face sits this far above the middle of its dot, this big, in halves of the dot's size.
constexpr float kFaceLift = 1.35f, kFaceRadius = 0.6f;
constexpr int kFaceSegments = 8;

// A face painted over a spectator's dot, `half` being half the dot's size.
void PaintFace(PitchPainter& p, Vec2 canvas, float half) {
  p.Disc(canvas + Vec2{0, half * kFaceLift}, half * kFaceRadius, kFace, kFaceSegments);
}

}  // namespace

std::shared_ptr<const engine::Stamp> StadiumGraphic::SpectatorStamp(bool head) {
  // Sized by half the dot, corner by corner as the painter's square and disc would place them.
  auto make = [](bool withHead) {
    engine::Stamp stamp;
    auto corner = [&](Vec2 dir) { stamp.push_back({{0, 0}, 1, dir, false, {}}); };
    // The square: bottom-left, top-left, top-right, then bottom-left, top-right, bottom-right.
    for (Vec2 d : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{-1, -1}, Vec2{1, 1}, Vec2{1, -1}}) corner(d);
    if (withHead) {
      // The unit circle of the painter's discs of that many segments: a disc of radius 1 at the origin.
      const Lens lens;
      PitchPainter unit(lens, 1);
      unit.Disc({0, 0}, 1, Color::White(), kFaceSegments);
      const Vec2 lift{0, kFaceLift};
      Vec2 prev{1, 0};
      for (int i = 1; i <= kFaceSegments; ++i) {
        const Vec2 next = unit.Vertices()[static_cast<std::size_t>(3 * (i - 1) + 2)].position;
        stamp.push_back({lift, 0, {}, true, kFace});
        stamp.push_back({lift, kFaceRadius, prev, true, kFace});
        stamp.push_back({lift, kFaceRadius, next, true, kFace});
        prev = next;
      }
    }
    return std::make_shared<const engine::Stamp>(std::move(stamp));
  };
  static const std::shared_ptr<const engine::Stamp> dot = make(false), dotAndHead = make(true);
  return head ? dotAndHead : dot;
}

namespace {

// The unit directions of the painter's discs and glows of `segments` segments, corner by corner: the rim
// point each segment starts from, then the one it ends at.
std::vector<std::pair<Vec2, Vec2>> Rim(int segments) {
  const Lens lens;
  PitchPainter unit(lens, 1);
  unit.Disc({0, 0}, 1, Color::White(), segments);
  std::vector<std::pair<Vec2, Vec2>> rim;
  Vec2 prev{1, 0};
  for (int i = 1; i <= segments; ++i) {
    const Vec2 next = unit.Vertices()[static_cast<std::size_t>(3 * (i - 1) + 2)].position;
    rim.emplace_back(prev, next);
    prev = next;
  }
  return rim;
}

// A glow of `radius` times the stamp's size, `inner` at its centre fading to clear at the rim.
void AddGlow(engine::Stamp& stamp, float radius, Color inner, int segments) {
  const Color rim = inner.WithAlpha(0);
  for (const auto& [prev, next] : Rim(segments)) {
    stamp.push_back({{}, 0, {}, true, inner});
    stamp.push_back({{}, radius, prev, true, rim});
    stamp.push_back({{}, radius, next, true, rim});
  }
}

}  // namespace

std::shared_ptr<const engine::Stamp> StadiumGraphic::TowerLampStamp() {
  static const std::shared_ptr<const engine::Stamp> disc = [] {
    engine::Stamp stamp;
    for (const auto& [prev, next] : Rim(8)) {
      stamp.push_back({{}, 0, {}, false, {}});
      stamp.push_back({{}, 1, prev, false, {}});
      stamp.push_back({{}, 1, next, false, {}});
    }
    return std::make_shared<const engine::Stamp>(std::move(stamp));
  }();
  return disc;
}

std::shared_ptr<const engine::Stamp> StadiumGraphic::RoofLampStamp() {
  static const std::shared_ptr<const engine::Stamp> lamp = [] {
    engine::Stamp stamp;
    AddGlow(stamp, 14, kLamp.WithAlpha(0.2f), 20);
    AddGlow(stamp, 4, kLamp.WithAlpha(0.45f), 16);
    // The lamp, as the painter's quad: bottom-left, top-left, top-right, then bottom-left, top-right,
    // bottom-right.
    for (Vec2 d : {Vec2{-1, -0.35f}, Vec2{-1, 0.35f}, Vec2{1, 0.35f}, Vec2{-1, -0.35f}, Vec2{1, 0.35f},
                   Vec2{1, -0.35f}})
      stamp.push_back({{}, 1, d, true, kLamp});
    return std::make_shared<const engine::Stamp>(std::move(stamp));
  }();
  return lamp;
}

void StadiumGraphic::Sky(PitchPainter& p) {
  const Lens& lens = p.lens();
  const engine::Rect r = lens.stageRect;
  const Vec2 bl = lens.stageToCanvas.Apply({r.x, r.y}), tr = lens.stageToCanvas.Apply({r.Right(), r.Top()});
  const float horizon = lens.HorizonY();
  // The sky glows over the stands and darkens towards the top, by how high one looks.
  const float focal = std::max(1.f, lens.Project(lens.eye + lens.forward * 10.f).scale * 10.f);
  auto at = [&](float y) {
    const float elevation = std::atan((y - horizon) / focal) * 180 / kPi;
    const float t = std::clamp(elevation / 38.f, 0.f, 1.f);
    return Mix(kSkyGlow, kSkyTop, std::pow(t, 0.7f));
  };
  const int steps = 16;
  for (int i = 0; i < steps; ++i) {
    const float y0 = bl.y + (tr.y - bl.y) * static_cast<float>(i) / steps;
    const float y1 = bl.y + (tr.y - bl.y) * static_cast<float>(i + 1) / steps;
    const Color c0 = at(y0), c1 = at(y1);
    p.Triangle({bl.x, y0}, {bl.x, y1}, {tr.x, y1}, c0, c1, c1);
    p.Triangle({bl.x, y0}, {tr.x, y1}, {tr.x, y0}, c0, c1, c0);
  }
}

namespace {

// A star: the way to it, and how fast, from where and how big it twinkles. They are worked out once, so
// that a frame only projects them.
struct Star {
  Vec3 dir;
  float speed, phase, radius;
};
constexpr std::size_t kStars = 70;
const std::array<Star, kStars>& TheStars() {
  static const std::array<Star, kStars> stars = [] {
    std::array<Star, kStars> all{};
    for (std::uint32_t i = 0; i < kStars; ++i) {
      const float az = Unit(Hash(i, 1)) * 2 * kPi;
      const float el = 0.35f + Unit(Hash(i, 2)) * 0.9f;
      all[i] = {{std::cos(az) * std::cos(el), std::sin(el), std::sin(az) * std::cos(el)},
                1.5f + Unit(Hash(i, 3)) * 2,
                static_cast<float>(i),
                1.5f + Unit(Hash(i, 4)) * 1.8f};
    }
    return all;
  }();
  return stars;
}

}  // namespace

void StadiumGraphic::Stars(PitchPainter& p) {
  // A few stars far above the glare, twinkling.
  const Lens& lens = p.lens();
  const float horizon = lens.HorizonY();
  const auto now = static_cast<float>(node().GetRuntime().time);
  for (const Star& star : TheStars()) {
    const Projection s = p.Project(lens.eye + star.dir * 5000.f);
    if (!s.visible || s.canvas.y < horizon + 320) continue;
    const float twinkle = 0.55f + 0.45f * std::sin(now * star.speed + star.phase);
    p.Disc(s.canvas, star.radius, Color{1, 1, 1, 0.5f * twinkle}, 6);
  }
}

void StadiumGraphic::Stands(PitchPainter& p, std::uint32_t flashTick) {
  const Ground3D& g = TheGround();
  const Lens& lens = p.lens();
  struct Segment {
    const Ground3D::Stand* stand;
    float depth;
  };
  std::array<Segment, kStandSegments> order;
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = {&g.stands[i], lens.ToView(g.stands[i].middle).z};
  std::sort(order.begin(), order.end(), [](const Segment& a, const Segment& b) { return a.depth > b.depth; });
  if (crowds_.empty()) crowds_.resize(2 * kStandSegments);

  for (const Segment& segment : order) {
    const Ground3D::Stand& s = *segment.stand;
    const std::array<Projection, 4> bounds{p.Project(s.bounds[0]), p.Project(s.bounds[1]),
                                           p.Project(s.bounds[2]), p.Project(s.bounds[3])};
    if (!OnCanvas(bounds)) continue;
    g.shapes.Paint(p, s.wall, s.tiers[0].seats + 1);
    for (std::size_t k = 0; k < s.tiers.size(); ++k) {
      const Ground3D::Tier& tier = s.tiers[k];
      if (k > 0) g.shapes.Paint(p, tier.seats);
      // The crowd: one dot a seat, as many as the distance lets show.
      const Projection q00 = p.Project(tier.c00), q10 = p.Project(tier.c10), q01 = p.Project(tier.c01);
      if (!q00.visible || !q10.visible || !q01.visible) continue;
      const float across = (q10.canvas - q00.canvas).Length(), up = (q01.canvas - q00.canvas).Length();
      const int seats = std::clamp(static_cast<int>(across / 11), 1, 14);
      const int rows = std::clamp(static_cast<int>(up / 9), 1, 34);
      const float size = std::clamp(
          std::min(across / static_cast<float>(seats), up / static_cast<float>(rows)) * 0.62f, 1.5f, 14.f);
      Crowd& crowd = crowds_[2 * static_cast<std::size_t>(s.index) + k];
      if (crowd.seats != seats || crowd.rows != rows || !crowd.seated) {
        crowd.seats = seats;
        crowd.rows = rows;
        auto seated = std::make_shared<std::vector<engine::StampPoint>>();
        crowd.hashes.clear();
        crowd.flashesValid = false;
        const bool aisle = s.index % 6 == 0;  // steps up through the stand, kept clear
        for (int row = 0; row < rows; ++row) {
          for (int col = 0; col < seats; ++col) {
            const std::uint32_t h = Hash(static_cast<std::uint32_t>(s.index * 64 + col),
                                         static_cast<std::uint32_t>(row), k == 0 ? 1u : 2u);
            if (Unit(h) < 0.12f) continue;  // empty seats
            if (aisle && col == 0) continue;
            const float u =
                (static_cast<float>(col) + 0.5f + (Unit(h >> 3) - 0.5f) * 0.5f) / static_cast<float>(seats);
            const float v = (static_cast<float>(row) + 0.5f) / static_cast<float>(rows);
            const Vec3 at =
                engine::Lerp(engine::Lerp(tier.c00, tier.c10, u), engine::Lerp(tier.c01, tier.c11, u), v);
            // Rows further up sit in the roof's shadow.
            seated->push_back(
                {at + Vec3{0, 0.45f, 0}, Mix(kCrowdShirts[(h >> 8) % 8], kSeat, 0.3f + 0.25f * v)});
            crowd.hashes.push_back(h);
          }
        }
        crowd.seated = std::move(seated);
      }
      if (!crowd.flashesValid || crowd.flashTick != flashTick) {
        crowd.flashing.clear();
        for (std::size_t i = 0; i < crowd.hashes.size(); ++i)
          if (Flashes(crowd.hashes[i], flashTick)) crowd.flashing.push_back(i);
        crowd.flashTick = flashTick;
        crowd.flashesValid = true;
      }
      // The renderer stamps the seats; a flashing one is painted here, in its turn.
      const float half = size / 2;
      const bool faces = size > 6;
      const auto stamp = SpectatorStamp(faces);
      std::size_t from = 0;
      for (std::size_t i : crowd.flashing) {
        p.Stamps(crowd.seated, from, i - from, stamp, half);
        from = i + 1;
        const Projection q = p.Project((*crowd.seated)[i].at);
        if (!q.visible) continue;
        PaintFlash(p, q.canvas, size);
        if (faces) PaintFace(p, q.canvas, half);
      }
      p.Stamps(crowd.seated, from, crowd.seated->size() - from, stamp, half);
    }
    g.shapes.Paint(p, s.backFrom, s.backTo);
  }
}

}  // namespace Tessaro::Pitchfall
