/*
 * Tests stepping back through panels, from the bare history up to the screens that react to it.
 * UIPanelTracker keeps the history as a list of instance ids; ApplicationHandler::GoBack takes one
 * step and raises two events, one naming the panel left and one naming the panel returned to.
 * Trackers on panels, the header and the mediators each respond to those events. The history and
 * the events are process-wide, so ids and listeners left behind by one test would reach the next.
 */
#include <gtest/gtest.h>

#include "engine/context/context.h"
#include "engine/ui/ui.h"
#include "foundation/navigation/application_handler.h"
#include "foundation/navigation/canvas.h"
#include "foundation/navigation/panel_header_handler.h"
#include "foundation/navigation/ui_instance_tracker.h"
#include "foundation/navigation/ui_panel_tracker.h"
#include "foundation/navigation/ui_view.h"
#include "foundation_fixture.h"

namespace foundation {
namespace {

using engine::Node;
using Tracker = UIPanelTracker;

// The history alone, with plain ids, against the worked examples.
TEST(UIPanelTracker, BackStepsThroughTwoAndThreePanels) {
  // This test has no fixture to reset the shared history, so it clears it both before and after.
  Tracker::Clear();
  Tracker::SetSelected(1);
  Tracker::SetSelected(2);
  EXPECT_EQ(Tracker::currentSelection(), 2);
  EXPECT_EQ(Tracker::previousSelection(), 1);
  EXPECT_TRUE(Tracker::hasPrevious());
  Tracker::SetSelected(1);  // already there: nothing moves
  EXPECT_EQ(Tracker::currentSelection(), 2);
  EXPECT_EQ(Tracker::previousSelection(), 1);
  // With two panels, one step empties the list and leaves the selection at 0, meaning none.
  Tracker::OnBackButtonPressed();
  EXPECT_FALSE(Tracker::hasPanels());
  EXPECT_EQ(Tracker::currentSelection(), 0);

  Tracker::SetSelected(1);
  Tracker::SetSelected(2);
  Tracker::SetSelected(3);
  Tracker::OnBackButtonPressed();
  // Going back from 3 also takes 2 off the list, since 2 is now the current selection; only 1, the
  // panel before it, remains. The next step makes 1 current and empties the list.
  EXPECT_EQ(Tracker::list(), (std::list<int>{1}));
  EXPECT_EQ(Tracker::currentSelection(), 2);
  EXPECT_EQ(Tracker::previousSelection(), 1);
  EXPECT_TRUE(Tracker::hasBackButtonClicked());
  Tracker::OnBackButtonPressed();
  EXPECT_TRUE(Tracker::list().empty());
  EXPECT_EQ(Tracker::currentSelection(), 1);
  Tracker::Clear();
}

// Records both events in the order they are raised: 'b' with the id of the panel being left, 's'
// with the id of the panel selected again. The listeners capture this object and the events
// outlive it, so the destructor must remove them by the ids kept in back and select.
struct Journal {
  std::vector<std::pair<char, int>> events;
  int back = 0, select = 0;
  Journal() {
    back = ApplicationHandler::onBackPressEvent.AddListener([this](int id) { events.emplace_back('b', id); });
    select = ApplicationHandler::onLastPanelSelectionEvent.AddListener(
        [this](int id) { events.emplace_back('s', id); });
  }
  ~Journal() {
    ApplicationHandler::onBackPressEvent.RemoveListener(back);
    ApplicationHandler::onLastPanelSelectionEvent.RemoveListener(select);
  }
};

struct BackNavigation : pf::test::FoundationFixture {
  // Three plain panels, each tracked while it shows.
  void Build(bool withC = true) {
    BuildScene([withC](engine::Scene& s) {
      for (const char* name : {"A", "B", "C"}) {
        if (!withC && name[0] == 'C') continue;
        Node& panel = s.Root().AddChild(name);
        panel.Stretch();
        // Adds the panel to the history when it shows, so building A, B and C in turn leaves C as
        // the current one.
        panel.Add<UIInstanceTracker>();
      }
    });
  }
  int Id(std::string_view name) { return Get(name).InstanceId(); }
};

TEST_F(BackNavigation, OneStepPerCallAndThePanelReturnedToStaysShown) {
  Build();
  Journal journal;
  ASSERT_EQ(Tracker::list(), (std::list<int>{Id("A"), Id("B"), Id("C")}));

  ApplicationHandler::GoBack();
  // The order matters: C is told to close before B is named as selected.
  EXPECT_EQ(journal.events, (std::vector<std::pair<char, int>>{{'b', Id("C")}, {'s', Id("B")}}));
  EXPECT_FALSE(Get("C").ActiveSelf());
  EXPECT_TRUE(Get("B").ActiveSelf());  // named as selected again: it stays
  EXPECT_TRUE(Get("A").ActiveSelf());

  ApplicationHandler::GoBack();
  EXPECT_FALSE(Get("B").ActiveSelf());
  EXPECT_TRUE(Get("A").ActiveSelf());
  // The history is used up although A is still on screen, which is why a further step has nothing
  // to do.
  EXPECT_FALSE(Tracker::hasPanels());

  // Nothing left to step back through: the step goes by and nothing is raised.
  journal.events.clear();
  ApplicationHandler::GoBack();
  EXPECT_TRUE(journal.events.empty());
  EXPECT_TRUE(Get("A").ActiveSelf());

  // A panel shown again registers again.
  Get("B").SetActive(true);
  Frames(1);
  EXPECT_EQ(Tracker::currentSelection(), Id("B"));
}

TEST_F(BackNavigation, TheBackKeyIsTheScreensAndLeavesThePanelHistoryAlone) {
  struct Owner : engine::Object {
  } owner;
  int screen = 0;
  events.AddBackHandler(owner, [&] {
    ++screen;
    return true;
  });
  Build();
  Journal journal;
  // A copy, not a reference, since a reference would follow any change and the comparison below
  // could not fail.
  const std::list<int> tracked = Tracker::list();
  Key(engine::Key::Back);
  Key(engine::Key::Back);
  EXPECT_EQ(screen, 2);
  EXPECT_TRUE(journal.events.empty());
  EXPECT_EQ(Tracker::list(), tracked);
  EXPECT_TRUE(Get("C").ActiveSelf());
}

TEST_F(BackNavigation, HeaderComesBackOnEveryStepAndHidesOnHome) {
  BuildScene([](engine::Scene& s) {
    Node& header = s.Root().AddChild("Header");
    header.Add<engine::ui::CanvasGroup>();
    Node& home = header.AddChild("Home");
    home.Add<engine::ui::Image>();
    auto& button = home.Add<engine::ui::Button>();
    auto& handler = header.Add<PanelHeaderHandler>();
    handler.m_homeButton = button;
    for (const char* name : {"A", "B"}) {
      Node& panel = s.Root().AddChild(name);
      panel.SetSize({10, 10});
      panel.Add<UIInstanceTracker>();
    }
  });
  int homes = 0;
  int id = PanelHeaderHandler::onHomeClickEvent.AddListener([&] { ++homes; });
  auto& canvas = Get<engine::ui::CanvasGroup>("Header");
  ASSERT_TRUE(Tap("Home"));
  EXPECT_EQ(homes, 1);
  EXPECT_FALSE(CanvasEnabled(canvas));
  // A and B are both tracked, so there is a step to take. It raises the events that bring back the
  // header hidden by the home tap.
  ApplicationHandler::GoBack();
  EXPECT_TRUE(CanvasEnabled(canvas));
  // The event is static and the listener captures a local counter, so it has to go before the test
  // returns.
  PanelHeaderHandler::onHomeClickEvent.RemoveListener(id);
}

// Screens on the context framework: the mediator hears the steps for its own view.
struct PanelView : UIView {};
// Notes each enable and disable with the name of its view's node. The list is static because the
// context creates the mediators and the test holds no pointer to them; it must be cleared before a
// test relies on its content.
struct PanelMediator : UIMediator {
  static inline std::vector<std::string> seen;
  void onViewEnable() override { seen.push_back("enable " + GetView().node().name); }
  void onViewDisable() override { seen.push_back("disable " + GetView().node().name); }
};
struct PanelContext : engine::Context {
  using engine::Context::Context;
  void MapBindings() override { BindMediator<PanelView, PanelMediator>(); }
};

TEST_F(BackNavigation, MediatorsHearStepsForTheirViewAndTheHomeButtonStepsBack) {
  BuildScene([](engine::Scene& s) {
    Node& root = s.Root().AddChild("Screens");
    root.Stretch();
    root.Add<engine::ContextView>().Launch<PanelContext>();
    for (const char* name : {"First", "Second"}) {
      Node& panel = root.AddChild(name);
      panel.Stretch();
      auto& view = panel.Add<PanelView>();
      Node& main = panel.AddChild("Main");
      main.Stretch();
      view.m_mainPanel = main;
      Node& home = panel.AddChild(std::string(name) + "Home");
      home.SetSize({200, 200});
      home.Add<engine::ui::Image>();
      view.m_homeButton = home.Add<engine::ui::Button>();
    }
  });
  PanelMediator::seen.clear();
  // These panels carry no UIInstanceTracker, so the test enters them in the history itself, in the
  // order they would have been visited.
  Tracker::SetSelected(Get("First").InstanceId());
  Tracker::SetSelected(Get("Second").InstanceId());
  ASSERT_TRUE(Tap("SecondHome"));
  // Each mediator reacts only to its own view's id: the panel being left is disabled first, then
  // the one returned to is enabled.
  EXPECT_EQ(PanelMediator::seen, (std::vector<std::string>{"disable Second", "enable First"}));
  Get<PanelView>("Second").OnShow(false);
  // OnShow switches the node set as m_mainPanel.
  EXPECT_FALSE(Get("Screens/Second/Main").ActiveSelf());
}

TEST_F(BackNavigation, TheHomeButtonUnderTheTournamentCanvasFinishesItsTutorialStep) {
  BuildScene([](engine::Scene& s) {
    Node& canvas = s.Root().AddChild("TournamentUICanvas");
    canvas.Add<engine::ui::CanvasGroup>();
    canvas.AddChild("Rules").Add<PanelView>();
    s.Root().AddChild("Elsewhere").AddChild("Other").Add<PanelView>();
  });
  // Step 1 moves on to 2 only for a view with TournamentUICanvas above it. Other sits under a
  // different parent, so its button leaves the value at 1.
  prefs.SetInt("isTournamentTutorial", 1);
  Get<PanelView>("Other").onBackButtonClicked();
  EXPECT_EQ(prefs.GetInt("isTournamentTutorial"), 1);
  Get<PanelView>("Rules").onBackButtonClicked();
  EXPECT_EQ(prefs.GetInt("isTournamentTutorial"), 2);
  // The view has no canvas of its own and finds the one on its ancestor.
  EXPECT_EQ(Get<PanelView>("Rules").canvas(), Get("TournamentUICanvas").Get<engine::ui::CanvasGroup>());
}

}  // namespace
}  // namespace foundation
