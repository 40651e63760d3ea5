/*
 * Mixes one music voice and a fixed set of effect voices into 16-bit output. SetMusic and
 * PlayEffect fill Voice slots; Mix has Add sum each filled slot into the 32-bit sum_, then scales,
 * clamps and copies the result to every channel. A slot with null samples is free, and gains are
 * integers out of kUnity.
 */
#include "engine/sdl/sound_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

int SoundMixer::Gain(float volume) {
  if (!(volume > 0)) return 0;  // NaN too
  // kUnity is 2048, so 0.5 gives 1024 and anything above 1 is held at 2048.
  return static_cast<int>(std::lround(std::min(volume, 1.f) * kUnity));
}

void SoundMixer::SetMusic(std::shared_ptr<const SoundSamples> samples, bool loop) {
  music_ = {};
  if (!samples || samples->empty()) return;
  music_.samples = std::move(samples);
  music_.loop = loop;
}

bool SoundMixer::MusicPlaying() const {
  return music_.samples && (music_.loop || music_.at < music_.samples->size());
}

void SoundMixer::PlayEffect(std::shared_ptr<const SoundSamples> samples, float volume) {
  if (!samples || samples->empty()) return;
  Voice* slot = nullptr;
  for (Voice& v : effects_)
    if (!v.samples) {
      slot = &v;
      break;
    }
  if (!slot)
    slot = &*std::min_element(std::begin(effects_), std::end(effects_),
                              [](const Voice& a, const Voice& b) { return a.started < b.started; });
  *slot = {std::move(samples), 0, Gain(volume), false, ++started_};
}

void SoundMixer::StopEffects() {
  for (Voice& v : effects_) v = {};
}

int SoundMixer::EffectsPlaying() const {
  return static_cast<int>(std::count_if(std::begin(effects_), std::end(effects_),
                                        [](const Voice& v) { return v.samples != nullptr; }));
}

bool SoundMixer::Add(Voice& v, std::int32_t* sum, int frames, int gain) {
  const SoundSamples& s = *v.samples;
  int done = 0;
  while (done < frames) {
    // SetMusic and PlayEffect refuse empty samples, so a looping voice wrapped to 0 has something
    // to read and the loop moves on.
    if (v.at >= s.size()) {
      if (!v.loop) return false;
      v.at = 0;
    }
    const int n =
        static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(frames - done), s.size() - v.at));
    if (gain > 0)
      for (int i = 0; i < n; ++i) sum[done + i] += s[v.at + static_cast<std::size_t>(i)] * gain;
    v.at += static_cast<std::size_t>(n);
    done += n;
  }
  // A one-shot that has just used its last sample reports its end now, so Mix frees its slot at
  // once.
  return v.loop || v.at < s.size();
}

void SoundMixer::Mix(std::int16_t* out, int frames, int channels) {
  if (frames <= 0 || channels <= 0) return;
  sum_.assign(static_cast<std::size_t>(frames), 0);
  if (music_.samples) Add(music_, sum_.data(), frames, Gain(musicVolume_));
  for (Voice& v : effects_)
    if (v.samples && !Add(v, sum_.data(), frames, v.gain)) v = {};
  for (int i = 0; i < frames; ++i) {
    // A lone sample of 20000 at gain 1024 comes out as 10000.
    const std::int32_t s = std::clamp(sum_[static_cast<std::size_t>(i)] / kUnity, -32768, 32767);
    for (int c = 0; c < channels; ++c) out[i * channels + c] = static_cast<std::int16_t>(s);
  }
}

}  // namespace engine
