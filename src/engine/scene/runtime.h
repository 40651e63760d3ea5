#pragma once
// The runtime owns the frame loop: clock, scenes, routines, delayed calls, the main-thread dispatcher, the
// pool threads and the backends. One frame: drain posted work, fixed ticks, starts, updates, routines,
// delayed calls, tweens, late updates, end-of-frame routines, scene loads, destruction, then the frame hooks
// (flushing preferences, and last the layout). One failure ends one callback: every user callback runs
// guarded.
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/dispatcher.h"
#include "engine/core/threads.h"
#include "engine/scene/scene.h"

namespace engine {

class TweenManager;

struct RuntimeOptions {
  // Game time; frames, routines and tweens follow it. Default: a steady clock.
  Clock* clock = nullptr;
  // Network timers (heartbeats, reconnects, time-outs). Default: the game clock.
  Clock* networkClock = nullptr;
  int poolThreads = 2;
  double fixedDeltaTime = 0.02;
  // The longest frame step; a longer gap (a debugger stop) counts as this.
  double maxDeltaTime = 0.25;
};

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime of the main thread, for code that has no node at hand.
  static Runtime& Current();
  static bool HasCurrent();

  // Runs one frame at the clock's current time.
  void Frame();
  // Tests on a ManualClock: advance `seconds` in frames of `step` (default 1/60 s).
  void Advance(double seconds, double step = 1.0 / 60.0);
  // Runs frames until `done` holds or `timeoutSeconds` of game time pass; returns whether it held.
  bool RunUntil(const std::function<bool()>& done, double timeoutSeconds, double step = 1.0 / 60.0);

  SceneManager& Scenes() { return *scenes_; }
  MainThreadDispatcher& Dispatcher() { return dispatcher_; }
  ThreadPool& Pool() { return *pool_; }
  TimerService& Timers() { return *timers_; }
  TweenManager& Tweens() { return *tweens_; }
  Clock& GameClock() { return *clock_; }
  Clock& NetworkClock() { return *networkClock_; }
  ManualClock* Manual() { return manual_; }

  // Frame time.
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  double time = 0;
  double unscaledTime = 0;
  double realtimeSinceStartup() const;
  float timeScale = 1;
  long long frameCount = 0;
  double fixedDeltaTime;

  // Work run at the end of every frame, in order of registration (preferences flush, layout); hooks added
  // as `last` run after all the others.
  int AddFrameHook(std::function<void()> hook, bool last = false);
  void RemoveFrameHook(int id);

  // Held by a host around the draw it makes right after a frame, with nothing run in between: the tree is
  // then as the frame's last hook left it, so drawing may take the layout made there as current.
  class DrawAfterFrame {
   public:
    explicit DrawAfterFrame(Runtime& runtime) : runtime_(runtime) {
      runtime_.drawAfterFrame_ = runtime.frameCount;
    }
    ~DrawAfterFrame() { runtime_.drawAfterFrame_ = -1; }
    DrawAfterFrame(const DrawAfterFrame&) = delete;
    DrawAfterFrame& operator=(const DrawAfterFrame&) = delete;

   private:
    Runtime& runtime_;
  };
  bool DrawingRightAfterFrame() const { return drawAfterFrame_ == frameCount; }

  // Typed backends and services: Provide<T>(ptr) once, Get<T>() anywhere.
  template <class T>
  void Provide(T* service) {
    services_[std::type_index(typeid(T))] = service;
  }
  template <class T>
  T* Service() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // Scene and template building: components added inside wake up (OnCreate, OnEnable) when the outermost
  // build ends, in tree order.
  void BeginBuild() { ++buildDepth_; }
  void EndBuild();
  bool Building() const { return buildDepth_ > 0; }

  // Delayed calls owned by an object.
  void Invoke(Object& owner, double seconds, std::function<void()> action, bool unscaled = false);
  void CancelInvokes(Object& owner);

  // Structural changes bump this, so cached traversals know to rebuild.
  void TreeChanged() { ++treeVersion_; }
  long long TreeVersion() const { return treeVersion_; }
  // A change that may add, drop or reorder components of the update passes (a component added, a node that
  // holds such components shown, hidden, moved or freed, a scene loaded or unloaded).
  void PassesChanged() { ++passesVersion_; }

  // Internal, used by nodes and components.
  void ComponentAdded(Component& component);
  void NodeActivated(Node& node);
  void NodeDeactivated(Node& node);
  void ComponentEnabledChanged(Component& component);
  void DestroyLater(Node& node);
  void DestroyLater(Component& component);
  std::weak_ptr<RoutineTask> Start(Component* owner, Routine routine);
  void Resume(RoutineTask& task);
  void Cancel(RoutineTask& task);

 private:
  void Wake(Node& subtree);
  void CallOnEnable(Component& c);
  void CallOnDisable(Component& c);
  void RunFixedTicks();
  void RunStarts();
  void RunUpdates(bool late);
  void RunRoutines(RoutineWait::Kind phase);
  void RunInvokes();
  void RunDestruction();
  // The components of one pass, in tree order, as they stood when the pass began: those of its kind on
  // nodes active in a loaded scene. Kept until the tree changes in a way that concerns them; a pass holds
  // its list, so a change during the pass makes a new one for the next.
  using PassList = std::shared_ptr<const std::vector<Ref<Component>>>;
  PassList PassComponents(int pass);
  void RunPass(int pass);

  RuntimeOptions options_;
  std::unique_ptr<SteadyClock> ownClock_;
  Clock* clock_;
  Clock* networkClock_;
  ManualClock* manual_;
  MainThreadDispatcher dispatcher_;
  std::unique_ptr<ThreadPool> pool_;
  std::unique_ptr<TimerService> timers_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<SceneManager> scenes_;

  double lastClock_ = -1;
  double startClock_ = 0;
  double fixedAccumulator_ = 0;
  int buildDepth_ = 0;
  long long treeVersion_ = 0;
  long long passesVersion_ = 0;
  long long listedVersion_ = -1;
  PassList passLists_[3];
  long long drawAfterFrame_ = -1;
  std::vector<Ref<Component>> pendingStart_;
  // Set by whatever can make a waiting component active and enabled (a wake, an enable): without it the
  // waiting ones are as RunStarts last left them, and the frame skips them.
  bool startsDue_ = false;
  std::vector<Ref<Component>> startingNow_;  // empty: room for RunStarts' next list
  std::vector<std::shared_ptr<RoutineTask>> routines_;
  struct Delayed {
    std::weak_ptr<detail::Life> owner;
    double due;
    bool unscaled;
    std::function<void()> action;
  };
  std::vector<Delayed> invokes_;
  std::vector<Node*> destroyNodes_;
  std::vector<Component*> destroyComponents_;
  struct FrameHook {
    int id;
    bool last;
    std::function<void()> run;
  };
  std::vector<FrameHook> frameHooks_;
  int nextHook_ = 1;
  std::unordered_map<std::type_index, void*> services_;
  Runtime* previousCurrent_ = nullptr;
};

}  // namespace engine
