// A vertical list 1000 tall in a 400-tall viewport: its content may sit between 0 (top row showing) and 600
// (bottom row showing).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/ui.h"
#include "support/ui_fixture.h"

namespace engine::ui {
namespace {

struct ScrollTest : pf::test::UiFixture {
  ScrollRect* scroll = nullptr;
  Node* content = nullptr;
  Vec2 centre{540, 960};
  std::vector<Vec2> changes;

  void SetUp() override {
    BuildScene([this](Scene& s) {
      Node& view = s.Root().AddChild("View");
      view.sizeDelta = {400, 400};
      view.Add<HitArea>();
      view.Add<RectMask>();
      scroll = &view.Add<ScrollRect>();
      Node& c = view.AddChild("Content");
      c.SetAnchors({0, 1}, {1, 1});
      c.pivot = {0.5f, 1};
      c.sizeDelta = {0, 1000};
      scroll->content = c;
      content = &c;
    });
    scroll->onValueChanged.Add([this](Vec2 v) { changes.push_back(v); });
  }
  float Y() const { return content->anchoredPosition.y; }
  void Flick(float dy) {
    // Fast: the whole move in three frames.
    Drag(centre, centre + Vec2{0, dy}, 3);
  }
};

TEST_F(ScrollTest, DragMovesTheContentWithTheFinger) {
  Drag(centre, centre + Vec2{0, 200}, 20, false);
  EXPECT_FLOAT_EQ(Y(), 200);
  EXPECT_TRUE(scroll->Dragging());
  Release(centre + Vec2{0, 200});
  EXPECT_FALSE(scroll->Dragging());
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - 200.f / 600, 1e-4);
  EXPECT_FALSE(changes.empty());
}

TEST_F(ScrollTest, AFlickGlidesOnAndSlowsDown) {
  Flick(150);
  float released = Y();
  ASSERT_GT(scroll->Velocity().y, 100);
  Advance(0.25);
  float glided = Y();
  EXPECT_GT(glided, released);
  Advance(0.25);
  EXPECT_GT(Y(), glided);
  EXPECT_LT(Y() - glided, glided - released);  // slower
  Advance(5);
  EXPECT_EQ(scroll->Velocity().y, 0);
  EXPECT_LE(Y(), 600.001f);

  scroll->inertia = false;
  content->anchoredPosition.y = 100;
  Flick(150);
  float stopped = Y();
  Advance(0.5);
  EXPECT_FLOAT_EQ(Y(), stopped);
}

TEST_F(ScrollTest, ElasticEndsGiveWayAndSpringBack) {
  // Pulled down past the top: the content follows less than the finger, then returns.
  Drag(centre, centre + Vec2{0, -300}, 10, false);
  EXPECT_LT(Y(), 0);
  EXPECT_GT(Y(), -300);
  Release(centre + Vec2{0, -300});
  Advance(2);
  EXPECT_NEAR(Y(), 0, 0.5);

  // A hard flick past the bottom overshoots and settles at the end.
  content->anchoredPosition.y = 550;
  Flick(300);
  Advance(3);
  EXPECT_NEAR(Y(), 600, 0.5);
}

TEST_F(ScrollTest, ClampedEndsNeverGiveWay) {
  scroll->movementType = ScrollRect::Movement::Clamped;
  Drag(centre, centre + Vec2{0, -300}, 10);
  EXPECT_FLOAT_EQ(Y(), 0);
  content->anchoredPosition.y = 500;
  Flick(300);
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    ASSERT_LE(Y(), 600.001f);
  }
  EXPECT_FLOAT_EQ(Y(), 600);
}

TEST_F(ScrollTest, TheWheelStepsAndStopsAtTheEnds) {
  scroll->scrollSensitivity = 1;
  Wheel(centre, {0, -120});  // scrolls down the list
  EXPECT_FLOAT_EQ(Y(), 120);
  Wheel(centre, {0, 120});
  Wheel(centre, {0, 120});  // already at the top
  EXPECT_FLOAT_EQ(Y(), 0);
  for (int i = 0; i < 10; ++i) Wheel(centre, {0, -120});
  EXPECT_FLOAT_EQ(Y(), 600);
  Frames(30);
  EXPECT_FLOAT_EQ(Y(), 600);
  Wheel({10, 10}, {0, 120});  // outside the view
  EXPECT_FLOAT_EQ(Y(), 600);
}

TEST_F(ScrollTest, NormalizedPositionReadsAndSetsTheScroll) {
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(Y(), 600);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(Y(), 300);
  ASSERT_FALSE(changes.empty());
  EXPECT_FLOAT_EQ(changes.back().y, 0.5f);

  // Content shorter than the view stays at the top.
  content->sizeDelta.y = 200;
  content->anchoredPosition.y = 0;
  Wheel(centre, {0, -120});
  EXPECT_FLOAT_EQ(Y(), 0);
}

}  // namespace
}  // namespace engine::ui
