#include "app/scene_list.h"

#include "engine/scene/scene.h"
#include "hub/screens.h"
#include "match/pitchfall_scene.h"
#include "tictactoe/tictactoe_scene.h"

namespace app {

void RegisterScenes(engine::SceneManager& scenes) {
  // The hub is one scene under two names: the start of every launch, and the reload after a token renewal.
  scenes.Register("StartScene_Portrait", hub::BuildStartScene);
  scenes.Register("StartScene_Portrait_Main", hub::BuildStartScene);
  scenes.Register(Tessaro::Pitchfall::kSceneName,
                  [](engine::Scene& scene) { Tessaro::Pitchfall::BuildPitchfallScene(scene); });
  scenes.Register(TicTacToe::kSceneName, [](engine::Scene& scene) { TicTacToe::BuildTicTacToeScene(scene); });
}

std::string FirstScene() { return "StartScene_Portrait"; }

}  // namespace app
