#pragma once
// Game events about the sign-in and the hub's data that the platform client raises or listens to.
#include <string>

#include "foundation/events/event_manager.h"

namespace foundation {

// A Google sign-in succeeded; Token is the platform access token just stored.
struct OnGoogleSignInSuccess : GameEvent {
  PF_GAME_EVENT(OnGoogleSignInSuccess)
  std::string Token;
};

// The sign-in screen has finished handling a Google sign-in.
struct OnGoogleSignInSucceeded : GameEvent {
  PF_GAME_EVENT(OnGoogleSignInSucceeded)
};

// A match scene is about to unload and the hub should reload its data.
struct OnSceneReloaded : GameEvent {
  PF_GAME_EVENT(OnSceneReloaded)
};

// The hub may show its welcome tutorial.
struct TutorialWelcomeEvent : GameEvent {
  PF_GAME_EVENT(TutorialWelcomeEvent)
};

}  // namespace foundation
