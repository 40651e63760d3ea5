#pragma once
// Typed signals: a list of listeners called at once, in the order they were added, on the raiser's thread.
// A listener that belongs to an object is skipped (and dropped) once that object is gone.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/failure.h"
#include "engine/scene/ref.h"

namespace engine {

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;
  using Id = int;

  Id AddListener(Listener listener) { return Add(std::move(listener), {}, false, {}); }
  // Listens for one dispatch only.
  Id AddOnce(Listener listener) { return Add(std::move(listener), {}, true, {}); }
  // A member function of an object; the same object and method count once.
  template <class T>
  Id AddListener(T& owner, void (T::*method)(Args...)) {
    for (auto& e : entries_)
      if (e.owner.lock() == owner.LifeToken() && e.key == MethodKey(method)) return e.id;
    T* self = &owner;
    return Add([self, method](Args... a) { (self->*method)(a...); }, owner.LifeToken(), false,
               MethodKey(method));
  }
  void RemoveListener(Id id) {
    std::erase_if(entries_, [&](auto& e) { return e.id == id; });
  }
  template <class T>
  void RemoveListener(T& owner, void (T::*method)(Args...)) {
    auto token = owner.LifeToken();
    std::erase_if(entries_, [&](auto& e) { return e.owner.lock() == token && e.key == MethodKey(method); });
  }
  void RemoveListenersOf(const Object& owner) {
    auto token = owner.LifeToken();
    std::erase_if(entries_, [&](auto& e) { return e.owner.lock() == token; });
  }
  void RemoveAllListeners() { entries_.clear(); }
  int ListenerCount() const { return static_cast<int>(entries_.size()); }

  // A failing listener is reported and the others still run.
  void Dispatch(Args... args) {
    auto snapshot = entries_;
    for (auto& e : snapshot) {
      if (e.hasOwner) {
        auto life = e.owner.lock();
        if (!life || !life->target) {
          RemoveListener(e.id);
          continue;
        }
      }
      if (e.once) RemoveListener(e.id);
      RunGuarded("signal listener", [&] { e.listener(args...); });
    }
  }

 private:
  // Member pointers of one class compare by their bytes; the key keeps them with the listener.
  template <class M>
  static std::string MethodKey(M method) {
    return std::string(reinterpret_cast<const char*>(&method), sizeof(method));
  }
  struct Entry {
    Id id;
    Listener listener;
    std::weak_ptr<detail::Life> owner;
    bool hasOwner;
    bool once;
    std::string key;
  };
  Id Add(Listener l, std::weak_ptr<detail::Life> owner, bool once, std::string key) {
    bool hasOwner = !owner.expired();
    entries_.push_back({nextId_, std::move(l), std::move(owner), hasOwner, once, key});
    return nextId_++;
  }
  std::vector<Entry> entries_;
  Id nextId_ = 1;
};

}  // namespace engine
