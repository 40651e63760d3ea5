#pragma once
// Music and effects through SDL's own sound device and the game's mixer (SoundMixer), by name through
// Assets::ResolveSound. Without a sound device it logs once and plays on in silence; nothing here throws.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/audio/audio.h"

namespace engine {

class Assets;

class SdlAudio final : public Audio {
 public:
  // With `openNow` false the device opens at Open(): until then effects are dropped and the music asked
  // for is remembered, and starts then.
  explicit SdlAudio(Assets& assets, bool openNow = true);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void PlayMusic(std::string_view name, bool loop = true) override;
  void StopMusic() override;
  void PlayEffect(std::string_view name, float volume = 1) override;
  void StopAllEffects() override;
  void SetMusicMuted(bool muted) override;
  void SetEffectsMuted(bool muted) override;
  bool MusicMuted() const override { return musicMuted_; }
  bool EffectsMuted() const override { return effectsMuted_; }

  // Opens the sound device once; later calls do nothing.
  void Open();
  bool DeviceOpen() const { return device_ != nullptr; }
  // Whether music is coming out of the device now.
  bool MusicPlaying() const;
  // The music playing now (kept while muted, so unmuting carries on), empty when none.
  const std::string& CurrentMusic() const { return musicName_; }

 private:
  // The open device, its mixer and the sounds loaded for it.
  struct Device;
  void WarnMissing(std::string_view name);

  Assets& assets_;
  bool tried_ = false;
  bool subsystem_ = false;
  bool musicLoops_ = true;
  bool musicMuted_ = false;
  bool effectsMuted_ = false;
  std::string musicName_;
  std::unique_ptr<Device> device_;
  std::set<std::string, std::less<>> missing_;
};

}  // namespace engine
