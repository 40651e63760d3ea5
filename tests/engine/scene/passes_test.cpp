// The update passes: which components they call, in what order, and what a change made during a pass does
// to that pass and to the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/runtime.h"

namespace engine {
namespace {

std::vector<std::string> calls;

// Records every pass it takes part in; `then` runs once, in its next OnUpdate.
struct Ticker : Component {
  explicit Ticker(std::string n) : name(std::move(n)) {}
  std::string name;
  std::function<void()> then;

  void OnUpdate() override {
    calls.push_back("u:" + name);
    if (auto f = std::exchange(then, nullptr)) f();
  }
  void OnLateUpdate() override { calls.push_back("l:" + name); }
  void OnFixedUpdate() override { calls.push_back("f:" + name); }
};

// Overrides declared private, and inherited from a base that is not Component: both still take part.
class Hidden : public Component {
 public:
  explicit Hidden(std::string n) : name(std::move(n)) {}
  std::string name;

 private:
  void OnUpdate() override { calls.push_back("u:" + name); }
};
struct Derived final : Ticker {
  using Ticker::Ticker;
};
// Takes part in no pass.
struct Inert : Component {};

// The calls of a frame, those of one pass only with a prefix ("u:").
std::string Joined(std::string_view prefix = "") {
  std::string out;
  for (auto& c : calls)
    if (c.starts_with(prefix)) out += (out.empty() ? "" : " ") + c;
  calls.clear();
  return out;
}

struct PassesTest : ::testing::Test {
  ManualClock clock;
  Runtime runtime{RuntimeOptions{.clock = &clock, .fixedDeltaTime = 0.019}};
  void SetUp() override { calls.clear(); }
  // One frame of 0.02 s: one fixed tick in each (but the very first, which takes no time).
  std::string Frame(std::string_view prefix = "") {
    calls.clear();
    runtime.Advance(0.02, 0.02);
    return Joined(prefix);
  }
  // The update and late update passes of a frame, without its fixed ticks.
  std::string Updates() {
    std::string u = Frame(), out;
    for (size_t at = 0; at < u.size();) {
      size_t end = std::min(u.find(' ', at), u.size());
      if (u.compare(at, 2, "f:") != 0) out += (out.empty() ? "" : " ") + u.substr(at, end - at);
      at = end + 1;
    }
    return out;
  }
};

TEST_F(PassesTest, PassesRunInTreeOrderOverLoadedScenesThenThePersistentOne) {
  runtime.Scenes().Register("A", [](Scene& s) {
    Node& top = s.Root().AddChild("Top");
    top.Add<Inert>();
    Node& deep = top.AddChild("Deep");
    deep.Add<Hidden>("hidden");
    top.Add<Ticker>("top");  // after Deep's in the node's own list, but its node comes first
    s.Root().AddChild("Next").Add<Derived>("derived");
  });
  runtime.Scenes().Register("B", [](Scene& s) { s.Root().AddChild("B").Add<Ticker>("b"); });
  runtime.Scenes().Persistent().Root().AddChild("Kept").Add<Ticker>("kept");
  runtime.Scenes().LoadNow("A");
  runtime.Scenes().LoadNow("B", LoadMode::Additive);
  Frame();  // starts
  EXPECT_EQ(Frame(),
            "f:top f:derived f:b f:kept "
            "u:top u:hidden u:derived u:b u:kept "
            "l:top l:derived l:b l:kept");

  // Added later, a component still takes its place in tree order; so does a node moved.
  Scene& a = *runtime.Scenes().Find("A");
  a.Root().Find("Top/Deep")->AddChild("Deeper").Add<Ticker>("deeper");
  a.Root().Find("Next")->SetAsFirstSibling();
  Frame();
  EXPECT_EQ(Frame("u:"), "u:derived u:top u:hidden u:deeper u:b u:kept");

  // Kept across a single load, it moves to the persistent scene's end.
  runtime.Scenes().KeepAcrossLoads(*runtime.Scenes().Find("B")->Root().Find("B"));
  runtime.Scenes().LoadNow("A");
  Frame();
  EXPECT_EQ(Frame("u:"), "u:top u:hidden u:derived u:kept u:b");
}

// What the first component of the pass does to the second ("later", on its own node after the first's)
// in its update: the frame of the change and the one after it.
TEST_F(PassesTest, AChangeDuringAPassCountsFromThePassAfter) {
  runtime.Scenes().Register("Other", [](Scene& s) { s.Root().AddChild("O").Add<Ticker>("other"); });
  struct Case {
    const char* name;
    std::function<void(Ticker& later)> before;  // ahead of the pass
    std::function<void(Ticker& later, Node& scene)> during;
    const char* frame;
    const char* next;
  };
  const Case cases[] = {
      {"disabled before its turn", nullptr, [](Ticker& l, Node&) { l.SetEnabled(false); }, "u:first l:first",
       "u:first l:first"},
      {"enabled again before its turn", [](Ticker& l) { l.SetEnabled(false); },
       [](Ticker& l, Node&) { l.SetEnabled(true); }, "u:first u:later l:first l:later",
       "u:first u:later l:first l:later"},
      {"destroyed before its turn", nullptr, [](Ticker& l, Node&) { l.Destroy(); }, "u:first l:first",
       "u:first l:first"},
      {"its node destroyed", nullptr, [](Ticker& l, Node&) { l.node().Destroy(); }, "u:first l:first",
       "u:first l:first"},
      {"hidden before its turn", nullptr, [](Ticker& l, Node&) { l.node().SetActive(false); },
       "u:first l:first", "u:first l:first"},
      // It was hidden as the update pass began: it joins from the next pass, the late update.
      {"shown during the pass", [](Ticker& l) { l.node().SetActive(false); },
       [](Ticker& l, Node&) { l.node().SetActive(true); }, "u:first l:first l:later",
       "u:first u:later l:first l:later"},
      {"hidden and shown again", nullptr,
       [](Ticker& l, Node&) {
         l.node().SetActive(false);
         l.node().SetActive(true);
       },
       "u:first u:later l:first l:later", "u:first u:later l:first l:later"},
      {"moved ahead of the first", nullptr, [](Ticker& l, Node&) { l.node().SetAsFirstSibling(); },
       "u:first u:later l:later l:first", "u:later u:first l:later l:first"},
      // Created during the pass, a component starts in the next frame and updates from then on.
      {"a component added", nullptr,
       [](Ticker&, Node& root) { root.Find("First")->AddChild("New").Add<Ticker>("new"); },
       "u:first u:later l:first l:later", "u:first u:new u:later l:first l:new l:later"},
      // The scene goes at once, the first with it; the one loaded instead updates once it has started.
      {"its scene unloaded", nullptr, [](Ticker& l, Node&) { l.GetRuntime().Scenes().LoadNow("Other"); },
       "u:first", "u:other l:other"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runtime.Scenes().Register("S", [](Scene& s) {
      s.Root().AddChild("First").Add<Ticker>("first");
      s.Root().AddChild("Later").Add<Ticker>("later");
    });
    Scene& scene = runtime.Scenes().LoadNow("S");
    Node& root = scene.Root();
    Ticker& first = *root.Find("First")->Get<Ticker>();
    Ticker& later = *root.Find("Later")->Get<Ticker>();
    Frame();
    if (c.before) c.before(later);
    first.then = [&] { c.during(later, root); };
    EXPECT_EQ(Updates(), c.frame);
    EXPECT_EQ(Updates(), c.next);
  }
}

// Components freed at the end of the frame in which a pass skipped them (a destroyed node, an unloaded
// scene) are never reached again, though the lists of the passes held them.
TEST_F(PassesTest, FreedComponentsAreNeverCalledAgain) {
  runtime.Scenes().Register("S", [](Scene& s) {
    for (int i = 0; i < 3; ++i)
      s.Root().AddChild("N" + std::to_string(i)).Add<Ticker>("t" + std::to_string(i));
  });
  runtime.Scenes().Register("Empty", [](Scene&) {});
  runtime.Scenes().LoadNow("S");
  Frame();
  Ref<Ticker> t1 = runtime.Scenes().Find("S")->Root().Find("N1")->Get<Ticker>();
  t1->then = [&] {
    // Destroyed, unloaded and freed at the end of this frame, in the middle of the pass's list.
    runtime.Scenes().Find("S")->Root().Find("N2")->Destroy();
    runtime.Scenes().LoadNow("Empty");
  };
  EXPECT_EQ(Frame(), "f:t0 f:t1 f:t2 u:t0 u:t1");
  EXPECT_FALSE(t1);
  EXPECT_EQ(Frame(), "");
}

}  // namespace
}  // namespace engine
