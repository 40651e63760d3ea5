/*
 * Moves, scales, fades and swaps sprites, mostly in routines that write one step and then wait for
 * a frame or a fixed tick. GameOverAnimations hands over to UiSpriteAnimation once its scaling
 * ends, and shine acts only through a parameter of its material. Progress lives in members, so two
 * routines of one component would disturb each other; the restartable effects therefore stop the
 * old routine before starting another.
 */
#include "foundation/effects/ui_effects.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/effects/material.h"
#include "foundation/utils/keep_across_loads.h"

namespace foundation {

using engine::Vec3;

namespace {

// Lands exactly on the target once it is within maxStep, so a large step cannot overshoot. The
// zero test keeps the division defined even for a negative step.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  Vec3 d = to - from;
  float length = d.Length();
  if (length <= maxStep || length == 0) return to;
  return from + d * (maxStep / length);
}

std::string Whole(float v) { return std::to_string(static_cast<long long>(std::round(v))); }

}  // namespace

// --- ProfilePicAnims -------------------------------------------------------------------------------------

void ProfilePicAnims::OnStart() {
  // Stacks the pictures 320 apart: three start at y 320, 640 and 960.
  for (std::size_t i = 0; i < PlayerTwoAnimList.size(); ++i)
    if (auto& pic = PlayerTwoAnimList[i]) pic->SetLocalPosition({0, 320.f * static_cast<float>(i + 1), 0});
}

void ProfilePicAnims::OnLateUpdate() {
  const int count = static_cast<int>(PlayerTwoAnimList.size());
  for (int i = 0; i < count; ++i) {
    engine::Node* pic = PlayerTwoAnimList[i].Get();
    if (!pic) continue;
    float y = pic->LocalPosition().y;
    // The move below ends exactly at -320, so this test is met on the next update; -319.9
    // truncates to -319 and does not pass.
    if (std::isinf(y) || std::trunc(y) <= -320) {
      // The picture before this one in the list, wrapping from first to last, is the topmost. With
      // three, picture 0 at -320 finds picture 2 at 320 and goes to 640.
      resetIndex = i == 0 ? count - 1 : i - 1;
      engine::Node* neighbour = PlayerTwoAnimList[resetIndex].Get();
      float above = neighbour ? neighbour->LocalPosition().y : 0;
      pic->SetLocalPosition({0, above + 320, 0});
    }
    pic->SetLocalPosition(MoveTowards(pic->LocalPosition(), {0, -320, 0}, speed * DeltaTime()));
  }
}

// --- UiSpriteAnimation -----------------------------------------------------------------------------------

void UiSpriteAnimation::StartEffectAnimation() {
  if (isanimating) return;
  if (animationRenderer) animationRenderer->SetEnabled(true);
  anim.Stop();
  isanimating = true;
  anim = StartRoutine(Frames());
  // With an empty handle no pass would clear the flag, and later starts would be refused until a
  // disable.
  if (!anim) isanimating = false;
}

// A pass cut short by disabling never reaches its own reset, so the flag is cleared here to let
// the next start through. needTotalCoins must be set again for each showing.
void UiSpriteAnimation::OnDisable() {
  isanimating = false;
  needTotalCoins = false;
}

engine::Routine UiSpriteAnimation::Frames() {
  continues = true;
  while (continues) {
    index = 0;
    // With no sprites the loop body never runs, so nothing is divided by a zero count.
    const float count = static_cast<float>(animationSprites.size());
    for (const auto& sprite : animationSprites) {
      if (animationRenderer) animationRenderer->sprite = sprite;
      ++index;
      // The index is raised first, so the last sprite gives exactly 1. Four sprites and amount 100
      // show 25, 50, 75, 100, or 75, 50, 25, 0 with decrement.
      float t = engine::Clamp01(static_cast<float>(index) / count);
      if (coins) {
        float from = decrement ? static_cast<float>(amount) : 0,
              to = decrement ? 0 : static_cast<float>(amount);
        coins->text = Whole(engine::Lerp(from, to, t));
      }
      if (Totalcoins && needTotalCoins) {
        float total = static_cast<float>(Totalamount);
        // The total runs against the coins: it falls to 0 while they rise, and rises while they
        // fall.
        Totalcoins->text = Whole(decrement ? engine::Lerp(0, total, t) : engine::Lerp(total, 0, t));
      }
      co_await engine::Seconds{1 / (speed * count)};
      co_await engine::NextFrame{};
    }
    // Read only after a full pass, so clearing ContinueAnimation lets the current pass finish.
    continues = ContinueAnimation;
    co_await engine::NextFrame{};
  }
  isanimating = false;
  if (animationRenderer) animationRenderer->SetEnabled(!disableend);
  co_await engine::NextFrame{};
}

// --- GameOverAnimations ----------------------------------------------------------------------------------

void GameOverAnimations::OnEnable() {
  // Hides the effect until the scaling has ended.
  if (uiAnim) uiAnim->node().SetActive(false);
  animationC.Stop();
  animationC = StartRoutine(Animate());
}

engine::Routine GameOverAnimations::Animate() {
  time = 0;
  lenght = 0;
  // A zero animationTime skips the loop, leaving the scale untouched and going straight to the
  // effect.
  while (time < animationTime) {
    time += DeltaTime();
    lenght = time / animationTime;
    // The last step may carry the ratio past 1; the clamp makes it land on endScale.
    if (main) main->localScale = engine::Lerp(startScale, endScale, engine::Clamp01(lenght));
    co_await engine::NextFrame{};
  }
  if (uiAnim) {
    // Activated before the start, because the effect animates only on an active node.
    uiAnim->node().SetActive(true);
    uiAnim->StartEffectAnimation();
  }
}

// --- shine -----------------------------------------------------------------------------------------------

float shine::ShineCurve(float p) { return p * p * p * (p * (6 * p - 15) + 10); }

void shine::OnCreate() { KeepAcrossLoads(*this); }

void shine::OnStart() {
  shineLocationParameterID = Material::PropertyToID("_ShineLocation");
  spriteMaterial = mat;
}

void shine::OnEnable() { StartShine(1); }
void shine::OnDisable() { StopShine(); }

void shine::StartShine(float delay) {
  // Two sweeps at once would both write the same material parameter.
  shineRoutine.Stop();
  shineRoutine = StartRoutine(Sweep(delay));
}

void shine::StopShine() {
  shineRoutine.Stop();
  shineRoutine = {};
}

void shine::InverseLerp() {
  // Equal bounds give 0 rather than a division by zero.
  float t = min == max ? 0 : engine::Clamp01((value - min) / (max - min));
  engine::log::Error("cc{}", t);
}

engine::Routine shine::Sweep(float delay) {
  co_await engine::Seconds{delay};
  // Also guards the division by shineSpeed below.
  if (shineSpeed <= 0) co_return;
  int count = loop ? 1 : shineRepeats;
  if (count <= 0) co_return;
  while (true) {
    co_await engine::Seconds{shineWaitTime};
    // Looping holds the count at 1, so the exit test never passes. With two repeats it goes 2, 1,
    // 0, and the routine ends after the second sweep.
    count = loop ? 1 : count - 1;
    double start = Time();
    while (Time() < start + 1 / shineSpeed) {
      float p = static_cast<float>(Time() - start) * shineSpeed;
      // The curve eases both ends: p 0.25 gives about 0.10 and p 0.5 gives 0.5.
      shinePositon = ShineCurve(p);
      if (spriteMaterial) spriteMaterial->SetFloat(shineLocationParameterID, shinePositon);
      co_await engine::EndOfFrame{};
    }
    if (count <= 0) co_return;
  }
}

// --- LineAnimation ---------------------------------------------------------------------------------------

void LineAnimation::OnStart() { StartRoutine(Line(StartDelayTime)); }

engine::Routine LineAnimation::Line(float delay) {
  auto* image = Get<engine::ui::Image>();
  while (true) {
    co_await engine::Seconds{delay};
    temp = 0;
    for (const auto& sprite : LineSprites) {
      if (image) image->sprite = sprite;
      ++temp;
      co_await engine::RealSeconds{0.035f};
    }
    // StartDelayTime applies to the first pass only.
    delay = DelayTime;
  }
}

// --- PopUpAnimation --------------------------------------------------------------------------------------

void PopUpAnimation::OnEnable() { routine_ = StartRoutine(Pop()); }
void PopUpAnimation::OnDisable() { routine_.Stop(); }

engine::Routine PopUpAnimation::Pop() {
  time = 0;
  length = 0;
  engine::ui::Image* fade = nullptr;
  if (Panel && Panel->ChildCount() > 0) fade = Panel->Child(0).Get<engine::ui::Image>();
  while (time < AnimationTime) {
    // This runs at the fixed rate, so each step is one fixed step long.
    time += static_cast<float>(GetRuntime().fixedDeltaTime);
    length = time / AnimationTime;
    float c = Curve.Evaluate(length);
    // Below 1 the curve is squared, above it is kept: 0.5 gives 0.25, while 1.1 stays 1.1, so the
    // overshoot survives.
    float s = c * engine::Clamp01(c);
    if (Panel) Panel->localScale = {s, s, s};
    // Fully opaque halfway through: length 0.25 gives alpha 0.5.
    if (fade) fade->color = engine::Color::White().WithAlpha(engine::Clamp01(2 * length));
    co_await engine::FixedTick{};
  }
}

// --- ScaleObject -----------------------------------------------------------------------------------------

void ScaleObject::OnStart() {
  if (AnimType == AnimationType::Scale) {
    Invoke(StartDelayTime, [this] { StartRoutine(Pulse()); });
  } else if (AnimType == AnimationType::Move && StartPos && EndPos) {
    // Both ends must be set at start, or the drift never begins.
    Invoke(StartDelayTime, [this] { StartRoutine(Drift()); });
  }
}

void ScaleObject::OnUpdate() {
  if (AnimType == AnimationType::OnlyRotate) node().localEuler.z += 60 * DeltaTime();
}

engine::Routine ScaleObject::Pulse() {
  const float step = static_cast<float>(GetRuntime().fixedDeltaTime);
  while (true) {
    // This pause comes before the first pulse too, on top of StartDelayTime; the defaults 0 and 2
    // start it after 2 s.
    co_await engine::Seconds{DelayTime};
    time = 0;
    while (time < AnimationTime) {
      time += step;
      length = time / AnimationTime;
      // The clamp cuts any overshoot of the curve, keeping the scale between StartScale and
      // EndScale.
      node().localScale = engine::Lerp(StartScale, EndScale, engine::Clamp01(Curve.Evaluate(length)));
      if (isRotate) node().localEuler.z += 360 * step;
      co_await engine::FixedTick{};
    }
  }
}

engine::Routine ScaleObject::Drift() {
  const float step = static_cast<float>(GetRuntime().fixedDeltaTime);
  auto* image = Get<engine::ui::Image>();
  while (true) {
    co_await engine::Seconds{DelayTime};
    time = 0;
    while (time < AnimationTime) {
      time += step;
      length = time / AnimationTime;
      // Tested on each step because either end may be destroyed mid-drift; reading both positions
      // afresh also follows ends that move.
      if (StartPos && EndPos) {
        node().SetWorldPosition(
            engine::Lerp(StartPos->WorldPosition(), EndPos->WorldPosition(), engine::Clamp01(length)));
      }
      // Only the alpha follows the curve; the position advances linearly.
      if (image) image->color = engine::Color::White().WithAlpha(Curve.Evaluate(length));
      co_await engine::FixedTick{};
    }
  }
}

}  // namespace foundation
