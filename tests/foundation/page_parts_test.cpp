#include "foundation/theme/page_parts.h"

#include <gtest/gtest.h>

#include "support/ui_fixture.h"

namespace theme {
namespace {

using engine::Node;
using engine::Rect;

struct PageParts : pf::test::UiFixture {
  Node* page = nullptr;
  void SetUp() override {
    BuildScene([&](engine::Scene& s) {
      page = &s.Root().AddChild("Page");
      page->SetSize({1080, 1920});
    });
  }
  static Rect InParent(const Node& child) {
    Rect r = child.LocalRect();
    engine::Vec3 p = child.LocalPosition();
    return {r.x + p.x, r.y + p.y, r.w, r.h};
  }
};

// A tab bar hangs `y` below the top, a margin in from each side; the area under it starts where it ends
// and a gap below.
TEST_F(PageParts, TabsAndTheAreaUnderThemStack) {
  Node& tabs = TabBar(*page, "Tabs", size::FirstTabs);
  EXPECT_EQ(InParent(tabs), (Rect{-492, 960 - 216 - 120, 984, 120}));
  Node& flush = TabBar(*page, "Flush", 0, 0);
  EXPECT_EQ(InParent(flush), (Rect{-540, 960 - 120, 1080, 120}));

  Node& body = Fill(*page, "Body", PageInsets(size::PageBody));
  EXPECT_EQ(InParent(body), (Rect{-492, -960 + 48, 984, 1920 - 360 - 48}));
  // A form hangs from the top whatever height its content gives it.
  Rect form = InParent(FormAtTop(*page, "Sign in", "Form", 24));
  EXPECT_EQ(form.y + form.h, 960 - 24);
  EXPECT_EQ(form.x, -form.w / 2);
}

TEST_F(PageParts, ClearInputSkipsAnUnsetField) {
  ClearInput({});
  auto& field = Input(*page, "Code", "Code");
  field.SetValue("typed");
  ClearInput(engine::Ref<engine::ui::InputField>(field));
  EXPECT_EQ(field.Value(), "");
}

}  // namespace
}  // namespace theme
