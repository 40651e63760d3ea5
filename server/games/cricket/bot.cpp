/*
 * Scores every card in hand by its average result against all content cards of the opposite kind,
 * since the opponent's actual card is unknown. PickBatting keeps the highest score and PickBowling
 * the lowest, both pricing a wicket through WicketCost.
 */
#include "server/games/cricket/bot.h"

#include <limits>

namespace pfserver::cricket {

// With 6 balls left a wicket costs 1.3 * 5 + 2.0 = 8.5 runs. If 25 are needed from those 6, more
// than 4 * 6, it drops to 1.0.
double Bot::WicketCost(int ballsLeft, int runsNeeded) {
  double cost = 1.3 * std::max(0, ballsLeft - 1) + 2.0;
  // Needing far more than the balls can give, a chasing batsman has nothing left to lose.
  if (runsNeeded > 0 && runsNeeded > 4 * ballsLeft) cost = 1.0;
  return cost;
}

std::string Bot::PickBatting(const std::vector<HandCard>& hand, int opponentLevel, int ballsLeft,
                             int runsNeeded, Rng& rng) const {
  // Stays empty when the hand is empty, so the caller must check before playing it.
  std::string best;
  double bestScore = -std::numeric_limits<double>::infinity();
  double cost = WicketCost(ballsLeft, runsNeeded);
  for (const auto& card : hand) {
    double runs = 0, out = 0;
    int n = 0;
    for (const auto& other : content_.cards) {
      if (other.batting()) continue;
      runs += model_.ExpectedRuns(card.code, card.level, other.code, opponentLevel);
      out += model_.OutChance(card.code, card.level, other.code, opponentLevel);
      ++n;
    }
    if (n == 0) continue;
    // The random term shifts a score by at most 0.3 runs, so near-equal cards vary.
    double score = runs / n - cost * out / n + (rng.Unit() - 0.5) * 0.6;
    if (score > bestScore) {
      bestScore = score;
      best = card.id;
    }
  }
  return best;
}

std::string Bot::PickBowling(const std::vector<HandCard>& hand, int opponentLevel, int ballsLeft,
                             int runsNeeded, Rng& rng) const {
  std::string best;
  double bestScore = std::numeric_limits<double>::infinity();
  double cost = WicketCost(ballsLeft, runsNeeded);
  for (const auto& card : hand) {
    double runs = 0, out = 0;
    int n = 0;
    for (const auto& other : content_.cards) {
      if (!other.batting()) continue;
      runs += model_.ExpectedRuns(other.code, opponentLevel, card.code, card.level);
      out += model_.OutChance(other.code, opponentLevel, card.code, card.level);
      ++n;
    }
    if (n == 0) continue;
    // A likely wicket lowers the score, which favours the bowler here.
    double score = runs / n - cost * out / n + (rng.Unit() - 0.5) * 0.6;
    if (score < bestScore) {
      bestScore = score;
      best = card.id;
    }
  }
  return best;
}

}  // namespace pfserver::cricket
