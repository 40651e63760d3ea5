/*
 * Projects nodes standing in a metre-scaled stage space onto the canvas and turns what they paint
 * into draw commands. A painting starts in Populate, or off the frame in Prepare: it takes one
 * Lens from the camera, gives it to a painter, lets the graphic's Paint add to it, and Flush hands
 * the result on in painting order. A layer does this once for the graphics it sorts, which
 * therefore skip their own turn. The painter holds the lens by reference, so the lens must outlive
 * it.
 */
#include "match/cutscene/pitch_camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/tree_walk.h"

namespace Tessaro::Pitchfall {
namespace {

constexpr float kRadians = 3.14159265358979f / 180.f;

float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

}  // namespace

// Measures the offset from the eye along each axis, so z is the depth in front of the camera. With
// the default axes and the eye at {0, 2, -5}, the point {1, 0, 5} becomes {1, -2, 10}.
Vec3 Lens::ToView(Vec3 world) const {
  Vec3 d = world - eye;
  return {Dot(d, right), Dot(d, up), Dot(d, forward)};
}

namespace {

// Cosines and sines of the corners of a regular polygon of `n` sides, as a circle of that many segments
// steps round: corner i at 2 pi i / n.
struct UnitCircle {
  // Each holds n + 1 entries: the last repeats the first corner, so a fan closes without wrapping
  // its index.
  std::vector<float> cos, sin;
};
const UnitCircle& CircleOf(int n) {
  constexpr int kKept = 64;
  static const std::vector<UnitCircle> kept = [] {
    std::vector<UnitCircle> all(kKept + 1);
    for (int n = 1; n <= kKept; ++n) {
      for (int i = 0; i <= n; ++i) {
        const float a = 2 * 3.14159265f * static_cast<float>(i) / static_cast<float>(n);
        all[n].cos.push_back(std::cos(a));
        all[n].sin.push_back(std::sin(a));
      }
    }
    return all;
  }();
  // Sizes 1 to 64 stay valid for good. Other sizes share one table per thread, so such a reference
  // holds only until the next call with another unkept size on that thread.
  if (n >= 1 && n <= kKept) return kept[n];
  thread_local UnitCircle other;
  other.cos.clear();
  other.sin.clear();
  for (int i = 0; i <= n; ++i) {
    const float a = 2 * 3.14159265f * static_cast<float>(i) / static_cast<float>(n);
    other.cos.push_back(std::cos(a));
    other.sin.push_back(std::sin(a));
  }
  return other;
}

}  // namespace

// Builds a whole perspective for one point; a painter keeps its own in `view_` for the many it
// projects.
Projection Lens::ProjectView(Vec3 v) const { return ToPerspective().ProjectView(v); }

engine::Perspective Lens::ToPerspective() const {
  engine::Perspective p;
  p.eye = eye;
  p.right = right;
  p.up = up;
  p.forward = forward;
  p.focal = focal;
  p.nearPlane = nearPlane;
  p.SetRoll(roll);
  p.centre = centre;
  p.SetToCanvas(stageToCanvas);
  return p;
}

float Lens::HorizonY() const {
  Vec3 level{forward.x, 0, forward.z};
  const float length = std::sqrt(level.x * level.x + level.z * level.z);
  // Looking straight up or down leaves no level direction to scale to length 1. The horizon is
  // then put far off, on the positive side when looking down.
  if (length < 1e-4f) return forward.y < 0 ? 1e6f : -1e6f;
  level = level * (1.f / length);
  Vec3 v = ToView(eye + level * 1000.f);
  // Zeroing x keeps the point on the view's own vertical. Near the vertical the depth gets tiny: a
  // level length of 0.0001 gives 1000 * 0.0001 = 0.1, which is raised to the near plane.
  Projection p = ProjectView({0, v.y, std::max(v.z, nearPlane)});
  return p.canvas.y;
}

Lens PitchCamera::Snapshot() const {
  Lens lens;
  const engine::Node& n = node();
  const engine::Node* stage = n.Parent();
  // Without a parent there is no stage: the node's own position serves, and the stage rectangle,
  // canvas transform and centre keep their defaults.
  lens.eye = stage ? StagePosition(n, *stage) : Vec3{n.anchoredPosition.x, n.anchoredPosition.y, n.depth};
  const float pitch = n.localEuler.x * kRadians, yaw = n.localEuler.y * kRadians;
  // A positive pitch looks down: 30 degrees with no yaw gives {0, -0.5, 0.866}. A yaw of 90
  // degrees with no pitch gives {1, 0, 0}.
  lens.forward = {std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
  lens.right = {std::cos(yaw), 0, -std::sin(yaw)};
  // The order matters: forward {0, 0, 1} and right {1, 0, 0} give {0, 1, 0}, and swapping them
  // would turn the view upside down. Roll is not in these axes but is carried separately.
  lens.up = Cross(lens.forward, lens.right);
  lens.roll = n.localEuler.z;
  // The floor keeps a zero or negative scale from collapsing or mirroring the view; at the default
  // 1900 the focal length never drops below 95.
  lens.focal = focalLength * std::max(0.05f, n.localScale.x);
  lens.nearPlane = nearPlane;
  if (stage) {
    lens.stageToCanvas = stage->LocalToWorld();
    lens.stageRect = stage->LocalRect();
    lens.centre = lens.stageRect.Center() + opticalCentre;
  }
  return lens;
}

// Climbs from the node, applying each ancestor's scale and then its position: x = 2 below a parent
// at 10 with scale 3 gives 16. The stage's own transform is left out, and ancestors' rotations
// play no part.
Vec3 PitchCamera::StagePosition(const engine::Node& node, const engine::Node& stage) {
  Vec3 p{node.anchoredPosition.x, node.anchoredPosition.y, node.depth};
  for (const engine::Node* a = node.Parent(); a && a != &stage; a = a->Parent()) {
    p = {a->anchoredPosition.x + a->localScale.x * p.x, a->anchoredPosition.y + a->localScale.y * p.y,
         a->depth + a->localScale.z * p.z};
  }
  return p;
}

// The nearest level wins: each node is tried first, then its direct children, before the search
// moves up to its parent.
PitchCamera* PitchCamera::Find(const engine::Node& from) {
  for (const engine::Node* n = &from; n; n = n->Parent()) {
    if (auto* c = n->Get<PitchCamera>()) return c;
    for (int i = 0; i < n->ChildCount(); ++i)
      if (auto* c = n->Child(i).Get<PitchCamera>()) return c;
  }
  return nullptr;
}

// --- Painter
// ------------------------------------------------------------------------------------------------

PitchPainter::PitchPainter(const Lens& lens, float alpha)
    : lens_(lens), view_(lens.ToPerspective()), alpha_(alpha) {}

PitchPainter::PitchPainter(const Lens& lens, float alpha, std::vector<engine::Vertex>&& buffer)
    : PitchPainter(lens, alpha) {
  // Clearing after the move drops the old vertices but keeps their capacity.
  vertices_ = std::move(buffer);
  vertices_.clear();
}

std::shared_ptr<engine::StampRun> PitchPainter::NewStamps(
    std::shared_ptr<const std::vector<engine::StampPoint>> points, std::size_t first, std::size_t count,
    std::shared_ptr<const engine::Stamp> stamp, float size) {
  if (count == 0 || !points || !stamp) return nullptr;
  auto run = std::make_shared<engine::StampRun>();
  run->points = std::move(points);
  run->first = first;
  run->count = count;
  run->stamp = std::move(stamp);
  run->size = size;
  run->alpha = alpha_;
  run->perspective = view_;
  // The vertex count marks the run's turn: everything painted so far comes before it. The queued
  // run and the returned one are the same object, so ScaledStamps can still set its limits.
  runs_.push_back({vertices_.size(), run, nullptr});
  return run;
}

void PitchPainter::Stamps(std::shared_ptr<const std::vector<engine::StampPoint>> points, std::size_t first,
                          std::size_t count, std::shared_ptr<const engine::Stamp> stamp, float size) {
  NewStamps(std::move(points), first, count, std::move(stamp), size);
}

void PitchPainter::ScaledStamps(std::shared_ptr<const std::vector<engine::StampPoint>> points,
                                std::size_t first, std::size_t count,
                                std::shared_ptr<const engine::Stamp> stamp, float size, float minSize,
                                float maxSize) {
  if (auto run = NewStamps(std::move(points), first, count, std::move(stamp), size)) {
    run->scaled = true;
    run->minSize = minSize;
    run->maxSize = maxSize;
  }
}

void PitchPainter::Polygons(std::shared_ptr<const engine::PolygonSet> set, std::size_t first,
                            std::size_t count) {
  if (count == 0 || !set) return;
  auto run = std::make_shared<engine::PolygonRun>();
  run->polygons = std::move(set);
  run->first = first;
  run->count = count;
  run->alpha = alpha_;
  run->perspective = view_;
  runs_.push_back({vertices_.size(), nullptr, std::move(run)});
}

void PitchPainter::Append(std::span<const engine::Vertex> painted, std::span<const RunAt> runs) {
  // Must be read before the vertices are added, since run positions count from the start of the
  // appended part: with 30 vertices already here, a run at 12 moves to 42.
  const std::size_t base = vertices_.size();
  Append(painted);
  for (const RunAt& r : runs) runs_.push_back({base + r.at, r.stamps, r.polygons});
}

void PitchPainter::Add(Vec2 p, Color c) {
  // The painter's alpha goes in here, once per vertex. Appended vertices already carry theirs and
  // bypass this.
  c.a *= alpha_;
  vertices_.push_back({p, {}, c});
}

void PitchPainter::Triangle(Vec2 a, Vec2 b, Vec2 c, Color ca, Color cb, Color cc) {
  // Dropped only when all three corners are clear; one visible corner still fades across the
  // triangle.
  if (ca.a <= 0 && cb.a <= 0 && cc.a <= 0) return;
  Add(a, ca);
  Add(b, cb);
  Add(c, cc);
}

void PitchPainter::Quad(Vec2 bl, Vec2 tl, Vec2 tr, Vec2 br, Color color) {
  // The corners must run round the shape, as both triangles share the diagonal from `bl` to `tr`.
  Triangle(bl, tl, tr, color);
  Triangle(bl, tr, br, color);
}

void PitchPainter::Polygon(std::span<const Vec3> points, Color color) {
  CutAndFill(points, std::span(&color, 1));
}

void PitchPainter::Polygon(std::span<const Vec3> points, std::span<const Color> colors) {
  CutAndFill(points, colors);
}

void PitchPainter::CutAndFill(std::span<const Vec3> points, std::span<const Color> colors) {
  // Kept from one polygon to the next: a frame paints many of them.
  thread_local std::vector<engine::SeenCorner> seen;
  engine::SeePolygon(view_, points, colors, seen);
  engine::ForEachSeenTriangleCorner(seen, [this](const engine::SeenCorner& c) { Add(c.canvas, c.color); });
}

// A fan of triangles round `centre`, `inner` there and `rim` at its edge, written straight into the buffer:
// the figures' strokes end in two of them each, hundreds a frame.
void PitchPainter::Fan(Vec2 centre, Vec2 radii, Color inner, Color rim, int segments) {
  const UnitCircle& circle = CircleOf(segments);
  // These vertices do not pass through Add, so the painter's alpha is applied here.
  inner.a *= alpha_;
  rim.a *= alpha_;
  const std::size_t at = vertices_.size();
  vertices_.resize(at + 3 * static_cast<std::size_t>(segments));
  // Taken after the resize, which may move the storage. Three vertices per segment are written, so
  // 18 segments fill exactly 54.
  engine::Vertex* v = vertices_.data() + at;
  Vec2 prev{centre.x + radii.x, centre.y};
  for (int i = 1; i <= segments; ++i) {
    Vec2 next{centre.x + radii.x * circle.cos[i], centre.y + radii.y * circle.sin[i]};
    *v++ = {centre, {}, inner};
    *v++ = {prev, {}, rim};
    *v++ = {next, {}, rim};
    prev = next;
  }
}

void PitchPainter::Ellipse(Vec2 centre, Vec2 radii, Color color, int segments) {
  // Fan sizes its buffer from `segments` unchecked, so counts below 1 have to be stopped here.
  if (radii.x <= 0 || radii.y <= 0 || segments < 1 || color.a <= 0) return;
  Fan(centre, radii, color, color, segments);
}

void PitchPainter::Disc(Vec2 centre, float radius, Color color, int segments) {
  Ellipse(centre, {radius, radius}, color, segments);
}

void PitchPainter::Glow(Vec2 centre, float radius, Color inner, int segments) {
  // Clear at the rim, so a clear centre leaves nothing to paint.
  if (segments < 1 || inner.a <= 0) return;
  Fan(centre, {radius, radius}, inner, inner.WithAlpha(0), segments);
}

void PitchPainter::Stroke(Vec2 a, Vec2 b, float widthA, float widthB, Color color) {
  Vec2 d = b - a;
  const float length = d.Length();
  // Wider ends get rounder discs: a width of 5 is raised to 8 segments, 20 gives 12, and 50 is
  // held at 20.
  const int segments = std::clamp(static_cast<int>(std::max(widthA, widthB) * 0.6f), 8, 20);
  // A line with almost no length has no direction to divide out; its two discs alone then paint a
  // dot.
  if (length > 1e-3f) {
    Vec2 n{-d.y / length, d.x / length};
    Vec2 na = n * (widthA / 2), nb = n * (widthB / 2);
    Quad(a - na, a + na, b + nb, b - nb, color);
  }
  Disc(a, widthA / 2, color, segments);
  Disc(b, widthB / 2, color, segments);
}

void PitchPainter::Flush(engine::DrawList& out) {
  auto triangles = [&out](std::vector<engine::Vertex>&& vertices) {
    if (vertices.empty()) return;
    engine::DrawCommand cmd;
    cmd.kind = engine::DrawCommand::Kind::Triangles;
    cmd.color = Color::White();
    cmd.vertices = std::move(vertices);
    out.push_back(std::move(cmd));
  };
  // The triangles between runs are copied out; those after the last run keep the buffer.
  std::size_t from = 0;
  // Runs are queued with a growing `at`, which this walk relies on. With 90 vertices and runs at
  // 30, 30 and 60, the commands are vertices 0-30, two runs, vertices 30-60, a run, then vertices
  // 60-90.
  for (RunAt& r : runs_) {
    if (r.at > from) {
      std::vector<engine::Vertex> part = engine::TakeVertexBuffer(r.at - from);
      part.assign(vertices_.begin() + static_cast<std::ptrdiff_t>(from),
                  vertices_.begin() + static_cast<std::ptrdiff_t>(r.at));
      triangles(std::move(part));
    }
    from = r.at;
    engine::DrawCommand cmd;
    cmd.color = Color::White();
    if (r.stamps) {
      cmd.kind = engine::DrawCommand::Kind::Stamps;
      cmd.stamps = std::move(r.stamps);
    } else {
      cmd.kind = engine::DrawCommand::Kind::Polygons;
      cmd.polygons = std::move(r.polygons);
    }
    out.push_back(std::move(cmd));
  }
  runs_.clear();
  if (from > 0) vertices_.erase(vertices_.begin(), vertices_.begin() + static_cast<std::ptrdiff_t>(from));
  triangles(std::move(vertices_));
  // A moved-from vector has no promised content, so this makes the painter definitely empty.
  vertices_.clear();
}

// --- Graphics
// -----------------------------------------------------------------------------------------------

PitchCamera* PitchGraphic::Camera() {
  // The search repeats on each call for as long as no camera is found.
  if (!camera) camera = engine::Ref<PitchCamera>(PitchCamera::Find(node()));
  return camera.Get();
}

const engine::Node* PitchGraphic::Stage() {
  PitchCamera* c = Camera();
  return c ? c->node().Parent() : nullptr;
}

Vec3 PitchGraphic::Origin() const {
  // Looking up the stage may fill in the `camera` reference, which a const method could not do
  // itself.
  auto* self = const_cast<PitchGraphic*>(this);
  const engine::Node* stage = self->Stage();
  return stage ? PitchCamera::StagePosition(node(), *stage)
               : Vec3{node().anchoredPosition.x, node().anchoredPosition.y, node().depth};
}

float PitchGraphic::SortDepth(const Lens& lens) const { return lens.ToView(Origin()).z; }

bool PitchGraphic::InLayer() const {
  // Starts at the parent, so a layer does not count itself. A disabled layer does not count
  // either, and its graphics then paint themselves.
  for (const engine::Node* n = node().Parent(); n; n = n->Parent())
    if (auto* layer = n->Get<PitchLayer>(); layer && layer->Enabled()) return true;
  return false;
}

void PitchGraphic::Populate(engine::DrawList& out, const engine::ui::DrawContext& context) {
  if (InLayer()) return;
  PitchCamera* cam = Camera();
  if (!cam || !cam->node().ActiveInHierarchy()) return;
  Lens lens = cam->Snapshot();
  // Asks for last time's vertex count plus an eighth, so 8000 becomes 9000 and modest growth needs
  // no reallocation.
  PitchPainter painter(lens, context.alpha * color.a, engine::TakeVertexBuffer(lastSize_ + lastSize_ / 8));
  Paint(painter);
  // Has to come before Flush, which empties the painter.
  lastSize_ = painter.Size();
  painter.Flush(out);
}

void PitchGraphic::Prepare(engine::DrawList& out, float alpha) {
  // Unlike Populate, this does not ask whether the camera is active, since it runs while the pitch
  // is still hidden.
  PitchCamera* cam = Camera();
  // A layer paints the graphics inside it.
  if (!cam || InLayer()) return;
  const Lens lens = cam->Snapshot();  // the painter holds on to it
  PitchPainter painter(lens, alpha * color.a, engine::TakeVertexBuffer(lastSize_ + lastSize_ / 8));
  Paint(painter);
  lastSize_ = painter.Size();
  painter.Flush(out);
}

void PreparePitch(engine::Node& pitch) {
  // The alpha the pitch is drawn at, from the canvas groups above it.
  std::vector<const engine::Node*> path;
  for (const engine::Node* n = &pitch; n; n = n->Parent()) path.push_back(n);
  engine::ui::walk::State state;
  // Walks from the root down to the pitch, so each node's effect builds on those above it.
  for (auto it = path.rbegin(); it != path.rend(); ++it) engine::ui::walk::Enter(**it, state, true);
  // The first pass leaves each graphic's vertex count in `lastSize_`; the second asks for buffers
  // of that size.
  for (int pass = 0; pass < 2; ++pass) {
    engine::DrawList scratch;
    for (PitchGraphic* g : pitch.GetAllInChildren<PitchGraphic>(true))
      if (g->Enabled()) g->Prepare(scratch, state.alpha);
    engine::ClearKeepingVertices(scratch);
  }
}

void PitchLayer::Paint(PitchPainter& painter) {
  struct Entry {
    PitchGraphic* graphic;
    float depth;
  };
  std::vector<Entry> entries;
  for (PitchGraphic* g : node().GetAllInChildren<PitchGraphic>()) {
    // A nested layer is skipped because the graphics below it are already gathered here and would
    // be painted twice.
    if (g == this || !g->Enabled() || dynamic_cast<PitchLayer*>(g)) continue;
    entries.push_back({g, g->SortDepth(painter.lens())});
  }
  // Larger depths come first, so 5, 20, 12 is painted as 20, 12, 5. Equal depths keep the order
  // they were gathered in, so they do not swap between frames.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.depth > b.depth; });
  const float alpha = painter.Alpha();
  for (const Entry& e : entries) {
    // Worked out from the saved alpha so that graphics do not fade one another: 0.5 for the layer
    // and 0.8 for the graphic give 0.4, whatever came before.
    painter.SetAlpha(alpha * e.graphic->color.a);
    e.graphic->Paint(painter);
  }
  painter.SetAlpha(alpha);
}

}  // namespace Tessaro::Pitchfall
