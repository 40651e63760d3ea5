#pragma once
#include "legacy_match/hud/game_play_ui_view.h"

namespace com::tessarogames::game::v2 {

// The whole legacy HUD with its hand, drop places, timers, score strip, prompts, hints and result banner.
GamePlayUIView& BuildGamePlayUI(engine::Node& parent);

}  // namespace com::tessarogames::game::v2
