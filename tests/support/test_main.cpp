// Test entry: an exception that reaches a guarded callback fails the running test unless the test expects it
// (see ExpectFailures in support/failures.h).
#include <gtest/gtest.h>

#include "engine/core/failure.h"
#include "support/failures.h"

namespace pf::test {
std::atomic<int> expectedFailures{0};
std::atomic<int> seenFailures{0};
}  // namespace pf::test

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  engine::SetFailureHandler([](std::string_view where, std::exception_ptr error) {
    ++pf::test::seenFailures;
    if (pf::test::expectedFailures.load() > 0) {
      --pf::test::expectedFailures;
      return;
    }
    ADD_FAILURE() << "unexpected exception in " << where << ": " << engine::DescribeFailure(error);
  });
  return RUN_ALL_TESTS();
}
