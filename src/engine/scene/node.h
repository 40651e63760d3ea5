#pragma once
// Nodes form the scene tree: a name, an active flag, a sibling order and a rectangle (anchors, pivot,
// anchored position, size delta) with scale and rotation. Everything else is a component.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/ref.h"

namespace engine {

class Component;
class Scene;
class Runtime;

class Node final : public Object {
 public:
  std::string name;

  // The rectangle, as offsets inside the parent's rectangle (y up). With equal anchors the node has a fixed
  // size; with spread anchors it stretches, and sizeDelta is what it adds to the anchored span.
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};
  float depth = 0;  // z of the local position, for figures seen in perspective
  Vec3 localScale = Vec3::One();
  Vec3 localEuler{};  // degrees; drawing uses z

  Node(Runtime& runtime, Scene* scene, std::string name);
  ~Node() override;

  // Tree.
  Node& AddChild(std::string childName);
  Node* Parent() const { return parent_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *children_.at(index); }
  std::vector<Node*> Children() const;
  void SetParent(Node& newParent, bool keepWorldPosition = false);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Moves these children to the end, in this order: what SetAsLastSibling on each in turn does (a child
  // named twice ends where its last mention puts it), in one pass however many children there are.
  void MoveChildrenToEnd(const std::vector<Node*>& moved);
  // "a/b/c" below this node, by name; nullptr when absent.
  Node* Find(std::string_view path) const;
  // The first node of that name anywhere below, depth first.
  Node* FindDeep(std::string_view childName) const;
  std::string Path() const;

  // Activity.
  void SetActive(bool active);
  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const;
  bool Destroying() const { return destroying_; }

  // Components.
  template <class T, class... A>
  T& Add(A&&... args);
  template <class T>
  T* Get() const;
  template <class T>
  T* GetInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetInParent() const;
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // False when the node has never held a component of type T, for a type that declares `kNodeKinds` (bits
  // that its subclasses inherit and add to): walks that look for a kind on every node skip the nodes without
  // it cheaply. A bit stays when its component goes, so true says only "look".
  template <class T>
  bool MayHold() const {
    if constexpr (requires { T::kNodeKinds; }) {
      return (kinds_ & T::kNodeKinds) == T::kNodeKinds;
    } else {
      return true;
    }
  }
  // The same for this node and every node below it: false lets a walk skip the whole subtree.
  template <class T>
  bool MayHoldBelow() const {
    if constexpr (requires { T::kNodeKinds; }) {
      return (subtreeKinds_ & T::kNodeKinds) == T::kNodeKinds;
    } else {
      return true;
    }
  }

  // Geometry. Sizes and positions are in canvas units; the root is the canvas.
  Vec2 Size() const;           // the rectangle's size in the parent's space
  void SetSize(Vec2 size);     // keeps the anchors
  Rect LocalRect() const;      // relative to the pivot
  Vec3 LocalPosition() const;  // the pivot in the parent's space, relative to the parent's pivot
  void SetLocalPosition(Vec3 position);
  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 position);
  Affine LocalToParent() const;
  // Size() and LocalToParent() under a parent of size `parentSize`: what a walk down the tree, which knows
  // that size already, works out without climbing to the root again for every node.
  Vec2 SizeIn(Vec2 parentSize) const {
    return {parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
  }
  Affine LocalToParentIn(Vec2 parentSize) const;
  Affine LocalToWorld() const;
  Vec2 WorldToLocal(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }
  // Corners in canvas space: bottom-left, top-left, top-right, bottom-right.
  void WorldCorners(Vec2 out[4]) const;
  // Anchors spread over the whole parent, no offsets.
  Node& Stretch();
  Node& SetAnchors(Vec2 min, Vec2 max);

  Scene* GetScene() const { return scene_; }
  Runtime& GetRuntime() const { return runtime_; }
  // Ends at the end of the frame: OnDisable, OnDestroy, then every Ref empties.
  void Destroy();

 private:
  friend class Runtime;
  friend class SceneManager;
  Vec2 ParentSize() const;
  void RegisterComponent(Component& component, unsigned kinds, unsigned char passes);
  // Or-s a subtree's kinds and passes into this node and its ancestors.
  void MarkAncestors(unsigned kinds, unsigned char passes);
  template <class T>
  static constexpr unsigned char PassesOf();

  Runtime& runtime_;
  Scene* scene_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  unsigned kinds_ = 0;  // the `kNodeKinds` of every component ever added
  // As kinds_ and the components' passes, for this node and every node that was ever below it: a superset.
  unsigned subtreeKinds_ = 0;
  unsigned char subtreePasses_ = 0;
  bool active_ = true;
  bool destroying_ = false;
};

}  // namespace engine

#include "engine/scene/component.h"

namespace engine {

template <class T, class... A>
T& Node::Add(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "Add<T> takes a component type");
  auto component = std::make_unique<T>(std::forward<A>(args)...);
  T& ref = *component;
  component->node_ = this;
  static_assert(
      requires { T::kNodeKinds; }, "the type inherits kNodeKinds from two bases: declare its own");
  constexpr unsigned char passes = PassesOf<T>();
  component->passes_ = passes;
  component->kinds_ = T::kNodeKinds;
  kinds_ |= T::kNodeKinds;
  components_.push_back(std::move(component));
  RegisterComponent(ref, T::kNodeKinds, passes);
  return ref;
}

// A type takes part in a pass when it or a base below Component overrides the hook: `&T::OnUpdate` then
// names another class's member (or one this node may not name, when declared protected or private there).
template <class T>
constexpr unsigned char Node::PassesOf() {
  unsigned char passes = 0;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::OnUpdate), void (Component::*)()>; })
    passes |= Component::kUpdatePass;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::OnLateUpdate), void (Component::*)()>; })
    passes |= Component::kLateUpdatePass;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::OnFixedUpdate), void (Component::*)()>; })
    passes |= Component::kFixedUpdatePass;
  return passes;
}

template <class T>
T* Component::Get() const {
  return node_->Get<T>();
}

template <class T>
T* Node::Get() const {
  if (!MayHold<T>()) return nullptr;
  for (auto& c : components_) {
    if (!c->template MayBe<T>()) continue;  // told apart without a cast
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
T* Node::GetInChildren(bool includeInactive) const {
  if (!includeInactive && !ActiveInHierarchy()) return nullptr;
  if (auto* t = Get<T>()) return t;
  for (auto& child : children_) {
    if (includeInactive || child->active_)
      if (auto* t = child->GetInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
T* Node::GetInParent() const {
  for (const Node* n = this; n; n = n->parent_)
    if (auto* t = n->Get<T>()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Node::GetAllInChildren(bool includeInactive) const {
  std::vector<T*> out;
  auto visit = [&](auto& self, const Node& n) -> void {
    if (!includeInactive && !n.active_) return;
    for (auto& c : n.components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& child : n.children_) self(self, *child);
  };
  visit(visit, *this);
  return out;
}

}  // namespace engine
