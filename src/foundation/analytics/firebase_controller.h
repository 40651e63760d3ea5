#pragma once
// The one persistent analytics wrapper that every screen logs its usage events through. It talks only to the
// analytics service (services::Analytics); call sites send the same event to the attribution service
// themselves, first. A logging call never fails its caller: failures are caught and logged.
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace foundation {

class FirebaseController final : public engine::Component {
 public:
  enum class Games { Pitchfall = 0 };
  enum class ParameterType {
    GameSelection = 0,
    LobbyCreation = 1,
    ThemeSelection = 2,
    VariantSelection = 3,
    GameOver = 4,
    GamePlayDuration = 5
  };
  enum class InitResult { Success = 0, FailedMissingDependency = 1 };

  // The live wrapper; empty until the first one is created.
  static engine::Ref<FirebaseController> Instance;

  // (a) one text parameter.
  void LogFirebaseEvent(std::string_view log, std::string_view paramname, std::string_view value);
  // (b) the game's name as the event, the parameter type's name as the parameter.
  void LogFirebaseEvent(Games games, ParameterType paramname, std::string_view value);
  // (c) a named event with a parameter type.
  void LogFirebaseEvent(std::string_view games, ParameterType paramname, std::string_view value);
  // (d) no parameter.
  void LogFirebaseEvent(std::string_view name);

  // Brings the remote configuration up to date and activates what it fetched.
  void FetchDataAsync();

  InitResult isFirebaseInit = InitResult::Success;

  static std::string_view NameOf(Games games);
  static std::string_view NameOf(ParameterType type);
  static std::string_view NameOf(InitResult result);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace foundation
