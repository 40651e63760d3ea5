/*
 * Builds small contexts inside scenes and checks how signals, events, commands and mediators are
 * wired through them. Dispatching GetProfileSignal runs LoadProfile, which dispatches
 * ProfileShown, which reaches the mediator of each ProfileView. Commands and mediators are reached
 * only through the context, so they record what they did in static members, which a test resets
 * before it counts. One test compares an event-driven context with one launched on hold, and the
 * last looks at the defaults of a service.
 */
#include "foundation/context/base_context.h"

#include <gtest/gtest.h>

#include "foundation_fixture.h"

namespace {

using com::tessarogames::common::BaseContext;
using engine::Node;

struct GetProfileSignal : engine::Signal<std::string> {};
struct ProfileShown : engine::Signal<std::string> {};

struct LoadProfile : engine::SignalCommand<std::string> {
  static inline std::vector<std::string> ran;
  std::shared_ptr<ProfileShown> shown;
  // Must have run before Execute, which uses the pointer without a null check.
  void Inject(engine::Injector& in) override { shown = in.Get<ProfileShown>(); }
  void Execute(std::string who) override {
    ran.push_back(who);
    shown->Dispatch("profile of " + who);
  }
};

struct Ping : engine::SignalCommand<> {
  static inline int runs = 0;
  void Execute() override { ++runs; }
};

struct ProfileView : engine::View {};
struct ProfileMediator : engine::Mediator {
  static inline std::vector<std::string> heard;
  void Inject(engine::Injector& in) override { Listen<ProfileShown>(in, &ProfileMediator::Show); }
  void Show(std::string text) { heard.push_back(text); }
};

struct ProfileContext : BaseContext {
  using BaseContext::BaseContext;
  // Both signals are singletons so that everyone who asks gets the same object. With separate
  // instances LoadProfile would dispatch on a ProfileShown that no mediator listens to.
  void MapBindings() override {
    GetInjector().BindSingleton<GetProfileSignal>();
    GetInjector().BindSingleton<ProfileShown>();
    SignalCommands().Bind<GetProfileSignal, LoadProfile>();
    BindMediator<ProfileView, ProfileMediator>();
  }
};

struct Contexts : pf::test::FoundationFixture {};

TEST_F(Contexts, SignalsStartCommandsAndTheBinderIsOneSharedSignalBinder) {
  ProfileContext* context = nullptr;
  BuildScene([&](engine::Scene& s) {
    Node& root = s.Root().AddChild("ProfileBootStrap");
    context = &root.Add<engine::ContextView>().Launch<ProfileContext>();
    root.AddChild("First").Add<ProfileView>();
    root.AddChild("Second").Add<ProfileView>();
  });
  ASSERT_TRUE(context->Started());
  auto a = context->GetInjector().Get<engine::CommandBinder>();
  auto b = context->GetInjector().Get<engine::CommandBinder>();
  EXPECT_EQ(a, b);
  // Asking for the base type CommandBinder yields the signal version, so code that knows only the
  // base shares the binder that holds the signal bindings.
  EXPECT_NE(dynamic_cast<engine::SignalCommandBinder*>(a.get()), nullptr);

  LoadProfile::ran.clear();
  ProfileMediator::heard.clear();
  context->GetInjector().Get<GetProfileSignal>()->Dispatch("ann");
  EXPECT_EQ(LoadProfile::ran, std::vector<std::string>{"ann"});
  // Both mediators hold the one shared signal.
  EXPECT_EQ(ProfileMediator::heard, (std::vector<std::string>{"profile of ann", "profile of ann"}));

  // One frame passes after the destruction before the next dispatch. Only the mediator of "Second"
  // then answers, so "again" is heard once, not twice.
  Get("First").Destroy();
  Frames(1);
  ProfileMediator::heard.clear();
  context->GetInjector().Get<ProfileShown>()->Dispatch("again");
  EXPECT_EQ(ProfileMediator::heard, std::vector<std::string>{"again"});
}

TEST_F(Contexts, TheStandardContextStartsCommandsByEventsAndManualLaunchWaits) {
  struct Plain : engine::Context {
    using engine::Context::Context;
    void MapBindings() override { Commands().BindEvent<Ping>("ping"); }
  };
  struct Held : BaseContext {
    using BaseContext::BaseContext;
  };
  Plain* plain = nullptr;
  Held* held = nullptr;
  BuildScene([&](engine::Scene& s) {
    plain = &s.Root().AddChild("Plain").Add<engine::ContextView>().Launch<Plain>();
    held = &s.Root().AddChild("Held").Add<engine::ContextView>().Launch<Held>(
        engine::ContextStartupFlags::ManualLaunch);
  });
  Ping::runs = 0;
  plain->Commands().DispatchEvent("ping");
  // Nothing is bound to "pong", so it is ignored without an error and the count stays at 1.
  plain->Commands().DispatchEvent("pong");
  EXPECT_EQ(Ping::runs, 1);
  // A context derived straight from engine::Context has no signal binder to give and throws, while
  // one derived from BaseContext has it once started.
  EXPECT_THROW(plain->SignalCommands(), engine::InjectionError);
  EXPECT_FALSE(held->Started());
  held->Start();
  EXPECT_NO_THROW(held->SignalCommands());
}

TEST(BaseService, StartsWithItsOwnSilentSignal) {
  struct Lookup : com::tessarogames::common::v2::BaseService {};
  Lookup a, b;
  EXPECT_EQ(a.serviceResponseSignal->ListenerCount(), 0);
  // Compares pointers: services must not share a response signal, or a listener on one would hear
  // the other.
  EXPECT_NE(a.serviceResponseSignal, b.serviceResponseSignal);
  EXPECT_EQ(com::tessarogames::common::ServiceResponse{}.status,
            com::tessarogames::common::ServiceStatus::Success);
  EXPECT_EQ(static_cast<int>(com::tessarogames::common::ServiceStatus::Fail), 1);
}

}  // namespace
