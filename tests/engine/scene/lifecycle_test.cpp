// Life-cycle order, and that destroying an object or unloading a scene in the middle of its own routine,
// tween, dispatch or background job is safe.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/tweens.h"
#include "engine/scene/runtime.h"
#include "support/failures.h"

namespace engine {
namespace {

std::vector<std::string> journal;

class Probe : public Component {
 public:
  explicit Probe(std::string n) : name(std::move(n)) {}
  std::string name;
  int updates = 0;

 protected:
  void OnCreate() override { journal.push_back(name + ".create"); }
  void OnEnable() override { journal.push_back(name + ".enable"); }
  void OnStart() override { journal.push_back(name + ".start"); }
  void OnUpdate() override {
    if (updates++ == 0) journal.push_back(name + ".update");
  }
  void OnDisable() override { journal.push_back(name + ".disable"); }
  void OnDestroy() override { journal.push_back(name + ".destroy"); }
};

struct Fixture : ::testing::Test {
  ManualClock clock;
  Runtime runtime{RuntimeOptions{.clock = &clock}};
  void SetUp() override { journal.clear(); }
  void Frames(int n) { runtime.Advance(n / 60.0); }
};

TEST_F(Fixture, SceneWakesInTreeOrderAfterItIsWired) {
  runtime.Scenes().Register("Main", [](Scene& s) {
    Node& managers = s.Root().AddChild("Managers");
    managers.Add<Probe>("manager");
    journal.push_back("wired-manager");
    Node& ui = s.Root().AddChild("UI");
    ui.AddChild("Button").Add<Probe>("button");
    Node& hidden = s.Root().AddChild("Hidden");
    hidden.Add<Probe>("hidden");
    hidden.SetActive(false);
  });
  runtime.Scenes().LoadNow("Main");
  EXPECT_EQ(journal, (std::vector<std::string>{"wired-manager", "manager.create", "manager.enable",
                                               "button.create", "button.enable"}));
  journal.clear();
  Frames(1);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"manager.start", "button.start", "manager.update", "button.update"}));

  journal.clear();
  Node& hidden = *runtime.Scenes().ActiveScene()->Root().Find("Hidden");
  hidden.SetActive(true);
  Frames(1);
  hidden.Destroy();
  EXPECT_EQ(journal,
            (std::vector<std::string>{"hidden.create", "hidden.enable", "hidden.start", "hidden.update"}));
  Ref<Node> ref(hidden);
  Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_THROW((void)ref->name, DanglingRefError);
  EXPECT_EQ(journal.back(), "hidden.destroy");
}

TEST_F(Fixture, DeactivationDisablesAndEndsRoutines) {
  struct Counter : Component {
    int ticks = 0;
    Routine Count() {
      for (;;) {
        co_await Seconds{1};
        ++ticks;
      }
    }
  };
  runtime.Scenes().Register("S", [](Scene&) {});
  Scene& s = runtime.Scenes().LoadNow("S");
  Node& n = s.Root().AddChild("N");
  auto& c = n.Add<Counter>();
  RoutineHandle h = c.StartRoutine(c.Count());
  runtime.Advance(3.05);
  EXPECT_EQ(c.ticks, 3);
  n.SetActive(false);
  EXPECT_FALSE(h.Running());
  n.SetActive(true);
  runtime.Advance(3);
  EXPECT_EQ(c.ticks, 3);
}

TEST_F(Fixture, RoutineWaitsAndNestedRoutines) {
  struct Seq : Component {
    std::vector<std::string> log;
    bool flag = false;
    Routine Inner() {
      log.push_back("inner-start");
      co_await Seconds{0.5f};
      log.push_back("inner-end");
    }
    Routine Outer() {
      log.push_back("outer-start");
      co_await NextFrame{};
      log.push_back("next-frame");
      co_await Inner();
      log.push_back("after-inner");
      co_await Until{[this] { return flag; }};
      log.push_back("flag");
    }
  };
  runtime.Scenes().Register("S", [](Scene&) {});
  Scene& s = runtime.Scenes().LoadNow("S");
  auto& c = s.Root().AddChild("N").Add<Seq>();
  c.StartRoutine(c.Outer());
  EXPECT_EQ(c.log, (std::vector<std::string>{"outer-start"}));
  Frames(1);
  EXPECT_EQ(c.log.size(), 3u);
  runtime.Advance(0.6);
  EXPECT_EQ(c.log.back(), "after-inner");
  c.flag = true;
  Frames(1);
  EXPECT_EQ(c.log.back(), "flag");
}

TEST_F(Fixture, DestroyingOwnerInsideItsRoutineTweenDispatchAndBackgroundJob) {
  struct Victim : Component {
    int* after = nullptr;
    Routine KillSelfThenContinue() {
      co_await NextFrame{};
      node().Destroy();
      co_await NextFrame{};
      ++*after;  // never reached: the routine ends with its owner
    }
    Routine Work() {
      int v = co_await Background{[] { return 41; }};
      *after += v;
    }
  };
  runtime.Scenes().Register("S", [](Scene&) {});
  Scene& s = runtime.Scenes().LoadNow("S");
  int after = 0;

  // Routine destroying its owner.
  auto& a = s.Root().AddChild("A").Add<Victim>();
  a.after = &after;
  a.StartRoutine(a.KillSelfThenContinue());
  Frames(5);
  EXPECT_EQ(after, 0);

  // Tween whose completion destroys its target, and a tween whose target dies mid-way.
  Node& b = s.Root().AddChild("B");
  Ref<Node> bref(b);
  tween::AnchorPosX(b, 100, 0.5f).OnComplete([&] { b.Destroy(); });
  Node& c = s.Root().AddChild("C");
  tween::Scale(c, 2, 1).OnComplete([&] { ++after; });
  runtime.Advance(0.6);
  EXPECT_FALSE(bref);
  c.Destroy();
  runtime.Advance(1);
  EXPECT_EQ(after, 0);

  // Dispatched task and background job that outlive their owner.
  auto& d = s.Root().AddChild("D").Add<Victim>();
  d.after = &after;
  Ref<Victim> dref(d);
  runtime.Dispatcher().Post([dref] {
    if (dref) dref->node().Destroy();
  });
  d.StartRoutine(d.Work());
  runtime.Pool().WaitIdle();
  Frames(3);
  EXPECT_FALSE(dref);
  EXPECT_EQ(after, 0);
}

TEST_F(Fixture, UnloadingSceneFromItsOwnHandlerAndLoadingWithProgress) {
  struct Leaver : Component {
    Routine Leave() {
      co_await Seconds{0.2f};
      GetRuntime().Scenes().UnloadAsync("Match");
      co_await Seconds{5};
    }
  };
  runtime.Scenes().Register("Hub", [](Scene& s) { s.Root().AddChild("Menu").Add<Probe>("menu"); });
  runtime.Scenes().Register("Match", [](Scene& s) {
    auto& l = s.Root().AddChild("Leaver").Add<Leaver>();
    (void)l;
    s.Root().AddChild("Probe").Add<Probe>("match");
  });
  runtime.Scenes().LoadNow("Hub");
  auto op = runtime.Scenes().LoadAsync("Match", LoadMode::Additive);
  std::vector<float> progress;
  while (!op->Done()) {
    Frames(1);
    progress.push_back(op->Progress());
  }
  EXPECT_GT(progress.size(), 1u);
  EXPECT_FLOAT_EQ(progress.back(), 1.f);
  ASSERT_NE(runtime.Scenes().Find("Match"), nullptr);
  auto& leaver = *runtime.Scenes().Find("Match")->Root().Find("Leaver")->Get<Leaver>();
  leaver.StartRoutine(leaver.Leave());
  runtime.Advance(1);
  EXPECT_EQ(runtime.Scenes().Find("Match"), nullptr);
  EXPECT_NE(runtime.Scenes().Find("Hub"), nullptr);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "match.destroy"), journal.end());
  EXPECT_EQ(std::find(journal.begin(), journal.end(), "menu.destroy"), journal.end());
}

TEST_F(Fixture, PersistentObjectsSurviveSingleLoads) {
  runtime.Scenes().Register("A", [](Scene& s) {
    Node& keep = s.Root().AddChild("Keep");
    keep.Add<Probe>("keep");
    s.Root().AddChild("Gone").Add<Probe>("gone");
  });
  runtime.Scenes().Register("B", [](Scene&) {});
  Scene& a = runtime.Scenes().LoadNow("A");
  runtime.Scenes().KeepAcrossLoads(*a.Root().Find("Keep"));
  runtime.Scenes().LoadNow("B");
  Frames(2);
  EXPECT_NE(runtime.Scenes().Persistent().Root().Find("Keep"), nullptr);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "gone.destroy"), journal.end());
  EXPECT_EQ(std::find(journal.begin(), journal.end(), "keep.destroy"), journal.end());
}

TEST_F(Fixture, OneFailureEndsOneCallback) {
  struct Thrower : Component {
    int updates = 0;
    void OnUpdate() override {
      ++updates;
      throw std::runtime_error("boom");
    }
  };
  runtime.Scenes().Register("S", [](Scene&) {});
  Scene& s = runtime.Scenes().LoadNow("S");
  auto& t = s.Root().AddChild("T").Add<Thrower>();
  auto& p = s.Root().AddChild("P").Add<Probe>("p");
  pf::test::ExpectFailures(3);
  Frames(3);
  EXPECT_EQ(t.updates, 3);
  EXPECT_EQ(p.updates, 3);
}

TEST_F(Fixture, DelayedCallsAndSequences) {
  runtime.Scenes().Register("S", [](Scene&) {});
  Scene& s = runtime.Scenes().LoadNow("S");
  Node& n = s.Root().AddChild("N");
  auto& p = n.Add<Probe>("p");
  std::vector<std::string> order;
  p.Invoke(1, [&] { order.push_back("invoke"); });
  auto& seq = tween::NewSequence(n);
  seq.Append(tween::AnchorPosX(n, 100, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([&] { order.push_back("mid"); })
      .AppendInterval(0.25f)
      .Append(tween::Scale(n, 2, 0.5f));
  seq.OnComplete([&] { order.push_back("seq"); });
  runtime.Advance(0.25);
  EXPECT_NEAR(n.anchoredPosition.x, 50, 4);
  runtime.Advance(1.2);
  EXPECT_FLOAT_EQ(n.anchoredPosition.x, 100);
  EXPECT_FLOAT_EQ(n.localScale.x, 2);
  EXPECT_EQ(order, (std::vector<std::string>{"mid", "invoke", "seq"}));
}

// A component of a scene that a single load replaces hears that load's unload, and nothing after it has
// ended; a listener that throws does not keep the others from hearing.
TEST_F(Fixture, SceneEventsEndWithTheirListener) {
  // Outlives the runtime, whose scenes still unload after the test.
  static std::vector<std::string> heard;
  heard.clear();
  auto& scenes = runtime.Scenes();
  scenes.Register("Hub", [&scenes](Scene& s) {
    auto& menu = s.Root().AddChild("Menu").Add<Probe>("menu");
    scenes.sceneLoaded.Add(menu,
                           [](Scene& loaded, LoadMode) { heard.push_back("menu hears " + loaded.Name()); });
    scenes.sceneUnloaded.Add(menu,
                             [](const std::string& name) { heard.push_back("menu hears " + name + " go"); });
  });
  scenes.Register("Match", [](Scene&) {});
  int free =
      scenes.sceneLoaded.Add([](Scene& loaded, LoadMode) { heard.push_back("app hears " + loaded.Name()); });
  scenes.sceneLoaded.Add([](Scene&, LoadMode) { throw std::runtime_error("a listener failed"); });
  pf::test::ExpectFailures(3);
  scenes.LoadNow("Hub");
  EXPECT_EQ(scenes.sceneLoaded.Count(), 3);
  EXPECT_EQ(scenes.sceneUnloaded.Count(), 1);
  scenes.LoadNow("Match");
  Frames(1);
  EXPECT_EQ(scenes.sceneLoaded.Count(), 2);
  EXPECT_EQ(scenes.sceneUnloaded.Count(), 0);
  scenes.sceneLoaded.Remove(free);
  scenes.LoadNow("Hub", LoadMode::Additive);
  // The replaced menu ends with the frame, so it still hears the load that replaced it, and nothing after.
  EXPECT_EQ(heard, (std::vector<std::string>{"app hears Hub", "menu hears Hub", "menu hears Hub go",
                                             "app hears Match", "menu hears Match", "menu hears Hub"}));
}

// A looping clip at 12 frames a second moves its target 12 times a second at 60 frames a second, across
// its loops, and still reaches both ends.
TEST_F(Fixture, ATweenAtItsOwnFrameRateMovesOnlyThatOften) {
  runtime.Scenes().Register("S", [](Scene&) {});
  Scene& s = runtime.Scenes().LoadNow("S");
  Node& n = s.Root().AddChild("N");
  tween::AnchorPosX(n, 100, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).SetFrameRate(12);
  int moves = 0;
  float last = n.anchoredPosition.x, lowest = 100, highest = 0;
  for (int frame = 0; frame < 120; ++frame) {
    runtime.Advance(1.0 / 60);
    if (n.anchoredPosition.x != last) ++moves;
    last = n.anchoredPosition.x;
    lowest = std::min(lowest, last);
    highest = std::max(highest, last);
  }
  EXPECT_GE(moves, 22);
  EXPECT_LE(moves, 25);
  EXPECT_FLOAT_EQ(highest, 100);
  EXPECT_FLOAT_EQ(lowest, 0);
}

// Components waiting to start (disabled, or on hidden nodes) start once, in the order they were created,
// on the frame after they are enabled or shown, however many idle frames pass before that; one enabled by
// another's OnStart starts in the same frame when it comes later in that order, else in the next.
class Starter : public Probe {
 public:
  using Probe::Probe;
  std::function<void()> onStart;

 protected:
  void OnStart() override {
    Probe::OnStart();
    if (onStart) onStart();
  }
};

TEST_F(Fixture, WaitingComponentsStartOnceInOrderWhenEnabledOrShown) {
  runtime.Scenes().Register("S", [](Scene&) {});
  Scene& s = runtime.Scenes().LoadNow("S");
  Node& root = s.Root();
  auto& first = root.AddChild("first").Add<Starter>("first");
  auto& late = root.AddChild("late").Add<Probe>("late");
  late.SetEnabled(false);
  Node& hidden = root.AddChild("hidden");
  hidden.SetActive(false);
  hidden.Add<Probe>("shown");
  auto& early = root.AddChild("early").Add<Starter>("early");
  early.SetEnabled(false);
  auto& after = root.AddChild("after").Add<Probe>("after");
  after.SetEnabled(false);
  Node& moved = root.AddChild("shelf").AddChild("moved");
  moved.Add<Probe>("moved");
  moved.Parent()->SetActive(false);
  auto starts = [] {
    std::vector<std::string> out;
    for (auto& line : journal)
      if (line.ends_with(".start")) out.push_back(line);
    journal.clear();
    return out;
  };
  using List = std::vector<std::string>;
  Frames(1);
  EXPECT_EQ(starts(), List{"first.start"});
  Frames(30);
  EXPECT_EQ(starts(), List{});

  // Shown before the earlier one is enabled: still started in the order they were created.
  hidden.SetActive(true);
  late.SetEnabled(true);
  Frames(1);
  EXPECT_EQ(starts(), (List{"late.start", "shown.start"}));

  // Disabled, hidden and brought back: no second start.
  late.SetEnabled(false);
  hidden.SetActive(false);
  Frames(2);
  late.SetEnabled(true);
  hidden.SetActive(true);
  Frames(5);
  EXPECT_EQ(starts(), List{});

  // Moved out from under a hidden parent.
  moved.SetParent(root);
  Frames(1);
  EXPECT_EQ(starts(), List{"moved.start"});

  // Enabled from OnStart: the later one in the same frame, the earlier one (already passed over) next.
  early.onStart = [&] { after.SetEnabled(true); };
  first.onStart = nullptr;
  auto& chain = root.AddChild("chain").Add<Starter>("chain");
  chain.onStart = [&] { early.SetEnabled(true); };
  Frames(1);
  EXPECT_EQ(starts(), List{"chain.start"});
  Frames(1);
  EXPECT_EQ(starts(), (List{"early.start", "after.start"}));
  Frames(3);
  EXPECT_EQ(starts(), List{});
}

// Moving many children to the end at once orders them as moving each in turn does.
TEST_F(Fixture, ChildrenMovedToTheEndInOneGoEndAsMovedOneByOne) {
  runtime.Scenes().Register("S", [](Scene&) {});
  Scene& s = runtime.Scenes().LoadNow("S");
  Node& stranger = s.Root().AddChild("stranger");
  auto order = [](const Node& parent) {
    std::string out;
    for (Node* child : parent.Children()) out += child->name;
    return out;
  };
  // By letters of "abcde": nodes moved, in turn; a letter twice ends where its last mention puts it.
  for (std::string moves : {"", "a", "e", "ca", "eb", "bdb", "edcba", "aaaa", "bxd"}) {
    Node& byOne = s.Root().AddChild("one");
    Node& inOne = s.Root().AddChild("go");
    for (char c : std::string("abcde")) {
      byOne.AddChild(std::string(1, c));
      inOne.AddChild(std::string(1, c));
    }
    std::vector<Node*> moved;
    for (char c : moves) {
      if (c == 'x') {
        moved.push_back(&stranger);  // not a child: left where it is
        continue;
      }
      byOne.Find(std::string(1, c))->SetAsLastSibling();
      moved.push_back(inOne.Find(std::string(1, c)));
    }
    inOne.MoveChildrenToEnd(moved);
    EXPECT_EQ(order(inOne), order(byOne)) << moves;
    EXPECT_EQ(stranger.Parent(), &s.Root());
  }
}

}  // namespace
}  // namespace engine
