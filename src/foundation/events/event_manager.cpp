#include "foundation/events/event_manager.h"

#include "engine/core/log.h"
#include "engine/scene/runtime.h"

namespace foundation {

EventManager& EventManager::Instance() {
  // One bus for the whole process, never freed: listeners of persistent objects may outlive static teardown.
  static EventManager* bus = new EventManager();
  return *bus;
}

void EventManager::Add(std::type_index type, Key key, Wrapper wrapper, bool once) {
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
  if (d->second.empty()) delegates_.erase(d);
}

void EventManager::TriggerEvent(const GameEvent& e) {
  std::type_index type(typeid(e));
  auto it = delegates_.find(type);
  if (it == delegates_.end()) {
    engine::log::Warn("Event: {} has no listeners", e.EventName());
    return;
  }
  // The list as it stood when the dispatch began; a failing handler ends the dispatch.
  auto snapshot = it->second;
  for (auto& w : snapshot) {
    // A listener whose object is gone without removing itself is skipped rather than called into freed
    // memory.
    if (w.owned) {
      auto life = w.life.lock();
      if (!life || !life->target) continue;
    }
    w.call(e);
  }
  auto now = delegates_.find(type);
  if (now == delegates_.end()) return;
  for (auto& w : now->second) onceLookups_.erase(w.id);
}

bool EventManager::QueueEvent(std::shared_ptr<GameEvent> e) {
  if (!e) return false;
  const GameEvent& event = *e;
  if (!delegates_.count(std::type_index(typeid(event)))) return false;
  queue_.push_back(std::move(e));
  return true;
}

void EventManager::Update() {
  double start = engine::Runtime::HasCurrent() ? engine::Runtime::Current().realtimeSinceStartup() : 0;
  while (!queue_.empty()) {
    if (LimitQueueProcesing && engine::Runtime::HasCurrent() &&
        engine::Runtime::Current().realtimeSinceStartup() - start > QueueProcessTime)
      break;
    auto e = queue_.front();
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
  return it == delegates_.end() ? 0 : static_cast<int>(it->second.size());
}

}  // namespace foundation
