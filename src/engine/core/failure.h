#pragma once
// One failure ends one callback: the frame loop, the dispatcher and every event source run user code through
// RunGuarded, which logs an exception and carries on. Tests install a handler that fails the test unless it
// expects the exception.
#include <exception>
#include <functional>
#include <string_view>

namespace engine {

using FailureHandler = std::function<void(std::string_view where, std::exception_ptr error)>;

// Replaces the process-wide handler; returns the previous one. The default logs at error level.
FailureHandler SetFailureHandler(FailureHandler handler);
void ReportFailure(std::string_view where, std::exception_ptr error);

template <class F>
void RunGuarded(std::string_view where, F&& f) {
  try {
    f();
  } catch (...) {
    ReportFailure(where, std::current_exception());
  }
}

// The message of an exception_ptr, for logs.
std::string DescribeFailure(std::exception_ptr error);

}  // namespace engine
