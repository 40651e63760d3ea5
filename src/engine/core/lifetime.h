#pragma once
// Work an owner leaves to run later (a posted callback, a websocket's handler, a texture that outlives its
// renderer) runs only while the owner lives. The owner keeps a Lifetime and ends it first thing in its
// destructor; the work keeps a LifeWatch. A watch may be checked and held from any thread: while a thread
// holds it, ending the lifetime on another thread waits, so held work never meets an owner half destroyed.
// Ending it from inside held work on the same thread doesn't wait (that work must not touch the owner after).
// A hold belongs to the thread that took it.
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct LifeState {
  std::mutex mutex;
  std::condition_variable released;
  std::atomic<bool> alive{true};
  std::vector<std::thread::id> holders;  // one entry per hold
};
}  // namespace detail

// Keeps a lifetime from ending on another thread while in scope. Empty (false) when it was already over.
class LifeHold {
 public:
  LifeHold() = default;
  LifeHold(LifeHold&& other) noexcept : state_(std::move(other.state_)), thread_(other.thread_) {}
  LifeHold& operator=(LifeHold&& other) noexcept;
  ~LifeHold() { Release(); }

  explicit operator bool() const { return state_ != nullptr; }

 private:
  friend class LifeWatch;
  LifeHold(std::shared_ptr<detail::LifeState> state, std::thread::id thread)
      : state_(std::move(state)), thread_(thread) {}
  void Release();
  std::shared_ptr<detail::LifeState> state_;
  std::thread::id thread_;  // the one that took the hold
};

class LifeWatch {
 public:
  // Watches nothing: never alive.
  LifeWatch() = default;

  // Whether the owner lives now. Enough on the owner's own thread; another thread holds the watch instead.
  bool Alive() const { return state_ && state_->alive.load(std::memory_order_acquire); }
  LifeHold Hold() const;
  // Runs `f` under a hold when the owner lives; returns whether it ran.
  template <class F>
  bool Run(F&& f) const {
    LifeHold hold = Hold();
    if (hold) std::forward<F>(f)();
    return static_cast<bool>(hold);
  }

 private:
  friend class Lifetime;
  explicit LifeWatch(std::shared_ptr<detail::LifeState> state) : state_(std::move(state)) {}
  std::shared_ptr<detail::LifeState> state_;
};

class Lifetime {
 public:
  Lifetime() : state_(std::make_shared<detail::LifeState>()) {}
  ~Lifetime() { End(); }
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  LifeWatch Watch() const { return LifeWatch(state_); }
  bool Ended() const { return !state_->alive.load(std::memory_order_acquire); }
  // Once over, no new hold is given; returns when no other thread holds a watch. Ending twice is harmless.
  void End();

  // `f` made to run, with whatever it is called with, only under a hold of this lifetime.
  template <class F>
  auto Guard(F f) const {
    return [watch = Watch(), f = std::move(f)](auto&&... args) mutable {
      if (LifeHold hold = watch.Hold()) f(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  std::shared_ptr<detail::LifeState> state_;
};

}  // namespace engine
