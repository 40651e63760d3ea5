#pragma once
// The match scene's phase director: on each game phase it shows that phase's panels, deals the hand, switches
// the crowd sound and the innings break; on each turn it shows the right action buttons; and it fans the
// manager's entity updates and ball results out to the panels. Everything it shows comes from the server.
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "match/model/pitchfall_records.h"
#include "platform/realtime/messages.h"

namespace com::tessarogames::game::v2 {
class CutsceneControllerView;
}

namespace Tessaro::Pitchfall {

class PitchfallGameManager;
class TossPanelScript;
class TossResultPanelScript;
class TossChoicePanelScript;
class InningsPanelScript;
class PlayerActionPanelScript;
class CallPanelScript;
class ShowdownPanelScript;
class SlotCards;
class InningsBreakScript;
class GameOverResultPanelScript;
class TutorialUIScript;

class GamePlayManager : public engine::Component {
 public:
  template <class T>
  using Ref = engine::Ref<T>;

  Ref<PitchfallGameManager> GameManager;
  Ref<engine::ui::Text> PhaseText, GamePhaseText, HintText;
  Ref<engine::Node> InningsPanel, TossPanel, TossResultPanel, TossChoicePanel, CallPanel, ShowdownPanel;
  Ref<Tessaro::Pitchfall::TossPanelScript> TossPanelScript;
  Ref<Tessaro::Pitchfall::TossResultPanelScript> TossResultPanelScript;
  Ref<Tessaro::Pitchfall::TossChoicePanelScript> TossChoicePanelScript;
  Ref<Tessaro::Pitchfall::InningsPanelScript> InningsPanelScript;
  Ref<Tessaro::Pitchfall::PlayerActionPanelScript> PlayerActionPanelScript;
  Ref<Tessaro::Pitchfall::CallPanelScript> CallPanelScript;
  Ref<Tessaro::Pitchfall::ShowdownPanelScript> ShowdownPanelScript;
  Ref<Tessaro::Pitchfall::SlotCards> SlotCards;
  Ref<com::tessarogames::game::v2::CutsceneControllerView> CutsceneControllerView;
  Ref<Tessaro::Pitchfall::InningsBreakScript> InningsBreakScript;
  Ref<Tessaro::Pitchfall::GameOverResultPanelScript> GameOverResultPanelScript;
  Ref<Tessaro::Pitchfall::TutorialUIScript> TutorialUIScript;
  std::vector<ShowdownResult> Results;
  std::vector<ShowdownResult> innings1Result, innings2Result;
  Ref<engine::Node> QuitGamePanel;
  bool InBetweenInnings = false;
  bool isTossResultReceived = false;
  bool isTossStarted = false;

  void Setup(PitchfallGameManager& gameManager);
  void OnPhaseChange(const Orvane::Realtime::PhaseEventBody& body);
  void OnGamePhaseChange(const Orvane::Realtime::PhaseEventBody& body);
  void OnGamePhase(const std::string& gamePhase);
  void OnTurnActions(const Orvane::Realtime::TurnActionsEventBody& body);
  void OnInningsEvent(const InningsData& data);
  void OnTossEvent(const TossData& data);
  void OnCallEvent(const CallData& data);
  // The server refused an action of this player.
  void OnRefused(const std::string& code);
  void OnShowdownResult(const ShowdownResult& result);
  // Balls played while the player was away: they join the over line and the scorecard, without a
  // cut-scene. Balls already shown are left as they are.
  void OnMissedBalls(const std::vector<ShowdownResult>& balls);
  std::vector<ShowdownResult> GetCurrentInningsResult() const;
  void HideAll();
  void OnTossPhase();
  void OnTossResultPhase();
  void OnTossChoicePhase();
  void OnCallPhase();
  void OnShowdownPhase();
  void OnGameOverPhase();
  void RefreshPlayerCards(const std::vector<CardItem>& cards);
  void OnQuit();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void DealHand();
  void MeasureHandTexts();
  void MeasureSomeHandTexts();
  std::vector<engine::Ref<engine::ui::Text>> handTexts_;  // the dealt hand's, still to be measured
  void MeasureSceneTexts();
  void MeasureSomeSceneTexts();
  std::vector<engine::Ref<engine::ui::Text>> sceneTexts_;  // the scene's texts, still to be measured
  void HandleTutorial(const std::string& turn);

  int backHandler_ = 0;
  bool quitting_ = false;
};

}  // namespace Tessaro::Pitchfall
