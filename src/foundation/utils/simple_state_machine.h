#pragma once
// A minimal machine of named states for a component's behaviour: one state is current, changing state runs
// the old state's exit and the new state's entry, and updates and events go to the current state.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Component;
}

namespace Assets::Pitchfall::Scripts::Common {

class SimpleStateMachine;

class SimpleState {
 public:
  SimpleState(std::string name, SimpleStateMachine& sm) : name(std::move(name)), sm(&sm) {}
  virtual ~SimpleState() = default;
  virtual void onEnter() {}
  virtual void onUpdate(float dt) {}
  // `arg` holds the value the event was raised with; states any_cast it to the type they expect.
  virtual void onEvent(int eventType, const std::any& arg) {}
  virtual void onExit() {}

  std::string name;
  SimpleStateMachine* sm;
};

class SimpleStateMachine {
 public:
  explicit SimpleStateMachine(engine::Component* owner) : _owner(owner) {}

  engine::Component* owner() const { return _owner; }
  SimpleState* currentState() const { return _curState; }
  // Add states by putting them here.
  std::map<std::string, std::unique_ptr<SimpleState>, std::less<>>& states() { return _states; }

  SimpleState* stateFromName(std::string_view name) const;
  // A name that names no state changes nothing: the current state neither exits nor stays half-left.
  void changeState(std::string_view nextState);
  void onUpdate(float dt);
  template <class T>
  void onEvent(int eventType, T arg) {
    if (_curState) _curState->onEvent(eventType, std::any(std::move(arg)));
  }

 private:
  std::map<std::string, std::unique_ptr<SimpleState>, std::less<>> _states;
  SimpleState* _curState = nullptr;
  engine::Component* _owner;
};

}  // namespace Assets::Pitchfall::Scripts::Common
