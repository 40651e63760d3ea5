/*
 * Checks a pooled countdown timer and a pooled per-frame updater by moving a simulated runtime
 * forward in frames of chosen length. The callbacks record into locals, the test steps up to or
 * past a deadline, and the record is compared. The pool keeps its objects after use, so the tests
 * also look at which pointer Create hands back once a timer has ended or been stopped.
 */
#include "foundation/timers/function_timer.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "foundation_fixture.h"

namespace Utitlity {
namespace {

struct Timers : pf::test::FoundationFixture {
  Timers() {
    BuildScene([](engine::Scene&) {});
  }
  // Frames of exactly `step` seconds.
  void Step(float step, int frames) {
    for (int i = 0; i < frames; ++i) runtime.Advance(step, step);
  }
};

TEST_F(Timers, ThreeSecondsReportTwoOneZeroThenComplete) {
  std::vector<int> seconds;
  int updates = 0, completions = 0;
  FunctionTimer::Create(
      3, [&] { ++updates; }, [&](int s) { seconds.push_back(s); }, [&] { ++completions; });
  // Frames of 0.24 s leave 2.76, 2.52 ... 1.80 (2 reported), ... 0.84 (1), ... 0.12, -0.12 (0, and done).
  Step(0.24f, 12);
  EXPECT_EQ(seconds, (std::vector<int>{2, 1}));
  EXPECT_EQ(completions, 0);
  Step(0.24f, 1);
  EXPECT_EQ(seconds, (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(updates, 13);  // the last frame included
  int updatesAtEnd = updates;
  Step(0.24f, 5);
  EXPECT_EQ(updates, updatesAtEnd);
  EXPECT_EQ(completions, 1);
  // An ended timer stays in the pool with isFree set, which lets a later Create hand it out again.
  EXPECT_TRUE(FunctionTimer::Pool().front()->isFree);
}

TEST_F(Timers, LandingExactlyOnZeroReportsNoZero) {
  std::vector<int> seconds;
  bool done = false;
  FunctionTimer::Create(
      2, nullptr, [&](int s) { seconds.push_back(s); }, [&] { done = true; });
  // 0.25 is exact in binary, so eight steps take 2 to exactly 0. A second is reported when the
  // time left drops below it: 1 at 0.75 on the fifth frame, while 0 is reached but not passed.
  Step(0.25f, 8);
  EXPECT_EQ(seconds, std::vector<int>{1});
  EXPECT_TRUE(done);
}

TEST_F(Timers, CompletionMayReuseTheTimerAndStopEndsWithoutCompletion) {
  int first = 0, second = 0;
  FunctionTimer* again = nullptr;
  FunctionTimer* timer = FunctionTimer::Create(0.5f, nullptr, nullptr, [&] {
    ++first;
    // Create runs inside the completion, so the timer has to be free before the callback starts;
    // otherwise a second object would join the pool.
    again = FunctionTimer::Create(0.5f, nullptr, nullptr, [&] { ++second; });
  });
  Step(0.25f, 2);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(again, timer);  // the pooled object, handed out again
  EXPECT_EQ(second, 0);
  Step(0.25f, 2);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(FunctionTimer::Pool().size(), 1u);

  bool completed = false;
  FunctionTimer* stopped = FunctionTimer::Create(1, nullptr, nullptr, [&] { completed = true; });
  FunctionTimer::Stop(stopped);
  FunctionTimer::Stop(nullptr);
  Step(0.25f, 8);
  EXPECT_FALSE(completed);
}

TEST_F(Timers, StopAllFreesEveryTimerAndCreateReusesTheFirst) {
  bool a = false, b = false;
  FunctionTimer* first = FunctionTimer::Create(1, nullptr, nullptr, [&] { a = true; });
  FunctionTimer::Create(1, nullptr, nullptr, [&] { b = true; });
  ASSERT_EQ(FunctionTimer::Pool().size(), 2u);
  FunctionTimer::StopAll();
  Step(0.25f, 8);
  EXPECT_FALSE(a || b);
  EXPECT_EQ(FunctionTimer::Create(1, nullptr, nullptr, nullptr), first);
  ASSERT_NE(Find("Timers_Pool"), nullptr);
}

TEST_F(Timers, AScenesChangeGivesTimersNewHooks) {
  bool done = false;
  FunctionTimer::Create(0.1f, nullptr, nullptr, nullptr);
  Step(0.1f, 3);
  runtime.Scenes().Register("Next", [](engine::Scene&) {});
  runtime.Scenes().LoadNow("Next");
  Frames(2);
  // The same pooled object must now be driven by the scene just loaded, or its 0.2 s would never
  // run down.
  FunctionTimer::Create(0.2f, nullptr, nullptr, [&] { done = true; });
  Step(0.1f, 4);
  EXPECT_TRUE(done);
  EXPECT_EQ(FunctionTimer::Pool().size(), 1u);
}

TEST_F(Timers, UpdatersRunUntilStoppedAndAreNotHandedOutTwice) {
  int a = 0, b = 0;
  FunctionUpdater* first = FunctionUpdater::Create([&] { ++a; });
  FunctionUpdater* second = FunctionUpdater::Create([&] { ++b; });
  EXPECT_NE(first, second);
  Frames(3);
  EXPECT_GE(a, 2);
  EXPECT_EQ(a, b);
  FunctionUpdater::Stop(first);
  int frozen = a;
  Frames(3);
  EXPECT_EQ(a, frozen);
  EXPECT_GT(b, frozen);
  EXPECT_EQ(FunctionUpdater::Create([] {}), first);
  FunctionUpdater::Stop(first);
  // This callback refers to the local b and is still running, so it is stopped before b goes out
  // of scope.
  FunctionUpdater::Stop(second);
}

}  // namespace
}  // namespace Utitlity
