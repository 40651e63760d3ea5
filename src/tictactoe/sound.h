#pragma once
// Plays a named effect through the scene's audio, when there is one.
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "engine/scene/runtime.h"

namespace TicTacToe {

inline void PlayEffect(const engine::Component& from, std::string_view name) {
  if (auto* audio = from.GetRuntime().Service<engine::Audio>()) audio->PlayEffect(name);
}

}  // namespace TicTacToe
