#pragma once
// Work handed to the main thread from anywhere. The frame loop drains the queue at the start of each frame;
// a task that throws is logged and the rest still run.
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class MainThreadDispatcher {
 public:
  MainThreadDispatcher();
  // Safe from any thread. The task runs on the main thread at the next drain.
  void Post(std::function<void()> task);
  // Runs every task posted so far (and those they post, up to a bound). Returns how many ran.
  int Drain();
  bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }
  // The thread that calls Drain; set at construction.
  void AdoptCurrentThread() { mainThread_ = std::this_thread::get_id(); }
  bool Empty() const;
  // Drops every task not yet run, destroying them on the calling thread; for the runtime's teardown, while
  // the services their captures may still touch are alive.
  void Discard();

 private:
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> tasks_;
  std::thread::id mainThread_;
};

}  // namespace engine
