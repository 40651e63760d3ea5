/*
 * Moves a manual clock by hand and checks how often timers have fired, then passes work from a
 * two-thread pool to a main-thread queue. The counts are read straight after Advance, so due
 * callbacks must have finished before it returns.
 */
#include "engine/core/threads.h"

#include <gtest/gtest.h>

#include <atomic>

#include "engine/core/dispatcher.h"

namespace engine {
namespace {

TEST(TimerService, ManualClockFiresDueTimersBeforeAdvanceReturns) {
  ManualClock clock;
  TimerService timers(clock);
  std::atomic<int> repeating{0}, once{0};
  auto every2s = timers.Start(2000, true, [&] { ++repeating; });
  auto after1s = timers.Start(1000, false, [&] { ++once; });

  clock.Advance(0.5);
  EXPECT_EQ(repeating, 0);
  EXPECT_EQ(once, 0);
  clock.Advance(1.0);
  EXPECT_EQ(once, 1);
  EXPECT_FALSE(after1s->Running());
  clock.Advance(5.0);  // t = 6.5: the 2 s timer has fallen due at 2, 4 and 6
  EXPECT_EQ(repeating, 3);
  EXPECT_EQ(once, 1);

  every2s->Stop();
  clock.Advance(10.0);
  EXPECT_EQ(repeating, 3);
}

TEST(TimerService, StopFromOwnCallbackAndRestart) {
  ManualClock clock;
  TimerService timers(clock);
  std::atomic<int> fired{0};
  std::shared_ptr<PoolTimer> timer;
  timer = timers.Start(1000, true, [&] {
    ++fired;
    // Reads timer through the captured reference, which is assigned before the clock first moves.
    timer->Stop();
  });
  clock.Advance(3.0);
  EXPECT_EQ(fired, 1);
  timer->Restart();
  clock.Advance(0.9);
  EXPECT_EQ(fired, 1);
  clock.Advance(0.2);
  EXPECT_EQ(fired, 2);
}

TEST(ThreadPool, BackgroundWorkResumesOnMainThread) {
  MainThreadDispatcher main;
  ThreadPool pool(2);
  std::atomic<int> done{0};
  bool onMain = false;
  pool.Run([&] {
    ++done;
    main.Post([&] { onMain = main.IsMainThread(); });
  });
  pool.WaitIdle();
  EXPECT_EQ(done, 1);
  // The posted lambda runs inside Drain on this thread, so onMain needs no atomic.
  EXPECT_EQ(main.Drain(), 1);
  EXPECT_TRUE(onMain);
}

}  // namespace
}  // namespace engine
