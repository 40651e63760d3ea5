/*
 * Keeps widgets only on the tiles in or near the scroll window and moves them from tile to tile as
 * the list scrolls. Refresh takes back the views of tiles that left, lends them to tiles that came
 * in, and makes a new view only when none is free. Views still free are parked under the spare
 * node.
 */
#include "hub/deck/deck_tile_lender.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/ui/layout.h"
#include "hub/deck/deck_card_item.h"

namespace hub {

using namespace engine;

namespace {

// A view whose nodes all still stand (none went with a tile destroyed while it held them).
bool Intact(const DeckTileView& view) {
  return std::all_of(view.nodes.begin(), view.nodes.end(), [](auto& n) { return n && !n->Destroying(); });
}

}  // namespace

Vec2 DeckTileLender::Window() const {
  // Where the window's top and bottom edges fall, measured down from the grid's top edge.
  Node* view = content ? content->Parent() : nullptr;
  if (!view) return {};
  Vec2 corners[4];
  view->WorldCorners(corners);
  Vec2 a = content->WorldToLocal(corners[0]), b = content->WorldToLocal(corners[2]);
  float top = content->LocalRect().Top();
  return {top - std::max(a.y, b.y), top - std::min(a.y, b.y)};
}

// This stays true until Refresh records the new window.
bool DeckTileLender::Moved() const { return !(Window() == lastWindow_); }

DeckTileLender::Range DeckTileLender::InSight(int count) const {
  auto* grid = content->Get<ui::GridLayout>();
  if (!grid || !content->Parent() || count == 0) return {0, count};
  int columns = std::min(grid->Columns(count), count);
  int rows = (count + columns - 1) / columns;
  float cell = grid->cellSize.y, stride = cell + grid->spacing.y;
  if (stride <= 0) return {0, count};
  Vec2 window = Window();
  // The range reaches one stride past each edge. With cells of 620, spacing 20, no padding and a
  // window from 2000 to 3600, from is 1360 and to is 4240, which gives rows 2 to 6, or tiles 6 up
  // to 21 in three columns.
  float from = window.x - stride - grid->padding.top, to = window.y + stride - grid->padding.top;
  int first = std::max(0, static_cast<int>(std::ceil((from - cell) / stride)));
  int last = std::min(rows - 1, static_cast<int>(std::floor(to / stride)));
  if (last < first) return {0, 0};
  return {first * columns, std::min(count, (last + 1) * columns)};
}

void DeckTileLender::Refresh() {
  if (!content || !makeView) return;
  lastWindow_ = Window();
  std::vector<DeckCardItem*> shown;
  for (int i = 0; i < content->ChildCount(); ++i) {
    Node& child = content->Child(i);
    if (!child.ActiveSelf() || child.Destroying()) continue;
    if (auto* tile = child.Get<DeckCardItem>()) shown.push_back(tile);
  }
  // Positions count shown tiles only, so hidden ones shift nothing.
  Range range = InSight(static_cast<int>(shown.size()));
  std::unordered_set<const DeckCardItem*> wanted(shown.begin() + range.begin, shown.begin() + range.end);
  // Views come back first, so that those leaving the window go straight to the tiles entering it.
  std::vector<Ref<DeckCardItem>> kept;
  for (auto& tile : lent_) {
    if (!tile || !tile->HasView()) continue;
    if (wanted.contains(tile.Get()) && !tile->node().Destroying()) {
      kept.push_back(tile);
    } else {
      free_.push_back(tile->DetachView());
    }
  }
  for (int i = range.begin; i < range.end; ++i) {
    DeckCardItem* tile = shown[i];
    if (tile->HasView()) continue;
    // Views that lost nodes with a destroyed tile are dropped before one is reused.
    std::unique_ptr<DeckTileView> view;
    while (!free_.empty() && !Intact(*free_.back())) free_.pop_back();
    if (!free_.empty()) {
      view = std::move(free_.back());
      free_.pop_back();
    } else {
      view = makeView(tile->node());
      ++made_;
    }
    tile->AttachView(std::move(view));
    kept.emplace_back(*tile);
  }
  lent_ = std::move(kept);
  // Parking comes last, so a view passing straight between tiles skips the spare node.
  Park();
}

// Call this before destroying the tiles, or the nodes still under them are lost.
void DeckTileLender::TakeAll() {
  for (auto& tile : lent_)
    if (tile && tile->HasView()) free_.push_back(tile->DetachView());
  lent_.clear();
  Park();
}

void DeckTileLender::Park() {
  if (!spare) return;
  for (auto& view : free_)
    for (auto& node : view->nodes)
      if (node && node->Parent() != spare.Get()) node->SetParent(*spare);
}

int DeckTileLender::ViewsLent() const {
  return static_cast<int>(
      std::count_if(lent_.begin(), lent_.end(), [](auto& t) { return t && t->HasView(); }));
}

}  // namespace hub
