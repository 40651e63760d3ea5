// Pointer routing: what a point hits (overlap, groups, masks, additive scenes), what can be tapped, click
// against drag, pressed and disabled looks, listeners that outlive their owners, and the back key.
#include <gtest/gtest.h>

#include "engine/ui/ui.h"
#include "support/ui_fixture.h"

namespace engine::ui {
namespace {

// Adds a child that can be hit, since its image takes pointers. With the default anchors `at` is
// the offset from the parent's middle, so {0, 0} on a scene's root is `centre` on the screen.
Node& Box(Node& parent, std::string name, Vec2 at, Vec2 size) {
  Node& n = parent.AddChild(std::move(name));
  n.anchoredPosition = at;
  n.sizeDelta = size;
  n.Add<Image>(Color::Hex("#16264D"));
  return n;
}

// The button sits on the same node as the box's image, which is the image its state colours show
// on.
Button& MakeButton(Node& parent, std::string name, Vec2 at, Vec2 size = {200, 200}) {
  Node& n = Box(parent, std::move(name), at, size);
  return n.Add<Button>();
}

struct Counter : Component {
  int clicks = 0;
  void Count() { ++clicks; }
};

struct EventsTest : pf::test::UiFixture {
  Vec2 centre{540, 960};
  void BuildTwoButtons() {
    BuildScene([](Scene& s) {
      Box(s.Root(), "Background", {}, {1080, 1920});
      MakeButton(s.Root(), "A", {0, 0});
      MakeButton(s.Root(), "B", {150, 0});  // drawn later, so on top where they overlap
    });
  }
};

TEST_F(EventsTest, TheTopmostGraphicTakesThePointer) {
  BuildTwoButtons();
  // A covers x from 440 to 640 and B from 590 to 790. The overlap point at 615 lies in both, and
  // 490 lies in A alone.
  Vec2 overlap = centre + Vec2{75, 0}, onlyA = centre - Vec2{50, 0};
  EXPECT_EQ(events.HitTest(overlap), &Get("B"));
  EXPECT_EQ(events.HitTest(onlyA), &Get("A"));
  EXPECT_EQ(events.HitTest({10, 10}), &Get("Background"));

  // Three ways to take B out of the pointer's path follow: its image, its group and its whole
  // node. The first two are undone before the next, so each is seen to work by itself.
  Get<Image>("B").raycastTarget = false;
  EXPECT_EQ(events.HitTest(overlap), &Get("A"));
  Get<Image>("B").raycastTarget = true;

  auto& group = Get("B").Add<CanvasGroup>();
  group.blocksRaycasts = false;
  EXPECT_EQ(events.HitTest(overlap), &Get("A"));
  group.blocksRaycasts = true;

  Get("B").SetActive(false);
  EXPECT_EQ(events.HitTest(overlap), &Get("A"));
  EXPECT_FALSE(CanTap("B"));
}

TEST_F(EventsTest, CoveredDisabledAndOffScreenControlsCantBeTapped) {
  BuildScene([](Scene& s) {
    MakeButton(s.Root(), "Covered", {-300, 0});
    // Added after "Covered", so it lies on top, and at 300 square it hides the 200 square button
    // completely.
    Box(s.Root(), "Cover", {-300, 0}, {300, 300});
    MakeButton(s.Root(), "Disabled", {0, 300}).interactable = false;
    Node& group = s.Root().AddChild("Group");
    // The group's flag has to reach the button below it, whose own `interactable` is left alone.
    group.Add<CanvasGroup>().interactable = false;
    MakeButton(group, "InDisabledGroup", {0, -300});
    MakeButton(s.Root(), "OffScreen", {2000, 0});
    Node& ok = MakeButton(s.Root(), "Ok", {300, 0}).node();
    Node& label = ok.AddChild("Label");
    label.Stretch();
    label.Add<Text>("OK");
  });
  for (const char* name : {"Covered", "Disabled", "InDisabledGroup", "OffScreen"})
    EXPECT_FALSE(CanTap(name)) << name;
  EXPECT_TRUE(CanTap("Ok"));
  EXPECT_TRUE(CanTap("Label"));  // a label's tap is its button's

  int clicks = 0;
  Get<Button>("Disabled").OnClick([&] { ++clicks; });
  TapAt(Get("Disabled").WorldPosition().XY());
  EXPECT_EQ(clicks, 0);  // a disabled button still takes the tap, and ignores it
  Get<Button>("Disabled").interactable = true;
  EXPECT_TRUE(Tap("Disabled"));
  EXPECT_EQ(clicks, 1);
}

// The button reaches from x 240 to 840, but its masked parent only from 440 to 640. The point at
// 590 is in both; the one at 790 is on the button yet outside the mask, and with nothing behind it
// the hit is null.
TEST_F(EventsTest, MasksClipHitsToTheirRectangle) {
  BuildScene([](Scene& s) {
    Node& view = Box(s.Root(), "View", {}, {200, 200});
    view.Add<RectMask>();
    MakeButton(view, "Long", {0, 0}, {600, 100});
  });
  EXPECT_EQ(events.HitTest(centre + Vec2{50, 0}), &Get("Long"));
  EXPECT_EQ(events.HitTest(centre + Vec2{250, 0}), nullptr);
}

TEST_F(EventsTest, AnAdditiveSceneBlocksTheScenesBelowIt) {
  BuildTwoButtons();
  runtime.Scenes().Register("Popup", [](Scene& s) { MakeButton(s.Root(), "Close", {0, 500}, {300, 120}); });
  Scene& popup = runtime.Scenes().LoadNow("Popup", LoadMode::Additive);
  Frames(1);
  EXPECT_TRUE(CanTap("Close"));
  EXPECT_FALSE(CanTap("A"));
  // A lies at this point, but the popup scene above blocks input, even where it has no graphic of
  // its own.
  EXPECT_EQ(events.HitTest(centre), nullptr);

  popup.blocksInputBelow = false;
  EXPECT_TRUE(CanTap("A"));

  // The persistent scene lies over everything and blocks nothing around its own graphics.
  Node& toast = Box(runtime.Scenes().Persistent().Root(), "Toast", {0, 500}, {100, 100});
  // The toast lies over the middle of "Close", so that button can't be tapped any more, while A,
  // away from the toast, still can.
  EXPECT_EQ(events.HitTest(centre + Vec2{0, 500}), &toast);
  EXPECT_FALSE(CanTap("Close"));
  EXPECT_TRUE(CanTap("A"));
}

TEST_F(EventsTest, AClickNeedsTheReleaseOnTheSameControlWithoutADrag) {
  BuildTwoButtons();
  int a = 0, b = 0;
  Get<Button>("A").OnClick([&] { ++a; });
  Get<Button>("B").OnClick([&] { ++b; });
  Vec2 onlyA = centre - Vec2{50, 0};

  Press(onlyA);
  MoveTo(onlyA + Vec2{5, 0});  // under the drag threshold
  Release(onlyA + Vec2{5, 0});
  EXPECT_EQ(a, 1);

  Press(onlyA);
  // x is 740 here, inside B only. The press began on A, so neither button gets a click.
  Release(centre + Vec2{200, 0});  // let go over B
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  // One sound for the two presses: the release over the other button plays none.
  EXPECT_EQ(audio.effects, std::vector<std::string>{"ButtonClick_06"});
}

TEST_F(EventsTest, ADragGoesToTheScrollViewAndCancelsTheButtonsClick) {
  BuildScene([](Scene& s) {
    Node& view = Box(s.Root(), "View", {}, {600, 600});
    view.Add<RectMask>();
    auto& scroll = view.Add<ScrollRect>();
    Node& content = view.AddChild("Content");
    // Anchored and pivoted at the top edge, so a y of 0 is the unscrolled position and scrolling
    // down the list raises y.
    content.SetAnchors({0, 1}, {1, 1});
    content.pivot = {0.5f, 1};
    content.sizeDelta = {0, 2000};
    scroll.content = content;
    Node& row = MakeButton(content, "Row", {0, -300}, {600, 200}).node();
    // Anchored anew to the top of the content, the row has its centre 300 below the top of the
    // view. The view is 600 high, so the row starts in its middle, visible and free to press.
    row.SetAnchors({0.5f, 1}, {0.5f, 1});
  });
  int clicks = 0;
  auto& row = Get<Button>("Row");
  row.OnClick([&] { ++clicks; });
  Vec2 at = Get("Row").WorldPosition().XY();

  Press(at);
  EXPECT_TRUE(row.Pressed());
  EXPECT_EQ(Get<Image>("Row").stateTint, row.pressedColor);
  MoveTo(at + Vec2{0, 30});
  EXPECT_FALSE(row.Pressed());  // the press became a drag
  MoveTo(at + Vec2{0, 100});
  Release(at + Vec2{0, 100});
  EXPECT_EQ(clicks, 0);
  // The content moved by the full 100, with nothing taken off for the drag threshold. At 2000 high
  // in a view of 600 it has 1400 to scroll, so no limit comes into play.
  EXPECT_FLOAT_EQ(Get("Content").anchoredPosition.y, 100);
}

// Follows the pointer; lets pointers through while dragged so that the slot below gets the drop.
struct Dragged : Component, IBeginDrag, IDrag, IEndDrag {
  int ends = 0;
  // The node must also hold a CanvasGroup, since the result of Get is used without a check.
  // Nothing here turns the flag back on after the drag; the test does that itself.
  void OnBeginDrag(PointerEventData&) override { node().Get<CanvasGroup>()->blocksRaycasts = false; }
  void OnDrag(PointerEventData& e) override { node().SetWorldPosition({e.position.x, e.position.y, 0}); }
  void OnEndDrag(PointerEventData&) override { ++ends; }
};
struct Slot : Component, IDrop {
  std::vector<std::string> drops;
  // When set, the slot drops the drag from inside OnDrop, before the event system would go on to
  // OnEndDrag.
  bool settle = false;
  void OnDrop(PointerEventData& e) override {
    drops.push_back(e.pointerDrag ? e.pointerDrag->name : "none");
    if (settle) EventSystem::Of(GetRuntime())->ForgetDrag(e.pointerId);
  }
};

TEST_F(EventsTest, TheNodeUnderADraggedOneTakesTheDropBeforeTheEndOfDrag) {
  BuildScene([](Scene& s) {
    Box(s.Root(), "Slot", {0, 400}, {300, 300}).Add<Slot>();
    Node& card = Box(s.Root(), "Card", {0, -400}, {200, 200});
    card.Add<CanvasGroup>();
    card.Add<Dragged>();
  });
  auto& slot = Get<Slot>("Slot");
  auto& card = Get<Dragged>("Card");
  Vec2 from = Get("Card").WorldPosition().XY(), to = Get("Slot").WorldPosition().XY();
  Drag(from, to);
  EXPECT_EQ(slot.drops, std::vector<std::string>{"Card"});
  EXPECT_EQ(card.ends, 1);

  // A slot that settles the card ends the drag there: no end of drag follows.
  slot.settle = true;
  // The first drag left the card letting pointers through; without this it couldn't be picked up
  // again.
  Get<CanvasGroup>("Card").blocksRaycasts = true;
  // Takes the card back to its empty starting place. No slot is there, so `drops` stays at 1, but
  // the drag ends normally and `ends` becomes 2. The next drag is settled by the slot: `drops`
  // becomes 2 and `ends` stays at 2.
  Drag(to, from);
  Get<CanvasGroup>("Card").blocksRaycasts = true;
  Drag(from, to);
  EXPECT_EQ(slot.drops.size(), 2u);
  EXPECT_EQ(card.ends, 2);
}

TEST_F(EventsTest, TogglesInAGroupKeepOneOnAndSlidersFollowTheFinger) {
  BuildScene([](Scene& s) {
    auto& group = s.Root().AddChild("Tabs").Add<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      Node& n =
          Box(s.Root(), "Tab" + std::to_string(i), {-300.f + 300.f * static_cast<float>(i), 600}, {200, 120});
      auto& mark = n.AddChild("Mark").Add<Image>();
      mark.raycastTarget = false;
      auto& t = n.Add<Toggle>();
      t.checkmark = mark;
      t.SetGroup(&group);
    }
    Node& track = Box(s.Root(), "Volume", {0, -300}, {400, 60});
    auto& slider = track.Add<Slider>();
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    Node& fill = track.AddChild("Fill");
    fill.Stretch();
    slider.fillRect = fill;
  });
  std::vector<bool> changes;
  // Listens to Tab0 only. It hears true from its own tap and false when the tap on Tab2 turns it
  // off through the group.
  Get<Toggle>("Tab0").onValueChanged.Add([&](bool on) { changes.push_back(on); });
  ASSERT_TRUE(Tap("Tab0"));
  ASSERT_TRUE(Tap("Tab2"));
  EXPECT_FALSE(Get<Toggle>("Tab0").IsOn());
  EXPECT_TRUE(Get<Toggle>("Tab2").IsOn());
  EXPECT_FALSE(Get("Tab0").Find("Mark")->Get<Image>()->Enabled());
  ASSERT_TRUE(Tap("Tab2"));  // the one that is on stays on
  EXPECT_TRUE(Get<Toggle>("Tab2").IsOn());
  EXPECT_EQ(Get("Tabs").Get<ToggleGroup>()->ActiveToggle(), &Get<Toggle>("Tab2"));
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));

  auto& slider = Get<Slider>("Volume");
  std::vector<float> values;
  slider.onValueChanged.Add([&](float v) { values.push_back(v); });
  // The left end of the track, which is 400 wide and stands for 0 to 10.
  Vec2 left = centre + Vec2{-200, -300};
  // The press at 100 of 400 is 2.5, rounded to 3 before any movement. The end at 310 is 7.75,
  // rounded to 8, and the fill shows the rounded value, 8 of 10.
  Drag(left + Vec2{100, 0}, left + Vec2{310, 0}, 3);
  EXPECT_EQ(slider.Value(), 8);  // 310 of 400, to whole numbers
  EXPECT_EQ(values.front(), 3);  // from the press on
  EXPECT_FLOAT_EQ(Get("Fill").anchorMax.x, 0.8f);
}

TEST_F(EventsTest, ButtonsShowDisabledStateAndDoubleClicksCount) {
  BuildTwoButtons();
  auto& a = Get<Button>("A");
  a.interactable = false;
  // The tint follows `interactable` when a frame runs, so each change needs one before the check.
  Frames(1);
  EXPECT_EQ(Get<Image>("A").stateTint, a.disabledColor);
  a.interactable = true;
  Frames(1);
  EXPECT_EQ(Get<Image>("A").stateTint, a.normalColor);

  struct Clicks : Component, IPointerClick {
    std::vector<int> counts;
    void OnPointerClick(PointerEventData& e) override { counts.push_back(e.clickCount); }
  };
  auto& clicks = Get("Background").Add<Clicks>();
  TapAt({10, 10});
  // Two units beside the first tap still makes a double click; after the second's pause below, the
  // same spot counts from 1 again.
  TapAt({12, 10});
  Advance(1);
  TapAt({12, 10});
  EXPECT_EQ(clicks.counts, (std::vector<int>{1, 2, 1}));

  // A button that spends takes a double (or triple) tap as one tap, and a tap after a pause as another.
  int a_clicks = 0, b_clicks = 0;
  a.OnClick([&] { ++a_clicks; });
  Get<Button>("B").OnClick([&] { ++b_clicks; });
  a.oneTapAtATime = true;
  Vec2 onlyA = centre - Vec2{50, 0}, onlyB = centre + Vec2{200, 0};
  for (int i = 0; i < 3; ++i) TapAt(onlyA);
  for (int i = 0; i < 3; ++i) TapAt(onlyB);
  Advance(1);
  TapAt(onlyA);
  // The three quick taps count as one and the tap after the pause as another. B, without
  // `oneTapAtATime`, takes all three of its taps.
  EXPECT_EQ(a_clicks, 2);
  EXPECT_EQ(b_clicks, 3);
}

TEST_F(EventsTest, TheSecondTapOfADoubleTapDoesntReachWhatTheFirstOpened) {
  // A opens B over itself, as a button opens a popup whose own button sits where the finger is.
  BuildScene([](Scene& s) {
    MakeButton(s.Root(), "A", {0, 0});
    // Same place and size as A but added later, so once shown it lies on top and takes what is
    // aimed at A.
    MakeButton(s.Root(), "B", {0, 0}).node().SetActive(false);
  });
  auto& a = Get<Button>("A");
  auto& b = Get<Button>("B");
  int opened = 0, b_clicks = 0;
  a.OnClick([&] {
    ++opened;
    b.node().SetActive(true);
  });
  b.OnClick([&] { ++b_clicks; });
  TapAt(centre);
  TapAt(centre);
  // The second tap lands on B, which now covers A, so A isn't clicked again. B ignores it as the
  // rest of a double tap, though its `oneTapAtATime` was never set.
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(b_clicks, 0);
  // A tap of its own, after the double tap's time, reaches it.
  Advance(1);
  TapAt(centre);
  EXPECT_EQ(b_clicks, 1);
}

TEST_F(EventsTest, ListenersEndWithTheirOwners) {
  BuildTwoButtons();
  Node& owner = Get("Background").AddChild("Owner");
  auto& counter = owner.Add<Counter>();
  Ref<Counter> ref(counter);
  auto& a = Get<Button>("A");
  // This listener belongs to a component and the next one to its node, so destroying the node has
  // to end both.
  a.OnClick(counter, &Counter::Count);
  int plain = 0;
  a.OnClick(owner, [&] { ++plain; });
  a.Click();
  EXPECT_EQ(counter.clicks, 1);
  owner.Destroy();
  // The destroyed node's components are gone once a frame has run. `counter` is a plain reference
  // and must not be used from here on; `ref` can still be asked.
  Frames(1);
  ASSERT_FALSE(ref);
  a.Click();
  EXPECT_EQ(plain, 1);
  // Both listeners have left the list, rather than staying in it as dead entries that are skipped.
  EXPECT_EQ(a.onClick.Count(), 0);
}

TEST_F(EventsTest, OneBackPressIsOneStepForTheNewestHandler) {
  BuildTwoButtons();
  std::vector<std::string> calls;
  Node& screen = Get("A");
  Node& popup = Get("B");
  // A handler returns true when it has used the press, which ends the search, and false to let the
  // next older one have it. The newest is asked first, so "passes" is called, then "popup", and
  // "screen" isn't reached.
  events.AddBackHandler(screen, [&] {
    calls.push_back("screen");
    return true;
  });
  int popupId = events.AddBackHandler(popup, [&] {
    calls.push_back("popup");
    return true;
  });
  events.AddBackHandler(popup, [&] {
    calls.push_back("passes");
    return false;
  });
  Key(engine::Key::Back);
  EXPECT_EQ(calls, (std::vector<std::string>{"passes", "popup"}));
  // Two ways for a handler to end: this one is removed by its id, and the one that passes goes
  // with its owner below. Only the screen's handler is left for the second press.
  events.RemoveBackHandler(popupId);
  popup.Destroy();
  Frames(1);
  calls.clear();
  Key(engine::Key::Back);
  EXPECT_EQ(calls, std::vector<std::string>{"screen"});
}

}  // namespace
}  // namespace engine::ui
