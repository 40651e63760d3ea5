// Layout groups, fitters and elements: where each child ends up, as a rectangle measured from its parent's
// top-left corner (x right, y down).
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

#include "engine/ui/ui.h"
#include "support/ui_fixture.h"

namespace engine::ui {
namespace {

// Builds small node trees, runs the layout and compares rectangles, first for where a pass places
// things and then for when it runs again. Item makes children that ask for sizes, Panel hangs a
// container under the persistent root, and Run lays out and turns the panel's children into Placed
// values through FromTopLeft. Later tests change a settled tree and call UpdateLayout again,
// reading the LaidOut and Skipped counters to see what the pass did. Those tests need a layout
// before the change, since otherwise there is no earlier result to keep or replace.
struct Placed {
  float x, y, w, h;
  bool operator==(const Placed&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Placed;
// without it a mismatch prints raw bytes.
void PrintTo(const Placed& p, std::ostream* os) {
  *os << "{" << p.x << ", " << p.y << ", " << p.w << ", " << p.h << "}";
}

// LocalRect is relative to a node's own pivot, with y up. Adding the child's position gives its
// edges in the parent's space, and subtracting from the parent's top turns y down. Scale and
// rotation play no part in the sum.
Placed FromTopLeft(const Node& child) {
  Rect pr = child.Parent()->LocalRect();
  Vec3 p = child.LocalPosition();
  Rect r = child.LocalRect();
  // Equality on Placed is exact, so both sides must be the same float: a third of 100 becomes 3333
  // / 100, which equals the literal 33.33f.
  auto round = [](float v) { return std::round(v * 100) / 100; };
  return {round(p.x + r.x - pr.x), round(pr.Top() - (p.y + r.Top())), round(r.w), round(r.h)};
}

// A child asking for a size through a layout element.
Node& Item(Node& parent, float w, float h, float flexW = -1, float minW = -1) {
  Node& n = parent.AddChild("Item" + std::to_string(parent.ChildCount()));
  // Differs from the sizes the tests ask for, so a rectangle of 33 by 44 shows that no group has
  // set the child's size.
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
  // Content is 10 + 50 + 5 + 100 + 5 + 150 + 10 = 330 high, leaving 70 of the panel's 400.
  // Centring moves the first child down by half of that, to 10 + 35 = 45; sharing gives each child
  // 70 / 3 = 23.33 more, hence 73.33, 123.33 and 173.33.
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
         // The three preferred widths sum to 150, and the 150 left over goes to the flexible
         // child: 50 + 150 = 200. Heights stay 40 as nothing here expands them.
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
         // Preferred widths need 150 and minimums 60, so the 40 above the minimums is shared over
         // a range of 90: 20 + 30 * 40 / 90 = 33.33.
         for (int i = 0; i < 3; ++i) Item(p, 50, 40, -1, 20);
       },
       {{0, 0, 33.33f, 40}, {33.33f, 0, 33.33f, 40}, {66.67f, 0, 33.33f, 40}}},
      {"row not controlling sizes only moves",
       {300, 100},
       [](Node& p) {
         auto& h = p.Add<HorizontalLayout>();
         // The children keep 33 by 44, so the second starts at 33 + 10 = 43 and centring gives y =
         // (100 - 44) / 2 = 28.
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
         // Neither this child nor the inactive one uses up room, so the last starts at 50. Both
         // stay centred on the parent: (300 - 33) / 2 = 133.5.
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
         // Cells replace the 1 by 1 the items ask for. Columns step by 110 and rows by 100, so the
         // fifth item, second in the second row, sits at 110, 100.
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
         // Three cells of 100 fit in 350, and the 50 left over is split into 25 on each side. The
         // lone fourth cell lines up with the first column instead of being centred by itself.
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
  // The fitter replaces the panel's height of 10. Width has to be settled before height, because
  // the title's line count depends on the 280 it gets; a single update must manage both.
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
  // Axis 0 is the width: the minimum is the padding alone, the preferred size is the padding plus
  // the wider child (five characters at 22 beat the item's 100), and the flexible 1 comes from
  // childForceExpandWidth.
  EXPECT_EQ(LayoutSizesOf(panel, 0), (AxisSizes{20, 20 + 5 * 22, 1}));
}

// The pass enters only subtrees that ever held a group or fitter: one added deep down later, and one moved
// under a node that never held any, are still laid out.
TEST_F(LayoutTest, GroupsAddedDeepOrMovedInAreLaidOut) {
  Node& panel = Panel({300, 400});
  Node& deep = panel.AddChild("A").AddChild("B").AddChild("C");
  deep.sizeDelta = {300, 400};
  Item(deep, 100, 60);
  // This first run sees no group under the panel, so the one added next must make the pass go down
  // to C.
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
  // Zero switches the hook off, so the first frame settles the tree and the last part can set a
  // height that no hook overwrites.
  runtime.AddFrameHook([&] {
    if (hookHeight > 0) item.Get<LayoutElement>()->preferredHeight = hookHeight;
  });
  Frames(1);
  hookHeight = 90;
  runtime.Advance(1.0 / 60.0);
  {
    // Scoped to one draw: the guard marks it as following a frame, and the closing brace ends that
    // before the later Draw, which has to do its own layout.
    Runtime::DrawAfterFrame after(runtime);
    Draw();
  }
  EXPECT_EQ(FromTopLeft(item), (Placed{0, 0, 100, 90}));

  hookHeight = 0;
  item.Get<LayoutElement>()->preferredHeight = 120;
  Draw();
  EXPECT_EQ(FromTopLeft(item), (Placed{0, 0, 100, 120}));
}

// Only what changed is laid out again. Each kind of change below must reach the layout: after it, the tree
// laid out by the event system equals the tree a full pass makes, and where the change moves something, the
// tree differs from before it.
struct RelayoutTree {
  Node* panel;  // stretched over the canvas, placing nothing
  Node* list;   // a column fitted to its content, across the top of the panel
  Node* title;
  Node* row;  // a row of two inside the column
  Node* a;
  Node* b;
  Node* hidden;
  Node* icon;
  Node* badge;  // inside the column but placed by hand
  Node* cells;  // a second root: a grid
};

TEST_F(LayoutTest, EveryKindOfChangeReachesTheLayout) {
  auto build = [&] {
    RelayoutTree t{};
    t.panel = &runtime.Scenes().Persistent().Root().AddChild("Panel");
    t.panel->Stretch();
    t.list = &t.panel->AddChild("List");
    // Anchored along the top edge with the pivot there too, the list is 1080 - 100 = 980 wide and
    // grows downward as the fitter sets its height.
    t.list->SetAnchors({0, 1}, {1, 1});
    t.list->pivot = {0.5f, 1};
    t.list->sizeDelta = {-100, 0};
    auto& column = t.list->Add<VerticalLayout>();
    column.spacing = 10;
    column.padding = {10, 10, 10, 10};
    column.childForceExpandWidth = true;
    t.list->Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    t.title = &t.list->AddChild("Title");
    t.title->Add<Text>("a title long enough to wrap onto a second line or more at this width").fontSize = 40;
    t.row = &t.list->AddChild("Row");
    t.row->Add<HorizontalLayout>().spacing = 5;
    t.a = &Item(*t.row, 100, 50);
    t.b = &Item(*t.row, 120, 60);
    t.hidden = &Item(*t.list, 80, 40);
    t.hidden->SetActive(false);
    t.icon = &t.list->AddChild("Icon");
    auto sprite = std::make_shared<Sprite>();
    sprite->size = {64, 32};
    t.icon->Add<Image>(sprite);
    t.badge = &Item(*t.list, 30, 30);
    t.badge->Get<LayoutElement>()->ignoreLayout = true;
    t.cells = &t.panel->AddChild("Cells");
    t.cells->sizeDelta = {300, 300};
    // Three columns of 90 fit in 300; the case that cuts the width to 200 leaves two.
    t.cells->Add<GridLayout>().cellSize = {90, 90};
    for (int i = 0; i < 5; ++i) t.cells->AddChild("Cell" + std::to_string(i));
    return t;
  };
  using Rects = std::vector<std::array<float, 10>>;
  auto rects = [](const Node& root) {
    Rects out;
    // A lambda can't name itself, so it gets itself as an argument to recurse. Nodes are listed
    // depth first with the fields that define a rectangle, hence an added or removed child changes
    // the length of the list as well.
    auto visit = [&](auto& self, const Node& n) -> void {
      out.push_back({n.anchorMin.x, n.anchorMin.y, n.anchorMax.x, n.anchorMax.y, n.pivot.x, n.pivot.y,
                     n.anchoredPosition.x, n.anchoredPosition.y, n.sizeDelta.x, n.sizeDelta.y});
      for (int i = 0; i < n.ChildCount(); ++i) self(self, n.Child(i));
    };
    visit(visit, root);
    return out;
  };
  Node& canvas = runtime.Scenes().Persistent().Root();
  struct Case {
    const char* name;
    std::function<void(RelayoutTree&)> change;
    bool moves = true;  // false: the layout puts back what the change did
  };
  const Case cases[] = {
      {"a child hidden", [](RelayoutTree& t) { t.a->SetActive(false); }},
      {"a hidden child shown", [](RelayoutTree& t) { t.hidden->SetActive(true); }},
      {"a child added", [](RelayoutTree& t) { Item(*t.row, 70, 90); }},
      {"a child removed",
       [&](RelayoutTree& t) {
         t.b->Destroy();
         Frames(1);
       }},
      {"children reordered", [](RelayoutTree& t) { t.a->SetAsLastSibling(); }},
      {"a child moved to another group", [](RelayoutTree& t) { t.b->SetParent(*t.cells); }},
      {"the canvas resized",
       [&](RelayoutTree&) {
         canvas.sizeDelta = {900, 1600};
       }},
      {"a root's anchors changed", [](RelayoutTree& t) { t.list->anchorMin.x = 0.5f; }},
      {"a root's size changed", [](RelayoutTree& t) { t.cells->sizeDelta.x = 200; }},
      {"a placed child's pivot changed",
       [](RelayoutTree& t) {
         // The group keeps the rectangle in place, so anchoredPosition has to change with the
         // pivot.
         t.a->pivot = {0, 0};
       }},
      {"a placed child moved by hand", [](RelayoutTree& t) { t.a->anchoredPosition.x += 40; }, false},
      {"a placed child resized by hand",
       [](RelayoutTree& t) {
         t.a->sizeDelta = {7, 7};
       },
       false},
      {"a text changed", [](RelayoutTree& t) { t.title->Get<Text>()->text = "short"; }},
      {"a font size changed", [](RelayoutTree& t) { t.title->Get<Text>()->fontSize = 60; }},
      {"text no longer wrapped", [](RelayoutTree& t) { t.title->Get<Text>()->wrap = false; }},
      {"a line spacing changed", [](RelayoutTree& t) { t.title->Get<Text>()->lineSpacing = 2; }},
      {"a sprite swapped",
       [](RelayoutTree& t) {
         auto tall = std::make_shared<Sprite>();
         tall->size = {64, 128};
         t.icon->Get<Image>()->sprite = tall;
       }},
      {"a sprite's size changed",
       [](RelayoutTree& t) {
         // The image still holds the same sprite pointer; the change shows only in the size behind
         // it.
         t.icon->Get<Image>()->sprite->size = {64, 200};
       }},
      {"a group's spacing changed", [](RelayoutTree& t) { t.list->Get<VerticalLayout>()->spacing = 30; }},
      {"a group's padding changed",
       [](RelayoutTree& t) { t.row->Get<HorizontalLayout>()->padding.left = 50; }},
      {"a group's alignment changed",
       [](RelayoutTree& t) { t.row->Get<HorizontalLayout>()->childAlignment = TextAnchor::UpperRight; }},
      {"a group's expansion changed",
       [](RelayoutTree& t) { t.row->Get<HorizontalLayout>()->childForceExpandHeight = true; }},
      {"a grid's cells changed",
       [](RelayoutTree& t) {
         t.cells->Get<GridLayout>()->cellSize = {140, 60};
       }},
      {"a grid's constraint changed",
       [](RelayoutTree& t) {
         auto* g = t.cells->Get<GridLayout>();
         g->constraint = GridLayout::Constraint::FixedColumnCount;
         g->constraintCount = 1;
       }},
      {"an element's size changed", [](RelayoutTree& t) { t.a->Get<LayoutElement>()->preferredWidth = 300; }},
      {"an element now ignores the layout",
       [](RelayoutTree& t) { t.a->Get<LayoutElement>()->ignoreLayout = true; }},
      {"a nested group disabled", [](RelayoutTree& t) { t.row->Get<HorizontalLayout>()->SetEnabled(false); }},
      {"a fitter's setting changed",
       [](RelayoutTree& t) {
         t.list->Get<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::Fit::PreferredSize;
       }},
      {"an element added", [](RelayoutTree& t) { t.icon->Add<LayoutElement>().preferredHeight = 150; }},
      {"a group added below",
       [](RelayoutTree& t) {
         t.badge->Add<VerticalLayout>();
         Item(*t.badge, 5, 5);
       }},
      {"a text added",
       [](RelayoutTree& t) { t.icon->Add<Text>("a caption long enough to widen the column").fontSize = 90; }},
  };
  for (const Case& c : cases) {
    canvas.sizeDelta = {1080, 1920};
    RelayoutTree t = build();
    events.UpdateLayout();
    // The first update settles the new tree; the second must find nothing to do, which the zero
    // below checks.
    events.UpdateLayout();
    EXPECT_EQ(events.Drawing().Layout().LaidOut(), 0) << c.name << ": an unchanged tree is laid out again";
    Rects before = rects(*t.panel);
    c.change(t);
    events.UpdateLayout();
    // Taken before RunLayout, which writes its results into the same nodes.
    Rects incremental = rects(*t.panel);
    RunLayout(*t.list);
    RunLayout(*t.cells);
    EXPECT_EQ(incremental, rects(*t.panel)) << c.name << ": left a stale layout";
    // Guards against a case that changes nothing and would pass the check above for no reason. For
    // the two changes made by hand it demands the opposite.
    EXPECT_EQ(incremental != before, c.moves) << c.name;
    t.panel->Destroy();
    Frames(1);
  }
  canvas.sizeDelta = {1080, 1920};
}

// What the layout neither reads nor writes leaves it alone: a panel's position, scale and rotation, a node
// placed by hand inside a group, and anything outside a layout root. Tweens that move such nodes go on
// moving them.
TEST_F(LayoutTest, MovingWhatNoLayoutPlacesLaysNothingOut) {
  Node& panel = Panel({300, 400});
  panel.Add<VerticalLayout>();
  Node& item = Item(panel, 100, 60);
  Node& badge = Item(panel, 20, 20);
  badge.Get<LayoutElement>()->ignoreLayout = true;
  Node& loose = runtime.Scenes().Persistent().Root().AddChild("Loose");
  auto& label = loose.Add<Text>("score");
  events.UpdateLayout();
  auto& layout = events.Drawing().Layout();
  EXPECT_EQ(layout.LaidOut(), 1);

  panel.anchoredPosition = {50, -70};
  panel.localScale = {1.2f, 1.2f, 1};
  panel.localEuler.z = 10;
  item.localScale = {0.5f, 0.5f, 1};
  badge.anchoredPosition = {120, 30};
  loose.anchoredPosition = {5, 5};
  // The text would matter inside a group, where its size is an input; out here no layout reads it.
  label.text = "score: 10";
  events.UpdateLayout();
  EXPECT_EQ(layout.LaidOut(), 0);
  EXPECT_EQ(layout.Skipped(), 1);
  EXPECT_EQ(badge.anchoredPosition, (Vec2{120, 30}));
  EXPECT_EQ(FromTopLeft(item), (Placed{0, 0, 100, 60}));

  // A shown change still is laid out, and a panel that goes is forgotten.
  item.Get<LayoutElement>()->preferredHeight = 80;
  events.UpdateLayout();
  EXPECT_EQ(layout.LaidOut(), 1);
  EXPECT_EQ(FromTopLeft(item), (Placed{0, 0, 100, 80}));
  panel.Destroy();
  Frames(1);
  // Both counters at zero mean the pass no longer knows the root, not merely that it had no work:
  // that would still count as skipped.
  EXPECT_EQ(layout.LaidOut() + layout.Skipped(), 0);
}

}  // namespace
}  // namespace engine::ui
