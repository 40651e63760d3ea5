/*
 * Runs a callback after an interval through a pool timer, once or repeatedly, and can cancel a run
 * already posted to the main thread. The pool timer's lambda holds the shared state weakly, so a
 * firing after destruction does nothing. ScheduleTimeout swaps one timer for another; Reset and
 * the destructor also bump the generation, which voids posted runs.
 */
#include "platform/phoenix/callback_timer.h"

#include "engine/core/dispatcher.h"
#include "engine/core/failure.h"
#include "engine/core/threads.h"

#include <algorithm>
#include <utility>

namespace Orvane::Phoenix {

struct CallbackTimer::State {
  std::function<void()> callback;
  std::atomic<int> tries{0};
  // Bumped by every reset; a hand-over made before it no longer runs.
  std::atomic<unsigned> generation{0};
  bool recurring = false;
  bool mainThread = true;
  std::string name;
};

CallbackTimer::CallbackTimer(TimerHost host, std::function<void()> callback, bool autoReset, bool mainThread,
                             std::string name)
    : host_(host), state_(std::make_shared<State>()), name_(std::move(name)), recurring_(autoReset) {
  state_->callback = std::move(callback);
  state_->recurring = autoReset;
  state_->mainThread = mainThread;
  state_->name = name_;
}

CallbackTimer::~CallbackTimer() {
  ++state_->generation;
  if (auto timer = TakeTimer()) timer->Stop();
}

std::shared_ptr<engine::PoolTimer> CallbackTimer::TakeTimer() {
  std::lock_guard lock(timerMutex_);
  return std::exchange(timer_, nullptr);
}

int CallbackTimer::Tries() const { return state_->tries.load(); }

bool CallbackTimer::Running() const {
  std::lock_guard lock(timerMutex_);
  return timer_ && timer_->Running();
}

void CallbackTimer::ScheduleTimeout(Milliseconds span) {
  // Stopped outside the lock: stopping waits for a firing under way, whose callback may schedule again.
  if (auto old = TakeTimer()) old->Stop();
  std::weak_ptr<State> weak = state_;
  engine::MainThreadDispatcher* dispatcher = host_.dispatcher;
  double interval = static_cast<double>(std::max<long long>(span.count(), 1));
  auto started = host_.timers->Start(interval, recurring_, [weak, dispatcher] {
    std::shared_ptr<State> state = weak.lock();
    if (!state) return;
    // Counted on the pool thread before the callback runs: inside the first run Tries() is already
    // 1, so a delay rule asked from there gets 1, not 0.
    if (!state->recurring) ++state->tries;
    if (!state->mainThread) {
      engine::RunGuarded(state->name, state->callback);
      return;
    }
    // Read at the firing and compared at the run: if Reset moves it from 3 to 4 in between, the
    // run is dropped.
    unsigned generation = state->generation.load();
    dispatcher->Post([weak, generation] {
      std::shared_ptr<State> state = weak.lock();
      if (!state || state->generation.load() != generation) return;
      engine::RunGuarded(state->name, state->callback);
    });
  });
  // Another thread may have stored its own timer since TakeTimer() above; the one displaced here
  // is stopped, so a single timer stays stored.
  std::shared_ptr<engine::PoolTimer> replaced;
  {
    std::lock_guard lock(timerMutex_);
    replaced = std::exchange(timer_, std::move(started));
  }
  if (replaced) replaced->Stop();
}

void CallbackTimer::Reset() {
  state_->tries = 0;
  ++state_->generation;
  if (auto timer = TakeTimer()) timer->Stop();
}

}  // namespace Orvane::Phoenix
