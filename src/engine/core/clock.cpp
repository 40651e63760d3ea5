/*
 * Steady time is real time scaled by a speed, while manual time is a stored number. Both wait on
 * the caller's condition variable and may return before the deadline, so a waiter has to check the
 * time again in a loop. A manual jump stores the new time and then calls the listeners, which wake
 * those waiters.
 */
#include "engine/core/clock.h"

#include <chrono>

namespace engine {

void Clock::OnAdvance(std::function<void()> listener) {
  std::lock_guard lock(listenersMutex_);
  listeners_.push_back(std::move(listener));
}

void Clock::NotifyAdvanced() {
  // Listeners run on a copy with the mutex free, so one that blocks, or registers another
  // listener, doesn't hold up OnAdvance.
  std::vector<std::function<void()>> copy;
  {
    std::lock_guard lock(listenersMutex_);
    copy = listeners_;
  }
  for (auto& l : copy) l();
}

namespace {
double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

SteadyClock::SteadyClock(double speed) : speed_(speed), start_(SteadySeconds()) {}

double SteadyClock::Now() const { return (SteadySeconds() - start_) * speed_; }

void SteadyClock::WaitUntil(double deadline, std::unique_lock<std::mutex>& lock,
                            std::condition_variable& cv) {
  // The deadline is in scaled seconds, the wait in real ones: at speed 10, a deadline 50 ahead is
  // a wait of 5.
  double remaining = (deadline - Now()) / speed_;
  if (remaining <= 0) return;
  // An infinite deadline means no timer is pending. Converting it to a clock duration would
  // overflow, so waits are cut to an hour and the caller loops.
  if (remaining > 3600) {
    cv.wait_for(lock, std::chrono::seconds(3600));
    return;
  }
  cv.wait_for(lock, std::chrono::duration<double>(remaining));
}

void ManualClock::WaitUntil(double deadline, std::unique_lock<std::mutex>& lock,
                            std::condition_variable& cv) {
  if (Now() >= deadline) return;
  // No timeout, since real time means nothing here. The waiter holds the lock from the check above
  // until it sleeps, so a listener that takes the same lock before notifying can't slip in
  // between.
  cv.wait(lock);
}

void ManualClock::Advance(double seconds) { Set(Now() + seconds); }

void ManualClock::Set(double now) {
  // Store first: the woken listeners read Now() to learn how far to catch up.
  now_.store(now);
  NotifyAdvanced();
}

}  // namespace engine
