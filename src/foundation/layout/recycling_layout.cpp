#include "foundation/layout/recycling_layout.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/scroll_rect.h"

namespace CustomLayout {

using engine::Node;
using engine::Vec2;

namespace {

// Rectangle offsets of one axis: the lower-left and upper-right corners from the anchors.
void SetOffsetMin(Node& n, int axis, float value) {
  float& pos = axis == 0 ? n.anchoredPosition.x : n.anchoredPosition.y;
  float& size = axis == 0 ? n.sizeDelta.x : n.sizeDelta.y;
  float pivot = axis == 0 ? n.pivot.x : n.pivot.y;
  float offset = value - (pos - size * pivot);
  size -= offset;
  pos += offset * (1 - pivot);
}

void SetOffsetMax(Node& n, int axis, float value) {
  float& pos = axis == 0 ? n.anchoredPosition.x : n.anchoredPosition.y;
  float& size = axis == 0 ? n.sizeDelta.x : n.sizeDelta.y;
  float pivot = axis == 0 ? n.pivot.x : n.pivot.y;
  float offset = value - (pos + size * (1 - pivot));
  size += offset;
  pos += offset * pivot;
}

// Stops a run that no longer moves (rows of no size and no spacing) from looping for ever.
constexpr int kMaxSteps = 100000;

}  // namespace

float BaseLayoutCell::Width() const { return node().Size().x; }
void BaseLayoutCell::SetWidth(float width) { node().SetSize({width, node().Size().y}); }
float BaseLayoutCell::Height() const { return node().Size().y; }
void BaseLayoutCell::SetHeight(float height) { node().SetSize({node().Size().x, height}); }

float BaseLayoutCell::Left() const { return node().anchoredPosition.x + node().LocalRect().x; }
void BaseLayoutCell::SetLeft(float value) { node().anchoredPosition = {value - node().LocalRect().x, 0}; }
float BaseLayoutCell::Right() const { return node().anchoredPosition.x + node().LocalRect().Right(); }
void BaseLayoutCell::SetRight(float value) {
  node().anchoredPosition = {value - node().LocalRect().Right(), 0};
}
float BaseLayoutCell::Top() const { return node().anchoredPosition.y + node().LocalRect().Top(); }
void BaseLayoutCell::SetTop(float value) { node().anchoredPosition = {0, value - node().LocalRect().Top()}; }
float BaseLayoutCell::Bottom() const { return node().anchoredPosition.y + node().LocalRect().y; }
void BaseLayoutCell::SetBottom(float value) { node().anchoredPosition = {0, value - node().LocalRect().y}; }

void BaseLayoutCell::SetAnchors(Vec2 min, Vec2 max) {
  node().anchorMin = min;
  node().anchorMax = max;
}

void BaseLayoutCell::SetOffsetVertical(float top, float bottom) {
  SetOffsetMin(node(), 1, bottom);
  SetOffsetMax(node(), 1, -top);
}

void BaseLayoutCell::SetOffsetHorizontal(float left, float right) {
  SetOffsetMin(node(), 0, left);
  SetOffsetMax(node(), 0, -right);
}

int CustomGridLayout::GetDataCount(int dataCount) const {
  if (m_columnsCount <= 0) return 0;
  return (dataCount + m_columnsCount - 1) / m_columnsCount;
}

void BaseLayoutController::OnCreate() {
  scrollRect_ = node().Get<engine::ui::ScrollRect>();
  if (!scrollRect_ || !scrollRect_->content) {
    engine::log::Error("{}: a recycling list needs a scroll view with content", node().name);
    return;
  }
  content_ = scrollRect_->content;
  Node& content = *content_;
  scrollRect_->vertical = Vertical();
  scrollRect_->horizontal = !Vertical();
  if (Vertical()) {
    content.SetAnchors(scrollReverse ? Vec2{0, 0} : Vec2{0, 1}, scrollReverse ? Vec2{1, 0} : Vec2{1, 1});
  } else {
    content.SetAnchors(scrollReverse ? Vec2{1, 0} : Vec2{0, 0}, scrollReverse ? Vec2{1, 1} : Vec2{0, 1});
  }
  // The edge measures below take the content's position at its top-left corner.
  content.pivot = {0, 1};
  content.anchoredPosition = {0, 0};
  content.sizeDelta = {0, 0};
  scrollRect_->onValueChanged.Add(*this, &BaseLayoutController::HandleScroll);
}

Node& BaseLayoutController::Content() const { return *content_; }

int BaseLayoutController::DataCount() const { return listener_ ? listener_->GetDataCount() : 0; }

float BaseLayoutController::CellsHeadEdge() const {
  const BaseLayoutCell& first = *cells_.front();
  if (Vertical()) return scrollReverse ? first.Bottom() : -first.Top();
  return scrollReverse ? -first.Right() : first.Left();
}

float BaseLayoutController::CellsTailEdge() const {
  const BaseLayoutCell& last = *cells_.back();
  if (Vertical()) return scrollReverse ? last.Top() : -last.Bottom();
  return scrollReverse ? -last.Left() : last.Right();
}

float BaseLayoutController::ActiveHeadEdge() const {
  Vec2 pos = Content().anchoredPosition, size = Content().Size();
  if (Vertical()) return (scrollReverse ? size.y - pos.y : pos.y) - activePadding;
  return (scrollReverse ? size.x + pos.x : -pos.x) - activePadding;
}

float BaseLayoutController::ActiveTailEdge() const {
  Vec2 pos = Content().anchoredPosition, size = Content().Size(), window = node().Size();
  if (Vertical()) return (scrollReverse ? size.y - pos.y : pos.y) + window.y + activePadding;
  return (scrollReverse ? size.x + pos.x : -pos.x) + window.x + activePadding;
}

void BaseLayoutController::ReloadData(bool isReset) {
  if (!content_) return;
  int count = DataCount();
  float total = 0;
  for (int i = 0; i < count; ++i) total += GetCellSize(i) + (i > 0 ? spacing : 0);
  Vec2 size = Content().Size(), window = node().Size();
  if (Vertical()) {
    size.y = std::max(total + contentPadding.top + contentPadding.bottom, window.y);
  } else {
    size.x = std::max(total + contentPadding.left + contentPadding.right, window.x);
  }
  Content().SetSize(size);

  if (!isReset) {
    const BaseLayoutCell* previous = nullptr;
    for (auto& ref : cells_) {
      if (!ref) continue;
      BaseLayoutCell& cell = *ref;
      Assign(cell, previous ? previous->dataIndex + 1 : cell.dataIndex);
      if (previous) PlaceAfter(cell, previous);
      previous = &cell;
    }
    Fill();
    return;
  }
  pool_.clear();
  for (auto& cell : cells_) {
    if (cell) {
      cell->node().SetActive(false);
      pool_.push_back(cell);
    }
  }
  cells_.clear();
  Vec2 start = Content().anchorMin;
  scrollRect_->SetNormalizedPosition(start);
  scrollRect_->onValueChanged.Invoke(scrollRect_->NormalizedPosition());
}

void BaseLayoutController::HandleScroll(Vec2 position) {
  Vec2 d = position - scrollPosition_;
  if (!cells_.empty()) {
    if (Vertical()) {
      if (scrollReverse) d.y = -d.y;
      if (d.y > 0) MoveToFront();
      if (d.y < 0) MoveToBack();
    } else {
      if (scrollReverse) d.x = -d.x;
      if (d.x > 0) MoveToBack();
      if (d.x < 0) MoveToFront();
    }
  }
  Fill();
  scrollPosition_ = position;
}

void BaseLayoutController::MoveToBack() {
  for (int step = 0; step < kMaxSteps && !cells_.empty(); ++step) {
    if (ActiveHeadEdge() < CellsHeadEdge() + GetCellSize(cells_.front()->dataIndex)) return;
    auto first = cells_.front();
    int next = cells_.back()->dataIndex + 1;
    cells_.pop_front();
    Assign(*first, next);
    PlaceAfter(*first, cells_.empty() ? first.Get() : cells_.back().Get());
    cells_.push_back(first);
  }
}

void BaseLayoutController::MoveToFront() {
  for (int step = 0; step < kMaxSteps && !cells_.empty(); ++step) {
    if (ActiveTailEdge() > CellsTailEdge() - GetCellSize(cells_.back()->dataIndex)) return;
    auto last = cells_.back();
    int previous = cells_.front()->dataIndex - 1;
    cells_.pop_back();
    Assign(*last, previous);
    PlaceBefore(*last, cells_.empty() ? *last : *cells_.front());
    cells_.push_front(last);
  }
}

void BaseLayoutController::Fill() {
  if (!content_ || !cellObject) return;
  if (cells_.empty()) Append(0);
  for (int step = 0; step < kMaxSteps; ++step) {
    if (ActiveTailEdge() < CellsTailEdge() + spacing) return;
    Append(cells_.back()->dataIndex + 1);
  }
}

void BaseLayoutController::Append(int index) {
  engine::Ref<BaseLayoutCell> cell;
  while (!pool_.empty() && !cell) {
    cell = pool_.front();
    pool_.pop_front();
  }
  if (!cell) cell = cellObject(Content());
  cell->SetAnchors(Content().anchorMin, Content().anchorMax);
  cell->node().SetParent(Content(), false);
  Assign(*cell, index);
  PlaceAfter(*cell, cells_.empty() ? nullptr : cells_.back().Get());
  cells_.push_back(cell);
}

void BaseLayoutController::Assign(BaseLayoutCell& cell, int index) {
  cell.dataIndex = index;
  if (index >= 0 && index < DataCount()) {
    if (Vertical()) {
      cell.SetHeight(GetCellSize(index));
    } else {
      cell.SetWidth(GetCellSize(index));
    }
    listener_->SetCellContent(cell, index);
    cell.node().SetActive(true);
  } else {
    cell.node().SetActive(false);
  }
}

void BaseLayoutController::PlaceAfter(BaseLayoutCell& cell, const BaseLayoutCell* previous) {
  const engine::ui::Padding& p = contentPadding;
  if (Vertical()) {
    if (scrollReverse) {
      cell.SetBottom(previous ? previous->Top() + spacing : p.bottom);
    } else {
      cell.SetTop(previous ? previous->Bottom() - spacing : -p.top);
    }
  } else {
    if (scrollReverse) {
      cell.SetRight(previous ? previous->Left() - spacing : -p.right);
    } else {
      cell.SetLeft(previous ? previous->Right() + spacing : p.left);
    }
  }
  SetCrossAxis(cell);
}

void BaseLayoutController::PlaceBefore(BaseLayoutCell& cell, const BaseLayoutCell& next) {
  if (Vertical()) {
    if (scrollReverse) {
      cell.SetTop(next.Bottom() - spacing);
    } else {
      cell.SetBottom(next.Top() + spacing);
    }
  } else {
    if (scrollReverse) {
      cell.SetLeft(next.Right() + spacing);
    } else {
      cell.SetRight(next.Left() - spacing);
    }
  }
  SetCrossAxis(cell);
}

void BaseLayoutController::SetCrossAxis(BaseLayoutCell& cell) {
  const engine::ui::Padding& p = contentPadding;
  if (Vertical()) {
    cell.SetOffsetHorizontal(p.left, p.right);
  } else {
    cell.SetOffsetVertical(p.top, p.bottom);
  }
}

}  // namespace CustomLayout
