#pragma once
// A multicast event of the platform client. Handlers may be added, removed and raised from any thread: the
// list is replaced whole under a small lock, so a raise works on the list as it stood when it began, and
// skips a handler removed while it runs. Handlers run in the order they were added, on the raising thread,
// each guarded: one that throws is logged and the others still run.
//
// A component listens with Add(*this, &C::Method) or Add(*this, lambda): the handler is skipped and dropped
// once its owner is destroyed. A listener that is not a component keeps the Subscription that Subscribe
// returns (usually in an engine::Subscriptions member), which removes the handler when it goes.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/listener.h"

namespace Orvane {

template <class... A>
class Multicast {
 public:
  using Handler = std::function<void(A...)>;

  Multicast() = default;
  Multicast(const Multicast&) = delete;
  Multicast& operator=(const Multicast&) = delete;

  // Lives as long as the event, or until Remove(id): for handlers of the event's own holder.
  int Add(Handler handler) { return state_->Add({}, std::move(handler)); }
  // Lives as long as `owner`.
  int Add(const engine::Object& owner, Handler handler) { return state_->Add(owner, std::move(handler)); }
  template <class C, class M>
    requires std::is_member_function_pointer_v<M>
  int Add(C& owner, M method) {
    return state_->Add(owner, engine::BindToOwner(owner, method));
  }
  // Lives until the subscription goes.
  engine::Subscription Subscribe(Handler handler) {
    int id = state_->Add({}, std::move(handler));
    return engine::Subscription([state = std::weak_ptr<State>(state_), id] {
      if (auto s = state.lock()) s->Remove(id);
    });
  }
  // Removes the handler Add returned `id` for; an id that is not there changes nothing.
  void Remove(int id) { state_->Remove(id); }
  // The handlers whose owner lives.
  int Count() const {
    auto list = state_->Snapshot();
    int live = 0;
    for (const auto& entry : *list)
      if (entry->Live()) ++live;
    return live;
  }
  bool HasSubscribers() const { return Count() > 0; }

  // Calls the handlers present when the raise begins; nothing at all when there are none.
  void Raise(A... args) const {
    auto list = state_->Snapshot();
    bool stale = false;
    for (const auto& entry : *list) {
      if (!entry->Live()) {
        stale = true;
        continue;
      }
      engine::RunGuarded("event handler", [&] { entry->handler(args...); });
    }
    if (stale) state_->DropStale();
  }

 private:
  struct Entry {
    int id;
    engine::ListenerOwner owner;
    Handler handler;
    std::atomic<bool> removed{false};
    bool Live() const { return !removed.load() && owner.Alive(); }
  };
  using List = std::vector<std::shared_ptr<Entry>>;

  struct State {
    std::mutex mutex;
    std::shared_ptr<const List> list = std::make_shared<List>();
    int nextId = 0;

    int Add(engine::ListenerOwner owner, Handler handler) {
      std::lock_guard lock(mutex);
      auto next = std::make_shared<List>(*list);
      auto entry = std::make_shared<Entry>();
      entry->id = ++nextId;
      entry->owner = std::move(owner);
      entry->handler = std::move(handler);
      next->push_back(entry);
      list = std::move(next);
      return entry->id;
    }
    void Remove(int id) {
      std::lock_guard lock(mutex);
      auto next = std::make_shared<List>(*list);
      std::erase_if(*next, [id](const auto& entry) {
        if (entry->id != id) return false;
        entry->removed = true;
        return true;
      });
      list = std::move(next);
    }
    void DropStale() {
      std::lock_guard lock(mutex);
      auto next = std::make_shared<List>(*list);
      std::erase_if(*next, [](const auto& entry) { return !entry->Live(); });
      list = std::move(next);
    }
    std::shared_ptr<const List> Snapshot() {
      std::lock_guard lock(mutex);
      return list;
    }
  };
  // Shared with the subscriptions, which may outlive the event.
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Orvane
