#pragma once
// The older lobby's theme panel: three board themes (0 Board, 1 Paper, 2 HandMade), the first always
// available, the others once the inventory holds their item ("TTT2", "TTT3"); a locked one opens the shared
// unlock popup. Choosing one records it for the older board pieces and moves the older lobby on.
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/ui.h"

namespace hub {
class UnlockTheme;
}

namespace TicTacToe {

class ThemesHandler final : public engine::Component {
 public:
  static inline engine::Ref<ThemesHandler> Instance;

  engine::ui::Signal<> OnThemeChange;
  // One button per theme: child 1 is its selection mark, child 3 its lock mark.
  std::vector<engine::Ref<engine::Node>> Btn_Variants;
  int SelectedTheme = 0;
  engine::SpritePtr lockedImage, UnlockedImage;
  int selectedTheme = 0;
  std::string themesStatus;

  // The item that unlocks theme k; theme 0 needs none.
  static std::string ItemCode(int theme) { return "TTT" + std::to_string(theme + 1); }
  static bool Unlocked(int theme);
  void SelectTheme(int ID);
  // The grant of the unlock popup: the theme's item joins the cached inventory.
  void RewardVideoSucess();
  void OnThemeSelect() {}

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void ShowLocks();
  hub::UnlockTheme* Popup() const;
  int rewardHandler_ = 0;
};

// A small summary of the chosen variant on the older lobby.
class ShowTheme final : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> ThemeImage, VariantImage;
  engine::Ref<engine::ui::Text> SelectedVar;
  std::vector<engine::SpritePtr> ThemeSprites, VariantSprites;

  void Show_SelectedTheme();
  void OnThemeChange() { Show_SelectedTheme(); }

 protected:
  void OnStart() override;
};

}  // namespace TicTacToe
