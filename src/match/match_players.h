#pragma once
// Who is who on the match screens: the local player is the HUD's first player card and the opponent its
// second; any other player is looked up among the game model's players.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "match/cutscene/cutscene_ports.h"
#include "platform/realtime/game_state.h"

namespace Tessaro::Pitchfall {

std::optional<Orvane::Realtime::Player> LocalPlayer();
std::optional<Orvane::Realtime::Player> OpponentPlayer();
// The name of the game model's player with that id; empty when the id is none of them.
std::string PlayerName(std::string_view id);
const Orvane::Realtime::Player* FindPlayer(std::string_view id);
// The same answers for the ball cut-scenes.
std::shared_ptr<const MatchRoster> SceneRoster();

}  // namespace Tessaro::Pitchfall
