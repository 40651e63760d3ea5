/*
 * Decides which board themes are open, shows that on the buttons and handles a pick. An open theme
 * is stored in SelectedTheme, announced through OnThemeChange and followed by the lobby's next
 * step; a locked one opens the unlock popup instead. The popup's reward callback then adds the
 * theme's item to the cached inventory and opens its button. selectedTheme is the last theme
 * tapped, open or not, while SelectedTheme is the one in use.
 */
#include "tictactoe/older/themes_handler.h"

#include "engine/core/log.h"
#include "foundation/preferences/preferences.h"
#include "foundation/theme/kit.h"
#include "hub/popups/unlock_theme.h"
#include "platform/rest/orvane_ingame_api_manager.h"
#include "tictactoe/game_manager.h"
#include "tictactoe/older/ui_manager_script.h"
#include "tictactoe/sound.h"

namespace TicTacToe {

using Orvane::Realtime::OrvaneIngameApiManager;

// Theme 0 is free. Any other needs its item in the cached inventory, and counts as locked while
// there is no cache.
bool ThemesHandler::Unlocked(int theme) {
  if (theme == 0) return true;
  auto cache = OrvaneIngameApiManager::Instance;
  return cache && cache->InventoryItem(ItemCode(theme)) != nullptr;
}

// Null when any link from the game manager to the popup is missing, so each caller checks the
// result.
hub::UnlockTheme* ThemesHandler::Popup() const {
  auto manager = GameManager::Instance;
  return manager && manager->uiManager ? manager->uiManager->unlockThemePanel.Get() : nullptr;
}

void ThemesHandler::OnCreate() {
  // Registered before the node is switched off, so other components can read the theme while the
  // picker is hidden.
  if (!Instance) Instance = this;
  node().SetActive(false);
}

void ThemesHandler::OnStart() {
  engine::log::Error("addedCallback to unlockTheme");
  if (auto* popup = Popup())
    rewardHandler_ = popup->UserEarnedRewardCallback.Add(*this, &ThemesHandler::RewardVideoSucess);
}

void ThemesHandler::OnEnable() {
  if (GameManager::Instance)
    if (auto* popup = Popup()) popup->node().SetActive(false);
  themesStatus = foundation::SaveGameData::TttThemes();
  ShowLocks();
}

void ThemesHandler::OnDestroy() {
  if (auto* popup = Popup()) popup->UserEarnedRewardCallback.Remove(rewardHandler_);
  if (Instance.Get() == this) Instance.Reset();
}

// The position of a button is its theme number. The fourth child is shown only while the theme is
// locked; a button with fewer children just gets its picture changed.
void ThemesHandler::ShowLocks() {
  for (size_t k = 0; k < Btn_Variants.size(); ++k) {
    auto& button = Btn_Variants[k];
    if (!button) continue;
    bool open = Unlocked(static_cast<int>(k));
    if (button->ChildCount() > 3) button->Child(3).SetActive(!open);
    if (auto* picture = button->Get<engine::ui::Image>())
      picture->sprite = open ? UnlockedImage : lockedImage;
  }
}

void ThemesHandler::SelectTheme(int ID) {
  // Stored before the lock check, because RewardVideoSucess reads it to know which theme was
  // earned.
  selectedTheme = ID;
  PlayEffect(*this, "ButtonClick_06");
  themesStatus = foundation::SaveGameData::TttThemes();
  if (!Unlocked(ID)) {
    if (auto* popup = Popup()) {
      if (popup->ThemeName && (ID == 1 || ID == 2)) popup->ThemeName->text = ID == 1 ? "Paper" : "HandMade";
      popup->AdReedemCode = popup->purchaseCode = ItemCode(ID);
      popup->Show();
      auto& button = Btn_Variants.at(static_cast<size_t>(ID));
      if (popup->ThemeImage && button && button->ChildCount() > 0) {
        if (auto* picture = button->Child(0).Get<engine::ui::Image>())
          popup->ThemeImage->sprite = picture->sprite;
      }
    }
    return;
  }
  for (auto& button : Btn_Variants)
    if (button && button->ChildCount() > 1) button->Child(1).SetActive(false);
  // Must precede OnThemeChange: listeners such as the grid creator take no argument and read
  // SelectedTheme back from the picker. The lobby's theme name is likewise set before its next
  // step runs.
  SelectedTheme = ID;
  if (auto lobby = UIManagerScript::Instance) {
    static const char* const kNames[] = {"Board", "Paper", "HandMade"};
    if (ID >= 0 && ID < 3) lobby->SelectedThemeName = kNames[ID];
  }
  OnThemeChange.Invoke();
  if (auto lobby = UIManagerScript::Instance) lobby->JoinLobbyNextClick();
}

// Opens the theme but doesn't select it; the player still has to tap it again. The button is
// updated directly because ShowLocks runs only when the picker is enabled.
void ThemesHandler::RewardVideoSucess() {
  if (auto cache = OrvaneIngameApiManager::Instance)
    cache->userInventoryList.List.emplace_back(1, 1, ItemCode(selectedTheme));
  if (selectedTheme >= 0 && selectedTheme < static_cast<int>(Btn_Variants.size())) {
    if (auto& button = Btn_Variants[static_cast<size_t>(selectedTheme)]) {
      if (button->ChildCount() > 3) button->Child(3).SetActive(false);
      if (auto* picture = button->Get<engine::ui::Image>()) picture->sprite = UnlockedImage;
    }
  }
  engine::log::Error("rewardsucessfinal....");
}

void ShowTheme::OnStart() {
  if (auto picker = ThemesHandler::Instance) picker->OnThemeChange.Add(*this, &ShowTheme::OnThemeChange);
}

void ShowTheme::Show_SelectedTheme() {
  auto lobby = UIManagerScript::Instance;
  if (!lobby) return;
  // The lobby's SelectedVar is an index into the sprites, while this class's own SelectedVar is
  // the text it fills. An index out of range keeps the old picture, but the name is still updated.
  int index = lobby->SelectedVar;
  if (VariantImage && index >= 0 && index < static_cast<int>(VariantSprites.size()))
    VariantImage->sprite = VariantSprites[static_cast<size_t>(index)];
  theme::SetText(SelectedVar, lobby->SelectedVariant);
}

}  // namespace TicTacToe
