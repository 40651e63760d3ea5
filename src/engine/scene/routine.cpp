/*
 * Passes control along a chain of nested routines that share one RoutineTask, whose `leaf` is
 * moved to the child on an await and back to the parent when the child ends.
 */
#include "engine/scene/routine.h"

#include "engine/scene/runtime.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  if (p.parent) {
    p.task->leaf = p.parent;
    // Returning the handle resumes the parent directly; its await_resume then rethrows any error
    // the child stored.
    return p.parent;
  }
  p.task->finished = true;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
  RoutineTask* task = parent.promise().task;
  child.promise().task = task;
  child.promise().parent = parent;
  task->leaf = child;
  return child;
}

bool RoutineHandle::Running() const {
  auto t = task_.lock();
  return t && !t->finished && !t->cancelled;
}

void RoutineHandle::Stop() {
  if (auto t = task_.lock()) t->runtime->Cancel(*t);
  task_.reset();
}

namespace detail {

RoutineWait MakeWait(RoutineTask& task, RoutineWait::Kind kind, double delay) {
  RoutineWait w;
  w.kind = kind;
  Runtime& rt = *task.runtime;
  // The deadline is absolute: 0.5 seconds asked for at time 10 gives 10.5.
  if (kind == RoutineWait::Kind::GameTime) w.until = rt.time + delay;
  if (kind == RoutineWait::Kind::RealTime) w.until = rt.unscaledTime + delay;
  w.afterFrame = rt.frameCount;
  return w;
}

void RunInPool(RoutineTask& task, std::function<void()> job) { task.runtime->Pool().Run(std::move(job)); }

}  // namespace detail
}  // namespace engine
