/*
 * Fills a scroll panel with catalogue rows taken from object pools, and runs each row's purchase
 * and unlock. EconomyManagerScript's CatlogString decides which of two catalogues is on show, and
 * with it the pool and the entries to skip. Setup stores the list and rebuilds the rows; each row
 * then copies its entry and checks the cached inventory for ownership. A purchase goes from the
 * row to the in-game API, and the reply comes back through Status, which shows a toast on the
 * list, updates the menu's totals and reloads from the platform.
 */
#include "hub/store/catalog_scroll_list.h"

#include "engine/animation/tweens.h"
#include "foundation/analytics/firebase_controller.h"
#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"
#include "hub/common/hub_common.h"
#include "hub/home/menu_manager_script.h"
#include "hub/popups/unlock_theme.h"
#include "hub/store/economy_manager_script.h"
#include "platform/rest/orvane_api_manager.h"
#include "platform/rest/orvane_ingame_api_manager.h"
#include "services/analytics.h"

namespace hub {

using namespace engine;
using Orvane::Realtime::CatalogItem;
using Orvane::Realtime::InternalPurchaseResponseStruct;
using Orvane::Realtime::OrvaneApiManager;
using Orvane::Realtime::OrvaneIngameApiManager;

namespace {

// The catalogue kind of a coin pack.
constexpr const char* kCurrencyKind = "currency";

// Matches the full name exactly; for other names the null return makes Setup leave CurrencyLogo
// alone. The picture and event names don't run in step: the 5000 pack is Coin_Crate here but
// coins_chest_attempted in AttemptEvent, while Coin_Chest is the 10000 pack.
const char* PackPicture(const std::string& name) {
  if (name == "1000 Pitchfall Coins") return "Shop/Coin_Bag";
  if (name == "5000 Pitchfall Coins") return "Shop/Coin_Crate";
  if (name == "10000 Pitchfall Coins") return "Shop/Coin_Chest";
  return nullptr;
}

const char* AttemptEvent(const std::string& name) {
  if (name == "1000 Pitchfall Coins") return "coins_box_attempted";
  if (name == "5000 Pitchfall Coins") return "coins_chest_attempted";
  if (name == "10000 Pitchfall Coins") return "coins_treasure_attempted";
  return nullptr;
}

}  // namespace

// --- The list ----------------------------------------------------------------------------------------------

CatalogScrollList::Shown CatalogScrollList::ShownCatalog() {
  auto* economy = EconomyManagerScript::Instance.Get();
  if (!economy) return Shown::None;
  // The store is tested first, so it wins if both ids are equal. A string matching neither id
  // gives None, and then rows are neither added nor returned.
  if (economy->CatlogString == economy->internalId) return Shown::Store;
  if (economy->CatlogString == economy->EquipId) return Shown::Equipment;
  return Shown::None;
}

void CatalogScrollList::Setup(std::optional<std::vector<CatalogItem>> list) {
  UserCatalogList = std::move(list);
  RefreshDisplay();
}

void CatalogScrollList::RefreshDisplay() {
  RemoveItems();
  AddItems();
}

void CatalogScrollList::RemoveItems() {
  if (!contentPanel) return;
  // The pool follows from the catalogue on show at this moment; a row keeps no record of the pool
  // it came from.
  Shown shown = ShownCatalog();
  // Collected first: returning a row moves it out of the content.
  std::vector<Node*> children = contentPanel->Children();
  for (Node* child : children) {
    if (shown == Shown::Store && UserCatalogPool) UserCatalogPool->ReturnObject(*child);
    if (shown == Shown::Equipment && UserCatalogPool2) UserCatalogPool2->ReturnObject(*child);
  }
}

void CatalogScrollList::AddItems() {
  Shown shown = ShownCatalog();
  if (shown == Shown::None) return;
  // No list at all gives one placeholder row, whichever tab is open, while an empty list gives no
  // rows.
  if (!UserCatalogList) {
    CreateItem(nullptr);
    return;
  }
  if (shown == Shown::Store && EconomyManagerScript::Instance->ClickedCurrencyTabName != "ingame") return;
  for (const auto& entry : *UserCatalogList) CreateItem(&entry);
}

void CatalogScrollList::CreateItem(const CatalogItem* entry) {
  Shown shown = ShownCatalog();
  if (shown == Shown::None || !contentPanel) return;
  Node* row = nullptr;
  if (shown == Shown::Store) {
    // Skipped entries return before GetObject, so no row leaves the pool without being placed in
    // the content. The placeholder has no entry and passes both filters.
    if (entry && entry->item_id == CatalogItemScript::kHiddenItemId) return;
    if (UserCatalogPool) row = &UserCatalogPool->GetObject();
  } else if (UserCatalogPool2) {
    // Coin packs are sold under the in-game tab; this list holds what a player owns.
    if (entry && entry->item_type == kCurrencyKind) return;
    row = &UserCatalogPool2->GetObject();
  }
  if (!row) return;
  row->SetParent(*contentPanel);
  // Pooled rows are reused, so position and scale are reset after the change of parent.
  row->anchoredPosition = {};
  row->localScale = Vec3::One();
  if (entry) row->name = entry->code;
  if (auto* script = row->Get<CatalogItemScript>())
    script->Setup(entry, *this, EconomyManagerScript::Instance->CatlogString);
}

void CatalogScrollList::ShowMessageVoid(const std::string& message) {
  if (!m_responseTxt) return;
  m_responseTxt->text = message;
  // The toast is the text's parent, so that whatever surrounds the text shows and hides with it; a
  // text without a parent is toggled itself.
  Node* toast = m_responseTxt->node().Parent();
  if (!toast) toast = &m_responseTxt->node();
  toast->SetActive(true);
  Ref<Node> ref(*toast);
  // Every message starts its own timer; the first to run out hides the toast, whatever it shows then.
  tween::Delay(node(), 4.f, [ref] { theme::SetShown(ref, false); });
}

// --- A row -------------------------------------------------------------------------------------------------

void CatalogItemScript::SetHandle() {
  // Message is the one part shown on an empty row. LockPanel is left out because it depends on
  // ownership, which Setup and ShowOwned handle.
  theme::SetShown(Price, !empty);
  theme::SetShown(Name, !empty);
  theme::SetShown(Currency, !empty);
  theme::SetShown(Discount, !empty);
  theme::SetShown(Message, empty);
  theme::SetShown(Logo, !empty);
  theme::SetShown(BuyBtn, !empty);
}

void CatalogItemScript::Setup(const CatalogItem* entry, CatalogScrollList& list, const std::string& store) {
  bool owned = false;
  if (entry) {
    auto* cache = OrvaneIngameApiManager::Instance.Get();
    if (cache) {
      // Ownership is matched by code against the cached inventory; without the cache the item
      // counts as not owned.
      for (const auto& owns : cache->userInventoryList.List)
        if (owns.code == entry->code) owned = true;
    }
    theme::SetShown(LockPanel, !owned);
  }
  if (entry) {
    // The row keeps its own copy, so later clicks don't depend on the list's storage, which the
    // next Setup of the list replaces.
    item = *entry;
  } else {
    item.reset();
  }
  scrollList = Ref<CatalogScrollList>(list);
  if (entry && BuyBtn) BuyBtn->interactable = true;
  if (!entry) {
    // The parts are switched only when the row changes between filled and empty; a reused row of
    // the same kind already has them right.
    if (!empty) {
      empty = true;
      SetHandle();
    }
    theme::SetShown(LockPanel, false);
    theme::SetText(Message, "No Catalog");
    return;
  }
  if (empty) {
    empty = false;
    SetHandle();
  }
  // An empty row returns before this and keeps its former storeId, but its item has been reset,
  // which stops a purchase.
  storeId = store;
  if (BuyBtn) {
    // Must come before ShowOwned, which overwrites the price with "Owned" but doesn't restore it
    // for an item that isn't owned.
    theme::SetText(Price, entry->price == 0 ? "Buy" : PriceText(entry->price, entry->currency));
    theme::SetText(Name, entry->name);
    if (Currency) Currency->text.clear();
    if (Message) Message->text.clear();
  }
  theme::SetText(Discount, entry->discount_desc);
  id = entry->id;
  if (!entry->logo.empty() && Logo) theme::SetSprite(*Logo, "Catalogs/" + entry->logo);
  if (CurrencyLogo)
    if (const char* picture = PackPicture(entry->name)) theme::SetSprite(*CurrencyLogo, picture);
  // An item the player owns is not sold again, in either list.
  ShowOwned(owned);
}

void CatalogItemScript::ShowOwned(bool owned) {
  if (!item) return;
  theme::SetShown(LockPanel, !owned);
  // A price of 0 reads "Unlock Free" here, while Setup puts "Buy" on the button for the same item.
  std::string price = item->price == 0 ? std::string("Free") : PriceText(item->price, item->currency);
  theme::SetText(UnlockText, "Unlock " + price);
  // An owned item can't be bought again; the button says so rather than ask a price.
  if (BuyBtn) BuyBtn->interactable = !owned;
  if (Price && owned) Price->text = "Owned";
}

void CatalogItemScript::OnPurchaseClickedVoid() {
  if (storeId != "internalc" || !item) return;
  auto* cache = OrvaneIngameApiManager::Instance.Get();
  if (!cache) return;
  // Copied so that the request and the event below name the same item even if the row is set up
  // again in between.
  CatalogItem bought = *item;
  OrvaneApiManager::Guard("store purchase", [&] {
    cache->InternalPurchaseShop(
        [this](const InternalPurchaseResponseStruct& r, const std::optional<std::string>& s,
               const CatalogItem* i) { Status(r, s, i); },
        bought.item_id, bought.name);
  });
  // Records the attempt, not the outcome: nothing here looks at the reply. Items other than the
  // three named packs send no event.
  if (const char* attempt = AttemptEvent(bought.name)) {
    if (auto* attribution = services::Attribution::Current())
      attribution->TrackEvent(attempt, {{bought.name, "1"}});
    if (foundation::FirebaseController::Instance)
      foundation::FirebaseController::Instance->LogFirebaseEvent(attempt);
  }
}

void CatalogItemScript::Status(const InternalPurchaseResponseStruct& reply,
                               const std::optional<std::string>& status, const CatalogItem* bought) {
  std::string name = bought ? bought->name : item ? item->name : std::string();
  // An absent status also differs from "ok". With code "x" the toast then reads "x"; with no code
  // but the error status it reads "purchase failed". A status of "ok" goes on as a purchase even
  // if a code is present.
  if (status != "ok" && (!reply.code.empty() || reply.status == Orvane::Realtime::kErrorStatus)) {
    // A refusal, with or without a code, is never reported as a purchase.
    if (scrollList) scrollList->ShowMessageVoid(reply.code.empty() ? "purchase failed" : reply.code);
    return;
  }
  if (scrollList) scrollList->ShowMessageVoid(name + " purchase successful");
  ShowReplyTotals(reply);
  // A bare "ok" (a theme) carries no totals, and a pack's totals alone would leave the stored ones old:
  // the balances and what the player owns come from the platform again.
  ReloadFromPlatform();
  // Asks the cached inventory instead of assuming ownership from the reply, so an item not found
  // there, such as one that can be bought repeatedly, keeps its button.
  if (item && OrvaneIngameApiManager::Instance && OrvaneIngameApiManager::Instance->InventoryItem(item->code))
    ShowOwned(true);
}

void CatalogItemScript::ShowReplyTotals(const InternalPurchaseResponseStruct& reply) {
  auto* menu = MenuManagerScript::menuManagerScriptInstance.Get();
  if (!menu) return;
  const auto& changes = reply.changes;
  // Coins from the first change when it is the coin, else the second; stars the other way round.
  if (!changes.empty() && changes[0].code == "coin") {
    theme::SetText(menu->CoinsText, std::to_string(changes[0].total));
  } else if (changes.size() > 1 && menu->CoinsText) {
    menu->CoinsText->text = std::to_string(changes[1].total);
  }
  if (changes.size() > 1 && changes[1].code == "star") {
    theme::SetText(menu->PitchfallText, std::to_string(changes[1].total));
  } else if (!changes.empty() && menu->PitchfallText) {
    menu->PitchfallText->text = std::to_string(changes[0].total);
  }
}

void CatalogItemScript::UnlockTheme() {
  auto* economy = EconomyManagerScript::Instance.Get();
  if (!economy || !economy->UnlockThemePanel || !item) return;
  auto& popup = *economy->UnlockThemePanel;
  if (!item->logo.empty() && popup.ThemeImage) theme::SetSprite(*popup.ThemeImage, "Catalogs/" + item->logo);
  theme::SetText(popup.ThemeName, item->name);
  // The popup belongs to the economy manager and is shared by the rows, so both codes are set to
  // this row's item before it is shown.
  popup.AdReedemCode = item->code;
  popup.purchaseCode = item->code;
  popup.Show();
  popup.GrantTo(*this, &CatalogItemScript::UserEarnedReward);
}

void CatalogItemScript::UserEarnedReward() {
  // What is owned is the platform's word, not an entry the device adds.
  ReloadFromPlatform();
  auto* cache = OrvaneIngameApiManager::Instance.Get();
  // Without a cache, or if the code isn't in it at this point, the row is shown as locked and can
  // still be bought.
  ShowOwned(cache && item && cache->InventoryItem(item->code));
}

}  // namespace hub
