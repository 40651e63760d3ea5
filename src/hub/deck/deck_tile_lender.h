#pragma once
// Lends tile views to the tiles of the deck's grid that are in sight, a row beyond each edge included, and
// takes them back from the tiles that leave it. A deck of any size so builds, lays out and draws about as
// many tile widgets as its window shows, and scrolling moves the same few views from tile to tile. Views
// not lent wait, inactive, under `spare`.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"

namespace hub {

class DeckCardItem;
struct DeckTileView;

class DeckTileLender {
 public:
  // Builds one view under the node it is given.
  std::function<std::unique_ptr<DeckTileView>(engine::Node& under)> makeView;
  // The grid whose children are the tiles, inside a scroll view.
  engine::Ref<engine::Node> content;
  engine::Ref<engine::Node> spare;

  // Lends and takes back views for the tiles shown and where the grid stands now.
  void Refresh();
  // Whether the grid moved, or its window changed, since the last refresh.
  bool Moved() const;
  // Takes every view back, for tiles about to be destroyed.
  void TakeAll();
  int ViewsMade() const { return made_; }
  int ViewsLent() const;

 private:
  struct Range {
    int begin = 0, end = 0;
  };
  // The tiles (of `count` shown, in grid order) near enough the window to be drawn.
  Range InSight(int count) const;
  engine::Vec2 Window() const;
  void Park();

  std::vector<engine::Ref<DeckCardItem>> lent_;
  std::vector<std::unique_ptr<DeckTileView>> free_;
  int made_ = 0;
  engine::Vec2 lastWindow_{-1, -1};
};

}  // namespace hub
