#include "engine/core/lifetime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace engine {
namespace {

// An owner whose fields a worker reads while the owner is destroyed on another thread.
struct Owner {
  ~Owner() { life.End(); }
  Lifetime life;
  std::vector<int> values = std::vector<int>(64, 1);
};

TEST(Lifetime, DestructionWaitsForWorkHeldOnAnotherThread) {
  auto* owner = new Owner;
  LifeWatch watch = owner->life.Watch();
  std::atomic<bool> inside{false}, destroyed{false}, sawDestroyed{false};
  std::atomic<int> runs{0};
  std::thread worker([&] {
    while (watch.Run([&] {
      inside = true;
      // Long enough for the destructor below to have started; it must not get past End meanwhile.
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      int sum = 0;
      for (int v : owner->values) sum += v;
      if (destroyed || sum != 64) sawDestroyed = true;
      ++runs;
    })) {
    }
  });
  while (!inside) std::this_thread::yield();
  delete owner;
  destroyed = true;
  worker.join();
  EXPECT_FALSE(sawDestroyed);
  EXPECT_GE(runs, 1);
  EXPECT_FALSE(watch.Alive());
  EXPECT_FALSE(watch.Hold());
}

TEST(Lifetime, GuardedWorkFromManyThreadsStopsWhenTheLifetimeEnds) {
  auto life = std::make_unique<Lifetime>();
  std::atomic<bool> ended{false};
  std::atomic<int> afterEnd{0}, total{0};
  auto work = life->Guard([&](int n) {
    if (ended) ++afterEnd;
    total += n;
  });
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t)
    workers.emplace_back([work]() mutable {
      for (int i = 0; i < 20000; ++i) work(1);
    });
  while (total < 100) std::this_thread::yield();
  life->End();
  ended = true;
  for (auto& w : workers) w.join();
  EXPECT_EQ(afterEnd, 0);
}

TEST(Lifetime, EndingFromInsideHeldWorkOnTheSameThreadDoesNotWait) {
  Lifetime life;
  LifeWatch watch = life.Watch();
  int calls = 0;
  auto guarded = life.Guard([&] {
    ++calls;
    life.End();  // say, a handler that destroys its owner
  });
  guarded();
  guarded();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(life.Ended());
  EXPECT_FALSE(watch.Run([] {}));
  life.End();  // and again from the destructor

  EXPECT_FALSE(LifeWatch().Alive());
  EXPECT_FALSE(LifeWatch().Run([] {}));
}

}  // namespace
}  // namespace engine
