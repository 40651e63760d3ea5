#pragma once
// The card market: every card on sale, the player's token cards that are not for sale, and the player's
// own listings. Buying, listing and delisting are user events to the platform; the card info panel asks
// for them. It also asks the game web service for a custodial wallet and polls the player's properties until
// the address is there. The market list is fetched off the main thread.
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "hub/deck/card_face.h"
#include "hub/market/tz_ui_manager.h"
#include "match/cards/card_item.h"
#include "platform/rest/records.h"

namespace hub {

class NFTCardInfoPanel;
class NFTTransactionHistoryManager;
class TZInventoryManager;
class TZUIManager;

// One card row of the market lists.
class NFTCardItemPanel final : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> buttonToActivatePanel;
  engine::Ref<engine::ui::Text> priceText;
  engine::Ref<CardFace> DisplayCardItem;
  bool isMycard = false;
  engine::Ref<TZInventoryManager> inventoryManager;
  std::optional<Orvane::Realtime::CatalogItem> thisItem;
  Orvane::Realtime::MarketItem marketItem;
  bool isMarketItem = false;
  Orvane::Realtime::UserInventoryItem UserInventoryItem;

  // An owned card.
  void Initialize(const Orvane::Realtime::CatalogItem& deckCard, TZInventoryManager& inventory, bool myCard,
                  const Orvane::Realtime::UserInventoryItem& inventoryItem);
  // A listing.
  void Initialize(const Tessaro::Pitchfall::CardItem& deckCard, TZInventoryManager& inventory,
                  const Orvane::Realtime::MarketItem& item, bool myCard);
  void SetupDisplayCard(const Orvane::Realtime::CatalogItem& deckCard);
  static std::optional<Orvane::Realtime::CatalogItem> GetCatalogItem(
      const Tessaro::Pitchfall::CardItem& item);
  void OpenCardInfoPanel();
};

class TZInventoryManager final : public engine::Component {
 public:
  engine::Ref<engine::Node> myCardsContent, marketContent, listedContent;
  // Makes one row under the given parent.
  std::function<NFTCardItemPanel&(engine::Node& parent)> cardTemplate;
  engine::Ref<engine::Node> NoNftPopup, NoMarketPopup, NoListedPopup, FetchingMarketPopup;
  engine::Ref<NFTCardInfoPanel> cardInfoPanel;
  std::vector<Orvane::Realtime::MarketItem> cardMarketList;
  engine::Ref<TZUIManager> _tzuiManager;
  engine::Ref<NFTTransactionHistoryManager> _tzTransactionManager;
  engine::Ref<engine::Node> walletCreationProcessingPopup;
  int waitSecondsForTimer = 30;
  int timesWaited = 0;
  bool taskAlreadyRunning = false;

  void ShowMarketCards();
  void ShowMyCardsInNFTStore();
  void ShowMyListedCards();
  void SetupPopups();
  static bool CheckIfCardIsListed(const Orvane::Realtime::UserInventoryItem& entry) {
    return entry.state == "sale_lock";
  }
  void SetupMyNftInfoPanel(const std::optional<Orvane::Realtime::CatalogItem>& cardItem,
                           const Orvane::Realtime::MarketItem& item, bool isMyCard, bool isMarketCard,
                           const Orvane::Realtime::UserInventoryItem& userInventoryItem);
  // Each returns what the player should read when the trade was refused or never reached the platform;
  // an empty text when the platform took it.
  std::string BuyNFTCardUserEvent(const Orvane::Realtime::MarketItem& item);
  std::string ListNFTCardUserEvent(const std::string& cardID, int price);
  std::string DeListNFTCardUserEvent(const std::string& cardID);
  void OpenedPanel(const std::string& name);
  void CreateCustodialWallet();
  static std::string ConvertAlphaToNumeric(const std::string& text);
  static void ClearInventoryList(engine::Node& container);
  // A row under myCardsContent for each token of the wallet's own list, named after its owner.
  void OnInventoryFetched(const std::vector<WalletItem>& items);
  // Shows the lists again after a trade.
  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine MarketRoutine();
  engine::Routine WalletPoll();
  std::string MyWallet() const;
  engine::RoutineHandle marketRoutine_, walletRoutine_;
};

}  // namespace hub
