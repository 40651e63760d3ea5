#pragma once
// A multicast event. Handlers may be added and removed from any thread, also from inside a handler; they run
// in the order they were added, each guarded so that one failing handler does not stop the others. Destroying
// the event (say, its owner is deleted by a handler) ends a raise that is under way.
#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/failure.h"

namespace engine::net {

template <class... A>
class Event {
 public:
  using Handler = std::function<void(A...)>;

  Event() : state_(std::make_shared<State>()) {}
  ~Event() {
    std::lock_guard lock(state_->mutex);
    state_->alive = false;
  }
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // Returns an id for Remove.
  int Add(Handler handler) {
    std::lock_guard lock(state_->mutex);
    int id = ++state_->nextId;
    state_->handlers.emplace_back(id, std::make_shared<Handler>(std::move(handler)));
    return id;
  }
  void Remove(int id) {
    std::lock_guard lock(state_->mutex);
    std::erase_if(state_->handlers, [id](const auto& entry) { return entry.first == id; });
  }
  int Count() const {
    std::lock_guard lock(state_->mutex);
    return static_cast<int>(state_->handlers.size());
  }

  void Raise(A... args) const {
    std::shared_ptr<State> state = state_;
    std::vector<std::pair<int, std::shared_ptr<Handler>>> snapshot;
    {
      std::lock_guard lock(state->mutex);
      snapshot = state->handlers;
    }
    for (const auto& [id, handler] : snapshot) {
      {
        std::lock_guard lock(state->mutex);
        if (!state->alive) return;
        bool stillAdded = std::any_of(state->handlers.begin(), state->handlers.end(),
                                      [id = id](const auto& entry) { return entry.first == id; });
        if (!stillAdded) continue;
      }
      RunGuarded("event handler", [&] { (*handler)(args...); });
    }
  }

 private:
  struct State {
    std::mutex mutex;
    std::vector<std::pair<int, std::shared_ptr<Handler>>> handlers;
    int nextId = 0;
    bool alive = true;
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine::net
