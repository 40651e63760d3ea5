// The economy screen: the in-game store and equipment lists from their pools, purchases and what they
// tell the home menu, redeem, and the inventory and ledger lists.
#include "engine/json/codec.h"
#include "foundation/wheel/fortune_wheel_manager.h"
#include "hub/economy/economy_fixture.h"
#include "hub/home/menu_manager_script.h"
#include "hub/home/prize_wheel_bridge.h"
#include "hub/popups/unlock_theme.h"
#include "hub/screens.h"
#include "hub/store/catalog_scroll_list.h"
#include "hub/store/economy_manager_script.h"
#include "hub/store/economy_screen.h"
#include "hub/store/user_lists.h"

namespace hub {
namespace {

using engine::net::HttpRequest;
using engine::net::HttpResponse;
using Orvane::Realtime::CatalogItem;

// Builds a catalogue entry with the other fields, item_type among them, left at their defaults.
// Leave itemId out and the id is derived from the code: "coins_1000" gets "listing-coins_1000",
// the id the purchase request is later expected to carry.
CatalogItem Item(std::string code, std::string name, int price, std::string currency,
                 std::string itemId = "") {
  CatalogItem i;
  i.code = std::move(code);
  i.name = std::move(name);
  i.price = price;
  i.currency = std::move(currency);
  // Reads i.code and not the parameter, which was moved from a few lines above and can no longer
  // be relied on to hold the code.
  i.item_id = itemId.empty() ? "listing-" + i.code : std::move(itemId);
  return i;
}

// The pointers stay null until a screen has been built. Open sets all three; the prize wheel test
// builds its own tree instead and sets just menu, so economy and congratulations must not be used
// there.
struct StoreTest : pf::test::EconomyFixture {
  EconomyManagerScript* economy = nullptr;
  MenuManagerScript* menu = nullptr;
  CongratulationsPanelScript* congratulations = nullptr;

  // Builds the menu, the economy screen and both popups, then opens the screen on the given items.
  // The catalogue goes into the cache before economy->Open(), so the first listing already finds
  // it, and two frames run before a test looks at the rows. A test that needs platform replies of
  // its own registers them before calling this.
  void Open(std::vector<CatalogItem> items) {
    Build([this](engine::Node& root) {
      engine::Node& home = root.AddChild("Menu");
      menu = &home.Add<MenuManagerScript>();
      menu->CoinsText = engine::Ref<engine::ui::Text>(home.AddChild("Coins").Add<engine::ui::Text>("0"));
      menu->PitchfallText = engine::Ref<engine::ui::Text>(home.AddChild("Stars").Add<engine::ui::Text>("0"));
      economy = &BuildEconomyScreen(root);
      // Built before the unlock popup because that popup is handed this very panel: a purchase on
      // the economy screen and an unlock in the popup share one congratulations panel.
      congratulations = &BuildCongratulationsPopup(root);
      economy->congratulationsPanel = engine::Ref<CongratulationsPanelScript>(*congratulations);
      economy->UnlockThemePanel = engine::Ref<UnlockTheme>(BuildUnlockPopup(root, *congratulations));
    });
    cache->catalogData.items = std::move(items);
    economy->Open();
    Frames(2);
  }
  engine::Node& Inventory() { return *economy->userInventoryScrollList->list.contentPanel; }
  // Reads a list as the player sees it, one string per active row in display order: "Bat | 500
  // Coins" for an item, or the message alone for a placeholder row. Inactive rows and children
  // without a CatalogItemScript are skipped, so the size can be smaller than the panel's
  // ChildCount.
  std::vector<std::string> Rows(const engine::Ref<CatalogScrollList>& list) {
    std::vector<std::string> out;
    for (engine::Node* row : list->contentPanel->Children()) {
      if (row->ActiveSelf()) {
        if (auto* script = row->Get<CatalogItemScript>()) {
          out.push_back(script->empty ? script->Message->text
                                      : script->Name->text + " | " + script->Price->text);
        }
      }
    }
    return out;
  }
};

TEST_F(StoreTest, InGameTabListsTheCatalogueButTheHiddenItemFromItsPool) {
  // The four entries cover one case each: a price in GEMS reads as Stars, one in CHIP as Coins, a
  // price of 0 reads "Buy", and the entry with kHiddenItemId has to be missing from the store.
  Open({Item("coins_1000", "1000 Pitchfall Coins", 10, "GEMS"), Item("free", "Free hat", 0, "CHIP"),
        Item("secret", "Secret", 500, "CHIP", CatalogItemScript::kHiddenItemId),
        Item("bat", "Bat", 500, "CHIP")});
  EXPECT_EQ(
      Rows(economy->CatalogItemsListStore),
      (std::vector<std::string>{"1000 Pitchfall Coins | 10 Stars", "Free hat | Buy", "Bat | 500 Coins"}));
  auto* pool = economy->CatalogItemsListStore->UserCatalogPool.Get();
  // Clicking the tab again rebuilds from the pool's idle rows.
  economy->ShopCoinsandGemsBtnClick("ingame");
  // The three counts belong together. Three visible rows show the list is complete, no idle row in
  // the pool shows that the old rows were taken again, and three children in all show that none
  // was added beside them.
  EXPECT_EQ(Rows(economy->CatalogItemsListStore).size(), 3u);
  EXPECT_EQ(pool->Inactive(), 0);
  EXPECT_EQ(economy->CatalogItemsListStore->contentPanel->ChildCount(), 3);

  // The store's opening tab shows the catalogue's list empty; the equipment list lists the hidden item too.
  economy->ShopCoinsandGemsBtnClick("Chips");
  // Hands the catalogue straight to the handler, with CatlogString naming the internal catalogue,
  // so no platform reply is needed. The same four items that filled the tab before must now
  // produce no row.
  economy->CatlogString = economy->internalId;
  economy->OnShowCatalog(cache->catalogData);
  EXPECT_TRUE(Rows(economy->CatalogItemsListStore).empty());
  ASSERT_TRUE(Tap("OpenEquipment"));
  EXPECT_EQ(Rows(economy->CatalogItemsListEquipment).size(), 4u);
  ASSERT_TRUE(Tap("GoToInGameStore"));
  EXPECT_FALSE(economy->EquipmentPanel->ActiveSelf());
}

TEST_F(StoreTest, AnEmptyCatalogueShowsOneNoCatalogRowAndAReusedRowLocksAgain) {
  Open({});
  EXPECT_EQ(Rows(economy->CatalogItemsListStore), std::vector<std::string>{"No Catalog"});
  cache->catalogData.items = {Item("hat", "Hat", 300, "CHIP")};
  // Ownership goes by code: the cached "hat" matches the catalogue's "hat", so its row opens
  // without a lock.
  cache->userInventoryList.List = {Orvane::Realtime::UserInventoryItem(1, 1, "hat")};
  ASSERT_TRUE(Tap("OpenEquipment"));
  auto* row = economy->CatalogItemsListEquipment->contentPanel->Child(0).Get<CatalogItemScript>();
  EXPECT_FALSE(row->LockPanel->ActiveSelf());
  cache->catalogData.items = {Item("cap", "Cap", 300, "CHIP")};
  economy->catlog("EquipBtn");
  // Comparing pointers proves this is the row that showed the unlocked hat. The cap is not owned,
  // so the lock has to be switched on again when the row is refilled; a row that only ever
  // switched it off would show the cap as owned.
  EXPECT_EQ(economy->CatalogItemsListEquipment->contentPanel->Child(0).Get<CatalogItemScript>(), row);
  EXPECT_TRUE(row->LockPanel->ActiveSelf());
}

// Each opening of the unlock popup grants only its own item, whatever was opened and closed before: one
// grant, one reading of what is owned.
TEST_F(StoreTest, UnlockingOneItemMarksOnlyThatItemOwned) {
  // The fake platform's memory, in order of purchase. The purchase route appends to it and the
  // inventories route reads it, so a grant too many shows up in the cached inventory as well as
  // here.
  std::vector<std::string> bought;
  platform.On("POST /stores/internal/purchases", [&](const HttpRequest& r) {
    // Looks for the code with its quotes in the request body. This relies on the items below
    // having an item id equal to their code: the derived id "listing-hat" does not contain "hat"
    // between quotes and would not be recorded.
    for (const char* code : {"hat", "cap", "bat"})
      if (r.body.find(std::string("\"") + code + "\"") != std::string::npos) bought.emplace_back(code);
    return HttpResponse{200, R"("ok")", {}};
  });
  platform.On("GET /users/me/inventories", [&](const HttpRequest&) {
    // The coin entry comes first so that each bought code can be added with a leading comma and
    // the result stays valid JSON. The balance is a fixed 700 however much is bought; this test is
    // about items, not totals.
    std::string list = R"({"code":"coin","value":700})";
    for (const auto& code : bought) list += R"(,{"code":")" + code + R"(","value":1,"type":2})";
    return HttpResponse{200, "[" + list + "]", {}};
  });
  platform.On("GET /users/me/inventory_items", "[]");
  // The popup finds its item by the code it was opened with.
  Open({Item("hat", "Hat", 300, "CHIP", "hat"), Item("cap", "Cap", 300, "CHIP", "cap"),
        Item("bat", "Bat", 300, "CHIP", "bat")});
  // 1000 coins cover the first price of 300, and the 700 the platform reports from then on cover
  // the second.
  Orvane::SessionPreferences::SetChips(1000);
  ASSERT_TRUE(Tap("OpenEquipment"));
  // Lists the codes still under a lock in the order of the rows, which is the catalogue's order:
  // hat, cap, bat.
  auto locked = [&] {
    std::vector<std::string> out;
    for (engine::Node* row : economy->CatalogItemsListEquipment->contentPanel->Children()) {
      auto* script = row->Get<CatalogItemScript>();
      if (script && script->LockPanel->ActiveSelf()) out.push_back(script->item->code);
    }
    return out;
  };
  // Lists the cached inventory without the coin balance. Duplicates are kept, so an item granted
  // twice would fail the comparison.
  auto owned = [&] {
    std::vector<std::string> out;
    for (const auto& i : cache->userInventoryList.List)
      if (i.code != "coin") out.push_back(i.code);
    return out;
  };
  // The store's own list holds rows of the same names: the equipment list's row is tapped.
  auto unlock = [&](const std::string& code) {
    // Finds the row by its item's code and taps the lock panel's first child at its place on
    // screen, as a player would. The result is false when no such row exists or the spot can't be
    // tapped, for example under an open popup.
    for (engine::Node* row : economy->CatalogItemsListEquipment->contentPanel->Children()) {
      auto* script = row->Get<CatalogItemScript>();
      engine::Vec2 at;
      if (script && script->item->code == code && events.IsTappable(script->LockPanel->Child(0), &at)) {
        TapAt(at);
        return true;
      }
    }
    return false;
  };
  // Opened and closed without buying, twice.
  for (const char* code : {"hat", "bat"}) {
    ASSERT_TRUE(unlock(code)) << code;
    ASSERT_TRUE(TapIn("UnlockPopup", "Close"));
  }
  // Counts the inventory reads so far. Each unlock is measured as a difference between two counts,
  // so reads made while opening the screen don't matter.
  auto asked = [&] { return platform.Sent("GET /users/me/inventories").size(); };
  // The cap was not among the popups opened and closed. If the hat's or the bat's opening still
  // reacted to the purchase, that item would lose its lock and appear in owned() below.
  ASSERT_TRUE(unlock("cap"));
  size_t before = asked();
  ASSERT_TRUE(Tap("UnlockWithCoins"));
  // Kept as a measurement and not compared with a fixed number: what matters is that the second
  // unlock needs as many reads as this one.
  size_t firstUnlock = asked() - before;
  EXPECT_EQ(locked(), (std::vector<std::string>{"hat", "bat"}));
  EXPECT_EQ(owned(), std::vector<std::string>{"cap"});
  // The next unlock again grants its own item once.
  ASSERT_TRUE(Tap("CongratulationsOk"));
  ASSERT_TRUE(unlock("hat"));
  before = asked();
  ASSERT_TRUE(Tap("UnlockWithCoins"));
  EXPECT_EQ(locked(), std::vector<std::string>{"bat"});
  EXPECT_EQ(owned(), (std::vector<std::string>{"cap", "hat"}));
  // Earlier openings left no listener behind: this unlock asked as often as the first one.
  EXPECT_EQ(asked() - before, firstUnlock);
  // Covers the whole test at the platform's end: two purchases, each sent once, and none for the
  // bat, whose popup was closed without buying.
  EXPECT_EQ(bought, (std::vector<std::string>{"cap", "hat"}));
}

TEST_F(StoreTest, PurchaseRepliesSetTheMenuTotalsOrShowTheRefusal) {
  // One reply with the message and the menu totals expected after it. The cases run in order on
  // one open screen, so the totals carry over: the refusals and the bare "ok" repeat the 1300 and
  // 30 left by the second case.
  struct Case {
    std::string reply, message, coins, stars;
  };
  // The first two replies list star and coin in opposite order, so totals must be matched by code
  // and not by position. A refusal shows its code when it has one and "purchase failed" when it
  // has none.
  std::vector<Case> cases{
      {R"({"status":"ok","changes":[{"code":"star","total":40},{"code":"coin","total":1200}]})",
       "1000 Pitchfall Coins purchase successful", "1200", "40"},
      {R"({"status":"ok","changes":[{"code":"coin","total":1300},{"code":"star","total":30}]})",
       "1000 Pitchfall Coins purchase successful", "1300", "30"},
      {R"({"status":"error","code":"insufficient_balance"})", "insufficient_balance", "1300", "30"},
      {R"({"status":"error"})", "purchase failed", "1300", "30"},
      {R"("ok")", "1000 Pitchfall Coins purchase successful", "1300", "30"},
  };
  // Captured by reference in the route below, so each case changes the answer by assigning to it,
  // without registering the route again.
  std::string reply;
  platform.On("POST /stores/internal/purchases", [&](const HttpRequest&) {
    return HttpResponse{200, reply, {}};
  });
  Open({Item("coins_1000", "1000 Pitchfall Coins", 10, "GEMS")});
  for (const auto& c : cases) {
    reply = c.reply;
    ASSERT_TRUE(TapIn("coins_1000", "OnPurchaseClickedVoid"));
    EXPECT_EQ(TextOf("m_responseTxt"), c.message) << c.reply;
    EXPECT_TRUE(Shown("StoreMessage"));
    EXPECT_EQ(menu->CoinsText->text, c.coins);
    EXPECT_EQ(menu->PitchfallText->text, c.stars);
  }
  EXPECT_EQ(platform.Sent("POST /stores/internal/purchases")[0],
            R"(POST /stores/internal/purchases {"store_listing_id":"listing-coins_1000"})");
  // Nothing is tapped here: the message has to go by itself once its time is up.
  Advance(4.5);
  EXPECT_FALSE(Shown("StoreMessage"));
}

// Whatever the reply carries, a purchase ends with the server's totals stored and shown, and the item
// owned in the cached inventory: a theme's bare "ok" carries no totals, a pack's carries them.
TEST_F(StoreTest, APurchaseStoresAndShowsTheServersTotalsAndOwnsTheItem) {
  // What the platform holds at the start. Before each purchase the test replaces it with the state
  // after that purchase, so a read that follows the purchase gets the new totals.
  std::string inventories = R"([{"code":"coin","value":1000},{"code":"star","value":10}])";
  platform.On("GET /users/me/inventories", [&](const HttpRequest&) {
    return HttpResponse{200, inventories, {}};
  });
  platform.On("GET /users/me/inventory_items", "[]");
  std::string reply;
  platform.On("POST /stores/internal/purchases", [&](const HttpRequest&) {
    return HttpResponse{200, reply, {}};
  });
  Open({Item("TTT2", "Paper", 300, "CHIP"), Item("coins_1000", "1000 Pitchfall Coins", 10, "GEMS")});
  reply = R"("ok")";
  // The balance after the theme: 1000 - 300 = 700 coins, stars unchanged at 10, and the theme
  // itself now listed.
  inventories = R"([{"code":"coin","value":700},{"code":"star","value":10},{"code":"TTT2","value":1}])";
  ASSERT_TRUE(TapIn("TTT2", "OnPurchaseClickedVoid"));
  EXPECT_EQ(TextOf("m_responseTxt"), "Paper purchase successful");
  // The 700 can't come from the purchase reply, so it shows that the inventories were read again
  // and reached the menu text, the stored total and the cached items.
  EXPECT_EQ(menu->CoinsText->text, "700");
  EXPECT_EQ(Orvane::SessionPreferences::Chips(), 700);
  EXPECT_NE(cache->InventoryItem("TTT2"), nullptr);
  // Owned, it is not sold again.
  EXPECT_EQ(Rows(economy->CatalogItemsListStore)[0], "Paper | Owned");
  EXPECT_FALSE(
      economy->CatalogItemsListStore->contentPanel->Child(0).Get<CatalogItemScript>()->BuyBtn->interactable);

  reply = R"({"status":"ok","changes":[{"code":"coin","total":1700},{"code":"star","total":0}]})";
  // The balance after the pack: 700 + 1000 = 1700 coins and 10 - 10 = 0 stars.
  inventories = R"([{"code":"coin","value":1700},{"code":"star","value":0},{"code":"TTT2","value":1}])";
  ASSERT_TRUE(TapIn("coins_1000", "OnPurchaseClickedVoid"));
  EXPECT_EQ(menu->CoinsText->text, "1700");
  EXPECT_EQ(Orvane::SessionPreferences::Chips(), 1700);
  // Zero is a real total and has to replace the stored 10, not be taken for a missing value.
  EXPECT_EQ(Orvane::SessionPreferences::Gems(), 0);
}

// The ITEMS tab lists what a player can own, each with its price on its unlock or marked owned, under the
// store's own tab row with ITEMS marked; the coin packs stay under IN-GAME.
TEST_F(StoreTest, TheItemsTabListsWhatCanBeOwnedWithItsPriceUnderItsMarkedTab) {
  auto pack = Item("coins_1000", "1000 Pitchfall Coins", 10, "GEMS");
  // This type is what keeps the pack off the ITEMS tab. An entry whose type is left at its default
  // is still listed there, as the four equipment rows in the first test show.
  pack.item_type = "currency";
  auto paper = Item("TTT2", "Paper", 300, "CHIP");
  auto handMade = Item("TTT3", "HandMade", 500, "CHIP");
  paper.item_type = handMade.item_type = "theme";
  Open({pack, paper, handMade});
  // Set after Open but before the tab is tapped, so the equipment list is filled with HandMade
  // already owned.
  cache->userInventoryList.List = {Orvane::Realtime::UserInventoryItem(1, 1, "TTT3")};
  ASSERT_TRUE(Tap("OpenEquipment"));
  EXPECT_EQ(Rows(economy->CatalogItemsListEquipment),
            (std::vector<std::string>{"Paper | 300 Coins", "HandMade | Owned"}));
  auto& rows = *economy->CatalogItemsListEquipment->contentPanel;
  auto& locked = *rows.Child(0).Get<CatalogItemScript>();
  auto& owned = *rows.Child(1).Get<CatalogItemScript>();
  EXPECT_TRUE(locked.LockPanel->ActiveSelf());
  EXPECT_EQ(locked.UnlockText->text, "Unlock 300 Coins");
  EXPECT_FALSE(owned.LockPanel->ActiveSelf());
  EXPECT_FALSE(owned.BuyBtn->interactable);
  for (const char* tab : {"GoToInGameStore", "OpenEquipment", "GoToNftStore"}) EXPECT_TRUE(Shown(tab)) << tab;
  EXPECT_FALSE(Get<engine::ui::Button>("OpenEquipment").interactable) << "the shown tab is marked";
  EXPECT_TRUE(Get<engine::ui::Button>("GoToInGameStore").interactable);
  ASSERT_TRUE(Tap("GoToInGameStore"));
  EXPECT_FALSE(economy->EquipmentPanel->ActiveSelf());
  EXPECT_EQ(Rows(economy->CatalogItemsListStore).size(), 3u);
}

// The prize wheel at the platform: the platform's price and sectors, a refusal in the platform's words with
// nothing spun, and a spin whose prize is shown and whose balance is the platform's afterwards.
TEST_F(StoreTest, ThePrizeWheelSpinsAtThePlatformAndShowsItsBalance) {
  platform.On(
      "GET /stores/wheel",
      R"({"cost":100,"spins_left":3,"spins_per_day":3,"sectors":[{"coins":10},{"coins":20},{"coins":30}]})");
  // The refusal carries both a code and a readable msg; the status line must show the msg. Body
  // and status are captured by reference, so the second half of the test turns the refusal into a
  // win by assigning to them.
  std::string spin = R"({"code":"insufficient_balance","msg":"Not enough coins","status":"error"})";
  int spinStatus = 402;
  platform.On("POST /stores/wheel/spin", [&](const HttpRequest&) {
    return HttpResponse{spinStatus, spin, {}};
  });
  // The balance after the winning spin: 1000 - 100 for the spin + 30 for the prize = 930.
  platform.On("GET /users/me/inventories", R"([{"code":"coin","value":930},{"code":"star","value":5}])");
  platform.On("GET /users/me/inventory_items", "[]");
  Orvane::SessionPreferences::SetChips(1000);
  foundation::FortuneWheelManager* wheel = nullptr;
  Build([&](engine::Node& root) {
    engine::Node& home = root.AddChild("Menu");
    menu = &home.Add<MenuManagerScript>();
    engine::Node& holder = root.AddChild("Holder");
    // The wheel is built under an inactive node and connected to the platform before the holder is
    // activated, so it is first shown with the platform already behind it.
    holder.SetActive(false);
    wheel = &foundation::BuildPrizeWheel(holder, {1, 2, 3}, {1, 1, 1});
    PlayWheelAtPlatform(*wheel);
  });
  wheel->node().Parent()->SetActive(true);
  Frames(1);
  // Sectors are counted from 0, so Sector2 is the third. It was built with 3 and must now read the
  // platform's 30.
  EXPECT_EQ(TextOf("Sector2"), "30");
  EXPECT_EQ(TextOf("StatusText"), "3 spins left today");
  ASSERT_TRUE(Tap("TurnWheelButtonClick"));
  EXPECT_FALSE(wheel->Spinning());
  EXPECT_EQ(TextOf("StatusText"), "Not enough coins");
  EXPECT_EQ(wheel->HudChips->text, "1000");

  spinStatus = 200;
  spin = R"({"status":"ok","sector":2,"prize":30,"spins_left":2,"changes":[{"code":"coin","total":930}]})";
  ASSERT_TRUE(Tap("TurnWheelButtonClick"));
  // Checked before time moves on: the prize text and the new balance are looked at only after the
  // spin has had time to finish.
  EXPECT_TRUE(wheel->Spinning());
  Advance(4.2);
  Advance(1);
  EXPECT_EQ(TextOf("StatusText"), "You won 30 coins! 2 spins left.");
  EXPECT_EQ(Orvane::SessionPreferences::Chips(), 930);
  EXPECT_EQ(wheel->HudChips->text, "930");
}

TEST_F(StoreTest, RedeemShowsTheGrantOrTheRefusalAndSendsNothingEmpty) {
  // The quantity arrives as a string, "100" here and empty in the refusal further down, so it must
  // not be assumed to be a JSON number.
  std::string reply = R"({"code":"star","status":"ok","quantity":"100"})";
  platform.On("POST /stores/internal/redeem", [&](const HttpRequest&) {
    return HttpResponse{200, reply, {}};
  });
  platform.On("GET /users/me/inventories", R"([{"code":"star","value":140,"type":1}])");
  platform.On("GET /users/me/inventory_items", "[]");
  Open({});
  ASSERT_TRUE(Tap("OpenRedeemPanel"));
  // The field is still empty: the tap must be answered on the screen, without a request.
  ASSERT_TRUE(Tap("Redeem"));
  EXPECT_TRUE(platform.Sent("POST /stores/internal/redeem").empty());
  EXPECT_EQ(TextOf("RedeemStatusTxt"), "Please enter a code");
  ASSERT_TRUE(TypeInto("RedeemText", "STARS100"));
  ASSERT_TRUE(Tap("Redeem"));
  EXPECT_TRUE(congratulations->node().ActiveSelf());
  EXPECT_EQ(congratulations->itemNameText->text, "100 Stars");
  EXPECT_EQ(congratulations->itemStatusText->text, "YOU HAVE SUCCESSFULLY EARNED ");
  EXPECT_EQ(TextOf("RedeemStatusTxt"), "Redeem Successful");
  EXPECT_EQ(economy->RedeemText->Value(), "");
  // Read afresh once after the redeem; the inventory list is then answered by what that read kept.
  EXPECT_EQ(platform.Sent("GET /users/me/inventories").size(), 1u);

  reply = R"({"code":"already_redeemed","status":"error","quantity":""})";
  congratulations->Hide();
  ASSERT_TRUE(TypeInto("RedeemText", "STARS100"));
  ASSERT_TRUE(Tap("Redeem"));
  EXPECT_EQ(TextOf("RedeemStatusTxt"), "You have used this code already");
  // The field is cleared after a refusal as well as after a success, so the next code is typed
  // into an empty field.
  EXPECT_EQ(economy->RedeemText->Value(), "");
  ASSERT_TRUE(TypeInto("RedeemText", "S"));
  EXPECT_EQ(TextOf("RedeemStatusTxt"), "") << "the line goes while the player types a new code";
}

TEST_F(StoreTest, InventoryRowsStoreTheCurrencyTotalsAndEmptyListsShowOnePlaceholder) {
  platform.On("GET /users/me/transactions", R"([{"item":"coin","quantity":0,"desc":"Daily bonus"}])");
  // Opening the inventory panel further down asks for the list again. This empty answer replaces
  // the rows handed over directly before it.
  platform.On("GET /users/me/inventories", "[]");
  platform.On("GET /users/me/inventory_items", "[]");
  Open({});
  // The first list has no star entry, so this 7 must survive it: a currency that is not listed
  // keeps its stored total and is not set to 0.
  Orvane::SessionPreferences::SetGems(7);
  Orvane::Realtime::UserInventoriesItemList list;
  // Each entry is value, type, code: 1200 coins of type 1, a currency, and "flick" with value 1 of
  // type 2, a card.
  list.List = {{1200, 1, "coin"}, {1, 2, "flick"}};
  economy->OnShowUserInventoriesList(list);
  EXPECT_EQ(Orvane::SessionPreferences::Chips(), 1200);
  EXPECT_EQ(Orvane::SessionPreferences::Gems(), 7);
  list.List.emplace_back(40, 1, "star");
  economy->OnShowUserInventoriesList(list);
  EXPECT_EQ(Orvane::SessionPreferences::Gems(), 40);
  ASSERT_TRUE(Tap("OpenAccount"));
  ASSERT_TRUE(Tap("OpenInventoryPanel"));
  EXPECT_EQ(Inventory().ChildCount(), 1) << "the refresh found no entries";
  economy->OnShowUserInventoriesList(list);
  // Three entries give exactly three rows, so the placeholder from the empty refresh must be gone.
  EXPECT_EQ(Inventory().ChildCount(), 3);
  // Each row reads as words: a name, a kind and an amount that says what it counts.
  auto words = [&](const char* code) {
    // A row's node is found by the item's code, while its texts show the readable name.
    auto* row = Inventory().FindDeep(code)->Get<UserInventoriesItemScript>();
    return row->Code->text + " | " + row->Type->text + " | " + row->Value->text;
  };
  EXPECT_EQ(words("star"), "Stars | Currency | 40");
  EXPECT_EQ(words("coin"), "Coins | Currency | 1200");
  // For a card the value is shown as a level counted from 0: the stored 1 reads "Level 0".
  EXPECT_EQ(words("flick"), "Flick | Card | Level 0");
  economy->OnShowUserInventoriesList({});
  ASSERT_EQ(Inventory().ChildCount(), 1);
  EXPECT_EQ(Inventory().Child(0).Get<UserInventoriesItemScript>()->Message->text, "No User Inventories");

  ASSERT_TRUE(Tap("OpenTransactionPanel"));
  ASSERT_TRUE(Tap("UserTransactions_List"));
  auto* tx =
      (*economy->userTransactionsScrollList->list.contentPanel).Child(0).Get<UserTransactionsItemScript>();
  EXPECT_EQ(tx->Item->text, "Coins");
  // A quantity of 0 is shown as "0" and not left blank.
  EXPECT_EQ(tx->Quantity->text, "0");
  EXPECT_EQ(tx->Desc->text, "Daily bonus");
}

}  // namespace
}  // namespace hub
