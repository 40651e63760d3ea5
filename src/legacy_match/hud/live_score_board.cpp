/*
 * Fills the score strip and runs the turn countdown. Initialize stores the ids of the player and
 * the batter, and each scored ball then compares the current innings with the player's id to
 * choose which side's total to write. The longer SetScoreBoard builds on the shorter one during
 * the first innings and then refreshes the target line. The timers work apart from the strip: Show
 * sets the interval and the callback and starts a slide, and OnUpdate counts down and reports.
 */
#include "legacy_match/hud/live_score_board.h"

#include <cmath>
#include "foundation/theme/kit.h"

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/scene/listener.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "legacy_match/match_state/match_info.h"
#include "legacy_match/models/challenge_info.h"
#include "legacy_match/resources/card_sprites.h"

namespace com::tessarogames::game::v2 {

using common::CardSprites;

namespace {
// Formats runs and wickets, so 54 and 1 give "54/1".
std::string Total(int total, int wickets) { return std::to_string(total) + "/" + std::to_string(wickets); }
}  // namespace

void LiveScoreBoard::Initialize(const std::string& playerName, const std::string& opponentName,
                                const std::string& playerId, const std::string& batterId,
                                bool isFirstInnings) {
  CardSprites::AddSpriteSheet("UI_Mainmenu", CardSprites::kAtlas);
  CardSprites::AddSpriteSheet("UI_Gameplay", CardSprites::kAtlas);
  // Must run before the ids below change. For a second innings it compares the ids of the previous
  // one: if the player batted first they are equal, so the opponent's text is reset and the
  // player's total stays. With the new ids it would wipe the finished total instead.
  Clear(isFirstInnings);
  playerID = playerId;
  batterID = batterId;
  theme::SetText(m_playerNameText, playerName);
  theme::SetText(m_OpponentNameText, opponentName);
  bool playerBats = batterId == playerId;
  if (m_playercurrentInningsJob) {
    CardSprites::SetSprite(*m_playercurrentInningsJob, "UI_Gameplay",
                           playerBats ? "Scoreboard-SPR_BatIcon" : "Scoreboard-SPR_BallIcon");
  }
  if (m_opponentCurrentInningsJob) {
    CardSprites::SetSprite(*m_opponentCurrentInningsJob, "UI_Gameplay",
                           playerBats ? "Scoreboard-SPR_BallIcon" : "Scoreboard-SPR_BatIcon");
  }
}

// A first innings resets both totals; a later one resets only the side that did not bat under the
// stored ids. The ball texts are emptied either way.
void LiveScoreBoard::Clear(bool isFirstInnings) {
  for (auto& text : m_scoreTexts) theme::SetText(text, "");
  if (isFirstInnings) {
    theme::SetText(m_wicketsInHandText, "0/0");
    theme::SetText(m_wicketsInHandText2, "0/0");
  } else {
    theme::SetText(playerID == batterID ? m_wicketsInHandText2 : m_wicketsInHandText, "0/0");
  }
}

void LiveScoreBoard::Clear() {
  for (auto& text : m_scoreTexts) theme::SetText(text, "");
  theme::SetText(m_wicketsInHandText, "0/0");
  theme::SetText(m_wicketsInHandText2, "0/0");
}

void LiveScoreBoard::Initialize(int balls, int target, const std::string& batter) {
  theme::Show(m_secondInningsTargetBG);
  // Either value at zero or below ends the chase. Otherwise, target 12 and 6 balls for batter "A"
  // give "A Needs 12 runs off 6 Balls".
  if (balls <= 0 || target <= 0) {
    targetText = "Match Completed";
  } else {
    targetText =
        batter + " Needs " + std::to_string(target) + " runs off " + std::to_string(balls) + " Balls";
  }
  theme::SetText(m_secondInningsTargetText, targetText);
}

// A run of -1 marks a wicket. Both outputs are zeroed first, so they are valid even without a
// current innings; at most one becomes 1, depending on whether the player is batting or bowling.
void LiveScoreBoard::WicketFlags(int run, const MatchInfo& matchInfo, int& batting, int& bowling) const {
  batting = bowling = 0;
  InningsPtr current = matchInfo.GetCurrentInning();
  if (!current) return;
  if (current->BatterId == playerID && run == -1) {
    batting = 1;
  } else if (current->BowlerId == playerID && run == -1) {
    bowling = 1;
  }
}

void LiveScoreBoard::WriteBall(int run, int ballIndex) {
  // Balls count from 1 and the vector from 0, so ball 1 fills entry 0. An index of 0 or one past
  // the size is logged and dropped instead of reading outside the vector.
  if (ballIndex < 1 || ballIndex > static_cast<int>(m_scoreTexts.size())) {
    engine::log::Warn("ball {} is outside the {} ball texts of the score strip", ballIndex,
                      m_scoreTexts.size());
    return;
  }
  theme::SetText(m_scoreTexts[static_cast<std::size_t>(ballIndex - 1)], run < 0 ? "W" : std::to_string(run));
}

// Also records the total in challengeInfo, under the opponent's score when IsCampaignDefend is set
// and under the player's otherwise. Without a current innings the total goes to the second text.
void LiveScoreBoard::SetScoreBoard(int run, int ballIndex, int totalScore,
                                   gamemodels::ChallengeInfo& challengeInfo, const MatchInfo& matchInfo) {
  (matchInfo.IsCampaignDefend ? challengeInfo.OpponentScore : challengeInfo.PlayerScore) = totalScore;
  int batting = 0, bowling = 0;
  WicketFlags(run, matchInfo, batting, bowling);
  InningsPtr current = matchInfo.GetCurrentInning();
  if (current && current->BatterId == playerID) {
    theme::SetText(m_wicketsInHandText, Total(totalScore, batting));
  } else {
    theme::SetText(m_wicketsInHandText2, Total(totalScore, bowling));
  }
  WriteBall(run, ballIndex);
}

void LiveScoreBoard::SetScoreBoard(int run, int ballIndex, int totalScore, int remainingRuns,
                                   int remainingBalls, const std::string& batter,
                                   gamemodels::ChallengeInfo& challengeInfo, const MatchInfo& matchInfo) {
  int batting = 0, bowling = 0;
  WicketFlags(run, matchInfo, batting, bowling);
  InningsPtr current = matchInfo.GetCurrentInning();
  bool playerBats = current && current->BatterId == playerID;
  // At exactly 6 remaining balls the total goes to the side not batting in the current innings; at
  // any other count it goes to the batting side.
  if (remainingBalls == 6) {
    theme::SetText(playerBats ? m_wicketsInHandText2 : m_wicketsInHandText,
                   Total(totalScore, playerBats ? batting : bowling));
  } else {
    theme::SetText(playerBats ? m_wicketsInHandText : m_wicketsInHandText2,
                   Total(totalScore, playerBats ? batting : bowling));
  }
  // Only a first innings passes through the shorter overload, so later innings leave the scores in
  // challengeInfo untouched. The ball text is then written twice with the same value.
  if (current && current->IsFirstInning())
    SetScoreBoard(run, ballIndex, totalScore, challengeInfo, matchInfo);
  WriteBall(run, ballIndex);
  // Balls go first here, the reverse of this method's own parameter order.
  Initialize(remainingBalls, remainingRuns, batter);
}

// Remembers the resting place before any slide, so that Show can bring the view back to it.
void TurnTimerView::OnCreate() { m_initPosition = node().anchoredPosition; }

void TurnTimerView::Show(bool turn, float timeInterval, std::function<void(bool)> onComplete) {
  m_timeIntervalCount = timeInterval;
  fillcount = timeInterval;
  m_TurnCompleteTimer = std::move(onComplete);
  float x = turn && m_moveTargetRect ? m_moveTargetRect->anchoredPosition.x : m_initPosition.x;
  // WhileAlive ties the callback to this view, which may be destroyed during the quarter-second
  // slide. Since myTurn is set at the end, a first countdown waits until the view has arrived.
  engine::tween::AnchorPosX(node(), x, 0.25f).OnComplete(engine::WhileAlive(*this, [this, turn] {
    if (turn) {
      myTurn = true;
    } else if (m_timerText) {
      m_timerText->text = "0";
    }
  }));
}

void TurnTimerView::OnUpdate() {
  if (!myTurn) return;
  // Counts while more than 1 remains, and both text and fill use the truncated value. With an
  // interval of 15 and 14.9 left, the text shows 14 and the fill is 14/15, so the bar moves in
  // whole steps.
  if (m_timeIntervalCount > 1) {
    m_timeIntervalCount -= DeltaTime();
    value = static_cast<int>(m_timeIntervalCount);
    theme::SetText(m_timerText, std::to_string(value));
    if (m_fillImage && fillcount > 0) m_fillImage->fillAmount = static_cast<float>(value) / fillcount;
    Isvalid = true;
  } else if (Isvalid) {
    // Cleared before the call so that one countdown reports once. A counting frame has to set it
    // first, so an interval of 1 or less does not arm a report by itself.
    Isvalid = false;
    if (m_TurnCompleteTimer) m_TurnCompleteTimer(true);
  }
}

// Exchanges the sprites only; fill amounts and countdowns stay with their views. Each pair is
// skipped unless both images exist.
void TurnTimerView::SwapSprites(TurnTimerView& view1, TurnTimerView& view2) {
  if (view1.m_fillImage && view2.m_fillImage) std::swap(view1.m_fillImage->sprite, view2.m_fillImage->sprite);
  if (view1.m_timeoutImage && view2.m_timeoutImage)
    std::swap(view1.m_timeoutImage->sprite, view2.m_timeoutImage->sprite);
}

}  // namespace com::tessarogames::game::v2
