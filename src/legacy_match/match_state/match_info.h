#pragma once
// The legacy match's picture of a match: the innings so far with their overs and balls, the local player's
// hand and next cards, turn and completion flags, the chase, and the mode and hint flags the HUD reads.
// A match has two innings of one over; an over has six balls; a negative run is a wicket worth nothing;
// innings 1's target is its total plus one. Winning and losing are not decided here.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace com::tessarogames::game::v2 {

enum class Winner : std::int32_t { You = 0, Opponent = 1, Draw = 2, None = 3 };

struct BallInfo {
  std::int32_t run = 0;  // negative: a wicket
  std::string bowlCard;
  std::string batCard;
};

class OverInfo {
 public:
  const std::vector<BallInfo>& Balls() const { return balls; }
  void AddBall(const BallInfo& info);
  std::int32_t totalRuns = 0;

 private:
  std::vector<BallInfo> balls;
};

class InningsInfo {
 public:
  InningsInfo(std::string batterId, std::string bowlerId, std::int32_t ing, std::int32_t totalOvers,
              std::vector<std::string> handCards, std::vector<std::string> nextCards);

  std::string BatterId;
  std::string BowlerId;
  std::int32_t Inning = 0;
  std::int32_t TotalScore = 0;
  std::int32_t Target = 0;
  std::int32_t RemainingTarget = 0;
  std::int32_t RemainingBalls = 0;
  std::vector<OverInfo> overs;
  std::vector<std::string> HandCards;
  std::vector<std::string> NextCards;

  bool IsFirstInning() const { return Inning == 1; }
  // Over `n`, counted from 1; a number out of range gives over 1. Null (logged) for an innings with no
  // overs yet.
  OverInfo* operator[](int n);
  void UpdateBallInfo(const BallInfo& info, int currentOverBall, int overIndex);
  void UpdateCards(const std::vector<std::string>& handCards, const std::vector<std::string>& nextCards);
  void RemoveCard(const std::string& cardName);
  void clearCards();
  void SetInningsDone();
  void UpdateTarget() {}
};

using InningsPtr = std::shared_ptr<InningsInfo>;

// A finished match's figures; declared with the match state and used by nothing.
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
  std::int32_t rewardedCoins = 0;
  std::int32_t rewardedHints = 0;
  std::int32_t rewardedCards = 0;
};

class MatchInfo {
 public:
  std::int32_t remainingBalls() const { return remainingBalls_; }
  std::int32_t remainingTarget() const { return remainingTarget_; }
  std::int32_t totalMatchOvers() const { return m_matchOvers; }
  std::int32_t currentInningId() const { return currentInningId_; }
  Winner winner() const { return winner_; }
  const InningsPtr& currentInning() const { return currentInning_; }
  const std::vector<InningsPtr>& Innings() const { return innings_; }

  std::int32_t turnCount = 0;
  std::int32_t turnCompletedCount = 0;
  std::int32_t autoCardDeployCount = 0;
  std::int32_t autoCardDeployLimit = 0;
  bool isAutoCardDeployLimitExceeded = false;
  bool isThisMyTurn = false;
  bool isChallengeDone = false;
  bool isInningsDone = false;
  bool isFriendChallengeMatch = false;
  bool IsPlaying = false;
  bool IsHintUsed = false;
  bool isMatchSummary = false;
  bool isOpponentLeft = false;
  bool isHavingNoKeyMoment = false;
  std::int32_t CampaignTarget = 0;
  std::int32_t winlossRuns = 0;
  bool isPlayerSecondInningsBatting = false;
  bool IsPlayClicked = false;
  std::string TournamentID;
  bool IsTournamentClicked = false;
  bool IsHintSkipClicked = false;
  bool IsNetPracticeClicked = false;
  bool isMatchInterrupted = false;
  bool IscardsRestriction = false;
  bool IsCampaignMatch = false;
  bool IsCampaignDefend = false;
  std::string campaignMatchId;
  std::string CardLevel;
  std::string InitialHint;
  std::string initialHintCard;
  std::string gamewallProfilename;
  std::int32_t MaximumCardLevel = 0;
  std::string MaximumCardsLevel;
  std::string campaignMatchDescription;

  // Opens an innings; innings 2 also sets the chase.
  void InitMatchInfo(const std::string& batterId, const std::string& bowler,
                     const std::vector<std::string>& handCards, const std::vector<std::string>& nextCards,
                     std::int32_t currentInning);
  InningsPtr GetCurrentInning() const { return GetInning(currentInningId_); }
  // The innings before the newest one.
  InningsPtr GetLastInning() const;
  InningsPtr GetInning(std::int32_t inning) const;
  std::int32_t GetMyScore(const std::string& playerId) const;
  std::string GetNextCard() const;
  void SetWinner(Winner value) { winner_ = value; }
  void RemovePlayedCard(const std::string& cardName);
  // Records a ball in the innings' one over; in innings 2 it also moves the chase on.
  void UpdateTurn(std::int32_t inningId, const std::string& batCard, const std::string& bowlCard,
                  std::int32_t run, std::int32_t currentOverBall);
  void UpdateCards(std::int32_t inningId, const std::vector<std::string>& handCards,
                   const std::vector<std::string>& nextCards);
  // Back to an empty match for a replay; the modes and hints stay, and so does the current innings.
  void Clear();

 private:
  std::vector<InningsPtr> innings_;
  std::int32_t m_matchOvers = 1;
  std::int32_t currentInningId_ = 0;
  std::int32_t remainingBalls_ = 0;
  std::int32_t remainingTarget_ = 0;
  Winner winner_ = Winner::You;
  InningsPtr currentInning_;
};

}  // namespace com::tessarogames::game::v2
