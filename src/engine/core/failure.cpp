/*
 * Failures go to one process-wide handler, or to the error log while that handler is empty. A
 * mutex guards the handler itself, not its calls.
 */
#include "engine/core/failure.h"

#include <mutex>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {
std::mutex handlerMutex;
FailureHandler& Handler() {
  static FailureHandler handler;
  return handler;
}
}  // namespace

FailureHandler SetFailureHandler(FailureHandler handler) {
  std::lock_guard lock(handlerMutex);
  // The swap leaves the previous handler in the parameter, to be returned; passing an empty one
  // brings back the logging default.
  std::swap(Handler(), handler);
  return handler;
}

std::string DescribeFailure(std::exception_ptr error) {
  try {
    // Rethrowing is the way to get at the exception's type; `error` must not be null.
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

void ReportFailure(std::string_view where, std::exception_ptr error) {
  // Called through a copy, so a handler may itself call SetFailureHandler without deadlocking.
  FailureHandler handler;
  {
    std::lock_guard lock(handlerMutex);
    handler = Handler();
  }
  if (handler) {
    handler(where, error);
    return;
  }
  log::Error("{} failed: {}", where, DescribeFailure(error));
}

}  // namespace engine
