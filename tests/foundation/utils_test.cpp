/*
 * Tests small helpers: text, angle, colour and number functions, shuffling, a byte form for
 * records, a state machine, a persistent singleton, node lookup and event sending. The plain
 * helpers are checked with literal inputs; the later cases use the shared fixture because they
 * work on nodes, scene loads or the event manager. Several checks compare addresses or whole logs,
 * so that an extra object or call fails as well as a missing one.
 */
#include "foundation/utils/utils.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/json/record.h"
#include "engine/ui/image.h"
#include "foundation/events/game_events.h"
#include "foundation/utils/byte_form.h"
#include "foundation/utils/simple_state_machine.h"
#include "foundation/utils/singleton_persistent.h"
#include "foundation_fixture.h"

namespace foundation {

struct Score {
  int runs = 0;
  std::string batter;
};
PF_RECORD(Score, runs, batter)
struct Wickets {
  int runs = 0;
  std::string batter;
};
PF_RECORD(Wickets, runs, batter)

namespace {
using engine::Node;

TEST(Utils, TitleCase) {
  struct Case {
    const char* in;
    const char* title;
    const char* noSpace;
  };
  // A hyphen becomes a space and existing spaces are kept, so "leg  spin-" gives a double space
  // inside and one at the end; the second form has no spaces at all.
  for (const Case& c : std::vector<Case>{{"slow", "Slow", "Slow"},
                                         {"cover-drive", "Cover Drive", "CoverDrive"},
                                         {"SLOWER BALL", "Slower Ball", "SlowerBall"},
                                         {"Slower Ball", "Slower Ball", "SlowerBall"},
                                         {"", "", ""},
                                         {"leg  spin-", "Leg  Spin ", "LegSpin"}}) {
    EXPECT_EQ(Utils::ToTitleCase(c.in), c.title) << c.in;
    EXPECT_EQ(Utils::ToTitleCaseNoSpace(c.in), c.noSpace) << c.in;
  }
}

TEST(Utils, ValuesAnglesColoursAndNumbers) {
  // A piece matches when it contains the key, not when its name equals it: "ab=3" also holds "b"
  // and comes later, so 3 wins over 2.
  EXPECT_EQ(Utils::GetValueFromString("a=1;b=2;ab=3", "b", ";", "="), "3");  // the last piece holding "b"
  EXPECT_EQ(Utils::GetValueFromString("a=1;b=2", "c", ";", "="), "");
  EXPECT_EQ(Utils::GetValueFromString("a=1;b;c=4", "b", ";", "="), "");  // "b" has no "=": skipped
  // 190 first wraps to -170 and is then clamped to -30; clamping without the wrap would give 30.
  EXPECT_FLOAT_EQ(Utils::ClampAngle(190, -30, 30), -30);
  EXPECT_FLOAT_EQ(Utils::ClampAngle(20, -30, 30), 20);
  EXPECT_FLOAT_EQ(Utils::ClampAngle(-400, -360, 360), -40);
  // Alpha is ignored: 0 and 1 match here. The optional third argument widens the tolerance, so a
  // difference of 0.02 passes at 3 but 0.05 does not.
  EXPECT_TRUE(Utils::ColorCompare({0.5f, 0.5f, 0.5f, 0}, {0.505f, 0.5f, 0.5f, 1}));
  EXPECT_FALSE(Utils::ColorCompare({0.5f, 0.5f, 0.5f, 1}, {0.52f, 0.5f, 0.5f, 1}));
  EXPECT_TRUE(Utils::ColorCompare({0.5f, 0.5f, 0.5f, 1}, {0.52f, 0.5f, 0.5f, 1}, 3));
  EXPECT_FALSE(Utils::ColorCompare({0.5f, 0.5f, 0.5f, 1}, {0.55f, 0.5f, 0.5f, 1}, 3));
  EXPECT_FLOAT_EQ(Utils::CropDecimalsToThreeDecimals(1.23456f), 1.234f);
  // Digits are cut toward zero: rounding down would give -1.235.
  EXPECT_FLOAT_EQ(Utils::CropDecimalsToThreeDecimals(-1.23456f), -1.234f);
  EXPECT_EQ(Utils::ConvertFloatToInt(2.5f), 2500);
  EXPECT_FLOAT_EQ(Utils::ConvertIntToFloat(2500), 2.5f);
}

TEST(Utils, ShuffleKeepsEveryElement) {
  std::vector<int> empty, one{7}, many{1, 2, 3, 4, 5, 6, 7, 8};
  Utils::Shuffle(empty);
  Utils::Shuffle(one);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(one, std::vector<int>{7});
  bool moved = false;
  // A fair shuffle of eight elements returns the original order once in 40320 tries, so one
  // unmoved result proves nothing; up to 20 are allowed.
  for (int i = 0; i < 20 && !moved; ++i) {
    auto copy = many;
    Utils::Shuffle(copy);
    moved = copy != many;
    // Since many is ascending, sorting the copy must restore it exactly; a lost or repeated
    // element would show.
    std::sort(copy.begin(), copy.end());
    ASSERT_EQ(copy, many);
  }
  EXPECT_TRUE(moved);
}

TEST(ByteForm, ReadsBackOnlyTheTypeItHolds) {
  Score score{42, "Rahul"};
  std::string bytes = ObjectToByteArray(&score);
  auto back = ByteArrayToObject<Score>(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->runs, 42);
  EXPECT_EQ(back->batter, "Rahul");
  // The same fields under another type, cut or altered bytes and null are all refused.
  EXPECT_FALSE(ByteArrayToObject<Wickets>(bytes));
  EXPECT_FALSE(ByteArrayToObject<Score>(bytes.substr(0, bytes.size() - 2)));
  std::string altered = bytes;
  altered[6] = '9';
  EXPECT_FALSE(ByteArrayToObject<Score>(altered));
  EXPECT_FALSE(ByteArrayToObject<Score>(R"({"runs":1,"batter":"x"})"));
  EXPECT_EQ(ObjectToByteArray<Score>(nullptr), "");
  EXPECT_FALSE(ByteArrayToObject<Score>(""));
}

TEST(SimpleStateMachine, ChangesStatesAndIgnoresUnknownNames) {
  using namespace Assets::Pitchfall::Scripts::Common;
  // Writes its callbacks to a shared log, which it points to but doesn't own; log is declared
  // before the machine and so outlives the states.
  struct Logged : SimpleState {
    std::vector<std::string>* log;
    Logged(std::string n, SimpleStateMachine& sm, std::vector<std::string>* l) : SimpleState(n, sm), log(l) {}
    void onEnter() override { log->push_back("enter " + name); }
    void onExit() override { log->push_back("exit " + name); }
    void onUpdate(float dt) override { log->push_back("update " + name); }
    void onEvent(int type, const std::any& arg) override {
      log->push_back(name + " event " + std::to_string(type) + " " + std::any_cast<std::string>(arg));
    }
  };
  std::vector<std::string> log;
  SimpleStateMachine sm(nullptr);
  sm.states()["idle"] = std::make_unique<Logged>("idle", sm, &log);
  sm.states()["run"] = std::make_unique<Logged>("run", sm, &log);
  sm.onUpdate(0.1f);  // no state yet
  sm.changeState("idle");
  sm.changeState("run");
  // An unknown name leaves the current state alone: no "exit run" is logged and the next update
  // still reaches run.
  sm.changeState("fly");
  sm.onUpdate(0.1f);
  // The argument is a real std::string because onEvent casts to that type; a bare literal would
  // make any_cast throw.
  sm.onEvent(3, std::string("go"));
  EXPECT_EQ(log, (std::vector<std::string>{"enter idle", "exit idle", "enter run", "update run",
                                           "run event 3 go"}));
  EXPECT_EQ(sm.currentState(), sm.stateFromName("run"));
  EXPECT_EQ(sm.stateFromName("fly"), nullptr);
}

struct Keeper : SingletonPersistent<Keeper> {};

struct UtilsInScene : pf::test::FoundationFixture {};

TEST_F(UtilsInScene, SingletonSurvivesLoadsAndDuplicatesGo) {
  runtime.Scenes().Register("Two", [](engine::Scene& s) { s.Root().AddChild("Second").Add<Keeper>(); });
  BuildScene([](engine::Scene& s) { s.Root().AddChild("First").Add<Keeper>(); });
  Keeper* first = Keeper::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->node().GetScene()->Persistent());
  runtime.Scenes().LoadNow("Two");
  Frames(2);
  EXPECT_EQ(Keeper::Instance(), first);
  // The later Keeper's whole node is removed, not just the component.
  EXPECT_EQ(Find("Second"), nullptr);
}

TEST_F(UtilsInScene, FindChildObjectAndComponents) {
  BuildScene([](engine::Scene& s) {
    Node& a = s.Root().AddChild("A");
    Node& hidden = a.AddChild("Hidden");
    hidden.AddChild("Deep");
    hidden.SetActive(false);
  });
  Node& a = Get("A");
  EXPECT_EQ(Utils::FindChildObject(a, "A", false), &a);
  // Deep is active itself but lies under an inactive parent, so the search finds it only with the
  // last argument true.
  EXPECT_EQ(Utils::FindChildObject(a, "Deep", false), nullptr);
  ASSERT_NE(Utils::FindChildObject(a, "Deep", true), nullptr);
  auto& image = Utils::GetOrAddComponent<engine::ui::Image>(a);
  EXPECT_EQ(&Utils::GetOrAddComponent<engine::ui::Image>(a), &image);
  Utils::SetAlpha(image, 0.25f);
  EXPECT_FLOAT_EQ(image.color.a, 0.25f);
  Utils::ActiveOrDeactive(image);
  EXPECT_FALSE(a.ActiveSelf());
  system.reachable = false;
  EXPECT_FALSE(Utils::IsNetReachable());
}

struct Counter : engine::Object {
  int heard = 0;
  void Handle(const SendScoreDataEvent& e) { heard += e.Score; }
};

TEST_F(UtilsInScene, EventAsyncRunsListenersBeforeReturningAndEventSyncWaitsForTheDrain) {
  Counter counter;
  EventManager::Instance().AddListener(counter, &Counter::Handle);
  SendScoreDataEvent e;
  e.Score = 4;
  Utils::EventAsync(e);
  EXPECT_EQ(counter.heard, 4);
  Utils::EventSync(e);
  EXPECT_EQ(counter.heard, 4);
  // heard adds up scores, so 4 after the second send means it is still queued, and 8 means Update
  // delivered it once.
  EventManager::Instance().Update();
  EXPECT_EQ(counter.heard, 8);
  // Without listeners a queued event is dropped.
  pf::test::LogLines log;
  Utils::EventSync(OnClaimedDailyReward{});
  EventManager::Instance().Update();
  Utils::EventAsync(OnClaimedDailyReward{});
  EXPECT_EQ(log.lines, std::vector<std::string>{"Event: OnClaimedDailyReward has no listeners"});
}

}  // namespace
}  // namespace foundation
