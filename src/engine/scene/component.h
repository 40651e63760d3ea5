#pragma once
// Components carry all behaviour. Life cycle, in order: OnCreate once when first active (after the whole
// scene or template is wired), OnEnable/OnDisable, OnStart before the first update, OnUpdate/OnLateUpdate
// every frame, OnFixedUpdate at the fixed rate, OnDestroy at the end of the frame in which it was destroyed.
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Node;
class Runtime;

class Component : public Object {
 public:
  // The kinds of component a type counts as, for `Node::MayHold`; a type that walks look for on every node
  // declares its own bit, or-ed with its base's.
  static constexpr unsigned kNodeKinds = 0;

  Component() = default;
  ~Component() override;

  Node& node() const { return *node_; }
  Runtime& GetRuntime() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  bool Created() const { return created_; }
  // False when this component is surely not a T (its type lacks T's kinds); true when a cast must tell.
  template <class T>
  bool MayBe() const {
    if constexpr (requires { T::kNodeKinds; })
      return (kinds_ & T::kNodeKinds) == T::kNodeKinds;
    else
      return true;
  }

  // Starts a routine owned by this component: it runs at once up to its first wait. Refused (logged, empty
  // handle) while the object is inactive.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle) { handle.Stop(); }
  void StopAllRoutines();
  // Calls `action` after `seconds` of game time, unless this component has ended by then.
  void Invoke(float seconds, std::function<void()> action);
  void CancelInvokes();

  // Frame time of the current frame.
  float DeltaTime() const;
  float UnscaledDeltaTime() const;
  double Time() const;

  template <class T>
  T* Get() const;

  // Destroys this component alone at the end of the frame.
  void Destroy();

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnFixedUpdate() {}
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class Runtime;
  // The per-frame passes a type takes part in: those whose hook it overrides (found when it is added).
  enum Pass : unsigned char { kUpdatePass = 1, kLateUpdatePass = 2, kFixedUpdatePass = 4 };
  Node* node_ = nullptr;
  unsigned char passes_ = 0;
  unsigned kinds_ = 0;  // the type's `kNodeKinds`
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
  bool destroying_ = false;
  bool destroyed_ = false;
  std::vector<std::weak_ptr<RoutineTask>> routines_;
};

}  // namespace engine
