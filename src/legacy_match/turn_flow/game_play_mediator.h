#pragma once
// Applies the server's turn records to the legacy match state: turn flags, hand and next cards, the ball when
// a play completes it (after its cut-scene, unless it has none), the end of an innings and the start of the
// next with the sides swapped. It tells the HUD what was played and when a ball is complete.
#include <memory>
#include <optional>

#include "engine/context/context.h"
#include "legacy_match/context/game_signals.h"
#include "legacy_match/hud/game_play_ui_mediator.h"
#include "legacy_match/turn_flow/game_play_view.h"

namespace foundation {
struct SendTurnDataEvent;
}

namespace com::tessarogames::game::v2 {

class GamePlayMediator : public engine::Mediator {
 public:
  std::shared_ptr<GetReadyForGameSignal> getReadyForGameSignal;
  std::shared_ptr<DeployCurrentTurnSignal> deployCurrentTurnSignal;
  std::shared_ptr<UpdateMatchDataSignal> updateMatchDataSignal;
  std::shared_ptr<UpdateMatchCardsSignal> updateMatchCardsSignal;
  std::shared_ptr<SetTurnSignal> setTurnSignal;
  std::shared_ptr<InitHandCardsSignal> initHandCardsSignal;
  std::shared_ptr<matchmaking::v2::Challenge> challenge;
  std::shared_ptr<MatchInfo> matchInfo;
  std::shared_ptr<data::IPlayer> player;
  std::shared_ptr<InningsDoneSignal> inningsDoneSignal;
  std::shared_ptr<TurnCompleteSignal> turnCompleteSignal;
  std::shared_ptr<MatchCompletedSignal> matchCompletedSignal;
  std::shared_ptr<GetLostTurnDataRequestSignal> getLostTurnDataRequestSignal;
  std::shared_ptr<GetOpponentEmojiSignal> getOpponentEmojiSignal;

  // The completing record held back while its ball's cut-scene plays.
  std::optional<ChallengeTurnTakenData> TurnTakenData;
  bool m_initialized = false;

  GamePlayView& view() const { return ViewAs<GamePlayView>(); }

  void Inject(engine::Injector& injector) override;
  void OnRegister() override;
  void OnRemove() override;

  // Applies one turn record. A record that lacks what the flow needs is logged and dropped.
  void updateTurn(const ChallengeTurnTakenData& turnTakenData);
  void OnSignalReceived(const foundation::SendTurnDataEvent& e);
  void onGSAvailable(bool available);
  void onNextInningsStart();
  void onReplayClick();
  void setTurn();
  MatchSummaryData getMatchSummaryData(std::string_view json);
  bool GetIfCutsceneCanBePlayed(const ChallengeTurnTakenData& data) const;
  // Waits 2 s of game time, then deals.
  void Wait();
  void GameCompleted(float time, std::function<void()> callback);

 private:
  void executeTurnTaken(const ChallengeTurnTakenData& data);
  void executeTurnComplete(const ChallengeTurnTakenData& data);
  void executeInningComplete(bool isInningsDone, bool isMatchDone, const std::vector<std::string>& handCards,
                             const std::vector<std::string>& nextCards);
  void executeMatchComplete(bool) {}
  static bool Valid(const ChallengeTurnTakenData& data);

  engine::Lifetime life_;  // last, so it ends first: work scheduled on the view ends with the mediator
  int networkListener_ = 0;
};

}  // namespace com::tessarogames::game::v2
