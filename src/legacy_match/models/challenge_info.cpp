/*
 * Implements the state changes of a legacy match: filling in the opponents, starting a match,
 * applying a play, recording a finished ball and resetting. UpdateMatchData stores the turn and
 * innings flags that UpdateScoreBoardPerTurn later reads, so for one play it has to run first. The
 * per-ball slots are created by InitializeMatchData and afterwards only refilled, so their number
 * stays fixed until the next initialisation.
 */
#include "legacy_match/models/challenge_info.h"

#include <algorithm>

namespace com::tessarogames::gamemodels {

void ChallengeInfo::SetChallengeInfo(std::string pID, std::string oID, std::string cID, std::string oNM,
                                     std::string pNM, std::string OPP, float TI) {
  PlayerId = std::move(pID);
  OpponentId = std::move(oID);
  ChallengeId = std::move(cID);
  OpponentName = std::move(oNM);
  PlayerName = std::move(pNM);
  OpponentProfilePic = std::move(OPP);
  TimeInterval = TI;
}

namespace {
// Cuts the list to its front card: {A, B, C} gives {A}. The empty case is split off because
// front() on an empty vector is undefined.
std::vector<Card> FirstOnly(const std::vector<Card>& cards) {
  return cards.empty() ? std::vector<Card>{} : std::vector<Card>{cards.front()};
}
}  // namespace

void MatchData::InitializeMatchData(const std::vector<Card>& cardsInHand, const std::vector<Card>& nextCards,
                                    std::string battingPID, std::string bowlingPID,
                                    std::int32_t totalBallsMatch, std::optional<std::int32_t> currentInnings,
                                    std::string winMessage) {
  cardsInHand_ = cardsInHand;
  nextInCards_ = FirstOnly(nextCards);
  battingPID_ = std::move(battingPID);
  bowlingPID_ = std::move(bowlingPID);
  totalMatchBalls_ = totalBallsMatch;
  // The innings lists and the current scoreboard are not touched here; Clear is what empties them
  // between matches.
  TotalScore = 0;
  currentInnings_ = currentInnings;
  // Two innings' worth of slots: 6 balls give 12. A negative count is raised to 0, since
  // converting it to size_t would ask for a huge vector.
  std::size_t balls = static_cast<std::size_t>(std::max(0, 2 * totalBallsMatch));
  turnChecks_.emplace(balls, false);
  turnInfo_.emplace(balls);
  winMessage_ = std::move(winMessage);
  SetupInnings();
}

void MatchData::UpdateMatchData(const std::vector<Card>& cardsInHand, const std::vector<Card>& nextCards,
                                std::string playedCard, std::optional<bool> isTurnCompleted,
                                std::optional<bool> isInningsDone, bool isChallengeDone) {
  playedCard_ = std::move(playedCard);
  isTurnCompleted_ = isTurnCompleted;
  isInningsCompleted_ = isInningsDone;
  isChallengeDone_ = isChallengeDone;
  cardsInHand_ = cardsInHand;
  nextInCards_ = FirstOnly(nextCards);
  // Only an innings end with the match still going wipes the ball marks; when the match is over
  // they stay as they were. An absent flag counts as false.
  if (isInningsDone.value_or(false) && !isChallengeDone) {
    SetupInnings();
    // Overrides the turn flag stored above, so the scoreboard update for this play still records
    // the ball even if the caller passed false or nothing.
    UpdateDataToSecondInnings();
  }
}

void MatchData::UpdateScoreBoardPerTurn(const std::string& batCard, const std::string& bowlCard,
                                        std::optional<std::int32_t> currentInnings,
                                        std::optional<std::int32_t> currentOverBalls,
                                        std::optional<std::int32_t> currentBallScore,
                                        std::optional<std::int32_t> totalRuns, const CurrentScoreBoard&) {
  if (!isTurnCompleted_.value_or(false)) return;
  // Thrown before anything is written, so the scoreboard is unchanged on failure.
  if (!currentOverBalls) throw InvalidOperationError("a completed turn needs its ball number");
  // An absent or any other innings number than 1 goes to the second innings.
  bool first = currentInnings == 1;
  (first ? innings_.firstInningsScore : innings_.secondInningsScore)
      .emplace_back(currentBallScore, bowlCard, batCard);
  // The total is stored only on the play that ends the innings: innings 1 with totalRuns 87 sets
  // firstTotalRuns to 87, while earlier balls leave it absent.
  if (isInningsCompleted_.value_or(false))
    (first ? innings_.firstTotalRuns : innings_.secondTotalRuns) = totalRuns;
  scoreBoard_.currentBall = currentOverBalls;
  scoreBoard_.currentBallRuns = currentBallScore;
  currentInnings_ = currentInnings;
}

void MatchData::RemoveCardInHand(const Card& card) {
  // Removes the first card of that name and no more; an unknown name leaves the hand unchanged.
  auto it = std::find_if(cardsInHand_.begin(), cardsInHand_.end(),
                         [&](const Card& c) { return c.name == card.name; });
  if (it != cardsInHand_.end()) cardsInHand_.erase(it);
}

void MatchData::AddCardToInHand(const Card& card) {
  if (std::none_of(cardsInHand_.begin(), cardsInHand_.end(),
                   [&](const Card& c) { return c.name == card.name; }))
    cardsInHand_.push_back(card);
}

void MatchData::UpdateTurnCheck(int idx) {
  // Ball numbers start at 1: with 12 slots, 1 marks slot 0 and 12 marks slot 11, while 0 and 13
  // are ignored.
  if (!turnChecks_ || idx < 1 || idx > static_cast<int>(turnChecks_->size())) return;
  (*turnChecks_)[static_cast<std::size_t>(idx - 1)] = true;
}

void MatchData::SetupInnings() {
  // Refills in place, so the slot count survives; before initialisation there is nothing to fill.
  if (turnChecks_) std::fill(turnChecks_->begin(), turnChecks_->end(), false);
  if (turnInfo_) std::fill(turnInfo_->begin(), turnInfo_->end(), std::nullopt);
}

void MatchData::Clear() {
  cardsInHand_.clear();
  nextInCards_.clear();
  innings_ = InningsScoreBoard{};
  scoreBoard_ = CurrentScoreBoard{};
  totalMatchBalls_ = 0;
  battingPID_.clear();
  bowlingPID_.clear();
  playedCard_.clear();
  winMessage_.clear();
  // The flags become false and the innings 0, not absent as in a new object. Settings such as
  // TournamentID, TargetScore and IsNetPractice are not reset.
  isTurnCompleted_ = false;
  isInningsCompleted_ = false;
  currentInnings_ = 0;
  isChallengeDone_ = MatchLoading = IsMatchInterrupted = IsJobShowed = IsTossWonShowed = IsTossLostShowed =
      false;
  TotalScore = AutoCardDeployCount = 0;
  SetupInnings();
}

void MatchData::UpdateMatchDeck(const std::vector<Card>& cardsInHand, const std::vector<Card>& nextCards) {
  cardsInHand_ = cardsInHand;
  nextInCards_ = nextCards;
}

}  // namespace com::tessarogames::gamemodels
