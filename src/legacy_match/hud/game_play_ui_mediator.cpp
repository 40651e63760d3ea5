/*
 * Translates match signals into calls on the HUD view and the view's own signals back into match
 * actions. Injected signals deal the hand, place cards, finish turns and end the match, while the
 * view asks for turn setup, a random card and the fallback. Three flags, firstCardDeplay,
 * isTimerTutorial and isOverMatches, carry the tutorial from turn to turn: showing a prompt and
 * cleaning up after a card both read and change them. Delayed steps run through the view's Invoke
 * and are wrapped in life_.Guard.
 */
#include "legacy_match/hud/game_play_ui_mediator.h"

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "foundation/events/game_events.h"
#include "legacy_match/input/drop_behaviour.h"

namespace com::tessarogames::game::v2 {

void GamePlayUIMediator::Inject(engine::Injector& in) {
  player = in.Get<data::IPlayer>();
  matchInfo = in.Get<MatchInfo>();
  inningsDoneSignal = in.Get<InningsDoneSignal>();
  challenge = in.Get<matchmaking::v2::Challenge>();
  challengeInfo = in.Get<gamemodels::ChallengeInfo>();
  oldPlayerData = in.Get<gamemodels::IPlayer>();
  fallBackReadyForDispatch = in.Get<FallBackReadyToDispatchSignal>();
  Listen<InitHandCardsSignal>(in, &GamePlayUIMediator::onInitHandCards);
  Listen<DeployCurrentTurnSignal>(in, &GamePlayUIMediator::onDeployCurrentCard);
  Listen<TurnCompleteSignal>(in, &GamePlayUIMediator::onTurnCompeleted);
  Listen<SetTurnSignal>(in, &GamePlayUIMediator::onSetTurnFor);
  Listen<MatchCompletedSignal>(in, &GamePlayUIMediator::onMatchCompleted);
}

void GamePlayUIMediator::OnRegister() {
  // The view is initialised before its signals are connected. The returned tokens are kept because
  // OnRemove needs them to disconnect.
  view().Init();
  setTurnListener_ = view().setTurnSignal.AddListener(life_.Guard([this] { onSetTurn(); }));
  fallBackListener_ = view().fallBackReadyToDispatch.AddListener(life_.Guard([this] { OnfallBackReady(); }));
  randomCardListener_ =
      view().playerRandomCardSignal.AddListener(life_.Guard([this](bool turn) { onPlayRandomCard(turn); }));
}

void GamePlayUIMediator::OnRemove() {
  // The pointer cast gives null for a view of another type, and the removal is then skipped.
  if (GamePlayUIView* v = dynamic_cast<GamePlayUIView*>(&GetView())) {
    v->setTurnSignal.RemoveListener(setTurnListener_);
    v->fallBackReadyToDispatch.RemoveListener(fallBackListener_);
    v->playerRandomCardSignal.RemoveListener(randomCardListener_);
  }
}

data::CardPtr GamePlayUIMediator::getCard(const std::string& cardName, bool isOpponent) const {
  return isOpponent ? player->GetCard(cardName) : player->GetActiveCard(cardName);
}

void GamePlayUIMediator::onInitHandCards() {
  engine::log::Info("Initializing hand cards");
  InningsPtr innings = matchInfo->GetCurrentInning();
  if (!innings) {
    engine::log::Warn("no current innings to deal a hand for");
    return;
  }
  std::vector<data::CardPtr> cards = player->GetActiveCardsFromNames(innings->HandCards);
  // Only the first innings of an ordinary match is dealt without a target. A campaign match takes
  // the path below even in its first innings.
  if (innings->IsFirstInning() && !matchInfo->IsCampaignMatch) {
    engine::log::Info("Initializing first innings");
    view().Initialize(cards, challenge->playerName, challenge->opponentName, challenge->playerId, innings);
    return;
  }
  engine::log::Info("Initializing second innings");
  // An opponent name in challengeInfo selects that record's names and the target 10; otherwise the
  // target comes from the previous innings, or stays 0 when there is none.
  if (!challengeInfo->OpponentName.empty()) {
    // A fixed target, whatever the first innings scored.
    view().Initialize(cards, challengeInfo->PlayerName, challengeInfo->OpponentName, challenge->playerId, 6,
                      10, innings);
    return;
  }
  int target = 0;
  if (InningsPtr last = matchInfo->GetLastInning()) {
    target = last->Target;
  } else {
    engine::log::Warn("no earlier innings to take the target from");
  }
  view().Initialize(cards, challenge->playerName, challenge->opponentName, challenge->playerId, 6, target,
                    innings);
}

void GamePlayUIMediator::onSetTurn() {
  bool mine = matchInfo->isThisMyTurn;
  engine::log::Info("Setting turn at initialize {}", mine ? "True" : "False");
  bool playTutorial = ReadFlagPreference("playTutorial");
  // Worked out before ShowTutorialPrompts, which may set isTimerTutorial. On the turn that shows
  // the timer hint this is therefore still true, and on the next one it is false.
  showTimerForNetPractice = !playTutorial && firstCardDeplay && !isTimerTutorial;
  view().UpdateTurn(mine, playTutorial, showTimerForNetPractice, challenge->timeInterval, false,
                    matchInfo->currentInningId());
  if (!playTutorial && mine) ShowTutorialPrompts();
  // SlotManager's press and release handlers consult the drop area's availability, so this also
  // governs which cards can be dragged in this turn.
  DragAndDropBehaviour::DropBehaviour::SetAvailability(mine);
}

// Shows at most one prompt per turn, in a fixed order: dropping a card until the first one is
// placed, then the timer, then the length of an innings. The last two appear only in the first
// innings.
void GamePlayUIMediator::ShowTutorialPrompts() {
  if (!firstCardDeplay) {
    view().ShowDropTheCardTutorial(matchInfo->currentInningId(), matchInfo->isPlayerSecondInningsBatting);
  } else if (!isTimerTutorial && FirstInnings()) {
    view().timerTutorial(true, " You have 10 seconds \n to drop the card");
    isTimerTutorial = true;
  } else if (isTimerTutorial && !isOverMatches && FirstInnings()) {
    view().showOverMatches(true, "Each innings has a maximum of 6 balls");
    isOverMatches = true;
  }
}

// Reuses the timer choice stored by the latest onSetTurn, but passes a fixed 60 where that method
// passes the challenge's interval.
void GamePlayUIMediator::onSetTurnFor(bool isMine) {
  view().SetTurn(isMine, ReadFlagPreference("playTutorial"), showTimerForNetPractice, 60, false,
                 matchInfo->currentInningId());
}

void GamePlayUIMediator::onPlayRandomCard(bool turn) {
  // A finished innings alone does not stop the random card; the challenge must be finished too.
  if (!turn || (matchInfo->isInningsDone && matchInfo->isChallengeDone)) return;
  view().PlayRandomCard();
}

void GamePlayUIMediator::OnfallBackReady() { fallBackReadyForDispatch->Dispatch("finishMatch"); }

// Closes the prompt that the card just placed has answered. The first card sets firstCardDeplay
// and removes the drop hint; a card after the timer hint closes that hint, and one after the
// innings hint closes that one. Nothing is done once the playTutorial preference is set.
void GamePlayUIMediator::TutorialCleanUp() {
  if (ReadFlagPreference("playTutorial")) return;
  if (isTimerTutorial) {
    if (!isOverMatches && FirstInnings()) view().timerTutorial(false, "");
    if (isOverMatches && FirstInnings()) view().showOverMatches(false, "");
  } else if (!firstCardDeplay) {
    firstCardDeplay = true;
    view().disableCardTutorial();
  }
}

void GamePlayUIMediator::DeployOwnCard(const TurnTakenShortInfo& info) {
  engine::log::Info("Dropping Player Card");
  // An empty name means there is no card to draw, and the view is then given null.
  data::CardPtr next = info.nextCard.empty() ? nullptr : player->GetActiveCard(info.nextCard);
  if (!info.turnComplete)
    engine::log::Warn("the placed card {} comes without turnComplete; read as false", info.playedCard);
  view().UpdateSlots(info.playedCard, next, info.isInningsDone, info.turnComplete.value_or(false),
                     info.isInningsDone, challenge->timeInterval, showTimerForNetPractice, false,
                     matchInfo->currentInningId());
  // Comes after the slots are updated and moves the tutorial flags on, so the next onSetTurn picks
  // the following prompt.
  TutorialCleanUp();
}

void GamePlayUIMediator::DeployOpponent(const TurnTakenShortInfo& info) {
  data::CardPtr card = player->GetCard(info.playedCard);
  if (!card) {
    // The opponent may hold a card this player has never seen; it is shown by name.
    engine::log::Warn("the opponent's card {} is unknown here; it is shown by its name", info.playedCard);
    auto shown = std::make_shared<data::Card>();
    shown->name = info.playedCard;
    card = shown;
  }
  if (!info.turnComplete)
    engine::log::Warn("the placed card {} comes without turnComplete; read as false", info.playedCard);
  // The level name comes from the turn's own data, so it is available for a card made up from its
  // name as well.
  view().DeployOpponentCard(card, info.turnComplete.value_or(false), info.isInningsDone,
                            info.playedCardLevelName);
}

// The player's own card is placed at once. The opponent's card is too, except in net practice
// while the player bats: there it waits 9 seconds if CanAIBowl is already set, and otherwise it is
// placed immediately and sets CanAIBowl, so the cards after it are delayed.
void GamePlayUIMediator::onDeployCurrentCard(TurnTakenShortInfo info) {
  if (view().m_slotManager) engine::tween::Kill(view().m_slotManager->node());
  if (info.amIPlayedThisTurn) return DeployOwnCard(info);
  InningsPtr current = matchInfo->GetCurrentInning();
  bool playerBats = current && current->BatterId == player->meta().playerId;
  if (matchInfo->IsNetPracticeClicked && playerBats) {
    if (CanAIBowl) {
      engine::log::Error("{} Player Card {}", info.playedCardLevelName, current->BatterId);
      // The turn data is captured by value because the signal's argument is gone when the delay
      // ends.
      view().Invoke(9, life_.Guard([this, info] {
        if (info.amIPlayedThisTurn) return DeployOwnCard(info);
        DeployOpponent(info);
        CanAIBowl = true;
      }));
      return;
    }
    engine::log::Error("OPPONENT CARD");
    engine::log::Info("Dropping opponent Card");
    DeployOpponent(info);
    CanAIBowl = true;
    return;
  }
  engine::log::Error("OPPONENT CARD");
  engine::log::Info("Dropping opponent Card");
  engine::log::Error("{} Player Card {} NetPractice {}", info.playedCardLevelName,
                     matchInfo->IsNetPracticeClicked ? "True" : "False", matchInfo->currentInningId());
  DeployOpponent(info);
}

void GamePlayUIMediator::onTurnCompeleted(ChallengeTurnTakenData data) {
  if (!data.result || !data.scoreBoard.ballsPlayed || !data.scoreBoard.runs)
    engine::log::Warn("a completed turn without its result, ball or runs; the missing ones read as 0");
  foundation::SendScoreDataEvent score;
  score.Score = data.scoreBoard.runs.value_or(0);
  foundation::EventManager::Instance().TriggerEvent(score);
  view().TurnCompleted(data.result.value_or(0), data.scoreBoard.ballsPlayed.value_or(0),
                       data.scoreBoard.runs.value_or(0), nullptr);
  // The end of an innings rewinds the prompts, so the drop hint can appear again in the next one
  // while the preference is unset.
  if (matchInfo->isInningsDone) firstCardDeplay = isTimerTutorial = isOverMatches = false;
}

void GamePlayUIMediator::onMatchCompleted(MatchSummaryData sData) {
  player->SetPlayerHonor(sData.hud.honor);
  // Read now and carried along, so the final dispatch names the innings that was current when the
  // match ended, even though it runs seconds later.
  int innings = matchInfo->currentInningId();
  // From here on the preference is true, which switches the tutorial prompts off for later
  // matches.
  if (!ReadFlagPreference("playTutorial")) WriteFlagPreference("playTutorial", true);
  // Three stages in sequence: a 3 second wait, the view's result display, then 2 more seconds
  // after it reports back before inningsDoneSignal is sent. The winner and the margin are read
  // only after the first wait.
  view().Invoke(3, life_.Guard([this, innings, sData] {
    view().MatchCompleted(matchInfo->winner(), matchInfo->winlossRuns, life_.Guard([this, innings, sData] {
      view().Invoke(2, life_.Guard([this, innings, sData] { inningsDoneSignal->Dispatch(innings, sData); }));
    }));
  }));
}

}  // namespace com::tessarogames::game::v2
