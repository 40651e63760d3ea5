#pragma once
// Network tests wait for results by polling with a deadline, never by sleeping a fixed time.
#include <chrono>
#include <thread>

#include "engine/core/dispatcher.h"

namespace pf::test {

// Checks `done` until it holds or `timeout` passes; drains `dispatcher` before each check when given.
template <class F>
bool PollUntil(F&& done, engine::MainThreadDispatcher* dispatcher = nullptr,
               std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (dispatcher) dispatcher->Drain();
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace pf::test
