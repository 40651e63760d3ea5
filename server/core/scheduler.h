#pragma once
// Game time. Matches and bots only ever wait through a Scheduler, so a test can step a match through its
// turns in microseconds and the server can run every game timer faster (--speed).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace boost::asio {
class io_context;
}

namespace pfserver {

class Scheduler {
 public:
  using TimerId = uint64_t;
  virtual ~Scheduler() = default;
  // Milliseconds of game time since the scheduler was made.
  virtual int64_t NowMs() const = 0;
  virtual TimerId After(int64_t delayMs, std::function<void()> callback) = 0;
  virtual void Cancel(TimerId id) = 0;
};

// A hand-stepped clock for tests: nothing happens until Advance.
class ManualScheduler final : public Scheduler {
 public:
  int64_t NowMs() const override { return now_; }
  TimerId After(int64_t delayMs, std::function<void()> callback) override;
  void Cancel(TimerId id) override;
  // Runs, in time order, every timer that falls due within the step, also those scheduled meanwhile.
  void Advance(int64_t ms);
  size_t Pending() const { return timers_.size(); }

 private:
  struct Key {
    int64_t due;
    TimerId id;
    bool operator<(const Key& o) const { return due != o.due ? due < o.due : id < o.id; }
  };
  int64_t now_ = 0;
  TimerId next_ = 1;
  std::map<Key, std::function<void()>> timers_;
  std::map<TimerId, int64_t> dueOf_;
};

// Real timers on the server's io_context; game time runs `speed` times faster than the wall clock.
class AsioScheduler final : public Scheduler {
 public:
  AsioScheduler(boost::asio::io_context& io, double speed);
  ~AsioScheduler() override;
  int64_t NowMs() const override;
  TimerId After(int64_t delayMs, std::function<void()> callback) override;
  void Cancel(TimerId id) override;
  void CancelAll();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Keeps the timers of one owner so that they all end with it.
class TimerGroup {
 public:
  explicit TimerGroup(Scheduler& scheduler) : scheduler_(scheduler) {}
  ~TimerGroup() { CancelAll(); }
  TimerGroup(const TimerGroup&) = delete;
  TimerGroup& operator=(const TimerGroup&) = delete;
  Scheduler::TimerId After(int64_t delayMs, std::function<void()> callback);
  void Cancel(Scheduler::TimerId id);
  void CancelAll();
  Scheduler& scheduler() { return scheduler_; }

 private:
  Scheduler& scheduler_;
  std::set<Scheduler::TimerId> ids_;
};

}  // namespace pfserver
