#pragma once
#include "legacy_match/hand/game_play_card_view.h"

namespace com::tessarogames::game::v2 {

// One hand card: level background and top strip, picture, name, level name and shot icon, with its pointer
// input. A template: each call builds a new card under `parent`.
GamePlayCardView& BuildHandCard(engine::Node& parent);

}  // namespace com::tessarogames::game::v2
