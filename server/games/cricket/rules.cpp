/*
 * Turns two cards and their levels into a ball, and balls into innings and a winner. The odds run
 * from a tier to a row of weights to an entry of the content's outcome list; the random draw and
 * the two forecasts share that path, so they agree. The match side counts balls in two innings:
 * Start, Play until the innings is over, NextInnings, then Play again.
 */
#include "server/games/cricket/rules.h"

#include <algorithm>
#include <stdexcept>

namespace pfserver::cricket {

// A pairing without an entry rates 0, so the levels alone decide. A rating of 1 with levels 3
// against 5 gives 2 - 2 = 0.
int OutcomeModel::Tier(const std::string& bat, int batLevel, const std::string& bowl, int bowlLevel) const {
  int rating = 0;
  auto row = content_.outcomes.matchups.find(bat);
  if (row != content_.outcomes.matchups.end()) {
    auto cell = row->second.find(bowl);
    if (cell != row->second.end()) rating = cell->second;
  }
  return std::clamp(2 * rating + (batLevel - bowlLevel), -4, 4);
}

const std::vector<int>& OutcomeModel::Weights(const std::string& bat, int tier) const {
  const CardDef* card = content_.Card(bat);
  auto table = content_.outcomes.tables.find(card ? card->table : "normal");
  if (table == content_.outcomes.tables.end()) table = content_.outcomes.tables.begin();
  // Tier -4 reads row 0 and tier 4 reads row 8, so a table needs nine rows.
  return table->second[std::clamp(tier, -4, 4) + 4];
}

// Weights pair with outcomes by position; an index past the outcome list makes at() throw.
Ball OutcomeModel::OutcomeAt(size_t index) const {
  const std::string& o = content_.outcomes.outcomes.at(index);
  if (o == "out") return Ball{0, true};
  return Ball{std::stoi(o), false};
}

Ball OutcomeModel::Resolve(const std::string& bat, int batLevel, const std::string& bowl, int bowlLevel,
                           Rng& rng) const {
  int index = rng.Weighted(Weights(bat, Tier(bat, batLevel, bowl, bowlLevel)));
  return index < 0 ? Ball{0, false} : OutcomeAt(static_cast<size_t>(index));
}

// A wicket adds weight but no runs: weights 1, 1, 2 for 0, 4 and out give 4 / 4 = 1 run.
double OutcomeModel::ExpectedRuns(const std::string& bat, int batLevel, const std::string& bowl,
                                  int bowlLevel) const {
  const auto& w = Weights(bat, Tier(bat, batLevel, bowl, bowlLevel));
  double total = 0, runs = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    total += w[i];
    runs += w[i] * OutcomeAt(i).runs;
  }
  return total > 0 ? runs / total : 0.0;
}

double OutcomeModel::OutChance(const std::string& bat, int batLevel, const std::string& bowl,
                               int bowlLevel) const {
  const auto& w = Weights(bat, Tier(bat, batLevel, bowl, bowlLevel));
  double total = 0, out = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    total += w[i];
    if (OutcomeAt(i).wicket) out += w[i];
  }
  return total > 0 ? out / total : 0.0;
}

void Match::Start(const std::string& firstBatsman, const std::string& firstBowler) {
  current_ = 0;
  innings_[0] = Innings{1, firstBatsman, firstBowler, 0, 0, 0};
  // Both innings are filled in here, so NextInnings only has to move the index.
  innings_[1] = Innings{2, firstBowler, firstBatsman, 0, 0, 0};
}

void Match::Play(const Ball& ball) {
  if (InningsOver()) throw std::logic_error("the innings is over");
  Innings& in = innings_[current_];
  in.balls += 1;
  in.runs += ball.runs;
  if (ball.wicket) in.wickets += 1;
}

bool Match::InningsOver() const {
  const Innings& in = innings_[current_];
  if (in.wickets >= 1 || in.balls >= ballsPerInnings_) return true;
  // A level score does not end the chase: after 12 runs, 12 plays on and 13 stops.
  return current_ == 1 && in.runs > innings_[0].runs;
}

bool Match::MatchOver() const { return current_ == 1 && InningsOver(); }

void Match::NextInnings() {
  if (current_ != 0 || !InningsOver()) throw std::logic_error("the first innings is not over");
  current_ = 1;
}

std::optional<int> Match::Target() const {
  if (current_ == 0 && !InningsOver()) return std::nullopt;
  return innings_[0].runs + 1;
}

Match::Result Match::Outcome() const {
  if (!MatchOver()) return Result::Undecided;
  if (innings_[1].runs > innings_[0].runs) return Result::SecondBattingWon;
  if (innings_[1].runs < innings_[0].runs) return Result::FirstBattingWon;
  return Result::Tie;
}

std::string Match::Winner() const {
  switch (Outcome()) {
    case Result::FirstBattingWon:
      return innings_[0].batsmanId;
    case Result::SecondBattingWon:
      return innings_[1].batsmanId;
    default:
      return "";
  }
}

}  // namespace pfserver::cricket
