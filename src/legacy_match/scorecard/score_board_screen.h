#pragma once
#include "legacy_match/scorecard/score_board_view.h"
#include "legacy_match/summary/match_summary_view.h"

namespace com::tessarogames::game::v2 {

// The summary page, hidden until the scorecard opens it.
MatchSummaryView& BuildMatchSummary(engine::Node& parent);
// The scorecard, waiting off screen to the left, with its summary page.
ScoreBoardView& BuildScoreBoard(engine::Node& parent);

}  // namespace com::tessarogames::game::v2
