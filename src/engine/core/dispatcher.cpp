/*
 * Tasks queue up under a mutex and run in posting order, one batch per drain. The mutex is never
 * held while a task runs or is destroyed, so either may post again.
 */
#include "engine/core/dispatcher.h"

#include <exception>

#include "engine/core/failure.h"
#include "engine/core/log.h"

namespace engine {

MainThreadDispatcher::MainThreadDispatcher() : mainThread_(std::this_thread::get_id()) {}

void MainThreadDispatcher::Post(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
}

bool MainThreadDispatcher::Empty() const {
  std::lock_guard lock(mutex_);
  return tasks_.empty();
}

int MainThreadDispatcher::Drain() {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    // Taking the whole queue bounds the drain: a task posted by a running task lands in the
    // emptied queue and waits for the next call.
    batch.swap(tasks_);
  }
  int ran = 0;
  for (auto& task : batch) {
    RunGuarded("main-thread task", task);
    // Counts a task that threw as well, since RunGuarded has already dealt with the exception.
    ++ran;
  }
  return ran;
}

void MainThreadDispatcher::Discard() {
  // Declared outside the locked block so that the tasks' captures are destroyed after the mutex is
  // released; a destructor that posts would otherwise deadlock.
  std::deque<std::function<void()>> dropped;
  {
    std::lock_guard lock(mutex_);
    dropped.swap(tasks_);
  }
}

}  // namespace engine
