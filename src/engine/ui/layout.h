#pragma once
// Automatic layout: groups place and size their children in a row, a column or a grid; a fitter sizes its
// node to its content; a layout element overrides what a node asks for. The event system runs the layout
// at the end of every frame and the draw list builder before drawing, width first (so wrapped text knows its
// width), then height; a subtree whose layout inputs haven't changed since its last pass is skipped.
#include <cstdint>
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

// A running digest of the values a layout pass reads and leaves behind.
class LayoutDigest {
 public:
  void Add(std::uint64_t v) {
    h_ = (h_ ^ v) * 0x9E3779B97F4A7C15ull;
    h_ ^= h_ >> 29;
  }
  void Add(float a, float b = 0);
  void Add(Vec2 v) { Add(v.x, v.y); }
  std::uint64_t Value() const { return h_; }

 private:
  std::uint64_t h_ = 0x84222325CBF29CE4ull;
};

class LayoutGroup : public Component {
 public:
  static constexpr unsigned kNodeKinds = kind::kLayoutGroup;
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // The children the group places: active, and not ignoring layout.
  std::vector<Node*> LayoutChildren() const;
  // Adds every setting of the group that placing reads (a group type with settings of its own adds those).
  virtual void AddSettings(LayoutDigest& digest) const;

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
  void AddSettings(LayoutDigest& digest) const override;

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

  void AddSettings(LayoutDigest& digest) const override;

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

// Lays the scenes out as LayoutScenes does, but only the layout roots (the topmost nodes with a group or a
// fitter) where something the pass reads or writes has changed since this cache last laid them out: a child
// shown, hidden, added, removed or reordered, a rectangle, a text, a font, a sprite's size, a group's, a
// fitter's or an element's setting, a component enabled, the root's own size (the canvas's, its parent's).
// A root's position, scale and rotation, and anything outside what its pass reaches, don't count, so a tween
// that moves a panel leaves its layout alone; one that moves a node a group places is undone as before.
class LayoutCache {
 public:
  void LayOutScenes(Runtime& runtime);
  // How many roots the last call laid out and how many it skipped.
  int LaidOut() const { return laidOut_; }
  int Skipped() const { return skipped_; }

 private:
  void Visit(Node& node);
  static std::uint64_t DigestOf(Node& root);
  std::unordered_map<const Node*, std::uint64_t> digests_, next_;
  int laidOut_ = 0, skipped_ = 0;
};

// What `node` asks for along an axis (0 width, 1 height), as a group or fitter sees it.
AxisSizes LayoutSizesOf(Node& node, int axis);
// Places a child's rectangle along one axis: `pos` from the parent's left (x) or top (y) edge.
void SetChildAlongAxis(Node& child, int axis, float pos, float size);
void SetChildAlongAxis(Node& child, int axis, float pos);

}  // namespace engine::ui
