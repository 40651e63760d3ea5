#pragma once
// Small animation components that screens place on their nodes: a reel of player pictures, the result
// pop, sprite-frame effects with counting coins, a shine sweep, a looping line, a pop-in and a spin, pulse
// or drift. Each animates only while its node is active.
#include <memory>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/assets/assets.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace foundation {

class Material;

// Pictures scroll down without end: each that passes y -320 goes back up just above its neighbour.
class ProfilePicAnims : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Node>> PlayerTwoAnimList;
  float speed = 10;  // units per second
  int resetIndex = 0;

 protected:
  void OnStart() override;
  void OnLateUpdate() override;
};

class UiSpriteAnimation : public engine::Component {
 public:
  std::vector<engine::SpritePtr> animationSprites;
  bool ContinueAnimation = false;  // repeat after a pass
  float speed = 1;                 // passes per second
  engine::Ref<engine::ui::Image> animationRenderer;
  int index = 0;
  // Counters that count in step with the frames.
  engine::Ref<engine::ui::Text> coins;
  engine::Ref<engine::ui::Text> Totalcoins;
  int amount = 0;
  int Totalamount = 0;
  bool needTotalCoins = false;
  bool decrement = false;
  bool isanimating = false;
  bool disableend = true;  // hide the image at the end
  bool continues = true;

  // Starts a pass unless one is running.
  void StartEffectAnimation();

 protected:
  void OnDisable() override;

 private:
  engine::Routine Frames();
  engine::RoutineHandle anim;
};

// Scales one node from startScale to endScale each time it is enabled, then plays the sprite effect.
class GameOverAnimations : public engine::Component {
 public:
  engine::Vec3 startScale = engine::Vec3::One();
  engine::Vec3 endScale = engine::Vec3::One();
  engine::Ref<engine::Node> main;
  float animationTime = 1;
  engine::Ref<UiSpriteAnimation> uiAnim;
  float time = 0;
  float lenght = 0;

 protected:
  void OnEnable() override;

 private:
  engine::Routine Animate();
  engine::RoutineHandle animationC;
};

// Sweeps a shine across a material, shineRepeats times (once and again for ever with `loop`), starting 1 s
// after the object is enabled and pausing shineWaitTime before each sweep.
class shine : public engine::Component {
 public:
  std::shared_ptr<Material> mat;
  std::shared_ptr<Material> spriteMaterial;
  float shinePositon = 0;
  int shineLocationParameterID = 0;
  float shineSpeed = 1;  // sweeps per second
  int shineRepeats = 2;
  float shineWaitTime = 1;
  bool loop = false;
  float min = 0, max = 1, value = 0;

  void StartShine(float delay);
  void StopShine();
  // 6p⁵ − 15p⁴ + 10p³.
  static float ShineCurve(float p);
  void InverseLerp();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Sweep(float delay);
  engine::RoutineHandle shineRoutine;
};

// A sprite sequence on the node's own image, 0.035 s a frame, repeated every DelayTime seconds.
class LineAnimation : public engine::Component {
 public:
  std::vector<engine::SpritePtr> LineSprites;
  float AnimationTime = 0;
  float StartDelayTime = 0;
  float DelayTime = 2;
  int temp = 0;

 protected:
  void OnStart() override;

 private:
  engine::Routine Line(float delay);
};

// Pops a panel in along a curve, its first child's image fading in, each time it is enabled.
class PopUpAnimation : public engine::Component {
 public:
  engine::AnimationCurve Curve = engine::AnimationCurve::Overshoot();
  engine::Ref<engine::Node> Panel;
  float AnimationTime = 0.4f;
  float time = 0;
  float length = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Pop();
  engine::RoutineHandle routine_;
};

class ScaleObject : public engine::Component {
 public:
  enum class AnimationType { OnlyRotate = 0, Scale = 1, Move = 2 };
  AnimationType AnimType = AnimationType::OnlyRotate;
  float AnimationTime = 1;
  float StartDelayTime = 0;
  float DelayTime = 2;
  engine::Vec3 StartScale = engine::Vec3::One();
  engine::Vec3 EndScale = engine::Vec3::One();
  engine::Ref<engine::Node> StartPos;
  engine::Ref<engine::Node> EndPos;
  engine::AnimationCurve Curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  bool isRotate = false;
  float time = 0;
  float length = 0;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Routine Pulse();
  engine::Routine Drift();
};

}  // namespace foundation
