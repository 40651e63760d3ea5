#include "engine/sdl/sdl_audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace engine {

// SDL_mixer and the codecs it pulls in are loaded when the sound device opens, which the host does after
// its first frame, so a launch doesn't wait for them.
struct MixerFunctions {
  int (*Init)(int);
  void (*Quit)();
  int (*OpenAudio)(int, Uint16, int, int);
  void (*CloseAudio)();
  int (*AllocateChannels)(int);
  Mix_Music* (*LoadMUS)(const char*);
  void (*FreeMusic)(Mix_Music*);
  int (*PlayMusic)(Mix_Music*, int);
  int (*HaltMusic)();
  int (*PlayingMusic)();
  int (*VolumeMusic)(int);
  Mix_Chunk* (*LoadWAV_RW)(SDL_RWops*, int);
  void (*FreeChunk)(Mix_Chunk*);
  int (*PlayChannelTimed)(int, Mix_Chunk*, int, int);
  int (*HaltChannel)(int);
  int (*Volume)(int, int);
};

namespace {

template <class F>
bool Bind(void* library, F& f, const char* name) {
  f = reinterpret_cast<F>(SDL_LoadFunction(library, name));
  return f != nullptr;
}

// Null when the library or one of its functions is missing. Loaded once and kept for the process.
const MixerFunctions* LoadMixer() {
  static const MixerFunctions* loaded = []() -> const MixerFunctions* {
    void* library = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
    if (!library) return nullptr;
    static MixerFunctions m;
    const bool all =
        Bind(library, m.Init, "Mix_Init") && Bind(library, m.Quit, "Mix_Quit") &&
        Bind(library, m.OpenAudio, "Mix_OpenAudio") && Bind(library, m.CloseAudio, "Mix_CloseAudio") &&
        Bind(library, m.AllocateChannels, "Mix_AllocateChannels") &&
        Bind(library, m.LoadMUS, "Mix_LoadMUS") && Bind(library, m.FreeMusic, "Mix_FreeMusic") &&
        Bind(library, m.PlayMusic, "Mix_PlayMusic") && Bind(library, m.HaltMusic, "Mix_HaltMusic") &&
        Bind(library, m.PlayingMusic, "Mix_PlayingMusic") &&
        Bind(library, m.VolumeMusic, "Mix_VolumeMusic") && Bind(library, m.LoadWAV_RW, "Mix_LoadWAV_RW") &&
        Bind(library, m.FreeChunk, "Mix_FreeChunk") &&
        Bind(library, m.PlayChannelTimed, "Mix_PlayChannelTimed") &&
        Bind(library, m.HaltChannel, "Mix_HaltChannel") && Bind(library, m.Volume, "Mix_Volume");
    if (all) return &m;
    SDL_UnloadObject(library);
    return nullptr;
  }();
  return loaded;
}

}  // namespace

struct SdlAudio::Chunk {
  const MixerFunctions* mixer = nullptr;
  Mix_Chunk* chunk = nullptr;
  ~Chunk() {
    if (chunk) mixer->FreeChunk(chunk);
  }
};

struct SdlAudio::Music {
  const MixerFunctions* mixer = nullptr;
  Mix_Music* music = nullptr;
  ~Music() {
    if (music) mixer->FreeMusic(music);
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
  mixer_ = LoadMixer();
  if (!mixer_) {
    log::Warn("no sound: SDL_mixer could not be loaded: {}", SDL_GetError());
    return;
  }
  mixer_->Init(MIX_INIT_OGG);
  if (mixer_->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log::Warn("no sound device, playing in silence: {}", SDL_GetError());
    return;
  }
  open_ = true;
  mixer_->AllocateChannels(16);
  // Music asked for before the device opened starts now.
  if (!musicName_.empty()) {
    std::string name = std::move(musicName_);
    musicName_.clear();
    PlayMusic(name, musicLoops_);
  }
}

SdlAudio::~SdlAudio() {
  if (open_) {
    mixer_->HaltMusic();
    mixer_->HaltChannel(-1);
    music_.reset();
    chunks_.clear();
    mixer_->CloseAudio();
  }
  if (mixer_) mixer_->Quit();
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::WarnMissing(std::string_view name) {
  if (missing_.insert(std::string(name)).second) log::Warn("sound \"{}\" not found", name);
}

void SdlAudio::PlayMusic(std::string_view name, bool loop) {
  if (name == musicName_ && open_ && mixer_->PlayingMusic()) return;
  musicName_ = name;
  musicLoops_ = loop;
  if (!open_) return;
  mixer_->HaltMusic();
  music_.reset();
  auto file = assets_.ResolveSound(name);
  if (!file) {
    WarnMissing(name);
    return;
  }
  auto m = std::make_unique<Music>();
  m->mixer = mixer_;
  m->music = mixer_->LoadMUS(file->string().c_str());
  if (!m->music) {
    log::Warn("cannot load music {}: {}", file->string(), SDL_GetError());
    return;
  }
  mixer_->VolumeMusic(musicMuted_ ? 0 : MIX_MAX_VOLUME);
  if (mixer_->PlayMusic(m->music, loop ? -1 : 1) != 0) log::Warn("cannot play music: {}", SDL_GetError());
  music_ = std::move(m);
}

bool SdlAudio::MusicPlaying() const { return open_ && music_ && mixer_->PlayingMusic() != 0; }

void SdlAudio::StopMusic() {
  musicName_.clear();
  if (!open_) return;
  mixer_->HaltMusic();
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
    c->mixer = mixer_;
    c->chunk = mixer_->LoadWAV_RW(SDL_RWFromFile(file->string().c_str(), "rb"), 1);
    if (!c->chunk) {
      log::Warn("cannot load effect {}: {}", file->string(), SDL_GetError());
      return;
    }
    it = chunks_.emplace(std::string(name), std::move(c)).first;
  }
  int channel = mixer_->PlayChannelTimed(-1, it->second->chunk, 0, -1);
  if (channel >= 0) mixer_->Volume(channel, static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)));
}

void SdlAudio::StopAllEffects() {
  if (open_) mixer_->HaltChannel(-1);
}

void SdlAudio::SetMusicMuted(bool muted) {
  musicMuted_ = muted;
  // The music keeps playing silently, so unmuting picks it up where it would be.
  if (open_) mixer_->VolumeMusic(muted ? 0 : MIX_MAX_VOLUME);
}

void SdlAudio::SetEffectsMuted(bool muted) {
  effectsMuted_ = muted;
  if (muted) StopAllEffects();
}

}  // namespace engine
