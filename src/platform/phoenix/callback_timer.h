#pragma once
// The channels layer's named timers: fire once or every interval, count their tries (one-shot timers only),
// and run their callback on the pool thread or, handed over through the dispatcher, on the main thread at the
// next frame. A main-thread run that was still waiting for its hand-over when Reset came is dropped, so a
// reset timer never runs its callback late.
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace engine {
class TimerService;
class MainThreadDispatcher;
class PoolTimer;
}  // namespace engine

namespace Orvane::Phoenix {

using Milliseconds = std::chrono::milliseconds;
// A delay rule: the delay for a number of tries.
using DelayRule = std::function<Milliseconds(int tries)>;

// Where timers run: the pool timers and the main-thread hand-over. Both must outlive every timer.
struct TimerHost {
  engine::TimerService* timers = nullptr;
  engine::MainThreadDispatcher* dispatcher = nullptr;
};

class CallbackTimer {
 public:
  virtual ~CallbackTimer();
  CallbackTimer(const CallbackTimer&) = delete;
  CallbackTimer& operator=(const CallbackTimer&) = delete;

  int Tries() const;
  const std::string& Name() const { return name_; }
  bool Recurring() const { return recurring_; }

  // Restarts the platform timer from now with this interval (at least 1 ms).
  void ScheduleTimeout(Milliseconds span);
  // With the kind's own interval.
  virtual void ScheduleTimeout() = 0;
  // Tries back to 0, the timer stopped, a waiting hand-over dropped.
  void Reset();
  bool Running() const;

 protected:
  CallbackTimer(TimerHost host, std::function<void()> callback, bool autoReset, bool mainThread,
                std::string name);

 private:
  struct State;
  std::shared_ptr<engine::PoolTimer> TakeTimer();

  TimerHost host_;
  std::shared_ptr<State> state_;
  mutable std::mutex timerMutex_;
  std::shared_ptr<engine::PoolTimer> timer_;
  std::string name_;
  bool recurring_;
};

class FixedCallbackTimer final : public CallbackTimer {
 public:
  FixedCallbackTimer(TimerHost host, std::function<void()> callback, Milliseconds span, std::string name)
      : FixedCallbackTimer(host, std::move(callback), span, false, true, std::move(name)) {}
  FixedCallbackTimer(TimerHost host, std::function<void()> callback, Milliseconds span, bool recurring,
                     std::string name)
      : FixedCallbackTimer(host, std::move(callback), span, recurring, true, std::move(name)) {}
  FixedCallbackTimer(TimerHost host, std::function<void()> callback, Milliseconds span, bool recurring,
                     bool mainThread, std::string name)
      : CallbackTimer(host, std::move(callback), recurring, mainThread, std::move(name)), span_(span) {}

  using CallbackTimer::ScheduleTimeout;
  void ScheduleTimeout() override { ScheduleTimeout(span_); }
  void SetTimeSpan(Milliseconds span) { span_ = span; }
  Milliseconds TimeSpan() const { return span_; }

 private:
  Milliseconds span_;
};

class FuncCallbackTimer final : public CallbackTimer {
 public:
  FuncCallbackTimer(TimerHost host, std::function<void()> callback, DelayRule rule, std::string name)
      : FuncCallbackTimer(host, std::move(callback), std::move(rule), false, true, std::move(name)) {}
  FuncCallbackTimer(TimerHost host, std::function<void()> callback, DelayRule rule, bool recurring,
                    std::string name)
      : FuncCallbackTimer(host, std::move(callback), std::move(rule), recurring, true, std::move(name)) {}
  FuncCallbackTimer(TimerHost host, std::function<void()> callback, DelayRule rule, bool recurring,
                    bool mainThread, std::string name)
      : CallbackTimer(host, std::move(callback), recurring, mainThread, std::move(name)),
        rule_(std::move(rule)) {}

  using CallbackTimer::ScheduleTimeout;
  void ScheduleTimeout() override { ScheduleTimeout(rule_(Tries())); }

 private:
  DelayRule rule_;
};

}  // namespace Orvane::Phoenix
