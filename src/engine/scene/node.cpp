/*
 * Keeps the tree of nodes and works out their rectangles. A parent owns its children through
 * unique_ptr while a child holds only a raw parent_, so a move hands the pointer from list to list
 * and then reports to the runtime with TreeChanged. Geometry is not cached: sizes and transforms
 * are derived again on each call by climbing through parent_, so edits to anchors or offsets take
 * effect at once.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/scene/runtime.h"

namespace engine {

Node::Node(Runtime& runtime, Scene* scene, std::string nodeName)
    : name(std::move(nodeName)), runtime_(runtime), scene_(scene) {}

Node::~Node() {
  MarkDead();
  // Children and components go first, while this node is still intact for their destructors.
  children_.clear();
  // Left to member destruction, components_ would go before children_, being declared after it.
  components_.clear();
}

Node& Node::AddChild(std::string childName) {
  auto child = std::make_unique<Node>(runtime_, scene_, std::move(childName));
  child->parent_ = this;
  // Taken before the move empties `child`. The node stays put on the heap, so the reference
  // survives later growth of children_.
  Node& ref = *child;
  children_.push_back(std::move(child));
  runtime_.TreeChanged();
  return ref;
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> out;
  out.reserve(children_.size());
  for (auto& c : children_) out.push_back(c.get());
  return out;
}

void Node::SetParent(Node& newParent, bool keepWorldPosition) {
  if (&newParent == parent_) return;
  // Starts at newParent itself, so making a node its own parent is refused too. A cycle would
  // leave the subtree owning itself and the climbs to the root endless.
  for (const Node* n = &newParent; n; n = n->parent_) {
    if (n == this) {
      log::Error("SetParent: {} can't become a child of its own subtree", name);
      return;
    }
  }
  if (!parent_) {
    log::Error("SetParent: {} is a scene root", name);
    return;
  }
  // Position and activity depend on the old chain of parents, so both are read before the move.
  Vec3 world = WorldPosition();
  bool wasActive = ActiveInHierarchy();
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
  // Ownership is taken out first, since erasing a filled slot would destroy this node.
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  parent_ = &newParent;
  newParent.children_.push_back(std::move(self));
  auto visit = [&](auto& rec, Node& n) -> void {
    n.scene_ = newParent.scene_;
    for (auto& c : n.children_) rec(rec, *c);
  };
  visit(visit, *this);
  if (keepWorldPosition) SetWorldPosition(world);
  // The old ancestors keep their bits, which may be a superset; the new ones must gain these or
  // walks would skip this subtree.
  newParent.MarkAncestors(subtreeKinds_, subtreePasses_);
  runtime_.TreeChanged();
  if (subtreePasses_) runtime_.PassesChanged();
  // Reported last, when the tree is whole again, and only if the move changed the effective state.
  bool nowActive = ActiveInHierarchy();
  if (wasActive && !nowActive) runtime_.NodeDeactivated(*this);
  if (!wasActive && nowActive) runtime_.NodeActivated(*this);
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i].get() == this) return static_cast<int>(i);
  return 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  int from = SiblingIndex();
  index = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
  if (from == index) return;
  std::unique_ptr<Node> self = std::move(s[from]);
  s.erase(s.begin() + from);
  // `index` is the final place, counted after the removal: moving A to 2 in A B C D leaves B C D,
  // then gives B C A D.
  s.insert(s.begin() + index, std::move(self));
  runtime_.TreeChanged();
  if (subtreePasses_) runtime_.PassesChanged();
}

void Node::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

void Node::MoveChildrenToEnd(const std::vector<Node*>& moved) {
  std::unordered_map<const Node*, std::size_t> lastMention;
  // A later mention overwrites an earlier one; null entries and nodes that aren't children of this
  // one are passed over.
  for (std::size_t i = 0; i < moved.size(); ++i)
    if (moved[i] && moved[i]->parent_ == this) lastMention[moved[i]] = i;
  if (lastMention.empty()) return;
  // One slot per mention keeps the requested order. With children A B C D and `moved` C A C, B and
  // D stay in front, A lands in slot 1 and C in slot 2: B D A C.
  std::vector<std::unique_ptr<Node>> order, going(moved.size());
  order.reserve(children_.size());
  for (auto& child : children_) {
    if (auto it = lastMention.find(child.get()); it != lastMention.end()) {
      going[it->second] = std::move(child);
    } else {
      order.push_back(std::move(child));
    }
  }
  for (auto& child : going)
    if (child) order.push_back(std::move(child));
  children_ = std::move(order);
  runtime_.TreeChanged();
}

// An empty path gives this node. Each step takes the first child of that name and doesn't try a
// later namesake when the rest of the path fails below it.
Node* Node::Find(std::string_view path) const {
  const Node* current = this;
  while (!path.empty() && current) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    for (auto& c : current->children_) {
      if (c->name == part) {
        next = c.get();
        break;
      }
    }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Node*>(current);
}

Node* Node::FindDeep(std::string_view childName) const {
  for (auto& c : children_) {
    if (c->name == childName) return c.get();
    if (Node* found = c->FindDeep(childName)) return found;
  }
  return nullptr;
}

std::string Node::Path() const {
  if (!parent_) return name;
  return parent_->Path() + "/" + name;
}

void Node::SetActive(bool active) {
  if (active == active_) return;
  bool parentActive = !parent_ || parent_->ActiveInHierarchy();
  active_ = active;
  runtime_.TreeChanged();
  if (subtreePasses_) runtime_.PassesChanged();
  // Under an inactive parent the effective state is unchanged, so the flag is stored without
  // activating or deactivating anything.
  if (!parentActive) return;
  if (active) {
    runtime_.NodeActivated(*this);
  } else {
    runtime_.NodeDeactivated(*this);
  }
}

bool Node::ActiveInHierarchy() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->active_) return false;
  return true;
}

// Add calls this once the component is in components_, so the runtime hears of it with the node
// and its ancestors already marked.
void Node::RegisterComponent(Component& component, unsigned kinds, unsigned char passes) {
  MarkAncestors(kinds, passes);
  runtime_.TreeChanged();
  if (passes) runtime_.PassesChanged();
  runtime_.ComponentAdded(component);
}

void Node::MarkAncestors(unsigned kinds, unsigned char passes) {
  // A node's bits are a subset of its parent's, so the climb ends where they are already there.
  for (Node* n = this; n; n = n->parent_) {
    if ((n->subtreeKinds_ & kinds) == kinds && (n->subtreePasses_ & passes) == passes) break;
    n->subtreeKinds_ |= kinds;
    n->subtreePasses_ |= passes;
  }
}

void Node::Destroy() { runtime_.DestroyLater(*this); }

Vec2 Node::ParentSize() const {
  if (!parent_) return {1080, 1920};
  return parent_->Size();
}

Vec2 Node::Size() const {
  if (!parent_) return sizeDelta;
  Vec2 ps = parent_->Size();
  // In a parent 400 wide, anchors 0.25 to 0.75 span 200, and a sizeDelta of 20 makes the node 220
  // wide.
  return {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

void Node::SetSize(Vec2 size) {
  Vec2 ps = ParentSize();
  // Size() solved for sizeDelta: to be 300 wide over an anchored span of 200, it becomes 100.
  sizeDelta = {size.x - ps.x * (anchorMax.x - anchorMin.x), size.y - ps.y * (anchorMax.y - anchorMin.y)};
}

Rect Node::LocalRect() const {
  Vec2 s = Size();
  // The pivot is the origin: a 200 by 100 node with pivot (0.5, 0.5) starts at (-100, -50).
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vec3 Node::LocalPosition() const {
  if (!parent_) return {anchoredPosition.x, anchoredPosition.y, depth};
  // The anchor reference point, where the pivot sits with a zero anchored position: the anchors' span in the
  // parent's rectangle, interpolated at the pivot (the size delta cancels out).
  Rect pr = parent_->LocalRect();
  // In a parent 400 wide with a centred pivot, pr.x is -200, so both anchors at 1 put the
  // reference at 200, the right edge.
  Vec2 ref{pr.x + pr.w * Lerp(anchorMin.x, anchorMax.x, pivot.x),
           pr.y + pr.h * Lerp(anchorMin.y, anchorMax.y, pivot.y)};
  Vec2 p = ref + anchoredPosition;
  return {p.x, p.y, depth};
}

void Node::SetLocalPosition(Vec3 position) {
  Vec3 current = LocalPosition();
  // Shifts by the difference, so the anchors stay as they are and their reference point needn't be
  // worked out here.
  anchoredPosition += Vec2{position.x - current.x, position.y - current.y};
  depth = position.z;
}

Affine Node::LocalToParent() const {
  Vec3 p = LocalPosition();
  // Applied right to left: scale and turn act about the pivot, then the result is moved into
  // place.
  return Affine::Translate({p.x, p.y}) * Affine::Rotate(localEuler.z) *
         Affine::Scale({localScale.x, localScale.y});
}

// Needs a parent, and matches LocalToParent() only when `parentSize` is that parent's Size().
Affine Node::LocalToParentIn(Vec2 parentSize) const {
  // As LocalPosition() and LocalToParent(), with the parent's rectangle from its size.
  Vec2 ref{-parent_->pivot.x * parentSize.x + parentSize.x * Lerp(anchorMin.x, anchorMax.x, pivot.x),
           -parent_->pivot.y * parentSize.y + parentSize.y * Lerp(anchorMin.y, anchorMax.y, pivot.y)};
  Vec2 p = ref + anchoredPosition;
  const Affine scale = Affine::Scale({localScale.x, localScale.y});
  // Most nodes stand unturned, and a turn of 0 multiplies by ones and zeros: the same numbers.
  if (localEuler.z == 0) return Affine::Translate(p) * scale;
  return Affine::Translate(p) * Affine::Rotate(localEuler.z) * scale;
}

Affine Node::LocalToWorld() const {
  if (!parent_) {
    // The root's pivot sits at the canvas centre: its local rect covers the canvas.
    Vec2 s = Size();
    // A 1000 by 2000 root with a centred pivot has its origin at (500, 1000), so at scale 1 its
    // lower left corner is (0, 0).
    return Affine::Translate({s.x * pivot.x, s.y * pivot.y}) * Affine::Scale({localScale.x, localScale.y});
  }
  return parent_->LocalToWorld() * LocalToParent();
}

Vec3 Node::WorldPosition() const {
  if (!parent_) return {Size().x * pivot.x, Size().y * pivot.y, depth};
  Vec2 p = parent_->LocalToWorld().Apply(LocalPosition().XY());
  // z is this node's own depth; the ancestors' depths are not added.
  return {p.x, p.y, depth};
}

void Node::SetWorldPosition(Vec3 position) {
  if (!parent_) return;
  Vec2 local = parent_->WorldToLocal(position.XY());
  SetLocalPosition({local.x, local.y, position.z});
}

void Node::WorldCorners(Vec2 out[4]) const {
  Rect r = LocalRect();
  Affine m = LocalToWorld();
  // Each corner is transformed by itself, so a turned node gives its true corners and not a
  // bounding box.
  out[0] = m.Apply({r.x, r.y});
  out[1] = m.Apply({r.x, r.Top()});
  out[2] = m.Apply({r.Right(), r.Top()});
  out[3] = m.Apply({r.Right(), r.y});
}

Node& Node::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  anchoredPosition = {0, 0};
  return *this;
}

// Leaves sizeDelta alone, so the size can change: 100 wide at equal anchors becomes 500 when
// spread from 0 to 1 over a parent 400 wide.
Node& Node::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  return *this;
}

}  // namespace engine
