#include "hub/store/user_lists.h"

#include <string>

#include "foundation/preferences/session_preferences.h"
#include "hub/common/hub_common.h"

namespace hub {

void UserInventoriesItemScript::SetHandle() {
  SetShown(Value, !empty);
  SetShown(Type, !empty);
  SetShown(Code, !empty);
  SetShown(Message, empty);
}

void UserInventoriesItemScript::Setup(const Orvane::Realtime::UserInventoryItem* entry) {
  if (!entry) {
    item.reset();
    if (!empty) {
      empty = true;
      SetHandle();
    }
    SetText(Message, "No User Inventories");
    return;
  }
  item = *entry;
  if (empty) {
    empty = false;
    SetHandle();
  }
  node().name = entry->code;
  SetText(Value, std::to_string(entry->value));
  SetText(Type, std::to_string(entry->type));
  SetText(Code, entry->code);
  SetText(Message, "");
  if (entry->code == "coin") Orvane::SessionPreferences::SetChips(entry->value);
  if (entry->code == "star") Orvane::SessionPreferences::SetGems(entry->value);
}

void UserTransactionsItemScript::SetHandle() {
  SetShown(Item, !empty);
  SetShown(Quantity, !empty);
  SetShown(Desc, !empty);
  SetShown(Message, empty);
}

void UserTransactionsItemScript::Setup(const Orvane::Realtime::UserTransactionsItem* entry) {
  if (!entry) {
    item.reset();
    if (!empty) {
      empty = true;
      SetHandle();
    }
    SetText(Message, "No User Transactions");
    return;
  }
  item = *entry;
  if (empty) {
    empty = false;
    SetHandle();
  }
  SetText(Item, entry->item);
  SetText(Quantity, std::to_string(entry->quantity));
  SetText(Desc, entry->desc);
  SetText(Message, "");
}

}  // namespace hub
