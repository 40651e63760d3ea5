/*
 * Runs UI widgets in small hand-built scenes: a press effect, copying to the clipboard, a
 * calendar, start-of-game slides, a two-state toggle and a camera panel. A test adds the
 * component, wires its public fields to nodes, then taps, calls methods or lets time pass, and
 * reads the nodes back. Where behaviour is timed, checks are placed before and after the moment a
 * tween or delay should end.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui.h"
#include "foundation/theme/theme.h"
#include "foundation/widgets/calendar_controller.h"
#include "foundation/widgets/copy_to_clipboard.h"
#include "foundation/widgets/enhanced_button.h"
#include "foundation/widgets/game_start_tween_handler.h"
#include "foundation/widgets/toggle_control_script.h"
#include "foundation_fixture.h"

namespace foundation {
namespace {

using engine::Node;
namespace ch = std::chrono;

struct Widgets : pf::test::FoundationFixture {};

TEST_F(Widgets, EnhancedButtonSwellsRaisesAfterTheTweenAndCoolsDown) {
  EnhancedButton* effect = nullptr;
  BuildScene([&](engine::Scene& s) {
    Node& n = s.Root().AddChild("Play");
    n.SetSize({300, 150});
    n.Add<engine::ui::Image>();
    n.Add<engine::ui::Button>();
    effect = &n.Add<EnhancedButton>();
  });
  int pressed = 0, released = 0;
  effect->buttonPressedEvent.Add([&] { ++pressed; });
  effect->buttonReleasedEvent.Add([&] { ++released; });
  pf::test::LogLines log;
  Node& n = Get("Play");
  auto& button = Get<engine::ui::Button>("Play");
  Press({540, 960});
  EXPECT_TRUE(button.Pressed());  // the button beside it still gets the press
  // The event waits for the swell to 1.25, which ends between 0.1 and 0.2 s; it isn't raised at
  // the press itself.
  Advance(0.1);
  EXPECT_EQ(pressed, 0);
  Advance(0.1);
  EXPECT_EQ(pressed, 1);
  EXPECT_NEAR(n.localScale.x, 1.25f, 0.01f);
  Release({540, 960});
  Advance(0.3);
  EXPECT_EQ(released, 1);
  EXPECT_NEAR(n.localScale.x, 1, 0.01f);

  // 0.1 + 0.1 + 0.3 = 0.5 s have passed, so the cooldown still holds and the count stays 1.
  Press({540, 960});  // within 0.9 s of the first press
  Release({540, 960});
  Advance(0.3);
  EXPECT_EQ(pressed, 1);
  EXPECT_TRUE(log.Has("Play Button is On Cool Down  "));

  // Waits out the cooldown, so that the press below fails only because the button isn't
  // interactable.
  Advance(1);
  button.interactable = false;
  Press({540, 960});
  Advance(0.3);
  EXPECT_EQ(pressed, 1);  // not usable when the tween ended
}

TEST_F(Widgets, CopyToClipboardConfirmsAndFinishesWhenItsScreenCloses) {
  CopyToClipboard* copy = nullptr;
  BuildScene([&](engine::Scene& s) {
    Node& n = s.Root().AddChild("Handle");
    n.SetSize({600, 120});
    n.Add<engine::ui::HitArea>();
    copy = &n.Add<CopyToClipboard>();
    copy->text = n.AddChild("Label").Add<engine::ui::Text>("ann#1234");
    Node& field = n.AddChild("Field");
    copy->inputField = field.Add<engine::ui::InputField>();
  });
  Frames(1);
  EXPECT_FALSE(Get("Field").ActiveSelf());
  ASSERT_TRUE(Tap("Handle"));
  EXPECT_EQ(system.clipboard, "ann#1234");
  auto& label = Get<engine::ui::Text>("Label");
  EXPECT_EQ(label.text, CopyToClipboard::kConfirmation);
  // Emptied so that a second copy would show: the tap still lands, but copies nothing.
  system.clipboard.clear();
  ASSERT_TRUE(Tap("Handle"));  // during the confirmation: nothing
  EXPECT_EQ(system.clipboard, "");
  Advance(1.6);
  EXPECT_EQ(label.text, "ann#1234");
  EXPECT_FALSE(copy->Blocked());

  ASSERT_TRUE(Tap("Handle"));
  // The confirmation is still pending here and must not write to a label that no longer exists.
  Get("Handle").Destroy();
  Advance(2);  // the confirmation ends without its screen
  EXPECT_EQ(Find("Handle"), nullptr);
}

struct Calendar : Widgets {
  CalendarController* calendar = nullptr;
  engine::ui::Text* target = nullptr;
  void Build(ch::year_month_day month) {
    BuildScene([&, month](engine::Scene& s) {
      Node& panel = s.Root().AddChild("CalendarPanel");
      calendar = &panel.Add<CalendarController>();
      calendar->_calendarPanel = panel;
      calendar->_yearNumText = panel.AddChild("Year").Add<engine::ui::Text>();
      calendar->_monthNumText = panel.AddChild("Month").Add<engine::ui::Text>();
      Node& grid = panel.AddChild("Grid");
      auto cell = [](Node& parent) -> Node& {
        Node& item = parent.AddChild("Item");
        item.SetSize({30, 24});
        item.Add<CalendarDateItem>();
        item.AddChild("Day").Add<engine::ui::Text>();
        return item;
      };
      // _item is a sample cell and itemTemplate a way to make more like it; the controller ends up
      // with 42, six weeks of seven days.
      calendar->_item = cell(grid);
      calendar->itemTemplate = cell;
      calendar->_dateTime = month;
      target = &s.Root().AddChild("Birthday").Add<engine::ui::Text>();
    });
  }
  // Returns the indexes of the active cells. The first is the month's starting weekday, counted
  // from Sunday as 0, and the number of entries is the month's length. It reads 42 cells
  // unchecked, so _dateItems must be that long.
  std::vector<int> Shown() {
    std::vector<int> out;
    for (int i = 0; i < 42; ++i)
      if (calendar->_dateItems[i]->ActiveSelf()) out.push_back(i);
    return out;
  }
};

TEST_F(Calendar, LaysMonthsOutFromTheirWeekday) {
  Build(ch::year{2024} / 9 / 10);  // 1 September 2024 was a Sunday
  ASSERT_EQ(calendar->_dateItems.size(), 42u);
  EXPECT_FALSE(Get("CalendarPanel").ActiveSelf());
  EXPECT_EQ(Shown().front(), 0);
  EXPECT_EQ(Shown().size(), 30u);
  EXPECT_EQ(calendar->_dateItems[1]->name, "Item2");
  EXPECT_EQ(calendar->_dateItems[41]->name, "Item42");
  engine::Vec3 p0 = calendar->_dateItems[0]->LocalPosition(), p8 = calendar->_dateItems[8]->LocalPosition();
  // Cell 8 is one column right and one row down from cell 0, so the pitch is the 30 × 24 cell plus
  // 1 each way, with y falling.
  EXPECT_FLOAT_EQ(p8.x - p0.x, 31);
  EXPECT_FLOAT_EQ(p8.y - p0.y, -25);

  calendar->_dateTime = ch::year{2024} / 6 / 1;  // a Saturday
  calendar->CreateCalendar();
  EXPECT_EQ(Shown().front(), 6);
  EXPECT_EQ(Get<engine::ui::Text>("CalendarPanel/Grid/Item7/Day").text, "1");

  calendar->_dateTime = ch::year{2024} / 1 / 31;
  // 31 January has no counterpart in February: the month must become 2, not spill into March, and
  // show the 29 days of a leap year. A year back, the 29 cells become 28.
  calendar->MonthNext();
  EXPECT_EQ(calendar->_monthNumText->text, "2");
  EXPECT_EQ(Shown().size(), 29u);
  calendar->YearPrev();
  EXPECT_EQ(calendar->_yearNumText->text, "2023");
  EXPECT_EQ(Shown().size(), 28u);
}

TEST_F(Calendar, PickingADayWritesItIntoTheTarget) {
  Build(ch::year{2024} / 3 / 15);  // 1 March 2024 was a Friday: day 7 is cell 11
  calendar->ShowCalendar(*target);
  EXPECT_TRUE(Get("CalendarPanel").ActiveSelf());
  calendar->_dateItems[11]->Get<CalendarDateItem>()->OnDateItemClick();
  EXPECT_EQ(target->text, "7-3-2024");
  EXPECT_FALSE(Get("CalendarPanel").ActiveSelf());
}

TEST_F(Widgets, SlidesMoveTheBannerAndHandAndCallBackWhenTheyEnd) {
  GameStartTweenHandler* slides = nullptr;
  BuildScene([&](engine::Scene& s) {
    Node& n = s.Root().AddChild("Slides");
    slides = &n.Add<GameStartTweenHandler>();
    slides->m_playerVs = n.AddChild("Versus");
    Node& hand = n.AddChild("Hand");
    hand.SetSize({1080, 400});
    slides->m_handCardsRect = hand;
    slides->m_titleText = n.AddChild("Title").Add<engine::ui::Text>();
  });
  int done = 0;
  // This direction value neither moves the node nor calls back, so done is still 0 when the next
  // slide starts.
  slides->Slide(Get("Versus"), 300, 0, static_cast<SlideDirection>(2), [&] { ++done; });
  Advance(1);
  EXPECT_EQ(done, 0);
  EXPECT_FLOAT_EQ(Get("Versus").anchoredPosition.x, 0);

  slides->LetsStart("Match on!", [&] { ++done; });
  EXPECT_EQ(slides->m_titleText->text, "Match on!");
  // The start slide ends between 0.9 and 1 s: the banner goes out to x 1200 and the hand comes up
  // to 200, half its height of 400.
  Advance(0.9);
  EXPECT_EQ(done, 0);
  Advance(0.1);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(Get("Versus").anchoredPosition.x, 1200);
  EXPECT_FLOAT_EQ(Get("Hand").anchoredPosition.y, 200);

  slides->DoInningsDoneAnimation([&] { ++done; }, "Innings break");
  // The callback comes while the banner is in view at 0; it leaves for 1200 again later, so the
  // callback doesn't mark the end of the animation.
  Advance(0.85);
  EXPECT_FLOAT_EQ(Get("Versus").anchoredPosition.x, 0);
  EXPECT_EQ(done, 2);
  EXPECT_FLOAT_EQ(Get("Hand").anchoredPosition.y, -200);
  Advance(2);
  EXPECT_FLOAT_EQ(Get("Versus").anchoredPosition.x, 1200);

  bool waited = false;
  slides->Wait(0.5f, [&] { waited = true; });
  Advance(0.4);
  EXPECT_FALSE(waited);
  Advance(0.2);
  EXPECT_TRUE(waited);
}

TEST_F(Widgets, ToggleShowsItsStateAndMiniCamFollowsItsEnabledState) {
  ToggleControlScript* toggle = nullptr;
  MiniCam* cam = nullptr;
  BuildScene([&](engine::Scene& s) {
    Node& n = s.Root().AddChild("Toggle");
    toggle = &n.Add<ToggleControlScript>();
    toggle->image = n.Add<engine::ui::Image>();
    toggle->myButton = n.AddChild("On").Add<engine::ui::Button>();
    toggle->otherButton = n.AddChild("Off").Add<engine::ui::Button>();
    toggle->newImage = std::make_shared<engine::Sprite>();
    toggle->oldImage = std::make_shared<engine::Sprite>();
    Node& c = s.Root().AddChild("Cam");
    cam = &c.Add<MiniCam>();
    cam->miniCamPanel = s.Root().AddChild("CamPanel");
  });
  Frames(1);
  EXPECT_EQ(toggle->image->sprite, toggle->oldImage);
  EXPECT_TRUE(toggle->myButton->interactable);
  EXPECT_FALSE(toggle->otherButton->interactable);
  // The field is picked up by a frame update, so the image and the two buttons follow after the
  // next frame.
  toggle->isOn = true;
  Frames(1);
  EXPECT_EQ(toggle->image->sprite, toggle->newImage);
  EXPECT_FALSE(toggle->myButton->interactable);
  EXPECT_TRUE(toggle->otherButton->interactable);

  int on = 0, off = 0;
  cam->OnMiniCamEnabled.Add([&] { ++on; });
  cam->OnMiniCamDisabled.Add([&] { ++off; });
  cam->SetEnabled(false);
  EXPECT_FALSE(Get("CamPanel").ActiveSelf());
  cam->SetEnabled(true);
  EXPECT_TRUE(Get("CamPanel").ActiveSelf());
  EXPECT_EQ(on, 1);
  EXPECT_EQ(off, 1);
  // The listener refers to off, a local that ends with this test body, before the fixture does.
  cam->OnMiniCamDisabled.Clear();  // the teardown disables it once more
}

}  // namespace
}  // namespace foundation
