/*
 * Holds and the end of a lifetime meet on one mutex: a hold is either listed before the end, which
 * then waits for it, or refused.
 */
#include "engine/core/lifetime.h"

#include <algorithm>

namespace engine {

LifeHold& LifeHold::operator=(LifeHold&& other) noexcept {
  if (this != &other) {
    // Gives up the current hold first; `other` is left empty, so its destructor releases nothing.
    Release();
    state_ = std::move(other.state_);
    thread_ = other.thread_;
  }
  return *this;
}

void LifeHold::Release() {
  if (!state_) return;
  {
    std::lock_guard lock(state_->mutex);
    auto& holders = state_->holders;
    // Removes one entry only, since a thread may hold several times, and looks for the thread that
    // took the hold, not the one releasing it.
    auto it = std::find(holders.begin(), holders.end(), thread_);
    if (it != holders.end()) holders.erase(it);
  }
  state_->released.notify_all();
  state_.reset();
}

LifeHold LifeWatch::Hold() const {
  if (!state_) return {};
  std::lock_guard lock(state_->mutex);
  // Relaxed is enough because End() clears the flag under this same mutex.
  if (!state_->alive.load(std::memory_order_relaxed)) return {};
  const auto self = std::this_thread::get_id();
  state_->holders.push_back(self);
  return LifeHold(state_, self);
}

void Lifetime::End() {
  std::unique_lock lock(state_->mutex);
  state_->alive.store(false, std::memory_order_release);
  const auto self = std::this_thread::get_id();
  state_->released.wait(lock, [&] {
    // With holders A, A and B, ending on A waits for B alone; waiting for its own holds would
    // never finish.
    return std::all_of(state_->holders.begin(), state_->holders.end(), [&](auto id) { return id == self; });
  });
}

}  // namespace engine
