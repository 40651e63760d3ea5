#pragma once
// Sprite particles for confetti and sparks, drawn in the node's space: emitted at a rate and in bursts from
// the node's pivot (or anywhere in its rectangle), they fly, fall, spin, grow or shrink and fade over their
// life. The same seed gives the same show.
#include <cstdint>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

class ParticleSystem final : public Graphic {
 public:
  SpritePtr sprite;      // none draws coloured squares
  float rate = 0;        // particles per second while playing
  int burst = 0;         // emitted at once each time it starts playing
  float duration = 1;    // seconds of emission per play
  bool looping = false;  // emission repeats every `duration`
  bool playOnEnable = true;
  float lifetime = 1;                    // seconds
  float lifetimeSpread = 0;              // +/- seconds
  float speedMin = 200, speedMax = 400;  // canvas units per second
  float angle = 90;                      // degrees, 90 is up
  float spread = 360;                    // degrees around `angle`
  Vec2 gravity{0, -600};
  bool emitFromRect = false;  // off: from the pivot
  float startSize = 24, endSize = 24;
  Color startColor = Color::White(), endColor = Color::White().WithAlpha(0);
  float spinMin = 0, spinMax = 0;  // degrees per second
  int maxParticles = 500;
  std::uint32_t seed = 1;
  bool unscaledTime = false;

  void Play();  // restarts emission (and the random sequence) and fires the burst
  void Stop(bool clear = false);
  void Emit(int count);
  bool Playing() const { return playing_; }
  int Count() const { return static_cast<int>(particles_.size()); }

  void Populate(DrawList& out, const DrawContext& context) override;
  bool CullsToRect() const override { return false; }

  // Advances the simulation; the frame loop calls it with the frame time.
  void Step(float dt);

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, life, rotation, spin;
  };
  float Random01();
  float Range(float a, float b) { return a + (b - a) * Random01(); }

  std::vector<Particle> particles_;
  std::uint64_t state_ = 0;
  bool playing_ = false;
  float clock_ = 0;
  float owed_ = 0;  // fractional particles carried to the next step
};

}  // namespace engine::ui
