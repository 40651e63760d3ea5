#pragma once
// The hub's economy screen: the in-game store with its tabs, the equipment list, the way into the card
// market, the redeem-code panel, the player's inventory and ledger, and the deck (its own screen, loaded
// from here once the platform data is there). Catalogue rows and the home menu reach it through Instance.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "platform/rest/records.h"

namespace hub {

class CatalogScrollList;
class CongratulationsPanelScript;
class DeckCollectionScript;
class TZUIManager;
class UnlockTheme;
class UserInventoriesScrollList;
class UserTransactionsScrollList;

class EconomyManagerScript final : public engine::Component {
 public:
  static engine::Ref<EconomyManagerScript> Instance;

  engine::Ref<UserInventoriesScrollList> userInventoryScrollList;
  engine::Ref<UserTransactionsScrollList> userTransactionsScrollList;
  engine::Ref<CatalogScrollList> CatalogItemsListStore, CatalogItemsListEquipment;
  engine::Ref<engine::ui::InputField> RedeemText;
  engine::Ref<engine::ui::Text> RedeemStatusTxt;
  std::string EquipId = "equipc", internalId = "internalc";
  std::string CatlogString;
  std::string ClickedCurrencyTabName = "Chips";
  std::vector<Orvane::Realtime::UserInventoryItem> InventoryList;
  engine::Ref<UnlockTheme> UnlockThemePanel;
  // The hub's shared congratulations panel (the start scene's when unset).
  engine::Ref<CongratulationsPanelScript> congratulationsPanel;
  engine::Ref<engine::Node> inGameStorePanel, nftStorePanel;
  engine::Ref<engine::ui::Button> storeTab, nftTab;
  engine::Ref<engine::Node> TransactionPanel, InventoryPanel, InsufficientChipsPanel;
  engine::Ref<engine::ui::Button> TransactionPanelBtn, InventoryPanelBtn;
  engine::Ref<engine::Node> StorePanel, RedeemPanel, EquipmentPanel, AccountPanel;
  engine::Ref<engine::ui::Button> StorePanelBtn, RedeemPanelBtn, AccountPanelBtn;
  // Store tab buttons: 2 is the in-game tab, 4 the card market tab.
  std::array<engine::Ref<engine::ui::Button>, 5> StoreSaparationBtns;
  engine::Ref<engine::Node> AdLoadingPanel;
  std::string RemoveADcode = "no_ads";
  engine::Ref<TZUIManager> tzUiManager;
  engine::Ref<DeckCollectionScript> deck;

  // The whole screen, for the home menu: Open shows the store on a tab ("" opens the in-game tab).
  engine::Ref<engine::Node> panel;
  void Open(const std::string& tab = "");
  void Close();
  // The home menu's transactions button.
  void OpenAccount();

  void DataAvailable();
  void ShopCoinsandGemsBtnClick(const std::string& tab);
  void catlog(const std::string& code);
  void OnShowCatalog(const Orvane::Realtime::CatalogResponse& catalog);
  void GoToNftStore();
  void GoToInGameStore();
  void OpenStorePanel();
  void OpenRedeemPanel();
  void OpenTransactionPanel();
  void OpenInventoryPanel();
  void ClosePanel(engine::Node& shown);
  void Redeem();
  // Bound to the code field: a new code starts with no status line.
  void HandleRedeemTyping(const std::string& typed);
  void OnRedeem(const Orvane::Realtime::RedeemResponse& r);
  void RemoveAds();
  void RemoveADresponse(const Orvane::Realtime::RedeemResponse& r);
  void RefreshUserInventoryList();
  void UserTransactions_List();
  void OnShowUserInventoriesList(const Orvane::Realtime::UserInventoriesItemList& list);
  void OnShowUserTransactionsList(const Orvane::Realtime::UserTransactionsItemList& list);
  void OnPurchaseFailed();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void ShowTopPanel(engine::Node* shown);
  void ShowCongratulations(const std::string& status, const std::string& name, const std::string& sprite,
                           const std::string& rewardCode);
  void ShowRedeemStatus(const std::string& text, bool refused);
  std::function<void()>* dataAvailableHook_ = nullptr;
  bool subscribed_ = false;
};

}  // namespace hub
