/*
 * Exercises the pages around the game: the loading page that leads to the hub, the exit panel, and
 * the marker components. The pages are built by the real builder functions inside a test scene and
 * start hidden. Loading runs over several frames and ends by replacing the scene, so whatever the
 * page showed has to be collected while it still exists.
 */
#include "foundation/shell/shell_pages.h"

#include <gtest/gtest.h>

#include "engine/ui/ui.h"
#include "foundation_fixture.h"

namespace foundation {
namespace {

using engine::Node;

struct Shell : pf::test::FoundationFixture {};

TEST_F(Shell, LoadingPageShowsRisingProgressAndEndsInTheHub) {
  bool hubBuilt = false;
  // The hub must be registered before loading starts, as the page switches to it by name.
  runtime.Scenes().Register(std::string(kHubSceneName), [&](engine::Scene& s) {
    hubBuilt = true;
    s.Root().AddChild("Hub");
  });
  LoadingPageHandler* page = nullptr;
  BuildScene([&](engine::Scene& s) { page = &BuildLoadingPage(s.Root()); }, "TicTacToe");
  EXPECT_FALSE(Get("LoadingPage").ActiveSelf());
  EXPECT_EQ(LoadingPageHandler::Instance(), page);
  page->LoadScene("StartScene_Portrait");
  EXPECT_TRUE(Get("LoadingPage").ActiveSelf());
  EXPECT_FLOAT_EQ(page->LoadingBar->fillAmount, 0);
  EXPECT_TRUE(page->LoadingActivated);
  // Read before the frame's scene loads replace the page.
  struct Watcher : engine::Component {
    engine::Ref<engine::ui::Text> text;
    std::vector<std::string> seen;
    // Runs late in the frame, after the page has set its text, and keeps only changes. The
    // reference tests false once the page is gone, so nothing is read from a destroyed label.
    void OnLateUpdate() override {
      if (text && (seen.empty() || seen.back() != text->text)) seen.push_back(text->text);
    }
  };
  // Placed in the persistent scene so that the watcher and its list survive the switch to the hub.
  auto& watcher = runtime.Scenes().Persistent().Root().AddChild("Watcher").Add<Watcher>();
  watcher.text = page->LoadingTxt;
  // The limit of ten frames makes a load that never finishes fail below instead of hanging.
  for (int i = 0; i < 10 && !hubBuilt; ++i) Frames(1);
  std::vector<std::string> texts = watcher.seen;
  Frames(2);
  EXPECT_TRUE(hubBuilt);
  EXPECT_EQ(texts.front(), "Loading 0%");
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Loading 30%"), texts.end());
  ASSERT_NE(runtime.Scenes().ActiveScene(), nullptr);
  EXPECT_EQ(runtime.Scenes().ActiveScene()->Name(), kHubSceneName);
  EXPECT_EQ(Find("LoadingPage"), nullptr);
}

TEST_F(Shell, ExitPanelRunsItsListenersThenHides) {
  ExitPanel* panel = nullptr;
  BuildScene([&](engine::Scene& s) {
    panel = &BuildExitPanel(s.Root(), "LeavePanel", "Leave?", "The match ends.");
  });
  Node& root = Get("LeavePanel");
  EXPECT_FALSE(root.ActiveSelf());
  root.SetActive(true);
  Frames(1);
  // The No button hides the panel without any listener being added.
  ASSERT_TRUE(Tap("NoButtonClick"));
  EXPECT_FALSE(root.ActiveSelf());
  int yes = 0;
  // Added only after the No tap, so the count of 1 comes from the single Yes tap.
  panel->YesButtonClickCallback.Add(*panel, [&] { ++yes; });
  root.SetActive(true);
  Frames(1);
  ASSERT_TRUE(Tap("YesButtonClick"));
  EXPECT_EQ(yes, 1);
  EXPECT_FALSE(root.ActiveSelf());
}

TEST_F(Shell, MarkersKeepTheirObjectsAndInstances) {
  BuildScene([](engine::Scene& s) {
    s.Root().AddChild("Kept").Add<DontDestroy>();
    s.Root().AddChild("Screen").AddChild("Nested").Add<DontDestroy>();
    s.Root().AddChild("InGame").Add<BackHandler_InGame>();
  });
  EXPECT_NE(BackHandler_InGame::Instance(), nullptr);
  EXPECT_TRUE(Get("Kept").GetScene()->Persistent());
  EXPECT_FALSE(Get("Nested").GetScene()->Persistent());  // only a top-level object can outlive its scene
}

}  // namespace
}  // namespace foundation
