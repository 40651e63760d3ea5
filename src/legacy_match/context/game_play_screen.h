#pragma once
// The legacy match screen: its bootstrap over the match view, the HUD, the emoji chat and the scorecard.
#include "legacy_match/context/game_play_context.h"

namespace com::tessarogames::game::v2 {

GamePlayBootStrap& BuildGamePlayScreen(engine::Node& parent);

}  // namespace com::tessarogames::game::v2
