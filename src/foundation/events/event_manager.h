#pragma once
// The game-event bus: screens that hold no reference to each other tell one another what happened. Listeners
// subscribe per exact event class; a raise reaches every listener at once, in registration order, on the
// caller's thread. A listener that is a component is skipped and dropped once it is destroyed; one that is
// not removes itself, or keeps the Subscription that Subscribe returns. Each handler runs guarded: one that
// throws is logged and the others still run.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/listener.h"

namespace foundation {

class EventManager {
 public:
  // The base of every event. Each class names itself with PF_GAME_EVENT for the bus's log lines.
  struct GameEvent {
    virtual ~GameEvent() = default;
    virtual const char* EventName() const = 0;
  };

  static EventManager& Instance();
  bool IsDestroyed() const { return isDestroyed_; }
  void SetIsDestroyed(bool destroyed) { isDestroyed_ = destroyed; }

  // A handler is a method on an object; the same method on the same object counts once.
  template <class E, class T>
  void AddListener(T& target, void (T::*method)(const E&)) {
    Add(std::type_index(typeid(E)), KeyOf(target, method), Wrap<E>(target, method), false);
  }
  template <class E, class T>
  void RemoveListener(T& target, void (T::*method)(const E&)) {
    Remove(std::type_index(typeid(E)), KeyOf(target, method));
  }
  template <class E, class T>
  bool HasListener(T& target, void (T::*method)(const E&)) const {
    return IsListening(KeyOf(target, method));
  }
  // For a listener that is not a component: removed when the subscription goes.
  template <class E, class T>
  engine::Subscription Subscribe(T& target, void (T::*method)(const E&)) {
    AddListener(target, method);
    return engine::Subscription([this, &target, method] { RemoveListener(target, method); });
  }
  template <class E, class T>
  void AddListenerOnce(T& target, void (T::*method)(const E&)) {
    Add(std::type_index(typeid(E)), KeyOf(target, method), Wrap<E>(target, method), true);
  }

  // Calls every listener of the event's exact class; with none, logs "Event: <name> has no listeners".
  void TriggerEvent(const GameEvent& e);
  // Keeps the event for Update() when its class has a listener; false (and dropped) otherwise.
  bool QueueEvent(std::shared_ptr<GameEvent> e);
  // Dispatches queued events, time-boxed to QueueProcessTime when LimitQueueProcesing.
  void Update();
  // Forgets every listener and queued event.
  void Release();

  bool LimitQueueProcesing = false;
  float QueueProcessTime = 0.2f;

  int ListenerCount(std::type_index type) const;

 private:
  struct Key {
    const void* target;
    std::string method;
    std::type_index type;
    bool operator<(const Key& o) const {
      if (target != o.target) return target < o.target;
      if (method != o.method) return method < o.method;
      return type < o.type;
    }
  };
  struct Wrapper {
    int id;
    std::function<void(const GameEvent&)> call;
    engine::ListenerOwner owner;
  };

  template <class T, class M>
  static Key KeyOf(T& target, M method) {
    using E = std::remove_cvref_t<typename MethodArg<M>::type>;
    return Key{&target, std::string(reinterpret_cast<const char*>(&method), sizeof(method)),
               std::type_index(typeid(E))};
  }
  template <class M>
  struct MethodArg;
  template <class T, class A>
  struct MethodArg<void (T::*)(A)> {
    using type = A;
  };
  template <class E, class T>
  static Wrapper Wrap(T& target, void (T::*method)(const E&)) {
    T* self = &target;
    Wrapper w{0, [self, method](const GameEvent& e) { (self->*method)(static_cast<const E&>(e)); }, {}};
    if constexpr (std::is_base_of_v<engine::Object, T>) w.owner = static_cast<const engine::Object&>(target);
    return w;
  }

  void Add(std::type_index type, Key key, Wrapper wrapper, bool once);
  void Remove(std::type_index type, const Key& key);
  bool IsListening(const Key& key) const;
  // Forgets the listeners of `type` whose owner is gone.
  void DropStale(std::type_index type);

  std::map<std::type_index, std::vector<Wrapper>> delegates_;
  std::map<Key, int> lookup_;
  std::map<int, bool> onceLookups_;
  std::deque<std::shared_ptr<GameEvent>> queue_;
  int nextId_ = 1;
  bool isDestroyed_ = false;
};

using GameEvent = EventManager::GameEvent;

}  // namespace foundation

// Declares an event's name for the bus: struct OnSceneReloaded : GameEvent { PF_GAME_EVENT(OnSceneReloaded)
// };
#define PF_GAME_EVENT(Name) \
  const char* EventName() const override { return #Name; }
