/*
 * Lends plain objects a small scene node whose hook component calls back every frame, and pools
 * those loans. Create takes a free entry or grows the pool, makes a hook if the entry has none,
 * stores the callbacks and activates the node. A timer's hook drives Tick, which counts down and
 * ends through Stop and Reset, while an updater's hook calls the caller's function directly.
 * Finished entries are reused, so a pointer kept after the end may come to stand for another
 * caller's timer. The pop-up helpers at the end are separate and only start scale tweens.
 */
#include "foundation/timers/function_timer.h"

#include <cmath>

#include "engine/animation/tweens.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace Utitlity {

namespace {

// Hooks live in the active scene like any other object; once that scene goes, a timer makes new ones.
engine::Node& HolderRoot() {
  engine::Runtime& runtime = engine::Runtime::Current();
  engine::Scene* scene = runtime.Scenes().ActiveScene();
  return scene ? scene->Root() : runtime.Scenes().Persistent().Root();
}

// The holder is remembered in the entry's own `parent`, so an entry whose holder is still there
// gets only a new hook node beneath it.
template <class Hook>
Hook& MakeHook(engine::Ref<engine::Node>& parent, const char* holderName, const char* hookName) {
  if (!parent) parent = HolderRoot().AddChild(holderName);
  return parent->AddChild(hookName).Add<Hook>();
}

}  // namespace

// The entry is not marked as taken here; it stays free until Create clears isFree.
FunctionTimer& FunctionTimer::Take() {
  for (auto& timer : pool)
    if (timer->isFree) return *timer;
  pool.push_back(std::make_unique<FunctionTimer>());
  return *pool.back();
}

// Keeps `mono` and `parent`, so the next Create can reuse the scene objects. currentSec is left
// alone because Create sets it again.
void FunctionTimer::Reset() {
  time = 0;
  currentTime = 0;
  useUnscaledTime = false;
  isFree = true;
  onUpdate = nullptr;
  onComplete = nullptr;
  onSecond = nullptr;
  if (mono) {
    mono->OnUpdateAction = nullptr;
    mono->node().SetActive(false);
  }
}

FunctionTimer* FunctionTimer::Create(float time, std::function<void()> onUpdate,
                                     std::function<void(int)> onSecond, std::function<void()> onComplete,
                                     bool useUnscaledTime) {
  FunctionTimer& timer = Take();
  timer.Reset();
  if (!timer.mono) timer.mono = MakeHook<foundation::UpdateHook>(timer.parent, "Timers_Pool", "Timer");
  timer.onUpdate = std::move(onUpdate);
  timer.onSecond = std::move(onSecond);
  timer.onComplete = std::move(onComplete);
  timer.useUnscaledTime = useUnscaledTime;
  // currentSec starts at the full time, so seconds are measured from the start and not at whole
  // numbers: a 2.5 second timer first reports just below 1.5, and the value it passes is 2.
  timer.time = timer.currentTime = timer.currentSec = time;
  timer.isFree = false;
  // The pool owns timers through unique_ptr, so this raw pointer stays good when the vector grows.
  FunctionTimer* self = &timer;
  timer.mono->OnUpdateAction = [self] { self->Tick(); };
  timer.mono->node().SetActive(true);
  return self;
}

void FunctionTimer::Tick() {
  currentTime -= mono->DeltaTime();
  if (onUpdate) onUpdate();
  // With time 10, the frame that reaches 8.98 is below 9, so currentSec becomes 9 and onSecond
  // gets 9. Only one step is taken per frame, so after a long frame the following frames catch up.
  if (currentTime < currentSec - 1) {
    currentSec -= 1;
    if (onSecond) onSecond(static_cast<int>(std::ceil(currentTime)));
  }
  if (currentTime <= 0) {
    // The completion may hand this same timer out again, so it runs last and from a copy.
    auto complete = std::move(onComplete);
    Stop(this);
    if (complete) complete();
  }
}

void FunctionTimer::Stop(FunctionTimer* timer) {
  if (timer) timer->Reset();
}

void FunctionTimer::StopAll() {
  for (auto& timer : pool) timer->Reset();
}

// Frees the timers themselves, so pointers returned by Create must not be used afterwards.
void FunctionTimer::DestroyAll() {
  for (auto& timer : pool)
    if (timer->mono) timer->mono->Destroy();
  pool.clear();
}

// Nothing here counts or ends by itself: the entry stays taken until Stop frees it.
FunctionUpdater* FunctionUpdater::Create(std::function<void()> onUpdate) {
  FunctionUpdater* updater = nullptr;
  for (auto& u : pool) {
    if (u->isFree) {
      updater = u.get();
      break;
    }
  }
  if (!updater) {
    pool.push_back(std::make_unique<FunctionUpdater>());
    updater = pool.back().get();
  }
  // Taken, so that the next Create can't hand the same updater out while it runs.
  updater->isFree = false;
  if (!updater->mono) updater->mono = MakeHook<UpdaterHook>(updater->parent, "Updaters_Pool", "Updater");
  updater->mono->OnUpdateAction = std::move(onUpdate);
  updater->mono->node().SetActive(true);
  return updater;
}

void FunctionUpdater::Stop(FunctionUpdater* updater) {
  if (!updater) return;
  updater->isFree = true;
  if (updater->mono) {
    updater->mono->OnUpdateAction = nullptr;
    updater->mono->node().SetActive(false);
  }
}

namespace Popup {

namespace {
// Empty functions are not registered, so the tween is given only callbacks that can be called.
engine::Tween& WithCallbacks(engine::Tween& tween, std::function<void()> onStart,
                             std::function<void()> onComplete) {
  if (onStart) tween.OnStart(std::move(onStart));
  if (onComplete) tween.OnComplete(std::move(onComplete));
  return tween;
}
}  // namespace

engine::Tween& PopupAnimation::PADoPunchScaleVector(engine::Node& rect, engine::Vec2 punch, float duration,
                                                    std::function<void()> onStart,
                                                    std::function<void()> onComplete) {
  return WithCallbacks(engine::tween::PunchScale(rect, {punch.x, punch.y, 0}, duration, 10, 1),
                       std::move(onStart), std::move(onComplete));
}

engine::Tween& PopupAnimation::PADoScaleVector(engine::Node& rect, engine::Vec2 scale, float duration,
                                               std::function<void()> onStart,
                                               std::function<void()> onComplete) {
  return WithCallbacks(engine::tween::Scale(rect, {scale.x, scale.y, 0}, duration), std::move(onStart),
                       std::move(onComplete));
}

}  // namespace Popup

}  // namespace Utitlity
