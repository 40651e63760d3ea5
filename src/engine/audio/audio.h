#pragma once
// Named music and effects ("Bat hitting Ball sound", "CrowdApplause_01"), muted separately. Without a sound
// device the game plays on in silence.
#include <string_view>

namespace engine {

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void PlayMusic(std::string_view name, bool loop = true) = 0;
  virtual void StopMusic() = 0;
  virtual void PlayEffect(std::string_view name, float volume = 1) = 0;
  virtual void StopAllEffects() = 0;
  virtual void SetMusicMuted(bool muted) = 0;
  virtual void SetEffectsMuted(bool muted) = 0;
  virtual bool MusicMuted() const = 0;
  virtual bool EffectsMuted() const = 0;
};

}  // namespace engine
