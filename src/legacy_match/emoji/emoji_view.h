#pragma once
// One emoji button of the legacy match screen: shows its picture and, when tapped, raises SendEmojiSignal
// with the emoji's name.
#include <memory>
#include <string>

#include "engine/context/context.h"
#include "engine/scene/ref.h"
#include "legacy_match/context/game_signals.h"

namespace engine::ui {
class Image;
class Button;
}  // namespace engine::ui

namespace com::tessarogames::game::v2 {

class EmojiView : public engine::View {
 public:
  engine::Ref<engine::ui::Image> emoji;
  engine::Ref<engine::ui::Button> emojiButton;
  std::shared_ptr<SendEmojiSignal> sendEmojiSignal;
  std::string emojiIcon;

  void Inject(engine::Injector& injector) override { sendEmojiSignal = injector.Get<SendEmojiSignal>(); }
  // The picture is the resource "TP_Sprites/UI_Sprites/Gameplay/" + the name.
  void InitializeView(const std::string& emojiName);
  void OnEmojiButtonClicked();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int listener_ = 0;
};

}  // namespace com::tessarogames::game::v2
