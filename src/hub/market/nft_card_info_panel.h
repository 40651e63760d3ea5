#pragma once
// The market's card panel: the card and exactly one trade by its situation (buy another player's
// listing, list an owned card, withdraw the player's own listing), each confirmed in a popup.
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "hub/deck/card_face.h"
#include "platform/rest/records.h"

namespace hub {

class TZInventoryManager;

class NFTCardInfoPanel final : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> popupText;
  engine::Ref<engine::Node> popupPanel;
  engine::Ref<engine::ui::Button> YesButton;
  engine::Ref<engine::Node> buyPanel, sellPanel, deListPanel;
  engine::Ref<engine::ui::Text> priceText;
  engine::Ref<engine::ui::Toggle> termsCondition;
  engine::Ref<engine::ui::Text> cardNameText, cardDescText;
  // Why the last trade did not happen; empty while none was refused.
  engine::Ref<engine::ui::Text> tradeStatusText;
  engine::Ref<engine::ui::InputField> cardSellAmount;
  engine::Ref<CardFace> displayCard;
  engine::Ref<TZInventoryManager> inventoryManager;
  // The panel itself, shown by Initialize and hidden by its close button or a confirmed trade.
  engine::Ref<engine::Node> panel;
  Orvane::Realtime::MarketItem thisMarketItem;
  Orvane::Realtime::CatalogItem thisItem;
  Orvane::Realtime::UserInventoryItem userInventoryItem;

  void Initialize(const Orvane::Realtime::CatalogItem& item, const Orvane::Realtime::MarketItem& maritem,
                  bool isMyCard, bool isMarketCard, const Orvane::Realtime::UserInventoryItem& inventoryItem);
  void SetupPopup(const std::string& popupType);
  void ListCardOnMarket();
  void DelistCardFromMarket();
  void BuyCardFromMarket();
  void Close();
  void ClosePopup();
  // The inventory id of the player's first card with the shown card's code; empty when none.
  std::string GetCardUniqueID();

 private:
  void SetupDisplayCard(const Orvane::Realtime::CatalogItem& item);
  // A trade went out: the popup and the panel close and the market lists show the new state. A refused
  // one keeps the panel open with the reason.
  void Done(const std::string& refusal);
};

}  // namespace hub
