#include "app/scene_list.h"

#include "engine/scene/scene.h"
#include "hub/sign_in/login_screen.h"
#include "match/pitchfall_scene.h"
#include "tictactoe/tictactoe_scene.h"

namespace app {

void RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register("StartScene_Portrait", [](engine::Scene& scene) { hub::BuildLoginScreen(scene.Root()); });
  scenes.Register(Tessaro::Pitchfall::kSceneName,
                  [](engine::Scene& scene) { Tessaro::Pitchfall::BuildPitchfallScene(scene); });
  scenes.Register(TicTacToe::kSceneName, [](engine::Scene& scene) { TicTacToe::BuildTicTacToeScene(scene); });
}

std::string FirstScene() { return "StartScene_Portrait"; }

}  // namespace app
