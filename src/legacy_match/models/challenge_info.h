/*
 * Holds the client's picture of one match and its opponents. MatchData is the only type here with
 * rules of its own: InitializeMatchData prepares the ball slots, then for each play
 * UpdateMatchData stores the cards and flags and UpdateScoreBoardPerTurn uses those flags to
 * extend the innings lists. Clear returns the match progress to a blank state. The other records
 * are plain values, and many numbers and flags are optional so that "not given" stays distinct
 * from zero or false.
 */
#pragma once
// The legacy challenge (who plays whom, scores and result texts) and the per-match records beside it: the
// client match data with its per-ball turn checks and innings scoreboards, a per-turn record and a
// match-completion record.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "legacy_match/models/game_models.h"

namespace com::tessarogames::gamemodels {

// Names and ids come in through SetChallengeInfo; the scores, the e-mail id and the two result
// texts are written directly by callers.
struct ChallengeInfo {
  ChallengeInfo() = default;
  // Declaring the copy operations suppresses the implicit moves, so assigning from a temporary
  // copies the strings.
  ChallengeInfo(const ChallengeInfo&) = default;
  ChallengeInfo& operator=(const ChallengeInfo&) = default;

  std::string PlayerId;
  std::string OpponentId;
  std::string ChallengeId;
  std::string PlayerName;
  std::string OpponentName;
  std::string OpponentEmailId;
  std::string OpponentProfilePic;
  float TimeInterval = 0;
  std::int32_t OpponentScore = 0;
  std::int32_t OpponentOvers = 0;
  std::int32_t PlayerScore = 0;
  std::int32_t PlayerWickets = 0;
  std::int32_t OpponentWickets = 0;
  std::string matchWinningDescription;
  std::string matchLossingDescription;

  // The e-mail id and the scores keep their values.
  void SetChallengeInfo(std::string pID, std::string oID, std::string cID, std::string oNM, std::string pNM,
                        std::string OPP, float TI);
  // Resets every member to its default, including the scores and texts that SetChallengeInfo
  // leaves alone.
  void Clear() { *this = ChallengeInfo{}; }
};

// Has room for one winner and loser card pair, whereas MatchSummaryData carries a list of key
// moments.
struct MatchCompletedInfo {
  std::int32_t Gold = 0;
  std::int32_t XP = 0;
  std::string OutCome;
  std::string WinnerCardName;
  std::string WinnerCardlevelName;
  std::string LooserCardname;
  std::string LooserCardLevelName;
  std::int32_t PlayerScore = 0;
  std::int32_t OpponentScore = 0;
};

// A flat form of ChallengeTurnTakenData: the scoreboard's members sit beside the turn's own,
// except wicketsInHand, which has no place here.
struct TurnData {
  std::vector<std::string> handCards;
  std::vector<std::string> nextCard;
  std::optional<bool> turnCompleted;
  std::string playedCard;
  std::optional<bool> inningsDone;
  std::optional<bool> matchCompleted;
  std::optional<std::int32_t> inning;
  std::optional<std::int32_t> ballsPlayed;
  std::optional<std::int32_t> result;
  std::optional<std::int32_t> runs;
  std::string battingCard;
  std::string bowlingCard;
  std::optional<std::int32_t> previousRuns;
  std::string nextPlayer;
  std::optional<std::int32_t> turnCount;
  std::string PlayedCardLevelName;
};

// One finished ball in an innings list.
struct Score {
  Score() = default;
  // The bowling card comes before the batting card, the reverse of UpdateScoreBoardPerTurn's
  // parameters. Both are strings, so a swap would compile unnoticed.
  Score(std::optional<std::int32_t> currentBallScore, std::string bowl, std::string bat)
      : ballRuns(currentBallScore), bowlCard(std::move(bowl)), batCard(std::move(bat)) {}
  std::optional<std::int32_t> ballRuns;
  std::string bowlCard;
  std::string batCard;
};

// The lists gain one entry per completed ball; each total stays absent until the play that ends
// its innings. A running total therefore can't be read from here.
struct InningsScoreBoard {
  std::optional<std::int32_t> firstTotalRuns;
  std::optional<std::int32_t> secondTotalRuns;
  std::vector<Score> firstInningsScore;
  std::vector<Score> secondInningsScore;
};

// The latest recorded ball: its number and its runs. Both are absent before the first completed
// turn and after MatchData::Clear.
struct CurrentScoreBoard {
  CurrentScoreBoard() = default;
  CurrentScoreBoard(std::optional<std::int32_t> ball, std::optional<std::int32_t> runs)
      : currentBall(ball), currentBallRuns(runs) {}
  std::optional<std::int32_t> currentBall;
  std::optional<std::int32_t> currentBallRuns;
};

// Cards by name only; Player::GetCardsFromNames turns such names into Card records.
struct MatchInfo {
  std::vector<std::string> cardsInHand;
  std::vector<std::string> cardsInNext;
};

// Thrown by a scoreboard update that lacks the ball number.
class InvalidOperationError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// The public members are settings and screen flags that callers write directly; the private ones
// change only through the methods. Nothing here locks, so callers on several threads must
// synchronise themselves.
class MatchData {
 public:
  // Written freely (grouped by kind, which keeps the record small).
  std::string CardLevel;
  std::string TournamentID;
  std::string PlayerStyle;
  std::string MaximumCardsLevel;
  std::string PlayerIcon;
  // Absent means no target has been set, which differs from a target of 0. Clear does not touch
  // it.
  std::optional<std::int32_t> TargetScore;
  std::int32_t AutoCardDeployCount = 0;
  std::int32_t MaximumCardLevel = 0;
  // Set to 0 by both InitializeMatchData and Clear; no other method here changes it.
  std::int32_t TotalScore = 0;
  float autoTimer = 0;
  bool IsFriendsrequestGS = false;
  bool IsJobShowed = false;
  bool IsTossWonShowed = false;
  bool IsTossLostShowed = false;
  bool IscardsRestriction = false;
  bool IsNetPractice = false;
  bool IsChallengeFriends = false;
  bool IsLookingForOpponent = false;
  bool IsInInningsBreak = false;
  bool MatchLoading = false;
  bool IsMatchInterrupted = false;
  bool isSecondInningsStart = false;

  // The card accessors return references to the live lists. A later update changes what they show
  // and can invalidate iterators into them, so copy the list if it must outlast the next play.
  const std::vector<Card>& CardsInHand() const { return cardsInHand_; }
  // Holds at most one card after InitializeMatchData or UpdateMatchData, but the whole list given
  // after UpdateMatchDeck or AddNextCard.
  const std::vector<Card>& CardsInNext() const { return nextInCards_; }
  std::int32_t TotalMatchBalls() const { return totalMatchBalls_; }
  const std::string& BattingPID() const { return battingPID_; }
  const std::string& BowlingPID() const { return bowlingPID_; }
  const std::string& PlayedCard() const { return playedCard_; }
  // Can read true although the last update passed false, because an innings end with the match
  // still going forces it.
  std::optional<bool> IsTurnCompleted() const { return isTurnCompleted_; }
  std::optional<bool> IsInningsDone() const { return isInningsCompleted_; }
  std::optional<std::int32_t> CurrentInnings() const { return currentInnings_; }
  bool IsChallengeDone() const { return isChallengeDone_; }
  // Absent until the match data is initialised.
  const std::optional<std::vector<bool>>& TurnChecks() const { return turnChecks_; }
  // Has as many slots as TurnChecks, each empty after a reset; check the outer optional before
  // indexing.
  const std::optional<std::vector<std::optional<TurnData>>>& TurnInfo() const { return turnInfo_; }
  const std::string& WinMessage() const { return winMessage_; }
  const InningsScoreBoard& Innings() const { return innings_; }
  const CurrentScoreBoard& ScoreBoard() const { return scoreBoard_; }

  void InitializeMatchData(const std::vector<Card>& cardsInHand, const std::vector<Card>& nextCards,
                           std::string battingPID, std::string bowlingPID, std::int32_t totalBallsMatch,
                           std::optional<std::int32_t> currentInnings, std::string winMessage);
  // Call it before UpdateScoreBoardPerTurn for the same play, as that method decides by the flags
  // stored here.
  void UpdateMatchData(const std::vector<Card>& cardsInHand, const std::vector<Card>& nextCards,
                       std::string playedCard, std::optional<bool> isTurnCompleted,
                       std::optional<bool> isInningsDone, bool isChallengeDone);
  // Throws InvalidOperationError when the turn is complete but `currentOverBalls` is absent.
  void UpdateScoreBoardPerTurn(const std::string& batCard, const std::string& bowlCard,
                               std::optional<std::int32_t> currentInnings,
                               std::optional<std::int32_t> currentOverBalls,
                               std::optional<std::int32_t> currentBallScore,
                               std::optional<std::int32_t> totalRuns, const CurrentScoreBoard& scoreBoard);
  // Cards are told apart by their name.
  void RemoveCardInHand(const Card& card);
  // A card whose name is already in the hand is not added again.
  void AddCardToInHand(const Card& card);
  // Replaces the upcoming cards; nothing is appended.
  void AddNextCard(const std::vector<Card>& cards) { nextInCards_ = cards; }
  // Takes a ball number counted from 1 and ignores any outside the slots.
  void UpdateTurnCheck(int idx);
  // Unmarks the ball slots without changing their number or the recorded scores.
  void SetupInnings();
  void SetInnings(std::optional<std::int32_t> inning) { currentInnings_ = inning; }
  void Clear();
  // Replaces both lists and keeps all the upcoming cards, where UpdateMatchData keeps only the
  // first. The turn flags stay.
  void UpdateMatchDeck(const std::vector<Card>& cardsInHand, const std::vector<Card>& nextCards);
  void UpdateDataToSecondInnings() { isTurnCompleted_ = true; }

 private:
  std::vector<Card> cardsInHand_;
  std::vector<Card> nextInCards_;
  std::string battingPID_, bowlingPID_, playedCard_;
  std::optional<std::vector<std::optional<TurnData>>> turnInfo_;
  std::string winMessage_;
  // Slot n - 1 stands for ball n, over twice the match's ball count.
  std::optional<std::vector<bool>> turnChecks_;
  InningsScoreBoard innings_;
  std::int32_t totalMatchBalls_ = 0;
  std::optional<std::int32_t> currentInnings_;
  CurrentScoreBoard scoreBoard_;
  bool isChallengeDone_ = false;
  // Three states: absent before the first update, false after Clear, otherwise as last updated.
  std::optional<bool> isTurnCompleted_;
  std::optional<bool> isInningsCompleted_;
};

}  // namespace com::tessarogames::gamemodels
