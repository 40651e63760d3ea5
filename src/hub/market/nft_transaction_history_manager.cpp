/*
 * Lists the player's completed trades and lets each one fold open or shut. Init removes the old
 * rows and starts Load, which fetches the history in the background, then makes a DateObject for
 * each completed trade, fetches its card and fills it in. taskAlreadyRunning keeps a second load
 * out of the same container; it is cleared when the load ends or the screen is disabled. In a row,
 * the visibility of InfoPanel is the state from which SetUI derives the colours, arrow and title
 * background.
 */
#include "hub/market/nft_transaction_history_manager.h"

#include <charconv>
#include <ctime>
#include <memory>

#include "engine/core/log.h"
#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"
#include "hub/common/hub_common.h"
#include "hub/deck/card_face.h"
#include "platform/rest/orvane_api_manager.h"

namespace hub {

using namespace engine;
using Orvane::Realtime::OrvaneApiClient;
using Orvane::Realtime::OrvaneApiManager;
using Tessaro::Pitchfall::HistoryRows;
using Tessaro::Pitchfall::MarketCardData;

namespace {

// "2026-03-01T10:00:00Z" and its like as a short date; empty when it doesn't read as one.
std::string ShortDate(const std::string& text) {
  std::tm tm{};
  int y = 0, m = 0, d = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d", &y, &m, &d) != 3 || m < 1 || m > 12 || d < 1 || d > 31)
    return {};
  // std::tm counts years from 1900 and months from 0, so 2026-03-01 is stored as 126, 2 and 1. The
  // %x format then follows the current C locale.
  tm.tm_year = y - 1900;
  tm.tm_mon = m - 1;
  tm.tm_mday = d;
  char out[32];
  std::strftime(out, sizeof out, "%x", &tm);
  return out;
}

// The whole text must be a number that fits 16 bits: "7" gives 7, while "", "7a" and "40000" give
// nothing, so the caller can keep its default.
std::optional<std::int16_t> Short(const std::string& text) {
  std::int16_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

void DateObject::Initialize(const HistoryRows& row, const MarketCardData& cardData, bool isBought) {
  if (auto date = ShortDate(row.expires_at); !date.empty() && DateText) DateText->text = date;
  theme::SetText(Sellerheader, isBought ? "Sold By" : "Bought By");
  // A player without a display name goes by the handle.
  const std::string& seller = row.seller_name.empty() ? row.seller_handle : row.seller_name;
  const std::string& buyer = row.buyer_name.empty() ? row.buyer_handle : row.buyer_name;
  theme::SetText(SellerName, isBought ? seller : buyer);
  // The sign is the player's side of the trade: at a price of 50, a purchase reads -50 and a sale
  // +50.
  theme::SetText(priceText, (isBought ? "-" : "+") + std::to_string(row.price));
  if (DescriptionText) {
    DescriptionText->text = isBought ? "You bought " + cardData.name + " from " + seller
                                     : "You Sold " + cardData.name + " to " + buyer;
  }
  // The line under the description says what the number is; the trade's id means nothing to a player.
  if (TransactionID)
    TransactionID->text = (isBought ? "Paid " : "Earned ") + std::to_string(row.price) + " Stars";
  // A card record that could not be fetched arrives without attributes. The face then stays as it
  // was built, while the texts above are still filled.
  if (!cardData.attributes.empty() && displayCard) {
    Tessaro::Pitchfall::CardItem card;
    for (const auto& a : cardData.attributes) {
      // A value that isn't a number leaves that field as it was.
      if (a.name == "level") card.level = Short(a.value).value_or(card.level);
      if (a.name == "type") card.type = Short(a.value).value_or(card.type);
      if (a.name == "code") card.code = a.value;
      if (a.name == "id") card.id = a.value;
    }
    displayCard->Setup(card);
  }
  // Flips the details from the state the row was built in, and through SetUI gives the heading its
  // first matching look.
  ToggleInfoPanel();
}

void DateObject::ToggleInfoPanel() {
  theme::SetShown(InfoPanel, !theme::IsShown(InfoPanel));
  SetUI();
}

void DateObject::SetUI() {
  bool open = InfoPanel && InfoPanel->ActiveSelf();
  Color c = open ? openColor : closeColor;
  for (auto* t : {DateText.Get(), DescriptionText.Get(), priceText.Get()})
    if (t) t->color = c;
  if (downArrowImage) {
    theme::SetSprite(*downArrowImage, open ? OpenArrow : downArrow);
    // Both sprite names default to the same chevron, so the half turn is what tells open from
    // closed.
    downArrowImage->node().localEuler.z = open ? 180.f : 0.f;
  }
  if (TopTitleBG) theme::SetSprite(*TopTitleBG, open ? WhiteSprite : blueSprite);
}

void NFTTransactionHistoryManager::Init() {
  if (taskAlreadyRunning) return;
  if (content)
    for (Node* child : content->Children()) child->Destroy();
  load_ = StartRoutine(Load());
}

void NFTTransactionHistoryManager::OnDisable() {
  // Closing the screen ends the load; the next opening starts afresh.
  taskAlreadyRunning = false;
  // An ended load no longer reaches its own line that hides this popup.
  theme::SetShown(fetchingPopup, false);
}

Routine NFTTransactionHistoryManager::Load() {
  auto* facade = OrvaneApiManager::Instance.Get();
  if (!facade || !facade->Client) co_return;
  // The background calls capture this shared pointer, which keeps the client alive until they
  // finish, even if the facade lets go of it.
  std::shared_ptr<OrvaneApiClient> client = facade->Client;
  // The whole load counts as running, so an opening meanwhile neither clears nor doubles its rows.
  taskAlreadyRunning = true;
  theme::SetShown(fetchingPopup, true);
  theme::SetShown(NoTransactionsPopup, false);
  Tessaro::Pitchfall::TransactionHistory history;
  try {
    history = co_await Background{[client] { return client->GetNFTTransactionHistory(); }};
  } catch (const std::exception& e) {
    log::Warn("trade history failed: {}", e.what());
    theme::Toast(node(), kNoInternet);
    theme::SetShown(fetchingPopup, false);
    theme::SetShown(NoTransactionsPopup, true);
    taskAlreadyRunning = false;
    co_return;
  }
  std::string me = client->UserData ? client->UserData->id : std::string();
  int count = 0;
  for (const auto& row : history.rows) {
    if (row.state != completedString || !content || !dateObject) continue;
    ++count;
    DateObject& shown = dateObject(*content);
    shown.node().name = row.id;
    MarketCardData card;
    // A failure here costs only the card: the loop goes on and the row still gets its price and
    // the other player's name.
    try {
      std::string itemId = row.inventory_item_id;
      card = co_await Background{[client, itemId] { return client->GetMarketCardData(itemId); }};
    } catch (const std::exception& e) {
      log::Warn("card record of a trade failed: {}", e.what());
    }
    // A trade the player didn't sell counts as one they bought.
    shown.Initialize(row, card, row.seller_id != me);
  }
  theme::SetShown(fetchingPopup, false);
  theme::SetShown(NoTransactionsPopup, count == 0);
  taskAlreadyRunning = false;
}

}  // namespace hub
