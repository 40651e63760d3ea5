#pragma once
// A press-and-release effect for a button: the button swells while pressed and settles when let go, and
// raises its own pressed and released events once each tween ends. Presses and releases that come within a
// cool-down of the last accepted one are ignored.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/events.h"
#include "engine/ui/signal.h"

namespace engine::ui {
class Button;
}

namespace foundation {

class EnhancedButton : public engine::Component,
                       public engine::ui::IPointerDown,
                       public engine::ui::IPointerUp {
 public:
  float onSelectScaleMultiplier = 1.25f;
  float onSelectResponseTime = 0.15f;
  float pointerDownCooldownTime = 0.75f;
  float pointerUpCooldownTime = 0.75f;
  // Raised when the press tween ends, only when the button can be used at that moment.
  engine::ui::Signal<> buttonPressedEvent;
  engine::ui::Signal<> buttonReleasedEvent;

  bool isPointerDownCooldown = false;
  bool isPointerUpCooldown = false;

  void OnPointerDown(engine::ui::PointerEventData& e) override;
  void OnPointerUp(engine::ui::PointerEventData& e) override;

 protected:
  void OnStart() override;

 private:
  void Respond(bool press);
  engine::Ref<engine::ui::Button> m_Button;
  engine::Vec3 buttonScale = engine::Vec3::One();
};

}  // namespace foundation
