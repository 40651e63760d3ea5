#pragma once
// Turns the UI tree into the frame's draw list: the runtime's DrawSource. Scenes draw oldest first and the
// persistent scene last; in each, tree order is back to front. Layout runs first (unless the frame that has
// just ended made it), so the list shows the tree as it stands. The event system brings one along and
// installs it beside itself.
#include "engine/render/draw_source.h"

namespace engine {
class Runtime;
}

namespace engine::ui {

class DrawListBuilder final : public DrawSource {
 public:
  explicit DrawListBuilder(Runtime& runtime) : runtime_(runtime) {}

  void BuildDrawList(DrawList& out) override;
  Color ClearColor() const override { return clearColor; }
  Color clearColor = Color::Hex("#0B1630");

  // The layout the event system makes as the last hook of every frame. Drawing lays out first, except when
  // the host draws right after such a frame: the tree is then as that layout left it.
  void LayoutAtFrameEnd();

 private:
  Runtime& runtime_;
  long long laidOutInFrame_ = -1;
};

}  // namespace engine::ui
