/*
 * Applies turn records to the shared MatchInfo and announces the results through signals.
 * updateTurn checks a record and applies the played card at once. The end of the ball follows
 * either immediately or, when a cut-scene is due, once SendTurnDataEvent arrives; until then the
 * record waits in TurnTakenData. The end of an innings is handled after the ball's result in both
 * cases. The mediator also asks for lost turns when the network returns and resets state for the
 * next innings or a replay.
 */
#include "legacy_match/turn_flow/game_play_mediator.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "foundation/events/game_events.h"
#include "foundation/navigation/application_handler.h"
#include "foundation/utils/update_hook.h"

namespace com::tessarogames::game::v2 {

// Started when the mediator's object starts, and ends with it: then the state and the challenge clear.
class GamePlayMediatorHook : public engine::Component {
 public:
  std::function<void()> started, destroyed;

 protected:
  void OnStart() override {
    if (started) started();
  }
  void OnDestroy() override {
    if (destroyed) destroyed();
  }
};

void GamePlayMediator::Inject(engine::Injector& in) {
  getReadyForGameSignal = in.Get<GetReadyForGameSignal>();
  deployCurrentTurnSignal = in.Get<DeployCurrentTurnSignal>();
  updateMatchDataSignal = in.Get<UpdateMatchDataSignal>();
  updateMatchCardsSignal = in.Get<UpdateMatchCardsSignal>();
  setTurnSignal = in.Get<SetTurnSignal>();
  initHandCardsSignal = in.Get<InitHandCardsSignal>();
  challenge = in.Get<matchmaking::v2::Challenge>();
  matchInfo = in.Get<MatchInfo>();
  player = in.Get<data::IPlayer>();
  inningsDoneSignal = in.Get<InningsDoneSignal>();
  turnCompleteSignal = in.Get<TurnCompleteSignal>();
  matchCompletedSignal = in.Get<MatchCompletedSignal>();
  getLostTurnDataRequestSignal = in.Get<GetLostTurnDataRequestSignal>();
  getOpponentEmojiSignal = in.Get<GetOpponentEmojiSignal>();
  Listen<NextInningStartSignal>(in, &GamePlayMediator::onNextInningsStart);
  // The replay signal is optional: where the injector has none, no listener is added.
  if (in.Has<OnReplayGameSignal>()) Listen<OnReplayGameSignal>(in, &GamePlayMediator::onReplayClick);
}

void GamePlayMediator::OnRegister() {
  networkListener_ = foundation::ApplicationHandler::networkStatusEvent.AddListener(
      life_.Guard([this](bool a) { onGSAvailable(a); }));
  foundation::EventManager::Instance().AddListener(*this, &GamePlayMediator::OnSignalReceived);
  // The callbacks are assigned after Add, so this relies on OnStart running later; otherwise
  // started would still be empty and m_initialized would stay false.
  auto& hook = view().node().Add<GamePlayMediatorHook>();
  hook.started = life_.Guard([this] { m_initialized = true; });
  hook.destroyed = life_.Guard([this] {
    matchInfo->Clear();
    challenge->Clear();
  });
  // Sent last, so the listeners and the hook are in place before anything responds to it.
  getReadyForGameSignal->Dispatch();
}

void GamePlayMediator::OnRemove() {
  foundation::ApplicationHandler::networkStatusEvent.RemoveListener(networkListener_);
  foundation::EventManager::Instance().RemoveListener(*this, &GamePlayMediator::OnSignalReceived);
}

// Collects every missing field before it logs, so one warning names them all. Three fields are
// always required; result and ballsPlayed only when the turn is completed. A completing record
// without turnCount and result logs "lacks turnCount result".
bool GamePlayMediator::Valid(const ChallengeTurnTakenData& data) {
  std::string missing;
  if (!data.inningsDone) missing += " inningsDone";
  if (!data.matchCompleted) missing += " matchCompleted";
  if (!data.turnCount) missing += " turnCount";
  if (data.turnCompleted.value_or(false)) {
    if (!data.result) missing += " result";
    if (!data.scoreBoard.ballsPlayed) missing += " scoreCard.ballsPlayed";
  }
  if (missing.empty()) return true;
  engine::log::Warn("a turn record for {} lacks{}; it is dropped", data.playedCard, missing);
  return false;
}

void GamePlayMediator::updateTurn(const ChallengeTurnTakenData& data) {
  if (!Valid(data)) return;
  // A campaign match may omit the inning because executeTurnComplete uses 2 for it. The test comes
  // before any change, so a dropped record leaves the match state untouched.
  if (data.turnCompleted.value_or(false) && !matchInfo->IsCampaignMatch && !data.scoreBoard.inning) {
    engine::log::Warn("a completing turn record for {} lacks scoreCard.inning; it is dropped",
                      data.playedCard);
    return;
  }
  matchInfo->turnCompletedCount += 1;
  executeTurnTaken(data);
  if (!GetIfCutsceneCanBePlayed(data)) {
    // No cut-scene means nothing to wait for. The ball is scored before the innings is closed,
    // because closing it may set up the next one.
    executeTurnComplete(data);
    executeInningComplete(data.inningsDone.value_or(false), data.matchCompleted.value_or(false),
                          data.handCards, data.nextCard);
    return;
  }
  // An uncompleted turn has no result to show, so nothing is held back.
  if (!data.turnCompleted.value_or(false)) return;
  // Stored before the cut-scene starts, so the event that ends it finds the record. There is room
  // for one record only.
  TurnTakenData = data;
  if (view().CutsceneControllerView) {
    view().CutsceneControllerView->SetCutsceneObjects(false, data.scoreBoard.battingCard,
                                                      data.scoreBoard.bowlingCard,
                                                      std::to_string(data.result.value_or(0)));
  } else {
    engine::log::Warn("the legacy match view has no ball cut-scene; the ball waits for its end all the same");
  }
}

bool GamePlayMediator::GetIfCutsceneCanBePlayed(const ChallengeTurnTakenData& data) const {
  // A record lacking either card counts as playable. With both present, only the batting card
  // "Square Drive" gives false, which makes updateTurn finish the ball at once.
  if (data.scoreBoard.battingCard.empty() || data.scoreBoard.bowlingCard.empty()) return true;
  return data.scoreBoard.battingCard != "Square Drive";
}

void GamePlayMediator::executeTurnTaken(const ChallengeTurnTakenData& data) {
  matchInfo->isInningsDone = data.inningsDone.value_or(false);
  matchInfo->isChallengeDone = data.matchCompleted.value_or(false);
  matchInfo->turnCount = data.turnCount.value_or(0);
  // Read before UpdateCards receives the new cards, so the signal below carries the next card as
  // it stood before this turn.
  std::string next = matchInfo->GetNextCard();
  // At the end of an innings the cards are left alone here; executeInningComplete hands them to
  // InitMatchInfo if the match goes on.
  if (!data.inningsDone.value_or(false) && data.turnCompleted.value_or(false))
    matchInfo->UpdateCards(matchInfo->currentInningId(), data.handCards, data.nextCard);
  const std::string me = player->meta().playerId;
  bool mine = false, played = false;
  // During an innings, mine and played are opposites: if nextPlayer is me, the other side has just
  // played. At its end nextPlayer isn't consulted and both follow the batter: true for the player
  // who batted, false for the other or when there is no current innings.
  if (data.inningsDone.value_or(false)) {
    InningsPtr current = matchInfo->GetCurrentInning();
    mine = played = current && current->BatterId == me;
  } else {
    mine = data.nextPlayer == me;
    played = !mine;
  }
  matchInfo->isThisMyTurn = mine;
  TurnTakenShortInfo info;
  info.amIPlayedThisTurn = played;
  info.turnComplete = data.turnCompleted;
  info.isChallengeDone = data.matchCompleted.value_or(false);
  info.isInningsDone = data.inningsDone.value_or(false);
  info.playedCard = data.playedCard;
  info.nextCard = next;
  info.nextPlayerId = data.nextPlayer;
  info.playedCardLevelName = data.PlayedCardLevelName;
  deployCurrentTurnSignal->Dispatch(info);
  // Removed only after the dispatch, which goes out while the card is still in the match state.
  matchInfo->RemovePlayedCard(data.playedCard);
}

void GamePlayMediator::executeTurnComplete(const ChallengeTurnTakenData& data) {
  if (!data.turnCompleted.value_or(false)) return;
  // The 0 is only a fallback, since updateTurn has already refused a completing record without an
  // inning outside campaign matches.
  int inning = matchInfo->IsCampaignMatch ? 2 : data.scoreBoard.inning.value_or(0);
  matchInfo->UpdateTurn(inning, data.scoreBoard.battingCard, data.scoreBoard.bowlingCard,
                        data.result.value_or(0), data.scoreBoard.ballsPlayed.value_or(0));
  // Sent after UpdateTurn, so the match state already includes this ball.
  turnCompleteSignal->Dispatch(data);
}

void GamePlayMediator::executeInningComplete(bool isInningsDone, bool isMatchDone,
                                             const std::vector<std::string>& handCards,
                                             const std::vector<std::string>& nextCards) {
  if (!isInningsDone) return;
  InningsPtr current = matchInfo->GetCurrentInning();
  if (!current) return;
  current->SetInningsDone();
  // The finished innings' bowler is passed ahead of its batter to set up innings 2: if A batted
  // and B bowled, the call gets B, then A. A finished match sets up nothing more.
  if (!isMatchDone) matchInfo->InitMatchInfo(current->BowlerId, current->BatterId, handCards, nextCards, 2);
}

void GamePlayMediator::OnSignalReceived(const foundation::SendTurnDataEvent&) {
  if (!TurnTakenData) return;
  ChallengeTurnTakenData data = std::move(*TurnTakenData);
  // Moving the value out leaves the optional engaged, so it needs the reset. Doing it before the
  // work means a repeated event finds nothing and can't score the ball twice.
  TurnTakenData.reset();
  executeTurnComplete(data);
  executeInningComplete(data.inningsDone.value_or(false), data.matchCompleted.value_or(false), data.handCards,
                        data.nextCard);
}

void GamePlayMediator::onGSAvailable(bool available) {
  // Asks only after the start, while the other side is to play and neither the innings nor the
  // match is over.
  if (available && m_initialized && !matchInfo->isThisMyTurn && !matchInfo->isChallengeDone &&
      !matchInfo->isInningsDone)
    getLostTurnDataRequestSignal->Dispatch();
}

void GamePlayMediator::onNextInningsStart() {
  // A finished match has no next innings, so its state stays as it is.
  if (matchInfo->isChallengeDone) return;
  initHandCardsSignal->Dispatch();
  matchInfo->turnCount = 0;
  // Clearing this flag also lets onGSAvailable ask for lost turns again.
  matchInfo->isInningsDone = false;
  matchInfo->autoCardDeployCount = 0;
}

void GamePlayMediator::onReplayClick() {
  matchInfo->Clear();
  challenge->Clear();
}

void GamePlayMediator::setTurn() {
  InningsPtr current = matchInfo->GetCurrentInning();
  // The batter's flag is left unchanged; this method only ever sets it for the bowler and doesn't
  // clear it.
  if (!current || challenge->playerId == current->BatterId) return;
  if (challenge->playerId == current->BowlerId) matchInfo->isThisMyTurn = true;
}

MatchSummaryData GamePlayMediator::getMatchSummaryData(std::string_view json) {
  MatchSummaryData summary = ReadMatchSummary(json);
  // Replaces both sides of the parsed summary with the names from the challenge and the scores
  // from the match state. GetMyScore serves the opponent too, given that player's id.
  summary.playerSummary = {challenge->playerName, matchInfo->GetMyScore(challenge->playerId)};
  summary.opponentSummary = {challenge->opponentName, matchInfo->GetMyScore(challenge->opponentId)};
  return summary;
}

void GamePlayMediator::Wait() {
  view().Invoke(2, life_.Guard([this] { initHandCardsSignal->Dispatch(); }));
}

void GamePlayMediator::GameCompleted(float time, std::function<void()> callback) {
  engine::Runtime& runtime = view().GetRuntime();
  // Measured in real time: called at 100 s with time 3, the callback runs on the first update at
  // or after 103 s. A time of zero or less runs it on the first update.
  double end = runtime.realtimeSinceStartup() + time;
  auto* hook = &view().node().Add<foundation::UpdateHook>();
  engine::Ref<foundation::UpdateHook> ref(hook);
  hook->OnUpdateAction = [ref, end, callback, &runtime, done = false]() mutable {
    if (done || !ref || runtime.realtimeSinceStartup() < end) return;
    // Set before the hook is destroyed, so another update can't run the callback a second time.
    done = true;
    ref->Destroy();
    if (callback) callback();
  };
}

}  // namespace com::tessarogames::game::v2
