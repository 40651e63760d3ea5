// Sound without speakers, and the system services.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "engine/assets/assets.h"
#include "engine/audio/silent_audio.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_system.h"
#include "engine/sdl/sound_mixer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A tenth of a second of 16-bit mono silence.
void WriteWav(const fs::path& file) {
  // 2205 samples, 4410 bytes.
  const std::uint32_t rate = 22050, samples = rate / 10, bytes = samples * 2;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  // The RIFF size counts what follows its own field: 4 bytes of "WAVE", 24 of format chunk and 8
  // of data header, 36 in all, plus the samples.
  u32(36 + bytes);
  out << "WAVEfmt ";
  // In order: chunk length, PCM, one channel, samples a second, bytes a second, bytes a frame,
  // bits a sample.
  u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  out << "data";
  u32(bytes);
  std::string zeros(bytes, '\0');
  out << zeros;
}

class AudioTest : public ::testing::Test {
 protected:
  // The assets are built from root, so root has to be declared before them. The sounds are written
  // only afterwards, so they must be looked up when asked for, not listed at construction.
  AudioTest()
      : root(fs::temp_directory_path() / ("pf_audio_" + std::to_string(::getpid()))), assets(root, nullptr) {
    fs::create_directories(root / "Sounds");
    WriteWav(root / "Sounds/Click.wav");
    WriteWav(root / "Sounds/Theme.wav");
  }
  ~AudioTest() override { fs::remove_all(root); }
  fs::path root;
  Assets assets;
};

// An effect played while muted is not recorded. Stopping clears the playing flag but leaves the
// last music's name to be checked.
TEST(SilentAudioTest, RemembersWhatWasAsked) {
  SilentAudio audio;
  audio.PlayMusic("Theme", false);
  audio.PlayEffect("Click");
  audio.SetEffectsMuted(true);
  audio.PlayEffect("Bat hitting Ball sound");
  audio.StopMusic();
  EXPECT_EQ(audio.music, "Theme");
  EXPECT_FALSE(audio.musicLoops);
  EXPECT_FALSE(audio.musicPlaying);
  EXPECT_EQ(audio.effects, (std::vector<std::string>{"Click"}));
  EXPECT_TRUE(audio.EffectsMuted());
  EXPECT_FALSE(audio.MusicMuted());
}

TEST_F(AudioTest, PlaysOnTheDummyDevice) {
  SdlAudio audio(assets);
  ASSERT_TRUE(audio.DeviceOpen());
  audio.PlayMusic("Theme");
  EXPECT_EQ(audio.CurrentMusic(), "Theme");
  audio.SetMusicMuted(true);
  EXPECT_TRUE(audio.MusicMuted());
  EXPECT_EQ(audio.CurrentMusic(), "Theme");  // muted music carries on silently
  audio.PlayEffect("Click", 0.5f);
  // A volume above 1 and names with no file must pass without failing; nothing is expected of them
  // beyond that.
  audio.PlayEffect("Click", 3);
  audio.PlayEffect("Missing");
  audio.PlayMusic("Missing");
  audio.SetEffectsMuted(true);
  audio.PlayEffect("Click");
  audio.StopAllEffects();
  audio.StopMusic();
  EXPECT_EQ(audio.CurrentMusic(), "");
  // The device's thread plays the tenth of a second through, and music that doesn't loop ends.
  audio.PlayMusic("Theme", false);
  EXPECT_TRUE(audio.MusicPlaying());
  // Waits up to 200 * 10 ms = 2 s for a sound of 0.1 s, and leaves as soon as it ends. The music
  // is still muted from above, so this also shows that muted music runs to its end.
  for (int i = 0; i < 200 && audio.MusicPlaying(); ++i) SDL_Delay(10);
  EXPECT_FALSE(audio.MusicPlaying());
}

// The host opens the device after its first frame: the music asked for before then starts at the open,
// and music stopped before then doesn't.
TEST_F(AudioTest, MusicAskedForBeforeTheDeviceOpensStartsWhenItDoes) {
  {
    // The second argument keeps the device closed until Open.
    SdlAudio audio(assets, false);
    EXPECT_FALSE(audio.DeviceOpen());
    audio.PlayEffect("Click");
    audio.PlayMusic("Theme", false);
    EXPECT_EQ(audio.CurrentMusic(), "Theme");
    audio.Open();
    ASSERT_TRUE(audio.DeviceOpen());
    EXPECT_TRUE(audio.MusicPlaying());
    EXPECT_EQ(audio.CurrentMusic(), "Theme");
    // A second call must not disturb the music already playing.
    audio.Open();  // once only
    EXPECT_TRUE(audio.MusicPlaying());
  }
  SdlAudio stopped(assets, false);
  stopped.PlayMusic("Theme");
  stopped.StopMusic();
  stopped.Open();
  ASSERT_TRUE(stopped.DeviceOpen());
  EXPECT_FALSE(stopped.MusicPlaying());
}

TEST_F(AudioTest, WithoutADevicePlaysOnInSilence) {
  const char* previous = std::getenv("SDL_AUDIODRIVER");
  // Copied because the setenv below may invalidate what getenv returned; afterwards the pointer is
  // only compared with null, to tell an unset variable from an empty one.
  std::string saved = previous ? previous : "";
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    SdlAudio audio(assets);
    EXPECT_FALSE(audio.DeviceOpen());
    audio.PlayMusic("Theme");
    audio.PlayEffect("Click");
    audio.SetMusicMuted(true);
    audio.SetEffectsMuted(true);
    audio.StopAllEffects();
    audio.StopMusic();
    // Mute settings are kept even with no device to apply them to.
    EXPECT_TRUE(audio.MusicMuted());
  }
  // The environment belongs to the whole process, so later tests would find no device if this were
  // left changed.
  if (previous) {
    ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    ::unsetenv("SDL_AUDIODRIVER");
  }
}

std::shared_ptr<const SoundSamples> Samples(std::initializer_list<std::int16_t> s) {
  return std::make_shared<const SoundSamples>(s);
}

std::vector<std::int16_t> Mixed(SoundMixer& mixer, int frames, int channels = 1) {
  // Filled with a value that is not silence, so samples the mixer fails to write show up.
  std::vector<std::int16_t> out(static_cast<std::size_t>(frames * channels), 123);
  mixer.Mix(out.data(), frames, channels);
  return out;
}

TEST(SoundMixerTest, LoopsMusicAndEndsEffects) {
  SoundMixer mixer;
  EXPECT_EQ(Mixed(mixer, 3), (std::vector<std::int16_t>{0, 0, 0}));  // silence, not what was there
  mixer.SetMusic(Samples({100, 200, 300}), true);
  EXPECT_EQ(Mixed(mixer, 2), (std::vector<std::int16_t>{100, 200}));
  // Across the end of the buffer and the track, into every channel.
  EXPECT_EQ(Mixed(mixer, 3, 2), (std::vector<std::int16_t>{300, 300, 100, 100, 200, 200}));
  EXPECT_TRUE(mixer.MusicPlaying());

  mixer.PlayEffect(Samples({10, 20}), 1);
  mixer.PlayEffect(Samples({1000}), 0.5f);
  // The music is again at its third sample. The second effect adds 1000 * 0.5 = 500 to the first
  // frame only, and both effects end within these three frames.
  EXPECT_EQ(Mixed(mixer, 3), (std::vector<std::int16_t>{300 + 10 + 500, 100 + 20, 200}));
  EXPECT_EQ(mixer.EffectsPlaying(), 0);

  // Muted music keeps its place; music that doesn't loop stops at its end.
  mixer.SetMusicVolume(0);
  // The frame at volume 0 uses up the 300, so the next one heard is 100, from the start of the
  // loop.
  EXPECT_EQ(Mixed(mixer, 1), (std::vector<std::int16_t>{0}));
  mixer.SetMusicVolume(1);
  EXPECT_EQ(Mixed(mixer, 1), (std::vector<std::int16_t>{100}));
  mixer.SetMusic(Samples({7, 8}), false);
  EXPECT_EQ(Mixed(mixer, 3), (std::vector<std::int16_t>{7, 8, 0}));
  EXPECT_FALSE(mixer.MusicPlaying());
}

TEST(SoundMixerTest, SaturatesAndRecyclesTheOldestVoice) {
  SoundMixer mixer;
  for (int i = 0; i < SoundMixer::kVoices; ++i) mixer.PlayEffect(Samples({30000, -30000, 1}), 1);
  mixer.SetMusic(Samples({32767}), true);
  // The sums go far past 16 bits and are held at its limits instead of wrapping round. Each voice
  // has one sample left, a 1.
  EXPECT_EQ(Mixed(mixer, 2), (std::vector<std::int16_t>{32767, -32768}));
  // A voice more takes the place of the first one started; out-of-range volumes are held to 0 and 1.
  mixer.PlayEffect(Samples({5}), 7);
  EXPECT_EQ(mixer.EffectsPlaying(), SoundMixer::kVoices);
  mixer.SetMusicVolume(0);
  // With the music silent, the voices that were not replaced give their last 1 each and the new
  // one gives 5, not 35: its volume of 7 was held to 1.
  EXPECT_EQ(Mixed(mixer, 1), (std::vector<std::int16_t>{(SoundMixer::kVoices - 1) * 1 + 5}));
  mixer.PlayEffect(Samples({9}), -1);
  // NaN compares false with everything, so an ordinary clamp would let it through; it has to count
  // as 0.
  mixer.PlayEffect(Samples({9}), std::nanf(""));
  EXPECT_EQ(Mixed(mixer, 1), (std::vector<std::int16_t>{0}));
  mixer.PlayEffect(Samples({9}), 1);
  // Stopped before any mixing, the effect leaves no sample behind.
  mixer.StopEffects();
  EXPECT_EQ(mixer.EffectsPlaying(), 0);
  EXPECT_EQ(Mixed(mixer, 1), (std::vector<std::int16_t>{0}));
}

// Needs no real network: a machine with only its loopback interface up passes.
TEST(SystemServicesTest, LoopbackCountsAsReachable) { EXPECT_TRUE(AnyInterfaceUp()); }

}  // namespace
}  // namespace engine
