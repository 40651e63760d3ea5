#pragma once
// Whoever turns the tree into a draw list (the UI) provides this service; the host asks it once a frame.
#include "engine/render/draw_list.h"

namespace engine {

class DrawSource {
 public:
  virtual ~DrawSource() = default;
  virtual void BuildDrawList(DrawList& out) = 0;
  // The colour behind everything.
  virtual Color ClearColor() const { return Color::Hex("#0B1630"); }
};

}  // namespace engine
