#include "hub/store/user_lists.h"

#include <string>

#include "foundation/preferences/session_preferences.h"

namespace hub {

using engine::Ref;
using engine::ui::Text;

namespace {
void Show(const Ref<Text>& t, bool shown) {
  if (t) t->node().SetActive(shown);
}
void Set(const Ref<Text>& t, std::string value) {
  if (t) t->text = std::move(value);
}
}  // namespace

void UserInventoriesItemScript::SetHandle() {
  Show(Value, !empty);
  Show(Type, !empty);
  Show(Code, !empty);
  Show(Message, empty);
}

void UserInventoriesItemScript::Setup(const Orvane::Realtime::UserInventoryItem* entry) {
  if (!entry) {
    item.reset();
    if (!empty) {
      empty = true;
      SetHandle();
    }
    Set(Message, "No User Inventories");
    return;
  }
  item = *entry;
  if (empty) {
    empty = false;
    SetHandle();
  }
  node().name = entry->code;
  Set(Value, std::to_string(entry->value));
  Set(Type, std::to_string(entry->type));
  Set(Code, entry->code);
  Set(Message, "");
  if (entry->code == "coin") Orvane::SessionPreferences::SetChips(entry->value);
  if (entry->code == "star") Orvane::SessionPreferences::SetGems(entry->value);
}

void UserTransactionsItemScript::SetHandle() {
  Show(Item, !empty);
  Show(Quantity, !empty);
  Show(Desc, !empty);
  Show(Message, empty);
}

void UserTransactionsItemScript::Setup(const Orvane::Realtime::UserTransactionsItem* entry) {
  if (!entry) {
    item.reset();
    if (!empty) {
      empty = true;
      SetHandle();
    }
    Set(Message, "No User Transactions");
    return;
  }
  item = *entry;
  if (empty) {
    empty = false;
    SetHandle();
  }
  Set(Item, entry->item);
  Set(Quantity, std::to_string(entry->quantity));
  Set(Desc, entry->desc);
  Set(Message, "");
}

}  // namespace hub
