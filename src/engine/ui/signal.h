#pragma once
// A list of listeners. A listener bound to an owner is skipped and dropped once the owner is gone, so a
// screen that closed never hears a click meant for it. Each listener runs guarded: one failure ends one
// listener, the others still run.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/failure.h"
#include "engine/scene/ref.h"

namespace engine::ui {

template <class... A>
class Signal {
 public:
  using Listener = std::function<void(A...)>;

  // Lives as long as the signal.
  int Add(Listener listener) { return Push({}, false, std::move(listener)); }
  // Lives as long as `owner`.
  int Add(const Object& owner, Listener listener) {
    return Push(owner.LifeToken(), true, std::move(listener));
  }
  template <class C>
  int Add(C& owner, void (C::*method)(A...)) {
    Ref<C> target(owner);
    return Push(static_cast<const Object&>(owner).LifeToken(), true, [target, method](A... args) {
      if (C* t = target.Get()) (t->*method)(args...);
    });
  }
  void Remove(int id) {
    std::erase_if(slots_, [id](const Slot& s) { return s.id == id; });
  }
  void Clear() { slots_.clear(); }
  bool Empty() const { return slots_.empty(); }
  int Count() const { return static_cast<int>(slots_.size()); }

  void Invoke(A... args) {
    std::erase_if(slots_, [](const Slot& s) { return s.owned && !OwnerAlive(s); });
    // A copy: listeners may add or remove listeners while this runs.
    auto slots = slots_;
    for (auto& s : slots) {
      if (s.owned && !OwnerAlive(s)) continue;
      RunGuarded("ui listener", [&] { s.listener(args...); });
    }
  }
  void operator()(A... args) { Invoke(args...); }

 private:
  struct Slot {
    int id;
    bool owned;
    std::weak_ptr<detail::Life> owner;
    Listener listener;
  };
  static bool OwnerAlive(const Slot& s) {
    auto life = s.owner.lock();
    return life && life->target;
  }
  int Push(std::weak_ptr<detail::Life> owner, bool owned, Listener listener) {
    slots_.push_back({next_, owned, std::move(owner), std::move(listener)});
    return next_++;
  }
  std::vector<Slot> slots_;
  int next_ = 1;
};

}  // namespace engine::ui
