#pragma once
// Two small ways into analytics: a component that forwards to the wrapper, and static helpers that log
// straight to the analytics service.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace foundation {

class EventHandler : public engine::Component {
 public:
  static EventHandler* Instance() { return instance_.Get(); }
  // The wrapper's one-parameter form; nothing while no wrapper exists.
  void LogFirebaseEvent(std::string_view _log, std::string_view paramname, std::string_view value);

 protected:
  void OnCreate() override { instance_ = this; }
  void OnDestroy() override {
    if (instance_.Get() == this) instance_.Reset();
  }

 private:
  static inline engine::Ref<EventHandler> instance_;
};

class FirebaseFunctions {
 public:
  static void InitializeFirebase(std::string_view, std::string_view, std::string_view) {}
  // One event with one text parameter, straight to the analytics service; an empty name logs nothing.
  static void TriggerFirebaseEvent(std::string_view eventName, std::string_view parameterName,
                                   std::string_view parameterValue);
};

}  // namespace foundation
