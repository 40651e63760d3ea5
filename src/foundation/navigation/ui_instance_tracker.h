#pragma once
// Put on a plain panel: registers the panel in the back history whenever it is shown, and hides it when a
// back step closes it. A panel named as selected again by a back step stays shown.
#include "engine/scene/component.h"

namespace foundation {

class UIInstanceTracker : public engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HandleBackPress(int instanceId);
};

}  // namespace foundation
