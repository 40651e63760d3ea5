#pragma once
// A camera's view of a 3D space, projected onto the canvas with a perspective divide. Whoever paints through
// it and the renderer, which projects kept points itself (stamps, in draw_list.h), share this one
// arithmetic, so a point lands on the same fraction of a pixel whichever of them projects it.
#include "engine/core/math.h"

namespace engine {

// A point seen by the camera.
struct ProjectedPoint {
  Vec2 canvas;           // canvas units
  float scale = 0;       // canvas units per unit of the space at that distance
  float depth = 0;       // along the view axis
  bool visible = false;  // in front of the near plane
};

struct Perspective {
  Vec3 eye;
  Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
  float focal = 1;  // canvas units at a distance of one
  float nearPlane = 0.3f;
  // The roll about the view axis, as its cosine and sine; `rolled` false skips the turn.
  bool rolled = false;
  float rollCos = 1, rollSin = 0;
  // Where the view axis meets the plane the view is drawn in, and that plane's place on the canvas.
  Vec2 centre;
  Affine toCanvas;
  float toCanvasScale = 1;  // the square root of `toCanvas`'s determinant

  // Sets the roll, in degrees.
  void SetRoll(float degrees);
  // Sets `toCanvas` and its scale.
  void SetToCanvas(const Affine& m);

  Vec3 ToView(Vec3 world) const;
  ProjectedPoint ProjectView(Vec3 view) const;
  ProjectedPoint Project(Vec3 world) const { return ProjectView(ToView(world)); }

  bool operator==(const Perspective&) const = default;
};

}  // namespace engine
