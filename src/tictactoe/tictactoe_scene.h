#pragma once
// The tic-tac-toe scene, which the hub loads additively over itself from the game carousel: the realtime
// manager, the board controller and the lobby flow first, then the lobby's panels, the game screen, and the
// overlays (result banner, pause, exit confirmation, the loading page back to the hub).
namespace engine {
class Scene;
}

namespace TicTacToe {

inline constexpr const char* kSceneName = "TicTacToe";

void BuildTicTacToeScene(engine::Scene& scene);

}  // namespace TicTacToe
