#pragma once
// The match's named sounds through the runtime's audio service; nothing plays while none is installed.
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/scene/runtime.h"

namespace Tessaro::Pitchfall::sound {

inline engine::Audio* Service() {
  return engine::Runtime::HasCurrent() ? engine::Runtime::Current().Service<engine::Audio>() : nullptr;
}
inline void PlayOneShot(std::string_view effect) {
  if (auto* audio = Service()) audio->PlayEffect(effect);
}
inline void StopAllEffects() {
  if (auto* audio = Service()) audio->StopAllEffects();
}
// A loop such as the crowd's hum goes on the music channel: one effect can't loop.
inline void PlayLoop(std::string_view clip) {
  if (auto* audio = Service()) audio->PlayMusic(clip, true);
}
inline void StopMusic() {
  if (auto* audio = Service()) audio->StopMusic();
}

}  // namespace Tessaro::Pitchfall::sound
