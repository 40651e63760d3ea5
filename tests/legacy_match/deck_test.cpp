// The legacy deck screen, its tiles, the card list and the snapping card strip.
#include <gtest/gtest.h>

#include "engine/animation/tweens.h"
#include "engine/ui/scroll_rect.h"
#include "legacy_fixture.h"
#include "legacy_match/deck/card_list.h"
#include "legacy_match/deck/deck_screen.h"

namespace pf::test {
namespace {

namespace deck = com::tessarogames::deck::v2;
using engine::Node;

// Build sets up the deck screen with a player whose first deck is known. The card list and strip
// tests share this fixture but lay out small scenes of their own and never call Build.
class DeckScreen : public FoundationFixture {
 protected:
  void Build() {
    BuildScene([this](engine::Scene& s) {
      auto& screen = deck::BuildDeckScreen(s.Root());
      bootstrap = &screen;
      screen.context = std::make_unique<TestDeckContext>(screen.node());
      screen.context->Start();
      auto object = engine::json::FromJson<data::PlayerObject>(kLegacyPlayer);
      // The first deck is overwritten with two cards for the batting tab and three for the bowling
      // tab, so the counts 2 and 3 tell the tabs apart.
      object.decks[0].cards = {"Flick", "Yorker", "Bouncer", "Googly", "Pull Shot"};
      screen.context->GetInjector().Get<data::IPlayer>()->Init(object);
    });
  }
  struct TestDeckContext : deck::DeckContext {
    using DeckContext::DeckContext;
    // The player binding comes on top of the base's own. Build then fetches the player through its
    // interface once the context has started, and fills it.
    void MapBindings() override {
      DeckContext::MapBindings();
      GetInjector().BindSingleton<data::IPlayer, data::Player>();
    }
  };
  deck::DeckView& View() { return Get<deck::DeckView>("DeckView"); }
  engine::Ref<deck::DeckBootStrap> bootstrap;
};

TEST_F(DeckScreen, ShowsATileForEachCardOfTheChosenDeckReusingTiles) {
  Build();
  View().EnableView(true);
  EXPECT_EQ(View().ShownTiles(), 2);  // Flick and Pull Shot
  ASSERT_TRUE(Tap("BowlingDeck"));
  EXPECT_EQ(View().ShownTiles(), 3);
  // Three tiles serve both tabs: the two batting tiles are used again and one is added. Making new
  // ones for the second tab would give 2 + 3 = 5. Going back to two shown tiles leaves the count
  // at 3.
  EXPECT_EQ(View().m_pool.value().Count(), 3);
  ASSERT_TRUE(Tap("BattingDeck"));
  EXPECT_EQ(View().ShownTiles(), 2);
  EXPECT_EQ(View().m_pool.value().Count(), 3);

  // With a default player object in place, the same click has to end with no tiles instead of
  // keeping the two from before.
  View().player->Init(*std::make_unique<data::PlayerObject>());
  View().onBattingDeckClick();
  EXPECT_EQ(View().ShownTiles(), 0);
  View().EnableView(false);
  EXPECT_FALSE(View().node().ActiveSelf());
}

TEST_F(DeckScreen, TilesGrowUnderADraggedCardAndKnowWhenDropped) {
  Build();
  View().EnableView(true);
  auto tiles = View().m_pool.value().GetAllActive();
  // The cast to a reference throws if the pooled tile is of another type, so the test fails here
  // and not further down.
  auto& first = dynamic_cast<deck::DeckCardView&>(*tiles[0]);
  Node& dragged = Get("Tiles").AddChild("Dragged");
  dragged.sizeDelta = {40, 40};
  // The dragged node starts right on top of the tile, which makes the tile grow to 1.5. Moved 500
  // away on both axes below, it lets the tile shrink back to 1.
  dragged.SetWorldPosition(first.node().WorldPosition());
  first.executeOnDragEvent(dragged);
  Advance(0.5);
  EXPECT_FLOAT_EQ(first.node().localScale.x, 1.5f);
  dragged.SetWorldPosition(first.node().WorldPosition() + engine::Vec3{500, 500, 0});
  first.executeOnDragEvent(dragged);
  Advance(0.5);
  EXPECT_FLOAT_EQ(first.node().localScale.x, 1.0f);
  // A tile dragged over itself must not react: Kill returns 0, so no tween was running on it.
  first.executeOnDragEvent(first.node());
  EXPECT_EQ(engine::tween::Kill(first.node()), 0);

  EXPECT_FALSE(first.m_inDeck);
  first.OnDropRelease(Get("Tiles"));
  EXPECT_TRUE(first.m_inDeck);

  int clicked = -1;
  auto& tab = Get("Tiles").AddChild("Tab").Add<deck::DeckTypeComponent>();
  // Before Initialize there is no callback, and the click must simply do nothing. Afterwards it
  // passes on the id given, 7.
  tab.onClick();
  tab.Initialize([&](int id) { clicked = id; }, 7);
  tab.onClick();
  EXPECT_EQ(clicked, 7);
}

TEST_F(DeckScreen, CardListMakesARowPerCard) {
  gm::CardItemView* list = nullptr;
  BuildScene([&](engine::Scene& s) {
    Node& row = s.Root().AddChild("CardList");
    list = &row.Add<gm::CardItemView>();
    // The list's own label sits on the row itself, not on a child, so it doesn't add to the child
    // count and must keep its text while the made rows get theirs.
    list->Name = &row.Add<engine::ui::Text>("Template");
    list->cardItemView = [](Node& parent) -> gm::CardItemView& {
      Node& made = parent.AddChild("CardItemView");
      auto& item = made.Add<gm::CardItemView>();
      item.Name = &made.Add<engine::ui::Text>();
      return item;
    };
  });
  list->DisplayAllCards({{.name = "Flick"}, {.name = "Yorker"}, {.name = "Sweep"}});
  ASSERT_EQ(list->node().ChildCount(), 3);
  EXPECT_EQ(list->node().Child(2).Get<engine::ui::Text>()->text, "Sweep");
  EXPECT_EQ(list->Name->text, "Template");
}

struct SnapListener {
  int heard = 0;
  void Heard(const gm::SendCardInfo&) { ++heard; }
};

TEST_F(DeckScreen, TheStripGlidesToTheNearestCardOnceTheSwipeIsSlow) {
  gm::SnapScrollView* strip = nullptr;
  BuildScene([&](engine::Scene& s) {
    Node& view = s.Root().AddChild("Strip");
    view.sizeDelta = {1080, 400};
    Node& content = view.AddChild("Content");
    content.sizeDelta = {3000, 400};
    view.AddChild("Cards");
    Node& cards = *view.Find("Cards");
    // The cards stand at x = 0, 300, 600 and 900, so a content position of -300 times i brings
    // card i to the front.
    for (int i = 0; i < 4; ++i)
      cards.AddChild("Card" + std::to_string(i)).anchoredPosition = {300.f * static_cast<float>(i), 0};
    auto& scroll = view.Add<engine::ui::ScrollRect>();
    scroll.content = &content;
    scroll.horizontal = true;
    strip = &view.Add<gm::SnapScrollView>();
    strip->parentTransform = &cards;
    strip->contentRect = &content;
    strip->scrollRect = &scroll;
  });
  SnapListener listener;
  foundation::EventManager::Instance().AddListener(listener, &SnapListener::Heard);
  ASSERT_EQ(strip->cards.size(), 4u);

  // At -560 card 2 is 40 away and card 1 is 260 away, so 2 is chosen. Speed 0 keeps the content in
  // place while the choice is made, and the y of 37 is there to be flattened by the later glide.
  strip->contentRect->anchoredPosition = {-560, 37};
  strip->snapSpeed = 0;
  Advance(0.1);
  EXPECT_EQ(strip->selectedGoID, 2);
  EXPECT_EQ(listener.heard, 1);
  EXPECT_FLOAT_EQ(strip->contentRect->anchoredPosition.x, -560);

  strip->snapSpeed = 20;  // 20 x 0.02 s: less than a whole glide
  // While the swipe goes on, the content must not be pulled to a card, although the speed now
  // allows it.
  strip->Scrolling(true);
  EXPECT_TRUE(strip->scrollRect->inertia);
  Advance(0.1);
  EXPECT_FLOAT_EQ(strip->contentRect->anchoredPosition.x, -560);
  strip->Scrolling(false);
  Advance(0.02);
  EXPECT_LT(strip->contentRect->anchoredPosition.x, -560);
  EXPECT_FLOAT_EQ(strip->contentRect->anchoredPosition.y, 0);
  Advance(2);
  EXPECT_NEAR(strip->contentRect->anchoredPosition.x, -600, 0.5);
  EXPECT_FALSE(strip->scrollRect->inertia);

  // Halfway between two cards the first stays selected.
  strip->contentRect->anchoredPosition = {-150, 0};
  // Card 0 and card 1 are both 150 away, and speed 0 keeps it so.
  strip->snapSpeed = 0;
  Advance(0.05);
  EXPECT_EQ(strip->selectedGoID, 0);
}

}  // namespace
}  // namespace pf::test
