/*
 * A pool of workers shares one job queue, and a separate thread fires timers against the injected
 * clock. Jobs and timer callbacks run with the mutex released, so they may queue more work or
 * start and stop timers. The timer thread sleeps until the earliest due time and is woken whenever
 * the list or the clock changes. It also publishes the time it has caught up to, which lets a
 * clock jump block until the timers due by then have run.
 */
#include "engine/core/threads.h"

#include <algorithm>
#include <limits>

#include "engine/core/failure.h"

namespace engine {

ThreadPool::ThreadPool(int threads) {
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Worker(); });
}

// Workers finish the jobs still queued before they exit, so this can take as long as the remaining
// work.
ThreadPool::~ThreadPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  cv_.notify_all();
  for (auto& t : threads_) t.join();
}

void ThreadPool::Run(std::function<void()> work) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
  }
  cv_.notify_one();
}

void ThreadPool::WaitIdle() {
  std::unique_lock lock(mutex_);
  // An empty queue isn't enough, as a job may still be running. For the same reason a job must not
  // call this: it would wait for itself.
  idle_.wait(lock, [this] { return queue_.empty() && busy_ == 0; });
}

void ThreadPool::Worker() {
  std::unique_lock lock(mutex_);
  for (;;) {
    cv_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and nothing left to do
    auto work = std::move(queue_.front());
    queue_.erase(queue_.begin());
    // Counted before the mutex is released, so WaitIdle() can't see an empty queue while the job
    // just taken goes unnoticed.
    ++busy_;
    lock.unlock();
    RunGuarded("background job", work);
    lock.lock();
    --busy_;
    if (queue_.empty() && busy_ == 0) idle_.notify_all();
  }
}

void PoolTimer::Stop() {
  if (service_) service_->Unschedule(this);
}

void PoolTimer::Restart() {
  if (!service_) return;
  // Removing it first keeps the timer from being listed twice; the new due time is a full interval
  // from now.
  service_->Unschedule(this);
  service_->Schedule(shared_from_this());
}

TimerService::TimerService(Clock& clock) : clock_(clock) {
  clock_.OnAdvance([this] {
    std::unique_lock lock(mutex_);
    cv_.notify_all();
    // A callback that moves the clock is on the timer thread, which can't wait for its own
    // progress.
    if (std::this_thread::get_id() == threadId_) return;
    double target = clock_.Now();
    // Holds the clock's caller until the loop has found nothing due at the new time or is shutting
    // down.
    processed_.wait(lock, [&] { return stopping_ || seenNow_ >= target; });
  });
  thread_ = std::thread([this] { Loop(); });
}

TimerService::~TimerService() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  cv_.notify_all();
  processed_.notify_all();
  thread_.join();
}

std::shared_ptr<PoolTimer> TimerService::Start(double intervalMs, bool autoReset,
                                               std::function<void()> callback) {
  auto timer = std::make_shared<PoolTimer>();
  timer->service_ = this;
  timer->callback_ = std::move(callback);
  // Milliseconds to seconds, 250 becoming 0.25. The floor of 1 ms matters for repeating timers:
  // with an interval of 0 the due time would never move on and the loop would fire forever.
  timer->interval_ = std::max(intervalMs, 1.0) / 1000.0;
  timer->autoReset_ = autoReset;
  Schedule(timer);
  return timer;
}

void TimerService::Schedule(const std::shared_ptr<PoolTimer>& timer) {
  {
    std::lock_guard lock(mutex_);
    timer->due_ = clock_.Now() + timer->interval_;
    timer->running_ = true;
    timers_.push_back(timer);
  }
  cv_.notify_all();
}

void TimerService::Unschedule(PoolTimer* timer) {
  std::unique_lock lock(mutex_);
  timer->running_ = false;
  std::erase_if(timers_, [&](const auto& t) { return t.get() == timer; });
  // Waits out a callback in progress, so none is running once this returns. The timer thread skips
  // the wait, which lets a callback stop its own timer. Other callers must not hold a lock the
  // callback needs.
  if (std::this_thread::get_id() != threadId_) firingDone_.wait(lock, [&] { return firing_ != timer; });
}

void TimerService::Loop() {
  std::unique_lock lock(mutex_);
  threadId_ = std::this_thread::get_id();
  while (!stopping_) {
    double now = clock_.Now();
    auto next = std::min_element(timers_.begin(), timers_.end(),
                                 [](const auto& a, const auto& b) { return a->due_ < b->due_; });
    if (next != timers_.end() && (*next)->due_ <= now) {
      // A shared copy keeps the timer alive through its callback, even if it is erased from the
      // list meanwhile.
      std::shared_ptr<PoolTimer> timer = *next;
      if (timer->autoReset_) {
        // Steps from the old due time, not from now, so the rhythm doesn't drift and no tick is
        // lost: due at 1 with interval 1, a jump to 3.5 fires for 1, 2 and 3.
        timer->due_ += timer->interval_;
      } else {
        timer->running_ = false;
        timers_.erase(next);
      }
      firing_ = timer.get();
      lock.unlock();
      RunGuarded("pool timer", timer->callback_);
      lock.lock();
      firing_ = nullptr;
      firingDone_.notify_all();
      // The list, the clock and `stopping_` may have changed while the mutex was free, and `next`
      // may be stale, so everything is looked up again.
      continue;
    }
    // Reached only when nothing is due at `now`; publishing it earlier would release a clock jump
    // before its timers had run.
    seenNow_ = now;
    processed_.notify_all();
    double deadline = next == timers_.end() ? std::numeric_limits<double>::infinity() : (*next)->due_;
    clock_.WaitUntil(deadline, lock, cv_);
  }
}

}  // namespace engine
