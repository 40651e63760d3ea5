/*
 * Simulates short-lived sprites and draws each as one quad. Play reseeds the generator and fires
 * the burst; Step then ages and moves the particles, drops the dead and works out how many new
 * ones the elapsed time owes. Emit draws every random value from the one shared state, so the
 * order of its Range calls is part of what a seed reproduces.
 */
#include "engine/ui/particles.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace engine::ui {

// A fixed generator rather than <random>'s distributions, whose results differ between standard libraries.
float ParticleSystem::Random01() {
  state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
  auto x = static_cast<std::uint32_t>(((state_ >> 18) ^ state_) >> 27);
  auto rot = static_cast<std::uint32_t>(state_ >> 59);
  // The mask turns a shift by 32, undefined for a 32-bit value, into a shift by 0 when rot is 0.
  std::uint32_t r = (x >> rot) | (x << ((32 - rot) & 31));
  // 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(r >> 8) / static_cast<float>(1 << 24);
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleSystem::OnUpdate() { Step(unscaledTime ? UnscaledDeltaTime() : DeltaTime()); }

void ParticleSystem::Play() {
  state_ = seed * 0x9E3779B97F4A7C15ull + 1;
  playing_ = true;
  clock_ = 0;
  owed_ = 0;
  Emit(burst);
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

// Works whether or not the system is playing. Particles beyond maxParticles are dropped, not
// queued.
void ParticleSystem::Emit(int count) {
  Rect r = node().LocalRect();
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    Particle p;
    p.position = emitFromRect ? Vec2{Range(r.x, r.Right()), Range(r.y, r.Top())} : Vec2{};
    float a = (angle + Range(-spread / 2, spread / 2)) * 3.14159265358979f / 180.f;
    float speed = Range(speedMin, speedMax);
    p.velocity = {std::cos(a) * speed, std::sin(a) * speed};
    p.age = 0;
    // The floor keeps life above zero, since Populate divides by it.
    p.life = std::max(0.01f, lifetime + Range(-lifetimeSpread, lifetimeSpread));
    p.rotation = Range(0, 360);
    p.spin = Range(spinMin, spinMax);
    particles_.push_back(p);
  }
}

void ParticleSystem::Step(float dt) {
  if (dt <= 0) return;
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  // The dead go before Emit runs, which frees their places under maxParticles.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  // Stopping ends emission only; live particles have already been moved above.
  if (!playing_) return;
  float emitFor = dt;
  clock_ += dt;
  if (clock_ >= duration) {
    if (looping) {
      clock_ = std::fmod(clock_, std::max(duration, 1e-3f));
    } else {
      // Only the part of the step before the end emits: with duration 1, a 0.1 step from 0.95
      // reaches 1.05 and emits for 0.05.
      emitFor -= clock_ - duration;
      playing_ = false;
    }
  }
  owed_ += rate * std::max(0.f, emitFor);
  // At rate 30 and 1/60 s steps each step owes 0.5, so one particle appears every second step.
  int whole = static_cast<int>(owed_);
  owed_ -= static_cast<float>(whole);
  Emit(whole);
}

void ParticleSystem::Populate(DrawList& out, const DrawContext& context) {
  static constexpr float kFull[4] = {0, 0, 1, 1};
  const float* uv = sprite ? sprite->uv : kFull;
  TexturePtr texture = sprite ? sprite->texture : nullptr;
  Color tint = DrawColor(context);
  for (const Particle& p : particles_) {
    float t = Clamp01(p.age / p.life);
    float half = Lerp(startSize, endSize, t) / 2;
    Color c = Lerp(startColor, endColor, t) * tint;
    if (c.a <= 0 || half <= 0) continue;
    Affine m = context.toWorld * Affine::Translate(p.position) * Affine::Rotate(p.rotation);
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Quad;
    cmd.texture = texture;
    cmd.color = c;
    cmd.corners[0] = m.Apply({-half, -half});
    cmd.corners[1] = m.Apply({-half, half});
    cmd.corners[2] = m.Apply({half, half});
    cmd.corners[3] = m.Apply({half, -half});
    for (int i = 0; i < 4; ++i) cmd.uv[i] = uv[i];
    out.push_back(std::move(cmd));
  }
}

}  // namespace engine::ui
