/*
 * Switches the hub's store, redeem and account panels, marks the matching tabs and passes platform
 * data on to the scrolling lists. Requests go out through OrvaneApiManager; the inventory and
 * ledger come back through events subscribed in OnStart, redeem replies through the callback given
 * with the request. Catalogue rows are filled from what OrvaneIngameApiManager already holds, and
 * CatlogString says which of the two lists gets them, so it has to be set before OnShowCatalog
 * runs. Some methods show a panel that another has just hidden, so the order of calls in Open,
 * catlog and the tab handlers matters.
 */
#include "hub/store/economy_manager_script.h"

#include "engine/scene/listener.h"
#include "foundation/events/game_events.h"
#include "foundation/preferences/preferences.h"
#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"
#include "foundation/utils/utils.h"
#include "hub/common/hub_common.h"
#include "hub/common/refusals.h"
#include "hub/deck/deck_collection_script.h"
#include "hub/market/tz_ui_manager.h"
#include "hub/popups/unlock_theme.h"
#include "hub/sign_in/start_scene_ui_manager_script.h"
#include "hub/store/catalog_scroll_list.h"
#include "hub/store/shared_panels.h"
#include "hub/store/user_lists.h"
#include "platform/rest/orvane_api_manager.h"
#include "platform/rest/orvane_ingame_api_manager.h"

namespace hub {

using namespace engine;
using Orvane::Realtime::OrvaneApiManager;
using Orvane::Realtime::OrvaneIngameApiManager;

Ref<EconomyManagerScript> EconomyManagerScript::Instance;

namespace {
// Unset refs are skipped, so callers may loop over slots that hold no button.
void Select(const Ref<ui::Button>& tab, bool selected) {
  if (tab) theme::SetTabSelected(*tab, selected);
}
}  // namespace

void EconomyManagerScript::OnCreate() { Instance = Ref<EconomyManagerScript>(*this); }

void EconomyManagerScript::OnStart() {
  // subscribed_ keeps a second run from adding the handlers twice, which would handle one reply
  // twice. With no facade the flag stays false, so a later run can still subscribe.
  if (auto* facade = OrvaneApiManager::Instance.Get(); facade && !subscribed_) {
    subscribed_ = true;
    // The facade lives with the scene, as this screen does.
    facade->OnShowUserInventoriesList.Add(
        *this, [this](const Orvane::Realtime::UserInventoriesItemList& l) { OnShowUserInventoriesList(l); });
    facade->OnShowUserTransactionsList.Add(
        *this,
        [this](const Orvane::Realtime::UserTransactionsItemList& l) { OnShowUserTransactionsList(l); });
    facade->OnInternalPurchaseFailed.Add(*this, [this] { OnPurchaseFailed(); });
  }
  if (auto* cache = OrvaneIngameApiManager::Instance.Get()) {
    cache->DataAvailable.Add(*this, [this] { DataAvailable(); });
    // The data may have arrived before this subscription, and that event would then be missed, so
    // the handler is run by hand.
    if (cache->available) DataAvailable();
  }
  theme::SetShown(AdLoadingPanel, false);
}

void EconomyManagerScript::OnDestroy() {
  // A newer screen may have taken Instance over already; its ref must survive the end of this one.
  if (Instance.Get() == this) Instance = nullptr;
}

void EconomyManagerScript::Open(const std::string& tab) {
  // The panels are set while the page is still hidden, so what opens starts once; the rows they make
  // read this screen already.
  Instance = Ref<EconomyManagerScript>(*this);
  OpenStorePanel();
  GoToInGameStore();
  // Open("nft") shows how the steps build up: the in-game store is set first, this call then hides
  // StorePanel, and GoToNftStore shows it again with the card market. An empty tab counts as
  // "ingame".
  ShopCoinsandGemsBtnClick(tab.empty() ? "ingame" : tab);
  if (tab == "nft") GoToNftStore();
  theme::SetShown(panel, true);
}

void EconomyManagerScript::Close() { theme::SetShown(panel, false); }

void EconomyManagerScript::OpenAccount() {
  theme::SetShown(panel, true);
  ShowTopPanel(AccountPanel.Get());
  OpenTransactionPanel();
  UserTransactions_List();
}

void EconomyManagerScript::DataAvailable() {
  auto* cache = OrvaneIngameApiManager::Instance.Get();
  // The saved flag is rewritten from the inventory on each run: holding the RemoveADcode item
  // gives true, while no such item or no cache gives false.
  foundation::Preferences::SetRemoveAds(cache && cache->InventoryItem(RemoveADcode) != nullptr);
  if (deck) deck->LoadDeckData();
}

void EconomyManagerScript::ShopCoinsandGemsBtnClick(const std::string& tab) {
  for (auto& button : StoreSaparationBtns) Select(button, false);
  ClickedCurrencyTabName = tab;
  if (tab == "ingame") {
    CatlogString = "internalc";
    Select(StoreSaparationBtns[2], true);
    catlog("InternalBtn");
  } else if (tab == "nft") {
    Select(StoreSaparationBtns[4], true);
    // This hides the whole store, tab row included, so a caller has to follow up with
    // GoToNftStore.
    theme::SetShown(StorePanel, false);
  }
  if (tzUiManager) tzUiManager->onButtonClicked(tab);
}

// Chooses which list the catalogue goes to, then fills it from the cached data without a new
// request. An unknown code returns before the list is touched, and without a cache the rows stay
// as they are.
void EconomyManagerScript::catlog(const std::string& code) {
  if (code == "InternalBtn") {
    CatlogString = internalId;
    theme::SetShown(EquipmentPanel, false);
  } else if (code == "EquipBtn") {
    CatlogString = EquipId;
    // The list of items to own is the store's third tab: the tab row stays, with this tab marked.
    ShowTopPanel(StorePanel.Get());
    theme::SetShown(inGameStorePanel, false);
    theme::SetShown(nftStorePanel, false);
    // Has to come after ShowTopPanel, which hides EquipmentPanel whichever panel it shows.
    theme::SetShown(EquipmentPanel, true);
    for (auto& button : StoreSaparationBtns) Select(button, false);
    Select(StoreSaparationBtns[3], true);
    if (tzUiManager) tzUiManager->onButtonClicked("items");
  } else {
    return;
  }
  if (auto* cache = OrvaneIngameApiManager::Instance.Get()) OnShowCatalog(cache->catalogData);
}

// Both lists get the same catalogue; matching CatlogString against the two ids only decides which
// one is refilled. A value that matches neither changes nothing.
void EconomyManagerScript::OnShowCatalog(const Orvane::Realtime::CatalogResponse& catalog) {
  CatalogScrollList* list = nullptr;
  if (CatlogString == internalId) list = CatalogItemsListStore.Get();
  if (CatlogString == EquipId) list = CatalogItemsListEquipment.Get();
  if (!list) return;
  // The game shows no ads, so removing them is not offered: the item stays on the platform, unsold here.
  std::vector<Orvane::Realtime::CatalogItem> offered;
  for (const auto& item : catalog.items)
    if (item.code != RemoveADcode) offered.push_back(item);
  // An empty result is handed over as no value instead of an empty vector, so a catalogue holding
  // just the RemoveADcode item counts as having nothing to offer.
  if (offered.empty()) {
    list->UserCatalogList.reset();
  } else {
    list->UserCatalogList = std::move(offered);
  }
  list->RemoveItems();
  list->AddItems();
}

// The tab of the items list is not cleared here; ShopCoinsandGemsBtnClick does that, so a tap on
// the card market tab needs both calls.
void EconomyManagerScript::GoToNftStore() {
  theme::SetShown(StorePanel, true);
  theme::SetShown(nftStorePanel, true);
  theme::SetShown(EquipmentPanel, false);
  theme::SetShown(inGameStorePanel, false);
  Select(nftTab, true);
  Select(storeTab, false);
  if (tzUiManager) {
    tzUiManager->onButtonClicked("nft");
    tzUiManager->CheckIfLoggedIn();
  }
  foundation::Utils::EventAsync(foundation::SendFireBaseEventsEvent("NFT_Store_Opened"));
}

void EconomyManagerScript::GoToInGameStore() {
  theme::SetShown(StorePanel, true);
  theme::SetShown(inGameStorePanel, true);
  theme::SetShown(EquipmentPanel, false);
  theme::SetShown(nftStorePanel, false);
  Select(nftTab, false);
  Select(storeTab, true);
  if (tzUiManager) tzUiManager->onButtonClicked("ingame");
}

// Compares nodes, so passing StorePanel shows that one and hides the other two, with their buttons
// marked to match. The equipment list lies inside the store and is hidden in all three cases.
void EconomyManagerScript::ShowTopPanel(Node* shown) {
  theme::SetShown(StorePanel, shown == StorePanel.Get());
  theme::SetShown(RedeemPanel, shown == RedeemPanel.Get());
  theme::SetShown(AccountPanel, shown == AccountPanel.Get());
  theme::SetShown(EquipmentPanel, false);
  Select(StorePanelBtn, shown == StorePanel.Get());
  Select(RedeemPanelBtn, shown == RedeemPanel.Get());
  Select(AccountPanelBtn, shown == AccountPanel.Get());
}

void EconomyManagerScript::OpenStorePanel() { ShowTopPanel(StorePanel.Get()); }

void EconomyManagerScript::OpenRedeemPanel() { ShowTopPanel(RedeemPanel.Get()); }

void EconomyManagerScript::OpenTransactionPanel() {
  theme::SetShown(TransactionPanel, true);
  theme::SetShown(InventoryPanel, false);
  Select(TransactionPanelBtn, true);
  Select(InventoryPanelBtn, false);
}

void EconomyManagerScript::OpenInventoryPanel() {
  theme::SetShown(InventoryPanel, true);
  theme::SetShown(TransactionPanel, false);
  Select(InventoryPanelBtn, true);
  Select(TransactionPanelBtn, false);
}

void EconomyManagerScript::ClosePanel(Node& shown) { shown.SetActive(false); }

void EconomyManagerScript::ShowRedeemStatus(const std::string& text, bool refused) {
  if (!RedeemStatusTxt) return;
  RedeemStatusTxt->text = text;
  RedeemStatusTxt->color = refused ? theme::color::Danger : theme::color::Gold;
}

void EconomyManagerScript::HandleRedeemTyping(const std::string&) {
  if (RedeemStatusTxt) RedeemStatusTxt->text.clear();
}

void EconomyManagerScript::Redeem() {
  if (!RedeemText || !OrvaneApiManager::Instance) return;
  if (RedeemText->Value().empty()) {
    ShowRedeemStatus("Please enter a code", true);
    return;
  }
  OrvaneApiManager::Instance->Redeem(
      RedeemText->Value(),
      engine::WhileAlive(*this, [this](const Orvane::Realtime::RedeemResponse& r) { OnRedeem(r); }));
}

void EconomyManagerScript::ShowCongratulations(const std::string& status, const std::string& name,
                                               const std::string& sprite, const std::string& rewardCode) {
  auto* panelScript = SharedCongratulations(congratulationsPanel);
  if (!panelScript) return;
  auto& congratulations = *panelScript;
  // Shown first: showing it puts back its default picture.
  congratulations.Show();
  theme::SetText(congratulations.itemStatusText, status);
  theme::SetText(congratulations.itemNameText, name);
  // A given sprite wins, such as "Catalogs/NoAds" after removing ads; with no sprite, or no image
  // to put it in, the picture is chosen by rewardCode.
  if (!sprite.empty() && congratulations.ItemImage) {
    theme::SetSprite(*congratulations.ItemImage, sprite);
  } else {
    congratulations.SetRewardSprite(rewardCode);
  }
}

void EconomyManagerScript::OnRedeem(const Orvane::Realtime::RedeemResponse& r) {
  // Emptied before any status is written: a change event raised by this would run
  // HandleRedeemTyping and wipe the message.
  if (RedeemText) RedeemText->SetValue("");
  if (r.status == Orvane::Realtime::kErrorStatus) {
    ShowRedeemStatus(RefusalText(r.code, "", "That code could not be redeemed"), true);
    return;
  }
  ShowCongratulations("YOU HAVE SUCCESSFULLY EARNED ", r.quantity + " " + CurrencyName(r.code), "", r.code);
  RefreshUserInventoryList();
  ShowRedeemStatus("Redeem Successful", false);
}

void EconomyManagerScript::RemoveAds() {
  if (!OrvaneApiManager::Instance) return;
  OrvaneApiManager::Instance->Redeem(
      RemoveADcode,
      engine::WhileAlive(*this, [this](const Orvane::Realtime::RedeemResponse& r) { RemoveADresponse(r); }));
}

void EconomyManagerScript::RemoveADresponse(const Orvane::Realtime::RedeemResponse& r) {
  if (RedeemText) RedeemText->SetValue("");
  if (r.status == Orvane::Realtime::kErrorStatus) {
    ShowRedeemStatus(RefusalText(r.code, "", "Ads could not be removed. Please try again"), true);
    return;
  }
  ShowCongratulations("YOU HAVE SUCCESSFULLY REMOVED ADS ", r.code, "Catalogs/NoAds", r.code);
  // Set at once, without waiting for DataAvailable to work the flag out from the inventory again.
  foundation::Preferences::SetRemoveAds(true);
  RefreshUserInventoryList();
  ShowRedeemStatus("Redeem Successful", false);
}

void EconomyManagerScript::RefreshUserInventoryList() {
  if (OrvaneApiManager::Instance) OrvaneApiManager::Instance->UserInventoryList();
}

void EconomyManagerScript::UserTransactions_List() {
  if (OrvaneApiManager::Instance) OrvaneApiManager::Instance->UserTransactionsList();
}

void EconomyManagerScript::OnShowUserInventoriesList(const Orvane::Realtime::UserInventoriesItemList& list) {
  // The copy is kept even when there is no list to show it in, so it is taken before the check.
  InventoryList = list.List;
  if (!userInventoryScrollList) return;
  if (list.List.empty()) {
    userInventoryScrollList->Setup(std::nullopt);
  } else {
    userInventoryScrollList->Setup(list.List);
  }
}

void EconomyManagerScript::OnShowUserTransactionsList(
    const Orvane::Realtime::UserTransactionsItemList& list) {
  if (!userTransactionsScrollList) return;
  if (list.List.empty()) {
    userTransactionsScrollList->Setup(std::nullopt);
  } else {
    userTransactionsScrollList->Setup(list.List);
  }
}

void EconomyManagerScript::OnPurchaseFailed() { theme::SetShown(InsufficientChipsPanel, true); }

}  // namespace hub
