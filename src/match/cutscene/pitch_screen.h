#pragma once
// Builds the pitch of the match scene: the floodlit ground seen through the gameplay camera, the three
// figures, both sets of stumps, the ball and its timelines, and the batsman's caption; returns the view
// that plays each ball. The match scene then hands the view its roster and slide tweens, and calls Refresh
// with every innings entity.
#include <string>
#include <vector>

#include "match/cutscene/cutscene_controller_view.h"

namespace Tessaro::Pitchfall {

// The kits of the local player's side and of the opponent's.
Kit PlayerKit();
Kit OpponentKit();

// The batting and the bowling cards of the stored card catalogue, each name once; empty while none is stored.
struct CardNames {
  std::vector<std::string> batting, bowling;
};
CardNames StoredCardNames();

// Ball timelines for every pair of these cards.
com::tessarogames::game::v2::CutsceneControllerView& BuildPitch(engine::Node& parent,
                                                                const std::vector<std::string>& battingCards,
                                                                const std::vector<std::string>& bowlingCards);
// With the cards of the stored catalogue, or those of the game's art set while it has none.
com::tessarogames::game::v2::CutsceneControllerView& BuildPitch(engine::Node& parent);

}  // namespace Tessaro::Pitchfall
