#pragma once
// The computer opponent's choices. It sees what a player sees: its own hand and the score, never the
// other player's card before the ball.
#include <string>
#include <vector>

#include "server/games/cricket/rules.h"

namespace pfserver::cricket {

struct HandCard {
  std::string id, code;
  int level = 1;
};

class Bot {
 public:
  Bot(const OutcomeModel& model, const Content& content) : model_(model), content_(content) {}
  // runsNeeded is 0 when there is no target yet (the first innings).
  std::string PickBatting(const std::vector<HandCard>& hand, int opponentLevel, int ballsLeft, int runsNeeded,
                          Rng& rng) const;
  std::string PickBowling(const std::vector<HandCard>& hand, int opponentLevel, int ballsLeft, int runsNeeded,
                          Rng& rng) const;
  std::string CallToss(Rng& rng) const { return rng.Uniform(0, 1) ? "heads" : "tails"; }
  std::string ChooseInnings(Rng& rng) const { return rng.Uniform(0, 2) ? "bowl_first" : "bat_first"; }

 private:
  // How many runs a wicket costs now: the runs the remaining balls would have brought.
  static double WicketCost(int ballsLeft, int runsNeeded);
  const OutcomeModel& model_;
  const Content& content_;
};

}  // namespace pfserver::cricket
