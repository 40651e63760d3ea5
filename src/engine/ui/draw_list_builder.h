#pragma once
// Turns the UI tree into the frame's draw list: the runtime's DrawSource. Scenes draw oldest first and the
// persistent scene last; in each, tree order is back to front. Layout runs first (unless the frame that has
// just ended made it), so the list shows the tree as it stands. The event system brings one along and
// installs it beside itself.
#include <memory>

#include "engine/render/draw_source.h"

namespace engine {
class Runtime;
}

namespace engine::ui {

class LayoutCache;

class DrawListBuilder final : public DrawSource {
 public:
  explicit DrawListBuilder(Runtime& runtime);
  ~DrawListBuilder() override;

  void BuildDrawList(DrawList& out) override;
  Color ClearColor() const override { return clearColor; }
  Color clearColor = Color::Hex("#0B1630");

  // The layout the event system makes as the last hook of every frame. Drawing lays out first, except when
  // the host draws right after such a frame: the tree is then as that layout left it.
  void LayoutAtFrameEnd();
  // Lays out the layout roots that changed since they were last laid out (see LayoutCache).
  void LayOut();
  const LayoutCache& Layout() const { return *layout_; }

 private:
  Runtime& runtime_;
  std::unique_ptr<LayoutCache> layout_;
  long long laidOutInFrame_ = -1;
};

}  // namespace engine::ui
