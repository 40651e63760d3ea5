#pragma once
// What the UI draws: graphics populate the draw list of their node's rectangle; canvas groups fade (and
// disable) a whole subtree; a rect mask clips its subtree to its rectangle.
#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace engine {
class Renderer;
}

namespace engine::ui {

class Selectable;

// Where and how a graphic draws: its node's transform and rectangle, and what the groups above it add.
struct DrawContext {
  Affine toWorld;   // the node's local space to canvas units
  Rect rect;        // the node's rectangle, relative to its pivot
  float alpha = 1;  // the product of the canvas groups above
  Renderer* renderer = nullptr;
  double time = 0;  // unscaled runtime time, for blinking carets

  Vec2 World(Vec2 local) const { return toWorld.Apply(local); }
  // The uniform scale and rotation (degrees) of the transform, for text and particles.
  float Scale() const;
  float Rotation() const;
};

class Graphic : public Component {
 public:
  Color color = Color::White();
  // Whether pointers stop at this graphic. Off for decoration that should let taps through.
  bool raycastTarget = true;

  virtual void Populate(DrawList& out, const DrawContext& context) = 0;
  // Whether everything drawn lies inside the node's rectangle, so it can be skipped when that is clipped.
  virtual bool CullsToRect() const { return true; }
  // The colour to draw with: colour, the state tint of a control using it, and the groups' alpha.
  Color DrawColor(const DrawContext& context) const;
  // Extra tint set by the control that uses this graphic (pressed and disabled states).
  Color stateTint = Color::White();
};

// Draws nothing but catches pointers: the background of a scroll view or a full-screen blocker.
class HitArea final : public Graphic {
 public:
  void Populate(DrawList&, const DrawContext&) override {}
};

// Alpha multiplies down the subtree; at 0 the subtree isn't drawn. `interactable` off disables every control
// below; `blocksRaycasts` off lets pointers pass through the whole subtree.
class CanvasGroup final : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  // A group that ignores the groups above it.
  bool ignoreParentGroups = false;
};

// Clips the subtree (this node's graphics included) to this node's rectangle, axis-aligned on the canvas.
class RectMask final : public Component {
 public:
  // The clip rectangle in canvas units: the bounding box of the node's corners.
  Rect WorldRect() const;
};

// Appends a quad covering `local` (in the node's space) with the texture rectangle `uv` (u0, v0, u1, v1; v
// from the top). Fully transparent quads are skipped.
void AddQuad(DrawList& out, const DrawContext& context, Rect local, const float uv[4],
             const TexturePtr& texture, Color color);
void AddQuad(DrawList& out, const DrawContext& context, Rect local, Color color);

// The bounding box of a node's corners on the canvas.
Rect WorldBounds(const Node& node);

}  // namespace engine::ui
