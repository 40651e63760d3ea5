/*
 * Advances tweens and sequences over time and runs their callbacks. The manager's Update hands the
 * frame's time to Step, which uses up the delay, works out the loop and passes a position to Goto.
 * There a plain tween eases the position and calls its apply function, while a sequence turns it
 * into steps for its children. Finished tweens are only marked killed; the manager's list drops
 * them at the end of an Update. Update skips a child of a sequence, which then runs on the
 * sequence's clock.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/failure.h"

namespace engine {

Tween::Tween(std::weak_ptr<detail::Life> target, float duration, Apply apply)
    : target_(std::move(target)), duration_(std::max(duration, 0.f)), apply_(std::move(apply)) {}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  useCurve_ = false;
  return *this;
}
Tween& Tween::SetEase(AnimationCurve curve) {
  curve_ = std::move(curve);
  useCurve_ = true;
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  delay_ = std::max(seconds, 0.f);
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  // 0 counts as one loop. A negative count loops forever, as Step tests the count only when it is
  // 0 or more.
  loops_ = loops == 0 ? 1 : loops;
  loopType_ = type;
  return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) {
  unscaled_ = unscaled;
  return *this;
}
Tween& Tween::SetFrameRate(float fps) {
  frameRate_ = std::max(fps, 0.f);
  return *this;
}
Tween& Tween::OnStart(std::function<void()> c) {
  onStart_ = std::move(c);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> c) {
  onUpdate_ = std::move(c);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> c) {
  onComplete_ = std::move(c);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> c) {
  onKill_ = std::move(c);
  return *this;
}

// Step counts delay_ down, so this is the full length only before the start: a delay of 0.2 and 3
// loops of 0.5 give 1.7.
float Tween::TotalDuration() const { return delay_ + duration_ * static_cast<float>(std::max(loops_, 1)); }

bool Tween::TargetAlive() const {
  auto life = target_.lock();
  return life && life->target;
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  if (complete && TargetAlive()) {
    int loops = loops_ < 0 ? 1 : loops_;
    // Yoyo with an even number of loops ends where it began: 2 loops finish at 0, 3 at the full
    // duration.
    bool back = loopType_ == LoopType::Yoyo && loops % 2 == 0;
    // A tween killed before its first step has no start value yet; this call captures it.
    if (!started_) Goto(0, false);
    started_ = true;
    Goto(back ? 0 : duration_, false);
    Finish(true);
    return;
  }
  Finish(false);
}

void Tween::Finish(bool callComplete) {
  // Set before the callbacks, so a Kill made inside one returns at once.
  killed_ = true;
  if (callComplete && onComplete_) RunGuarded("tween OnComplete", onComplete_);
  if (onKill_) RunGuarded("tween OnKill", onKill_);
}

void Tween::Goto(float t, bool yoyoBack) {
  float p = duration_ <= 0 ? 1.f : std::clamp(t / duration_, 0.f, 1.f);
  if (yoyoBack) p = 1 - p;
  float eased = useCurve_ ? curve_.Evaluate(p) : ApplyEase(ease_, p);
  bool first = !started_;
  if (apply_) apply_(eased, first);
}

bool Tween::Step(float dt) {
  if (killed_) return false;
  if (!TargetAlive()) {
    Finish(false);
    return false;
  }
  if (paused_) return true;
  if (delay_ > 0) {
    delay_ -= dt;
    if (delay_ > 0) return true;
    // Time left over from the delay goes to the motion: a delay of 0.1 and a dt of 0.25 leave
    // 0.15.
    dt = -delay_;
    delay_ = 0;
  }
  if (!started_) {
    if (onStart_) RunGuarded("tween OnStart", onStart_);
    Goto(0, false);  // captures the start values
    started_ = true;
  }
  elapsed_ += dt;
  // One long step can end several loops: with a duration of 0.2, 0.5 elapsed closes two and goes
  // 0.1 into the third.
  for (;;) {
    float inLoop = elapsed_ - static_cast<float>(completedLoops_) * duration_;
    bool back = loopType_ == LoopType::Yoyo && completedLoops_ % 2 == 1;
    if (inLoop < duration_) {
      // At 10 fps and a duration of 0.25, 0.37 elapsed shows frame time 0.3, which is 0.05 into
      // the second loop. A frame that began in the loop before would come out negative, hence the
      // limit at 0.
      if (frameRate_ > 0)  // the frame of the clip that shows now, on one clock across its loops
        inLoop = std::max(0.f, std::floor(elapsed_ * frameRate_) / frameRate_ -
                                   static_cast<float>(completedLoops_) * duration_);
      Goto(inLoop, back);
      break;
    }
    Goto(duration_, back);
    ++completedLoops_;
    if (loops_ >= 0 && completedLoops_ >= loops_) {
      if (onUpdate_) RunGuarded("tween OnUpdate", onUpdate_);
      Finish(true);
      return false;
    }
    // Without this an endless tween of no length would never leave the loop.
    if (duration_ <= 0) break;
    // For a sequence this goes back below lastTime_, which makes its Goto reset the children.
    if (loopType_ == LoopType::Restart) Goto(0, false);
  }
  if (onUpdate_) RunGuarded("tween OnUpdate", onUpdate_);
  return true;
}

Sequence::Sequence(std::weak_ptr<detail::Life> target) : Tween(std::move(target), 0, nullptr) {
  ease_ = Ease::Linear;
}

// Reads the child's delay and length now, so set its delay and loops before adding it; later
// changes do not lengthen the sequence.
void Sequence::Place(float at, Tween& tween) {
  auto shared = tween.shared_from_this();
  tween.inSequence_ = true;
  items_.push_back({at, shared, nullptr, false, 0, tween.delay_});
  duration_ = std::max(duration_, at + tween.TotalDuration());
}

Sequence& Sequence::Append(Tween& tween) {
  // Kept before Place moves the end, so that Join can start alongside this tween.
  lastStart_ = duration_;
  Place(duration_, tween);
  return *this;
}
Sequence& Sequence::Join(Tween& tween) {
  Place(lastStart_, tween);
  return *this;
}
Sequence& Sequence::Insert(float at, Tween& tween) {
  Place(at, tween);
  return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
  duration_ += std::max(seconds, 0.f);
  return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
  for (auto& item : items_) item.start += seconds;
  duration_ += seconds;
  return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  items_.push_back({duration_, nullptr, std::move(callback)});
  return *this;
}
Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  items_.push_back({at, nullptr, std::move(callback)});
  duration_ = std::max(duration_, at);
  return *this;
}
float Sequence::TotalDuration() const { return Tween::TotalDuration(); }

void Sequence::Goto(float t, bool yoyoBack) {
  if (yoyoBack) t = duration_ - t;
  if (t < lastTime_) {
    // A new loop: children start again from their beginnings.
    for (auto& item : items_) {
      item.fired = false;
      item.consumed = 0;
      if (item.tween) {
        item.tween->elapsed_ = 0;
        // started_ stays set, so a child replays from the start value it first captured.
        item.tween->completedLoops_ = 0;
        item.tween->delay_ = item.delay;
        item.tween->killed_ = false;
      }
    }
  }
  for (auto& item : items_) {
    if (t < item.start) continue;
    if (item.callback) {
      if (!item.fired) {
        item.fired = true;
        RunGuarded("sequence callback", item.callback);
      }
      continue;
    }
    Tween& child = *item.tween;
    if (child.killed_) continue;
    float local = t - item.start;
    // Step wants a time difference, not a position: at t 0.8, a child placed at 0.5 that has used
    // 0.1 advances by 0.2.
    float advance = local - item.consumed;
    item.consumed = local;
    child.Step(std::max(advance, 0.f));
  }
  lastTime_ = t;
}

TweenManager::~TweenManager() = default;

Tween& TweenManager::Add(std::shared_ptr<Tween> tween) {
  tweens_.push_back(tween);
  return *tween;
}

void TweenManager::Update(float dt, float unscaledDt) {
  // Callbacks may add or remove tweens, so the loop walks a copy. A tween added meanwhile gets its
  // first step in the next Update.
  auto snapshot = tweens_;
  for (auto& t : snapshot) {
    if (t->inSequence_) continue;
    t->Step(t->unscaled_ ? unscaledDt : dt);
  }
  std::erase_if(tweens_, [](auto& t) { return t->killed_ || t->inSequence_; });
}

int TweenManager::KillTweensOf(const Object& target, bool complete) {
  int killed = 0;
  const auto& token = target.LifeToken();
  for (auto& t : std::vector(tweens_)) {
    if (!t->killed_ && t->target_.lock() == token) {
      t->Kill(complete);
      ++killed;
    }
  }
  return killed;
}

void TweenManager::Remove(Tween& tween) {
  std::erase_if(tweens_, [&](auto& t) { return t.get() == &tween; });
}

}  // namespace engine
