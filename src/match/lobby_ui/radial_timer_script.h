#pragma once
// A countdown shown as a radial fill with the remaining whole seconds.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Orvane::UI {

class RadialTimerScript : public engine::Component {
 public:
  float Total = 0;
  engine::Ref<engine::ui::Image> FillImage;
  engine::Ref<engine::ui::Text> Timer;

  void Setup(int timer, int total, bool activate);
  // A countdown that was never set up shows an empty ring rather than dividing by zero.
  void Refresh(int timer, bool activate);

 private:
  void Show(int timer, bool activate);
};

}  // namespace Orvane::UI
