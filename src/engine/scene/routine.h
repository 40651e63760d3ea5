#pragma once
// Routines: coroutines that wait across frames. A routine is a member function returning Routine; it is owned
// by the component that started it and ends with it (destroyed, or its object deactivated). Capturing lambdas
// must not be coroutines: their captures would dangle.
//
//   Routine Panel::Blink() {
//     co_await Seconds{0.5f};
//     co_await NextFrame{};
//     co_await Until{[this] { return ready; }};
//   }
#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/scene/ref.h"

namespace engine {

class Runtime;
class Component;
struct RoutineTask;

// What a suspended routine waits for. Filled in by the awaitables below.
struct RoutineWait {
  enum class Kind { NextFrame, GameTime, RealTime, EndOfFrame, FixedTick, Predicate };
  Kind kind = Kind::NextFrame;
  double until = 0;
  std::function<bool()> predicate;
  long long afterFrame = -1;  // a routine never resumes in the frame in which it suspended
};

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineTask* task = nullptr;
    std::coroutine_handle<> parent;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it as a step of the caller; its failure rethrows in the caller.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
    void await_resume() const {
      if (child && child.promise().error) std::rethrow_exception(child.promise().error);
    }
  };
  Awaiter operator co_await() & { return Awaiter{handle_}; }
  Awaiter operator co_await() && { return Awaiter{handle_}; }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// The running record of one started routine.
struct RoutineTask {
  Runtime* runtime = nullptr;
  Ref<Component> owner;
  bool hasOwner = false;
  Routine root;
  std::coroutine_handle<> leaf;
  RoutineWait wait;
  bool running = false;
  bool cancelled = false;
  bool finished = false;
};

// A handle to a started routine: Stop() ends it; assigning {} only forgets it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}
  bool Running() const;
  void Stop();
  explicit operator bool() const { return Running(); }

 private:
  std::weak_ptr<RoutineTask> task_;
};

namespace detail {
template <class Fill>
struct WaitAwaiter {
  Fill fill;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) { fill(*h.promise().task); }
  void await_resume() const noexcept {}
};
template <class Fill>
WaitAwaiter(Fill) -> WaitAwaiter<Fill>;
RoutineWait MakeWait(RoutineTask& task, RoutineWait::Kind kind, double delay);
}  // namespace detail

// Waits this many seconds of scaled game time.
struct Seconds {
  float value;
  auto operator co_await() const {
    double v = value;
    return detail::WaitAwaiter{
        [v](RoutineTask& t) { t.wait = detail::MakeWait(t, RoutineWait::Kind::GameTime, v); }};
  }
};
// Waits this many seconds of unscaled time.
struct RealSeconds {
  float value;
  auto operator co_await() const {
    double v = value;
    return detail::WaitAwaiter{
        [v](RoutineTask& t) { t.wait = detail::MakeWait(t, RoutineWait::Kind::RealTime, v); }};
  }
};
// Resumes in the update phase of the next frame.
struct NextFrame {
  auto operator co_await() const {
    return detail::WaitAwaiter{
        [](RoutineTask& t) { t.wait = detail::MakeWait(t, RoutineWait::Kind::NextFrame, 0); }};
  }
};
// Resumes after this frame's update and late update, before destruction and drawing.
struct EndOfFrame {
  auto operator co_await() const {
    return detail::WaitAwaiter{
        [](RoutineTask& t) { t.wait = detail::MakeWait(t, RoutineWait::Kind::EndOfFrame, 0); }};
  }
};
// Resumes at the next fixed-rate tick.
struct FixedTick {
  auto operator co_await() const {
    return detail::WaitAwaiter{
        [](RoutineTask& t) { t.wait = detail::MakeWait(t, RoutineWait::Kind::FixedTick, 0); }};
  }
};
// Resumes in the first update phase where the predicate holds.
struct Until {
  std::function<bool()> predicate;
  auto operator co_await() const {
    auto p = predicate;
    return detail::WaitAwaiter{[p](RoutineTask& t) {
      t.wait = detail::MakeWait(t, RoutineWait::Kind::Predicate, 0);
      t.wait.predicate = p;
    }};
  }
};

// Runs `work` on a pool thread; the routine resumes on the main thread with its result. If the routine ends
// first (its owner destroyed), the result is dropped. `work` must not touch main-thread objects.
template <class T>
struct Background {
  std::function<T()> work;

  struct State {
    std::atomic<bool> done{false};
    std::optional<std::conditional_t<std::is_void_v<T>, char, T>> value;
    std::exception_ptr error;
  };
  std::shared_ptr<State> state = std::make_shared<State>();

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h);
  T await_resume() {
    if (state->error) std::rethrow_exception(state->error);
    if constexpr (!std::is_void_v<T>) return std::move(*state->value);
  }
};
template <class F>
Background(F) -> Background<std::invoke_result_t<F>>;

namespace detail {
void RunInPool(RoutineTask& task, std::function<void()> job);
}

template <class T>
void Background<T>::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  RoutineTask& task = *h.promise().task;
  auto s = state;
  auto w = std::move(work);
  detail::RunInPool(task, [s, w] {
    try {
      if constexpr (std::is_void_v<T>) {
        w();
        s->value.emplace('x');
      } else {
        s->value.emplace(w());
      }
    } catch (...) {
      s->error = std::current_exception();
    }
    s->done = true;
  });
  task.wait = detail::MakeWait(task, RoutineWait::Kind::Predicate, 0);
  task.wait.predicate = [s] { return s->done.load(); };
}

}  // namespace engine
