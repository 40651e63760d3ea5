/*
 * Keeps one controller per process as the gate in front of analytics, and starts remote config and
 * crash collection. Creation claims Instance, start marks the controller initialized and then
 * begins a fetch, and events are sent only once that mark is set. The enum overloads turn their
 * arguments into names and end in the string overload, so the init check and the exception guard
 * sit there and in the name-only overload. A missing service is skipped quietly.
 */
#include "foundation/analytics/firebase_controller.h"

#include <chrono>
#include <exception>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "services/analytics.h"
#include "services/crash_reporting.h"
#include "services/remote_config.h"

namespace foundation {

engine::Ref<FirebaseController> FirebaseController::Instance;

namespace {
// Analytics must not break gameplay: a std::exception thrown while sending is logged and swallowed
// here, so the caller carries on. Other thrown types still pass through.
template <class F>
void Guarded(F&& send) {
  try {
    send();
  } catch (const std::exception& error) {
    engine::log::Error("----- FireBase log firebase event Exception___{}", error.what());
  }
}
}  // namespace

std::string_view FirebaseController::NameOf(Games games) {
  switch (games) {
    case Games::Pitchfall:
      return "Pitchfall";
  }
  return "Pitchfall";
}

std::string_view FirebaseController::NameOf(ParameterType type) {
  switch (type) {
    case ParameterType::GameSelection:
      return "GameSelection";
    case ParameterType::LobbyCreation:
      return "LobbyCreation";
    case ParameterType::ThemeSelection:
      return "ThemeSelection";
    case ParameterType::VariantSelection:
      return "VariantSelection";
    case ParameterType::GameOver:
      return "GameOver";
    case ParameterType::GamePlayDuration:
      return "GamePlayDuration";
  }
  // Reached only by a value outside the cases above, for example one cast from an integer; it is
  // reported as GameSelection.
  return "GameSelection";
}

std::string_view FirebaseController::NameOf(InitResult result) {
  return result == InitResult::Success ? "Success" : "FailedMissingDependency";
}

void FirebaseController::OnCreate() {
  // The first controller wins. A later one destroys its whole node, not just this component, and
  // returns before it can replace Instance.
  if (Instance && Instance.Get() != this) {
    node().Destroy();
    return;
  }
  Instance = this;
  if (node().Parent()) GetRuntime().Scenes().KeepAcrossLoads(node());
}

void FirebaseController::OnDestroy() {
  // The comparison matters for a rejected duplicate: its destruction must leave the reference to
  // the surviving controller alone.
  if (Instance.Get() == this) Instance = nullptr;
}

void FirebaseController::OnStart() {
  engine::log::Info("FirebaseController Start");
  // The local services have no device dependencies to resolve.
  engine::log::Info("Firebase dependency status=Available");
  // Set before the fetch begins, so events are accepted without waiting for remote config, and
  // still are if there is no config service.
  isFirebaseInit = InitResult::Success;
  FetchDataAsync();
  if (auto* crashes = services::CrashReporting::Current()) crashes->SetCollectionEnabled(true);
}

void FirebaseController::FetchDataAsync() {
  engine::log::Info("Fetching data...");
  services::RemoteConfig* config = services::RemoteConfig::Current();
  if (!config) return;
  config->FetchAsync(std::chrono::seconds(0), [config](services::FetchTaskResult result) {
    if (result == services::FetchTaskResult::Canceled) {
      engine::log::Info("Fetch canceled.");
    } else if (result == services::FetchTaskResult::Faulted) {
      engine::log::Info("Fetch encountered an error.");
    } else {
      engine::log::Info("Fetch completed successfully!");
    }
    // Canceled and faulted fetches come through here too: the task result only picks a log
    // message, while the status read from Info() decides whether values are activated.
    services::ConfigInfo info = config->Info();
    switch (info.lastFetchStatus) {
      case services::LastFetchStatus::Success:
        config->ActivateAsync();
        engine::log::Info(
            "Remote data loaded and ready (last fetch time {}).",
            std::chrono::duration_cast<std::chrono::seconds>(info.fetchTime.time_since_epoch()).count());
        break;
      case services::LastFetchStatus::Failure:
        if (info.lastFetchFailureReason == services::FetchFailureReason::Throttled) {
          engine::log::Info("Fetch throttled until {}", std::chrono::duration_cast<std::chrono::seconds>(
                                                            info.throttledEndTime.time_since_epoch())
                                                            .count());
        } else if (info.lastFetchFailureReason == services::FetchFailureReason::Error) {
          engine::log::Info("Fetch failed for unknown reason");
        }
        break;
      case services::LastFetchStatus::Pending:
        engine::log::Info("Latest Fetch call still pending.");
        break;
    }
  });
}

void FirebaseController::LogFirebaseEvent(std::string_view log, std::string_view paramname,
                                          std::string_view value) {
  if (isFirebaseInit != InitResult::Success) return;
  Guarded([&] {
    // The service is looked up for each event, not stored, so one that appears or goes away later
    // is respected.
    if (auto* service = services::Analytics::Current()) service->LogEvent(log, paramname, value);
  });
}

// For example, Games::Pitchfall with ParameterType::GameOver and "3" is sent as event "Pitchfall",
// parameter "GameOver", value "3".
void FirebaseController::LogFirebaseEvent(Games games, ParameterType paramname, std::string_view value) {
  LogFirebaseEvent(NameOf(games), NameOf(paramname), value);
}

void FirebaseController::LogFirebaseEvent(std::string_view games, ParameterType paramname,
                                          std::string_view value) {
  LogFirebaseEvent(games, NameOf(paramname), value);
}

// Writes the init state before checking it, so an event dropped here still leaves a line in the
// log.
void FirebaseController::LogFirebaseEvent(std::string_view name) {
  engine::log::Error("------ LogFirebaseEvent IsFirebaseInitialized={}", NameOf(isFirebaseInit));
  if (isFirebaseInit != InitResult::Success) return;
  Guarded([&] {
    if (auto* service = services::Analytics::Current()) service->LogEvent(name);
  });
}

}  // namespace foundation
