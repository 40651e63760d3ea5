#pragma once
// What drawing and hit testing share as they walk a scene's tree: the state handed down from parent to child
// (transform, canvas-group alpha and raycast blocking, the clip of the masks above) and how a node changes
// it.
#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"

namespace engine::ui::walk {

struct State {
  Affine world;
  float alpha = 1;
  bool blocksRaycasts = true;
  bool clipped = false;
  Rect clip;
  // The size of the node last descended into (the parent's, as a child is entered), once `sized`.
  bool sized = false;
  Vec2 size;
};

// Applies the node's canvas groups to the state. False when the walk skips the subtree: invisible when
// drawing, not blocking raycasts when hit testing.
inline bool Enter(const Node& node, State& s, bool drawing) {
  if (node.MayHold<CanvasGroup>()) {
    for (auto& c : node.Components()) {
      if (!c->Enabled()) continue;
      if (auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
        if (group->ignoreParentGroups) {
          s.alpha = group->alpha;
          s.blocksRaycasts = group->blocksRaycasts;
        } else {
          s.alpha *= group->alpha;
          s.blocksRaycasts = s.blocksRaycasts && group->blocksRaycasts;
        }
      }
    }
  }
  if (drawing && s.alpha <= 0) return false;
  if (!drawing && !s.blocksRaycasts) return false;
  return true;
}

inline const RectMask* MaskOf(const Node& node) {
  if (!node.MayHold<RectMask>()) return nullptr;
  for (auto& c : node.Components())
    if (auto* m = dynamic_cast<const RectMask*>(c.get()); m && m->Enabled()) return m;
  return nullptr;
}

// The axis-aligned bounds of `r` under `m`.
inline Rect BoundsOf(const Affine& m, const Rect& r) {
  Vec2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.x, r.Top()}), m.Apply({r.Right(), r.Top()}),
               m.Apply({r.Right(), r.y})};
  float l = p[0].x, rt = p[0].x, b = p[0].y, t = p[0].y;
  for (auto& q : p) {
    l = std::min(l, q.x);
    rt = std::max(rt, q.x);
    b = std::min(b, q.y);
    t = std::max(t, q.y);
  }
  return {l, b, rt - l, t - b};
}

// The node's rectangle, relative to its pivot, once the state has descended into it.
inline Rect LocalRectOf(const Node& node, const State& s) {
  return {-node.pivot.x * s.size.x, -node.pivot.y * s.size.y, s.size.x, s.size.y};
}

// Moves the state into the node: its transform and size, and the clip of its mask if it has one
// (returned, in world space, or nullptr).
inline const RectMask* Descend(const Node& node, State& s, Rect* maskBounds) {
  if (node.Parent() && s.sized) {
    s.world = s.world * node.LocalToParentIn(s.size);
    s.size = node.SizeIn(s.size);
  } else {
    s.world = node.Parent() ? s.world * node.LocalToParent() : node.LocalToWorld();
    s.size = node.Size();
    s.sized = true;
  }
  const RectMask* mask = MaskOf(node);
  if (mask) {
    Rect r = BoundsOf(s.world, LocalRectOf(node, s));
    s.clip = s.clipped ? s.clip.Intersect(r) : r;
    s.clipped = true;
    if (maskBounds) *maskBounds = r;
  }
  return mask;
}

}  // namespace engine::ui::walk
