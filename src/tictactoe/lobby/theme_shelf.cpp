/*
 * Decides whether a tap on a board theme selects it or opens its unlock, and keeps locks, prices
 * and hint in step with the platform's inventory. Owned is the one test behind both Press and
 * ShowLocks, so what is shown and what a tap does agree. After an unlock, Granted reloads the
 * inventory before the locks are redrawn.
 */
#include "tictactoe/lobby/theme_shelf.h"

#include "engine/scene/listener.h"
#include "engine/ui/ui.h"
#include "hub/common/hub_common.h"
#include "hub/popups/unlock_theme.h"
#include "match/lobby_ui/selection_panels.h"
#include "match/lobby_ui/ui_panel_manager.h"
#include "platform/rest/orvane_ingame_api_manager.h"

namespace TicTacToe {

using Orvane::Realtime::OrvaneIngameApiManager;

std::string ThemeItemCode(const std::string& themeCode) {
  if (themeCode == "PAPER") return "TTT2";
  if (themeCode == "HANDMADE") return "TTT3";
  return "";
}

std::string LockedThemesHint(const std::vector<std::string>& locked) {
  if (locked.empty()) return "";
  std::string names;
  for (size_t i = 0; i < locked.size(); ++i) {
    // "and" goes before the last name, commas between the others: A, B and C.
    if (i > 0) names += i + 1 == locked.size() ? " and " : ", ";
    names += locked[i];
  }
  return "Unlock " + names + " in the store or right here";
}

bool ThemeShelf::Owned(size_t index) const {
  if (index >= themes.size()) return false;
  const Theme& t = themes[index];
  if (t.itemCode.empty()) return true;
  auto cache = OrvaneIngameApiManager::Instance;
  // Without the platform's manager a store theme counts as locked.
  return cache && cache->InventoryItem(t.itemCode) != nullptr;
}

void ThemeShelf::ShowLocks() {
  auto cache = OrvaneIngameApiManager::Instance;
  std::vector<std::string> locked;
  for (size_t i = 0; i < themes.size(); ++i) {
    bool owned = Owned(i);
    if (themes[i].lock) themes[i].lock->SetActive(!owned);
    if (!owned) locked.push_back(themes[i].name);
    if (owned || !themes[i].price) continue;
    const auto* listing = cache ? cache->ItemId(themes[i].itemCode) : nullptr;
    // No listing means no known price, so the tile just says "Locked".
    themes[i].price->text = listing ? std::to_string(listing->price) + " Coins" : "Locked";
  }
  if (hint) {
    hint->text = LockedThemesHint(locked);
    hint->node().SetActive(!locked.empty());
  }
}

void ThemeShelf::Press(size_t index) {
  if (index >= themes.size() || !themes[index].item) return;
  if (Owned(index)) {
    themes[index].item->SelectTheme();
    return;
  }
  if (!unlockPopup) return;
  engine::SpritePtr picture;
  if (themes[index].item->Image) picture = themes[index].item->Image->sprite;
  // The unlock finishes later, and WhileAlive ties the callback to the shelf's lifetime.
  unlockPopup->OpenFor(themes[index].itemCode, picture, engine::WhileAlive(*this, [this] { Granted(); }));
}

void ThemeShelf::Granted() {
  // The platform's inventory, not a guess of the device's, says what is owned now.
  hub::ReloadFromPlatform();
  ShowLocks();
}

}  // namespace TicTacToe
