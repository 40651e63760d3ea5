#pragma once
// The rules of a cricket match, free of sockets and clocks: how a ball comes out of the two cards, and
// how balls make innings and innings make a result.
#include <optional>
#include <string>
#include <vector>

#include "server/content/content.h"
#include "server/core/random.h"

namespace pfserver::cricket {

struct Ball {
  int runs = 0;
  bool wicket = false;
};

// The outcome of a ball depends on the matchup of the two cards and on their levels, with some luck.
class OutcomeModel {
 public:
  OutcomeModel(const Content& content) : content_(content) {}
  // 2 x matchup + batting level - bowling level, within -4..4: higher favours the batsman.
  int Tier(const std::string& bat, int batLevel, const std::string& bowl, int bowlLevel) const;
  const std::vector<int>& Weights(const std::string& bat, int tier) const;
  Ball Resolve(const std::string& bat, int batLevel, const std::string& bowl, int bowlLevel, Rng& rng) const;
  double ExpectedRuns(const std::string& bat, int batLevel, const std::string& bowl, int bowlLevel) const;
  double OutChance(const std::string& bat, int batLevel, const std::string& bowl, int bowlLevel) const;

 private:
  Ball OutcomeAt(size_t index) const;
  const Content& content_;
};

struct Innings {
  int number = 1;
  std::string batsmanId, bowlerId;
  int runs = 0, wickets = 0, balls = 0;
};

// Two innings of `overs` overs (six balls each) and one wicket.
class Match {
 public:
  explicit Match(int overs = 1) : ballsPerInnings_(6 * overs), overs_(overs) {}

  void Start(const std::string& firstBatsman, const std::string& firstBowler);
  // Records a ball of the current innings. The innings ends at the wicket, at the last ball, or in the
  // chase as soon as the target is passed.
  void Play(const Ball& ball);
  bool InningsOver() const;
  bool MatchOver() const;
  // Starts the second innings with the sides swapped.
  void NextInnings();

  const Innings& Current() const { return innings_[current_]; }
  const Innings& InningsAt(int number) const { return innings_[number - 1]; }
  int CurrentNumber() const { return current_ + 1; }
  int BallsPerInnings() const { return ballsPerInnings_; }
  int Overs() const { return overs_; }
  int RemainingBalls() const { return ballsPerInnings_ - Current().balls; }
  std::optional<int> Target() const;  // runs the chase needs, once the first innings is over
  int BallsPlayed() const { return innings_[0].balls + innings_[1].balls; }

  enum class Result { Undecided, FirstBattingWon, SecondBattingWon, Tie };
  Result Outcome() const;
  // The player who won, empty for a tie or an undecided match.
  std::string Winner() const;

 private:
  int ballsPerInnings_, overs_;
  int current_ = 0;
  Innings innings_[2];
};

}  // namespace pfserver::cricket
