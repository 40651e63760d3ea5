#pragma once
// What a frame draws, in canvas units (1080x1920, y up), back to front. The UI builds it from the tree; a
// renderer backend turns it into pixels. Comparing two lists tells whether the screen changed at all.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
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
  float alpha = 1;
  Perspective perspective;
  // The same kept points and stamp (by identity) under the same numbers.
  bool operator==(const StampRun&) const = default;
};

// Appends the run's triangles, in canvas units, as a Triangles command would hold them.
void ExpandStamps(const StampRun& run, std::vector<Vertex>& out);
// The same, one corner at a time: `emit(Vec2 canvas, Color color)`.
template <typename Emit>
void ForEachStampVertex(const StampRun& run, Emit&& emit) {
  if (!run.points || !run.stamp) return;
  const std::vector<StampPoint>& points = *run.points;
  const Stamp& stamp = *run.stamp;
  const std::size_t end = std::min(points.size(), run.first + run.count);
  const float s = run.size;
  for (std::size_t i = run.first; i < end; ++i) {
    const ProjectedPoint q = run.perspective.Project(points[i].at);
    if (!q.visible) continue;
    for (std::size_t k = 0; k + 2 < stamp.size(); k += 3) {
      const StampCorner* corner = &stamp[k];
      // A triangle clear at all three corners is left out, as a painter leaves it out.
      Color colors[3];
      bool any = false;
      for (int j = 0; j < 3; ++j) {
        colors[j] = corner[j].ownColor ? corner[j].color : points[i].color;
        any = any || colors[j].a > 0;
      }
      if (!any) continue;
      for (int j = 0; j < 3; ++j) {
        const StampCorner& c = corner[j];
        const Vec2 centre = q.canvas + Vec2{c.lift.x * s, c.lift.y * s};
        const float r = s * c.radius;
        colors[j].a *= run.alpha;
        emit(centre + Vec2{r * c.dir.x, r * c.dir.y}, colors[j]);
      }
    }
  }
}

struct DrawCommand {
  enum class Kind {
    Quad,       // a textured (or, without texture, solid) quadrilateral
    Triangles,  // indexed-free triangle list, for radial fills and figures
    Text,       // one run of text on one line, all in one face, size and colour
    Stamps,     // a run of a kept cloud's points, projected and stamped by the renderer (`stamps`)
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
  Rect clip;                               // PushClip
  std::shared_ptr<const StampRun> stamps;  // Stamps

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

}  // namespace engine
