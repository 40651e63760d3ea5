#pragma once
// Countdowns and per-frame callbacks for plain objects that have no component of their own. Each borrows a
// small scene object with a per-frame hook; finished ones go back to a pool and are handed out again.
//
//   Utitlity::FunctionTimer::Create(10, nullptr, [this](int left) { ShowSeconds(left); }, [this] { TimeUp();
//   });
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "foundation/utils/update_hook.h"

namespace engine {
class Node;
class Tween;
}  // namespace engine

namespace Utitlity {

class FunctionTimer {
 public:
  // Counts `time` seconds of game time down. `onUpdate` runs every frame; `onSecond` gets the seconds left
  // (rounded up) each time another whole second has passed, at most once a frame; when the count reaches
  // zero the timer goes back to the pool, then `onComplete` runs. Any callback may be empty.
  // `useUnscaledTime` is kept but the count always follows game time.
  static FunctionTimer* Create(float time, std::function<void()> onUpdate, std::function<void(int)> onSecond,
                               std::function<void()> onComplete, bool useUnscaledTime = false);
  // Ends the timer without its completion; null does nothing.
  static void Stop(FunctionTimer* timer);
  // Ends every timer, calling nothing.
  static void StopAll();
  // Removes every hook and forgets every timer.
  static void DestroyAll();
  static const std::vector<std::unique_ptr<FunctionTimer>>& Pool() { return pool; }

  float time = 0;
  float currentTime = 0;
  float currentSec = 1;
  bool useUnscaledTime = false;
  bool isFree = true;
  engine::Ref<engine::Node> parent;
  engine::Ref<foundation::UpdateHook> mono;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
  std::function<void(int)> onSecond;

 private:
  static FunctionTimer& Take();
  void Reset();
  void Tick();
  static inline std::vector<std::unique_ptr<FunctionTimer>> pool;
};

class FunctionUpdater {
 public:
  // The per-frame hook of an updater.
  class UpdaterHook : public engine::Component {
   public:
    std::function<void()> OnUpdateAction;

   protected:
    void OnUpdate() override {
      if (OnUpdateAction) OnUpdateAction();
    }
  };

  // Calls `onUpdate` every frame until Stop.
  static FunctionUpdater* Create(std::function<void()> onUpdate);
  static void Stop(FunctionUpdater* updater);
  static const std::vector<std::unique_ptr<FunctionUpdater>>& Pool() { return pool; }

  bool isFree = true;
  engine::Ref<engine::Node> parent;
  engine::Ref<UpdaterHook> mono;

 private:
  static inline std::vector<std::unique_ptr<FunctionUpdater>> pool;
};

namespace Popup {
// Two one-line scale animations for pop-ups; the callbacks may be empty.
class PopupAnimation {
 public:
  static engine::Tween& PADoPunchScaleVector(engine::Node& rect, engine::Vec2 punch, float duration,
                                             std::function<void()> onStart = {},
                                             std::function<void()> onComplete = {});
  static engine::Tween& PADoScaleVector(engine::Node& rect, engine::Vec2 scale, float duration,
                                        std::function<void()> onStart = {},
                                        std::function<void()> onComplete = {});
};
}  // namespace Popup

}  // namespace Utitlity
