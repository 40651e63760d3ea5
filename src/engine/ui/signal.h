#pragma once
// A list of listeners. A listener bound to an owner is skipped and dropped once the owner is gone, so a
// screen that closed never hears a click meant for it. Each listener runs guarded: one failure ends one
// listener, the others still run.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/failure.h"
#include "engine/scene/listener.h"

namespace engine::ui {

template <class... A>
class Signal {
 public:
  using Listener = std::function<void(A...)>;

  // Lives as long as the signal.
  int Add(Listener listener) { return Push({}, std::move(listener)); }
  // Lives as long as `owner`.
  int Add(const Object& owner, Listener listener) { return Push(owner, std::move(listener)); }
  template <class C>
  int Add(C& owner, void (C::*method)(A...)) {
    return Push(static_cast<const Object&>(owner), BindToOwner(owner, method));
  }
  void Remove(int id) {
    std::erase_if(slots_, [id](const Slot& s) { return s.id == id; });
  }
  void Clear() { slots_.clear(); }
  bool Empty() const { return Count() == 0; }
  // The listeners whose owner lives.
  int Count() const {
    return static_cast<int>(std::ranges::count_if(slots_, [](const Slot& s) { return s.owner.Alive(); }));
  }

  void Invoke(A... args) {
    std::erase_if(slots_, [](const Slot& s) { return !s.owner.Alive(); });
    // A copy: listeners may add or remove listeners while this runs.
    auto slots = slots_;
    for (auto& s : slots) {
      if (!s.owner.Alive()) continue;
      RunGuarded("ui listener", [&] { s.listener(args...); });
    }
  }
  void operator()(A... args) { Invoke(args...); }

 private:
  struct Slot {
    int id;
    ListenerOwner owner;
    Listener listener;
  };
  int Push(ListenerOwner owner, Listener listener) {
    slots_.push_back({next_, std::move(owner), std::move(listener)});
    return next_++;
  }
  std::vector<Slot> slots_;
  int next_ = 1;
};

}  // namespace engine::ui
