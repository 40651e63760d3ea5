/*
 * Flattens the node trees of the runtime's scenes into one list of draw commands, after bringing
 * their layout up to date. BuildDrawList starts DrawNode at each root with a fresh walk state.
 * DrawNode takes that state by value, so what a node adds to the transform, alpha or clip reaches
 * its own subtree and not its siblings. Each node adds its own graphics before its children, and a
 * mask wraps both in a push and pop of the clip.
 */
#include "engine/ui/draw_list_builder.h"

#include "engine/core/failure.h"
#include "engine/render/renderer.h"
#include "engine/scene/runtime.h"
#include "engine/ui/layout.h"
#include "engine/ui/tree_walk.h"

namespace engine::ui {
namespace {

// Rectangles that merely touch count as overlapping, so a graphic exactly on the clip's border is
// still populated.
bool Overlaps(const Rect& a, const Rect& b) {
  return a.x <= b.Right() && b.x <= a.Right() && a.y <= b.Top() && b.y <= a.Top();
}

void DrawNode(Node& node, walk::State s, DrawList& out, Renderer* renderer, double time) {
  // A subtree that never held a graphic draws nothing (a mask with nothing inside clips nothing).
  if (!node.ActiveSelf() || !node.MayHoldBelow<Graphic>()) return;
  if (!walk::Enter(node, s, true)) return;
  Rect maskBounds;
  const RectMask* mask = walk::Descend(node, s, &maskBounds);
  const Rect rect = walk::LocalRectOf(node, s);
  if (mask) {
    DrawCommand push;
    push.kind = DrawCommand::Kind::PushClip;
    push.clip = maskBounds;
    out.push_back(std::move(push));
  }
  DrawContext context{s.world, rect, s.alpha, renderer, time};
  if (node.MayHold<Graphic>()) {
    for (auto& c : node.Components()) {
      if (!c->MayBe<Graphic>()) continue;
      auto* g = dynamic_cast<Graphic*>(c.get());
      if (!g || !g->Enabled()) continue;
      // Graphics that lie wholly outside the clip (rows scrolled away) cost nothing.
      if (s.clipped && g->CullsToRect() && !Overlaps(s.clip, walk::BoundsOf(s.world, rect))) continue;
      RunGuarded("drawing a graphic", [&] { g->Populate(out, context); });
    }
  }
  for (int i = 0; i < node.ChildCount(); ++i) DrawNode(node.Child(i), s, out, renderer, time);
  // The pop follows the children, so nested masks close innermost first and siblings drawn later
  // are not clipped.
  if (mask) {
    DrawCommand pop;
    pop.kind = DrawCommand::Kind::PopClip;
    out.push_back(std::move(pop));
  }
}

}  // namespace

DrawListBuilder::DrawListBuilder(Runtime& runtime)
    : runtime_(runtime), layout_(std::make_unique<LayoutCache>()) {}

DrawListBuilder::~DrawListBuilder() = default;

void DrawListBuilder::LayOut() { layout_->LayOutScenes(runtime_); }

void DrawListBuilder::LayoutAtFrameEnd() {
  LayOut();
  // BuildDrawList compares this with the current frame count to tell whether this frame's layout
  // has been made.
  laidOutInFrame_ = runtime_.frameCount;
}

void DrawListBuilder::BuildDrawList(DrawList& out) {
  if (!runtime_.DrawingRightAfterFrame() || laidOutInFrame_ != runtime_.frameCount) LayOut();
  Renderer* renderer = runtime_.Service<Renderer>();
  std::vector<Scene*> scenes = runtime_.Scenes().LoadedScenes();
  scenes.push_back(&runtime_.Scenes().Persistent());
  for (Scene* scene : scenes)
    if (scene->HasRoot()) DrawNode(scene->Root(), walk::State{}, out, renderer, runtime_.unscaledTime);
}

}  // namespace engine::ui
