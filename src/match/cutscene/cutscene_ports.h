#pragma once
// What the cut-scene needs from the rest of the match screen, which the match scene provides: the players of
// the game model and of the HUD's two player cards.
#include <string_view>

#include "platform/realtime/game_state.h"

namespace Tessaro::Pitchfall {

class MatchRoster {
 public:
  virtual ~MatchRoster() = default;
  // Among the game model's players; nullptr when the id is not one of them.
  virtual const Orvane::Realtime::Player* FindPlayer(std::string_view id) const = 0;
  // The players shown on the HUD's first (the local player) and second (the opponent) player cards;
  // nullptr while a card shows nobody.
  virtual const Orvane::Realtime::Player* LocalPlayer() const = 0;
  virtual const Orvane::Realtime::Player* Opponent() const = 0;
};

}  // namespace Tessaro::Pitchfall
