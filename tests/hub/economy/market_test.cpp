// The card market: its lists from the game web service, trades, the trade history, the custodial wallet's
// poll, the wallet link and the token claim after an upgrade.
#include <condition_variable>

#include "hub/deck/card_face.h"
#include "hub/economy/economy_fixture.h"
#include "hub/market/nft_card_info_panel.h"
#include "hub/market/nft_transaction_history_manager.h"
#include "hub/market/tezos_wallet_event.h"
#include "hub/market/tz_inventory_manager.h"
#include "hub/market/tz_ui_manager.h"
#include "hub/store/economy_manager_script.h"
#include "hub/store/economy_screen.h"
#include "services/qr_code_view.h"
#include "services/wallet_pairing.h"

namespace hub {
namespace {

using engine::net::HttpRequest;
using engine::net::HttpResponse;

// Holds replies until released, to look at a screen while its request is still out.
class Gate {
 public:
  // Blocks the calling pool thread until Open. The predicate makes an Open that came first count,
  // so the order of the two calls doesn't matter. After ten seconds the wait ends anyway and the
  // reply goes out, so a test that never opens the gate fails on its own checks instead of
  // hanging.
  void Wait() {
    std::unique_lock lock(mutex_);
    waiting_ = true;
    cv_.wait_for(lock, std::chrono::seconds(10), [this] { return open_; });
  }
  // Stays true once a first request has arrived, also after the gate is opened: it tells that a
  // request got here, not that one is held now.
  bool Waiting() {
    std::lock_guard lock(mutex_);
    return waiting_;
  }
  // Opens for good: a later Wait finds open_ set and returns at once.
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    cv_.notify_all();
  }

 private:
  // Guards both flags, which the test's thread and the request's thread share.
  std::mutex mutex_;
  std::condition_variable cv_;
  bool open_ = false, waiting_ = false;
};

// The catalogue leaves out the code "mystery" on purpose: the listings and the inventory below
// both hold such a card, to show what becomes of one that can't be looked up.
constexpr const char* kCatalog =
    R"({"items":[{"name":"Flick","code":"flick","item_type":"bat","desc":"Off the pads"},
                 {"name":"Yorker","code":"yorker","item_type":"bowl"},{"name":"Sweep","code":"sweep","item_type":"bat"}]})";

// The JSON fields are the platform's state. The routes read them when a request arrives, so a test
// changes a field before Open, or later for the next request, without setting the route again.
struct MarketTest : pf::test::EconomyFixture {
  EconomyManagerScript* economy = nullptr;
  TZInventoryManager* market = nullptr;
  // l1 is the player's own listing, as its seller equals the wallet address that Open sets; the
  // other two belong to somebody else.
  std::string listings = R"([{"seller":"tz1me","price":40,"id":"l1","type":"bat","code":"flick","level":3},
      {"seller":"tz1other","price":120,"id":"l2","type":"bowl","code":"yorker","level":4},
      {"seller":"tz1other","price":10,"id":"l3","type":"bat","code":"mystery","level":3}])";
  // Only i1 counts as a token card free to sell: i2 is locked by a sale, i3 is unknown to the
  // catalogue and i4 has no tz_hash.
  std::string items = R"([{"code":"sweep","id":"i1","level":3,"properties":{"tz_hash":"oo1"}},
      {"code":"flick","id":"i2","level":3,"state":"sale_lock","properties":{"tz_hash":"oo2"}},
      {"code":"mystery","id":"i3","level":3,"properties":{"tz_hash":"oo3"}},
      {"code":"yorker","id":"i4","level":1,"properties":{}}])";
  // t1 is a sale, since its seller_id is the user id "me", and t3 a purchase. t2 is not completed.
  // The expires_at of t3 and the level of its item i8 are unreadable, to test both fallbacks.
  std::string history = R"({"rows":[
      {"id":"t1","state":"purchased","seller_id":"me","buyer_name":"Bo","seller_name":"Ann","price":40,
       "inventory_item_id":"i9","expires_at":"2026-03-01T10:00:00Z"},
      {"id":"t2","state":"pending","seller_id":"x"},
      {"id":"t3","state":"purchased","seller_id":"x","buyer_name":"Ann","seller_name":"Cy","price":15,
       "inventory_item_id":"i8","expires_at":"soon"}]})";

  // Sets routes and catalogue before the scene is built, and the player after it, because the
  // facade and its client exist only from then on. Returns once the lists and the history have
  // both loaded, so tests can count rows right away. Without a wallet the address is empty both in
  // the client and in the platform's reply.
  void Open(bool withWallet = true) {
    platform.On("GET /market", [this](const HttpRequest&) { return HttpResponse{200, listings, {}}; });
    platform.On("GET /users/me/inventory_items", [this](const HttpRequest&) {
      return HttpResponse{200, items, {}};
    });
    platform.On("GET /users/me/tradable_inventory_item_purchases", [this](const HttpRequest&) {
      return HttpResponse{200, history, {}};
    });
    platform.On("GET /item/i9", R"({"id":"i9","name":"Flick","attributes":[{"name":"level","value":"3"},
        {"name":"type","value":"1"},{"name":"code","value":"flick"}]})");
    platform.On("GET /item/i8", R"({"id":"i8","name":"Googly","attributes":[{"name":"level","value":"high"},
        {"name":"code","value":"googly"}]})");
    for (const char* e : {"inventory_sync", "list_on_market", "delist_from_market", "buy_card", "mint_nft"})
      platform.On(std::string("POST /events/") + e, R"({"status":"ok"})");
    platform.On("GET /users/me/inventories", "[]");
    platform.On("GET /properties/user", withWallet ? R"({"tz_wallet":"tz1me"})" : R"({"tz_wallet":""})");
    Orvane::SessionPreferences::SetDeckCardsList(kCatalog);
    Build([this](engine::Node& root) { economy = &BuildEconomyScreen(root); });
    market = economy->nftStorePanel->GetInChildren<TZInventoryManager>(true);
    auto& client = *facade->Client;
    client.UserProp.tz_wallet = withWallet ? "tz1me" : "";
    client.UserData = std::make_shared<Orvane::Realtime::User>();
    // Both values turn up in later checks: the handle "abc" is sent as "979899" when a wallet is
    // created, and the id decides which side of a trade the player was on.
    client.UserData->handle = "abc";
    client.UserData->id = "me";
    // Stands for the player's arrival. With a wallet this sends the first inventory_sync, and
    // opening the market sends the second.
    economy->tzUiManager->InventorySyncUserEvent(client.UserProp);
    economy->Open("nft");
    // The two loads have a flag each and may end in either order, so both must be down.
    ASSERT_TRUE(FramesUntil([this] { return !market->taskAlreadyRunning && !History().taskAlreadyRunning; }));
  }
  NFTTransactionHistoryManager& History() { return *market->_tzTransactionManager; }
  // The names of a list's rows in order. A row being destroyed can still be among the children, so
  // it is skipped; otherwise a redrawn list would seem to hold its old rows too.
  std::vector<std::string> Codes(const engine::Ref<engine::Node>& content) {
    std::vector<std::string> out;
    for (engine::Node* row : content->Children())
      if (!row->Destroying()) out.push_back(row->name);
    return out;
  }
  // Looks in one list only, because the same code can stand in several: "flick" is both in the
  // market and among the own listings. False means there is no such row or it can't be tapped
  // where it is now.
  bool TapRow(const engine::Ref<engine::Node>& content, const std::string& code) {
    for (engine::Node* row : content->Children()) {
      if (!row->Destroying() && row->name == code) {
        engine::Vec2 at;
        if (!events.IsTappable(*row, &at)) return false;
        TapAt(at);
        return true;
      }
    }
    return false;
  }
  NFTCardInfoPanel& Info() { return *market->cardInfoPanel; }
};

TEST_F(MarketTest, ListsShowTheMarketTheOwnListingsAndTheTokenCardsNotForSale) {
  Open();
  // The market list keeps the player's own listing and the unknown card; only the other two lists
  // filter.
  EXPECT_EQ(Codes(market->marketContent), (std::vector<std::string>{"flick", "yorker", "mystery"}));
  EXPECT_EQ(Codes(market->listedContent), std::vector<std::string>{"flick"});
  // Listed cards and cards the catalogue doesn't know are not among the player's own.
  EXPECT_EQ(Codes(market->myCardsContent), std::vector<std::string>{"sweep"});
  EXPECT_FALSE(market->NoMarketPopup->ActiveSelf());
  EXPECT_FALSE(market->NoNftPopup->ActiveSelf());
  EXPECT_FALSE(market->FetchingMarketPopup->ActiveSelf());
  EXPECT_EQ(platform.Sent("POST /events/inventory_sync").size(), 2u)
      << "on arrival and when the market opens";

  // A listing of a card the catalogue doesn't know opens nothing.
  ASSERT_TRUE(TapRow(market->marketContent, "mystery"));
  EXPECT_FALSE(Info().panel->ActiveSelf());
  ASSERT_TRUE(TapRow(market->marketContent, "flick"));
  // The seller is the player, so the panel offers to take the card off sale and neither to sell
  // nor to buy it.
  EXPECT_TRUE(Info().deListPanel->ActiveSelf());
  EXPECT_FALSE(Info().sellPanel->ActiveSelf() || Info().buyPanel->ActiveSelf());
}

TEST_F(MarketTest, AnEmptyMarketShowsBothNotesAndNoWalletSendsNoSync) {
  listings = "[]";
  items = "[]";
  Open(false);
  EXPECT_TRUE(market->NoMarketPopup->ActiveSelf());
  EXPECT_TRUE(market->NoListedPopup->ActiveSelf());
  EXPECT_TRUE(market->NoNftPopup->ActiveSelf());
  // Open did call InventorySyncUserEvent, so it is the empty address that holds the request back.
  EXPECT_TRUE(platform.Sent("POST /events/inventory_sync").empty());
  EXPECT_TRUE(Shown("tzLoginPanel"));

  // The wallet's own token list takes the link panel's place: a row for each token, named after its owner.
  market->_tzuiManager->OnInventoryFetched({{"tz1owner", "Cover Drive"}, {"tz1other", "Yorker"}});
  Frames(2);
  EXPECT_FALSE(Shown("tzLoginPanel"));
  EXPECT_EQ(Codes(market->myCardsContent), (std::vector<std::string>{"tz1owner", "tz1other"}));
}

TEST_F(MarketTest, AFailedMarketRequestHidesTheFetchingNoteAndTheNextOpeningTriesAgain) {
  // This test builds the screen itself, since Open would put a working market route in place of
  // the failing one.
  platform.On("GET /market", R"({"status":"error"})", 500);
  listings = "";
  Orvane::SessionPreferences::SetDeckCardsList(kCatalog);
  Build([this](engine::Node& root) { economy = &BuildEconomyScreen(root); });
  market = economy->nftStorePanel->GetInChildren<TZInventoryManager>(true);
  facade->Client->UserProp.tz_wallet = "tz1me";
  economy->Open("nft");
  ASSERT_TRUE(FramesUntil([this] { return !market->taskAlreadyRunning; }));
  EXPECT_FALSE(market->FetchingMarketPopup->ActiveSelf());
  EXPECT_TRUE(market->NoMarketPopup->ActiveSelf());
  EXPECT_EQ(ToastText(), "No Internet Connection") << "an empty market and a failed one look alike";
  platform.On("GET /market",
              R"([{"seller":"tz1x","price":5,"id":"l9","type":"bat","code":"flick","level":3}])");
  economy->Close();
  Frames(1);
  economy->Open("nft");
  // Waits for the row itself, which proves that the second answer was drawn and not just that a
  // load ended.
  ASSERT_TRUE(FramesUntil([this] { return Codes(market->marketContent).size() == 1; }));
  // One request for each opening: the failure left nothing behind that blocks the next load.
  EXPECT_EQ(platform.Sent("GET /market").size(), 2u);
}

TEST_F(MarketTest, ReopeningWhileTheMarketIsFetchedDoublesNoRows) {
  Gate gate;
  Open();
  // Set after Open, so that the first load isn't held. The handler blocks a pool thread while the
  // test goes on running frames, and FakePlatform calls it without its lock, so other requests are
  // still answered meanwhile.
  platform.On("GET /market", [&](const HttpRequest&) {
    gate.Wait();
    return HttpResponse{200, listings, {}};
  });
  economy->Close();
  Frames(1);
  economy->Open("nft");
  // The screen must not close before the request is really out, or the test would miss the overlap
  // it is about.
  ASSERT_TRUE(FramesUntil([&] { return gate.Waiting(); }));
  EXPECT_TRUE(market->FetchingMarketPopup->ActiveSelf());
  economy->Close();
  Frames(1);
  economy->Open("nft");
  // The gate stays open, so a request made by the second opening would pass as well.
  gate.Open();
  ASSERT_TRUE(FramesUntil(
      [this] { return !market->taskAlreadyRunning && Codes(market->marketContent).size() == 3; }));
  // Gives a second load, if there were one, time to add its rows; the count would then be 6
  // instead of 3.
  Frames(5);
  EXPECT_EQ(Codes(market->marketContent).size(), 3u);
  EXPECT_EQ(Codes(market->listedContent).size(), 1u);
}

TEST_F(MarketTest, TradesAreConfirmedSentAndCloseThePanel) {
  Open();
  ASSERT_TRUE(Tap("my_nft"));
  ASSERT_TRUE(TapRow(market->myCardsContent, "sweep"));
  ASSERT_TRUE(Info().sellPanel->ActiveSelf());
  ASSERT_TRUE(Tap("ListCard"));
  EXPECT_FALSE(Info().popupPanel->ActiveSelf()) << "the terms are not ticked";
  ASSERT_TRUE(Tap("termsCondition"));
  ASSERT_TRUE(TypeInto("cardSellAmount", "25"));
  ASSERT_TRUE(Tap("ListCard"));
  ASSERT_TRUE(Info().popupPanel->ActiveSelf());
  ASSERT_TRUE(Tap("YesButton"));
  // A card is put on sale by its inventory id, i1, and the typed "25" goes out as a number. Buying
  // and delisting below name the listing's id instead.
  EXPECT_EQ(platform.Sent("POST /events/list_on_market"),
            std::vector<std::string>{R"(POST /events/list_on_market {"card":"i1","price":25})"});
  EXPECT_FALSE(Info().popupPanel->ActiveSelf());
  EXPECT_FALSE(Info().panel->ActiveSelf());
  EXPECT_EQ(bus.analytics.back(), "nft_store_list_on_market");
  // Rows may be replaced by a load that follows the trade, so the next row is tapped only when
  // none is running.
  ASSERT_TRUE(FramesUntil([this] { return !market->taskAlreadyRunning; }));

  ASSERT_TRUE(Tap("browse"));
  ASSERT_TRUE(TapRow(market->marketContent, "yorker"));
  ASSERT_TRUE(Info().buyPanel->ActiveSelf());
  EXPECT_EQ(Info().priceText->text, "120");
  ASSERT_TRUE(Tap("BuyCard"));
  EXPECT_EQ(Info().popupText->text,
            "You are trying to buy <color=#F9DF74>Yorker</color> for 120 Stars. \n are you sure you want to "
            "continue?");
  ASSERT_TRUE(Tap("YesButton"));
  EXPECT_EQ(platform.Sent("POST /events/buy_card"),
            std::vector<std::string>{R"(POST /events/buy_card {"card":"l2","seller":"tz1other"})"});
  EXPECT_FALSE(Info().panel->ActiveSelf());
  ASSERT_TRUE(FramesUntil([this] { return !market->taskAlreadyRunning; }));

  ASSERT_TRUE(TapRow(market->marketContent, "flick"));
  ASSERT_TRUE(Tap("DeListCard"));
  ASSERT_TRUE(Tap("YesButton"));
  EXPECT_EQ(platform.Sent("POST /events/delist_from_market"),
            std::vector<std::string>{R"(POST /events/delist_from_market {"card":"l1"})"});
}

TEST_F(MarketTest, ARefusedTradeKeepsThePanelOpenWithTheReason) {
  Open();
  ASSERT_TRUE(FramesUntil([this] { return !market->taskAlreadyRunning; }));
  struct Case {
    const char *event, *reply, *line;
  };
  // The replies go out with status 200, so the refusal has to be read from the body. A readable
  // msg is shown as it is. Without one, or when msg only repeats the code, a known code gets its
  // own line, and the unknown "nope" falls back to a line for the kind of trade.
  for (const Case& c :
       {Case{"buy_card", R"({"status":"error","code":"insufficient_balance","msg":"Not enough stars"})",
             "Not enough stars"},
        Case{"buy_card", R"({"status":"error","code":"insufficient_balance"})",
             "You don't have enough for that"},
        Case{"list_on_market", R"({"status":"error","code":"invalid_price","msg":"invalid_price"})",
             "A price is 1 to 100000 stars"},
        Case{"delist_from_market", R"({"status":"error","code":"nope"})",
             "The card could not be taken off sale"}}) {
    SCOPED_TRACE(c.event);
    platform.On(std::string("POST /events/") + c.event, c.reply);
    std::string event = c.event;
    // buy_card comes twice in the table, so the count is compared with the one before the trade: 0
    // to 1, then 1 to 2.
    size_t before = platform.Sent("POST /events/" + event).size();
    // A tab that is open already can't be tapped again.
    if (event == "buy_card") {
      Tap("browse");
      ASSERT_TRUE(TapRow(market->marketContent, "yorker"));
      ASSERT_TRUE(Tap("BuyCard"));
    } else if (event == "list_on_market") {
      Tap("my_nft");
      ASSERT_TRUE(TapRow(market->myCardsContent, "sweep"));
      // A tap toggles the box, so one that is still ticked must be left alone.
      if (!Info().termsCondition->IsOn()) ASSERT_TRUE(Tap("termsCondition"));
      ASSERT_TRUE(TypeInto("cardSellAmount", "25"));
      ASSERT_TRUE(Tap("ListCard"));
    } else {
      Tap("browse");
      ASSERT_TRUE(TapRow(market->marketContent, "flick"));
      ASSERT_TRUE(Tap("DeListCard"));
    }
    ASSERT_TRUE(Tap("YesButton"));
    EXPECT_EQ(platform.Sent("POST /events/" + event).size(), before + 1);
    EXPECT_FALSE(Info().popupPanel->ActiveSelf());
    EXPECT_TRUE(Info().panel->ActiveSelf()) << "nothing happened, so the card stays in front of the player";
    EXPECT_EQ(Info().tradeStatusText->text, c.line);
    Info().Close();
  }
}

TEST_F(MarketTest, AListingPriceThatIsNotANumberSendsNothing) {
  Open();
  ASSERT_TRUE(Tap("my_nft"));
  ASSERT_TRUE(TapRow(market->myCardsContent, "sweep"));
  ASSERT_TRUE(Tap("termsCondition"));
  // A Standard field accepts letters, so the text reaches the check made when the trade is
  // confirmed.
  Info().cardSellAmount->contentType = engine::ui::InputField::ContentType::Standard;
  ASSERT_TRUE(TypeInto("cardSellAmount", "lots"));
  ASSERT_TRUE(Tap("ListCard"));
  // The confirmation still opens for such a price; the trade stops only after Yes, and the panel
  // stays.
  ASSERT_TRUE(Tap("YesButton"));
  EXPECT_TRUE(platform.Sent("POST /events/list_on_market").empty());
  EXPECT_TRUE(Info().panel->ActiveSelf());
}

TEST_F(MarketTest, TheHistoryShowsCompletedTradesFromBothSides) {
  Open();
  auto& content = *History().content;
  // Three rows came in and two are shown, as the pending t2 is dropped. The nodes are named after
  // the trade's id.
  ASSERT_EQ(content.ChildCount(), 2);
  auto* sale = content.Find("t1")->Get<DateObject>();
  // In a sale the other party is the buyer and the price counts as earned, hence the plus; in the
  // purchase below it is the seller, with a minus.
  EXPECT_EQ(sale->Sellerheader->text, "Bought By");
  EXPECT_EQ(sale->SellerName->text, "Bo");
  EXPECT_EQ(sale->priceText->text, "+40");
  // The trade row has no card name; "Flick" comes from the reply for its item, i9.
  EXPECT_EQ(sale->DescriptionText->text, "You Sold Flick to Bo");
  EXPECT_EQ(sale->TransactionID->text, "Earned 40 Stars") << "no raw id";
  EXPECT_NE(sale->DateText->text, "-");
  EXPECT_EQ(sale->displayCard->Item.level, 3);
  auto* bought = content.Find("t3")->Get<DateObject>();
  EXPECT_EQ(bought->Sellerheader->text, "Sold By");
  EXPECT_EQ(bought->priceText->text, "-15");
  EXPECT_EQ(bought->DescriptionText->text, "You bought Googly from Cy");
  EXPECT_EQ(bought->DateText->text, "-") << "a date that doesn't read stays as it was";
  EXPECT_EQ(bought->displayCard->Item.level, 0) << "a level that isn't a number is left alone";
  EXPECT_FALSE(History().NoTransactionsPopup->ActiveSelf());
  EXPECT_FALSE(History().fetchingPopup->ActiveSelf());
}

TEST_F(MarketTest, AFailedHistoryRequestShowsNoTradesAndTheNextOpeningTriesAgain) {
  // The only trade is pending, so the history starts out empty although the request succeeds.
  history = R"({"rows":[{"id":"t2","state":"pending"}]})";
  Open();
  EXPECT_TRUE(History().NoTransactionsPopup->ActiveSelf());
  platform.On("GET /users/me/tradable_inventory_item_purchases", R"(not json)", 500);
  economy->Close();
  Frames(1);
  economy->Open("nft");
  ASSERT_TRUE(FramesUntil([this] { return !History().taskAlreadyRunning; }));
  EXPECT_FALSE(History().fetchingPopup->ActiveSelf());
  EXPECT_TRUE(History().NoTransactionsPopup->ActiveSelf());
  EXPECT_EQ(ToastText(), "No Internet Connection");
  // One request for each of the two openings, so a load that ended doesn't stop the next from
  // asking.
  EXPECT_EQ(platform.Sent("GET /users/me/tradable_inventory_item_purchases").size(), 2u);
}

TEST_F(MarketTest, TheCustodialWalletPollStopsWhenTheAddressArrivesAndEachRequestCountsAgain) {
  Open(false);
  int asked = 0;
  // The address is missing from the first answer and there from the second on, so the poll has to
  // ask twice.
  platform.On("GET /properties/user", [&](const HttpRequest&) {
    ++asked;
    return HttpResponse{200, asked >= 2 ? R"({"tz_wallet":"tz1new"})" : R"({"tz_wallet":""})", {}};
  });
  platform.On("POST /wallet", R"({"status":"ok","wallet":"tz1new"})");
  asked = 0;
  // With waits of two seconds, each Advance of 2.5 below gets past one more wait: the first ask
  // falls at about 2 seconds, the second at about 4.
  market->waitSecondsForTimer = 2;
  market->CreateCustodialWallet();
  EXPECT_EQ(platform.Sent("POST /wallet"),
            std::vector<std::string>{R"(POST /wallet {"userId":"979899","orvaneId":"me"})"});
  EXPECT_TRUE(market->walletCreationProcessingPopup->ActiveSelf());
  Advance(2.5);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(market->walletCreationProcessingPopup->ActiveSelf());
  Advance(2.5);
  EXPECT_GE(asked, 2);
  EXPECT_FALSE(market->walletCreationProcessingPopup->ActiveSelf());
  EXPECT_TRUE(economy->tzUiManager->isLoggedIn());
  EXPECT_FALSE(Shown("tzLoginPanel"));

  // A second request starts its own count: four waits before it gives up.
  platform.On("GET /properties/user", R"({"tz_wallet":""})");
  market->CreateCustodialWallet();
  for (int i = 0; i < 3; ++i) {
    Advance(2.5);
    EXPECT_TRUE(market->walletCreationProcessingPopup->ActiveSelf()) << i;
  }
  Advance(2.5);
  EXPECT_FALSE(market->walletCreationProcessingPopup->ActiveSelf());
  // The waits of the first request aren't carried over; otherwise the popup would have closed
  // sooner in the loop above.
  EXPECT_EQ(market->timesWaited, 4);
}

// The numbers are joined without a separator: a, b and c are 97, 98 and 99. The accented letter
// gives 233, its single UTF-16 unit, and not its two UTF-8 bytes, 195 and 169.
TEST(MarketNames, HandlesBecomeTheirCodeUnits) {
  EXPECT_EQ(TZInventoryManager::ConvertAlphaToNumeric("abc"), "979899");
  EXPECT_EQ(TZInventoryManager::ConvertAlphaToNumeric(""), "");
  EXPECT_EQ(TZInventoryManager::ConvertAlphaToNumeric("é"), "233");
}

// The wallet link pairs through the installed wallet-pairing service: a test wallet that answers the pairing
// is linked on the platform, and the end of the pairing asks for a wallet again.
struct WalletLinkTest : MarketTest {
  services::LocalWalletPairing pairing;
  WalletLinkTest() { services::WalletPairing::Install(&pairing); }
  // Uninstalls before the member pairing is destroyed, so the installed pointer doesn't outlive
  // it. The scenes end later still, in the base class, and find no service by then.
  ~WalletLinkTest() override { services::WalletPairing::Install(nullptr); }
};

TEST_F(WalletLinkTest, APairedTestWalletIsLinkedAndTheEndOfThePairingAsksAgain) {
  platform.On("POST /events/tezos_wallet", R"({"status":"ok"})");
  Open(false);
  TZUIManager& link = *economy->tzUiManager;
  ASSERT_TRUE(Shown("tzLoginPanel"));
  EXPECT_EQ(TextOf("PairingNotice"), services::LocalWalletPairing::kLocalNotice);

  // The QR code carries the pairing URI of the request the service made.
  ASSERT_TRUE(Tap("ShowQrCode"));
  ASSERT_TRUE(Shown("tzLoginWithQrCode"));
  auto& code = Get<services::QrCodeView>("QrCode");
  EXPECT_EQ(code.text, services::WalletPairing::PairingUri(pairing.PendingRequest()));
  EXPECT_GT(code.ModuleCount(), 0);

  // The deep link opens the stand-in's wallet app; its test wallet answers.
  ASSERT_TRUE(Tap("OpenWalletApp"));
  ASSERT_TRUE(Shown("WalletPairing"));
  EXPECT_EQ(code.text, services::WalletPairing::PairingUri(pairing.PendingRequest())) << "the latest request";
  // Drops what was recorded so far, so that the comparison below is exact.
  bus.analytics.clear();
  ASSERT_TRUE(Tap("Wallet1"));
  Frames(1);
  std::string address = services::LocalWalletPairing::TestWallets()[0].address;
  EXPECT_EQ(platform.Sent("POST /events/tezos_wallet"),
            std::vector<std::string>{"POST /events/tezos_wallet {\"wallet\":\"" + address + "\"}"});
  EXPECT_EQ(bus.analytics, std::vector<std::string>{"wallet_connected"});
  EXPECT_TRUE(link.isLoggedIn());
  EXPECT_FALSE(Shown("tzLoginPanel"));
  EXPECT_FALSE(Shown("tzLoginWithQrCode"));
  EXPECT_FALSE(Shown("WalletPairing"));

  // The pairing is ended at the service, not through the screen. No frame runs before the checks,
  // so the link must follow within this call.
  pairing.Disconnect();
  EXPECT_FALSE(link.isLoggedIn());
  EXPECT_TRUE(Shown("tzLoginPanel"));
}

// Uses the plain market fixture, which installs no pairing service.
TEST_F(MarketTest, WithoutAPairingServiceTheLinkButtonsSaySo) {
  Open(false);
  ASSERT_TRUE(Tap("PairWallet"));
  EXPECT_TRUE(Shown("Toast"));
  ASSERT_TRUE(Tap("ShowQrCode"));
  EXPECT_FALSE(Shown("tzLoginWithQrCode"));
  EXPECT_TRUE(platform.Sent("POST /events/tezos_wallet").empty());
}

// A small scene made by hand with just the nodes the claim switches, in place of the whole economy
// screen. The scene owns the nodes; the pointers here are set anew by each Open.
struct ClaimTest : pf::test::EconomyFixture {
  TezosWalletEvent* claim = nullptr;
  engine::Node *upgraded = nullptr, *result = nullptr, *claimed = nullptr, *unclaimed = nullptr;
  engine::ui::Text* notSent = nullptr;
  void Open(const std::string& wallet) {
    Build([this](engine::Node& root) {
      upgraded = &root.AddChild("Upgraded");
      claim = &upgraded->Add<TezosWalletEvent>();
      claim->upgradedCard = engine::Ref<CardFace>(BuildCardFace(*upgraded, "Card", {100, 140}));
      result = &root.AddChild("Result");
      claimed = &result->AddChild("Claimed");
      unclaimed = &result->AddChild("Unclaimed");
      notSent = &result->AddChild("NotSent").Add<engine::ui::Text>("");
      // Starts hidden, so finding it active later shows that the claim opened it.
      result->SetActive(false);
      claim->NftNotSent = engine::Ref<engine::ui::Text>(*notSent);
      claim->CardUpgradedPanel = engine::Ref<engine::Node>(*upgraded);
      claim->ClaimedNftPanel = engine::Ref<engine::Node>(*result);
      claim->NftClaimed = engine::Ref<engine::Node>(*claimed);
      claim->NftUnClaimed = engine::Ref<engine::Node>(*unclaimed);
    });
    facade->Client->UserProp.tz_wallet = wallet;
    Orvane::SessionPreferences::SetCardsList(
        R"({"List":[{"code":"flick","id":"i1","properties":{"tz_hash":"oo1"}},{"code":"flick","id":"i2","properties":{}},
                    {"code":"flick","id":"i3","properties":{}}]})");
    // The claim looks for this code in the stored list, where all three copies of the card have
    // it.
    claim->upgradedCard->Item.code = "flick";
  }
};

TEST_F(ClaimTest, WithAWalletTheFirstCardThatIsNoTokenIsClaimed) {
  platform.On("POST /events/mint_nft", R"({"status":"ok"})");
  Open("tz1me");
  claim->ClaimNft();
  // i1 already has a tz_hash and is passed over, i2 is the first without one, and i3 is left for
  // another time.
  EXPECT_EQ(platform.Sent("POST /events/mint_nft"),
            std::vector<std::string>{R"(POST /events/mint_nft {"card":"i2"})"});
  EXPECT_FALSE(upgraded->ActiveSelf());
  EXPECT_TRUE(result->ActiveSelf() && claimed->ActiveSelf());
  EXPECT_FALSE(unclaimed->ActiveSelf());
}

TEST_F(ClaimTest, NoWalletOrAClaimThatCouldNotBeSentIsNotClaimedAndSaysWhy) {
  struct Case {
    std::string wallet, reply, line;  // an empty reply: the platform can't be reached
    bool linkAWallet;
  };
  for (const Case& c :
       {Case{"", "", "", true}, Case{"tz1me", "", "No Internet Connection", false},
        Case{"tz1me",
             R"({"status":"error","code":"level_too_low","msg":"Only Rare cards and above become tokens"})",
             "Only Rare cards and above become tokens", false}}) {
    SCOPED_TRACE(c.wallet + " " + c.reply);
    // Replaces the fixture's handler so that the mint request alone can fail; the rest still goes
    // to the scripted platform. The case is captured by copy because the handler stays installed
    // after the loop has ended.
    http->SetHandler([this, c](const HttpRequest& r) -> HttpResponse {
      if (r.url.find("/events/mint_nft") == std::string::npos) return platform.Answer(r);
      // The case without a wallet has an empty reply too, so a mint request sent there would end
      // in the connection message; the empty line it expects shows that this doesn't happen.
      if (c.reply.empty())
        throw engine::net::TransportError(engine::net::TransportError::Kind::Connect, "down");
      return HttpResponse{409, c.reply, {}};
    });
    // Builds the scene again for each case, so no panel keeps the state the case before left it
    // in.
    Open(c.wallet);
    claim->ClaimNft();
    EXPECT_FALSE(upgraded->ActiveSelf());
    EXPECT_TRUE(result->ActiveSelf());
    EXPECT_FALSE(claimed->ActiveSelf());
    EXPECT_EQ(unclaimed->ActiveSelf(), c.linkAWallet) << "only a player without a wallet is told to link one";
    // A hidden text counts as empty, so a leftover message that isn't on screen doesn't matter.
    EXPECT_EQ(notSent->node().ActiveSelf() ? notSent->text : "", c.line);
  }
}

}  // namespace
}  // namespace hub
