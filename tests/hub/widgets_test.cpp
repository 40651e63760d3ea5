// The hub's small parts on their own: the rank table, the carousel, the row pools and pooled lists, and the
// unlock popup's price line and balance helpers.
#include <gtest/gtest.h>

#include "foundation/preferences/preferences.h"
#include "foundation/preferences/session_preferences.h"
#include "hub/home/carousel_view.h"
#include "hub/popups/row_pool.h"
#include "hub/popups/unlock_theme.h"
#include "hub/profile/rank_badge.h"
#include "hub/support/hub_fixture.h"
#include "platform/rest/orvane_ingame_api_manager.h"

namespace pf::test {
namespace {

using Orvane::SessionPreferences;

// An empty or unknown tier falls back to Gully. The pictures for "dist" and "state" don't follow
// the tier names: District expects Rank_State and State expects Rank_District.
TEST(RankBadgeTest, TiersMapToNamesAndTheirPictures) {
  struct Case {
    const char *tier, *name, *sprite;
  };
  for (const Case& c : {Case{"gully", "Gully", "Rank_Gully"}, Case{"dist", "District", "Rank_State"},
                        Case{"state", "State", "Rank_District"}, Case{"nation", "National", "Rank_National"},
                        Case{"inter", "International", "Rank_InterN"}, Case{"", "Gully", "Rank_Gully"},
                        Case{"legend", "Gully", "Rank_Gully"}}) {
    hub::RankBadge badge = hub::RankOfTier(c.tier);
    EXPECT_EQ(badge.name, c.name) << c.tier;
    EXPECT_EQ(badge.sprite, std::string("Home Assets/Rank assets New/") + c.sprite) << c.tier;
  }
}

// Each test calls Build first, as carousel is null and buttons is empty until then.
struct CarouselTest : ::testing::Test, UiHarness {
  DeviceStorageScope storage{TestName()};
  hub::CarouselView* carousel = nullptr;
  std::vector<engine::ui::Button*> buttons;

  void Build(int stored, int threshold) {
    // Stored before the scene is built, so that the carousel finds it when it picks its first
    // card.
    SessionPreferences::SetLastPlayedGame(stored);
    BuildScene([&](engine::Scene& s) {
      engine::Node& view = s.Root().AddChild("Carousel");
      view.Stretch();
      view.Add<engine::ui::HitArea>();
      carousel = &view.Add<hub::CarouselView>();
      carousel->swipeThrustHold = threshold;
      engine::Node& window = view.AddChild("Window");
      window.SetSize({600, 700});
      carousel->view_window = window;
      // The cards, buttons and clips are added in step, so one index means the same card in
      // images, RawImagesForVideo and buttons.
      for (int i = 0; i < 4; ++i) {
        engine::Node& card = window.AddChild("Card" + std::to_string(i));
        card.SetSize({600, 700});
        card.Add<engine::ui::Image>();
        buttons.push_back(&card.Add<engine::ui::Button>());
        carousel->images.emplace_back(card);
        engine::Node& clip = card.AddChild("Clip");
        // Clips start hidden, so a visible one shows that the carousel turned it on.
        clip.SetActive(false);
        carousel->RawImagesForVideo.emplace_back(clip);
      }
    });
  }
  // A negative dx drags to the left and moves on to the next card, a positive one goes back. The
  // second afterwards lets the movement finish before positions are checked.
  void Swipe(float dx) {
    Drag({540, 960}, {540 + dx, 960}, 8);
    Advance(1);
  }
};

TEST_F(CarouselTest, StartsOnTheStoredGameWhateverTheThreshold) {
  Build(2, 30);
  EXPECT_EQ(carousel->CurrentIndex(), 2);
  // One second covers both the slide to the card and the half-second wait for the clip.
  Advance(1);
  EXPECT_NEAR(carousel->ScreenPosition(), -2 * carousel->Pitch(), 0.5f);
  EXPECT_TRUE(carousel->RawImagesForVideo[2]->ActiveSelf()) << "the title clip plays after half a second";
  EXPECT_FALSE(carousel->RawImagesForVideo[1]->ActiveSelf());
  // Only the centred card reacts; its neighbours are drawn smaller behind it.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(buttons[i]->interactable, i == 2) << i;
  // Scale drops by a quarter for each step from the centre: with card 2 centred, card 1 is at 0.75
  // and card 0 at 0.5.
  EXPECT_NEAR(carousel->images[1]->localScale.x, 0.75f, 0.01f);
  EXPECT_NEAR(carousel->images[0]->localScale.x, 0.5f, 0.01f);
  // Index 3 is the last of the window's four children, although the card was added third: the
  // carousel reorders siblings to bring the centred card to the front.
  EXPECT_EQ(carousel->images[2]->SiblingIndex(), 3);
}

TEST_F(CarouselTest, SwipesMoveOneCardAndStopAtTheEnds) {
  Build(0, 30);
  Swipe(-200);
  EXPECT_EQ(carousel->CurrentIndex(), 1);
  // A swipe also stores the new index, which is where the next start would begin.
  EXPECT_EQ(SessionPreferences::LastPlayedGame(), 1);
  // From card 1 the first swipe reaches card 0 and the second has nowhere to go.
  Swipe(200);
  Swipe(200);
  EXPECT_EQ(carousel->CurrentIndex(), 0) << "a rightward swipe on the first card keeps it";
  EXPECT_NEAR(carousel->ScreenPosition(), 0, 0.5f);
  carousel->GoToIndex(3);
  Swipe(-200);
  EXPECT_EQ(carousel->CurrentIndex(), 3) << "a leftward swipe on the last card keeps it";
  // A short drag follows the finger and springs back.
  Press({540, 960});
  // The pointer travels 20 units in all, under the threshold of 30 given to Build, where Swipe
  // uses 200. So the index stays at 3 and the position must return to three pitches.
  Frames(1);
  MoveTo({560, 960});
  Frames(1);
  Release({560, 960});
  Advance(1);
  EXPECT_EQ(carousel->CurrentIndex(), 3);
  EXPECT_NEAR(carousel->ScreenPosition(), -3 * carousel->Pitch(), 0.5f);
}

TEST_F(CarouselTest, SettledCardsStayPutWhateverTheFrameTime) {
  // A still menu draws nothing; side cards that moved with each frame's length kept it drawing for ever.
  Build(1, 30);
  // Long enough for the opening movement to end, so that the positions taken next are the resting
  // ones.
  Advance(10);
  std::vector<engine::Vec2> settled;
  settled.reserve(carousel->images.size());
  for (auto& card : carousel->images) settled.push_back(card->anchoredPosition);
  // The step changes from frame to frame, so easing that depends on frame length would shift a
  // card. The comparison is exact on purpose, since even a tiny drift would count as movement.
  for (double step : {1.0 / 30, 1.0 / 60, 1.0 / 20, 1.0 / 60}) {
    runtime.Advance(step, step);
    for (std::size_t i = 0; i < settled.size(); ++i)
      EXPECT_EQ(carousel->images[i]->anchoredPosition, settled[i]) << "card " << i << " after " << step;
  }
}

// Stands in for a real row: a null entry means there is no data, and shown records which of the
// two Setup received.
struct RowView : engine::Component {
  std::string shown;
  void Setup(const std::string* entry) { shown = entry ? *entry : "placeholder"; }
};

struct PoolTest : ::testing::Test, UiHarness {
  engine::Node* root = nullptr;
  void SetUp() override {
    BuildScene([&](engine::Scene& s) { root = &s.Root(); });
  }
  // Puts the pool on a node of its own under the root and gives it a template that builds a row
  // with a RowView, the component the pooled list test reads back.
  template <class Pool>
  Pool& MakePool(const std::string& name) {
    engine::Node& node = root->AddChild(name);
    auto& pool = node.Add<Pool>();
    pool.rowTemplate = [](engine::Node& parent) -> engine::Node& {
      engine::Node& row = parent.AddChild("Row");
      row.Add<RowView>();
      return row;
    };
    return pool;
  }
};

TEST_F(PoolTest, PoolsReuseTheirOwnRowsAndDisposeOfOthers) {
  auto& catalog = MakePool<hub::CatalogPool>("Catalog");
  auto& equipment = MakePool<hub::CatalogPool2>("Equipment");
  auto& inventory = MakePool<hub::UserInventoriesPool>("Inventory");
  engine::Node& a = catalog.GetObject();
  engine::Node& b = catalog.GetObject();
  EXPECT_NE(&a, &b) << "a fresh pool makes a copy for every row";
  // A returned row is deactivated but kept, so the next GetObject hands out the same node instead
  // of a copy.
  catalog.ReturnObject(a);
  EXPECT_FALSE(a.ActiveSelf());
  EXPECT_EQ(&catalog.GetObject(), &a) << "the last returned is reused first";

  LogCapture log;
  // Row b came from catalog. The equipment pool logs the message and destroys it rather than
  // keeping it, so its inactive count stays 0 and b mustn't be used after this.
  equipment.ReturnObject(b);
  Frames(1);
  EXPECT_NE(log.All().find("Row was returned to a pool it wasn't spawned from! Destroying."),
            std::string::npos);
  EXPECT_EQ(equipment.Inactive(), 0);

  // Neither node came from the pool; they differ only in name, and that alone spares the header.
  engine::Node& header = root->AddChild("Header");
  engine::Node& stray = root->AddChild("Stray");
  inventory.ReturnObject(header);
  inventory.ReturnObject(stray);
  // The frame lets the removal take effect before the tree is searched.
  Frames(1);
  EXPECT_NE(root->Find("Header"), nullptr) << "a header row stays where it is";
  EXPECT_EQ(root->Find("Stray"), nullptr);
}

TEST_F(PoolTest, PooledListsRebuildFromTheirRowsWithOnePlaceholderForNoData) {
  auto& pool = MakePool<hub::UserTransactionsPool>("Pool");
  engine::Node& content = root->AddChild("Content");
  hub::PooledList<std::string, RowView, hub::UserTransactionsPool> list;
  list.contentPanel = content;
  list.pool = pool;
  list.Setup(std::vector<std::string>{"a", "b", "c"});
  ASSERT_EQ(content.ChildCount(), 3);
  EXPECT_EQ(content.Child(1).Get<RowView>()->shown, "b");
  // All three rows go back to the pool and one is taken out again as the placeholder, which leaves
  // two inactive.
  list.Setup(std::nullopt);
  ASSERT_EQ(content.ChildCount(), 1);
  EXPECT_EQ(content.Child(0).Get<RowView>()->shown, "placeholder");
  EXPECT_EQ(pool.Inactive(), 2);
  // The placeholder's return makes three inactive rows; four entries use them all and need one new
  // copy, so none is left.
  list.Setup(std::vector<std::string>{"d", "e", "f", "g"});
  EXPECT_EQ(content.ChildCount(), 4);
  EXPECT_EQ(pool.Inactive(), 0);
}

using PopupTest = HubFixture;

TEST_F(PopupTest, PriceLinesAndBalanceHelpers) {
  auto& account = platform.AddAccount("mo@example.com", "secret1", "Mo", "Profile11_SQ");
  // The session has to be stored before Launch for the game to start signed in, and Settle gives
  // the preload time to fetch the catalogs the popup looks codes up in.
  StoreSession(account);
  Launch();
  Settle();
  auto& popup = Get<hub::UnlockTheme>("UnlockPopup");
  struct Case {
    const char *code, *price, *icon;
  };
  popup.Price->text = "before";
  // The order of cases matters. "odd" costs 5 SHELLS and "missing" is in no catalog, so neither
  // writes a price and the "100 Stars" of no_ads stays on the line. The odd currency does clear
  // the icon.
  for (const Case& c : {Case{"avatar_01", "200 Coins", "Chips01"}, Case{"no_ads", "100 Stars", "Gems01"},
                        Case{"odd", "100 Stars", ""}, Case{"missing", "100 Stars", ""}}) {
    popup.purchaseCode = c.code;
    popup.UnlockPanel();
    EXPECT_EQ(popup.Price->text, c.price) << c.code;
    if (std::string(c.code) != "missing")
      EXPECT_EQ(popup.PriceLogo->sprite ? popup.PriceLogo->sprite->name : "", c.icon) << c.code;
  }
  // Not enough coins opens the panel for a low balance.
  account.coins = 10;
  popup.purchaseCode = "avatar_01";
  popup.Show();
  Frames(1);
  popup.UnlockWithCoins();
  EXPECT_TRUE(Shows("InsufficientPanel"));
  EXPECT_FALSE(Shows("UnlockPopup"));

  auto& congratulations = Get<hub::CongratulationsPanelScript>("CongratulationsPanel");
  // An empty code falls back to the coin picture.
  for (auto [code, sprite] : {std::pair{"coin", "Coin"}, std::pair{"", "Coin"}, std::pair{"star", "Gem"}}) {
    congratulations.SetRewardSprite(code);
    EXPECT_EQ(congratulations.ItemImage->sprite->name, sprite) << code;
  }

  engine::Node& betNode = Get("MenuPanel").AddChild("Bet");
  auto& betButton = betNode.Add<engine::ui::Button>();
  // Sits on the same node as the button it switches. The pair of checks below fixes the limit: -1
  // chips disables the button and 0 enables it, each after a frame.
  auto& bet = betNode.Add<hub::CheckMinimumBet>();
  SessionPreferences::SetChips(-1);
  Frames(1);
  EXPECT_FALSE(betButton.interactable);
  SessionPreferences::SetChips(0);
  Frames(1);
  EXPECT_TRUE(betButton.interactable);
  // The login field merely serves as a convenient input field here; BetAmount takes whichever one
  // it is given.
  auto& field = Get<engine::ui::InputField>("Username");
  field.SetValue("25");
  bet.BetAmount(field);
  EXPECT_EQ(SessionPreferences::Chips(), 25);
  // Text that isn't wholly a number is rejected, not read up to the first letter: the chips stay
  // at 25 and don't become 2.
  field.SetValue("2x");
  bet.BetAmount(field);
  EXPECT_EQ(SessionPreferences::Chips(), 25);
}

TEST_F(PopupTest, StatusGrantsOnlyAGrantedPurchaseAndTheStoreButtonLeavesThePopup) {
  auto& account = platform.AddAccount("ned@example.com", "secret1", "Ned", "Profile11_SQ");
  StoreSession(account);
  Launch();
  Settle();
  auto& popup = Get<hub::UnlockTheme>("UnlockPopup");
  // Two counters tell the callbacks apart: granted belongs to this one OpenFor call, coins to the
  // popup's own callback list.
  int granted = 0, coins = 0;
  popup.UnlockWithCoinsCallback.Add([&] { ++coins; });
  popup.OpenFor("avatar_01", nullptr, [&] { ++granted; });
  Orvane::Realtime::CatalogItem item;
  item.name = "Opener";
  item.logo = "Avatar_01";
  Orvane::Realtime::InternalPurchaseResponse refused;
  refused.status = "error";
  refused.code = "not_found";
  popup.Status(refused, std::nullopt, &item);
  EXPECT_TRUE(Shows("UnlockErrorPanel"));
  EXPECT_EQ(granted, 0);
  // Without an error and without "ok" the purchase is still open, so nothing may be granted yet.
  popup.Status({}, std::string("pending"), &item);
  EXPECT_EQ(granted, 0) << "only \"ok\" grants";
  popup.congratulationsPanel = nullptr;
  popup.Status({}, std::string("ok"), &item);
  EXPECT_EQ(granted, 1) << "a grant without a congratulations panel still runs the callbacks";
  // Exactly one call in three ran the callback, so the refused and pending ones didn't touch it.
  EXPECT_EQ(coins, 1);

  // The popup has to be on screen again for the tap to reach its store button.
  popup.Show();
  Frames(1);
  // The flag is static and outlives a single test, so it is set to a known value before the tap.
  foundation::Preferences::IsStoreOpen = false;
  ASSERT_TRUE(Tap("StoreButton"));
  EXPECT_FALSE(Shows("UnlockPopup"));
  EXPECT_FALSE(foundation::Preferences::IsStoreOpen) << "the start scene keeps the flag down";
}

}  // namespace
}  // namespace pf::test
