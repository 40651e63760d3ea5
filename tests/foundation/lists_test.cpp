/*
 * Tests how lists reuse their rows, first in a plain object pool and then in layouts that move a
 * small run of cells over a long data set. Rows plays the data source and records the indexes it
 * is asked to fill, while the cell factory counts the cells it creates, so a test can tell reuse
 * from creation. Build makes the scene and then reloads the list; after that ScrollTo moves the
 * content and steps one frame, and Indexes shows which data rows the cells now stand for.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui.h"
#include "foundation/layout/recycling_layout.h"
#include "foundation/pools/list_pool.h"
#include "foundation/widgets/test_view.h"
#include "foundation_fixture.h"

namespace foundation {
namespace {

using engine::Node;
using namespace CustomLayout;

struct Row : PoolSystem::PoolItem {};

struct Lists : pf::test::FoundationFixture {
  Node* content = nullptr;
  void Build() {
    BuildScene([this](engine::Scene& s) { content = &s.Root().AddChild("Content"); });
  }
};

TEST_F(Lists, PoolHandsOutIdleRowsBeforeMakingNewOnes) {
  Build();
  int made = 0;
  PoolSystem::ListPool<Row> pool(
      [&](Node& parent) -> Row& {
        ++made;
        return parent.AddChild("Row" + std::to_string(made)).Add<Row>();
      },
      *content);
  Row& a = pool.Get();
  Row& b = pool.Get();
  EXPECT_NE(&a, &b);
  // An item handed out inactive stays idle, so it comes out again next.
  Row& c = pool.Get(false);
  EXPECT_FALSE(c.IsActive());
  EXPECT_EQ(&pool.Get(), &c);
  // The three are a, b and c; c counts only since the second Get activated it.
  EXPECT_EQ(pool.GetAllActive().size(), 3u);
  pool.ReturnAllToPool();
  EXPECT_TRUE(pool.GetAllActive().empty());
  // After everything is returned, items come out in the order they were made, and the factory
  // count stays at 3.
  EXPECT_EQ(&pool.Get(), &a);
  EXPECT_EQ(&pool.Get(), &b);
  EXPECT_EQ(made, 3);
  EXPECT_EQ(pool.Count(), 3);
  EXPECT_EQ(c.node().Parent(), content);
}

struct Rows : IScrollerDelegate {
  int count = 0;
  std::vector<int> filled;
  int GetDataCount() override { return count; }
  // Only the index is recorded, in call order, so a test sees which rows were filled and how
  // often.
  void SetCellContent(BaseLayoutCell& cell, int index) override { filled.push_back(index); }
};

struct Recycling : pf::test::FoundationFixture {
  Rows rows;
  BaseLayoutController* list = nullptr;
  int made = 0;

  // A window of 600x1000 with rows of 200 and a gap of 20: a row every 220 units.
  template <class L>
  void Build(int count, bool reverse = false) {
    rows.count = count;
    BuildScene([this, reverse](engine::Scene& s) {
      Node& view = s.Root().AddChild("List");
      view.SetSize({600, 1000});
      view.Add<engine::ui::HitArea>();
      Node& c = view.AddChild("Content");
      auto& scroll = view.Add<engine::ui::ScrollRect>();
      scroll.content = c;
      // Unrestricted movement lets ScrollTo leave the content beyond either end without it being
      // pulled back, and with inertia off it stays exactly where a test put it.
      scroll.movementType = engine::ui::ScrollRect::Movement::Unrestricted;
      scroll.inertia = false;
      auto& layout = view.Add<L>();
      layout.scrollReverse = reverse;
      layout.cellObject = [this](Node& parent) -> BaseLayoutCell& {
        ++made;
        Node& row = parent.AddChild("Row");
        // The width of 100 differs from the window's 600, so a cell later measured at 600 must
        // have been stretched by the layout.
        row.SetSize({100, 200});
        return row.Add<BaseLayoutCell>();
      };
      layout.SetListener(&rows);
      list = &layout;
    });
    list->Reload();
  }
  Node& Content() { return *list->scrollRect()->content; }
  void ScrollTo(float y) {
    // A larger y brings later rows into the window. The layout reacts during the frame, so cells
    // must not be read before it has run.
    Content().anchoredPosition.y = y;
    Frames(1);
  }
  std::vector<int> Indexes() {
    std::vector<int> out;
    for (auto& c : list->Cells()) out.push_back(c->dataIndex);
    return out;
  }
};

// Covering 1000 units at 220 a row takes five cells, though only two have data; the other three
// stay inactive and are never filled. Two rows need just 2 * 220 - 20 = 420 units, so the content
// is held at the window's 1000.
TEST_F(Recycling, FewRowsStillCoverTheWindowAndTheContentIsNeverShorter) {
  Build<CustomVerticalLayout>(2);
  EXPECT_EQ(Indexes(), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(rows.filled, (std::vector<int>{0, 1}));
  int active = 0;
  for (auto& c : list->Cells()) active += c->node().ActiveSelf();
  EXPECT_EQ(active, 2);
  EXPECT_FLOAT_EQ(Content().Size().y, 1000);
  auto& first = *list->Cells().front();
  EXPECT_FLOAT_EQ(first.Top(), 0);
  EXPECT_FLOAT_EQ(first.Width(), 600);  // stretched across between the side insets
}

TEST_F(Recycling, ScrollingReusesCellsAndPastTheStartGivesInactiveNegativeRows) {
  Build<CustomVerticalLayout>(20);
  // The last row has no gap after it, hence the 20 taken off.
  EXPECT_FLOAT_EQ(Content().Size().y, 20 * 220 - 20);
  int cellsMade = made;
  ScrollTo(1000);
  // The window spans 1000 to 2000. Row 4 covers 880 to 1080 and is cut by the upper edge; row 9
  // starts at 1980 and just shows at the lower one.
  EXPECT_EQ(Indexes(), (std::vector<int>{4, 5, 6, 7, 8, 9}));
  for (auto& c : list->Cells()) EXPECT_FLOAT_EQ(c->Top(), -220.f * static_cast<float>(c->dataIndex));
  ScrollTo(3000);
  ScrollTo(-500);
  bool negative = false;
  for (auto& c : list->Cells()) {
    if (c->dataIndex < 0) {
      negative = true;
      EXPECT_FALSE(c->node().ActiveSelf());
    }
  }
  EXPECT_TRUE(negative);
  ScrollTo(0);
  for (auto& c : list->Cells()) {
    EXPECT_GE(c->dataIndex, 0);
    EXPECT_TRUE(c->node().ActiveSelf());
  }
  EXPECT_EQ(list->Cells().front()->dataIndex, 0);
  // A window starting at 0 needs five cells, but one starting at 1000 cuts a row at both ends and
  // needs six, so one extra cell is allowed.
  EXPECT_LE(made, cellsMade + 1);  // the run is reused, not rebuilt
}

// A position of 2000 lies far past the end of three rows. Reload must go back to the start and
// fill each remaining row once, with the following frame filling nothing again.
TEST_F(Recycling, ReloadAfterTheDataShrankStartsOver) {
  Build<CustomVerticalLayout>(20);
  ScrollTo(2000);
  rows.count = 3;
  rows.filled.clear();
  list->Reload();
  Frames(1);
  EXPECT_FLOAT_EQ(Content().anchoredPosition.y, 0);
  EXPECT_EQ(list->Cells().front()->dataIndex, 0);
  EXPECT_EQ(rows.filled, (std::vector<int>{0, 1, 2}));
}

TEST_F(Recycling, ReversedHorizontalRowsRunFromTheRight) {
  Build<CustomHorizontalLayout>(10, true);
  auto it = list->Cells().begin();
  BaseLayoutCell& first = **it;
  BaseLayoutCell& second = **++it;
  // Right is measured from the content's right edge, so the first cell sits at 0 and later ones
  // run to negative values, 20 apart.
  EXPECT_FLOAT_EQ(first.Right(), 0);
  EXPECT_FLOAT_EQ(second.Right(), first.Left() - 20);
  EXPECT_FLOAT_EQ(first.Height(), 1000);
}

TEST_F(Recycling, GridTestViewAsksForRowsOfThree) {
  BuildScene([](engine::Scene& s) {
    Node& view = s.Root().AddChild("List");
    view.SetSize({600, 1000});
    Node& c = view.AddChild("Content");
    view.Add<engine::ui::ScrollRect>().content = c;
    auto& grid = view.Add<CustomGridLayout>();
    grid.SetColumnsCount(3);
    grid.cellObject = [](Node& parent) -> BaseLayoutCell& {
      return parent.AddChild("Row").Add<ColumnCell>();
    };
    view.Add<TestView>().custom = grid;
  });
  auto& test = Get<TestView>("List");
  EXPECT_EQ(test.GetDataCount(), 133);
  test.Reload();
  EXPECT_EQ(test.data.size(), 796u);
  // At three items a row, 796 items make 265 full rows and one row with a single item, so the
  // count rounds up to 266.
  EXPECT_EQ(test.GetDataCount(), 266);
}

}  // namespace
}  // namespace foundation
