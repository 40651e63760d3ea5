#pragma once
// The innings scorecard: a row per ball, each innings' total with wickets, the target, the countdown to the
// next innings, and at the end of the match the result with continue, home, replay and friend-request
// actions.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/context/context.h"
#include "engine/context/signal.h"
#include "engine/scene/ref.h"
#include "legacy_match/context/game_signals.h"
#include "legacy_match/match_state/match_info.h"
#include "legacy_match/matchmaking/matchmaking_context.h"
#include "legacy_match/models/challenge_info.h"
#include "legacy_match/records/player.h"
#include "legacy_match/summary/match_summary_view.h"

namespace engine::ui {
class Text;
class Image;
class Button;
}  // namespace engine::ui

namespace com::tessarogames::game::v2 {

// One ball of the scorecard.
class ScoreCardItem : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> m_batCardText, m_bowlCardText, m_runsText;
  // Writes the texts, moves under `parent`, shows and grows from 0.6 to 1 in 0.25 s.
  void SetView(const std::string& batCard, const std::string& bowlCard, const std::string& runs,
               engine::Node& parent);
};

class ScoreBoardView : public engine::View {
 public:
  // Injected.
  std::shared_ptr<SendFriendRequestmatchsummaryBtnEnableButtonSignal> sendFriendRequestBtnEnableButtonSignal;
  std::shared_ptr<MatchInfo> matchInfo;
  std::shared_ptr<gamemodels::ChallengeInfo> challengeInfo;
  std::shared_ptr<gamemodels::IPlayer> Oldplayer;
  std::shared_ptr<data::IPlayer> player;
  std::shared_ptr<NextInningStartSignal> nextInningStartSignal;
  std::shared_ptr<OnReplayGameSignal> onReplayGameSignal;
  std::shared_ptr<matchmaking::v2::OnEnableMatchMakingSignal> onEnableMatchMakingSignal;

  engine::Ref<engine::Node> m_friendrequestpopup;
  // Builds one ball row under the node given.
  std::function<ScoreCardItem&(engine::Node&)> m_scoreCardItemTemplate;
  engine::Ref<engine::Node> m_firstInningsBoardRect, m_secondInningsBoardRect;
  engine::Ref<engine::ui::Button> m_continueButton, m_replayButton, m_sendFriendRequestBtn;
  engine::Ref<MatchSummaryView> summaryView;
  engine::Ref<engine::ui::Text> m_waitTimerText, m_titleText, m_targetText, m_firstInningsTotalText,
      m_secondInningsTotalText, m_resultText, m_firstInningsPlayerText, m_secondInningsPlayerText,
      m_friendrequestresponseText, campaignOpponentScoreText, HomeButtonText, playAgainText, m_PlayerName,
      m_Opponentname;

  engine::Signal<> sendFriendRequestSignal;
  MatchSummaryData sData;
  std::string secondPlayer, userName;

  void Inject(engine::Injector& injector) override;

  void Init(const std::string& firstPlayer, const std::string& second, bool firstBat);
  void SetInningsScoreBoard(const InningsPtr& innings, int inning, int matchOvers);
  void SetInningsDone();
  void SetMatchDone(const std::string& result, const MatchSummaryData& summary);
  void ShowFriendRequestResponse(const std::string& message, const std::string& response);
  void ShowAchievementReachableData(const std::vector<AchievementReachableObject>& list);
  // Calls `callback` every frame, and `loopCallBack` with the whole seconds left, until `time` seconds of
  // real time have passed.
  void Wait(float time, std::function<void()> callback, std::function<void(int)> loopCallBack);

  void onContinueClick();
  void OnClickFriendRequestClicked() { sendFriendRequestSignal.Dispatch(); }
  void onHomeClicked();
  void onReplayClick();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine WaitRoutine(float time, std::function<void()> callback,
                              std::function<void(int)> loopCallBack, std::function<void()> done);
  void BuildRows(const InningsPtr& innings, int matchOvers);
  int continueListener_ = 0, friendListener_ = 0;
  engine::RoutineHandle wait_;
};

class ScoreBoardMediator : public engine::Mediator {
 public:
  std::shared_ptr<MatchSummaryFriendRequestSignal> matchSummaryFriendRequestSignal;
  std::shared_ptr<matchmaking::v2::Challenge> challenge;
  std::shared_ptr<MatchInfo> matchInfo;

  ScoreBoardView& view() const { return ViewAs<ScoreBoardView>(); }
  void Inject(engine::Injector& injector) override;
  void OnRegister() override;
  void OnRemove() override;
  void onInningsDone(int currentInnings, MatchSummaryData sData);
  void onReceivedFriendRequestResponse(std::string message, std::string response);
  void OnsendRequestButton();

 private:
  int listener_ = 0;
};

// One card with its level and kind; nothing initializes it.
class WinnerAndLosserView : public engine::View {
 public:
  std::shared_ptr<data::Card> cardInfo;
  engine::Ref<engine::ui::Image> backgroundImage, playercardImage, topImage, shotTypeImage;
  engine::Ref<engine::ui::Text> displayName, levelnameText;

  void IntializeView(const data::Card& card, const std::string& winnerCardlevelName);

 private:
  void SetCardView(const std::string& levelName);
  void SetCardBGView(const std::string& levelName);
  void SetNormalCardView(const std::string& levelName);
  void SetCardTopView(const std::string& levelName);
  void SetCardTypeView();
};

}  // namespace com::tessarogames::game::v2
