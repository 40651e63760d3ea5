#pragma once
// The base of pop-ups: one operation to show or hide, which each pop-up gives its own meaning.
#include "engine/scene/component.h"

namespace foundation {

class Popup : public engine::Component {
 public:
  virtual void Show(bool enable) {}
};

}  // namespace foundation
