#pragma once
// The screens of the match scene, each built by its own function, and what the scene wires between them.
#include <memory>

#include "engine/scene/node.h"

namespace foundation {
class GameStartTweenHandler;
struct MatchMakingConfig;
}  // namespace foundation
namespace Orvane::UI {
class GameOverStatusPanel;
class HUDScript;
}  // namespace Orvane::UI

namespace Tessaro::Pitchfall {

class PitchfallGameManager;
class UIPanelManagerScript;
class GamePlayManager;
class CardSelectionPanelScript;
class LoadingPanelUIManager;
class GameOverResultPanelScript;
class InningsBreakScript;

namespace screen {

// The lobby's panels, the matchmaking screen and the connection marks, on `root`; fills the lobby flow's
// references.
void BuildLobby(engine::Node& root, UIPanelManagerScript& lobby);
void BuildLobbyOverlays(engine::Node& root, UIPanelManagerScript& lobby);
// The deck screen.
CardSelectionPanelScript& BuildDeck(engine::Node& root, UIPanelManagerScript& lobby);
// The match screen under `gamePanel`: HUD, scoreboard, toss, calls, showdown, the hand, tutorial and the quit
// panel; fills the director's references and returns the slide handler of the hand and the score card.
foundation::GameStartTweenHandler& BuildMatch(engine::Node& gamePanel, GamePlayManager& director,
                                              UIPanelManagerScript& lobby, PitchfallGameManager& manager);
InningsBreakScript& BuildInningsBreak(engine::Node& root, Orvane::UI::HUDScript& hud);
GameOverResultPanelScript& BuildResult(engine::Node& root, Orvane::UI::HUDScript& hud);
Orvane::UI::GameOverStatusPanel& BuildBanner(engine::Node& root);
LoadingPanelUIManager& BuildLoading(engine::Node& root);

}  // namespace screen
}  // namespace Tessaro::Pitchfall
