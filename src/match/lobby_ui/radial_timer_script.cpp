/*
 * Shows a countdown as a number and a ring; Setup fixes the total that later Refresh calls are
 * measured against.
 */
#include "match/lobby_ui/radial_timer_script.h"

#include <string>
#include "foundation/theme/kit.h"

#include "engine/scene/node.h"

namespace Orvane::UI {

void RadialTimerScript::Setup(int timer, int total, bool activate) {
  Total = static_cast<float>(total);
  Show(timer, activate);
}

void RadialTimerScript::Refresh(int timer, bool activate) { Show(timer, activate); }

void RadialTimerScript::Show(int timer, bool activate) {
  if (activate && !node().ActiveSelf()) node().SetActive(true);
  theme::SetText(Timer, std::to_string(timer));
  // With a total of 20, 5 seconds left fill 0.25.
  theme::SetFill(FillImage, Total > 0 ? static_cast<float>(timer) / Total : 0);
}

}  // namespace Orvane::UI
