/*
 * Checks the theme's placement, text and field helpers against a 1000x500 parent that SetUp builds
 * anew for each test. InParent turns a placed child into a rectangle measured from the parent's
 * centre with y growing upwards, so the parent's edges lie at x -500 and 500 and at y -250 and
 * 250. The compile-time assertions settle which argument types and orders Place accepts; the tests
 * then cover geometry, which elements stop taps, and helpers given an unset reference.
 */
#include "foundation/theme/kit.h"

#include <gtest/gtest.h>

#include "support/ui_fixture.h"

namespace theme {
namespace {

using engine::Node;
using engine::Rect;

// A size, an offset and an anchor can't stand in for one another, nor can a bare brace list.
template <class... A>
concept Placeable = requires(Node& n, A... a) { Place(n, "X", a...); };
static_assert(Placeable<Size, At, Anchor>);
static_assert(!Placeable<At, Size>);
static_assert(!Placeable<Size, Anchor, At>);
static_assert(!Placeable<engine::Vec2, engine::Vec2>);
// Were either conversion implicit, a plain Vec2 could be passed as a size or as an offset and the
// assertions above would no longer hold.
static_assert(!std::is_convertible_v<engine::Vec2, Size> && !std::is_convertible_v<engine::Vec2, At>);

struct Kit : pf::test::UiFixture {
  Node* parent = nullptr;
  void SetUp() override {
    BuildScene([&](engine::Scene& s) {
      parent = &s.Root().AddChild("Parent");
      parent->SetSize({1000, 500});
    });
  }
  // The child's rectangle in its parent's space, relative to the parent's pivot (its centre).
  static Rect InParent(const Node& child) {
    // LocalRect is measured from the child's own pivot, so adding the child's position moves it
    // into the parent's space. Scale and rotation are not taken into account.
    Rect r = child.LocalRect();
    engine::Vec3 p = child.LocalPosition();
    return {r.x + p.x, r.y + p.y, r.w, r.h};
  }
};

// The anchor picks both the point on the parent and the child's pivot. For Top with an offset of
// -40, the top edge is 250, less the height of 40 gives 210, and the offset brings the bottom to
// 170.
TEST_F(Kit, PlacesByAnchorWithThePivotThere) {
  struct Case {
    Anchor anchor;
    At at;
    Rect want;
  } cases[] = {
      {anchor::Centre, At{}, {-50, -20, 100, 40}},
      {anchor::Top, At{}, {-50, 210, 100, 40}},
      {anchor::Top, At{0, -40}, {-50, 170, 100, 40}},
      {anchor::BottomLeft, At{24, 24}, {-476, -226, 100, 40}},
      {anchor::Right, At{-10, 5}, {390, -15, 100, 40}},
  };
  for (const Case& c : cases) {
    Node& node = Place(*parent, "Placed", Size{100, 40}, c.at, c.anchor);
    EXPECT_EQ(InParent(node), c.want) << c.anchor.point.x << "," << c.anchor.point.y;
  }
}

TEST_F(Kit, FillsLessItsInsets) {
  EXPECT_EQ(InParent(Fill(*parent, "Whole")), (Rect{-500, -250, 1000, 500}));
  // The left inset gives x = -500 + 48 = -452 and the bottom one y = -250 + 20 = -230. The size
  // loses both sides: 1000 - 96 = 904 and 500 - 120 = 380.
  EXPECT_EQ(InParent(Fill(*parent, "Inset", {.top = 100, .bottom = 20, .left = 48, .right = 48})),
            (Rect{-452, -230, 904, 380}));
  EXPECT_EQ(InParent(Fill(*parent, "Ring", Insets::All(12))), (Rect{-488, -238, 976, 476}));
}

TEST_F(Kit, TextAndDecorationLetTapsThrough) {
  auto& text = TextOn(Place(*parent, "T", Size{300, 60}), "Hello", style::Heading);
  EXPECT_FALSE(text.raycastTarget);
  EXPECT_EQ(text.face, engine::FontFace::Display);
  EXPECT_FALSE(text.wrap);
  EXPECT_LE(text.minFontSize, size::Small);
  auto& wrapped =
      TextOn(Fill(*parent, "W"), "Many words", style::Body.Overflowing(engine::ui::TextOverflow::Wrap));
  EXPECT_TRUE(wrapped.wrap);
  auto& picture = Decoration(Fill(*parent, "D"), "No/Such/Art", color::Gold);
  EXPECT_FALSE(picture.raycastTarget);
  EXPECT_EQ(picture.color, color::Gold);
}

TEST_F(Kit, PlacedPanelIsPlacedLikeAnyNodeAndStopsTaps) {
  Node& raised = PlacedPanel(*parent, "Raised", Size{100, 40}, At{0, -40}, anchor::Top);
  EXPECT_EQ(InParent(raised), (Rect{-50, 170, 100, 40}));
  Node& inset = PlacedPanel(*parent, "Inset", Size{100, 40}, At{}, anchor::Centre, PanelShade::Inset);
  for (Node* panel : {&raised, &inset}) {
    auto* image = panel->Get<engine::ui::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->raycastTarget);
    // Both looks are sliced, so a panel of any size keeps its corners.
    EXPECT_EQ(image->type, engine::ui::Image::Type::Sliced);
  }
}

TEST_F(Kit, PlacedButtonIsThePrimaryButtonWhereItIsPut) {
  auto& button = PlacedButton(*parent, "Go", "Go on", Size{300, 120}, At{-24, 24}, anchor::BottomRight);
  // The right edge sits 24 inside the parent's, so x = 500 - 24 - 300 = 176, and y = -250 + 24 =
  // -226.
  EXPECT_EQ(InParent(button.node()), (Rect{176, -226, 300, 120}));
  ASSERT_NE(ButtonLabel(button), nullptr);
  EXPECT_EQ(ButtonLabel(button)->text, "Go on");
}

TEST_F(Kit, FieldsSkipWhatTheLayoutLeftUnset) {
  // A default-constructed reference points at nothing: the setters must do nothing with it, and
  // the getters must answer with an empty text and false.
  engine::Ref<engine::ui::Text> unset;
  SetText(unset, "ignored");
  SetShown(unset, true);
  EXPECT_EQ(TextOf(unset), "");
  EXPECT_FALSE(IsShown(unset));

  Node& panel = Fill(*parent, "Panel");
  engine::Ref<engine::ui::Text> label(TextOn(Fill(panel, "Label"), ""));
  SetText(label, "Ready");
  EXPECT_EQ(TextOf(label), "Ready");
  // Shown is the field's own switch; visible also needs its parents shown.
  panel.SetActive(false);
  Show(label);
  EXPECT_TRUE(IsShown(label));
  EXPECT_FALSE(IsVisible(label));
  panel.SetActive(true);
  EXPECT_TRUE(IsVisible(label));
  Hide(label);
  EXPECT_FALSE(IsShown(label));
}

}  // namespace
}  // namespace theme
