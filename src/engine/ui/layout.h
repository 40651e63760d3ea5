#pragma once
// Automatic layout: groups place and size their children in a row, a column or a grid; a fitter sizes its
// node to its content; a layout element overrides what a node asks for. The event system runs the layout
// at the end of every frame and the draw list builder before drawing, width first (so wrapped text knows its
// width), then height.
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace engine {
class Runtime;
}

namespace engine::ui {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// What a node asks of its layout group along one axis.
struct AxisSizes {
  float min = 0, preferred = 0, flexible = 0;
  bool operator==(const AxisSizes&) const = default;
};

// Values of -1 leave the node's own (text, sprite or group) sizes in place.
class LayoutElement final : public Component {
 public:
  static constexpr unsigned kNodeKinds = kind::kLayoutElement;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
  bool ignoreLayout = false;  // placed by hand even inside a group
};

class LayoutPass;

class LayoutGroup : public Component {
 public:
  static constexpr unsigned kNodeKinds = kind::kLayoutGroup;
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // The children the group places: active, and not ignoring layout.
  std::vector<Node*> LayoutChildren() const;

 protected:
  friend class LayoutPass;
  virtual AxisSizes Calculate(int axis, LayoutPass& pass) = 0;
  virtual void Place(int axis, LayoutPass& pass) = 0;
  // Where content of `required` size (padding excluded) starts along the axis, from the left or top edge.
  float StartOffset(int axis, float required) const;
  float AlignmentOn(int axis) const;
  float PaddingOn(int axis) const {
    return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
  }
};

// A row (HorizontalLayout) or a column (VerticalLayout, top to bottom).
class LinearLayout : public LayoutGroup {
 public:
  float spacing = 0;
  // On: children get their layout sizes; off: they keep their own and are only moved.
  bool controlChildWidth = true, controlChildHeight = true;
  // Children share the free space along the row, and fill it across.
  bool childForceExpandWidth = false, childForceExpandHeight = false;

 protected:
  explicit LinearLayout(int mainAxis) : mainAxis_(mainAxis) {}
  AxisSizes Calculate(int axis, LayoutPass& pass) override;
  void Place(int axis, LayoutPass& pass) override;

 private:
  AxisSizes ChildSizes(Node& child, int axis, LayoutPass& pass) const;
  int mainAxis_;
};

class HorizontalLayout final : public LinearLayout {
 public:
  HorizontalLayout() : LinearLayout(0) {}
};

class VerticalLayout final : public LinearLayout {
 public:
  VerticalLayout() : LinearLayout(1) {}
};

// Cells of one size, left to right then top to bottom.
class GridLayout final : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  // How many columns `count` cells take.
  int Columns(int count) const;

 protected:
  AxisSizes Calculate(int axis, LayoutPass& pass) override;
  void Place(int axis, LayoutPass& pass) override;
};

// Sizes its own node to what its content asks for.
class ContentSizeFitter final : public Component {
 public:
  static constexpr unsigned kNodeKinds = kind::kContentSizeFitter;
  enum class Fit { Unconstrained, MinSize, PreferredSize };
  Fit horizontalFit = Fit::Unconstrained;
  Fit verticalFit = Fit::Unconstrained;
};

// One axis's worth of layout over a tree, sizes memoised for the pass.
class LayoutPass {
 public:
  explicit LayoutPass(int axis) : axis_(axis) {}
  AxisSizes SizesOf(Node& node);
  void Apply(Node& root);
  int Axis() const { return axis_; }

 private:
  int axis_;
  std::unordered_map<Node*, AxisSizes> memo_;
};

// Lays out every group and fitter below `root` (width, then height).
void RunLayout(Node& root);
// Runs layout over every scene of the runtime, the persistent one last.
void LayoutScenes(Runtime& runtime);
// What `node` asks for along an axis (0 width, 1 height), as a group or fitter sees it.
AxisSizes LayoutSizesOf(Node& node, int axis);
// Places a child's rectangle along one axis: `pos` from the parent's left (x) or top (y) edge.
void SetChildAlongAxis(Node& child, int axis, float pos, float size);
void SetChildAlongAxis(Node& child, int axis, float pos);

}  // namespace engine::ui
