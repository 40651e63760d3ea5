#pragma once
// Drives the legacy HUD from the match's signals: deals the hand at each innings start, shows whose turn it
// is with the turn timers, plays a card when the player's time runs out, places both sides' cards, teaches
// a first match, and shows the result banner before handing over to the scorecard.
#include <memory>

#include "engine/context/context.h"
#include "engine/core/lifetime.h"
#include "legacy_match/context/game_signals.h"
#include "legacy_match/hud/game_play_ui_view.h"
#include "legacy_match/models/game_models.h"

namespace com::tessarogames::game::v2 {

class GamePlayUIMediator : public engine::Mediator {
 public:
  std::shared_ptr<data::IPlayer> player;
  std::shared_ptr<MatchInfo> matchInfo;
  std::shared_ptr<InningsDoneSignal> inningsDoneSignal;
  std::shared_ptr<matchmaking::v2::Challenge> challenge;
  std::shared_ptr<gamemodels::ChallengeInfo> challengeInfo;
  std::shared_ptr<gamemodels::IPlayer> oldPlayerData;
  std::shared_ptr<FallBackReadyToDispatchSignal> fallBackReadyForDispatch;

  bool firstCardDeplay = false;
  bool isTimerTutorial = false;
  bool showTimerForNetPractice = false;
  bool isOverMatches = false;
  bool CanAIBowl = false;

  GamePlayUIView& view() const { return ViewAs<GamePlayUIView>(); }

  void Inject(engine::Injector& injector) override;
  void OnRegister() override;
  void OnRemove() override;

  void onInitHandCards();
  void onDeployCurrentCard(TurnTakenShortInfo info);
  void onTurnCompeleted(ChallengeTurnTakenData data);
  // From the view, after the deal and after each placed opponent card.
  void onSetTurn();
  // From SetTurnSignal: a 60-second turn.
  void onSetTurnFor(bool isMine);
  void onMatchCompleted(MatchSummaryData sData);
  void onPlayRandomCard(bool turn);
  void OnfallBackReady();
  void DisableBowl() {}
  data::CardPtr getCard(const std::string& cardName, bool isOpponent) const;

 private:
  void DeployOwnCard(const TurnTakenShortInfo& info);
  void DeployOpponent(const TurnTakenShortInfo& info);
  void TutorialCleanUp();
  void ShowTutorialPrompts();
  bool FirstInnings() const { return matchInfo->currentInningId() == 1; }

  engine::Lifetime life_;  // last, so it ends first: work scheduled on the view ends with the mediator
  int setTurnListener_ = 0, fallBackListener_ = 0, randomCardListener_ = 0;
};

}  // namespace com::tessarogames::game::v2
