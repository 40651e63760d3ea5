#pragma once
#include <atomic>

namespace pf::test {
extern std::atomic<int> expectedFailures;
extern std::atomic<int> seenFailures;

// Allows `count` exceptions to reach guarded callbacks without failing the test.
inline void ExpectFailures(int count) { expectedFailures += count; }
}  // namespace pf::test
