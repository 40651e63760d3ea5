#include "foundation/widgets/enhanced_button.h"

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/scene/listener.h"
#include "engine/scene/node.h"
#include "engine/ui/selectable.h"

namespace foundation {

void EnhancedButton::OnStart() {
  m_Button = Get<engine::ui::Button>();
  buttonScale = node().localScale;
}

void EnhancedButton::OnPointerDown(engine::ui::PointerEventData&) { Respond(true); }
void EnhancedButton::OnPointerUp(engine::ui::PointerEventData&) { Respond(false); }

void EnhancedButton::Respond(bool press) {
  bool& cooldown = press ? isPointerDownCooldown : isPointerUpCooldown;
  if (cooldown) {
    engine::log::Error("{} Button is On Cool Down  ", node().name);
    return;
  }
  cooldown = true;
  Invoke((press ? pointerDownCooldownTime : pointerUpCooldownTime) + onSelectResponseTime,
         [this, press] { (press ? isPointerDownCooldown : isPointerUpCooldown) = false; });
  engine::Vec3 to = press ? buttonScale * onSelectScaleMultiplier : buttonScale;
  engine::tween::Scale(node(), to, onSelectResponseTime).OnComplete(engine::WhileAlive(*this, [this, press] {
    if (m_Button && !m_Button->IsInteractable()) return;
    (press ? buttonPressedEvent : buttonReleasedEvent).Invoke();
  }));
}

}  // namespace foundation
