// Every kind of event a component listens to behaves the same: a listener ends with its owner, and one that
// throws is logged while the others still run.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/ui/signal.h"
#include "foundation/events/event_manager.h"
#include "platform/multicast.h"
#include "platform/support/phoenix_fixture.h"
#include "support/failures.h"

namespace {

// Carries no data; its type is what matters, because the bus looks up listeners by typeid.
struct Ping : foundation::GameEvent {
  PF_GAME_EVENT(Ping)
};

// Records who was called. Hear appends the name, while Fail throws before anything is written, so
// a name in the journal means that listener ran through. The journal is held by pointer and must
// outlive the owner; in these tests it belongs to the fixture.
struct Owner : engine::Object {
  Owner(std::string n, std::vector<std::string>& j) : name(std::move(n)), journal(&j) {}
  void Hear() { journal->push_back(name); }
  void Fail() { throw std::runtime_error(name + " failed"); }
  void HearPing(const Ping&) { Hear(); }
  void FailPing(const Ping&) { Fail(); }
  std::string name;
  std::vector<std::string>* journal;
};

// One kind of event, seen the same way by every test.
struct Source {
  virtual ~Source() = default;
  virtual void Listen(Owner& owner, bool throws) = 0;
  virtual void Raise() = 0;
  virtual int Count() = 0;
};

struct MulticastSource : Source {
  // Fail and Hear have the same signature, so the conditional yields one member pointer type and a
  // single Add call serves both cases.
  Orvane::Multicast<> event;
  void Listen(Owner& o, bool throws) override { event.Add(o, throws ? &Owner::Fail : &Owner::Hear); }
  void Raise() override { event.Raise(); }
  int Count() override { return event.Count(); }
};

struct BusSource : Source {
  // The manager is reached through a static Instance() and is not a member like the other sources'
  // events, so it is released here, when the source goes, rather than with the struct's fields.
  ~BusSource() override { foundation::EventManager::Instance().Release(); }
  void Listen(Owner& o, bool throws) override {
    // Bus listeners receive the event itself, hence the two Ping variants, which drop the argument
    // and forward to Hear and Fail.
    foundation::EventManager::Instance().AddListener(o, throws ? &Owner::FailPing : &Owner::HearPing);
  }
  void Raise() override { foundation::EventManager::Instance().TriggerEvent(Ping{}); }
  int Count() override { return foundation::EventManager::Instance().ListenerCount(typeid(Ping)); }
};

struct SignalSource : Source {
  engine::ui::Signal<> signal;
  void Listen(Owner& o, bool throws) override { signal.Add(o, throws ? &Owner::Fail : &Owner::Hear); }
  void Raise() override { signal.Invoke(); }
  int Count() override { return signal.Count(); }
};

struct ChannelSource : Source {
  // Members are initialised in declaration order, so socket must stay declared above channel: the
  // initialiser of channel already calls through socket.
  explicit ChannelSource(std::unique_ptr<Orvane::Phoenix::Socket> s)
      : socket(std::move(s)), channel(socket->GetChannel("game:1")) {}
  void Listen(Owner& o, bool throws) override {
    channel->On(o, "ping", throws ? &Owner::Fail : &Owner::Hear);
  }
  void Raise() override { channel->Trigger("ping"); }
  int Count() override { return channel->BindingCount("ping"); }
  std::unique_ptr<Orvane::Phoenix::Socket> socket;
  std::shared_ptr<Orvane::Phoenix::Channel> channel;
};

enum class Kind { Multicast, Bus, Signal, Channel };
std::string KindName(const ::testing::TestParamInfo<Kind>& info) {
  // Indexed by the enum's value, so the order must match Kind: Kind::Signal is 2 and gives
  // "Signal". A new kind needs its entry at the same position here and a case in Make.
  static const char* const names[] = {"Multicast", "Bus", "Signal", "Channel"};
  return names[static_cast<int>(info.param)];
}

// Runs each test body once per Kind. PhoenixTest is the base because the channel source needs
// MakeSocket.
class Listeners : public pf::test::PhoenixTest, public ::testing::WithParamInterface<Kind> {
 protected:
  std::unique_ptr<Source> Make() {
    switch (GetParam()) {
      case Kind::Multicast:
        return std::make_unique<MulticastSource>();
      case Kind::Bus:
        return std::make_unique<BusSource>();
      case Kind::Signal:
        return std::make_unique<SignalSource>();
      case Kind::Channel:
        return std::make_unique<ChannelSource>(MakeSocket());
    }
    return nullptr;
  }
  std::vector<std::string> journal;
};

// No raise happens between the owner's destruction and the second Count, so the count has to drop
// without the help of a raise. The journal then shows both names from the first raise and one from
// the second.
TEST_P(Listeners, DestroyedOwnerIsNotCalledAndLeavesTheList) {
  auto source = Make();
  auto gone = std::make_unique<Owner>("gone", journal);
  Owner stays("stays", journal);
  source->Listen(*gone, false);
  source->Listen(stays, false);
  source->Raise();
  EXPECT_EQ(source->Count(), 2);
  gone.reset();
  EXPECT_EQ(source->Count(), 1);
  source->Raise();
  EXPECT_EQ(journal, (std::vector<std::string>{"gone", "stays", "stays"}));
  EXPECT_EQ(source->Count(), 1);
}

TEST_P(Listeners, ThrowingListenerIsReportedAndTheOthersStillRun) {
  auto source = Make();
  // The failing owner sits in the middle: "first" alone would also appear if the raise stopped at
  // the exception, "last" would not.
  Owner first("first", journal), failing("failing", journal), last("last", journal);
  source->Listen(first, false);
  source->Listen(failing, true);
  source->Listen(last, false);
  // seenFailures is a running total, so the difference is compared, not the value itself.
  int seen = pf::test::seenFailures;
  pf::test::ExpectFailures(1);
  EXPECT_NO_THROW(source->Raise());
  EXPECT_EQ(pf::test::seenFailures - seen, 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"first", "last"}));
  // Throwing does not unsubscribe: the failing listener is still counted.
  EXPECT_EQ(source->Count(), 3);
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfEvent, Listeners,
                         ::testing::Values(Kind::Multicast, Kind::Bus, Kind::Signal, Kind::Channel),
                         KindName);

TEST(Subscriptions, RemoveTheirHandlersWhenTheyGoEvenAfterTheEvent) {
  std::vector<std::string> heard;
  // Declared outside the block so that it outlives the event and can be cleared after it.
  engine::Subscriptions held;
  {
    Orvane::Multicast<const std::string&> event;
    {
      engine::Subscriptions scoped;
      scoped += event.Subscribe([&](const std::string& s) { heard.push_back("scoped " + s); });
      held += event.Subscribe([&](const std::string& s) { heard.push_back("held " + s); });
      event.Raise("a");
    }
    // scoped was destroyed with its block, so this raise reaches the held handler alone and adds
    // "held b".
    event.Raise("b");
    EXPECT_EQ(event.Count(), 1);
    held.Clear();
    event.Raise("c");
    EXPECT_EQ(event.Count(), 0);
    // Leaves one live subscription in held at the moment the event is destroyed, which is the case
    // the last Clear needs.
    held += event.Subscribe([](const std::string&) {});
  }
  held.Clear();  // the event is gone: nothing to remove
  EXPECT_EQ(heard, (std::vector<std::string>{"scoped a", "held a", "held b"}));
}

TEST(Subscriptions, AHandlerRemovedDuringARaiseIsNotCalledByIt) {
  Orvane::Multicast<> event;
  std::vector<std::string> heard;
  // Must exist before the first handler is made, since that handler captures it by reference; it
  // gets its subscription further down, before the raise.
  engine::Subscription second;
  auto first = event.Subscribe([&] {
    heard.push_back("first");
    second.Reset();
  });
  second = event.Subscribe([&] { heard.push_back("second"); });
  event.Raise();
  EXPECT_EQ(heard, std::vector<std::string>{"first"});
}

// Raised by another thread while this one destroys the owners: the owner check races with nothing, and a
// destroyed owner's handler is not called by a raise that begins after it is gone.
TEST(Subscriptions, OwnerCheckHoldsAcrossThreads) {
  Orvane::Multicast<> event;
  constexpr int kOwners = 8;
  std::vector<std::unique_ptr<engine::Object>> owners;
  std::vector<std::shared_ptr<std::atomic<int>>> heard;
  for (int i = 0; i < kOwners; ++i) {
    owners.push_back(std::make_unique<engine::Object>());
    heard.push_back(std::make_shared<std::atomic<int>>(0));
    // The handler shares ownership of its counter, so the counter stays readable after the owner
    // and its handler are gone.
    event.Add(*owners.back(), [count = heard.back()] { ++*count; });
  }
  std::atomic<bool> stop{false};
  std::thread raiser([&] {
    while (!stop) event.Raise();
  });
  // Waits until each handler has run at least once, so that every owner is destroyed while the
  // other thread is known to be raising.
  for (int i = 0; i < kOwners; ++i) {
    while (*heard[i] == 0) std::this_thread::yield();
    owners[i].reset();
  }
  stop = true;
  // A raise already under way may still count while its owner is being destroyed. Joining first
  // means the counts copied into after are final, and the raise that follows must leave them
  // unchanged.
  raiser.join();
  std::vector<int> after;
  for (auto& h : heard) after.push_back(*h);
  event.Raise();
  for (int i = 0; i < kOwners; ++i) EXPECT_EQ(*heard[i], after[i]);
  EXPECT_EQ(event.Count(), 0);
}

}  // namespace
