#pragma once
// Pool threads: background work and interval timers. Background work hands its result back to the main thread
// through the dispatcher; timers run their callbacks on the timer thread and are driven by an injected clock.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/clock.h"

namespace engine {

class ThreadPool {
 public:
  explicit ThreadPool(int threads = 2);
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;
  void Run(std::function<void()> work);
  // Blocks until every queued job has finished (tests and shutdown).
  void WaitIdle();

 private:
  void Worker();
  std::mutex mutex_;
  std::condition_variable cv_;
  std::condition_variable idle_;
  std::vector<std::function<void()>> queue_;
  std::vector<std::thread> threads_;
  int busy_ = 0;
  bool stopping_ = false;
};

class TimerService;

// An interval timer on the timer thread. Stop() is safe from any thread, also from its own callback; after
// Stop() returns from a thread other than the timer thread, the callback is not running and won't run again.
class PoolTimer : public std::enable_shared_from_this<PoolTimer> {
 public:
  void Stop();
  bool Running() const { return running_.load(); }
  // Starts again from now with the same interval.
  void Restart();

 private:
  friend class TimerService;
  TimerService* service_ = nullptr;
  std::function<void()> callback_;
  double interval_ = 0;
  double due_ = 0;
  bool autoReset_ = false;
  std::atomic<bool> running_{false};
};

class TimerService {
 public:
  explicit TimerService(Clock& clock);
  ~TimerService();
  TimerService(const TimerService&) = delete;
  TimerService& operator=(const TimerService&) = delete;

  // Fires `callback` on the timer thread after `intervalMs`, and again every interval when autoReset.
  std::shared_ptr<PoolTimer> Start(double intervalMs, bool autoReset, std::function<void()> callback);
  Clock& GetClock() { return clock_; }

 private:
  friend class PoolTimer;
  void Loop();
  void Schedule(const std::shared_ptr<PoolTimer>& timer);
  void Unschedule(PoolTimer* timer);

  Clock& clock_;
  std::mutex mutex_;
  std::condition_variable cv_;
  std::condition_variable processed_;
  std::vector<std::shared_ptr<PoolTimer>> timers_;
  std::thread::id threadId_;
  PoolTimer* firing_ = nullptr;
  std::condition_variable firingDone_;
  double seenNow_ = -1;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine
