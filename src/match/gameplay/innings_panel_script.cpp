/*
 * Keeps the scoreboard strip in step with the match and holds new figures back until the ball
 * behind them has been seen. One Refresh stores the score and overs of the innings record; the
 * other rebuilds the over strings from the list of balls and remembers the last one. OnCutsceneEnd
 * then puts the stored values on screen, fills the ball's dot and sends out the outcome text. The
 * move to the chase goes through a delayed routine that clears the strip and writes it again.
 */
#include "match/gameplay/innings_panel_script.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "foundation/preferences/session_preferences.h"
#include "foundation/theme/kit.h"
#include "match/match_players.h"
#include "match/pitchfall_game_manager.h"
#include "match/tutorial/tutorial_ui_script.h"

namespace Tessaro::Pitchfall {

using foundation::EventManager;

namespace {

std::string Score(const InningsData& i) { return std::to_string(i.runs) + "/" + std::to_string(i.wickets); }
std::string OversText(const InningsData& i) {
  return std::to_string(i.overs) + "." + std::to_string(i.balls);
}

// False also when there is no local player, so callers then take this side for the bowling one.
bool LocalIs(const std::string& id) {
  auto local = LocalPlayer();
  return local && local->Id == id;
}

}  // namespace

void InningsPanelScript::OnCreate() {
  EventManager::Instance().AddListener(*this, &InningsPanelScript::OnCutsceneEnd);
}

void InningsPanelScript::OnDestroy() {
  EventManager::Instance().RemoveListener(*this, &InningsPanelScript::OnCutsceneEnd);
}

// ChaseText and Outcome build their sentences from these copies; a player who isn't there leaves
// an empty name.
void InningsPanelScript::TakeNames() {
  auto local = LocalPlayer();
  auto opponent = OpponentPlayer();
  playerName = local ? local->Name : std::string();
  opponentName = opponent ? opponent->Name : std::string();
}

void InningsPanelScript::ShowScore(bool) {
  // The score is the large figure for both sides: a bowling player reads the runs against them where a
  // batting one reads their own, not the overs.
  theme::SetText(Runs, r_Runs);
  theme::SetText(Overs, o_Overs);
}

// One run more than the first innings' total, so 14 gives 15. A target already known is kept; 0
// means not known yet.
int InningsPanelScript::Target(const InningsData& innings) const {
  if (targetScore > 0 || innings.innings != 2) return targetScore;
  // A player who joined during the chase never saw the first innings' balls: its total is in the model.
  if (auto manager = PitchfallGameManager::Instance; manager && manager->Game()) {
    for (const auto& [id, data] : manager->Game()->Innings)
      if (data.innings == 1) return data.runs + 1;
  }
  return targetScore;
}

// Stores the figures but leaves Runs and Overs on screen alone, except when an innings is first
// seen; otherwise the score would give a ball away before its cut-scene ends.
void InningsPanelScript::Refresh(const InningsData& innings) {
  if (!innings.bowler_id.empty()) {
    theme::SetText(Bowler, PlayerName(innings.bowler_id));
    o_Overs = Score(innings);
    r_Runs = OversText(innings);
  }
  // With both ids present this block runs last and its values stand: the score in r_Runs, the
  // overs in o_Overs.
  if (!innings.batsman_id.empty()) {
    theme::SetText(Batsman, PlayerName(innings.batsman_id));
    r_Runs = Score(innings);
    o_Overs = OversText(innings);
  }
  TakeNames();
  if (innings.innings == 2) {
    theme::SetText(inningsText, "Second Innings");
    theme::Show(secondInningsTarget);
    if (!onceplayed && !chaseShown_) {
      // The chase starts from nothing at once: the first innings' score, overs and dots stay off it.
      chaseShown_ = true;
      for (auto& dot : OverBalls) theme::SetText(dot, "");
      theme::SetText(Runs, Score(innings));
      theme::SetText(Overs, OversText(innings));
    }
    // The routine sets onceplayed as its last step, and from then on refreshes leave the chase's
    // set-up alone.
    if (!onceplayed) StartRoutine(SecondInningsSetup(innings));
  } else if (innings.innings == 1) {
    theme::SetText(inningsText, "First Innings");
    if (!tryonce) {
      tryonce = true;
      r_Runs = Score(innings);
      o_Overs = OversText(innings);
      ShowScore(LocalIs(innings.batsman_id));
    }
  }
}

// Takes the record by value: the routine goes on after its caller has returned, when a reference
// could be dangling.
engine::Routine InningsPanelScript::SecondInningsSetup(InningsData innings) {
  co_await engine::Seconds{0.5f};
  foundation::SendScoreDataEvent score;
  score.Score = 0;
  EventManager::Instance().TriggerEvent(score);
  std::string side = LocalIs(innings.batsman_id) ? "bat" : "bowl";
  targetScore = Target(innings);
  int remainingRuns = std::max(0, targetScore - innings.runs);
  if (!Orvane::SessionPreferences::TutorialBattingScreen() && TutorialUIScript)
    TutorialUIScript->SecondInningsTutorial(side, remainingRuns);
  // Reset also blanks the names and both over strings, so what the chase needs is written again
  // after it, the first over from firstOver_.
  Reset();
  // The chase's own batsman and bowler, so that its first ball isn't played under blank names.
  if (!innings.bowler_id.empty()) theme::SetText(Bowler, PlayerName(innings.bowler_id));
  if (!innings.batsman_id.empty()) theme::SetText(Batsman, PlayerName(innings.batsman_id));
  theme::SetText(Runs, Score(innings));
  theme::SetText(Overs, OversText(innings));
  theme::SetText(Overs1, firstOver_);
  theme::SetText(targetScoreText, ChaseText(side, remainingRuns, innings.remaining_balls));
  onceplayed = true;
}

std::string InningsPanelScript::ChaseText(const std::string& side, int remainingRuns,
                                          int remainingBalls) const {
  std::string runs = std::to_string(remainingRuns), balls = std::to_string(remainingBalls);
  if (side == "bat") return playerName + " need " + runs + " runs off " + balls + " balls";
  return opponentName + " needs " + runs + " runs off " + balls + " balls";
}

// A wicket ends the chase just as the last ball does. With a target of 15, reaching 15 wins it for
// the chaser; ending on 11 gives the defender 14 - 11 = 3 runs; ending on 14 gives a margin of 0
// and so an empty text.
std::string InningsPanelScript::Outcome(const std::string& side, const InningsData& innings,
                                        bool wicket) const {
  if (innings.innings != 2 || targetScore <= 0) return {};
  const std::string& chaser = side == "bat" ? playerName : opponentName;
  const std::string& defender = side == "bat" ? opponentName : playerName;
  int remaining = targetScore - innings.runs;
  if (remaining <= 0) return chaser + " wins by 1 Wicket!";
  if (innings.remaining_balls > 0 && !wicket) return {};
  // The chase ended short: the defender's margin is the difference of the totals; level totals tie.
  int margin = (targetScore - 1) - innings.runs;
  if (margin <= 0) return {};
  return defender + " wins by " + std::to_string(margin) + " runs!";
}

void InningsPanelScript::Reset() {
  theme::SetText(Bowler, "");
  theme::SetText(Batsman, "");
  theme::SetText(Runs, "0/0");
  theme::SetText(Overs, "0.0");
  theme::SetText(Overs1, "");
  theme::SetText(Overs2, "");
  for (auto& dot : OverBalls) theme::SetText(dot, "");
}

// Both strings are built anew from the whole list, so passing the same balls again doesn't write
// them twice.
void InningsPanelScript::Refresh(const std::vector<ShowdownResult>& results) {
  engine::log::Info("### InningsPanelScript - Refresh Results - ");
  std::string first = "Over 1: ", second;
  // During the chase the first innings' over stays on its row.
  if (!results.empty() && results.front().Data.innings.innings == 2 && !firstOver_.empty())
    first = firstOver_;
  for (const auto& r : results) {
    engine::log::Info("item - overs: {}", r.Data.innings.overs);
    int runs = r.Data.result.runs, wickets = r.Data.result.wickets;
    // A ball with both runs and a wicket keeps both in the over string, such as "1W", while its
    // dot gets only "W".
    std::string token =
        wickets >= 1 ? (runs >= 1 ? std::to_string(runs) + "W" : "W") : std::to_string(runs) + " ";
    resultOutput = wickets >= 1 ? "W" : std::to_string(runs);
    if (r.Data.innings.innings == 1) {
      theme::SetText(inningsText, "First Innings");
      first += " " + token;
      // The first innings' total is final only on a wicket or after the last ball, so the target
      // waits for one of them.
      if (wickets >= 1 || r.Data.innings.remaining_balls == 0) targetScore = r.Data.innings.runs + 1;
    } else if (r.Data.innings.innings == 2) {
      theme::SetText(inningsText, "Second Innings");
      if (second.find_first_not_of(' ') == std::string::npos) second = "Over 2: ";
      second += " " + token;
    } else {
      continue;
    }
    // The last ball of either innings stays here for OnCutsceneEnd, which has no ball of its own
    // to go by.
    result = r;
  }
  // Only a string with balls in it is kept, so an empty list can't wipe the stored first over.
  if (first != "Over 1: ") firstOver_ = first;
  theme::SetText(Overs1, first);
  theme::SetText(Overs2, second);
}

void InningsPanelScript::OnCutsceneEnd(const foundation::OnCutsceneEndEvent&) {
  if (!result) return;
  const InningsData& innings = result->Data.innings;
  int ball = innings.balls;
  if (ball >= 1 && ball <= 6 && ball <= static_cast<int>(OverBalls.size()))
    theme::SetText(OverBalls[ball - 1], resultOutput);
  // The last ball goes to the sixth dot whatever the ball count says, which covers a count that is
  // back at 0 once the over is complete.
  if (innings.remaining_balls == 0 && OverBalls.size() >= 6) theme::SetText(OverBalls[5], resultOutput);
  bool localBats = LocalIs(innings.batsman_id);
  ShowScore(localBats);
  std::string side = localBats ? "bat" : "bowl";
  targetScore = Target(innings);
  int remainingRuns = std::max(0, targetScore - innings.runs);
  foundation::SendRemainingScoreEvent outcome;
  outcome.Outcome = Outcome(side, innings, resultOutput == "W");
  if (innings.innings == 2) {
    // A chase that is over says how it ended, never that 0 runs are needed.
    bool over = remainingRuns <= 0 || innings.remaining_balls <= 0 || resultOutput == "W";
    theme::SetText(targetScoreText, !over ? ChaseText(side, remainingRuns, innings.remaining_balls)
                                    : !outcome.Outcome.empty() ? outcome.Outcome
                                                               : std::string("Scores level"));
  }
  EventManager::Instance().TriggerEvent(outcome);
}

void ScoreCardItem::SetView(const std::string& batCard, const std::string& bowlCard, const std::string& runs,
                            engine::Node& parent) {
  // The row comes into view when the tween starts, at 0.6 of its size, and grows to full size in a
  // quarter of a second.
  node().localScale = engine::Vec3::One() * 0.6f;
  theme::SetText(m_batCardText, batCard);
  theme::SetText(m_bowlCardText, bowlCard);
  theme::SetText(m_runsText, runs);
  node().SetParent(parent, false);
  engine::Ref<engine::Node> row(node());
  engine::tween::Scale(node(), 1.f, 0.25f).OnStart([row] { theme::Show(row); });
}

}  // namespace Tessaro::Pitchfall
