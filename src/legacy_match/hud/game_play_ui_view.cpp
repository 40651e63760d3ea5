/*
 * Runs the HUD through an innings: the hand is dealt after a start animation, turns alternate with
 * timers, cards move to the table and off it, and the innings closes with a cleared hand.
 * Finishing a deal, placing an opponent's card or clearing a turn dispatches setTurnSignal, which
 * asks the mediator for the next turn. The flag opponentTurnTimeExceeded links the parts: a timed
 * opponent turn raises it, a play or completed turn lowers it, and timeouts act on it. Work that
 * may finish late is wrapped so that it does nothing once the view is gone.
 */
#include "legacy_match/hud/game_play_ui_view.h"

#include <algorithm>
#include <cctype>
#include "foundation/theme/kit.h"

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/scene/listener.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/storage/device_storage.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "foundation/events/game_events.h"
#include "foundation/timers/function_timer.h"
#include "foundation/widgets/game_start_tween_handler.h"
#include "legacy_match/resources/card_sprites.h"

namespace com::tessarogames::game::v2 {

using common::CardSprites;

// Comparison ignores case, so a stored "True" also counts. A missing store or any other text reads
// as false. The lambda takes unsigned char because tolower is undefined for negative char values.
bool ReadFlagPreference(std::string_view key) {
  if (!engine::DeviceStorage::Installed()) return false;
  std::string value = engine::DeviceStorage::Prefs().GetString(key);
  std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::tolower(c); });
  return value == "true";
}

// With no storage installed the value is silently dropped, and a later ReadFlagPreference returns
// false.
void WriteFlagPreference(std::string_view key, bool value) {
  if (engine::DeviceStorage::Installed())
    engine::DeviceStorage::Prefs().SetString(key, value ? "true" : "false");
}

// Must run before the match methods, which use matchInfo without a null check.
void GamePlayUIView::Inject(engine::Injector& in) {
  matchInfo = in.Get<MatchInfo>();
  challenge = in.Get<matchmaking::v2::Challenge>();
  player = in.Get<data::IPlayer>();
  challengeInfo = in.Get<gamemodels::ChallengeInfo>();
  getLostTurnDataRequestSignal = in.Get<GetLostTurnDataRequestSignal>();
}

void GamePlayUIView::OnEnable() {
  if (m_hintButton) hintListener_ = m_hintButton->onClick.Add(*this, &GamePlayUIView::onBuyHintClicked);
  if (m_hintNetPracticeButton) {
    netHintListener_ =
        m_hintNetPracticeButton->onClick.Add(*this, &GamePlayUIView::OnHIntsNetpracticeClicked);
  }
  foundation::EventManager::Instance().AddListener(*this, &GamePlayUIView::RequestFallBack);
}

// Undoes OnEnable with the handles saved there, so repeated enabling does not stack up listeners
// and one click is handled once.
void GamePlayUIView::OnDisable() {
  if (m_hintButton) m_hintButton->onClick.Remove(hintListener_);
  if (m_hintNetPracticeButton) m_hintNetPracticeButton->onClick.Remove(netHintListener_);
  hintListener_ = netHintListener_ = 0;
  foundation::EventManager::Instance().RemoveListener(*this, &GamePlayUIView::RequestFallBack);
}

// The opponent countdown runs outside the view, so it is stopped here before the base class tears
// down.
void GamePlayUIView::OnDestroy() {
  Utitlity::FunctionTimer::Stop(timer);
  timer = nullptr;
  engine::View::OnDestroy();
}

// The event's contents are not used; its arrival alone triggers the request for lost turn data.
void GamePlayUIView::RequestFallBack(const foundation::SendTimerDataEvent&) {
  if (getLostTurnDataRequestSignal) getLostTurnDataRequestSignal->Dispatch();
}

void GamePlayUIView::SetStatus(const std::string& text) { theme::SetText(m_turnStatusText, text); }

// Looked up on first use and cached. Null means the slot manager or its tween component is
// missing, and callers then carry on without the animation.
foundation::GameStartTweenHandler* GamePlayUIView::GameStartTweens() {
  if (!m_gameStartTweenHandler && m_slotManager)
    m_gameStartTweenHandler = m_slotManager->node().Get<foundation::GameStartTweenHandler>();
  return m_gameStartTweenHandler.Get();
}

// An unrestricted match gives the default value; otherwise the limits are read afresh from
// matchInfo at each call.
CardRestriction GamePlayUIView::Restriction() const {
  if (!matchInfo->IscardsRestriction) return {};
  return {true, matchInfo->CardLevel, matchInfo->MaximumCardLevel, matchInfo->MaximumCardsLevel};
}

void GamePlayUIView::Init() { SetStatus("Waiting for Opponent"); }

void GamePlayUIView::EnableUI(bool enable) {
  theme::SetShown(m_gamePlayUI, enable);
  // Hiding the HUD releases its sprite sheet, so showing it again needs the sheet added first, as
  // Initialize does.
  if (!enable) CardSprites::RemoveSpriteSheet("UI_Gameplay");
}

// The turn is requested when the deal finishes, not when it starts, so play does not open on a
// half-dealt hand.
void GamePlayUIView::DealHand(std::vector<data::CardPtr> cards) {
  m_slotManager->Initialize(cards, Restriction(),
                            engine::WhileAlive(*this, [this] { setTurnSignal.Dispatch(); }));
}

void GamePlayUIView::Initialize(const std::vector<data::CardPtr>& cards, const std::string& playerName,
                                const std::string& opponentName, const std::string& playerId,
                                const InningsPtr& innings) {
  matchInfo->isOpponentLeft = false;
  CardSprites::AddSpriteSheet("UI_Gameplay", CardSprites::kAtlas);
  EnableUI(true);
  // Cards from the previous innings have to go before the new hand is dealt into the same slots.
  m_slotManager->Clear();
  m_liveScoreBoard->Initialize(playerName, opponentName, playerId, innings->BatterId,
                               innings->IsFirstInning());
  // The flag is true just when the player bats in the second innings. It picks the campaign name
  // below, and MatchCompleted uses it to choose between runs and wickets.
  if (innings->BatterId == playerId && !innings->IsFirstInning()) {
    matchInfo->isPlayerSecondInningsBatting = true;
  } else {
    matchInfo->isPlayerSecondInningsBatting = false;
    matchInfo->IsCampaignDefend = true;
  }
  if (matchInfo->IsCampaignMatch) {
    m_liveScoreBoard->Initialize(
        6, matchInfo->CampaignTarget,
        matchInfo->isPlayerSecondInningsBatting ? challengeInfo->PlayerName : challengeInfo->OpponentName);
  }
  SetStatus("Let's Get Started");
  if (foundation::GameStartTweenHandler* tweens = GameStartTweens()) {
    // The lambda takes its own copy of cards: the parameter is a reference, and the caller's
    // vector may be gone when the animation ends.
    tweens->LetsStart("Innings Start", engine::WhileAlive(*this, [this, cards] { DealHand(cards); }));
  } else {
    engine::log::Warn("the legacy HUD has no start animation; the hand is dealt at once");
    DealHand(cards);
  }
  bool first = innings->IsFirstInning();
  Invoke(1.5f, [this, first] {
    const MatchInfo& m = *matchInfo;
    // For matches that allow no automatic plays, where the first timeout already ends the match.
    // The limit and turn are read when the delay is over, while first is fixed at the call.
    if (m.autoCardDeployLimit <= 0 && ((first && m.isThisMyTurn) || (!first && m.IsCampaignMatch)))
      ShowAutoDeployAlert();
  });
}

void GamePlayUIView::Initialize(const std::vector<data::CardPtr>& cards, const std::string& playerName,
                                const std::string& opponentName, const std::string& playerId, int balls,
                                int target, const InningsPtr& innings) {
  // The shorter overload does the common setup and, for a campaign, sets the board to 6 balls; the
  // branch below then replaces that with the real ball count.
  Initialize(cards, playerName, opponentName, playerId, innings);
  if (matchInfo->IsCampaignMatch) {
    m_liveScoreBoard->Initialize(
        balls, matchInfo->CampaignTarget,
        matchInfo->isPlayerSecondInningsBatting ? challengeInfo->PlayerName : challengeInfo->OpponentName);
  } else {
    targetScore = target;
    m_liveScoreBoard->Initialize(balls, target, challenge->GetName(innings->BatterId));
  }
}

// Also lets the hand take touches or blocks them. UpdateSlots calls SetTurn directly, which leaves
// that state as it is.
void GamePlayUIView::UpdateTurn(bool isMine, bool playTutorial, bool isShowTimer, float timeInterval,
                                bool isHintTutorial, int currentInning) {
  m_slotManager->EnableRayCast(isMine);
  SetTurn(isMine, playTutorial, isShowTimer, timeInterval, isHintTutorial, currentInning);
}

void GamePlayUIView::SetTurn(bool isMine, bool playTutorial, bool isShowTimer, float timeInterval,
                             bool isHintTutorial, int currentInning) {
  HideAutoDeployAlert();
  m_activeTimer = turnTimers[isMine ? 0 : 1];
  SetStatus(isMine ? "Your Turn" : "Opponent Turn");
  std::function<void(bool)> timeUp = engine::WhileAlive(*this, [this](bool value) { TimeUp(value); });
  // A positive interval means a timed turn. Otherwise a timer appears just for the player, in the
  // first innings, when asked for and with no tutorial running.
  if (timeInterval > 0) {
    if (isMine) {
      opponentTurnTimeExceeded = false;
      // Stops the countdown on the opponent, who has evidently played.
      botWaiting(false);
      if (m_activeTimer) m_activeTimer->Show(true, timeInterval, timeUp);
      // All automatic plays are used up, so the next timeout ends the match and the player is
      // warned. With a limit of 0 the test also passes, but the inner check skips the popup
      // because Initialize handles that case.
      if (matchInfo->autoCardDeployCount >= matchInfo->autoCardDeployLimit) {
        engine::log::Info("AutoDeployCountGreaterThan 2 is True");
        if (matchInfo->autoCardDeployLimit >= 1) ShowAutoDeployAlert();
      }
    } else {
      if (m_activeTimer) m_activeTimer->Show(true, timeInterval, timeUp);
      botWaiting(true, timeInterval);
      // Raised when the opponent's timed turn starts, not when it runs out. It still being set
      // after the countdown is what shows that no card came.
      opponentTurnTimeExceeded = true;
    }
  } else if (isShowTimer && !playTutorial && !isHintTutorial && currentInning == 1 && isMine &&
             m_activeTimer) {
    m_activeTimer->Show(true, timeInterval, timeUp);
  }
  if (isMine) {
    myturn = true;
    ShowHintsData();
  } else {
    HideAutoDeployAlert();
    theme::Hide(m_hintButton);
    theme::Hide(m_hintNetPracticeButton);
    myturn = false;
  }
}

// Called when time runs out. With a limit of 2, the first two timeouts play a card and the third
// takes the fallback path and marks the challenge done. It does nothing during the opponent's
// timed turn.
void GamePlayUIView::PlayRandomCard() {
  engine::log::Info("PlayRandomCard()");
  if (opponentTurnTimeExceeded) return;
  if (matchInfo->autoCardDeployCount < matchInfo->autoCardDeployLimit) {
    GamePlayCardView* card = nullptr;
    if (matchInfo->IsHintUsed && !hintCard.empty()) {
      // The hinted card may have been played already, so a null result falls through to a random
      // one.
      card = m_slotManager->GetHintUsedCard(hintCard);
      if (!card) engine::log::Warn("the hinted card {} has left the hand; a random card is played", hintCard);
    }
    if (!card) card = m_slotManager->GetRandomCard();
    // With no card to play the timeout is not counted against the limit.
    if (!card) return;
    card->AutoPlay();
    matchInfo->autoCardDeployCount += 1;
    return;
  }
  fallBackReadyToDispatch.Dispatch();
  matchInfo->isChallengeDone = true;
}

// Any earlier countdown is stopped first, so at most one runs. Passing false is just the stop.
void GamePlayUIView::botWaiting(bool opponent, float timeIntervel) {
  Utitlity::FunctionTimer::Stop(timer);
  timer = nullptr;
  if (!opponent) return;
  timer = Utitlity::FunctionTimer::Create(
      timeIntervel, nullptr, [](int) {}, engine::WhileAlive(*this, [this] {
        // The finished timer goes back to the pool and may be handed to someone else.
        timer = nullptr;
        if (!opponentTurnTimeExceeded) return;
        // Three more seconds of grace, after which the flag is checked again because a card may
        // arrive meanwhile. With an interval of 60 the opponent is declared gone at about 63.
        Invoke(3, [this] {
          if (!opponentTurnTimeExceeded) return;
          engine::log::Info("opponentLeft from UIView");
          matchInfo->isOpponentLeft = true;
          fallBackReadyToDispatch.Dispatch();
        });
      }));
}

void GamePlayUIView::ShowAutoDeployAlert() {
  theme::SetShown(m_autoDeployAlertPopup, true);
  theme::SetText(m_autoDeployAlertText, "Place your card in next turn, \n else be ready to lose the match");
  Invoke(3, [this] { theme::SetShown(m_autoDeployAlertPopup, false); });
}

void GamePlayUIView::HideAutoDeployAlert() { theme::Hide(m_autoDeployAlertPopup); }

// Follows the player's own card: stop the timer, mark the card as played, refill the hand, and
// pass the turn on if the opponent still has to answer.
void GamePlayUIView::UpdateSlots(const std::string& playedCard, const data::CardPtr& nextCardInfo,
                                 bool isChallengeDone, bool isTurnCompleted, bool isInningsDone,
                                 float timeInterval, bool isTimer, bool isHintTutorial, int currentInning) {
  theme::Hide(m_hintButton);
  theme::SetShown(m_hintpopup, false);
  HideAutoDeployAlert();
  if (m_activeTimer) m_activeTimer->Show(false, timeInterval);
  // A card name that is not found leaves the earlier m_youPlayed in place.
  if (GamePlayCardView* played = m_slotManager->SetToPlayed(playedCard)) m_youPlayed = played;
  if (!isChallengeDone) m_slotManager->GetHandCard(nextCardInfo, Restriction());
  // When this card completed the turn, the next one is requested later, once the cards have left
  // the table, so no turn is set here.
  if (isTurnCompleted) return;
  if (!isInningsDone)
    SetTurn(false, ReadFlagPreference("playTutorial"), isTimer, timeInterval, isHintTutorial, currentInning);
}

void GamePlayUIView::DeployOpponentCard(const data::CardPtr& card, bool isTurnCompleted, bool isInningsDone,
                                        const std::string& cardlevelname) {
  // Lowered first, so a countdown or grace period still pending does not report the opponent as
  // gone.
  opponentTurnTimeExceeded = false;
  card->SetLevelName(cardlevelname);
  if (m_activeTimer) m_activeTimer->Show(false, 0);
  GamePlayCardView& view = m_slotManager->GetCardView();
  view.node().SetParent(*m_opponentDropRect, true);
  view.node().SetAsLastSibling();
  CardRestriction restriction = Restriction();
  view.InitializeCard(*card, restriction.cardRestriction, restriction.levelname, restriction.maximumLevel,
                      restriction.maximumCardsLevel);
  view.EnableCard(true);
  // The opponent's card is shown face and all but must not react to the player's touch.
  view.EnableRayCast(false);
  engine::tween::ShakeRotation(view.node(), 0.15f, 90, 10);
  m_opponentPlayed = &view;
  // A separate reference for the callback, because m_opponentPlayed can be reset or replaced
  // before the tween starts.
  engine::Ref<GamePlayCardView> played(view);
  engine::tween::Move(view.node(), m_opponentDropContainer->WorldPosition(), 0.15f)
      .OnStart(engine::WhileAlive(*this, [this, played, isTurnCompleted, isInningsDone] {
        if (!played) return;
        // Dispatched as the move starts, so the player's turn opens without waiting for the card
        // to land. It is skipped if this card completed the turn or the innings.
        if (!isTurnCompleted && !isInningsDone) setTurnSignal.Dispatch();
        played->node().SetParent(*m_opponentDropContainer, true);
      }));
}

// Forgets the two cards on the table. Not to be confused with turnCompleted, which differs only in
// its first letter and moves the cards away.
void GamePlayUIView::TurnCompleted(int, int, int, std::function<void()>) {
  opponentTurnTimeExceeded = false;
  m_youPlayed.Reset();
  m_opponentPlayed.Reset();
}

void GamePlayUIView::clashCardAnimation(engine::Node& pRect, engine::Node& oRect, std::function<void()>) {
  opponentTurnTimeExceeded = false;
  engine::Ref<engine::Node> p(pRect), o(oRect);
  // The sequence belongs to this view and ends with it.
  auto& sequence = engine::tween::NewSequence(*this);
  // The jumps are tweens of their own, not part of the sequence. The sequence therefore completes
  // right after this callback, and the ball result appears while the cards are still moving.
  sequence.InsertCallback(1.5f, [this, p, o] {
    if (p && m_playerDropContainer)
      engine::tween::Jump(*p, m_playerDropContainer->LocalPosition(), 1, 1, 0.2f);
    if (o && m_opponentDropContainer)
      engine::tween::Jump(*o, m_opponentDropContainer->LocalPosition(), 1, 1, 0.2f);
  });
  sequence.OnComplete([this] {
    SetupBallResultImage(m_ballResultText ? m_ballResultText->text : "");
    if (!m_ballResultRect) return;
    engine::Ref<engine::Node> rect = m_ballResultRect;
    // Grows for 0.2 s, holds for 0.3 s and shrinks for 0.1 s, so the result is gone about 0.6 s
    // after it began.
    engine::tween::Scale(*rect, 4, 0.2f).OnComplete([rect] {
      if (rect) engine::tween::Scale(*rect, 0, 0.1f).SetDelay(0.3f);
    });
  });
}

void GamePlayUIView::SetupBallResultImage(const std::string& text) {
  if (!m_ballResultImage) return;
  // The result text doubles as the file name: "4" loads V2/ScoreTitle/4. "Out" is the exception,
  // since its picture is named in capitals.
  CardSprites::Apply(
      *m_ballResultImage,
      CardSprites::LoadSprite(node(), "V2/ScoreTitle/" + (text == "Out" ? std::string("OUT") : text)));
}

// Slides both cards out and returns them to the slot manager on arrival. References are held
// because either card may be destroyed during the half second.
void GamePlayUIView::turnCompleted(GamePlayCardView& pCard, GamePlayCardView& oCard, bool inningsDone) {
  engine::Ref<GamePlayCardView> p(pCard), o(oCard);
  engine::tween::AnchorPos(pCard.node(), m_opponentMoveOutRect->anchoredPosition, 0.5f)
      .OnComplete(engine::WhileAlive(*this, [this, p, inningsDone] {
        // One of the two tweens makes this request, so a finished turn leads to a single new one.
        // After the last turn of an innings none is made.
        if (!inningsDone) setTurnSignal.Dispatch();
        if (p) m_slotManager->OnTurnCompleted(*p);
      }));
  engine::tween::AnchorPos(oCard.node(), m_playerMoveOutRect->anchoredPosition, 0.5f)
      .OnComplete(engine::WhileAlive(*this, [this, o] {
        if (o) m_slotManager->OnTurnCompleted(*o);
      }));
}

void GamePlayUIView::executeInningsDone(std::function<void()> onComplete) {
  opponentTurnTimeExceeded = false;
  // The allowance for automatic plays is counted per innings.
  matchInfo->autoCardDeployCount = 0;
  theme::SetShown(m_emojipanelPopup, false);
  SetStatus("Innings Completed");
  m_slotManager->EnableRayCast(false);
  // A card still held at this moment is put back to its local origin and deselected before the
  // hand is cleared, so the event system does not keep pointing at it.
  if (auto* events = engine::ui::EventSystem::Of(GetRuntime()); events && events->selectedObject) {
    events->selectedObject->SetLocalPosition({});
    events->selectedObject.Reset();
  }
  // The caller's continuation runs even if this view has gone by then.
  auto done = [clear = engine::WhileAlive(*this, [this] { m_slotManager->Clear(); }), onComplete] {
    // Clearing precedes the continuation, so a continuation that deals a new hand does not have it
    // wiped.
    clear();
    if (onComplete) onComplete();
  };
  if (foundation::GameStartTweenHandler* tweens = GameStartTweens()) {
    tweens->DoInningsDoneAnimation(done, "Innings Break");
  } else {
    done();
  }
}

}  // namespace com::tessarogames::game::v2
