/*
 * Fills the market, listed and owned card lists, sends the player's trades and waits for a new
 * custodial wallet. OnEnable starts MarketRoutine for the listings and fills the owned cards with
 * a blocking request. Each row keeps a copy of its card and, when opened, hands it to
 * SetupMyNftInfoPanel for the card panel, which calls the trade methods here and then Refresh.
 * taskAlreadyRunning holds back a second market load, and cardMarketList keeps the last fetched
 * listings, from which ShowMyListedCards picks the player's own.
 */
#include "hub/market/tz_inventory_manager.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/json/codec.h"
#include "foundation/events/game_events.h"
#include "foundation/preferences/session_preferences.h"
#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"
#include "foundation/utils/utils.h"
#include "hub/common/hub_common.h"
#include "hub/common/refusals.h"
#include "hub/deck/card_face.h"
#include "hub/market/nft_card_info_panel.h"
#include "hub/market/nft_transaction_history_manager.h"
#include "hub/market/tz_ui_manager.h"
#include "match/cards/resource_provide.h"
#include "platform/rest/orvane_api_client.h"
#include "platform/rest/orvane_api_manager.h"

namespace hub {

using namespace engine;
using Orvane::Realtime::CatalogItem;
using Orvane::Realtime::CatalogResponse;
using Orvane::Realtime::MarketItem;
using Orvane::Realtime::OrvaneApiClient;
using Orvane::Realtime::OrvaneApiManager;
using Orvane::Realtime::UserInventoryItem;

namespace {

// Gives a borrowed pointer, null when there is no facade or client. It is meant for use at once:
// MarketRoutine, whose background call outlives a suspension, holds the shared pointer instead.
OrvaneApiClient* ClientOf() {
  auto* facade = OrvaneApiManager::Instance.Get();
  return facade ? facade->Client.get() : nullptr;
}

// Parses the stored text anew on each call, so ShowMyCardsInNFTStore takes the catalogue once
// before its loop. A text that doesn't parse gives nullopt, which callers treat as no known cards.
std::optional<CatalogResponse> StoredCatalog() {
  try {
    return json::FromJson<CatalogResponse>(Orvane::SessionPreferences::DeckCardsList());
  } catch (const std::exception& e) {
    log::Warn("no stored card catalogue: {}", e.what());
    return std::nullopt;
  }
}

// A blocking request whose failure, in transport or in a reply that doesn't read, ends only itself.
bool Ask(std::string_view what, const std::function<void()>& request) {
  // Stays false unless the inner call ran and reported a readable reply, so true means both that
  // the request went through and that its answer was understood.
  bool read = false;
  OrvaneApiManager::Guard(what, [&] { read = TolerateUnreadableReply(what, request); });
  return read;
}

// A destroyed node can still be among the children for a while. Counting it would make a list that
// was just cleared look filled and keep its empty notice hidden.
int LiveRows(const Ref<Node>& container) {
  int n = 0;
  if (container) {
    for (Node* child : container->Children())
      if (!child->Destroying()) ++n;
  }
  return n;
}

}  // namespace

// --- A row -------------------------------------------------------------------------------------------------

void NFTCardItemPanel::Initialize(const CatalogItem& deckCard, TZInventoryManager& inventory, bool myCard,
                                  const Orvane::Realtime::UserInventoryItem& inventoryItem) {
  UserInventoryItem = inventoryItem;
  theme::SetShown(priceText, false);
  isMycard = myCard;
  isMarketItem = false;
  SetupDisplayCard(deckCard);
  inventoryManager = Ref<TZInventoryManager>(inventory);
}

void NFTCardItemPanel::Initialize(const Tessaro::Pitchfall::CardItem& deckCard, TZInventoryManager& inventory,
                                  const MarketItem& item, bool myCard) {
  // Empty for a card the stored catalogue lacks. The row still shows its face and price, but
  // SetupMyNftInfoPanel then won't open the card panel.
  thisItem = GetCatalogItem(deckCard);
  isMycard = myCard;
  isMarketItem = true;
  if (priceText) {
    priceText->node().SetActive(true);
    priceText->text = std::to_string(item.price);
  }
  if (DisplayCardItem) DisplayCardItem->Setup(deckCard);
  inventoryManager = Ref<TZInventoryManager>(inventory);
  marketItem = item;
}

void NFTCardItemPanel::SetupDisplayCard(const CatalogItem& deckCard) {
  thisItem = deckCard;
  if (DisplayCardItem) {
    DisplayCardItem->Setup({deckCard.name, deckCard.id, deckCard.item_id, deckCard.code,
                            ResourceProvide::GetCardItemType(deckCard.item_type),
                            static_cast<std::int16_t>(deckCard.level)});
  }
}

std::optional<CatalogItem> NFTCardItemPanel::GetCatalogItem(const Tessaro::Pitchfall::CardItem& item) {
  auto catalog = StoredCatalog();
  if (!catalog) return std::nullopt;
  const CatalogItem* found = catalog->GetItem(item.code);
  if (!found) return std::nullopt;
  // The record found belongs to the catalogue held by this method, so it is copied out. Level and
  // id are then taken from the listing, because the catalogue describes the kind of card and not
  // this one.
  CatalogItem copy = *found;
  copy.level = item.level;
  copy.id = item.id;
  return copy;
}

void NFTCardItemPanel::OpenCardInfoPanel() {
  if (inventoryManager)
    inventoryManager->SetupMyNftInfoPanel(thisItem, marketItem, isMycard, isMarketItem, UserInventoryItem);
}

// --- The market
// ----------------------------------------------------------------------------------------------

void TZInventoryManager::OnEnable() {
  if (auto* client = ClientOf(); client && _tzuiManager)
    _tzuiManager->InventorySyncUserEvent(client->UserProp);
  // A load under way clears both lists itself before it fills them, so they are left alone here.
  // The owned cards are not part of that load, and ShowMyCardsInNFTStore clears them on its own.
  if (!taskAlreadyRunning) {
    if (marketContent) ClearInventoryList(*marketContent);
    if (listedContent) ClearInventoryList(*listedContent);
  }
  ShowMarketCards();
  ShowMyCardsInNFTStore();
  if (_tzTransactionManager) _tzTransactionManager->Init();
}

void TZInventoryManager::OnDisable() {
  // Hiding the screen ends its routines: the next opening may fetch again.
  taskAlreadyRunning = false;
  theme::SetShown(FetchingMarketPopup, false);
  // A screen that is going away has nothing to refresh.
  if (node().Destroying()) return;
  // These requests block, so the flag and the popup are reset before them. Each has its own Ask,
  // so a failure of the first doesn't keep the second from running.
  if (auto* client = ClientOf()) {
    Ask("user properties", [&] { client->GetUserProperties(); });
    if (OrvaneApiManager::Instance)
      Ask("balances", [] { OrvaneApiManager::Instance->RefreshChipsAndGems(); });
  }
}

// Acts out a close and a reopening, so properties, balances and all the lists are asked for again.
// A hidden screen is left alone, since its next OnEnable loads everything anyway.
void TZInventoryManager::Refresh() {
  if (!node().ActiveInHierarchy()) return;
  OnDisable();
  OnEnable();
}

std::string TZInventoryManager::MyWallet() const {
  auto* client = ClientOf();
  return client ? client->UserProp.tz_wallet : std::string();
}

void TZInventoryManager::ShowMarketCards() {
  if (taskAlreadyRunning) return;
  marketRoutine_ = StartRoutine(MarketRoutine());
}

Routine TZInventoryManager::MarketRoutine() {
  auto* facade = OrvaneApiManager::Instance.Get();
  if (!facade || !facade->Client) co_return;
  taskAlreadyRunning = true;
  theme::SetShown(FetchingMarketPopup, true);
  // Captured by the background call, this shared pointer keeps the client alive until the reply is
  // in.
  std::shared_ptr<OrvaneApiClient> client = facade->Client;
  std::optional<Orvane::Realtime::MarketList> list;
  bool failed = false;
  try {
    list = co_await Background{[client] { return client->GetMarketCardList(); }};
  } catch (const std::exception& e) {
    log::Warn("market list failed: {}", e.what());
    failed = true;
  }
  // An empty market and one that could not be fetched look alike: the player hears which it was.
  if (failed || !list) theme::Toast(node(), kNoInternet);
  // Nothing below suspends, so the old rows go and the new ones come in one step. The old listings
  // are dropped after a failed fetch too, so none of them can be opened as if still current.
  cardMarketList.clear();
  theme::SetShown(FetchingMarketPopup, false);
  if (marketContent) ClearInventoryList(*marketContent);
  if (listedContent) ClearInventoryList(*listedContent);
  std::string wallet = MyWallet();
  if (list && !failed && marketContent && cardTemplate) {
    for (const auto& listing : list->result) {
      NFTCardItemPanel& row = cardTemplate(*marketContent);
      row.node().name = listing.code;
      cardMarketList.push_back(listing);
      // The id is the listing's and the item id stays blank. That is enough for GetCatalogItem,
      // which finds the record by code alone.
      Tessaro::Pitchfall::CardItem card{ResourceProvide::GetCardNameFromCode(listing.code),
                                        listing.id,
                                        "",
                                        listing.code,
                                        ResourceProvide::GetCardItemType(listing.type),
                                        static_cast<std::int16_t>(listing.level)};
      // The test for an empty wallet comes first: without it, a listing with a blank seller would
      // pass as the player's own when no wallet is linked.
      row.Initialize(card, *this, listing, !wallet.empty() && listing.seller == wallet);
    }
    ShowMyListedCards();
  }
  taskAlreadyRunning = false;
  // Runs after a failed load as well, so the empty notices then appear together with the toast. It
  // has to come after both lists are filled, because it counts their rows.
  SetupPopups();
}

void TZInventoryManager::ShowMyListedCards() {
  std::string wallet = MyWallet();
  if (!listedContent || !cardTemplate || wallet.empty()) return;
  // Works from the listings MarketRoutine has just stored, with no request of its own, so it must
  // run after they are in. The player's listings therefore appear in both lists, and a row from
  // either one opens the delist side of the card panel.
  for (const auto& listing : cardMarketList) {
    if (listing.seller != wallet) continue;
    NFTCardItemPanel& row = cardTemplate(*listedContent);
    row.node().name = listing.code;
    Tessaro::Pitchfall::CardItem card{ResourceProvide::GetCardNameFromCode(listing.code),
                                      listing.id,
                                      "",
                                      listing.code,
                                      ResourceProvide::GetCardItemType(listing.type),
                                      static_cast<std::int16_t>(listing.level)};
    row.Initialize(card, *this, listing, true);
  }
}

void TZInventoryManager::SetupPopups() {
  theme::SetShown(NoMarketPopup, LiveRows(marketContent) == 0);
  theme::SetShown(NoListedPopup, LiveRows(listedContent) == 0);
}

void TZInventoryManager::ShowMyCardsInNFTStore() {
  if (myCardsContent) ClearInventoryList(*myCardsContent);
  auto* client = ClientOf();
  if (client && myCardsContent && cardTemplate) {
    Orvane::Realtime::UserInventoriesItemList items;
    bool fetched = Ask("token cards", [&] { items = client->UserInventoriesItemList(); });
    auto catalog = StoredCatalog();
    if (fetched && catalog) {
      for (const auto& entry : items.GetNFTCards()) {
        if (CheckIfCardIsListed(entry)) continue;
        const CatalogItem* known = catalog->GetItem(entry.code);
        // A card the catalogue doesn't know has nothing to show.
        if (!known) continue;
        CatalogItem card = *known;
        // The player's copy has its own level, which replaces the one in the catalogue record.
        card.level = entry.level;
        NFTCardItemPanel& row = cardTemplate(*myCardsContent);
        row.node().name = entry.code;
        row.Initialize(card, *this, true, entry);
      }
    }
  }
  // Reached as well without a client, after a failed request or with an unreadable catalogue, so
  // this notice means that no row could be shown, whatever the cause.
  theme::SetShown(NoNftPopup, LiveRows(myCardsContent) == 0);
}

void TZInventoryManager::SetupMyNftInfoPanel(const std::optional<CatalogItem>& cardItem,
                                             const MarketItem& item, bool isMyCard, bool isMarketCard,
                                             const UserInventoryItem& userInventoryItem) {
  if (!cardInfoPanel) return;
  if (!cardItem) {
    // A listing of a card the catalogue doesn't know: it can't be shown.
    log::Warn("no catalogue card for {}", item.code);
    return;
  }
  cardInfoPanel->Initialize(*cardItem, item, isMyCard, isMarketCard, userInventoryItem);
}

namespace {

// A trade is a user event; the platform's refusal comes back in the reply.
std::string TradeEvent(std::string_view what, const std::function<std::string(OrvaneApiClient&)>& send,
                       std::string_view fallback) {
  // The text returned is what the player reads: kNoInternet when there is no client or Ask fails,
  // otherwise what RefusalInReply finds in the reply. Callers take an empty text as an accepted
  // trade. The request is made before this returns, so the lambdas passed in may hold their
  // arguments by reference.
  auto* client = ClientOf();
  std::string reply;
  if (!client || !Ask(what, [&] { reply = send(*client); })) return std::string(kNoInternet);
  return RefusalInReply(reply, fallback);
}

}  // namespace

std::string TZInventoryManager::BuyNFTCardUserEvent(const MarketItem& item) {
  return TradeEvent(
      "buy a card",
      [&](OrvaneApiClient& client) {
        return client.SendUserEvent("buy_card", Orvane::Realtime::BuyCardParams{item.id, item.seller});
      },
      "The card could not be bought");
}

std::string TZInventoryManager::ListNFTCardUserEvent(const std::string& cardID, int price) {
  log::Info("Card ID {}  PRice : {}", cardID, price);
  return TradeEvent(
      "list a card",
      [&](OrvaneApiClient& client) {
        return client.SendUserEvent("list_on_market", Orvane::Realtime::ListMyCardParams{cardID, price});
      },
      "The card could not be listed");
}

std::string TZInventoryManager::DeListNFTCardUserEvent(const std::string& cardID) {
  return TradeEvent(
      "delist a card",
      [&](OrvaneApiClient& client) {
        // Here cardID is the listing's id, which NFTCardInfoPanel takes from thisMarketItem, while
        // ListNFTCardUserEvent gets the id of an inventory entry under the same name. The two
        // can't be swapped.
        return client.SendUserEvent("delist_from_market", Orvane::Realtime::DeListMyCardParams{cardID});
      },
      "The card could not be taken off sale");
}

void TZInventoryManager::OpenedPanel(const std::string& name) {
  const char* event = name == "my_nft"         ? "my_nft_Opened"
                      : name == "browse"       ? "browse_clicked"
                      : name == "listed_cards" ? "listed_cards_clicked"
                                               : nullptr;
  // A name outside the three above leaves event null, and nothing is sent.
  if (event) foundation::Utils::EventAsync(foundation::SendFireBaseEventsEvent(event));
}

// Writes each UTF-16 code unit of the text as a decimal number, one after another without a
// separator: "Ab1" has the units 65, 98 and 49 and becomes "659849".
std::string TZInventoryManager::ConvertAlphaToNumeric(const std::string& text) {
  std::string out;
  // UTF-8 to UTF-16 code units.
  for (std::size_t i = 0; i < text.size();) {
    // Next moves i past the character it reads, which is why the loop header has no step of its
    // own.
    char32_t cp = engine::utf8::Next(text, i);
    if (cp >= 0x10000) {
      // Characters beyond the 16-bit range become a surrogate pair. U+1F600 leaves 0xF600 here,
      // its upper bits give 0xD83D and its lower ten 0xDE00, so "5535756832" is added.
      cp -= 0x10000;
      out += std::to_string(0xD800 + (cp >> 10));
      out += std::to_string(0xDC00 + (cp & 0x3FF));
    } else {
      out += std::to_string(static_cast<unsigned>(cp));
    }
  }
  log::Info("Alpha String : {}  convertedNumeric string : {}", text, out);
  return out;
}

void TZInventoryManager::ClearInventoryList(Node& container) {
  for (Node* child : container.Children()) child->Destroy();
}

// Adds to the rows already there and fills only the node name and the face. Initialize isn't
// called, so no catalogue card, listing or manager is set here for OpenCardInfoPanel to pass on.
void TZInventoryManager::OnInventoryFetched(const std::vector<WalletItem>& items) {
  if (!myCardsContent || !cardTemplate) return;
  for (const WalletItem& item : items) {
    NFTCardItemPanel& row = cardTemplate(*myCardsContent);
    row.node().name = item.owner;
    if (row.DisplayCardItem) row.DisplayCardItem->Setup({item.name, "", "", "", 0, 1});
  }
}

void TZInventoryManager::CreateCustodialWallet() {
  log::Info("Creating custodial wallet initiated");
  auto* client = ClientOf();
  if (!client || !client->UserData) return;
  std::string handle = client->UserData->handle, id = client->UserData->id;
  bool sent = Ask("custodial wallet", [&] {
    client->CreateCustodialWallet(
        Tessaro::Pitchfall::CustodialWalletParams{ConvertAlphaToNumeric(handle), id});
  });
  foundation::Utils::EventAsync(foundation::SendFireBaseEventsEvent("wallet_create_attempted"));
  // The event above counts failed attempts too, but waiting for an address makes sense only once
  // the request has gone through.
  if (!sent) return;
  // Each request counts its own waits.
  timesWaited = 0;
  // An earlier poll would share timesWaited and the popup with the new one, so it is stopped
  // before the new one starts.
  walletRoutine_.Stop();
  walletRoutine_ = StartRoutine(WalletPoll());
}

Routine TZInventoryManager::WalletPoll() {
  while (true) {
    // Counts the looks, at most four, each after a full wait. With a wait of 10 seconds, for
    // example, the poll gives up after about 40 seconds plus the time the requests take.
    ++timesWaited;
    theme::SetShown(walletCreationProcessingPopup, true);
    co_await Seconds{static_cast<float>(waitSecondsForTimer)};
    std::string wallet;
    // The address appears on the platform's side when the wallet is made: each look asks afresh.
    Orvane::Realtime::OrvaneApiClient::ForgetAccount();
    // The client is looked up again after each wait, because a raw pointer must not be kept across
    // the suspension. A failed request leaves wallet empty and simply uses up one look.
    if (auto* client = ClientOf())
      Ask("user properties", [&] { wallet = client->GetUserProperties().tz_wallet; });
    if (!wallet.empty()) {
      // The address is there: the wallet is linked and the market can open.
      theme::SetShown(walletCreationProcessingPopup, false);
      if (_tzuiManager) {
        // A non-empty address came from the client found just above, with no suspension in
        // between, and the unchecked ClientOf() relies on that.
        _tzuiManager->InventorySyncUserEvent(ClientOf()->UserProp);
        _tzuiManager->CheckIfLoggedIn();
      }
      // Comes after the sync and the login check, so the lists are rebuilt with the wallet in
      // place and the player's own listings can be told apart.
      Refresh();
      co_return;
    }
    if (timesWaited >= 4) {
      theme::SetShown(walletCreationProcessingPopup, false);
      log::Error("Wallet Creation did not responded wait time :{}  Seconds",
                 waitSecondsForTimer * timesWaited);
      co_return;
    }
  }
}

}  // namespace hub
