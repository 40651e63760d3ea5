#pragma once
// Scenes that show one screen of the foundation each, for looking at them with the drive tool:
// `scene Preview/Wheel`. They are registered by the drive tool only, never by the game.
namespace engine {
class SceneManager;
}

namespace drive {

void RegisterPreviews(engine::SceneManager& scenes);

}  // namespace drive
