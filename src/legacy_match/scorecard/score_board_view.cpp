/*
 * Runs the scorecard between the innings and at the end of a match. ScoreBoardMediator hears that
 * an innings is done, has ScoreBoardView slide in and build its rows, and then starts either the
 * countdown to the second innings or the way to the summary page. Both read the shared MatchInfo,
 * and the view also resets its flags when the player leaves. Injection must come before any other
 * call, since the view uses matchInfo and challengeInfo without checking them. WinnerAndLosserView
 * stands apart and fills one card with its names and art.
 */
#include "legacy_match/scorecard/score_board_view.h"

#include <cmath>
#include "foundation/theme/kit.h"

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/scene/listener.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/storage/device_storage.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "legacy_match/hud/game_play_ui_view.h"
#include "legacy_match/resources/card_sprites.h"

namespace com::tessarogames::game::v2 {

using common::CardSprites;

namespace {
// Score and wickets as "62/3".
std::string Total(int score, int wickets) { return std::to_string(score) + "/" + std::to_string(wickets); }
}  // namespace

void ScoreCardItem::SetView(const std::string& batCard, const std::string& bowlCard, const std::string& runs,
                            engine::Node& parent) {
  // The row starts at 0.6 of its size and the tween at the end grows it to full size in a quarter
  // of a second.
  node().localScale = engine::Vec3::One() * 0.6f;
  theme::SetText(m_batCardText, batCard);
  theme::SetText(m_bowlCardText, bowlCard);
  theme::SetText(m_runsText, runs);
  node().SetParent(parent, false);
  node().SetActive(true);
  engine::tween::Scale(node(), 1, 0.25f);
}

void ScoreBoardView::Inject(engine::Injector& in) {
  sendFriendRequestBtnEnableButtonSignal = in.Get<SendFriendRequestmatchsummaryBtnEnableButtonSignal>();
  matchInfo = in.Get<MatchInfo>();
  // The player is held through two interfaces, and onContinueClick brings the card levels of both
  // up to date.
  challengeInfo = in.Get<gamemodels::ChallengeInfo>();
  Oldplayer = in.Get<gamemodels::IPlayer>();
  player = in.Get<data::IPlayer>();
  nextInningStartSignal = in.Get<NextInningStartSignal>();
  onReplayGameSignal = in.Get<OnReplayGameSignal>();
  onEnableMatchMakingSignal = in.Get<matchmaking::v2::OnEnableMatchMakingSignal>();
}

void ScoreBoardView::OnEnable() {
  // The handle is kept so that OnDisable can remove exactly this listener. Without the removal,
  // each time the card is switched on again would add one more call per click.
  if (m_continueButton)
    continueListener_ = m_continueButton->onClick.Add(*this, &ScoreBoardView::onContinueClick);
  if (m_sendFriendRequestBtn) {
    friendListener_ =
        m_sendFriendRequestBtn->onClick.Add(*this, &ScoreBoardView::OnClickFriendRequestClicked);
  }
}

void ScoreBoardView::OnDisable() {
  if (m_continueButton) m_continueButton->onClick.Remove(continueListener_);
  if (m_sendFriendRequestBtn) m_sendFriendRequestBtn->onClick.Remove(friendListener_);
}

// `firstPlayer` is the side that bats first, and `firstBat` tells whether that side is the local
// player. The title puts the local player first either way: Init("Ben", "Asha", false) gives
// "Ben's Innings" on the left but the title "Asha Vs Ben".
void ScoreBoardView::Init(const std::string& firstPlayer, const std::string& second, bool firstBat) {
  matchInfo->autoCardDeployCount = 0;
  secondPlayer = second;
  userName = firstPlayer;
  theme::SetText(m_PlayerName, firstPlayer);
  theme::SetText(m_Opponentname, second);
  // In a campaign match BuildRows writes these labels from challengeInfo instead.
  if (matchInfo->IsCampaignMatch) return;
  theme::SetText(m_firstInningsPlayerText, firstPlayer + "'s Innings");
  theme::SetText(m_secondInningsPlayerText, second + "'s Innings");
  theme::SetText(m_titleText, firstBat ? firstPlayer + " Vs " + second : second + " Vs " + firstPlayer);
}

// The rows are built only when the slide has finished, a quarter of a second later. The mediator
// calls SetInningsDone or SetMatchDone straight after this, so both run before BuildRows, and
// BuildRows must not undo what they wrote. WhileAlive drops the callback if the view is gone by
// then.
void ScoreBoardView::SetInningsScoreBoard(const InningsPtr& innings, int, int matchOvers) {
  if (matchInfo->isChallengeDone) theme::SetShown(m_waitTimerText, false);
  node().SetActive(true);
  engine::tween::AnchorPosX(node(), 0, 0.25f)
      .OnComplete(engine::WhileAlive(*this, [this, innings, matchOvers] { BuildRows(innings, matchOvers); }));
}

void ScoreBoardView::BuildRows(const InningsPtr& innings, int matchOvers) {
  if (!innings) {
    engine::log::Warn("the scorecard has no innings to show");
    return;
  }
  int firstWickets = 0, secondWickets = 0;
  bool first = innings->IsFirstInning();
  // Overs are numbered from 1, and an over without a record is skipped.
  for (int over = 1; over <= matchOvers; ++over) {
    OverInfo* info = (*innings)[over];
    if (!info) continue;
    for (const BallInfo& ball : info->Balls()) {
      if (m_scoreCardItemTemplate) {
        // With no board node the row is left out, but the wicket below is still counted.
        engine::Ref<engine::Node> container = first ? m_firstInningsBoardRect : m_secondInningsBoardRect;
        if (container) {
          ScoreCardItem& row = m_scoreCardItemTemplate(*container);
          // A negative run value marks a wicket. It is shown as "OUT", and the check below counts
          // it.
          row.SetView(ball.batCard, ball.bowlCard, ball.run < 0 ? "OUT" : std::to_string(ball.run),
                      *container);
        }
      }
      if (ball.run >= 0) continue;
      // In a campaign match the wickets are assigned from challengeInfo and not added up. Both
      // totals are written again from challengeInfo at the end of this method, so the count made
      // here stays on screen only in other matches.
      if (first) {
        firstWickets = matchInfo->IsCampaignMatch ? challengeInfo->OpponentWickets : firstWickets + 1;
      } else if (matchInfo->IsCampaignMatch) {
        secondWickets = matchInfo->IsCampaignDefend ? challengeInfo->OpponentWickets + 1
                                                    : challengeInfo->PlayerWickets + 1;
      } else {
        secondWickets += 1;
      }
    }
  }
  if (first) {
    theme::SetText(m_firstInningsTotalText, Total(innings->TotalScore, firstWickets));
    // When the match is over, SetMatchDone has already blanked the target line, and writing it
    // here would bring it back.
    if (!matchInfo->isChallengeDone)
      theme::SetText(m_targetText,
                     secondPlayer + " need's " + std::to_string(innings->Target) + " run to win");
  } else {
    engine::log::Info("{}", innings->TotalScore);
    theme::SetText(m_secondInningsTotalText, Total(innings->TotalScore, secondWickets));
  }
  if (!matchInfo->IsCampaignMatch) return;
  const gamemodels::ChallengeInfo& c = *challengeInfo;
  theme::SetText(campaignOpponentScoreText, c.OpponentName + " scored " + std::to_string(c.OpponentScore) +
                                                "/" + std::to_string(c.OpponentOvers));
  // When the player defends, the player batted first and belongs in the left column. In a chase
  // the opponent's innings comes first, so names, title and totals change sides together.
  if (matchInfo->IsCampaignDefend) {
    theme::SetText(m_firstInningsPlayerText, c.PlayerName + "'s Innings");
    theme::SetText(m_secondInningsPlayerText, c.OpponentName + "'s Innings");
    theme::SetText(m_titleText, c.PlayerName + " Vs " + c.OpponentName);
    theme::SetText(m_firstInningsTotalText, Total(c.PlayerScore, c.PlayerWickets));
    theme::SetText(m_secondInningsTotalText, Total(c.OpponentScore, c.OpponentWickets));
  } else {
    theme::SetText(m_firstInningsPlayerText, c.OpponentName + "'s Innings");
    theme::SetText(m_secondInningsPlayerText, c.PlayerName + "'s Innings");
    theme::SetText(m_titleText, c.OpponentName + " Vs " + c.PlayerName);
    theme::SetText(m_firstInningsTotalText, Total(c.OpponentScore, c.OpponentWickets));
    theme::SetText(m_secondInningsTotalText, Total(c.PlayerScore, c.PlayerWickets));
  }
}

void ScoreBoardView::SetInningsDone() {
  theme::SetShown(m_continueButton, false);
  theme::SetShown(m_waitTimerText, true);
  // Stops a countdown that may still be running, so a second call does not lead to two starts of
  // the innings.
  wait_.Stop();
  // The routine is this view's own and ends with it.
  wait_ = StartRoutine(WaitRoutine(
      3,
      [this] {
        // Checked in every frame, so the line goes away as soon as the match counts as done.
        if (matchInfo->isChallengeDone) theme::SetShown(m_waitTimerText, false);
      },
      [this](int left) {
        // The whole seconds come from cutting off the fraction: 2.9 seconds left reads 2, and the
        // last second reads 0.
        if (!matchInfo->isChallengeDone)
          theme::SetText(m_waitTimerText, "Second Innings Start In : " + std::to_string(left));
      },
      [this] {
        theme::SetShown(m_waitTimerText, false);
        // The next innings is announced before the card leaves, so it does not wait for the 0.35
        // seconds of the slide.
        nextInningStartSignal->Dispatch();
        // The target is the place off screen where BuildScoreBoard first put the card. The node is
        // switched off only after the slide, which would otherwise not be seen.
        engine::tween::AnchorPosX(node(), -1214, 0.35f).OnComplete(engine::WhileAlive(*this, [this] {
          node().SetActive(false);
        }));
      }));
}

// The handle of the routine is not kept, so a wait begun here can't be stopped through `wait_`.
// The callback runs in each frame of the wait, not once at its end.
void ScoreBoardView::Wait(float time, std::function<void()> callback, std::function<void(int)> loopCallBack) {
  StartRoutine(WaitRoutine(time, std::move(callback), std::move(loopCallBack), nullptr));
}

// Waits by the clock and not by counting frames. In each frame `callback` runs first, then
// `loopCallBack` with the seconds left, and `done` runs once after the time is up. The functions
// are taken by value because the coroutine goes on after its caller has returned, when references
// to the caller's arguments would no longer be valid.
engine::Routine ScoreBoardView::WaitRoutine(float time, std::function<void()> callback,
                                            std::function<void(int)> loopCallBack,
                                            std::function<void()> done) {
  engine::Runtime& runtime = GetRuntime();
  double end = runtime.realtimeSinceStartup() + time;
  while (true) {
    if (callback) callback();
    double now = runtime.realtimeSinceStartup();
    // Tested after `callback` and before `loopCallBack`: a wait of zero still runs `callback`
    // once, and the seconds passed on are not negative.
    if (now >= end) break;
    if (loopCallBack) loopCallBack(static_cast<int>(end - now));
    co_await engine::NextFrame{};
  }
  if (done) done();
}

void ScoreBoardView::SetMatchDone(const std::string& result, const MatchSummaryData& summary) {
  // Stored first, because onContinueClick reads it, and in a campaign match that happens within
  // this call.
  sData = summary;
  theme::SetText(m_resultText, result);
  theme::SetText(m_targetText, " ");
  // A campaign match goes straight to the summary without the continue button.
  if (matchInfo->IsCampaignMatch) return onContinueClick();
  // The button and the friend request are held back for one second, so the result stands alone
  // first.
  StartRoutine(WaitRoutine(1, nullptr, nullptr, [this] {
    theme::SetShown(m_continueButton, true);
    sendFriendRequestBtnEnableButtonSignal->Dispatch();
  }));
}

// Sets the labels for the kind of match, carries the rewarded card levels into the player's decks
// and opens the summary. It serves both as the click handler and as a direct call from
// SetMatchDone.
void ScoreBoardView::onContinueClick() {
  // General settings come first and the branches below change them. The order decides when several
  // flags are set: a friend challenge goes before a campaign, and a campaign before a tournament.
  theme::SetText(playAgainText, "REMATCH");
  if (m_replayButton) m_replayButton->interactable = true;
  theme::SetShown(m_sendFriendRequestBtn, true);
  if (matchInfo->isFriendChallengeMatch) {
    theme::SetShown(m_sendFriendRequestBtn, false);
    theme::SetText(HomeButtonText, "Home");
    theme::SetText(playAgainText, "Friends");
  } else if (matchInfo->IsCampaignMatch) {
    theme::SetShown(m_sendFriendRequestBtn, false);
    theme::SetText(HomeButtonText, "Campaign");
  } else if (matchInfo->IsTournamentClicked) {
    theme::SetText(HomeButtonText, "Tournaments");
    // The flag serves for one label only; cleared here, it does not carry over to the next match.
    matchInfo->IsTournamentClicked = false;
  } else if (!matchInfo->IsNetPracticeClicked) {
    theme::SetText(HomeButtonText, "Home");
  }
  theme::SetShown(campaignOpponentScoreText, false);
  // After the first completed match of a player with the tutorial preference set, replay is
  // disabled once. The stored flag makes this condition false from then on.
  if (!ReadFlagPreference("isMatchCompleted") && ReadFlagPreference("playTutorial")) {
    if (m_replayButton) m_replayButton->interactable = false;
    WriteFlagPreference("isMatchCompleted", true);
  }
  // Cards are matched by name. The older player's two lists are changed in place, while the other
  // player record is updated through its own method, with or without an older player.
  for (const CardDetails& detail : sData.reward.cardDetails) {
    if (Oldplayer) {
      for (auto& card : Oldplayer->TotalCards())
        if (card.name == detail.name) card.levelName = detail.levelName;
      for (auto& card : Oldplayer->AllCards())
        if (card.name == detail.name) card.levelName = detail.levelName;
    }
    player->UpdateCardFromDeck({detail.name}, detail.levelName);
  }
  if (!summaryView) {
    engine::log::Warn("the scorecard has no summary page to open");
    return;
  }
  // The summary page is not a child of this card and keeps these callbacks, so each is wrapped to
  // do nothing once the view is gone.
  summaryView->Initialize(sData, engine::WhileAlive(*this, [this] { onHomeClicked(); }),
                          engine::WhileAlive(*this, [this] { onReplayClick(); }), matchInfo->IsCampaignMatch,
                          *challengeInfo, matchInfo->campaignMatchDescription,
                          matchInfo->isHavingNoKeyMoment);
}

void ScoreBoardView::onHomeClicked() {
  // Net practice does not touch the preference, and without an installed device storage there is
  // nothing to read or write.
  if (!matchInfo->IsNetPracticeClicked && engine::DeviceStorage::Installed()) {
    engine::Preferences& prefs = engine::DeviceStorage::Prefs();
    // Only -1 is raised to 1, and only for a match entered through play. Any other stored value
    // stays.
    if (prefs.GetInt("isPlayChallenge") == -1 && matchInfo->IsPlayClicked) prefs.SetInt("isPlayChallenge", 1);
  }
  matchInfo->IsPlaying = false;
  matchInfo->isMatchSummary = false;
  matchInfo->IsCampaignDefend = false;
  node().SetActive(false);
  // Sent before challengeInfo is cleared and before the campaign and practice flags are reset, so
  // a listener that runs during the dispatch still finds them.
  onEnableMatchMakingSignal->Dispatch(true);
  challengeInfo->Clear();
  if (matchInfo->IsCampaignMatch) matchInfo->IsCampaignMatch = false;
  matchInfo->IsNetPracticeClicked = false;
}

// Unlike going home, this leaves the campaign flags and challengeInfo as they are, so the replay
// keeps the kind of match and its opponent.
void ScoreBoardView::onReplayClick() {
  matchInfo->isMatchSummary = false;
  onReplayGameSignal->Dispatch();
}

void ScoreBoardView::ShowFriendRequestResponse(const std::string& message, const std::string& response) {
  if (!m_friendrequestpopup) return;
  m_friendrequestpopup->SetActive(true);
  if (m_friendrequestresponseText) {
    m_friendrequestresponseText->text = message;
    // Only the exact text "success" gives green; any other response is shown in red.
    m_friendrequestresponseText->color =
        response == "success" ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1};
  }
  engine::Ref<engine::Node> popup = m_friendrequestpopup;
  auto& sequence = engine::tween::NewSequence(*popup);
  // The popup grows to full size in the first 0.25 seconds, begins to shrink at second 4 and is
  // hidden at 4.25. The closing step holds its own reference to the popup and does not use the
  // view.
  sequence.Insert(0, engine::tween::Scale(*popup, 1, 0.25f));
  sequence.Insert(4, engine::tween::Scale(*popup, 0, 0.25f));
  sequence.OnComplete([popup] { theme::Hide(popup); });
}

void ScoreBoardView::ShowAchievementReachableData(const std::vector<AchievementReachableObject>& list) {
  // Without a summary page the list is dropped.
  if (summaryView) summaryView->InitializeAchievementReachableData(list);
}

void ScoreBoardMediator::Inject(engine::Injector& in) {
  matchSummaryFriendRequestSignal = in.Get<MatchSummaryFriendRequestSignal>();
  challenge = in.Get<matchmaking::v2::Challenge>();
  matchInfo = in.Get<MatchInfo>();
  Listen<InningsDoneSignal>(in, &ScoreBoardMediator::onInningsDone);
  Listen<MatchSummaryFriendResponseSignal>(in, &ScoreBoardMediator::onReceivedFriendRequestResponse);
}

void ScoreBoardMediator::OnRegister() {
  // The handle is kept for OnRemove, which takes the listener off the view's signal again.
  listener_ = view().sendFriendRequestSignal.AddListener([this] { OnsendRequestButton(); });
  InningsPtr current = matchInfo->GetCurrentInning();
  // Before any innings exists the local player counts as batting first. Otherwise the batter's id
  // decides which name goes first, and the last argument tells Init which of the two cases it has.
  if (!current || current->BatterId == challenge->playerId) {
    view().Init(challenge->playerName, challenge->opponentName, true);
  } else {
    view().Init(challenge->opponentName, challenge->playerName, false);
  }
}

void ScoreBoardMediator::OnRemove() {
  // The pointer form of dynamic_cast gives null for a view of another type instead of throwing,
  // and the removal is then skipped.
  if (auto* v = dynamic_cast<ScoreBoardView*>(&GetView()))
    v->sendFriendRequestSignal.RemoveListener(listener_);
}

void ScoreBoardMediator::onInningsDone(int currentInnings, MatchSummaryData sData) {
  // Comes first because it activates the card, which the calls below then write on.
  view().SetInningsScoreBoard(matchInfo->GetInning(currentInnings), currentInnings,
                              matchInfo->totalMatchOvers());
  // The finished match is tested before the finished innings, so the last innings leads to the
  // result and not to another countdown. If neither flag is set, only the rows are shown.
  if (matchInfo->isChallengeDone) {
    std::string result;
    switch (matchInfo->winner()) {
      case Winner::You:
        result = "You Won the match";
        break;
      case Winner::Opponent:
        result = "You Lost the match";
        break;
      case Winner::Draw:
        result = "Match is Drawn";
        break;
      // Without a decided winner the result text stays empty, but the match is still closed.
      default:
        break;
    }
    view().SetMatchDone(result, sData);
  } else if (matchInfo->isInningsDone) {
    view().SetInningsDone();
  }
}

void ScoreBoardMediator::onReceivedFriendRequestResponse(std::string message, std::string response) {
  view().ShowFriendRequestResponse(message, response);
}

void ScoreBoardMediator::OnsendRequestButton() {
  matchSummaryFriendRequestSignal->Dispatch(challenge->opponentEmailId);
}

void WinnerAndLosserView::IntializeView(const data::Card& card, const std::string& winnerCardlevelName) {
  // The steps below read the card through cardInfo without checking it, so it has to be set first.
  // It is a copy, so later changes to the caller's card do not show here. The level is passed
  // beside the card and is the one used for both text and art.
  cardInfo = std::make_shared<data::Card>(card);
  SetCardView(winnerCardlevelName);
  SetCardBGView(winnerCardlevelName);
  SetNormalCardView(winnerCardlevelName);
  SetCardTopView(winnerCardlevelName);
  SetCardTypeView();
}

void WinnerAndLosserView::SetCardView(const std::string& levelName) {
  theme::SetText(displayName, cardInfo->displayName);
  theme::SetText(levelnameText, levelName);
}

void WinnerAndLosserView::SetCardBGView(const std::string& levelName) {
  if (backgroundImage) CardSprites::Apply(*backgroundImage, CardSprites::GetCardTypeBG(node(), levelName));
}

void WinnerAndLosserView::SetNormalCardView(const std::string& levelName) {
  if (!playercardImage) return;
  // The slanted picture is preferred. Without it the search goes on to the one for type and level,
  // and from there to the plain card picture; if all are missing, the image keeps what it had.
  engine::SpritePtr sprite = CardSprites::GetSlantCardSprite(node(), cardInfo->iconName);
  if (!sprite) {
    sprite =
        CardSprites::GetNormalCardSpriteWithType(node(), levelName, cardInfo->iconName, cardInfo->cardType);
  }
  CardSprites::Apply(*playercardImage, sprite);
}

void WinnerAndLosserView::SetCardTopView(const std::string& levelName) {
  if (topImage) CardSprites::Apply(*topImage, CardSprites::GetCardTypeTop(node(), levelName));
}

void WinnerAndLosserView::SetCardTypeView() {
  if (!shotTypeImage) return;
  // A card that is neither bowling nor batting leaves the icon unchanged.
  if (cardInfo->cardType == common::CardType::BOWLING) {
    CardSprites::Apply(*shotTypeImage, CardSprites::GetResource(node(), "Sprites/Scoreboard/SPR_BallIcon"));
  } else if (cardInfo->cardType == common::CardType::BATTING) {
    CardSprites::Apply(*shotTypeImage, CardSprites::GetResource(node(), "Sprites/Scoreboard/SPR_BatIcon"));
  }
}

}  // namespace com::tessarogames::game::v2
