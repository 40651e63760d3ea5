#pragma once
// Tweens and sequences. A tween belongs to a target object and dies with it; a handle is weak. Moves, scales,
// punches, shakes, jumps and fades are in tweens.h; this is the machinery.
//
//   tween::AnchorPosY(panel, -800, 0.45f).SetEase(Ease::OutCubic).OnComplete([this] { ... });
//   auto& seq = tween::NewSequence(*this);
//   seq.Append(tween::Scale(icon, 1.2f, 0.1f)).AppendInterval(0.2f).AppendCallback([this] { ... });
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/ref.h"

namespace engine {

class Runtime;
class TweenManager;

enum class LoopType { Restart, Yoyo, Incremental };

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Apply = std::function<void(float eased, bool first)>;
  Tween(std::weak_ptr<detail::Life> target, float duration, Apply apply);
  virtual ~Tween() = default;

  Tween& SetEase(Ease ease);
  Tween& SetEase(AnimationCurve curve);
  Tween& SetDelay(float seconds);
  // -1 loops forever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Runs on unscaled time (keeps going while the game is paused).
  Tween& SetUnscaled(bool unscaled = true);
  // Moves its target only `fps` times a second, like a clip of that many frames, rather than every frame:
  // a looping effect then costs a redraw at its own rate. 0, the default, moves it every frame.
  Tween& SetFrameRate(float fps);
  Tween& OnStart(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnKill(std::function<void()> callback);

  // Stops here; `complete` first jumps to the end and calls OnComplete.
  void Kill(bool complete = false);
  void Pause() { paused_ = true; }
  void Play() { paused_ = false; }
  bool Active() const { return !killed_; }
  bool Playing() const { return !killed_ && !paused_; }
  float Duration() const { return duration_; }
  // The whole length: delay plus every loop (infinite loops count once).
  virtual float TotalDuration() const;

 protected:
  friend class TweenManager;
  friend class Sequence;
  // Moves to `elapsed` seconds after the delay; returns false once finished.
  bool Step(float dt);
  virtual void Goto(float elapsedInLoop, bool yoyoBack);
  bool TargetAlive() const;
  void Finish(bool callComplete);

  std::weak_ptr<detail::Life> target_;
  float duration_;
  Apply apply_;
  Ease ease_ = Ease::OutQuad;
  AnimationCurve curve_;
  bool useCurve_ = false;
  float delay_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool unscaled_ = false;
  float frameRate_ = 0;
  bool paused_ = false;
  bool killed_ = false;
  bool started_ = false;
  bool inSequence_ = false;
  float elapsed_ = 0;  // after the delay, over all loops
  int completedLoops_ = 0;
  std::function<void()> onStart_, onUpdate_, onComplete_, onKill_;
};

// A tween of tweens, placed on one timeline.
class Sequence final : public Tween {
 public:
  explicit Sequence(std::weak_ptr<detail::Life> target);
  Sequence& Append(Tween& tween);
  Sequence& Join(Tween& tween);
  Sequence& Insert(float at, Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);
  float TotalDuration() const override;

 private:
  void Goto(float elapsedInLoop, bool yoyoBack) override;
  struct Item {
    float start;
    std::shared_ptr<Tween> tween;
    std::function<void()> callback;
    bool fired = false;
    float consumed = 0;
    float delay = 0;
  };
  void Place(float at, Tween& tween);
  std::vector<Item> items_;
  float lastStart_ = 0;
  float lastTime_ = -1;
};

// A weak handle to a tween, for fields. Empty once the tween is finished or killed.
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(Tween& tween) : tween_(tween.weak_from_this()) {}
  bool Active() const {
    auto t = tween_.lock();
    return t && t->Active();
  }
  void Kill(bool complete = false) {
    if (auto t = tween_.lock()) t->Kill(complete);
  }
  Tween* Get() const { return tween_.lock().get(); }

 private:
  std::weak_ptr<Tween> tween_;
};

class TweenManager {
 public:
  TweenManager() = default;
  ~TweenManager();
  Tween& Add(std::shared_ptr<Tween> tween);
  void Update(float dt, float unscaledDt);
  // Kills every tween of the target (DOKill); `complete` jumps them to the end first.
  int KillTweensOf(const Object& target, bool complete = false);
  int Count() const { return static_cast<int>(tweens_.size()); }
  void Remove(Tween& tween);

 private:
  std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace engine
