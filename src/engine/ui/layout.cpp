/*
 * Sizes and places nodes in two walks from the top down, one for each axis. At each node a fitter
 * sets the node's size first, then a group places the children, asking LayoutPass::SizesOf what
 * they need; that question travels down through nested groups and the answers are memoised for the
 * pass. LayoutCache wraps this and skips a layout root whose digest is the same as after its last
 * pass. The digest follows the same walk, so a new value that a pass reads must also be added to
 * it, or a change to that value goes unnoticed.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/image.h"

namespace engine::ui {
namespace {

float On(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

template <class T>
T* EnabledOn(const Node& node) {
  // The kind checks filter out nodes and components before the costlier dynamic_cast. Disabled
  // components are passed over, so a later enabled one of the same type still counts.
  if (!node.MayHold<T>()) return nullptr;
  for (auto& c : node.Components())
    if (c->MayBe<T>())
      if (auto* t = dynamic_cast<T*>(c.get()); t && t->Enabled()) return t;
  return nullptr;
}

// Whether LayoutPass::Apply goes into the node's subtree.
bool Enters(const Node& node) {
  // Must stay in step with the early return in LayoutPass::Apply: if this were narrower, the
  // digest would miss nodes that the pass changes.
  return node.MayHoldBelow<LayoutGroup>() || node.MayHoldBelow<ContentSizeFitter>();
}

// What SizesOf, the groups and the fitters read of a node's components.
void AddComponents(const Node& node, LayoutDigest& d) {
  if (!node.MayHold<LayoutElement>() && !node.MayHold<LayoutGroup>() && !node.MayHold<ContentSizeFitter>() &&
      !node.MayHold<Text>() && !node.MayHold<Image>())
    return;
  auto enabled = [&d](const Component* p) {
    // Component addresses are aligned, which leaves the lowest bit free for the enabled flag.
    // Swapping a component or toggling it changes the digest; the settings of a disabled one don't
    // count.
    d.Add(std::bit_cast<std::uintptr_t>(p) | (p->Enabled() ? 1u : 0u));
    return p->Enabled();
  };
  for (auto& c : node.Components()) {
    const Component* p = c.get();
    if (p->MayBe<Text>()) {
      if (auto* t = dynamic_cast<const Text*>(p); t && enabled(t)) {
        d.Add(std::hash<std::string_view>{}(t->text));
        d.Add(t->text.size());
        d.Add(t->fontSize, t->minFontSize);
        d.Add(t->lineSpacing);
        // Face, overflow and the two switches sit in separate bits of one word.
        d.Add(static_cast<std::uint64_t>(t->face) << 16 | static_cast<std::uint64_t>(t->overflow) << 8 |
              (t->wrap ? 2u : 0u) | (t->richText ? 1u : 0u));
      }
    } else if (p->MayBe<Image>()) {
      // Only the size matters to layout, so changing to another sprite of the same size doesn't
      // cause a new pass.
      if (auto* i = dynamic_cast<const Image*>(p); i && enabled(i)) d.Add(i->PreferredSize());
    } else if (p->MayBe<LayoutElement>()) {
      if (auto* e = dynamic_cast<const LayoutElement*>(p); e && enabled(e)) {
        d.Add(e->minWidth, e->minHeight);
        d.Add(e->preferredWidth, e->preferredHeight);
        d.Add(e->flexibleWidth, e->flexibleHeight);
        d.Add(std::uint64_t{e->ignoreLayout});
      }
    } else if (p->MayBe<LayoutGroup>()) {
      if (auto* g = dynamic_cast<const LayoutGroup*>(p); g && enabled(g)) g->AddSettings(d);
    } else if (p->MayBe<ContentSizeFitter>()) {
      if (auto* f = dynamic_cast<const ContentSizeFitter*>(p); f && enabled(f))
        d.Add(static_cast<std::uint64_t>(f->horizontalFit) << 8 | static_cast<std::uint64_t>(f->verticalFit));
    }
  }
}

// A node as the pass sees it: whether it is shown, its rectangle, and its components. `placed` is for a child
// its parent's group places, whose pivot and position the group reads and writes.
void AddNode(const Node& node, LayoutDigest& d, bool placed) {
  // The address goes in as well as the state, so children that are added, removed or reordered
  // change the digest. A hidden node adds nothing further.
  d.Add(std::bit_cast<std::uintptr_t>(&node) | (node.ActiveSelf() ? 1u : 0u));
  if (!node.ActiveSelf()) return;
  // SetChildAlongAxis writes these fields too, so a digest taken after a pass also records its
  // results.
  d.Add(node.anchorMin);
  d.Add(node.anchorMax);
  d.Add(node.sizeDelta);
  // A group overwrites the position of a child it places, so moving that child must trigger a new
  // pass. Other nodes may move freely.
  if (placed) {
    d.Add(node.pivot);
    d.Add(node.anchoredPosition);
  }
  AddComponents(node, d);
}

// Follows LayoutPass::Apply: every node it enters, and every child of a group (which the group measures and
// places), in order.
void AddWalk(const Node& node, LayoutDigest& d, bool placed) {
  AddNode(node, d, placed);
  if (!node.ActiveSelf() || !Enters(node)) return;
  d.Add(static_cast<std::uint64_t>(node.ChildCount()));
  bool group = EnabledOn<LayoutGroup>(node) != nullptr;
  for (int i = 0; i < node.ChildCount(); ++i) {
    const Node& child = node.Child(i);
    if (group) {
      auto* e = EnabledOn<LayoutElement>(child);
      // A group measures all its active children, so they are walked even with no group or fitter
      // below them. One that ignores layout is walked without its position.
      AddWalk(child, d, !e || !e->ignoreLayout);
    } else if (Enters(child)) {
      AddWalk(child, d, false);
    }
  }
}

}  // namespace

void LayoutDigest::Add(float a, float b) {
  // Uses the bit patterns, first value in the high half, so (1, 2) and (2, 1) give different
  // words.
  Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(a)) << 32 | std::bit_cast<std::uint32_t>(b));
}

void LayoutGroup::AddSettings(LayoutDigest& d) const {
  d.Add(padding.left, padding.right);
  d.Add(padding.top, padding.bottom);
  d.Add(static_cast<std::uint64_t>(childAlignment));
}

void LinearLayout::AddSettings(LayoutDigest& d) const {
  LayoutGroup::AddSettings(d);
  d.Add(spacing, static_cast<float>(mainAxis_));
  // One bit for each switch: a controlled width with an expanded height gives 8 + 1 = 9.
  d.Add(std::uint64_t{0} | (controlChildWidth ? 8u : 0u) | (controlChildHeight ? 4u : 0u) |
        (childForceExpandWidth ? 2u : 0u) | (childForceExpandHeight ? 1u : 0u));
}

void GridLayout::AddSettings(LayoutDigest& d) const {
  LayoutGroup::AddSettings(d);
  d.Add(cellSize);
  d.Add(spacing);
  // The cast to 32 bits keeps a negative count from spreading its sign into the constraint's half.
  d.Add(static_cast<std::uint64_t>(constraint) << 32 | static_cast<std::uint32_t>(constraintCount));
}

std::vector<Node*> LayoutGroup::LayoutChildren() const {
  std::vector<Node*> out;
  for (int i = 0; i < node().ChildCount(); ++i) {
    Node* child = &node().Child(i);
    if (!child->ActiveSelf()) continue;
    if (auto* e = EnabledOn<LayoutElement>(*child); e && e->ignoreLayout) continue;
    out.push_back(child);
  }
  return out;
}

float LayoutGroup::AlignmentOn(int axis) const {
  // The anchor is an index into a 3x3 grid, column by remainder and row by division, mapped to 0,
  // 0.5 or 1. Value 5 is column 2 and row 1: 1 across and 0.5 down.
  int a = static_cast<int>(childAlignment);
  return axis == 0
             ? static_cast<float>(a % 3) / 2.f
             : static_cast<float>(a / 3) / 2.f;  // NOLINT(bugprone-integer-division): the row of a 3x3 grid;
}

float LayoutGroup::StartOffset(int axis, float required) const {
  float available = On(node().Size(), axis);
  // With a size of 300, padding of 10 on each side and 200 required, 80 is left over; centred
  // content starts at 10 + 40 = 50. The surplus is negative when content is too large, and centred
  // content then overhangs both ends.
  float surplus = available - (required + PaddingOn(axis));
  return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOn(axis);
}

void SetChildAlongAxis(Node& child, int axis, float pos) {
  // The size is read before the anchors change, because a stretched child's size depends on them.
  SetChildAlongAxis(child, axis, pos, On(child.Size(), axis));
}

// Both anchors go to the same edge, which makes sizeDelta the whole size. For `pos` 20, size 100
// and a pivot of 0.5, the anchored position is 70 in x and -70 in y, as y grows upwards while
// `pos` counts down from the top. The other axis isn't touched.
void SetChildAlongAxis(Node& child, int axis, float pos, float size) {
  if (axis == 0) {
    child.anchorMin.x = child.anchorMax.x = 0;
    child.sizeDelta.x = size;
    child.anchoredPosition.x = pos + size * child.pivot.x;
  } else {
    child.anchorMin.y = child.anchorMax.y = 1;
    child.sizeDelta.y = size;
    child.anchoredPosition.y = -pos - size * (1 - child.pivot.y);
  }
}

AxisSizes LinearLayout::ChildSizes(Node& child, int axis, LayoutPass& pass) const {
  bool control = axis == 0 ? controlChildWidth : controlChildHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  AxisSizes s;
  if (control) {
    s = pass.SizesOf(child);
  } else {
    float size = On(child.Size(), axis);
    // A child that keeps its own size can't shrink, so its minimum and preferred sizes are equal.
    s = {size, size, 0};
  }
  // Expanding raises the weight to at least 1 and leaves a larger one from a layout element alone.
  if (expand) s.flexible = std::max(s.flexible, 1.f);
  return s;
}

AxisSizes LinearLayout::Calculate(int axis, LayoutPass& pass) {
  auto children = LayoutChildren();
  AxisSizes total;
  // Along the main axis sizes add up; across it the largest child decides. Children of 50 and 70
  // with spacing 10 and padding 5 on each side ask for 140 along a row, and the same two sizes
  // across it ask for 80.
  bool main = axis == mainAxis_;
  for (Node* child : children) {
    AxisSizes s = ChildSizes(*child, axis, pass);
    if (main) {
      total.min += s.min;
      total.preferred += s.preferred;
      total.flexible += s.flexible;
    } else {
      total.min = std::max(total.min, s.min);
      total.preferred = std::max(total.preferred, s.preferred);
      total.flexible = std::max(total.flexible, s.flexible);
    }
  }
  if (main && children.size() > 1) {
    float gaps = spacing * static_cast<float>(children.size() - 1);
    total.min += gaps;
    total.preferred += gaps;
  }
  total.min += PaddingOn(axis);
  // Place interpolates between these two totals, so the preferred one must not fall below the
  // minimum.
  total.preferred = std::max(total.preferred + PaddingOn(axis), total.min);
  return total;
}

void LinearLayout::Place(int axis, LayoutPass& pass) {
  auto children = LayoutChildren();
  bool control = axis == 0 ? controlChildWidth : controlChildHeight;
  float size = On(node().Size(), axis);
  float alignment = AlignmentOn(axis);
  if (axis != mainAxis_) {
    float inner = size - PaddingOn(axis);
    for (Node* child : children) {
      AxisSizes s = ChildSizes(*child, axis, pass);
      // A flexible child fills the inner size, others stop at their preferred size, and none goes
      // below its minimum. With 180 inside the padding, a child preferring 120 gets 120, or 180 if
      // it is flexible.
      float required = std::clamp(inner, s.min, std::max(s.min, s.flexible > 0 ? size : s.preferred));
      float start = StartOffset(axis, required);
      if (control) {
        SetChildAlongAxis(*child, axis, start, required);
      } else {
        // A child that keeps its size is aligned within the space it would have been given.
        float offset = (required - On(child->Size(), axis)) * alignment;
        SetChildAlongAxis(*child, axis, start + offset);
      }
    }
    return;
  }
  AxisSizes total = Calculate(axis, pass);
  float pos = axis == 0 ? padding.left : padding.top;
  float perFlexible = 0;
  float surplus = size - total.preferred;
  if (surplus > 0) {
    if (total.flexible <= 0) {
      // StartOffset adds the padding itself, so it is taken out of the total here.
      pos = StartOffset(axis, total.preferred - PaddingOn(axis));
    } else {
      // The surplus is shared by weight: 90 left over for weights 1 and 2 gives 30 and 60.
      perFlexible = surplus / total.flexible;
    }
  }
  // Short of room, every child gives up the same share of what it has above its minimum.
  float minToPreferred =
      total.min == total.preferred ? 1 : Clamp01((size - total.min) / (total.preferred - total.min));
  // With a size of 150 between a total minimum of 100 and a preferred 200, the factor is 0.5, so a
  // child with minimum 20 and preferred 60 gets 40. Below the total minimum the factor stays at 0
  // and the children run past the edge.
  for (Node* child : children) {
    AxisSizes s = ChildSizes(*child, axis, pass);
    float childSize = Lerp(s.min, s.preferred, minToPreferred) + s.flexible * perFlexible;
    if (control) {
      SetChildAlongAxis(*child, axis, pos, childSize);
    } else {
      float offset = (childSize - On(child->Size(), axis)) * alignment;
      SetChildAlongAxis(*child, axis, pos + offset);
    }
    pos += childSize + spacing;
  }
}

int GridLayout::Columns(int count) const {
  // A fixed row count rounds the columns up: 7 cells in 3 rows need 3 columns. The result is at
  // least 1, as callers divide by it.
  if (constraint == Constraint::FixedColumnCount) return std::max(1, constraintCount);
  if (constraint == Constraint::FixedRowCount)
    return std::max(1, (count + std::max(1, constraintCount) - 1) / std::max(1, constraintCount));
  float width = node().Size().x - PaddingOn(0);
  // n columns have n - 1 gaps, so one spacing is added before dividing: width 320 with cells of
  // 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps rounding errors from dropping a
  // column that fits exactly.
  return std::max(1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
}

AxisSizes GridLayout::Calculate(int axis, LayoutPass&) {
  int count = static_cast<int>(LayoutChildren().size());
  auto span = [&](int cells, int a) {
    return cells > 0
               ? On(cellSize, a) * static_cast<float>(cells) + On(spacing, a) * static_cast<float>(cells - 1)
               : 0.f;
  };
  if (axis == 0) {
    // A flexible grid prefers a roughly square shape, so 7 cells ask for 3 columns, and it can
    // shrink to a single one.
    int preferred = constraint == Constraint::Flexible
                        ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))))
                        : Columns(count);
    int min = constraint == Constraint::Flexible ? std::min(1, count) : preferred;
    return {span(min, 0) + PaddingOn(0), span(preferred, 0) + PaddingOn(0), 0};
  }
  // For a flexible grid this depends on the node's current width, so the width pass must have run
  // before heights are asked for.
  int columns = Columns(count);
  int rows = (count + columns - 1) / columns;
  float h = span(rows, 1) + PaddingOn(1);
  return {h, h, 0};
}

void GridLayout::Place(int axis, LayoutPass&) {
  auto children = LayoutChildren();
  int count = static_cast<int>(children.size());
  if (count == 0) return;
  // Capped at the number of cells, so that two cells in a grid with room for five are aligned as a
  // block of two.
  int columns = std::min(Columns(count), count);
  int rows = (count + columns - 1) / columns;
  int cells = axis == 0 ? columns : rows;
  float required =
      On(cellSize, axis) * static_cast<float>(cells) + On(spacing, axis) * static_cast<float>(cells - 1);
  float start = StartOffset(axis, required);
  for (int i = 0; i < count; ++i) {
    // With 3 columns, cell 5 lands in column 2 of row 1. A part-filled last row starts at the same
    // edge as the full ones.
    int index = axis == 0 ? i % columns : i / columns;
    SetChildAlongAxis(*children[i], axis,
                      start + (On(cellSize, axis) + On(spacing, axis)) * static_cast<float>(index),
                      On(cellSize, axis));
  }
}

AxisSizes LayoutPass::SizesOf(Node& node) {
  // Without the memo, each level of nested groups would measure everything below it again.
  if (auto it = memo_.find(&node); it != memo_.end()) return it->second;
  AxisSizes s;
  // A group's answer replaces the node's own text and images, which are looked at only when there
  // is no enabled group.
  if (auto* group = EnabledOn<LayoutGroup>(node)) {
    s = group->Calculate(axis_, *this);
  } else if (node.MayHold<Text>() || node.MayHold<Image>()) {
    for (auto& c : node.Components()) {
      if (!c->Enabled() || !c->MayBe<Graphic>()) continue;
      if (auto* text = dynamic_cast<Text*>(c.get())) {
        // Several graphics on one node ask for the largest of their sizes; their minimum stays 0.
        s.preferred = std::max(s.preferred, axis_ == 0 ? text->PreferredWidth() : text->PreferredHeight());
      } else if (auto* image = dynamic_cast<Image*>(c.get())) {
        s.preferred = std::max(s.preferred, On(image->PreferredSize(), axis_));
      }
    }
  }
  if (auto* e = EnabledOn<LayoutElement>(node)) {
    float min = axis_ == 0 ? e->minWidth : e->minHeight;
    float preferred = axis_ == 0 ? e->preferredWidth : e->preferredHeight;
    float flexible = axis_ == 0 ? e->flexibleWidth : e->flexibleHeight;
    // Zero is a real override; only negative values leave the measured size in place.
    if (min >= 0) s.min = min;
    if (preferred >= 0) s.preferred = preferred;
    if (flexible >= 0) s.flexible = flexible;
  }
  // An element with minimum 80 on a text preferring 50 ends up preferring 80.
  s.preferred = std::max(s.preferred, s.min);
  memo_.emplace(&node, s);
  return s;
}

void LayoutPass::Apply(Node& node) {
  if (!node.ActiveSelf()) return;
  // Only groups and fitters place or size anything; a subtree that never held one is left as it is.
  if (!node.MayHoldBelow<LayoutGroup>() && !node.MayHoldBelow<ContentSizeFitter>()) return;
  // The fitter goes before the group, which places children within the node's size, and both go
  // before the children, whose own groups need the sizes assigned here.
  if (auto* fitter = EnabledOn<ContentSizeFitter>(node)) {
    auto fit = axis_ == 0 ? fitter->horizontalFit : fitter->verticalFit;
    // A node without a parent keeps its size even if it has a fitter.
    if (fit != ContentSizeFitter::Fit::Unconstrained && node.Parent()) {
      AxisSizes s = SizesOf(node);
      float want = fit == ContentSizeFitter::Fit::MinSize ? s.min : s.preferred;
      Vec2 size = node.Size();
      if (axis_ == 0) {
        size.x = want;
      } else {
        size.y = want;
      }
      node.SetSize(size);
    }
  }
  if (auto* group = EnabledOn<LayoutGroup>(node)) group->Place(axis_, *this);
  for (int i = 0; i < node.ChildCount(); ++i) Apply(node.Child(i));
}

void RunLayout(Node& root) {
  // Each axis gets a pass of its own, because the memo holds sizes for one axis only.
  LayoutPass(0).Apply(root);
  LayoutPass(1).Apply(root);
}

void LayoutScenes(Runtime& runtime) {
  for (Scene* scene : runtime.Scenes().LoadedScenes())
    if (scene->HasRoot()) RunLayout(scene->Root());
  RunLayout(runtime.Scenes().Persistent().Root());
}

std::uint64_t LayoutCache::DigestOf(Node& root) {
  LayoutDigest d;
  // A root's own rectangle counts through its size alone: where it sits, it places nothing.
  d.Add(root.Size());
  if (root.Parent()) d.Add(root.Parent()->Size());
  AddWalk(root, d, false);
  return d.Value();
}

void LayoutCache::Visit(Node& node) {
  if (!node.ActiveSelf() || !Enters(node)) return;
  // Nodes without an enabled group or fitter are only walked through. The first node that has one
  // becomes a layout root, and its pass covers everything below it.
  if (!EnabledOn<LayoutGroup>(node) && !EnabledOn<ContentSizeFitter>(node)) {
    for (int i = 0; i < node.ChildCount(); ++i) Visit(node.Child(i));
    return;
  }
  // A pass over a tree it laid out last and that nothing has touched since would leave it as it is.
  std::uint64_t before = DigestOf(node);
  if (auto it = digests_.find(&node); it != digests_.end() && it->second == before) {
    // A skipped root must be carried over too, or it would be laid out again next time.
    next_.emplace(&node, before);
    ++skipped_;
    return;
  }
  RunLayout(node);
  // Taken again after the pass, which has written sizes and positions. Storing `before` would make
  // the next comparison fail whenever the pass moved something.
  next_.emplace(&node, DigestOf(node));
  ++laidOut_;
}

void LayoutCache::LayOutScenes(Runtime& runtime) {
  laidOut_ = skipped_ = 0;
  // Visit reads the old digests while it fills the new ones. A root that is hidden this time loses
  // its entry and is laid out when it is shown again.
  next_.clear();
  for (Scene* scene : runtime.Scenes().LoadedScenes())
    if (scene->HasRoot()) Visit(scene->Root());
  Visit(runtime.Scenes().Persistent().Root());
  // Only the roots seen this time are kept, so freed nodes leave no entries behind.
  std::swap(digests_, next_);
}

// Uses a fresh pass, so it reflects the current state, places nothing and keeps nothing for the
// next call.
AxisSizes LayoutSizesOf(Node& node, int axis) { return LayoutPass(axis).SizesOf(node); }

}  // namespace engine::ui
