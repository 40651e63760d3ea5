#pragma once
// Calls an action once per frame, for plain objects (timers) that have no component of their own.
#include <functional>

#include "engine/scene/component.h"

namespace foundation {

class UpdateHook : public engine::Component {
 public:
  std::function<void()> OnUpdateAction;

 protected:
  void OnUpdate() override {
    if (OnUpdateAction) OnUpdateAction();
  }
};

}  // namespace foundation
