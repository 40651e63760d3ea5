#pragma once
// Turns the UI tree into the frame's draw list: the runtime's DrawSource. Scenes draw oldest first and the
// persistent scene last; in each, tree order is back to front. Layout runs first, so the list shows the tree
// as it stands. The event system brings one along and installs it beside itself.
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

 private:
  Runtime& runtime_;
};

}  // namespace engine::ui
