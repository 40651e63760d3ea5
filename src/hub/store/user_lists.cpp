/*
 * Fills one row of the inventory list or of the ledger from a record, or turns the row into a
 * one-line placeholder when it is handed null. Both Setup methods keep a copy of the record, flip
 * the row's visibility through SetHandle when it changes between filled and empty, and then write
 * the texts. The helpers above them turn codes and types into the words shown, and ItemName serves
 * both kinds of row.
 */
#include "hub/store/user_lists.h"

#include <string>

#include "foundation/preferences/session_preferences.h"
#include "foundation/theme/kit.h"
#include "hub/common/hub_common.h"
#include "match/cards/resource_provide.h"

namespace hub {
namespace {

bool IsCurrency(const std::string& code) { return code == "coin" || code == "star"; }

// What the player calls an inventory code: the two currencies by name, a card by its catalog name, and
// anything else spelled out ("remove_ads" reads "Remove Ads").
std::string ItemName(const std::string& code) {
  if (IsCurrency(code)) return CurrencyName(code);
  try {
    // A null card or one with an empty name falls through to the spelling below, just as a throw
    // does.
    if (auto card = ResourceProvide::GetCatalogItemByCode(code); card && !card->name.empty())
      return card->name;
  } catch (const std::exception&) {
    // No card catalog stored yet: the code is spelled out below.
  }
  std::string name;
  bool wordStart = true;
  for (char c : code) {
    if (c == '_' || c == '-') {
      name += ' ';
      wordStart = true;
      continue;
    }
    // Only a to z at a word's start is shifted; digits, capitals and other bytes pass unchanged,
    // so "vip2-pass" reads "Vip2 Pass".
    name += wordStart && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    wordStart = false;
  }
  return name;
}

// The kinds of inventory entry the platform sends in `type`.
std::string KindName(const Orvane::Realtime::UserInventoryItem& entry) {
  // The code is tested before the type, so coin and star read as currency whatever type they
  // arrive with.
  if (IsCurrency(entry.code)) return "Currency";
  switch (entry.type) {
    case 0:
      return "Currency";
    case 2:
      return "Card";
    default:
      return "Item";
  }
}

std::string AmountText(const Orvane::Realtime::UserInventoryItem& entry) {
  // A currency shows its bare total and a card its level, whatever its value. For the rest, a
  // value of 1 reads "Owned" and 3 reads "x3".
  if (IsCurrency(entry.code) || entry.type == 0) return std::to_string(entry.value);
  if (entry.type == 2) return "Level " + std::to_string(entry.level);
  return entry.value == 1 ? std::string("Owned") : "x" + std::to_string(entry.value);
}

}  // namespace

void UserInventoriesItemScript::SetHandle() {
  theme::SetShown(Value, !empty);
  theme::SetShown(Type, !empty);
  theme::SetShown(Code, !empty);
  theme::SetShown(Message, empty);
}

void UserInventoriesItemScript::Setup(const Orvane::Realtime::UserInventoryItem* entry) {
  if (!entry) {
    item.reset();
    if (!empty) {
      empty = true;
      SetHandle();
    }
    theme::SetText(Message, "No User Inventories");
    return;
  }
  item = *entry;
  // A new row has empty false, so a first filled Setup skips SetHandle and leaves the visibility
  // as it was built; clearing Message below still blanks the placeholder text.
  if (empty) {
    empty = false;
    SetHandle();
  }
  node().name = entry->code;
  theme::SetText(Value, AmountText(*entry));
  theme::SetText(Type, KindName(*entry));
  theme::SetText(Code, ItemName(entry->code));
  theme::SetText(Message, "");
  if (entry->code == "coin") Orvane::SessionPreferences::SetChips(entry->value);
  if (entry->code == "star") Orvane::SessionPreferences::SetGems(entry->value);
}

void UserTransactionsItemScript::SetHandle() {
  theme::SetShown(Item, !empty);
  theme::SetShown(Quantity, !empty);
  theme::SetShown(Desc, !empty);
  theme::SetShown(Message, empty);
}

void UserTransactionsItemScript::Setup(const Orvane::Realtime::UserTransactionsItem* entry) {
  if (!entry) {
    item.reset();
    if (!empty) {
      empty = true;
      SetHandle();
    }
    theme::SetText(Message, "No User Transactions");
    return;
  }
  item = *entry;
  if (empty) {
    empty = false;
    SetHandle();
  }
  theme::SetText(Item, ItemName(entry->item));
  theme::SetText(Quantity, std::to_string(entry->quantity));
  theme::SetText(Desc, entry->desc);
  theme::SetText(Message, "");
}

}  // namespace hub
