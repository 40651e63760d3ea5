/*
 * Sends each report to two analytics services in turn and passes over one that is absent, so
 * callers need no check of their own.
 */
#include "match/diagnostics.h"

#include <map>
#include <string>

#include "foundation/analytics/firebase_controller.h"
#include "services/analytics.h"

namespace Tessaro::Pitchfall {

void Diagnose(std::string_view screen, std::string_view step, std::string_view code) {
  if (auto* attribution = services::Attribution::Current())
    attribution->TrackEvent(screen, {{std::string(step), std::string(code)}});
  // Tested apart from the first service, so either one can report without the other.
  if (auto controller = foundation::FirebaseController::Instance)
    controller->LogFirebaseEvent(screen, step, code);
}

void SendEventsDataVoid(std::string_view name) {
  if (auto* attribution = services::Attribution::Current())
    attribution->TrackEvent(name, {{std::string(name), "1"}});
  if (auto controller = foundation::FirebaseController::Instance) controller->LogFirebaseEvent(name);
}

}  // namespace Tessaro::Pitchfall
