#include "engine/sdl/sdl_audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace engine {

struct SdlAudio::Chunk {
  Mix_Chunk* chunk = nullptr;
  ~Chunk() {
    if (chunk) Mix_FreeChunk(chunk);
  }
};

struct SdlAudio::Music {
  Mix_Music* music = nullptr;
  ~Music() {
    if (music) Mix_FreeMusic(music);
  }
};

SdlAudio::SdlAudio(Assets& assets) : assets_(assets) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::Warn("no sound: {}", SDL_GetError());
    return;
  }
  subsystem_ = true;
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log::Warn("no sound device, playing in silence: {}", Mix_GetError());
    return;
  }
  open_ = true;
  Mix_AllocateChannels(16);
}

SdlAudio::~SdlAudio() {
  if (open_) {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    music_.reset();
    chunks_.clear();
    Mix_CloseAudio();
  }
  if (subsystem_) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void SdlAudio::WarnMissing(std::string_view name) {
  if (missing_.insert(std::string(name)).second) log::Warn("sound \"{}\" not found", name);
}

void SdlAudio::PlayMusic(std::string_view name, bool loop) {
  if (name == musicName_ && open_ && Mix_PlayingMusic()) return;
  musicName_ = name;
  if (!open_) return;
  Mix_HaltMusic();
  music_.reset();
  auto file = assets_.ResolveSound(name);
  if (!file) {
    WarnMissing(name);
    return;
  }
  auto m = std::make_unique<Music>();
  m->music = Mix_LoadMUS(file->string().c_str());
  if (!m->music) {
    log::Warn("cannot load music {}: {}", file->string(), Mix_GetError());
    return;
  }
  Mix_VolumeMusic(musicMuted_ ? 0 : MIX_MAX_VOLUME);
  if (Mix_PlayMusic(m->music, loop ? -1 : 1) != 0) log::Warn("cannot play music: {}", Mix_GetError());
  music_ = std::move(m);
}

void SdlAudio::StopMusic() {
  musicName_.clear();
  if (!open_) return;
  Mix_HaltMusic();
  music_.reset();
}

void SdlAudio::PlayEffect(std::string_view name, float volume) {
  if (!open_ || effectsMuted_) return;
  auto it = chunks_.find(name);
  if (it == chunks_.end()) {
    auto file = assets_.ResolveSound(name);
    if (!file) {
      WarnMissing(name);
      return;
    }
    auto c = std::make_unique<Chunk>();
    c->chunk = Mix_LoadWAV(file->string().c_str());
    if (!c->chunk) {
      log::Warn("cannot load effect {}: {}", file->string(), Mix_GetError());
      return;
    }
    it = chunks_.emplace(std::string(name), std::move(c)).first;
  }
  int channel = Mix_PlayChannel(-1, it->second->chunk, 0);
  if (channel >= 0) Mix_Volume(channel, static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)));
}

void SdlAudio::StopAllEffects() {
  if (open_) Mix_HaltChannel(-1);
}

void SdlAudio::SetMusicMuted(bool muted) {
  musicMuted_ = muted;
  // The music keeps playing silently, so unmuting picks it up where it would be.
  if (open_) Mix_VolumeMusic(muted ? 0 : MIX_MAX_VOLUME);
}

void SdlAudio::SetEffectsMuted(bool muted) {
  effectsMuted_ = muted;
  if (muted) StopAllEffects();
}

}  // namespace engine
