#include "engine/sdl/sdl_audio.h"

#include <SDL2/SDL.h>

#include <cstring>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/sdl/sound_mixer.h"

namespace engine {

namespace {

// The game's sounds are 16-bit mono at 22050 Hz: the device is asked for that, so they play as read, and SDL
// converts for the hardware. A file of another kind is converted once as it loads.
constexpr int kRate = 22050;
constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
constexpr Uint8 kChannels = 1;
constexpr Uint16 kBufferFrames = 512;  // about 23 ms

// A WAV file's samples in the device's format, or null (and the reason in SDL_GetError).
std::shared_ptr<const SoundSamples> LoadWav(const std::string& file) {
  SDL_AudioSpec stored;  // the file's own format
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file.c_str(), &stored, &data, &bytes)) return nullptr;
  auto out = std::make_shared<SoundSamples>();
  SDL_AudioCVT cvt;
  const int built =
      SDL_BuildAudioCVT(&cvt, stored.format, stored.channels, stored.freq, kFormat, kChannels, kRate);
  if (built < 0) {
    SDL_FreeWAV(data);
    return nullptr;
  }
  if (built == 0) {
    out->resize(bytes / sizeof(std::int16_t));
    std::memcpy(out->data(), data, out->size() * sizeof(std::int16_t));
  } else {
    std::vector<Uint8> work(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(work.data(), data, bytes);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(bytes);
    if (SDL_ConvertAudio(&cvt) != 0) {
      SDL_FreeWAV(data);
      return nullptr;
    }
    out->resize(static_cast<std::size_t>(cvt.len_cvt) / sizeof(std::int16_t));
    std::memcpy(out->data(), work.data(), out->size() * sizeof(std::int16_t));
  }
  SDL_FreeWAV(data);
  return out;
}

}  // namespace

struct SdlAudio::Device {
  SDL_AudioDeviceID id = 0;
  SoundMixer mixer;
  std::shared_ptr<const SoundSamples> music;  // kept here too, so it is let go outside the device's thread
  std::map<std::string, std::shared_ptr<const SoundSamples>, std::less<>> effects;

  static void Fill(void* self, Uint8* stream, int len) {
    static_cast<Device*>(self)->mixer.Mix(reinterpret_cast<std::int16_t*>(stream),
                                          len / static_cast<int>(sizeof(std::int16_t) * kChannels),
                                          kChannels);
  }
  // Runs `f` on the mixer while the device's thread waits.
  template <class F>
  auto Locked(F&& f) {
    struct Lock {
      SDL_AudioDeviceID id;
      ~Lock() { SDL_UnlockAudioDevice(id); }
    };
    SDL_LockAudioDevice(id);
    Lock lock{id};
    return f(mixer);
  }
};

SdlAudio::SdlAudio(Assets& assets, bool openNow) : assets_(assets) {
  if (openNow) Open();
}

void SdlAudio::Open() {
  if (tried_) return;
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::Warn("no sound: {}", SDL_GetError());
    return;
  }
  subsystem_ = true;
  auto device = std::make_unique<Device>();
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = kFormat;
  want.channels = kChannels;
  want.samples = kBufferFrames;
  want.callback = &Device::Fill;
  want.userdata = device.get();
  SDL_AudioSpec have{};
  device->id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device->id == 0) {
    log::Warn("no sound device, playing in silence: {}", SDL_GetError());
    return;
  }
  device_ = std::move(device);
  device_->Locked([&](SoundMixer& m) { m.SetMusicVolume(musicMuted_ ? 0.f : 1.f); });
  SDL_PauseAudioDevice(device_->id, 0);
  // Music asked for before the device opened starts now.
  if (!musicName_.empty()) {
    std::string name = std::move(musicName_);
    musicName_.clear();
    PlayMusic(name, musicLoops_);
  }
}

SdlAudio::~SdlAudio() {
  if (device_) SDL_CloseAudioDevice(device_->id);  // waits for the device's thread
  device_.reset();
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::WarnMissing(std::string_view name) {
  if (missing_.insert(std::string(name)).second) log::Warn("sound \"{}\" not found", name);
}

void SdlAudio::PlayMusic(std::string_view name, bool loop) {
  if (name == musicName_ && MusicPlaying()) return;
  musicName_ = name;
  musicLoops_ = loop;
  if (!device_) return;
  std::shared_ptr<const SoundSamples> old = std::move(device_->music);
  device_->Locked([](SoundMixer& m) { m.StopMusic(); });
  old.reset();
  auto file = assets_.ResolveSound(name);
  if (!file) {
    WarnMissing(name);
    return;
  }
  auto samples = LoadWav(file->string());
  if (!samples) {
    log::Warn("cannot load music {}: {}", file->string(), SDL_GetError());
    return;
  }
  device_->music = samples;
  device_->Locked([&](SoundMixer& m) { m.SetMusic(std::move(samples), loop); });
}

bool SdlAudio::MusicPlaying() const {
  return device_ && device_->Locked([](SoundMixer& m) { return m.MusicPlaying(); });
}

void SdlAudio::StopMusic() {
  musicName_.clear();
  if (!device_) return;
  device_->Locked([](SoundMixer& m) { m.StopMusic(); });
  device_->music.reset();
}

void SdlAudio::PlayEffect(std::string_view name, float volume) {
  if (!device_ || effectsMuted_) return;
  auto it = device_->effects.find(name);
  if (it == device_->effects.end()) {
    auto file = assets_.ResolveSound(name);
    if (!file) {
      WarnMissing(name);
      return;
    }
    auto samples = LoadWav(file->string());
    if (!samples) {
      log::Warn("cannot load effect {}: {}", file->string(), SDL_GetError());
      return;
    }
    it = device_->effects.emplace(std::string(name), std::move(samples)).first;
  }
  device_->Locked([&](SoundMixer& m) { m.PlayEffect(it->second, Clamp01(volume)); });
}

void SdlAudio::StopAllEffects() {
  if (device_) device_->Locked([](SoundMixer& m) { m.StopEffects(); });
}

void SdlAudio::SetMusicMuted(bool muted) {
  musicMuted_ = muted;
  // The music keeps playing silently, so unmuting picks it up where it would be.
  if (device_) device_->Locked([&](SoundMixer& m) { m.SetMusicVolume(muted ? 0.f : 1.f); });
}

void SdlAudio::SetEffectsMuted(bool muted) {
  effectsMuted_ = muted;
  if (muted) StopAllEffects();
}

}  // namespace engine
