/*
 * Checks that a context gives views their mediators, shares bound signals and runs commands, and
 * that signals look after their listeners. A scene builds a TestContext, whose bindings tie a view
 * to a mediator and a reset signal to a command. Both the mediator and the command are injected
 * with the same score signal, so a reset travels from signal to command to score signal to the
 * mediator's listener. Results are kept in static members, which are not reset between tests.
 */
#include "engine/context/context.h"

#include <gtest/gtest.h>

#include "engine/scene/runtime.h"

namespace engine {
namespace {

struct ScoreSignal : Signal<int> {};
struct ResetSignal : Signal<> {};

struct ScoreView : View {
  int shown = 0;
};

struct ScoreMediator : Mediator {
  std::shared_ptr<ScoreSignal> score;
  static inline int registered = 0, removed = 0;
  int* sink = nullptr;
  // Has to run before OnRegister, which uses the signal at once.
  void Inject(Injector& in) override { score = in.Get<ScoreSignal>(); }
  void OnRegister() override {
    ++registered;
    // The listener has no owner and is not removed in OnRemove, so it writes to a static and
    // captures nothing of the mediator.
    score->AddListener([](int v) { last = v; });
  }
  void OnRemove() override { ++removed; }
  static inline int last = 0;
};

struct ResetCommand : SignalCommand<> {
  static inline int runs = 0;
  std::shared_ptr<ScoreSignal> score;
  void Inject(Injector& in) override { score = in.Get<ScoreSignal>(); }
  void Execute() override {
    ++runs;
    score->Dispatch(0);
  }
};

struct TestContext : Context {
  using Context::Context;
  void AddCoreComponents() override {
    Context::AddCoreComponents();
    UseSignalCommands();
  }
  void MapBindings() override {
    BindMediator<ScoreView, ScoreMediator>();
    // A singleton is needed here: with a signal for each Get, a dispatch from the test or the
    // command would not reach the mediator's listener.
    GetInjector().BindSingleton<ScoreSignal>();
    GetInjector().BindSingleton<ResetSignal>();
    SignalCommands().Bind<ResetSignal, ResetCommand>();
  }
};

TEST(Context, ViewsGetMediatorsSignalsAreSharedAndCommandsRun) {
  ManualClock clock;
  Runtime runtime({.clock = &clock});
  runtime.Scenes().Register("S", [](Scene& s) {
    Node& root = s.Root().AddChild("Root");
    auto& cv = root.Add<ContextView>();
    cv.context = std::make_unique<TestContext>(root);
    cv.context->Start();
    // Added after the context has started, so its mediator must come from the context noticing a
    // new view.
    root.AddChild("Score").Add<ScoreView>();
  });
  Scene& s = runtime.Scenes().LoadNow("S");
  runtime.Advance(1.0 / 60);
  Context& ctx = *s.Root().Find("Root")->Get<ContextView>()->context;
  EXPECT_EQ(ScoreMediator::registered, 1);
  EXPECT_EQ(ctx.MediatorCount(), 1);

  auto a = ctx.GetInjector().Get<ScoreSignal>();
  auto b = ctx.GetInjector().Get<ScoreSignal>();
  EXPECT_EQ(a, b);
  a->Dispatch(7);
  EXPECT_EQ(ScoreMediator::last, 7);
  ctx.GetInjector().Get<ResetSignal>()->Dispatch();
  EXPECT_EQ(ResetCommand::runs, 1);
  // The command dispatched 0, which replaced the 7 from before.
  EXPECT_EQ(ScoreMediator::last, 0);

  s.Root().Find("Root/Score")->Destroy();
  // The destroyed node is given a frame to end before the mediator's removal is checked.
  runtime.Advance(1.0 / 60);
  EXPECT_EQ(ScoreMediator::removed, 1);
  EXPECT_THROW(ctx.GetInjector().Get<int>(), InjectionError);
}

TEST(Signal, OwnedListenersCountOnceAndDieWithTheirOwner) {
  struct Owner : Object {
    int hits = 0;
    void Hit(int v) { hits += v; }
  };
  Signal<int> signal;
  auto owner = std::make_unique<Owner>();
  signal.AddListener(*owner, &Owner::Hit);
  // Adding the same owner and method again has no effect: the hits are 2 + 3 = 5, not 10.
  signal.AddListener(*owner, &Owner::Hit);
  int once = 0;
  signal.AddOnce([&](int) { ++once; });
  signal.Dispatch(2);
  signal.Dispatch(3);
  EXPECT_EQ(owner->hits, 5);
  EXPECT_EQ(once, 1);
  owner.reset();
  signal.Dispatch(1);
  // The one-time listener left after its first call and the other went with its owner, so none
  // remain.
  EXPECT_EQ(signal.ListenerCount(), 0);
}

}  // namespace
}  // namespace engine
