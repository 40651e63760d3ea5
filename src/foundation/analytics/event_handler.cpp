/*
 * Passes one-parameter events on by two routes. The component hands them to the FirebaseController
 * instance, which drops them unless its init result is Success; the static helper calls the
 * current analytics service itself and so bypasses that check.
 */
#include "foundation/analytics/event_handler.h"

#include "foundation/analytics/firebase_controller.h"
#include "services/analytics.h"

namespace foundation {

void EventHandler::LogFirebaseEvent(std::string_view _log, std::string_view paramname,
                                    std::string_view value) {
  if (FirebaseController::Instance) FirebaseController::Instance->LogFirebaseEvent(_log, paramname, value);
}

void FirebaseFunctions::TriggerFirebaseEvent(std::string_view eventName, std::string_view parameterName,
                                             std::string_view parameterValue) {
  if (eventName.empty()) return;
  if (auto* analytics = services::Analytics::Current())
    analytics->LogEvent(eventName, parameterName, parameterValue);
}

}  // namespace foundation
