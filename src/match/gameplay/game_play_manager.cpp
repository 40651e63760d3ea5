#include "match/gameplay/game_play_manager.h"

#include <algorithm>
#include <chrono>

#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/ui/event_system.h"
#include "foundation/events/session_events.h"
#include "foundation/preferences/session_preferences.h"
#include "foundation/theme/kit.h"
#include "match/cutscene/cutscene_controller_view.h"
#include "match/gameplay/call_panel_script.h"
#include "match/gameplay/innings_panel_script.h"
#include "match/gameplay/player_action_panel_script.h"
#include "match/gameplay/showdown_panel_script.h"
#include "match/gameplay/toss_panels.h"
#include "match/innings_break/innings_break_script.h"
#include "match/pitchfall_game_manager.h"
#include "match/result/game_over_result_panel_script.h"
#include "match/sound.h"
#include "match/tutorial/tutorial_ui_script.h"

namespace Tessaro::Pitchfall {

using foundation::EventManager;
using Orvane::SessionPreferences;

namespace {
constexpr float kMeasureEvery = 0.016f;  // about a frame
// What laying texts out ahead may take of a frame.
constexpr auto kMeasureBudget = std::chrono::microseconds(250);
}  // namespace

void GamePlayManager::OnCreate() {
  // The screens are built after the managers: their texts are gathered once the scene is whole.
  Invoke(kMeasureEvery, [this] { MeasureSceneTexts(); });
  if (auto* events = engine::ui::EventSystem::Of(GetRuntime())) {
    backHandler_ = events->AddBackHandler(*this, [this] {
      if (!QuitGamePanel || !node().ActiveInHierarchy() || QuitGamePanel->ActiveSelf()) return false;
      QuitGamePanel->SetActive(true);
      return true;
    });
  }
}

void GamePlayManager::OnDestroy() {
  if (auto* events = engine::ui::EventSystem::Of(GetRuntime()); events && backHandler_)
    events->RemoveBackHandler(backHandler_);
}

void GamePlayManager::Setup(PitchfallGameManager& gameManager) {
  GameManager = gameManager;
  gameManager.OnPhaseChange.Add(*this, [this](const auto& body) { OnPhaseChange(body); });
  gameManager.OnGamePhaseChange.Add(*this, [this](const auto& body) { OnGamePhaseChange(body); });
  gameManager.OnTurnActions.Add(*this, [this](const auto& body) { OnTurnActions(body); });
  gameManager.OnPlayerActionError.Add(*this, &GamePlayManager::OnRefused);
  // The countdown before the match: the pitch is painted once and the balls' badges are loaded while the
  // players wait.
  gameManager.OnReadyPhase.Add(*this, [this] {
    if (CutsceneControllerView && !CutsceneControllerView->node().ActiveInHierarchy())
      CutsceneControllerView->Prepare();
    if (ShowdownPanelScript) ShowdownPanelScript->Prepare();
  });
}

void GamePlayManager::OnRefused(const std::string& code) {
  auto* hand = PlayerActionPanelScript ? PlayerActionPanelScript->PlayerCardActionPanelScript.Get() : nullptr;
  if (!hand || !hand->Waiting()) return;
  hand->OnRefused(code);
  // No card of this player is on its way now: a call of the server's own is an automatic one.
  if (CallPanelScript) CallPanelScript->playedCard = false;
}

void GamePlayManager::OnPhaseChange(const Orvane::Realtime::PhaseEventBody& body) {
  theme::SetText(PhaseText, "Phase: " + body.To);
}

void GamePlayManager::OnGamePhaseChange(const Orvane::Realtime::PhaseEventBody& body) {
  theme::SetText(GamePhaseText, "Game Phase: " + body.To);
  OnGamePhase(body.To);
}

void GamePlayManager::DealHand() {
  if (PlayerActionPanelScript && GameManager) {
    PlayerActionPanelScript->SetupPlayerCards(GameManager->GetCardItems());
    MeasureHandTexts();
  }
  isTossStarted = true;
}

void GamePlayManager::MeasureHandTexts() {
  // The hand is dealt at the toss and shows at the first call: its texts are laid out in their boxes in
  // between, a little a frame, so the frame that shows the cards finds their layouts made.
  handTexts_.clear();
  for (engine::ui::Text* t : PlayerActionPanelScript->node().GetAllInChildren<engine::ui::Text>(true))
    handTexts_.emplace_back(t);
  Invoke(kMeasureEvery, [this] { MeasureSomeHandTexts(); });
}

namespace {
// Lays a text out as a layout group sizing it and the frame that draws it in its box will ask for it.
void LayOutAhead(const engine::ui::Text& text) {
  text.PreferredWidth();
  text.CurrentLayout();
}

// Lays out texts from the back of `texts` for about `budget`, taking each off once done.
void LayOutSomeAhead(std::vector<engine::Ref<engine::ui::Text>>& texts, std::chrono::microseconds budget) {
  const auto until = std::chrono::steady_clock::now() + budget;
  while (!texts.empty()) {
    if (texts.back()) LayOutAhead(*texts.back());
    texts.pop_back();
    if (std::chrono::steady_clock::now() >= until) break;
  }
}
}  // namespace

void GamePlayManager::MeasureSomeHandTexts() {
  LayOutSomeAhead(handTexts_, kMeasureBudget);
  if (!handTexts_.empty()) Invoke(kMeasureEvery, [this] { MeasureSomeHandTexts(); });
}

void GamePlayManager::MeasureSceneTexts() {
  // The match's panels are built hidden with their fixed words (the toss's, the call's, the result's): while
  // the player picks a deck and waits for an opponent, they are laid out a little a frame, so the frames
  // that show them at the toss and the first balls find their widths known (and their layouts, in the
  // boxes they have by then). What the match writes into them later is measured as it comes.
  sceneTexts_.clear();
  if (const engine::Node* root = node().Parent())
    for (engine::ui::Text* t : root->GetAllInChildren<engine::ui::Text>(true))
      if (!t->text.empty()) sceneTexts_.emplace_back(t);
  std::reverse(sceneTexts_.begin(), sceneTexts_.end());  // taken from the back: the scene's order
  if (!sceneTexts_.empty()) Invoke(kMeasureEvery, [this] { MeasureSomeSceneTexts(); });
}

void GamePlayManager::MeasureSomeSceneTexts() {
  LayOutSomeAhead(sceneTexts_, kMeasureBudget);
  if (!sceneTexts_.empty()) Invoke(kMeasureEvery, [this] { MeasureSomeSceneTexts(); });
}

void GamePlayManager::OnGamePhase(const std::string& gamePhase) {
  sceneTexts_.clear();  // the match is on: its frames measure only what they show
  HideAll();
  if (gamePhase == "toss") {
    if (PlayerActionPanelScript) PlayerActionPanelScript->NewToss();
    OnTossPhase();
    sound::StopMusic();
    DealHand();
  } else if (gamePhase == "toss_result") {
    OnTossPhase();
    OnTossResultPhase();
    EventManager::Instance().TriggerEvent(foundation::ScoreCardSlideEvent{});
    if (InningsBreakScript) InningsBreakScript->InitInfo();
    isTossResultReceived = true;
  } else if (gamePhase == "toss_choice") {
    OnTossChoicePhase();
  } else if (gamePhase == "calls") {
    OnCallPhase();
    sound::StopAllEffects();
    sound::PlayLoop("crowdhububquietpc");
    if (InningsBreakScript) InningsBreakScript->Hide();
    if (!isTossStarted) DealHand();
    if (!isTossResultReceived) {
      isTossResultReceived = true;
      EventManager::Instance().TriggerEvent(foundation::ScoreCardSlideEvent{});
      if (InningsBreakScript) InningsBreakScript->InitInfo();
    }
  } else if (gamePhase == "showdown") {
    sound::StopAllEffects();
    OnShowdownPhase();
  } else if (gamePhase.empty()) {
    OnGameOverPhase();
  } else if (gamePhase == "between_innings") {
    InBetweenInnings = true;
    if (TutorialUIScript) TutorialUIScript->HideAll();
    if (InningsBreakScript) {
      InningsBreakScript->Show();
      InningsBreakScript->Setup(GetCurrentInningsResult());
    }
  }
}

void GamePlayManager::HandleTutorial(const std::string& turn) {
  if (!TutorialUIScript) return;
  if (!SessionPreferences::TutorialFirstScreen()) {
    TutorialUIScript->FirstTutorial(turn);
  } else if (!SessionPreferences::TutorialSecondScreen()) {
    TutorialUIScript->SecondTutorial();
  } else if (!SessionPreferences::TutorialThirdScreen()) {
    TutorialUIScript->ThirdTutorial();
  } else {
    TutorialUIScript->HideAll();
  }
}

void GamePlayManager::OnTurnActions(const Orvane::Realtime::TurnActionsEventBody& body) {
  std::string local;
  if (GameManager)
    if (const auto& player = GameManager->Player) local = player->Id;
  engine::log::Info("GameManager.Player.Id - {}, obj.Id - {}", local, body.Id);
  if (body.Id != local) {
    if (PlayerActionPanelScript) PlayerActionPanelScript->HideAll();
    return;
  }
  auto has = [&](const char* action) {
    return std::find(body.Actions.begin(), body.Actions.end(), action) != body.Actions.end();
  };
  if (has("bat") || has("bowl")) {
    bool bowling = !has("bat");
    HandleTutorial(bowling ? "bowl" : "bat");
    // The turn's clock is running: the hand is there for it even if the last ball is still playing.
    if (CutsceneControllerView) CutsceneControllerView->TurnOpened();
    if (PlayerActionPanelScript) {
      PlayerActionPanelScript->ShowCallActions();
      if (PlayerActionPanelScript->PlayerCardActionPanelScript)
        PlayerActionPanelScript->PlayerCardActionPanelScript->Refresh(bowling);
    }
  } else if (has("bowl_first")) {
    if (PlayerActionPanelScript) PlayerActionPanelScript->ShowTossResultActions();
  }
}

void GamePlayManager::OnInningsEvent(const InningsData& data) {
  if (InningsPanelScript) InningsPanelScript->Refresh(data);
  if (CallPanelScript) CallPanelScript->Refresh(data);
  if (ShowdownPanelScript) ShowdownPanelScript->Refresh(data);
  if (CutsceneControllerView) CutsceneControllerView->Refresh(data);
}

void GamePlayManager::OnTossEvent(const TossData& data) {
  if (TossPanelScript) TossPanelScript->Refresh(data);
  if (TossResultPanelScript) TossResultPanelScript->Refresh(data);
  if (TossChoicePanelScript) TossChoicePanelScript->Refresh(data);
}

void GamePlayManager::OnCallEvent(const CallData& data) {
  if (PlayerActionPanelScript && PlayerActionPanelScript->PlayerCardActionPanelScript)
    PlayerActionPanelScript->PlayerCardActionPanelScript->OnCall(data);
  if (CallPanelScript) CallPanelScript->Refresh(data);
}

void GamePlayManager::OnShowdownResult(const ShowdownResult& result) {
  if (ShowdownPanelScript) ShowdownPanelScript->Refresh(result);
  if (InningsPanelScript) InningsPanelScript->Refresh(result.Data.innings);
  if (InningsBreakScript) InningsBreakScript->Refresh(result.Data.innings);
  if (GameOverResultPanelScript) GameOverResultPanelScript->DisplayBestOutcome(result);
  if (GameManager && GameManager->Game()) {
    Results = GameManager->Game()->GetResultsForCurrentInnings();
    if (InningsPanelScript) InningsPanelScript->Refresh(Results);
  }
  if (result.Data.innings.innings == 2) {
    engine::log::Info("Adding to Innings2Result");
    innings2Result.push_back(result);
  } else if (result.Data.innings.innings == 1) {
    engine::log::Info("Adding to Innings1Result");
    innings1Result.push_back(result);
  }
}

void GamePlayManager::OnMissedBalls(const std::vector<ShowdownResult>& balls) {
  auto* game = GameManager ? GameManager->Game() : nullptr;
  if (!game) return;
  auto known = [](const std::vector<ShowdownResult>& list, const ShowdownResult& ball) {
    return std::any_of(list.begin(), list.end(), [&](const ShowdownResult& r) {
      return r.Data.innings.innings == ball.Data.innings.innings &&
             r.Data.innings.ball == ball.Data.innings.ball;
    });
  };
  bool added = false;
  for (const auto& ball : balls) {
    int innings = ball.Data.innings.innings;
    if (innings != 1 && innings != 2) continue;
    auto& mine = innings == 1 ? innings1Result : innings2Result;
    if (!known(innings == 1 ? game->Innings1Results : game->Innings2Results, ball)) {
      game->SetShowdownResult(ball);
      added = true;
    }
    if (!known(mine, ball)) mine.push_back(ball);
  }
  if (!added) return;
  Results = game->GetResultsForCurrentInnings();
  if (InningsPanelScript) InningsPanelScript->Refresh(Results);
}

std::vector<ShowdownResult> GamePlayManager::GetCurrentInningsResult() const {
  int current = GameManager && GameManager->Game() ? GameManager->Game()->CurrentInnings.current : 0;
  engine::log::Info("CurrentInnings - {}", current);
  if (current == 2) return innings2Result;
  if (current == 1) return innings1Result;
  return {};
}

void GamePlayManager::HideAll() {
  for (auto* panel : {&TossPanel, &TossResultPanel, &TossChoicePanel, &CallPanel, &ShowdownPanel})
    theme::Hide(*panel);
  if (PlayerActionPanelScript) PlayerActionPanelScript->HideAll();
}

void GamePlayManager::OnTossPhase() {
  theme::Show(TossPanel);
  if (PlayerActionPanelScript) PlayerActionPanelScript->ShowTossActions();
}

void GamePlayManager::OnTossResultPhase() { theme::Show(TossResultPanel); }

void GamePlayManager::OnTossChoicePhase() { theme::Show(TossChoicePanel); }

void GamePlayManager::OnCallPhase() {
  theme::Show(CallPanel);
  if (CallPanelScript) CallPanelScript->Reset();
  theme::Show(InningsPanel);
  if (PlayerActionPanelScript) PlayerActionPanelScript->ShowCallActions();
}

void GamePlayManager::OnShowdownPhase() {
  theme::Show(ShowdownPanel);
  theme::Show(InningsPanel);
  if (PlayerActionPanelScript) PlayerActionPanelScript->HideAll();
}

void GamePlayManager::OnGameOverPhase() {
  if (InningsBreakScript) InningsBreakScript->Setup(GetCurrentInningsResult());
}

void GamePlayManager::RefreshPlayerCards(const std::vector<CardItem>& cards) {
  if (PlayerActionPanelScript) PlayerActionPanelScript->SetupPlayerCards(cards);
}

void GamePlayManager::OnQuit() {
  if (quitting_) return;
  quitting_ = true;
  sound::PlayOneShot("ButtonClick_06");
  // The opponent learns at once that the match is over, rather than after the reconnection grace.
  if (GameManager) GameManager->LeaveGame();
  EventManager::Instance().TriggerEvent(foundation::OnSceneReloaded{});
  GetRuntime().Scenes().UnloadAsync("Pitchfall");
}

}  // namespace Tessaro::Pitchfall
