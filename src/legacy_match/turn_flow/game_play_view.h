#pragma once
// The legacy match view: the scene references the turn flow needs (the gameplay camera and the ball
// cut-scene) and the connection popup, which counts down the opponent's turn time while they are away and
// declares them gone if they don't come back.
#include <memory>
#include <string>

#include "engine/context/context.h"
#include "engine/context/signal.h"
#include "engine/scene/ref.h"
#include "legacy_match/context/game_signals.h"
#include "legacy_match/match_state/match_info.h"
#include "legacy_match/matchmaking/matchmaking_context.h"

namespace engine::ui {
class Text;
}
namespace Utitlity {
class FunctionTimer;
}

namespace com::tessarogames::game::v2 {

// The ball cut-scene of the match scene, as the turn flow starts it.
class BallCutscene : public engine::Component {
 public:
  virtual void SetCutsceneObjects(bool isActive, const std::string& battingCardName,
                                  const std::string& bowlingCardName, const std::string& result) = 0;
};

class GamePlayView : public engine::View {
 public:
  // Injected.
  std::shared_ptr<matchmaking::v2::Challenge> challenge;
  std::shared_ptr<MatchInfo> matchInfo;
  std::shared_ptr<FallBackReadyToDispatchSignal> fallBackReadyToDispatch;

  engine::Ref<engine::Node> m_networkStatusPopup;
  engine::Ref<engine::ui::Text> m_networkStatusText;
  engine::Ref<engine::ui::Text> m_oppoentTimer;
  engine::Ref<engine::Node> GameplayCamera;
  engine::Ref<BallCutscene> CutsceneControllerView;
  std::function<void()> onSignalReceived;

  void Inject(engine::Injector& injector) override;
  // Shows the popup; counts the opponent's time down while `disconnected`, else closes it shortly.
  void connectionStatus(bool disconnected, const std::string& description);
  void OnSignalReceived() {
    if (onSignalReceived) onSignalReceived();
  }
  engine::Node* GetGameplayCamera() const { return GameplayCamera.Get(); }

 protected:
  void OnDestroy() override;

 private:
  void WaitForOpponent();
  void OpponentLeftCheck();
  void CloseAfterReturn();

  Utitlity::FunctionTimer* timer = nullptr;
};

}  // namespace com::tessarogames::game::v2
