/*
 * Declares the view as a set of public scene references, injected match data and turn state, with
 * its operations as plain methods that other code calls. Inputs arrive through Initialize, the
 * turn methods and the card methods. Requests leave through the three signals declared first, so
 * the view needs no pointer to whoever answers them. The shared pointers are null until injection,
 * so anything that reads them has to run after Inject.
 */
#pragma once
// The legacy match HUD: the status line, the hand and its slots, the two dropped-card places, the turn
// timers, the score strip, the tutorial prompts and hint buttons, and the result banner. Its mediator
// (GamePlayUIMediator) hears the match's signals and drives it.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/context/context.h"
#include "engine/context/signal.h"
#include "engine/scene/ref.h"
#include "legacy_match/context/game_signals.h"
#include "legacy_match/hand/slot_manager.h"
#include "legacy_match/hud/live_score_board.h"
#include "legacy_match/match_state/match_info.h"
#include "legacy_match/matchmaking/matchmaking_context.h"
#include "legacy_match/models/challenge_info.h"
#include "legacy_match/records/player.h"

namespace engine::ui {
// Only references and pointers to these types appear below, so declarations are enough here; code
// that touches their members needs the full headers.
class Text;
class Image;
class Button;
}  // namespace engine::ui
namespace foundation {
class GameStartTweenHandler;
struct SendTimerDataEvent;
}  // namespace foundation
namespace Utitlity {
class FunctionTimer;
}

namespace com::tessarogames::game::v2 {

// The "true"/"false" preferences of the legacy screens; an absent or other entry reads false.
bool ReadFlagPreference(std::string_view key);
// Pairs with ReadFlagPreference: the text stored for a key has to be exactly "true" for the flag
// to read back as true.
void WriteFlagPreference(std::string_view key, bool value);

class GamePlayUIView : public engine::View {
 public:
  // The view's own signals.
  engine::Signal<> fallBackReadyToDispatch;
  engine::Signal<> setTurnSignal;
  // Carries the bool given to TimeUp, unchanged. TurnTimerView reports a finished countdown with
  // true.
  engine::Signal<bool> playerRandomCardSignal;

  // Injected.
  std::shared_ptr<MatchInfo> matchInfo;
  std::shared_ptr<matchmaking::v2::Challenge> challenge;
  std::shared_ptr<data::IPlayer> player;
  std::shared_ptr<gamemodels::ChallengeInfo> challengeInfo;
  std::shared_ptr<GetLostTurnDataRequestSignal> getLostTurnDataRequestSignal;

  // Scene parts.
  engine::Ref<engine::Node> m_playerDropContainer, m_opponentDropContainer, m_ballResultRect,
      m_playerMoveOutRect, m_opponentMoveOutRect, m_opponentDropRect, m_ballSplashRect, m_matchResultRect;
  engine::Ref<engine::ui::Text> m_ballResultText, m_turnStatusText, m_winlossMessageText,
      m_tutorialDescriptionText, m_hintText, m_hintsCountText, m_autoDeployAlertText;
  engine::Ref<engine::ui::Image> m_matchResultImg, m_victoryParticles, m_MatchResultPlayer,
      m_tutorialHintImage, m_overBallTutorialHintImage, m_timerTutorialHintImage, m_tutorialCardDropImage,
      m_tutorialCardClickImage, m_tutorialShowTutorialImage, m_playerZoneImage, m_ballResultImage;
  engine::Ref<SlotManager> m_slotManager;
  engine::Ref<LiveScoreBoard> m_liveScoreBoard;
  // The index decides the side, so the order must stay fixed.
  std::array<engine::Ref<TurnTimerView>, 2> turnTimers;  // the player's, the opponent's
  engine::Ref<engine::Node> m_gamePlayUI, m_cardsSlotMask, m_hintpopup, m_autoDeployAlertPopup,
      m_emojipanelPopup;
  engine::Ref<engine::ui::Button> m_hintButton, m_hintNetPracticeButton;

  // Turn state.
  engine::Ref<TurnTimerView> m_activeTimer;
  engine::Ref<GamePlayCardView> m_youPlayed, m_opponentPlayed;
  bool myturn = false;
  bool opponentTurnTimeExceeded = false;
  int targetScore = 0;

  // Hints.
  std::string hint, hintCard, nextPlayer;
  // A new view starts with two; the member is plain memory and keeps nothing between views.
  int hintcount = 2;

  void Inject(engine::Injector& injector) override;

  void Init();
  void Initialize(const std::vector<data::CardPtr>& cards, const std::string& playerName,
                  const std::string& opponentName, const std::string& playerId, const InningsPtr& innings);
  // Adds the balls and the target to the other overload. Both are plain ints side by side, so
  // exchanging them compiles silently: balls come first, then the target, the same order as the
  // target-line Initialize of LiveScoreBoard.
  void Initialize(const std::vector<data::CardPtr>& cards, const std::string& playerName,
                  const std::string& opponentName, const std::string& playerId, int balls, int target,
                  const InningsPtr& innings);
  void EnableUI(bool enable);
  void UpdateTurn(bool isMine, bool playTutorial, bool isShowTimer, float timeInterval, bool isHintTutorial,
                  int currentInning);
  // Has the same parameter list as UpdateTurn, so a call to the wrong one still compiles. Keep the
  // two lists in step when changing either.
  void SetTurn(bool isMine, bool playTutorial, bool isShowTimer, float timeInterval, bool isHintTutorial,
               int currentInning);
  // Here timeInterval comes before isTimer, while SetTurn takes isShowTimer before timeInterval.
  // Bool and float convert into each other silently, so arguments copied over in SetTurn's order,
  // true then 15, would arrive as an interval of 1 and a timer flag of true.
  void UpdateSlots(const std::string& playedCard, const data::CardPtr& nextCardInfo, bool isChallengeDone,
                   bool isTurnCompleted, bool isInningsDone, float timeInterval, bool isTimer,
                   bool isHintTutorial, int currentInning);
  void DeployOpponentCard(const data::CardPtr& card, bool isTurnCompleted, bool isInningsDone,
                          const std::string& cardlevelname);
  void PlayRandomCard();
  // Clears the turn's cards; `onComplete` is never called.
  void TurnCompleted(int run, int ball, int total, std::function<void()> onComplete);
  // Leaving out the interval passes 0, so a caller that wants a timed wait has to give one.
  void botWaiting(bool opponent, float timeIntervel = 0);
  void ShowAutoDeployAlert();
  void HideAutoDeployAlert();

  // Never called by the flow.
  void clashCardAnimation(engine::Node& pRect, engine::Node& oRect, std::function<void()> onComplete);
  void SetupBallResultImage(const std::string& text);
  // Differs from TurnCompleted only in the case of its first letter, yet takes the two played
  // cards by reference instead of the score. Both cards must exist, since a reference can't stand
  // for an absent one.
  void turnCompleted(GamePlayCardView& pCard, GamePlayCardView& oCard, bool inningsDone);
  void executeInningsDone(std::function<void()> onComplete);

  // Tutorial prompts and hints.
  void ShowDropTheCardTutorial(int currentInning, bool isPlayerBatting);
  void timerTutorial(bool isEnable, const std::string& description);
  void showOverMatches(bool isEnable, const std::string& description);
  void hintTutorial(bool isEnable, const std::string& description);
  void disableCardTutorial();
  void ShowHintsData();
  void showHint(float time = 0);
  void onBuyHintClicked();
  void onHintButtonclicked();
  void OnHIntsNetpracticeClicked();

  // The result banner; `onComplete` once it has slid in.
  void MatchCompleted(Winner winner, int runs, std::function<void()> onComplete);

  // A plain pointer passes no ownership; the view keeps its own reference in
  // m_gameStartTweenHandler.
  foundation::GameStartTweenHandler* GameStartTweens();
  CardRestriction Restriction() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void RequestFallBack(const foundation::SendTimerDataEvent& e);
  // Matches the callback type of TurnTimerView::Show and turns the report into a signal, leaving
  // the choice of card to the listeners.
  void TimeUp(bool value) { playerRandomCardSignal.Dispatch(value); }
  void SetStatus(const std::string& text);
  // Const, so asking can't change the view's own hint fields or counters.
  bool LiveHint(bool needPlayClicked) const;
  // Takes the list by value, so reordering or emptying it here leaves a list the caller passed as
  // a copy unchanged.
  void DealHand(std::vector<data::CardPtr> cards);

  // A plain pointer, null at first. Destroying the view does not delete the timer by itself, and
  // code must check for null before using it.
  Utitlity::FunctionTimer* timer = nullptr;
  engine::Ref<foundation::GameStartTweenHandler> m_gameStartTweenHandler;
  int hintListener_ = 0, netHintListener_ = 0;
};

}  // namespace com::tessarogames::game::v2
