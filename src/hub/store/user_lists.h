#pragma once
// The player's inventory and ledger as pooled lists. Showing an inventory row of a currency also stores that
// currency's total on the device, so the hub's balances follow what the list last showed.
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "hub/popups/row_pool.h"
#include "platform/rest/records.h"

namespace hub {

class UserInventoriesItemScript final : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> Value, Type, Code, Message;
  std::optional<Orvane::Realtime::UserInventoryItem> item;
  bool empty = false;

  void Setup(const Orvane::Realtime::UserInventoryItem* entry);
  void SetHandle();
};

class UserTransactionsItemScript final : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> Item, Quantity, Desc, Message;
  std::optional<Orvane::Realtime::UserTransactionsItem> item;
  bool empty = false;

  void Setup(const Orvane::Realtime::UserTransactionsItem* entry);
  void SetHandle();
};

class UserInventoriesScrollList final : public engine::Component {
 public:
  PooledList<Orvane::Realtime::UserInventoryItem, UserInventoriesItemScript, UserInventoriesPool> list;
  void Setup(std::optional<std::vector<Orvane::Realtime::UserInventoryItem>> entries) {
    list.Setup(std::move(entries));
  }
};

class UserTransactionsScrollList final : public engine::Component {
 public:
  PooledList<Orvane::Realtime::UserTransactionsItem, UserTransactionsItemScript, UserTransactionsPool> list;
  void Setup(std::optional<std::vector<Orvane::Realtime::UserTransactionsItem>> entries) {
    list.Setup(std::move(entries));
  }

 protected:
  // Shows its placeholder until the economy screen hands it data.
  void OnStart() override { list.RefreshDisplay(); }
};

}  // namespace hub
