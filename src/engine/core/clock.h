#pragma once
// Time is injected: one clock drives frames, routines, tweens and timers. Tests use ManualClock and step
// thirty seconds in a millisecond; the game uses SteadyClock, optionally sped up for the drive tool.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since an arbitrary start; never goes backwards. Safe from any thread.
  virtual double Now() const = 0;
  // Blocks the calling pool thread until Now() >= deadline or Wake() is called.
  virtual void WaitUntil(double deadline, std::unique_lock<std::mutex>& lock,
                         std::condition_variable& cv) = 0;
  // Called by a clock whose time jumps, so that waiting timer threads look again.
  void OnAdvance(std::function<void()> listener);

 protected:
  void NotifyAdvanced();

 private:
  std::mutex listenersMutex_;
  std::vector<std::function<void()>> listeners_;
};

class SteadyClock final : public Clock {
 public:
  explicit SteadyClock(double speed = 1.0);
  double Now() const override;
  void WaitUntil(double deadline, std::unique_lock<std::mutex>& lock, std::condition_variable& cv) override;

 private:
  double speed_;
  double start_;
};

// A clock that moves only when told. Advance() returns once every pool timer that fell due has run.
class ManualClock final : public Clock {
 public:
  double Now() const override { return now_.load(); }
  void WaitUntil(double deadline, std::unique_lock<std::mutex>& lock, std::condition_variable& cv) override;
  void Advance(double seconds);
  void Set(double now);

 private:
  std::atomic<double> now_{0.0};
};

}  // namespace engine
