/*
 * Recycles large vertex buffers from one frame to the next, compares draw commands by value, and
 * turns stamp and polygon runs into plain triangles. ClearKeepingVertices puts buffers into a pool
 * and advances its clock, a count of clears rather than a time; TakeVertexBuffer hands them out
 * again, and ReleaseIdleVertexBuffers drops those that sat through a whole interval between two
 * calls. The pool is thread_local, so the three work together only when called on the same thread.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

// Buffers smaller than this are not worth keeping: the allocator reuses those well by itself.
constexpr std::size_t kKeptFrom = 4096;
constexpr std::size_t kKeptAtMost = 6;
// Clears after which a buffer nobody took is let go.
constexpr std::uint64_t kKeptFor = 240;

struct KeptBuffer {
  std::vector<Vertex> vertices;
  // The value of `clears` when the buffer was put back; a buffer taken and returned gets a new
  // one.
  std::uint64_t since;
};
struct VertexPool {
  std::vector<KeptBuffer> kept;
  std::uint64_t clears = 0;
  std::uint64_t clearsAtRelease = 0;  // `clears` when ReleaseIdleVertexBuffers last ran
};
VertexPool& Pool() {
  thread_local VertexPool pool;
  return pool;
}

}  // namespace

void ClearKeepingVertices(DrawList& list) {
  VertexPool& pool = Pool();
  ++pool.clears;
  // Kept at clear 10, a buffer survives clear 250 (age 240) and goes at clear 251. The unsigned
  // subtraction cannot wrap, since `since` is copied from a counter that only grows.
  std::erase_if(pool.kept, [&](const KeptBuffer& b) { return pool.clears - b.since > kKeptFor; });
  for (DrawCommand& c : list) {
    // Capacity counts here, not size. Smaller buffers stay in their command and are freed by the
    // final `list.clear()`.
    if (c.vertices.capacity() < kKeptFrom) continue;
    c.vertices.clear();
    if (pool.kept.size() < kKeptAtMost) {
      pool.kept.push_back({std::move(c.vertices), pool.clears});
      continue;
    }
    // Full: the new buffer takes the place of the smallest kept one when it is larger.
    auto smallest = std::min_element(pool.kept.begin(), pool.kept.end(), [](const auto& a, const auto& b) {
      return a.vertices.capacity() < b.vertices.capacity();
    });
    // On a tie the kept buffer stays. The buffer that loses is freed, either by this assignment or
    // with the list.
    if (smallest->vertices.capacity() < c.vertices.capacity())
      *smallest = {std::move(c.vertices), pool.clears};
  }
  list.clear();
}

std::vector<Vertex> TakeVertexBuffer(std::size_t capacity) {
  std::vector<Vertex> out;
  VertexPool& pool = Pool();
  // Small requests bypass the pool, so they cannot use up a large buffer.
  if (capacity >= kKeptFrom && !pool.kept.empty()) {
    // The smallest buffer that is large enough, else the largest one, which grows.
    auto best = pool.kept.end();
    for (auto it = pool.kept.begin(); it != pool.kept.end(); ++it) {
      const std::size_t room = it->vertices.capacity();
      if (best == pool.kept.end()) {
        best = it;
        continue;
      }
      const std::size_t bestRoom = best->vertices.capacity();
      const bool fits = room >= capacity, bestFits = bestRoom >= capacity;
      // With rooms 5000, 20000 and 9000, a request for 8000 moves from the first to 20000, then
      // settles on 9000. A request for 30000 fits none and ends on 20000.
      if ((fits && (!bestFits || room < bestRoom)) || (!fits && !bestFits && room > bestRoom)) best = it;
    }
    out = std::move(best->vertices);
    pool.kept.erase(best);
  }
  // Kept buffers were emptied before they entered the pool, so growing one here copies no
  // vertices.
  out.reserve(capacity);
  return out;
}

void ReleaseIdleVertexBuffers() {
  VertexPool& pool = Pool();
  // A buffer kept back at or before the last call has waited through the whole time since.
  std::erase_if(pool.kept, [&](const KeptBuffer& b) { return b.since <= pool.clearsAtRelease; });
  // Moving the mark after the sweep gives newer buffers one full interval: one kept at clear 10
  // outlives a call at clear 12 and goes at the next call unless taken.
  pool.clearsAtRelease = pool.clears;
}

bool DrawCommand::operator==(const DrawCommand& o) const {
  if (kind != o.kind || texture != o.texture || !(color == o.color)) return false;
  for (int i = 0; i < 4; ++i)
    if (!(corners[i] == o.corners[i]) || uv[i] != o.uv[i]) return false;
  return vertices == o.vertices && text == o.text && face == o.face && size == o.size &&
         rotation == o.rotation && width == o.width && clip == o.clip &&
         (stamps == o.stamps || (stamps && o.stamps && *stamps == *o.stamps)) &&
         (polygons == o.polygons || (polygons && o.polygons && *polygons == *o.polygons));
}

void ExpandStamps(const StampRun& run, std::vector<Vertex>& out) {
  // An upper bound: hidden points and fully clear triangles add nothing.
  if (run.points && run.stamp)
    out.reserve(out.size() + std::min(run.count, run.points->size()) * run.stamp->size());
  ForEachStampVertex(
      run, [](Color c) { return c; },
      [&out](Vec2 at, Color color) {
        out.push_back({at, {}, color});
      });
}

std::size_t PolygonSet::Add(std::span<const Vec3> corners, Color color) {
  // Recorded before the corners are appended, because `points.size()` is still the index of the
  // shape's first corner.
  shapes.push_back({points.size(), corners.size()});
  points.insert(points.end(), corners.begin(), corners.end());
  // One colour is repeated for each corner so that `points` and `colors` stay parallel and a
  // shape's range indexes both.
  colors.insert(colors.end(), corners.size(), color);
  return shapes.size() - 1;
}

std::size_t PolygonSet::Add(std::span<const Vec3> corners, std::span<const Color> cornerColors) {
  shapes.push_back({points.size(), corners.size()});
  points.insert(points.end(), corners.begin(), corners.end());
  // `cornerColors` must hold at least as many entries as `corners`; extra ones are ignored.
  colors.insert(colors.end(), cornerColors.begin(), cornerColors.begin() + corners.size());
  return shapes.size() - 1;
}

void SeePolygon(const Perspective& view, std::span<const Vec3> points, std::span<const Color> colors,
                std::vector<SeenCorner>& out) {
  out.clear();
  if (points.size() < 3 || colors.empty()) return;
  struct Corner {
    Vec3 view;
    Color color;
  };
  // Kept from one polygon to the next: a frame sees thousands of them.
  thread_local std::vector<Corner> in, kept;
  in.clear();
  kept.clear();
  // Fewer colours than corners means the first one is used for them all.
  const bool one = colors.size() < points.size();
  for (std::size_t i = 0; i < points.size(); ++i) in.push_back({view.ToView(points[i]), colors[one ? 0 : i]});
  const float nearZ = view.nearPlane;
  for (std::size_t i = 0; i < in.size(); ++i) {
    const Corner& a = in[i];
    const Corner& b = in[(i + 1) % in.size()];
    // A corner exactly on the near plane counts as in front, so it is kept and needs no cut.
    const bool aIn = a.view.z >= nearZ, bIn = b.view.z >= nearZ;
    if (aIn) kept.push_back(a);
    if (aIn != bIn) {
      // One end is in front and the other is not, so the divisor is never zero. With the plane at
      // 0.3, depths 0.1 and 0.5 give t = 0.5. A triangle with one corner behind gains two cut
      // points and leaves with four corners.
      const float t = (nearZ - a.view.z) / (b.view.z - a.view.z);
      kept.push_back({Lerp(a.view, b.view, t), Lerp(a.color, b.color, t)});
    }
  }
  if (kept.size() < 3) return;
  // `visible` is ignored on purpose: ProjectView reports a point exactly on the near plane as not
  // visible, yet the cut corners lie there and belong to the outline.
  for (const Corner& c : kept) out.push_back({view.ProjectView(c.view).canvas, c.color});
}

void ExpandPolygons(const PolygonRun& run, std::vector<Vertex>& out) {
  ForEachPolygonVertex(run, [&out](Vec2 at, Color color) { out.push_back({at, {}, color}); });
}

}  // namespace engine
