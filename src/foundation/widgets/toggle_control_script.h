#pragma once
// A two-button toggle: one of the pair is on. The image shows the "on" or "off" sprite, and only the button
// that would change the state can be pressed.
#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/signal.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace foundation {

class ToggleControlScript : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> image;
  engine::SpritePtr newImage;  // shown while on
  engine::SpritePtr oldImage;
  bool isOn = false;
  engine::Ref<engine::ui::Button> myButton;
  engine::Ref<engine::ui::Button> otherButton;

 protected:
  void OnUpdate() override;
};

// Shows a panel and tells its listeners while enabled, and hides it and tells them when disabled.
class MiniCam : public engine::Component {
 public:
  engine::ui::Signal<> OnMiniCamEnabled;
  engine::ui::Signal<> OnMiniCamDisabled;
  engine::Ref<engine::Node> miniCamPanel;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace foundation
