/*
 * Registers listeners and dispatches events to them, at once or from a queue that Update drains
 * through the same TriggerEvent. A wrapper's id joins delegates_, which holds the calls per event
 * type, to lookup_, which finds a registration by object, method and type. Both must change
 * together, or a listener could no longer be removed or added again.
 */
#include "foundation/events/event_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/runtime.h"

namespace foundation {

EventManager& EventManager::Instance() {
  // One bus for the whole process, never freed: listeners of persistent objects may outlive static teardown.
  static EventManager* bus = new EventManager();
  return *bus;
}

void EventManager::Add(std::type_index type, Key key, Wrapper wrapper, bool once) {
  // A destroyed listener's entry must not stand for a new object at the same address.
  DropStale(type);
  // A repeated registration keeps its first entry and its place in the order.
  if (lookup_.count(key)) return;
  wrapper.id = nextId_++;
  lookup_[key] = wrapper.id;
  if (once) onceLookups_[wrapper.id] = true;
  delegates_[type].push_back(std::move(wrapper));
}

void EventManager::Remove(std::type_index type, const Key& key) {
  auto it = lookup_.find(key);
  if (it == lookup_.end()) return;
  int id = it->second;
  lookup_.erase(it);
  auto d = delegates_.find(type);
  if (d == delegates_.end()) return;
  std::erase_if(d->second, [&](const Wrapper& w) { return w.id == id; });
  // Empty lists are erased, so finding a type means it has entries; TriggerEvent and QueueEvent
  // rely on that.
  if (d->second.empty()) delegates_.erase(d);
}

void EventManager::TriggerEvent(const GameEvent& e) {
  std::type_index type(typeid(e));
  auto it = delegates_.find(type);
  if (it == delegates_.end()) {
    engine::log::Warn("Event: {} has no listeners", e.EventName());
    return;
  }
  // The list as it stood when the dispatch began (a removal takes effect at the next raise), less the
  // listeners destroyed meanwhile.
  auto snapshot = it->second;
  for (auto& w : snapshot) {
    if (!w.owner.Alive()) continue;
    engine::RunGuarded(e.EventName(), [&] { w.call(e); });
  }
  DropStale(type);
  // Handlers may have added or removed listeners, so the earlier iterator may be invalid.
  auto now = delegates_.find(type);
  if (now == delegates_.end()) return;
  for (auto& w : now->second) onceLookups_.erase(w.id);
}

bool EventManager::IsListening(const Key& key) const {
  auto it = lookup_.find(key);
  if (it == lookup_.end()) return false;
  auto d = delegates_.find(key.type);
  if (d == delegates_.end()) return false;
  return std::ranges::any_of(d->second,
                             [&](const Wrapper& w) { return w.id == it->second && w.owner.Alive(); });
}

void EventManager::DropStale(std::type_index type) {
  auto d = delegates_.find(type);
  if (d == delegates_.end()) return;
  std::erase_if(d->second, [&](const Wrapper& w) {
    if (w.owner.Alive()) return false;
    // The wrapper does not hold its key, so the entry is searched for by id.
    std::erase_if(lookup_, [&](const auto& entry) { return entry.second == w.id; });
    onceLookups_.erase(w.id);
    return true;
  });
  if (d->second.empty()) delegates_.erase(d);
}

bool EventManager::QueueEvent(std::shared_ptr<GameEvent> e) {
  if (!e) return false;
  // Through a reference to the object, typeid yields its dynamic class, which is what listeners
  // register under.
  const GameEvent& event = *e;
  if (!delegates_.count(std::type_index(typeid(event)))) return false;
  queue_.push_back(std::move(e));
  return true;
}

void EventManager::Update() {
  double start = engine::Runtime::HasCurrent() ? engine::Runtime::Current().realtimeSinceStartup() : 0;
  while (!queue_.empty()) {
    // Checked before each event, so one slow handler can overrun. With a 0.2 s limit and events of
    // 0.15 s, two run and the rest wait for the next Update.
    if (LimitQueueProcesing && engine::Runtime::HasCurrent() &&
        engine::Runtime::Current().realtimeSinceStartup() - start > QueueProcessTime)
      break;
    auto e = queue_.front();
    // Removed before dispatch; events that handlers queue join the back and may run in this same
    // call.
    queue_.pop_front();
    TriggerEvent(*e);
  }
}

void EventManager::Release() {
  delegates_.clear();
  lookup_.clear();
  onceLookups_.clear();
  queue_.clear();
  isDestroyed_ = true;
}

int EventManager::ListenerCount(std::type_index type) const {
  auto it = delegates_.find(type);
  if (it == delegates_.end()) return 0;
  // Destroyed owners are left out of the count but not dropped, as this method is const.
  return static_cast<int>(
      std::ranges::count_if(it->second, [](const Wrapper& w) { return w.owner.Alive(); }));
}

}  // namespace foundation
