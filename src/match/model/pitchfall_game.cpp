/*
 * Creates the match model and sorts ball results into one list per innings, in order of arrival.
 * Filing goes by the innings number in the result, while reading goes by CurrentInnings.
 */
#include "match/model/pitchfall_game.h"

#include "engine/core/log.h"

namespace Tessaro::Pitchfall {

std::unique_ptr<PitchfallGame> PitchfallGame::InitGame(const Orvane::Realtime::Config& config) {
  auto game = std::make_unique<PitchfallGame>();
  game->Config = config;
  return game;
}

void PitchfallGame::SetShowdownResult(const ShowdownResult& result) {
  // A late ball of innings 1 still lands in Innings1Results even if CurrentInnings has already
  // moved to 2.
  switch (result.Data.innings.innings) {
    case 2:
      engine::log::Info("Adding to Innings2Result");
      Innings2Results.push_back(result);
      break;
    case 1:
      engine::log::Info("Adding to Innings1Result");
      Innings1Results.push_back(result);
      break;
    default:
      break;
  }
}

std::vector<ShowdownResult>& PitchfallGame::GetResultsForCurrentInnings() {
  engine::log::Info("CurrentInnings - {}", CurrentInnings.current);
  if (CurrentInnings.current == 2) return Innings2Results;
  if (CurrentInnings.current == 1) return Innings1Results;
  // Cleared on each such call, so nothing a caller added to the shared list earlier shows up
  // again.
  none_.clear();
  return none_;
}

}  // namespace Tessaro::Pitchfall
