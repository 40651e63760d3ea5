// Layout groups, fitters and elements: where each child ends up, as a rectangle measured from its parent's
// top-left corner (x right, y down).
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/ui.h"
#include "support/ui_fixture.h"

namespace engine::ui {
namespace {

struct Placed {
  float x, y, w, h;
  bool operator==(const Placed&) const = default;
};

void PrintTo(const Placed& p, std::ostream* os) {
  *os << "{" << p.x << ", " << p.y << ", " << p.w << ", " << p.h << "}";
}

Placed FromTopLeft(const Node& child) {
  Rect pr = child.Parent()->LocalRect();
  Vec3 p = child.LocalPosition();
  Rect r = child.LocalRect();
  auto round = [](float v) { return std::round(v * 100) / 100; };
  return {round(p.x + r.x - pr.x), round(pr.Top() - (p.y + r.Top())), round(r.w), round(r.h)};
}

// A child asking for a size through a layout element.
Node& Item(Node& parent, float w, float h, float flexW = -1, float minW = -1) {
  Node& n = parent.AddChild("Item" + std::to_string(parent.ChildCount()));
  n.sizeDelta = {33, 44};
  auto& e = n.Add<LayoutElement>();
  e.preferredWidth = w;
  e.preferredHeight = h;
  e.flexibleWidth = flexW;
  e.minWidth = minW;
  return n;
}

struct LayoutTest : pf::test::UiFixture {
  Node& Panel(Vec2 size) {
    Node& n = runtime.Scenes().Persistent().Root().AddChild("Panel");
    n.sizeDelta = size;
    return n;
  }
  std::vector<Placed> Run(Node& panel) {
    events.UpdateLayout();
    std::vector<Placed> out;
    for (Node* c : panel.Children()) out.push_back(FromTopLeft(*c));
    return out;
  }
};

TEST_F(LayoutTest, GroupsPlaceTheirChildren) {
  struct Case {
    const char* name;
    Vec2 panel;
    std::function<void(Node&)> build;
    std::vector<Placed> expected;
  };
  auto column = [](Node& p) -> VerticalLayout& {
    auto& v = p.Add<VerticalLayout>();
    v.padding = {10, 10, 10, 10};
    v.spacing = 5;
    Item(p, 100, 50);
    Item(p, 120, 100);
    Item(p, 80, 150);
    return v;
  };
  const Case cases[] = {
      {"column",
       {300, 400},
       [&](Node& p) { column(p); },
       {{10, 10, 100, 50}, {10, 65, 120, 100}, {10, 170, 80, 150}}},
      {"column filling the width",
       {300, 400},
       [&](Node& p) { column(p).childForceExpandWidth = true; },
       {{10, 10, 280, 50}, {10, 65, 280, 100}, {10, 170, 280, 150}}},
      {"column centred",
       {300, 400},
       [&](Node& p) { column(p).childAlignment = TextAnchor::MiddleCenter; },
       {{100, 45, 100, 50}, {90, 100, 120, 100}, {110, 205, 80, 150}}},
      {"column sharing spare height",
       {300, 400},
       [&](Node& p) { column(p).childForceExpandHeight = true; },
       {{10, 10, 100, 73.33f}, {10, 88.33f, 120, 123.33f}, {10, 216.67f, 80, 173.33f}}},
      {"row with one flexible child",
       {300, 100},
       [](Node& p) {
         p.Add<HorizontalLayout>();
         Item(p, 50, 40);
         Item(p, 50, 40, 1);
         Item(p, 50, 40);
       },
       {{0, 0, 50, 40}, {50, 0, 200, 40}, {250, 0, 50, 40}}},
      {"row too narrow shrinks toward minimum sizes",
       {100, 100},
       [](Node& p) {
         p.Add<HorizontalLayout>();
         for (int i = 0; i < 3; ++i) Item(p, 50, 40, -1, 20);
       },
       {{0, 0, 33.33f, 40}, {33.33f, 0, 33.33f, 40}, {66.67f, 0, 33.33f, 40}}},
      {"row not controlling sizes only moves",
       {300, 100},
       [](Node& p) {
         auto& h = p.Add<HorizontalLayout>();
         h.controlChildWidth = h.controlChildHeight = false;
         h.spacing = 10;
         h.childAlignment = TextAnchor::MiddleLeft;
         Item(p, 50, 40);
         Item(p, 50, 40);
       },
       {{0, 28, 33, 44}, {43, 28, 33, 44}}},
      {"row skips ignored and inactive children",
       {300, 100},
       [](Node& p) {
         p.Add<HorizontalLayout>();
         Item(p, 50, 40);
         Node& hand = Item(p, 50, 40);
         hand.Get<LayoutElement>()->ignoreLayout = true;
         hand.anchoredPosition = {0, 0};
         Item(p, 50, 40).SetActive(false);
         Item(p, 60, 40);
       },
       {{0, 0, 50, 40}, {133.5f, 28, 33, 44}, {133.5f, 28, 33, 44}, {50, 0, 60, 40}}},
      {"grid of three columns",
       {400, 400},
       [](Node& p) {
         auto& g = p.Add<GridLayout>();
         g.cellSize = {100, 80};
         g.spacing = {10, 20};
         g.constraint = GridLayout::Constraint::FixedColumnCount;
         g.constraintCount = 3;
         for (int i = 0; i < 5; ++i) Item(p, 1, 1);
       },
       {{0, 0, 100, 80}, {110, 0, 100, 80}, {220, 0, 100, 80}, {0, 100, 100, 80}, {110, 100, 100, 80}}},
      {"flexible grid fits the width, centred",
       {350, 400},
       [](Node& p) {
         auto& g = p.Add<GridLayout>();
         g.cellSize = {100, 100};
         g.childAlignment = TextAnchor::UpperCenter;
         for (int i = 0; i < 4; ++i) Item(p, 1, 1);
       },
       {{25, 0, 100, 100}, {125, 0, 100, 100}, {225, 0, 100, 100}, {25, 100, 100, 100}}},
  };
  for (const Case& c : cases) {
    Node& panel = Panel(c.panel);
    c.build(panel);
    EXPECT_EQ(Run(panel), c.expected) << c.name;
    panel.Destroy();
    Frames(1);
  }
}

TEST_F(LayoutTest, FittersSizeToContentAndTextWrapsToTheWidthItIsGiven) {
  Node& panel = Panel({300, 10});
  auto& column = panel.Add<VerticalLayout>();
  column.padding = {10, 10, 20, 20};
  column.spacing = 10;
  column.childForceExpandWidth = true;
  panel.Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
  Node& title = panel.AddChild("Title");
  auto& text = title.Add<Text>("the quick brown fox jumps");  // 550 wide at size 40
  text.fontSize = 40;
  Item(panel, 100, 60);
  events.UpdateLayout();
  // 280 wide fits twelve characters: "the quick" / "brown fox" / "jumps".
  EXPECT_EQ(FromTopLeft(title), (Placed{10, 20, 280, 144}));
  EXPECT_FLOAT_EQ(panel.Size().y, 20 + 144 + 10 + 60 + 20);

  text.text = "short";
  events.UpdateLayout();
  EXPECT_FLOAT_EQ(panel.Size().y, 20 + 48 + 10 + 60 + 20);
  EXPECT_EQ(LayoutSizesOf(panel, 0), (AxisSizes{20, 20 + 5 * 22, 1}));
}

// The pass enters only subtrees that ever held a group or fitter: one added deep down later, and one moved
// under a node that never held any, are still laid out.
TEST_F(LayoutTest, GroupsAddedDeepOrMovedInAreLaidOut) {
  Node& panel = Panel({300, 400});
  Node& deep = panel.AddChild("A").AddChild("B").AddChild("C");
  deep.sizeDelta = {300, 400};
  Item(deep, 100, 60);
  Run(panel);
  deep.Add<VerticalLayout>().controlChildWidth = false;
  Run(panel);
  EXPECT_EQ(FromTopLeft(deep.Child(0)), (Placed{0, 0, 33, 60}));

  Node& elsewhere = Panel({300, 400});
  Node& moved = elsewhere.AddChild("Moved");
  moved.sizeDelta = {300, 400};
  moved.Add<HorizontalLayout>();
  Item(moved, 100, 60);
  Item(moved, 50, 60);
  Node& plain = Panel({300, 400}).AddChild("Plain");
  plain.sizeDelta = {300, 400};
  Run(panel);
  moved.SetParent(plain);
  Item(moved, 70, 60);  // placed only by a layout run after the move
  Run(plain);
  EXPECT_EQ(FromTopLeft(moved.Child(2)), (Placed{150, 0, 70, 60}));
}

// The host draws right after each frame without laying out again: what a frame hook changes after the
// event system's own has been laid out all the same, and a change made between frames is laid out by the
// next draw.
TEST_F(LayoutTest, ADrawRightAfterAFrameShowsTheFrameAsLaidOut) {
  Node& panel = Panel({300, 400});
  panel.Add<VerticalLayout>();
  Node& item = Item(panel, 100, 60);
  float hookHeight = 0;
  runtime.AddFrameHook([&] {
    if (hookHeight > 0) item.Get<LayoutElement>()->preferredHeight = hookHeight;
  });
  Frames(1);
  hookHeight = 90;
  runtime.Advance(1.0 / 60.0);
  {
    Runtime::DrawAfterFrame after(runtime);
    Draw();
  }
  EXPECT_EQ(FromTopLeft(item), (Placed{0, 0, 100, 90}));

  hookHeight = 0;
  item.Get<LayoutElement>()->preferredHeight = 120;
  Draw();
  EXPECT_EQ(FromTopLeft(item), (Placed{0, 0, 100, 120}));
}

}  // namespace
}  // namespace engine::ui
