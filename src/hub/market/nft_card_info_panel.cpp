/*
 * Shows one card with the trade its situation allows and takes that trade through a confirmation
 * to the market. Initialize stores the card, the listing and the inventory entry as copies; the
 * popup and the trade methods read those copies, so it has to run before them. SetupPopup binds
 * the one confirm button to the chosen trade, which checks its input, sends through
 * inventoryManager and hands the returned text to Done. An empty text closes the panel and reloads
 * the lists, while a reason stays on the open panel.
 */
#include "hub/market/nft_card_info_panel.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/ui/markup.h"
#include "foundation/events/game_events.h"
#include "foundation/theme/kit.h"
#include "foundation/utils/utils.h"
#include "hub/common/hub_common.h"
#include "hub/deck/card_face.h"
#include "hub/market/tz_inventory_manager.h"
#include "match/cards/resource_provide.h"
#include "platform/rest/orvane_api_manager.h"

namespace hub {

using namespace engine;
using Orvane::Realtime::CatalogItem;
using Orvane::Realtime::MarketItem;

void NFTCardInfoPanel::Initialize(const CatalogItem& item, const MarketItem& maritem, bool isMyCard,
                                  bool isMarketCard,
                                  const Orvane::Realtime::UserInventoryItem& inventoryItem) {
  // Only ListCardOnMarket reads this entry. Buying and delisting go by thisMarketItem, so a row
  // opened from the market may pass a blank one.
  userInventoryItem = inventoryItem;
  SetupDisplayCard(item);
  // Anything the player doesn't own gets the buy panel, whatever isMarketCard says. Every branch
  // sets all three panels, because the panel is reused and would otherwise keep the previous
  // card's choice.
  if (isMyCard && isMarketCard) {
    theme::SetShown(deListPanel, true);
    theme::SetShown(sellPanel, false);
    theme::SetShown(buyPanel, false);
  } else if (isMyCard) {
    theme::SetShown(sellPanel, true);
    theme::SetShown(deListPanel, false);
    theme::SetShown(buyPanel, false);
  } else {
    theme::SetShown(buyPanel, true);
    theme::SetShown(deListPanel, false);
    theme::SetShown(sellPanel, false);
    // SetupPopup quotes this label in the buy confirmation, so it must hold this listing's price
    // before the popup can open.
    theme::SetText(priceText, std::to_string(maritem.price));
  }
  thisMarketItem = maritem;
  thisItem = item;
  if (cardSellAmount) cardSellAmount->SetValue("");
  theme::SetText(tradeStatusText, "");
  theme::SetShown(popupPanel, false);
  theme::SetShown(panel, true);
}

void NFTCardInfoPanel::SetupDisplayCard(const CatalogItem& item) {
  if (cardNameText) {
    cardNameText->richText = true;
    cardNameText->text = "<color=#F9DF74>" + ResourceProvide::GetCardFromLevel(item.level) + "</color> " +
                         ui::Literal(item.name);
  }
  theme::SetText(cardDescText, item.desc);
  if (displayCard) {
    displayCard->Setup({item.name, item.id, item.item_id, item.code,
                        ResourceProvide::GetCardItemType(item.item_type),
                        static_cast<std::int16_t>(item.level)});
  }
}

void NFTCardInfoPanel::SetupPopup(const std::string& popupType) {
  void (NFTCardInfoPanel::*action)() = nullptr;
  if (popupType == "List") {
    if (popupText) {
      popupText->text =
          "You cannot use your card in matches, until you have delisted it. \n are you sure you want to "
          "continue?";
    }
    // With the terms toggle off or missing, listing stops here: the button keeps its old binding
    // and the popup isn't opened.
    if (!termsCondition || !termsCondition->IsOn()) return;
    action = &NFTCardInfoPanel::ListCardOnMarket;
  } else if (popupType == "DeList") {
    if (popupText)
      popupText->text = "You are delisting your card from market. \n are you sure you want to continue?";
    action = &NFTCardInfoPanel::DelistCardFromMarket;
  } else if (popupType == "Buy") {
    if (popupText) {
      popupText->richText = true;
      popupText->text = "You are trying to buy <color=#F9DF74>" + ui::Literal(thisItem.name) +
                        "</color> for " + (priceText ? priceText->text : std::string()) +
                        " Stars. \n are you sure you want to continue?";
    }
    action = &NFTCardInfoPanel::BuyCardFromMarket;
  } else {
    return;
  }
  if (YesButton) {
    // The three trades share this button. Without the clear, a binding from an earlier popup would
    // stay, and one press could run two trades.
    YesButton->onClick.Clear();
    YesButton->OnClick(*this, action);
  }
  theme::SetShown(popupPanel, true);
}

void NFTCardInfoPanel::ListCardOnMarket() {
  if (!termsCondition || !termsCondition->IsOn() || !cardSellAmount || cardSellAmount->Value().empty())
    return;
  const std::string& text = cardSellAmount->Value();
  int amount = 0;
  // The whole text must be one integer that fits an int: "250" passes, while "25x", "2.5", " 250"
  // and a number too large for int end the method with nothing sent.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
  if (error != std::errc{} || end != text.data() + text.size()) return;
  if (userInventoryItem.id.empty() || !inventoryManager) return;
  std::string refusal = inventoryManager->ListNFTCardUserEvent(userInventoryItem.id, amount);
  foundation::Utils::EventAsync(foundation::SendFireBaseEventsEvent("nft_store_list_on_market"));
  Done(refusal);
}

void NFTCardInfoPanel::DelistCardFromMarket() {
  if (thisMarketItem.id.empty() || !inventoryManager) return;
  std::string refusal = inventoryManager->DeListNFTCardUserEvent(thisMarketItem.id);
  foundation::Utils::EventAsync(foundation::SendFireBaseEventsEvent("nft_store_de_list_on_market"));
  Done(refusal);
}

void NFTCardInfoPanel::BuyCardFromMarket() {
  if (thisMarketItem.id.empty()) {
    log::Error("Market ITEM cannot be null");
    return;
  }
  // Counts the press, so it goes out before the request and whatever its outcome.
  foundation::Utils::EventAsync(foundation::SendFireBaseEventsEvent("nft_store_purchase_clicked"));
  if (!inventoryManager) return;
  Done(inventoryManager->BuyNFTCardUserEvent(thisMarketItem));
}

void NFTCardInfoPanel::Done(const std::string& refusal) {
  theme::SetShown(popupPanel, false);
  if (!refusal.empty()) {
    theme::SetText(tradeStatusText, refusal);
    return;
  }
  theme::SetShown(panel, false);
  // Rebuilding the lists destroys the row this card was opened from, which the panel can bear
  // because it holds copies.
  if (inventoryManager) inventoryManager->Refresh();
}

void NFTCardInfoPanel::Close() {
  theme::SetShown(popupPanel, false);
  theme::SetShown(panel, false);
}

void NFTCardInfoPanel::ClosePopup() { theme::SetShown(popupPanel, false); }

std::string NFTCardInfoPanel::GetCardUniqueID() {
  auto* facade = Orvane::Realtime::OrvaneApiManager::Instance.Get();
  if (!facade || !facade->Client) return {};
  std::string id;
  Orvane::Realtime::OrvaneApiManager::Guard("the card's inventory id", [&] {
    for (const auto& entry : facade->Client->UserInventoriesItemList().List) {
      if (entry.code == thisItem.code) {
        id = entry.id;
        // Leaves only the lambda, keeping the first match. Without a match id stays empty.
        return;
      }
    }
  });
  return id;
}

}  // namespace hub
