// The deck: tiles from the card catalogue, their order, tabs and filters, the unlock and upgrade
// confirmation and the statistics popup, over a scripted platform.
#include "engine/assets/assets.h"
#include "engine/json/codec.h"
#include "engine/ui/scroll_rect.h"
#include "hub/deck/deck_card_info_panel.h"
#include "hub/deck/deck_card_item.h"
#include "hub/deck/deck_card_item_ui_view.h"
#include "hub/deck/deck_collection_script.h"
#include "hub/deck/deck_screen.h"
#include "hub/economy/economy_fixture.h"

namespace hub {
namespace {

using engine::net::HttpRequest;
using engine::net::HttpResponse;

struct Card {
  std::string code, type;
  int price = 0;
  bool owned = false;
  int level = 1, xp = 0;
  bool token = false;
  std::string name;  // the code when empty
};

std::string CatalogJson(const std::vector<Card>& cards) {
  std::string items;
  for (const auto& c : cards) {
    if (!items.empty()) items += ",";
    items += R"({"name":")" + (c.name.empty() ? c.code : c.name) + R"(","code":")" + c.code +
             R"(","item_id":"listing-)" + c.code + R"(","item_type":")" + c.type + R"(","price":)" +
             std::to_string(c.price) + R"(,"desc":"About )" + c.code + R"("})";
  }
  return R"({"items":[)" + items + "]}";
}

struct DeckTest : pf::test::EconomyFixture {
  // The game's art, so that tiles show the pictures of the cards that have one.
  engine::Assets assets{PF_TEST_ASSETS, nullptr};
  std::vector<Card> cards;
  DeckCollectionScript* deck = nullptr;

  DeckTest() { runtime.Provide<engine::Assets>(&assets); }
  ~DeckTest() override { runtime.Provide<engine::Assets>(nullptr); }

  void Serve() {
    platform.On("GET /stores/internal/catalogs/cardc", CatalogJson(cards));
    platform.On("GET /users/me/inventory_items", [this](const HttpRequest&) {
      std::string list;
      for (const auto& c : cards) {
        if (!c.owned) continue;
        if (!list.empty()) list += ",";
        list += R"({"code":")" + c.code + R"(","id":"inv-)" + c.code + R"(","level":)" +
                std::to_string(c.level) + R"(,"value":1,"type":2,"properties":{)" +
                (c.token ? R"("tz_hash":"h-)" + c.code + R"(")" : "") + "}}";
      }
      return HttpResponse{200, "[" + list + "]", {}};
    });
    platform.On("GET /users/me/inventories", R"([{"code":"coin","value":900},{"code":"star","value":4}])");
    for (const auto& c : cards) {
      platform.On("GET /properties/user/items/inv-" + c.code,
                  R"({"xp_total":)" + std::to_string(c.xp) +
                      R"(,"u_total":12,"f_total":3,"s_total":1,"r_total":40,"d_total":5,"w_total":2})");
    }
  }
  void Open() {
    Serve();
    Build([this](engine::Node& root) { deck = &BuildDeckScreen(root); });
    // Two upgrade steps per card type: Common to UnCommon needs 300 XP, Epic to Legendary 900.
    for (const char* type : {"bat", "bowl"}) {
      Orvane::Realtime::CatalogItem ctu;
      ctu.code = "ctu";
      ctu.item_code = type;
      ctu.item_id = std::string("upgrade-ctu-") + type;
      ctu.price = 250;
      ctu.item_property_metric_value = 300;
      Orvane::Realtime::CatalogItem etl = ctu;
      etl.code = "etl";
      etl.item_id = std::string("upgrade-etl-") + type;
      etl.price = 2000;
      etl.item_property_metric_value = 900;
      cache->UpgradeData.level_upgrades.push_back(ctu);
      cache->UpgradeData.level_upgrades.push_back(etl);
    }
    deck->Open();
    // The owned cards' statistics are read on a pool thread before the tiles are built.
    ASSERT_TRUE(FramesUntil([this] { return !deck->ReadingStatistics(); }));
    Frames(2);
  }
  std::vector<std::string> Order() {
    std::vector<std::string> out;
    for (auto* tile : deck->ShownTiles()) out.push_back(tile->thisCard.code);
    return out;
  }
  DeckCardItem& Tile(const std::string& code) { return *Get(code).Get<DeckCardItem>(); }
  std::string Button(const std::string& code) {
    auto& t = Tile(code);
    if (!t.Upgrade_UnlockBtn->node().ActiveSelf()) return "none";
    return t.Upgrade_UnlockText->text + " " + t.Upgrade_UnlockCost->text;
  }
  // What a tile's widgets show, in one line.
  static std::string Looks(const DeckCardItem& t) {
    auto shown = [](const engine::Ref<engine::Node>& n) { return n && n->ActiveSelf() ? "+" : "-"; };
    auto sprite = [](const engine::Ref<engine::ui::Image>& i) { return std::to_string(i && i->sprite); };
    return t.Name->text + " " + t.CardLevel->text + " " + t.ProgressRequired->text + " " +
           std::to_string(t.Progress->fillAmount) + " lock" + shown(t.lockedCard) + " up" +
           shown(t.upgradeAvailable) + " max" + shown(t.maxLevelReached) + " art" + sprite(t.cardImage) +
           sprite(t.cardBackground) + sprite(t.CardTop) + " " +
           (t.Upgrade_UnlockBtn->node().ActiveSelf()
                ? t.Upgrade_UnlockText->text + " " + t.Upgrade_UnlockCost->text
                : "hint " + t.ButtonHint->text);
  }
  // How the tile would look drawn on widgets of its own, built for it.
  std::string LooksFresh(const DeckCardItem& t) {
    if (!reference) {
      engine::Node& holder = deck->node().AddChild("Reference");
      holder.SetActive(false);
      reference = &BuildDeckTile(holder);
    }
    // As built: no art yet.
    for (auto* image : {&reference->cardImage, &reference->cardBackground, &reference->CardTop})
      (*image)->sprite = nullptr;
    reference->Initialize(t.thisCard, t.isLocked);
    reference->SetupProgress(t.thisCardData);
    return Looks(*reference);
  }
  // Every tile shown that holds widgets draws its own card; those that hold none are out of sight.
  void ExpectTilesDrawnAsTheirOwn(int& lent) {
    lent = 0;
    for (auto* tile : deck->ShownTiles()) {
      if (!tile->HasView()) continue;
      ++lent;
      EXPECT_EQ(tile->Name->text, tile->thisCard.name);
      if (tile->thisCard.name == "Cover Drive") EXPECT_TRUE(tile->cardImage->sprite);
      EXPECT_EQ(Looks(*tile), LooksFresh(*tile)) << tile->thisCard.code;
    }
  }
  DeckCardItem* reference = nullptr;
};

TEST_F(DeckTest, TilesShowOwnedThenUpgradableThenLockedEachByCardXp) {
  cards = {{"a", "bat", 0, true, 1, 50},
           {"b", "bat", 0, true, 1, 200},
           {"c", "bat", 600},
           {"e", "bat", 0, true, 1, 300},
           {"f", "bat", 800},
           {"g", "bat", 0, true, 1, 900},
           {"d", "bowl", 0, true, 5, 950},
           {"y", "bowl", 0, true, 1, 10}};
  Open();
  EXPECT_EQ(Order(), (std::vector<std::string>{"b", "a", "g", "e", "c", "f"}));
  EXPECT_EQ(Button("a"), "none");
  EXPECT_EQ(Tile("a").ProgressRequired->text, "50/300");
  EXPECT_FLOAT_EQ(Tile("a").Progress->fillAmount, 50.f / 300.f);
  EXPECT_EQ(Button("e"), "UPGRADE 250");
  EXPECT_TRUE(Tile("e").upgradeAvailable->ActiveSelf());
  EXPECT_EQ(Button("c"), "UNLOCK 600");
  EXPECT_TRUE(Tile("c").lockedCard->ActiveSelf());

  // The top level shows its badge and offers no upgrade, whatever its card XP.
  ASSERT_TRUE(Tap("LoadBowlingCards"));
  EXPECT_EQ(Order(), (std::vector<std::string>{"d", "y"}));
  EXPECT_TRUE(Tile("d").maxLevelReached->ActiveSelf());
  EXPECT_FALSE(Tile("d").GetIsUpgradable());
  EXPECT_EQ(Button("d"), "none");
  ASSERT_TRUE(Tap("ShowUpgradable"));
  EXPECT_TRUE(Order().empty());
  EXPECT_EQ(TextOf("catalogText"), "NO CARDS AVAILABLE FOR UPGRADE");
  ASSERT_TRUE(Tap("LoadBattingCards"));
  EXPECT_FALSE(Shown("catalogText"));
  ASSERT_TRUE(Tap("ShowUpgradable"));
  EXPECT_EQ(Order(), (std::vector<std::string>{"g", "e"}));
  ASSERT_TRUE(Tap("ShowUnlockable"));
  EXPECT_EQ(Order(), (std::vector<std::string>{"c", "f"}));
}

TEST_F(DeckTest, TokenTabShowsBothTypesAndAllCardsThenGoesToBowling) {
  cards = {
      {"a", "bat", 0, true, 1, 50, true}, {"b", "bat", 0, true, 1, 60}, {"y", "bowl", 0, true, 2, 10, true}};
  Open();
  ASSERT_TRUE(Tap("LoadNftCards"));
  EXPECT_EQ(Order(), (std::vector<std::string>{"a", "y"}));
  EXPECT_FALSE(CanTap("ShowUpgradable"));
  ASSERT_TRUE(Tap("LoadBattingCards"));
  ASSERT_TRUE(Tap("LoadNftCards"));
  deck->ShowAllCards();
  EXPECT_EQ(Order(), (std::vector<std::string>{"y"}));
  EXPECT_FALSE(deck->BowlingButton->interactable);
}

TEST_F(DeckTest, TokenTabWithoutTokensSaysSo) {
  cards = {{"a", "bat", 0, true, 1, 50}};
  Open();
  ASSERT_TRUE(Tap("LoadNftCards"));
  EXPECT_TRUE(Order().empty());
  EXPECT_EQ(TextOf("catalogText"), "No Nft's found");
}

TEST_F(DeckTest, UnlockBuysTheCardRefreshesAndRedrawsTheTile) {
  cards = {{"a", "bat", 0, true, 1, 50}, {"c", "bat", 600}};
  platform.On("POST /stores/internal/purchases", [this](const HttpRequest&) {
    cards[1].owned = true;
    return HttpResponse{200, "\"ok\"", {}};
  });
  Open();
  ASSERT_TRUE(TapIn("c", "ShowConfirmation"));
  ASSERT_TRUE(Shown("ConfirmPurchasePanel"));
  EXPECT_EQ(TextOf("confirmPurchaseText"), "confirm purchase of <color=#F9DF74>c</color> card?");
  EXPECT_EQ(TextOf("confrimPrice"), "600");
  platform.sent.clear();
  ASSERT_TRUE(Tap("UnlockOrUpgradeCard"));
  EXPECT_EQ(platform.Sent("POST /stores/internal/purchases"),
            std::vector<std::string>{R"(POST /stores/internal/purchases {"store_listing_id":"listing-c"})"});
  EXPECT_EQ(TextOf("confirmPurchaseText"), "successfully purchased <color=#ce490e>c</color> card");
  EXPECT_FALSE(Shown("UnlockOrUpgradeCard"));
  EXPECT_EQ(platform.Sent("GET /users/me/inventories").size(), 1u);
  EXPECT_EQ(platform.Sent("GET /users/me/inventory_items").size(), 1u);
  // A purchase changes what the player owns, not the catalogue, which is kept.
  EXPECT_TRUE(platform.Sent("GET /stores/internal/catalogs/cardc").empty());
  EXPECT_FALSE(Tile("c").GetIsLocked());
  EXPECT_FALSE(Tile("c").lockedCard->ActiveSelf());
  EXPECT_EQ(bus.analytics, std::vector<std::string>{"card_unlocked_c"});
}

TEST_F(DeckTest, RefusedPurchasesShowTheReasonAndChangeNothing) {
  struct Case {
    std::string reply, shown;
  };
  for (const Case& c : {Case{R"({"status":"error","code":"insufficient_balance"})",
                             "Purchase Failed due to Insufficient Balance"},
                        Case{R"({"status":"error","code":"not_found"})", "Purchase Failed: not_found"},
                        Case{R"({"status":"error"})", "Purchase Failed: error"}}) {
    cards = {{"c", "bat", 600}, {"e", "bat", 0, true, 1, 300}};
    platform.On("POST /stores/internal/purchases", c.reply, 402);
    platform.On("POST /stores/internal/purchases/upgrades", c.reply, 402);
    if (!deck) Open();
    for (const char* row : {"c", "e"}) {
      ASSERT_TRUE(TapIn(row, "ShowConfirmation"));
      platform.sent.clear();
      ASSERT_TRUE(Tap("UnlockOrUpgradeCard"));
      EXPECT_EQ(TextOf("confirmPurchaseText"), c.shown);
      EXPECT_FALSE(Shown("UnlockOrUpgradeCard"));
      EXPECT_EQ(platform.sent.size(), 1u) << "no refresh after a refusal";
      deck->confirmationView->Close();
    }
    EXPECT_TRUE(Tile("c").GetIsLocked());
    EXPECT_EQ(Tile("e").thisCard.level, 1);
    EXPECT_TRUE(bus.analytics.empty());
  }
}

TEST_F(DeckTest, UpgradeRaisesTheLevelAndRareOrAboveShowsTheUpgradedPanelUnlessAToken) {
  cards = {{"e", "bat", 0, true, 1, 300}, {"p", "bat", 0, true, 4, 950}, {"t", "bat", 0, true, 4, 950, true}};
  std::string upgradedTo;
  platform.On("POST /stores/internal/purchases/upgrades", [&](const HttpRequest& r) {
    bool epic = r.body.find("inv-e") == std::string::npos;
    std::string code = r.body.find("inv-p") != std::string::npos   ? "p"
                       : r.body.find("inv-t") != std::string::npos ? "t"
                                                                   : "e";
    for (auto& c : cards)
      if (c.code == code) c.level = epic ? 5 : 2;
    return HttpResponse{200,
                        R"({"status":"ok","item":{"code":")" + code + R"(","name":")" + code +
                            R"(","item_type":"bat","level":)" + (epic ? "5" : "2") + "}}",
                        {}};
  });
  Open();
  ASSERT_TRUE(TapIn("e", "ShowConfirmation"));
  EXPECT_EQ(TextOf("confirmPurchaseText"),
            "confirm Upgrade of <color=#F9DF74>e</color> card from <color=#9ED2E0>Common</color> to "
            "<color=#55B8B8>Uncommon</color> ?");
  EXPECT_EQ(TextOf("confrimPrice"), "250");
  ASSERT_TRUE(Tap("UnlockOrUpgradeCard"));
  EXPECT_NE(platform.Sent("POST /stores/internal/purchases/upgrades")[0].find(
                R"({"store_listing_id":"upgrade-ctu-bat","item_id":"inv-e"})"),
            std::string::npos);
  EXPECT_EQ(TextOf("confirmPurchaseText"), "successfully Upgraded <color=#ce490e>e</color> card");
  EXPECT_FALSE(Shown("cardUpgradedPanel"));
  EXPECT_EQ(Tile("e").thisCard.level, 2);
  EXPECT_EQ(bus.analytics, std::vector<std::string>{"card_upgraded_UnCommon"});
  deck->confirmationView->Close();

  ASSERT_TRUE(TapIn("p", "ShowConfirmation"));
  EXPECT_EQ(TextOf("confirmPurchaseText"),
            "confirm Upgrade of <color=#F9DF74>p</color> card from <color=#8A4CB2>Epic</color> to "
            "<color=#FFA500>Legendary</color> ?");
  ASSERT_TRUE(Tap("UnlockOrUpgradeCard"));
  ASSERT_TRUE(Shown("cardUpgradedPanel"));
  EXPECT_EQ(TextOf("cardUpgradedText"), "p is upgraded!");
  EXPECT_TRUE(Tile("p").maxLevelReached->ActiveSelf());
  EXPECT_EQ(Button("p"), "none");
  deck->confirmationView->cardUpgradedPanel->SetActive(false);
  deck->confirmationView->Close();

  ASSERT_TRUE(TapIn("t", "ShowConfirmation"));
  ASSERT_TRUE(Tap("UnlockOrUpgradeCard"));
  EXPECT_FALSE(Shown("cardUpgradedPanel"));
}

TEST_F(DeckTest, InfoPanelShowsBattingOrBowlingTotals) {
  cards = {{"a", "bat", 0, true, 2, 50}, {"y", "bowl", 0, true, 1, 10}};
  Open();
  ASSERT_TRUE(TapIn("a", "OpenCardInfoPanel"));
  ASSERT_TRUE(Shown("DeckCardInfoPanel"));
  EXPECT_EQ(TextOf("cardNameText"), "<color=#F9DF74>UnCommon</color> a");
  EXPECT_EQ(TextOf("cardDescText"), "About a");
  auto& panel = *deck->_cardInfoPanelScript;
  EXPECT_EQ(panel.BallsPlayedHeaderText->text, "Balls Played");
  EXPECT_EQ(panel.TotalRunsValueText->text, "40");
  EXPECT_TRUE(panel.sixesRow->ActiveSelf());
  ASSERT_TRUE(TapIn("DeckCardInfoPanel", "Close"));
  ASSERT_TRUE(Tap("LoadBowlingCards"));
  ASSERT_TRUE(TapIn("y", "OpenCardInfoPanel"));
  EXPECT_EQ(panel.BallsPlayedHeaderText->text, "Balls Bowled");
  EXPECT_EQ(panel.TotalFoursHeaderText->text, "Total Dot balls");
  EXPECT_EQ(panel.TotalRunsHeaderText->text, "Total wickets Taken");
  EXPECT_EQ(panel.TotalRunsValueText->text, "2");
  EXPECT_FALSE(panel.sixesRow->ActiveSelf());
}

// The popup's big card is a copy: tapping it, closing and opening another card's statistics leaves every
// deck tile showing its own card, and the copy's button acts for the card it shows.
TEST_F(DeckTest, InfoPanelBigCardNeverTakesOverADeckTile) {
  cards = {{"a", "bat", 0, true, 1, 400}, {"b", "bat", 0, true, 1, 10}, {"c", "bat", 700}};
  Open();
  ASSERT_TRUE(TapIn("a", "OpenCardInfoPanel"));
  ASSERT_TRUE(TapIn("DisplayCardHolder", "OpenCardInfoPanel"));
  Frames(2);
  ASSERT_TRUE(TapIn("DeckCardInfoPanel", "Close"));
  ASSERT_TRUE(TapIn("b", "OpenCardInfoPanel"));
  EXPECT_EQ(TextOf("cardNameText"), "<color=#F9DF74>Common</color> b");
  ASSERT_TRUE(TapIn("DeckCardInfoPanel", "Close"));
  ASSERT_TRUE(TapIn("c", "OpenCardInfoPanel"));
  ASSERT_TRUE(TapIn("DeckCardInfoPanel", "Close"));
  for (const char* code : {"a", "b", "c"}) EXPECT_EQ(Tile(code).thisCard.code, code);
  EXPECT_EQ(Tile("a").Name->text, "a");
  EXPECT_EQ(Tile("b").Name->text, "b");
  // From the big card of a, the upgrade asks for a (400 of 300 card XP), and the deck tile redraws.
  ASSERT_TRUE(TapIn("a", "OpenCardInfoPanel"));
  ASSERT_TRUE(TapIn("DisplayCardHolder", "ShowConfirmation"));
  Frames(2);
  ASSERT_TRUE(deck->confirmationView->thisiItem);
  EXPECT_EQ(deck->confirmationView->thisiItem.Get(), &Tile("a"));
}

// A deck far longer than its window: every card has its tile, in order, but only the rows in sight (and one
// beyond each edge) hold widgets, the same few however it scrolls or filters, and each draws its own card,
// whatever the tile that held its widgets before showed.
TEST_F(DeckTest, OnlyTilesInSightHoldWidgetsAndEachDrawsItsOwnCard) {
  // Owned cards from most card XP down, some of them upgradable and one at the top level, then locked ones;
  // some have art of their own.
  for (int i = 0; i < 90; ++i) {
    std::string code = "k" + std::to_string(100 + i);
    if (i % 3 == 2) {
      cards.push_back({code, "bat", 100 + i});
    } else {
      cards.push_back({code, "bat", 0, true, i == 4 ? 5 : 1, 1000 - 10 * i});
    }
    if (i % 4 == 0) cards.back().name = "Cover Drive";
  }
  cards.push_back({"y", "bowl", 0, true, 1, 10});
  Open();
  ASSERT_EQ(Order().size(), 90u);
  EXPECT_EQ(Order().front(), "k104");  // the top-level card, which can't be upgraded, comes first
  EXPECT_EQ(Order().back(), "k189");   // the last locked one, by catalogue order
  auto& scroll = Get<engine::ui::ScrollRect>("CardsList");
  int lent = 0;
  ExpectTilesDrawnAsTheirOwn(lent);
  EXPECT_GT(lent, 0);
  EXPECT_TRUE(Tile("k104").HasView());
  EXPECT_FALSE(Tile("k189").HasView());

  // To the end, one turn of the wheel at a time, and back to the start in one go.
  engine::Vec2 centre = engine::ui::WorldBounds(Get("CardsList")).Center();
  for (int turn = 0; turn < 200 && scroll.VerticalNormalizedPosition() > 0.001f; ++turn) {
    Wheel(centre, {0, -240});
    Frames(1);
    ExpectTilesDrawnAsTheirOwn(lent);
    ASSERT_GT(lent, 0);
  }
  EXPECT_TRUE(Tile("k189").HasView());
  EXPECT_FALSE(Tile("k104").HasView());
  EXPECT_EQ(Button("k189"), "UNLOCK 189");
  // At most the rows partly in sight and one beyond each edge, three to a row; from here on every view
  // is one made already.
  const int made = deck->TileViews().ViewsMade();
  EXPECT_LE(made, 18);
  scroll.SetVerticalNormalizedPosition(1);
  Frames(1);
  ExpectTilesDrawnAsTheirOwn(lent);
  EXPECT_TRUE(Tile("k104").HasView());
  EXPECT_TRUE(Tile("k104").maxLevelReached->ActiveSelf());

  // Filters show and hide tiles without views as well; the views follow what is shown.
  ASSERT_TRUE(Tap("ShowUpgradable"));
  EXPECT_EQ(Order().size(), 47u);
  ExpectTilesDrawnAsTheirOwn(lent);
  ASSERT_TRUE(Tap("ShowUnlockable"));
  EXPECT_EQ(Order().size(), 30u);
  ExpectTilesDrawnAsTheirOwn(lent);
  EXPECT_TRUE(Tile(Order().front()).GetIsLocked());
  ASSERT_TRUE(Tap("LoadBowlingCards"));
  EXPECT_EQ(Order(), std::vector<std::string>{"y"});
  ExpectTilesDrawnAsTheirOwn(lent);
  EXPECT_EQ(lent, 1);
  EXPECT_EQ(deck->TileViews().ViewsLent(), 1);
  EXPECT_EQ(deck->TileViews().ViewsMade(), made);
}

}  // namespace
}  // namespace hub
