#pragma once
// Every scene of the game by name, and the one the game starts in.
#include <string>

namespace engine {
class SceneManager;
}

namespace app {

void RegisterScenes(engine::SceneManager& scenes);
std::string FirstScene();

}  // namespace app
