#pragma once
// The confirmation that unlocks a locked card or upgrades an owned one for coins. It opens when a tile asks
// (while the view is enabled), makes the purchase when the player confirms, and on success refreshes the
// balances and the stored card lists and redraws the tile. A refused purchase shows the platform's reason
// and changes nothing.
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "hub/deck/card_face.h"
#include "hub/deck/deck_events.h"
#include "match/cards/card_item.h"
#include "platform/rest/records.h"

namespace hub {

class DeckCardItem;

class DeckCardItemUIView final : public engine::Component {
 public:
  engine::Ref<engine::Node> cardUpgradedPanel;
  engine::Ref<engine::ui::Text> cardUpgradedText;
  engine::Ref<CardFace> upgradedDisplayCard;
  engine::Ref<engine::Node> ConfirmPurchasePanel;
  engine::Ref<engine::ui::Button> confirmPurchase;
  engine::Ref<engine::ui::Text> confrimPrice;
  engine::Ref<engine::ui::Text> confirmPurchaseText;
  engine::Ref<CardFace> displayCard;
  Orvane::Realtime::CatalogItem thisCard;
  engine::Ref<DeckCardItem> thisiItem;
  bool isLocked = false;
  std::string insufficientBalance = "insufficient_balance";
  std::vector<Tessaro::Pitchfall::CardItem> cardItems;
  std::optional<Orvane::Realtime::CatalogItem> thisUpgrade;

  void Initialize(const ShowPurchaseUIEvent& e);
  void ShowConfirmation(const Orvane::Realtime::CatalogItem& card);
  void UnlockOrUpgradeCard();
  void Status(const Orvane::Realtime::InternalPurchaseResponse& reply,
              const std::optional<std::string>& status, Orvane::Realtime::CatalogItem* item);
  void Status2(const Orvane::Realtime::InternalPurchaseResponse& reply,
               const std::optional<std::string>& status, Orvane::Realtime::CatalogItem* item);
  static bool CheckCardNFT(const Tessaro::Pitchfall::CardItem& card);
  void Close();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The platform turned the purchase down: its reason shows, nothing else happens.
  bool Refused(const Orvane::Realtime::InternalPurchaseResponse& reply,
               const std::optional<std::string>& status);
  void Redraw(const Orvane::Realtime::CatalogItem& card);
};

}  // namespace hub
