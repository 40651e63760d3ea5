#pragma once
// A recycling scroll list: the controller on a scroll view keeps just enough cells to cover the visible
// window (plus a margin) and, as the view scrolls, moves cells from one end of the run to the other with
// new data indexes instead of making one object per row. Rows come from a listener. Vertical and horizontal
// lists run from the top or the left, or reversed from the bottom or the right.
//
//   auto& list = view.Add<CustomLayout::CustomVerticalLayout>();
//   list.cellObject = [](Node& content) -> BaseLayoutCell& { return BuildRow(content); };
//   list.SetListener(&rows);
//   list.Reload();
#include <deque>
#include <functional>
#include <list>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/layout.h"

namespace engine::ui {
class ScrollRect;
}

namespace CustomLayout {

enum class Direction { Vertical = 0, Horizontal = 1 };

class BaseLayoutCell;

class IScrollerDelegate {
 public:
  virtual ~IScrollerDelegate() = default;
  virtual int GetDataCount() = 0;
  virtual void SetCellContent(BaseLayoutCell& cell, int index) = 0;
};

// One cell. Its edges are measured in the content's space from the anchors it shares with the content.
class BaseLayoutCell : public engine::Component {
 public:
  int dataIndex = -1;

  float Width() const;
  void SetWidth(float width);
  float Height() const;
  void SetHeight(float height);
  // Setting an edge moves the cell along that axis and zeroes its anchored position on the other.
  float Left() const;
  void SetLeft(float value);
  float Right() const;
  void SetRight(float value);
  float Top() const;
  void SetTop(float value);
  float Bottom() const;
  void SetBottom(float value);
  void SetAnchors(engine::Vec2 min, engine::Vec2 max);
  // Stretches the cell between the content's top and bottom insets (x untouched).
  void SetOffsetVertical(float top, float bottom);
  // Between the left and right insets (y untouched).
  void SetOffsetHorizontal(float left, float right);
};

class BaseLayoutController : public engine::Component {
 public:
  Direction scrollDirection = Direction::Vertical;
  bool scrollReverse = false;
  // Builds a new cell under the node it is given (the content).
  std::function<BaseLayoutCell&(engine::Node& content)> cellObject;
  float defaultCellSize = 200;
  float spacing = 20;
  engine::ui::Padding contentPadding;
  // How far beyond the visible window cells must still cover.
  float activePadding = 0;

  void SetListener(IScrollerDelegate* listener) { listener_ = listener; }
  const std::list<engine::Ref<BaseLayoutCell>>& Cells() const { return cells_; }
  // Cells waiting for reuse.
  int PooledCount() const { return static_cast<int>(pool_.size()); }
  virtual float GetCellSize(int index) { return defaultCellSize; }

  // Back to the start of the list with every row assigned anew.
  void Reload() { ReloadData(true); }
  // Without reset the cells keep their place and indexes and are filled again, for changed row contents.
  void ReloadData(bool isReset);

  engine::ui::ScrollRect* scrollRect() const { return scrollRect_.Get(); }
  engine::Vec2 scrollPosition() const { return scrollPosition_; }

 protected:
  void OnCreate() override;

 private:
  bool Vertical() const { return scrollDirection == Direction::Vertical; }
  engine::Node& Content() const;
  float CellsHeadEdge() const;
  float CellsTailEdge() const;
  float ActiveHeadEdge() const;
  float ActiveTailEdge() const;
  void HandleScroll(engine::Vec2 position);
  void MoveToBack();
  void MoveToFront();
  void Fill();
  void Append(int index);
  void Assign(BaseLayoutCell& cell, int index);
  void PlaceAfter(BaseLayoutCell& cell, const BaseLayoutCell* previous);
  void PlaceBefore(BaseLayoutCell& cell, const BaseLayoutCell& next);
  void SetCrossAxis(BaseLayoutCell& cell);
  int DataCount() const;

  engine::Ref<engine::ui::ScrollRect> scrollRect_;
  engine::Ref<engine::Node> content_;
  engine::Vec2 scrollPosition_{};
  std::deque<engine::Ref<BaseLayoutCell>> pool_;
  std::list<engine::Ref<BaseLayoutCell>> cells_;
  IScrollerDelegate* listener_ = nullptr;
};

class CustomVerticalLayout : public BaseLayoutController {
 public:
  CustomVerticalLayout() { scrollDirection = Direction::Vertical; }
};

class CustomHorizontalLayout : public BaseLayoutController {
 public:
  CustomHorizontalLayout() { scrollDirection = Direction::Horizontal; }
};

// A vertical list whose rows hold several items each.
class CustomGridLayout : public BaseLayoutController {
 public:
  int columnsCount() const { return m_columnsCount; }
  void SetColumnsCount(int columns) { m_columnsCount = columns; }
  // The number of rows `dataCount` items need.
  int GetDataCount(int dataCount) const;

 private:
  int m_columnsCount = 1;
};

class RowCell : public engine::Component {};

// One row of a grid: its item cells.
class ColumnCell : public BaseLayoutCell {
 public:
  std::vector<engine::Ref<RowCell>> rows;
};

}  // namespace CustomLayout
