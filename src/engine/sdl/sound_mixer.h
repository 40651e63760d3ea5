#pragma once
// The game's own mixer: one music track and up to kVoices effects, all 16-bit mono at the device's rate,
// summed into the device's buffer. It knows nothing of the device: the caller locks it around every call
// but Mix, which the device's thread makes.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

using SoundSamples = std::vector<std::int16_t>;

class SoundMixer {
 public:
  static constexpr int kVoices = 16;

  // Replaces the music; a looping track starts over at its end, another stops there.
  void SetMusic(std::shared_ptr<const SoundSamples> samples, bool loop);
  void StopMusic() { music_ = {}; }
  // Muted music keeps its place, so unmuting carries on where it would be.
  void SetMusicVolume(float volume) { musicVolume_ = volume; }
  bool MusicPlaying() const;

  // Starts an effect at `volume` (0 to 1); with every voice busy the one started first makes way.
  void PlayEffect(std::shared_ptr<const SoundSamples> samples, float volume);
  void StopEffects();
  int EffectsPlaying() const;

  // Sums what plays into `frames` frames of `channels` interleaved samples, each channel the same, and
  // moves everything on by that much. Silence where nothing plays.
  void Mix(std::int16_t* out, int frames, int channels);

 private:
  struct Voice {
    std::shared_ptr<const SoundSamples> samples;
    std::size_t at = 0;
    int gain = 0;  // out of kUnity
    bool loop = false;
    unsigned started = 0;
  };
  static constexpr int kUnity = 1 << 11;  // seventeen full-scale sums stay inside 32 bits
  static int Gain(float volume);
  // Adds the voice's next `frames` samples to `sum`; false once it has ended.
  static bool Add(Voice& v, std::int32_t* sum, int frames, int gain);

  Voice music_;
  float musicVolume_ = 1;
  Voice effects_[kVoices];
  unsigned started_ = 0;
  std::vector<std::int32_t> sum_;
};

}  // namespace engine
