#pragma once
// What a frame draws, in canvas units (1080x1920, y up), back to front. The UI builds it from the tree; a
// renderer backend turns it into pixels. Comparing two lists tells whether the screen changed at all.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/perspective.h"
#include "engine/render/texture.h"

namespace engine {

struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color color;
  bool operator==(const Vertex&) const = default;
};

enum class FontFace { Body, BodyBold, Display };

// A point of a kept 3D cloud, and the colour its stamp takes.
struct StampPoint {
  Vec3 at;
  Color color;
  bool operator==(const StampPoint&) const = default;
};

// One corner of a stamp's triangles, for a stamp of size s at a projected point c:
// (c + lift * s) + (s * radius) * dir, in canvas units, so a disc's corners are a lifted centre plus the
// radius along the circle's unit directions. The corner takes the point's colour or its own.
struct StampCorner {
  Vec2 lift;
  float radius = 0;
  Vec2 dir;
  bool ownColor = false;
  Color color;
};
using Stamp = std::vector<StampCorner>;  // a triangle list

// Points of a kept cloud that the renderer projects through `perspective` when it draws, stamping `stamp`
// (sized `size`) at each one in front of the near plane, in the points' order, its colours' alpha times
// `alpha`. A cloud that stands for thousands of points costs its painter this record, not their vertices.
struct StampRun {
  std::shared_ptr<const std::vector<StampPoint>> points;  // never changed once handed over
  std::size_t first = 0, count = 0;
  std::shared_ptr<const Stamp> stamp;  // the same
  float size = 1;
  // With `scaled`, a point's stamp is `size` times the canvas units a unit of the space spans at its
  // distance, kept within `minSize` and `maxSize`: things of a size in the space rather than on the screen.
  bool scaled = false;
  float minSize = 0, maxSize = 1e30f;
  float alpha = 1;
  Perspective perspective;
  // The same kept points and stamp (by identity) under the same numbers.
  bool operator==(const StampRun&) const = default;
};

// Appends the run's triangles, in canvas units, as a Triangles command would hold them.
void ExpandStamps(const StampRun& run, std::vector<Vertex>& out);
// The same, one corner at a time: `emit(Vec2 canvas, const C& colour)`, each colour as `convert(Color)`
// gives it, worked out once a point (or once a run, for a corner's own colour) rather than once a corner.
template <typename Convert, typename Emit>
void ForEachStampVertex(const StampRun& run, Convert&& convert, Emit&& emit) {
  if (!run.points || !run.stamp) return;
  const std::vector<StampPoint>& points = *run.points;
  const Stamp& stamp = *run.stamp;
  const std::size_t corners = stamp.size() / 3 * 3;
  // What the corners add to a projected point, in the order a painter adds it: the lift, then the radius.
  using C = std::decay_t<decltype(convert(Color{}))>;
  struct Corner {
    Vec2 lift, out;
    bool own;
    float ownAlpha;  // before the run's alpha
    C color;
  };
  thread_local std::vector<Corner> placed;
  placed.clear();
  auto place = [&](float s) {
    for (std::size_t k = 0; k < corners; ++k) {
      const StampCorner& c = stamp[k];
      const float r = s * c.radius;
      placed[k].lift = {c.lift.x * s, c.lift.y * s};
      placed[k].out = {r * c.dir.x, r * c.dir.y};
    }
  };
  for (std::size_t k = 0; k < corners; ++k) {
    const StampCorner& c = stamp[k];
    Color own = c.color;
    own.a *= run.alpha;
    placed.push_back({{}, {}, c.ownColor, c.color.a, convert(own)});
  }
  if (!run.scaled) place(run.size);
  const std::size_t end = std::min(points.size(), run.first + run.count);
  for (std::size_t i = run.first; i < end; ++i) {
    const ProjectedPoint q = run.perspective.Project(points[i].at);
    if (!q.visible) continue;
    if (run.scaled) place(std::clamp(q.scale * run.size, run.minSize, run.maxSize));
    Color mine = points[i].color;
    const bool mineShows = mine.a > 0;
    mine.a *= run.alpha;
    const C converted = convert(mine);
    for (std::size_t k = 0; k < corners; k += 3) {
      const Corner* c = &placed[k];
      // A triangle clear at all three corners is left out, as a painter leaves it out.
      bool any = false;
      for (int j = 0; j < 3; ++j) any = any || (c[j].own ? c[j].ownAlpha > 0 : mineShows);
      if (!any) continue;
      for (int j = 0; j < 3; ++j) emit((q.canvas + c[j].lift) + c[j].out, c[j].own ? c[j].color : converted);
    }
  }
}

// Flat convex polygons of a kept 3D model, a colour at each corner, in the order they are painted.
struct PolygonSet {
  struct Shape {
    std::size_t first, count;  // its corners in `points` and `colors`
  };
  std::vector<Shape> shapes;
  std::vector<Vec3> points;
  std::vector<Color> colors;

  // Adds a shape and gives its index.
  std::size_t Add(std::span<const Vec3> corners, Color color);
  std::size_t Add(std::span<const Vec3> corners, std::span<const Color> cornerColors);
};

// Shapes `first` up to `first + count` of a kept set of polygons, which the renderer cuts at the near plane
// of `perspective` and projects when it draws, in their order, their colours' alpha times `alpha`. A model
// of thousands of corners costs its painter this record, not their triangles.
struct PolygonRun {
  std::shared_ptr<const PolygonSet> polygons;  // never changed once handed over
  std::size_t first = 0, count = 0;
  float alpha = 1;
  Perspective perspective;
  // The same kept set (by identity) under the same numbers.
  bool operator==(const PolygonRun&) const = default;
};

// A corner of a polygon as the camera sees it.
struct SeenCorner {
  Vec2 canvas;
  Color color;
};
// Cuts a flat convex polygon away behind the near plane, keeping it closed along the cut, and projects
// what is left onto the canvas into `out` (cleared first): fewer than three corners when nothing of it is
// in front. `colors` holds one colour a corner, or one for them all.
void SeePolygon(const Perspective& view, std::span<const Vec3> points, std::span<const Color> colors,
                std::vector<SeenCorner>& out);
// The triangles of a polygon seen (a fan from its first corner), one corner at a time, `emit(const
// SeenCorner&)`, leaving out a triangle clear at all three corners as a painter leaves it out.
template <typename Emit>
void ForEachSeenTriangleCorner(std::span<const SeenCorner> seen, Emit&& emit) {
  for (std::size_t i = 1; i + 1 < seen.size(); ++i) {
    const SeenCorner &a = seen[0], &b = seen[i], &c = seen[i + 1];
    if (a.color.a <= 0 && b.color.a <= 0 && c.color.a <= 0) continue;
    emit(a);
    emit(b);
    emit(c);
  }
}
// The run's triangles, one corner at a time: `emit(Vec2 canvas, Color colour)`, the colour's alpha times the
// run's.
template <typename Emit>
void ForEachPolygonVertex(const PolygonRun& run, Emit&& emit) {
  if (!run.polygons) return;
  const PolygonSet& set = *run.polygons;
  thread_local std::vector<SeenCorner> seen;
  const std::size_t end = std::min(set.shapes.size(), run.first + run.count);
  for (std::size_t i = run.first; i < end; ++i) {
    const PolygonSet::Shape& s = set.shapes[i];
    SeePolygon(run.perspective, std::span(set.points).subspan(s.first, s.count),
               std::span(set.colors).subspan(s.first, s.count), seen);
    ForEachSeenTriangleCorner(seen, [&](const SeenCorner& c) {
      Color color = c.color;
      color.a *= run.alpha;
      emit(c.canvas, color);
    });
  }
}
// Appends the run's triangles, in canvas units, as a Triangles command would hold them.
void ExpandPolygons(const PolygonRun& run, std::vector<Vertex>& out);

struct DrawCommand {
  enum class Kind {
    Quad,       // a textured (or, without texture, solid) quadrilateral
    Triangles,  // indexed-free triangle list, for radial fills and figures
    Text,       // one run of text on one line, all in one face, size and colour
    Stamps,     // a run of a kept cloud's points, projected and stamped by the renderer (`stamps`)
    Polygons,   // a run of a kept model's polygons, cut and projected by the renderer (`polygons`)
    PushClip,   // intersect the clip with an axis-aligned rectangle
    PopClip,
  };
  Kind kind = Kind::Quad;
  TexturePtr texture;  // Quad and Triangles; empty draws the colour alone
  // Quad: corners bottom-left, top-left, top-right, bottom-right, and the texture rectangle (u0, v0, u1, v1),
  // v measured from the top of the texture.
  Vec2 corners[4];
  float uv[4] = {0, 0, 1, 1};
  Color color;
  std::vector<Vertex> vertices;  // Triangles
  // Text: the run starts at `corners[0]` (left end of the baseline), rotated by `rotation` degrees, `size`
  // units tall, in canvas units; the renderer rasterises it at the display's scale.
  std::string text;
  FontFace face = FontFace::Body;
  float size = 32;
  float rotation = 0;
  // Text: the run's width as it was laid out, in canvas units. Glyphs rasterised at a whole pixel size are
  // wider or narrower than that by a few percent, so the renderer draws the run to this width and the
  // spaces between runs keep their size at every scale; 0 draws the glyphs as they come.
  float width = 0;
  Rect clip;                                   // PushClip
  std::shared_ptr<const StampRun> stamps;      // Stamps
  std::shared_ptr<const PolygonRun> polygons;  // Polygons

  bool operator==(const DrawCommand& o) const;
};

using DrawList = std::vector<DrawCommand>;

// Empties a list that has been drawn, keeping its larger vertex buffers for `TakeVertexBuffer`: a figure of
// many thousand vertices painted every frame then fills memory that is already in place instead of
// faulting fresh pages in each time. Buffers no frame takes again are let go after a few seconds' frames.
// The main thread's lists only.
void ClearKeepingVertices(DrawList& list);
// An empty vertex buffer with room for at least `capacity` vertices, from those kept when it can.
std::vector<Vertex> TakeVertexBuffer(std::size_t capacity);
// Lets go of the kept buffers that no frame has taken since the last call. The host calls it now and then
// before it hands free memory back, so a screen left (the match's stadium, up to a few megabytes a buffer)
// leaves nothing behind a second or two later, whatever the frame rate.
void ReleaseIdleVertexBuffers();

}  // namespace engine
