#pragma once
// The store's pooled lists and their rows: a catalogue item with its price, discount and picture, a lock
// over items the player doesn't own, a buy button that pays with the game's currencies and an unlock
// button that opens the unlock popup. The economy screen decides which catalogue a list shows.
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "hub/popups/row_pool.h"
#include "platform/rest/records.h"

namespace hub {

class CatalogScrollList;

class CatalogItemScript final : public engine::Component {
 public:
  // The one catalogue item the in-game store never lists.
  static constexpr const char* kHiddenItemId = "0233372b-429f-4ea2-81da-d6c465701ed2";

  engine::Ref<engine::ui::Text> Price, Name, Currency, Message, Discount;
  engine::Ref<engine::ui::Image> Logo, CurrencyLogo;
  engine::Ref<engine::ui::Button> BuyBtn;
  engine::Ref<engine::Node> LockPanel;
  engine::Ref<engine::ui::Text> UnlockText;
  std::optional<Orvane::Realtime::CatalogItem> item;
  engine::Ref<CatalogScrollList> scrollList;
  std::string id;
  bool empty = false;
  std::string storeId;

  void Setup(const Orvane::Realtime::CatalogItem* entry, CatalogScrollList& list, const std::string& store);
  void SetHandle();
  void OnPurchaseClickedVoid();
  void Status(const Orvane::Realtime::InternalPurchaseResponseStruct& reply,
              const std::optional<std::string>& status, const Orvane::Realtime::CatalogItem* bought);
  void UnlockTheme();
  void UserEarnedReward();
  // The lock and the button of a row: the unlock with its price, or "Owned" for an item the player has.
  void ShowOwned(bool owned);

 private:
  // The home menu's coin and star texts from the reply's changes, before the platform is asked again.
  static void ShowReplyTotals(const Orvane::Realtime::InternalPurchaseResponseStruct& reply);
};

class CatalogScrollList final : public engine::Component {
 public:
  std::optional<std::vector<Orvane::Realtime::CatalogItem>> UserCatalogList;
  engine::Ref<engine::Node> contentPanel;
  engine::Ref<CatalogPool> UserCatalogPool;
  engine::Ref<CatalogPool2> UserCatalogPool2;
  engine::Ref<engine::ui::Text> m_responseTxt;

  void Setup(std::optional<std::vector<Orvane::Realtime::CatalogItem>> list);
  void RefreshDisplay();
  void RemoveItems();
  void AddItems();
  void CreateItem(const Orvane::Realtime::CatalogItem* entry);
  // Shows the message for four seconds.
  void ShowMessageVoid(const std::string& message);

 private:
  enum class Shown { None, Store, Equipment };
  static Shown ShownCatalog();
  int messages_ = 0;
};

}  // namespace hub
