#pragma once
// The game screen's pause panel: a pause button opens a panel with a music and a sound-effects toggle; the
// toggles are the player's stored preferences, shared with the hub's settings (true means muted).
#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/ui.h"

namespace TicTacToe {

class PlayAreaBackManager final : public engine::Component {
 public:
  static inline engine::Ref<PlayAreaBackManager> Instance;

  engine::Ref<engine::ui::Image> MusicImageDisplay;
  engine::SpritePtr musicOnImage, musicOffImage;
  engine::Ref<engine::ui::Image> SoundsImageDisplay;
  engine::SpritePtr soundsOnImage, soundsOffImage;
  engine::Ref<engine::Node> Backpanel;
  engine::Ref<engine::Node> BackPanelBtn;
  bool IsPopOpened = false;

  void CheckSettings();
  void Music();
  void Sounds();
  // The pause button: opens the panel, or closes it when it opened it last.
  void BackButtonClick();
  void BackPanelClick();
  void CloseBtnClick();

 protected:
  void OnCreate() override;
  void OnEnable() override { CheckSettings(); }
  void OnDestroy() override;

 private:
  void Click();
  void ApplyMusic(bool muted);
  void ApplySounds(bool muted);
};

}  // namespace TicTacToe
