/*
 * Looks states up by name, switches between them and passes frame updates to the current one.
 */
#include "foundation/utils/simple_state_machine.h"

#include "engine/core/log.h"

namespace Assets::Pitchfall::Scripts::Common {

SimpleState* SimpleStateMachine::stateFromName(std::string_view name) const {
  auto it = _states.find(name);
  return it == _states.end() ? nullptr : it->second.get();
}

void SimpleStateMachine::changeState(std::string_view nextState) {
  SimpleState* next = stateFromName(nextState);
  if (!next) {
    engine::log::Warn("state machine: no state named {}", nextState);
    return;
  }
  // onExit still sees the old state as current, onEnter already the new one. Naming the current
  // state exits and enters it again.
  if (_curState) _curState->onExit();
  _curState = next;
  _curState->onEnter();
}

void SimpleStateMachine::onUpdate(float dt) {
  if (_curState) _curState->onUpdate(dt);
}

}  // namespace Assets::Pitchfall::Scripts::Common
