/*
 * Registers handlers on the one shared EventManager, raises events and reads a journal to see who
 * was called and in which order. The cases cover double registration, exact matching of the event
 * class, removal during a dispatch and a handler that throws. Because the bus outlives each test,
 * the fixture empties it afterwards.
 */
#include "foundation/events/event_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "support/failures.h"

namespace foundation {
namespace {

struct Ping : GameEvent {
  PF_GAME_EVENT(Ping)
  int value = 0;
};
struct DerivedPing : Ping {
  PF_GAME_EVENT(DerivedPing)
};

struct Listener {
  std::string name;
  // Points at the fixture's journal, shared by the listeners of a test so that the order between
  // them can be seen.
  std::vector<std::string>* journal;
  void Handle(const Ping& e) { journal->push_back(name + std::to_string(e.value)); }
  void RemoveSelf(const Ping& e) {
    journal->push_back(name + "-removes");
    EventManager::Instance().RemoveListener(*this, &Listener::RemoveSelf);
  }
};

struct Bus : ::testing::Test {
  // The listeners are locals of the test bodies and are gone by now. Without the release, the next
  // test's events could reach destroyed objects.
  void TearDown() override { EventManager::Instance().Release(); }
  std::vector<std::string> journal;
};

TEST_F(Bus, SameHandlerCountsOnceAndOrderIsRegistrationOrder) {
  auto& bus = EventManager::Instance();
  Listener a{"a", &journal}, b{"b", &journal};
  bus.AddListener(a, &Listener::Handle);
  bus.AddListener(a, &Listener::Handle);
  bus.AddListener(b, &Listener::Handle);
  Ping p;
  p.value = 1;
  bus.TriggerEvent(p);
  EXPECT_EQ(journal, (std::vector<std::string>{"a1", "b1"}));
  // One removal is enough although the handler was added twice. The second raise adds just "b1",
  // for three entries in total.
  bus.RemoveListener(a, &Listener::Handle);
  bus.TriggerEvent(p);
  EXPECT_EQ(journal.back(), "b1");
  EXPECT_EQ(journal.size(), 3u);
}

TEST_F(Bus, NoListenersLogsTheClassNameAndDerivedClassesAreNotMatched) {
  auto& bus = EventManager::Instance();
  std::vector<std::string> lines;
  int sink = engine::log::AddSink([&](engine::log::Level, std::string_view l) { lines.emplace_back(l); });
  Listener a{"a", &journal};
  bus.AddListener(a, &Listener::Handle);
  bus.TriggerEvent(DerivedPing{});
  // The sink writes to a local vector, so it must be removed before the test returns.
  engine::log::RemoveSink(sink);
  EXPECT_TRUE(journal.empty());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "Event: DerivedPing has no listeners");
}

TEST_F(Bus, RemovalDuringDispatchTakesEffectNextRaise) {
  auto& bus = EventManager::Instance();
  Listener a{"a", &journal}, b{"b", &journal};
  bus.AddListener(a, &Listener::RemoveSelf);
  bus.AddListener(b, &Listener::Handle);
  bus.TriggerEvent(Ping{});
  bus.TriggerEvent(Ping{});
  // The first raise gives "a-removes" and "b0": removing a handler in mid-dispatch must not skip
  // the one after it. The second raise gives only "b0".
  EXPECT_EQ(journal, (std::vector<std::string>{"a-removes", "b0", "b0"}));
}

TEST_F(Bus, ThrowingHandlerIsReportedAndTheOthersStillRun) {
  struct Thrower {
    void Handle(const Ping&) { throw std::runtime_error("no"); }
  } t;
  auto& bus = EventManager::Instance();
  Listener b{"b", &journal};
  bus.AddListener(t, &decltype(t)::Handle);
  // Registered after the throwing handler, so its entry proves that the dispatch went on past the
  // exception.
  bus.AddListener(b, &Listener::Handle);
  pf::test::ExpectFailures(1);
  EXPECT_NO_THROW(bus.TriggerEvent(Ping{}));
  EXPECT_EQ(journal, std::vector<std::string>{"b0"});
}

}  // namespace
}  // namespace foundation
