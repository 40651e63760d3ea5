#pragma once
// How a listener ends. A listener bound to an owner is skipped and dropped once the owner is destroyed; one
// that no object owns is held by a Subscription, which removes it when the subscription goes. Every event
// source runs its listeners through RunGuarded: a listener that throws is logged and the others still run.
#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/failure.h"
#include "engine/scene/ref.h"

namespace engine {

// Whom a listener belongs to: nobody (it lives as long as its source, or its subscription) or an object.
// Safe to ask from any thread.
class ListenerOwner {
 public:
  ListenerOwner() = default;
  ListenerOwner(const Object& owner) : life_(owner.LifeToken()), owned_(true) {}

  bool Owned() const { return owned_; }
  bool Alive() const {
    if (!owned_) return true;
    auto life = life_.lock();
    return life && life->target.load() != nullptr;
  }

 private:
  std::weak_ptr<detail::Life> life_;
  bool owned_ = false;
};

// `method` called on `owner` while it lives; nothing once it is gone.
template <class C, class M>
auto BindToOwner(C& owner, M method) {
  static_assert(std::is_base_of_v<Object, C>, "a listener's owner is an engine::Object");
  return [target = Ref<C>(owner), method](auto&&... args) {
    if (C* t = target.Get()) std::invoke(method, *t, std::forward<decltype(args)>(args)...);
  };
}

// `f` called while `owner` lives and nothing once it is gone: the form of a callback handed to a request.
template <class F>
auto WhileAlive(const Object& owner, F f) {
  return [owner = ListenerOwner(owner), f = std::move(f)](auto&&... args) {
    if (owner.Alive()) f(std::forward<decltype(args)>(args)...);
  };
}

// Removes one listener when it goes. Move-only; an empty one removes nothing.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> remove) : remove_(std::move(remove)) {}
  Subscription(Subscription&& other) noexcept : remove_(std::exchange(other.remove_, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      remove_ = std::exchange(other.remove_, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  explicit operator bool() const { return static_cast<bool>(remove_); }
  // Removes the listener now.
  void Reset() {
    if (auto remove = std::exchange(remove_, nullptr)) remove();
  }

 private:
  std::function<void()> remove_;
};

// The listeners of something that is not a component (a service, a channel, a test): a member that removes
// them all when its holder goes. Declare it after what the listeners use, so it goes first.
class Subscriptions {
 public:
  Subscriptions() = default;
  Subscriptions(Subscriptions&&) = default;
  Subscriptions& operator=(Subscriptions&&) = default;
  ~Subscriptions() { Clear(); }

  Subscriptions& operator+=(Subscription s) {
    if (s) held_.push_back(std::move(s));
    return *this;
  }
  // Removes every listener, newest first.
  void Clear() {
    while (!held_.empty()) held_.pop_back();
  }
  bool Empty() const { return held_.empty(); }
  int Count() const { return static_cast<int>(held_.size()); }

 private:
  std::vector<Subscription> held_;
};

// A list of listeners, raised on the thread that owns it (a scene's or a control's events). A listener bound
// to an owner is skipped and dropped once the owner is gone; Remove takes one out by the id Add returned.
template <class... A>
class Listeners {
 public:
  using Listener = std::function<void(A...)>;

  explicit Listeners(const char* name = "listener") : name_(name) {}

  // Lives as long as the list, or until Remove(id).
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
      RunGuarded(name_, [&] { s.listener(args...); });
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
  const char* name_;
  std::vector<Slot> slots_;
  int next_ = 1;
};

}  // namespace engine
