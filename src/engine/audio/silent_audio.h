#pragma once
// Audio that makes no sound and remembers what it was asked: for tests and headless runs.
#include <string>
#include <vector>

#include "engine/audio/audio.h"

namespace engine {

class SilentAudio final : public Audio {
 public:
  void PlayMusic(std::string_view name, bool loop = true) override {
    music = name;
    musicLoops = loop;
    musicPlaying = true;
  }
  void StopMusic() override { musicPlaying = false; }
  void PlayEffect(std::string_view name, float volume = 1) override {
    if (!effectsMuted) effects.emplace_back(name);
  }
  void StopAllEffects() override { ++effectStops; }
  void SetMusicMuted(bool muted) override { musicMuted = muted; }
  void SetEffectsMuted(bool muted) override { effectsMuted = muted; }
  bool MusicMuted() const override { return musicMuted; }
  bool EffectsMuted() const override { return effectsMuted; }

  std::string music;  // the last music asked for
  bool musicLoops = false;
  bool musicPlaying = false;
  std::vector<std::string> effects;  // effects played while not muted, in order
  int effectStops = 0;
  bool musicMuted = false;
  bool effectsMuted = false;
};

}  // namespace engine
