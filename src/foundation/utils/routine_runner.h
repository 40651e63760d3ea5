#pragma once
// A component in the persistent scene that runs routines which must finish even when the screen that
// started them closes. Such a routine holds Refs to what it touches, never the closing screen's `this`.
#include "engine/scene/component.h"

namespace engine {
class Runtime;
}

namespace foundation {

class RoutineRunner : public engine::Component {
 public:
  // The runner of this runtime, made on first use.
  static RoutineRunner& Of(engine::Runtime& runtime);
};

}  // namespace foundation
