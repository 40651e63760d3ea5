#include "match/lobby_ui/radial_timer_script.h"

#include <string>

#include "engine/scene/node.h"

namespace Orvane::UI {

void RadialTimerScript::Setup(int timer, int total, bool activate) {
  Total = static_cast<float>(total);
  Show(timer, activate);
}

void RadialTimerScript::Refresh(int timer, bool activate) { Show(timer, activate); }

void RadialTimerScript::Show(int timer, bool activate) {
  if (activate && !node().ActiveSelf()) node().SetActive(true);
  if (Timer) Timer->text = std::to_string(timer);
  if (FillImage) FillImage->fillAmount = Total > 0 ? static_cast<float>(timer) / Total : 0;
}

}  // namespace Orvane::UI
