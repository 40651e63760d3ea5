#pragma once
// The pitch seen in perspective. Nodes below the stage (the camera's parent) stand in a 3D space in metres:
// x across the pitch, y up, z down the pitch from the bowler's end; a node's anchored position gives x and y
// and its depth gives z. The camera projects that space onto the stage's rectangle, and pitch graphics draw
// through it. Graphics inside a PitchLayer are drawn far to near, so figures, stumps and the ball overlap
// the way they stand.
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/perspective.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace Tessaro::Pitchfall {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

// A point seen by the camera: its place on the canvas, canvas units per metre there, and its depth along the
// view axis in metres.
using Projection = engine::ProjectedPoint;

// The camera's pose and lens at one moment, for projecting many points.
struct Lens {
  Vec3 eye;
  Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
  float focal = 1;  // canvas units at one metre
  float nearPlane = 0.3f;
  float roll = 0;  // degrees
  engine::Affine stageToCanvas;
  engine::Rect stageRect;  // the stage's rectangle, in stage units
  Vec2 centre;             // where the view axis meets the stage, in stage units

  Vec3 ToView(Vec3 world) const;
  Projection ProjectView(Vec3 view) const;
  Projection Project(Vec3 world) const { return ProjectView(ToView(world)); }
  // Where the horizon (level with the eye, straight ahead) crosses the screen's vertical through the centre.
  float HorizonY() const;
  // The same view as the engine's perspective, which the renderer projects kept points through.
  engine::Perspective ToPerspective() const;
};

// The gameplay camera. Its node's position (anchored x, y and depth) places it; its euler x tilts it down,
// y turns it towards +x and z rolls it; its scale x zooms.
class PitchCamera : public engine::Component {
 public:
  float focalLength = 1900;  // canvas units per metre at one metre, at zoom 1
  float nearPlane = 0.3f;
  Vec2 opticalCentre{0, 0};  // offset of the view axis from the stage's centre, in canvas units

  Lens Snapshot() const;
  Projection Project(Vec3 world) const { return Snapshot().Project(world); }

  // The node's place in the stage: its own position and those of its ancestors up to the stage.
  static Vec3 StagePosition(const engine::Node& node, const engine::Node& stage);
  // The camera for a node: on an ancestor, or on a direct child of one; nullptr when there is none.
  static PitchCamera* Find(const engine::Node& from);
};

// Triangles in canvas units, gathered into one draw command.
class PitchPainter {
 public:
  PitchPainter(const Lens& lens, float alpha);
  // The same, painting into `buffer` (cleared first), so that its room is kept from one painting to the next;
  // `Take` hands it back.
  PitchPainter(const Lens& lens, float alpha, std::vector<engine::Vertex>&& buffer);
  const Lens& lens() const { return lens_; }
  // The lens's projection, with what it works out once per lens (the roll's turn, the stage's scale) kept.
  Projection Project(Vec3 world) const { return view_.Project(world); }
  Projection ProjectView(Vec3 view) const { return view_.ProjectView(view); }
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }

  // A flat convex polygon in the stage's space, cut at the near plane.
  void Polygon(std::span<const Vec3> points, Color color);
  // The same with a colour per corner.
  void Polygon(std::span<const Vec3> points, std::span<const Color> colors);
  // Canvas shapes.
  void Triangle(Vec2 a, Vec2 b, Vec2 c, Color ca, Color cb, Color cc);
  void Triangle(Vec2 a, Vec2 b, Vec2 c, Color color) { Triangle(a, b, c, color, color, color); }
  void Quad(Vec2 bl, Vec2 tl, Vec2 tr, Vec2 br, Color color);
  void Disc(Vec2 centre, float radius, Color color, int segments = 18);
  void Ellipse(Vec2 centre, Vec2 radii, Color color, int segments = 18);
  // A soft glow: `inner` at the centre fading to clear at the rim.
  void Glow(Vec2 centre, float radius, Color inner, int segments = 24);
  // A thick line with round ends; the width may change along it.
  void Stroke(Vec2 a, Vec2 b, float widthA, float widthB, Color color);
  void Stroke(Vec2 a, Vec2 b, float width, Color color) { Stroke(a, b, width, width, color); }
  // `stamp` at each of points `first` up to `first + count` that the camera sees, `size` canvas units big:
  // the renderer projects and stamps them when it draws, after what was painted before and before what
  // follows.
  void Stamps(std::shared_ptr<const std::vector<engine::StampPoint>> points, std::size_t first,
              std::size_t count, std::shared_ptr<const engine::Stamp> stamp, float size);
  // The same, each stamp `size` times the canvas units a metre spans where its point stands, kept within
  // `minSize` and `maxSize`.
  void ScaledStamps(std::shared_ptr<const std::vector<engine::StampPoint>> points, std::size_t first,
                    std::size_t count, std::shared_ptr<const engine::Stamp> stamp, float size, float minSize,
                    float maxSize);
  // Shapes `first` up to `first + count` of a kept set of flat convex polygons in the stage's space: the
  // renderer cuts them at the near plane and projects them when it draws, as `Polygon` paints them, in
  // their turn among what is painted.
  void Polygons(std::shared_ptr<const engine::PolygonSet> set, std::size_t first, std::size_t count);

  // A run the renderer draws itself (of stamps, or of kept polygons), and how many of the painted
  // vertices come before it.
  struct RunAt {
    std::size_t at;
    std::shared_ptr<const engine::StampRun> stamps;
    std::shared_ptr<const engine::PolygonRun> polygons;
  };

  bool Empty() const { return vertices_.empty() && runs_.empty(); }
  // The triangles painted so far (the runs the renderer draws among them are in `Runs()`), and triangles
  // painted before (with the alpha they were painted at), with the runs among them.
  std::span<const engine::Vertex> Vertices() const { return vertices_; }
  std::span<const RunAt> Runs() const { return runs_; }
  void Append(std::span<const engine::Vertex> painted) {
    vertices_.insert(vertices_.end(), painted.begin(), painted.end());
  }
  void Append(std::span<const engine::Vertex> painted, std::span<const RunAt> runs);
  std::size_t Size() const { return vertices_.size(); }
  // Room for `count` vertices up front, so a frame's triangles are not copied as they grow.
  void Reserve(std::size_t count) { vertices_.reserve(count); }
  void Flush(engine::DrawList& out);
  // Hands the painted triangles and the runs among them back.
  std::vector<engine::Vertex> Take() { return std::move(vertices_); }
  std::vector<RunAt> TakeRuns() { return std::move(runs_); }

 private:
  void Add(Vec2 p, Color c);
  // A run of stamps, added in its turn and not handed over yet; nullptr when there is nothing to stamp.
  std::shared_ptr<engine::StampRun> NewStamps(std::shared_ptr<const std::vector<engine::StampPoint>> points,
                                              std::size_t first, std::size_t count,
                                              std::shared_ptr<const engine::Stamp> stamp, float size);
  void CutAndFill(std::span<const Vec3> points, std::span<const Color> colors);
  void Fan(Vec2 centre, Vec2 radii, Color inner, Color rim, int segments);
  const Lens& lens_;
  engine::Perspective view_;
  float alpha_;
  std::vector<engine::Vertex> vertices_;
  std::vector<RunAt> runs_;
};

class PitchLayer;

// A graphic drawn through the pitch camera.
class PitchGraphic : public engine::ui::Graphic {
 public:
  PitchGraphic() { raycastTarget = false; }
  engine::Ref<PitchCamera> camera;  // found from the tree when not set

  bool CullsToRect() const override { return false; }
  void Populate(engine::DrawList& out, const engine::ui::DrawContext& context) final;

  // Draws into the painter; a layer calls this for the graphics it sorts.
  virtual void Paint(PitchPainter& painter) = 0;
  // How far away this stands, for sorting: the view depth of its node.
  virtual float SortDepth(const Lens& lens) const;
  // The node's place in the stage (ancestors up to the camera's parent).
  Vec3 Origin() const;
  // Paints once into `out` as a frame would, shown or not (a graphic in a layer paints with it), so that what
  // the graphic works out the first time it paints (and the room its triangles take) is ready before it
  // shows.
  void Prepare(engine::DrawList& out, float alpha);

 protected:
  PitchCamera* Camera();
  const engine::Node* Stage();

 private:
  friend class PitchLayer;
  bool InLayer() const;
  std::size_t lastSize_ = 0;  // vertices painted last frame
};

// Draws every pitch graphic below it, far ones first.
class PitchLayer final : public PitchGraphic {
 public:
  void Paint(PitchPainter& painter) override;
};

// Paints every pitch graphic below `pitch` off the frame, twice, while it is still hidden: the ground's
// shapes are laid out and its stands seated, the stadium keeps what it painted, and the vertex buffers of
// the first frames are sized and their memory touched. A ball's first frame then only projects and copies.
void PreparePitch(engine::Node& pitch);

}  // namespace Tessaro::Pitchfall
