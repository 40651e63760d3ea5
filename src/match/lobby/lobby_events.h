#pragma once
// Game events of the match lobby whose payload is a realtime record.
#include "foundation/events/event_manager.h"
#include "platform/realtime/game_state.h"

namespace Tessaro::Pitchfall {

// A state message arrived while the platform phase is "idle": both players may be listed.
struct OnGetGameStateEvent : foundation::GameEvent {
  PF_GAME_EVENT(OnGetGameStateEvent)
  Orvane::Realtime::GameStateMessage gameStateMessage;
};

}  // namespace Tessaro::Pitchfall
