/*
 * Takes a purchase from the question to its result. A ShowPurchaseUIEvent copies the tile's card
 * and upgrade into the view, reads the lock and shows the text and price; UnlockOrUpgradeCard then
 * sends the request. The reply to an unlock arrives in Status and that to an upgrade in Status2;
 * both ask Refused first and end a success by redrawing the tile. The copies date from the opening
 * of the dialog and serve as the fallback when a reply brings no item. The tile itself is held by
 * a reference that is tested before use, since it may be empty by then.
 */
#include "hub/deck/deck_card_item_ui_view.h"

#include "engine/json/codec.h"
#include "engine/ui/markup.h"
#include "foundation/analytics/firebase_controller.h"
#include "foundation/events/game_events.h"
#include "foundation/preferences/session_preferences.h"
#include "foundation/theme/kit.h"
#include "foundation/utils/utils.h"
#include "hub/deck/deck_card_item.h"
#include "match/cards/resource_provide.h"
#include "platform/rest/orvane_api_manager.h"
#include "platform/rest/orvane_ingame_api_manager.h"
#include "services/analytics.h"

namespace hub {

using namespace engine;
using Orvane::Realtime::CatalogItem;
using Orvane::Realtime::InternalPurchaseResponse;
using Orvane::Realtime::OrvaneApiManager;
using Orvane::Realtime::OrvaneIngameApiManager;

namespace {

void LogBoth(const std::string& event, const std::string& parameter, const std::string& attributionValue,
             const std::string& value) {
  // Either service may be absent, and is then skipped without stopping the purchase flow. They
  // take separate values: an upgrade sends "0" to the attribution service and "To " with the level
  // name to Firebase.
  if (auto* attribution = services::Attribution::Current())
    attribution->TrackEvent(event, {{parameter, attributionValue}});
  if (foundation::FirebaseController::Instance)
    foundation::FirebaseController::Instance->LogFirebaseEvent(event, parameter, value);
}

void RefreshAfterPurchase() {
  if (!OrvaneApiManager::Instance) return;
  OrvaneApiManager::Instance->RefreshChipsAndGems();
  OrvaneApiManager::Instance->RefreshDeck();
}

}  // namespace

void DeckCardItemUIView::OnEnable() {
  foundation::EventManager::Instance().AddListener(*this, &DeckCardItemUIView::Initialize);
}

void DeckCardItemUIView::OnDisable() {
  foundation::EventManager::Instance().RemoveListener(*this, &DeckCardItemUIView::Initialize);
}

void DeckCardItemUIView::Initialize(const ShowPurchaseUIEvent& e) {
  if (!e.CardCatalogItem) return;
  cardItems = ResourceProvide::GetCardItems();
  thisiItem = e.CardCatalogItem;
  thisCard = thisiItem->thisCard;
  thisUpgrade = thisiItem->thisUpgrade;
  // Read again from the stored cards instead of taken from the tile, because this flag decides
  // which text, price and request follow.
  isLocked = ResourceProvide::GetCardLockStatus(thisCard.code);
  ShowConfirmation(thisCard);
}

void DeckCardItemUIView::ShowConfirmation(const CatalogItem& card) {
  // An earlier purchase or refusal hid this button while leaving the panel open, so each opening
  // has to bring it back.
  theme::SetShown(confirmPurchase, true);
  if (displayCard) displayCard->Setup(ResourceProvide::GetCardFromDeck(card));
  theme::SetShown(cardUpgradedPanel, false);
  theme::SetShown(ConfirmPurchasePanel, true);
  int price = 0;
  std::string text;
  // The text below is rich text; the name goes in as a literal so that characters in it aren't
  // read as markup.
  std::string name = ui::Literal(card.name);
  if (isLocked) {
    text = "confirm purchase of <color=#F9DF74>" + name + "</color> card?";
    price = card.price;
  } else {
    int level = card.level;
    // The card carries the owned level, so a card at level 2 is offered the step from level 2 to
    // level 3, each in its own colour.
    text = "confirm Upgrade of <color=#F9DF74>" + name +
           "</color> card from <color=" + ResourceProvide::GetLevelColor(level) + ">" +
           ResourceProvide::DisplayLevel(level) +
           "</color> to <color=" + ResourceProvide::GetLevelColor(level + 1) + ">" +
           ResourceProvide::DisplayLevel(level + 1) + "</color> ?";
    // Without an upgrade entry the price reads 0, and UnlockOrUpgradeCard sends no request.
    price = thisUpgrade ? thisUpgrade->price : 0;
  }
  if (confirmPurchaseText) {
    confirmPurchaseText->richText = true;
    confirmPurchaseText->text = text;
  }
  theme::SetText(confrimPrice, std::to_string(price));
}

void DeckCardItemUIView::UnlockOrUpgradeCard() {
  auto* cache = OrvaneIngameApiManager::Instance.Get();
  if (!cache) return;
  // The lambda uses the local `cache` by reference, so it has to run before this method returns.
  OrvaneApiManager::Guard(isLocked ? "unlock a card" : "upgrade a card", [&] {
    if (isLocked) {
      cache->InternalPurchase([this](const InternalPurchaseResponse& r, const std::optional<std::string>& s,
                                     CatalogItem* item) { Status(r, s, item); },
                              &thisCard, thisCard.item_id);
    } else if (thisUpgrade) {
      // An upgrade needs two ids: the inventory entry of the card the player owns and the
      // catalogue item of the next level. An unlock needs just the card's catalogue id.
      std::string inventoryId = ResourceProvide::GetActiveCard(thisCard.code);
      cache->InternalPurchase([this](const InternalPurchaseResponse& r, const std::optional<std::string>& s,
                                     CatalogItem* item) { Status2(r, s, item); },
                              &thisCard, inventoryId, thisUpgrade->item_id);
    }
  });
}

bool DeckCardItemUIView::Refused(const InternalPurchaseResponse& reply,
                                 const std::optional<std::string>& status) {
  // Status "ok" settles it as accepted. Otherwise a reason code or the error status makes it a
  // refusal; a reply with neither, even one without a status, passes as a success.
  if (status == "ok") return false;
  if (reply.code.empty() && reply.status != Orvane::Realtime::kErrorStatus) return false;
  if (confirmPurchaseText) {
    confirmPurchaseText->text =
        reply.code == insufficientBalance
            ? std::string("Purchase Failed due to Insufficient Balance")
            : "Purchase Failed: " + ui::Literal(reply.code.empty() ? "error" : reply.code);
  }
  // Just the button goes, so the panel stays open with the reason and can't send the request
  // again.
  theme::SetShown(confirmPurchase, false);
  return true;
}

void DeckCardItemUIView::Redraw(const CatalogItem& card) {
  // Runs even when the tile is gone, because the balances have changed all the same.
  RefreshAfterPurchase();
  if (!thisiItem) return;
  // This form of Initialize reads the lock again and looks up the upgrade for the new level, both
  // of which SetupProgress needs next.
  thisiItem->Initialize(card);
  thisiItem->SetupProgress(ResourceProvide::GetCardData(card.code));
}

void DeckCardItemUIView::Status(const InternalPurchaseResponse& reply,
                                const std::optional<std::string>& status, CatalogItem* item) {
  if (Refused(reply, status)) return;
  CatalogItem card = item ? *item : thisCard;
  foundation::Utils::EventAsync(foundation::SendFireBaseEventsEvent("card_unlocked_" + card.code));
  if (confirmPurchaseText) {
    confirmPurchaseText->text =
        "successfully purchased <color=#ce490e>" + ui::Literal(card.name) + "</color> card";
  }
  theme::SetShown(confirmPurchase, false);
  Redraw(card);
  LogBoth("Unlocked", card.name, "0", "0");
}

void DeckCardItemUIView::Status2(const InternalPurchaseResponse& reply,
                                 const std::optional<std::string>& status, CatalogItem* item) {
  if (Refused(reply, status)) return;
  CatalogItem card = item ? *item : thisCard;
  if (confirmPurchaseText) {
    confirmPurchaseText->text =
        "successfully Upgraded <color=#ce490e>" + ui::Literal(card.name) + "</color> card";
  }
  theme::SetShown(confirmPurchase, false);
  Tessaro::Pitchfall::CardItem shown = ResourceProvide::GetCardFromDeck(card);
  if (displayCard) displayCard->Setup(shown);
  if (thisiItem) {
    // The tile holds the same card: it carries the new level before anyone hears of the upgrade.
    thisiItem->thisCard = card;
    // The info panel waits for the end of the frame before it copies the tile, so the Redraw
    // further down has run by then.
    foundation::Utils::EventAsync(OnDeckCardUpgradedEvent(*thisiItem));
  }
  // The extra panel is for level 3 and up, and just for cards without a tz_hash in the stored
  // inventory: reaching level 2 shows the success text alone.
  if (card.level >= 3 && !CheckCardNFT(shown)) {
    if (upgradedDisplayCard) upgradedDisplayCard->Setup(shown);
    theme::SetShown(cardUpgradedPanel, true);
    theme::SetText(cardUpgradedText, card.name + " is upgraded!");
  }
  Redraw(card);
  std::string levelName = ResourceProvide::GetCardFromLevel(card.level);
  LogBoth("Upgraded", card.name, "0", "To " + levelName);
  foundation::Utils::EventAsync(foundation::SendFireBaseEventsEvent("card_upgraded_" + levelName));
}

bool DeckCardItemUIView::CheckCardNFT(const Tessaro::Pitchfall::CardItem& card) {
  std::string stored = Orvane::SessionPreferences::CardsList();
  // An empty list and one that can't be parsed both count as no token, so a bad stored list
  // doesn't interrupt the upgrade's success path.
  if (stored.empty()) return false;
  Orvane::Realtime::UserInventoriesItemList list;
  try {
    list = engine::json::FromJson<Orvane::Realtime::UserInventoriesItemList>(stored);
  } catch (const std::exception&) {
    return false;
  }
  for (const auto& entry : list.List)
    if (entry.properties.tz_hash && entry.code == card.code) return true;
  return false;
}

// Leaves cardUpgradedPanel as it is; the next ShowConfirmation hides that one.
void DeckCardItemUIView::Close() { theme::SetShown(ConfirmPurchasePanel, false); }

}  // namespace hub
