#include "engine/scene/runtime.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/tween.h"
#include "engine/core/failure.h"
#include "engine/core/log.h"

namespace engine {

namespace {
Runtime* currentRuntime = nullptr;
}

Runtime& Runtime::Current() {
  if (!currentRuntime) throw std::logic_error("no runtime on this thread");
  return *currentRuntime;
}
bool Runtime::HasCurrent() { return currentRuntime != nullptr; }

Runtime::Runtime(RuntimeOptions options) : fixedDeltaTime(options.fixedDeltaTime), options_(options) {
  if (!options_.clock) {
    ownClock_ = std::make_unique<SteadyClock>();
    options_.clock = ownClock_.get();
  }
  clock_ = options_.clock;
  networkClock_ = options_.networkClock ? options_.networkClock : clock_;
  manual_ = dynamic_cast<ManualClock*>(clock_);
  pool_ = std::make_unique<ThreadPool>(options_.poolThreads);
  timers_ = std::make_unique<TimerService>(*networkClock_);
  tweens_ = std::make_unique<TweenManager>();
  scenes_ = std::make_unique<SceneManager>(*this);
  startClock_ = clock_->Now();
  previousCurrent_ = currentRuntime;
  currentRuntime = this;
}

Runtime::~Runtime() {
  // Components see OnDisable and OnDestroy; background jobs finish before anything they may post to goes.
  scenes_->DestroyAll();
  RunDestruction();
  routines_.clear();
  tweens_.reset();
  pool_->WaitIdle();
  // A task still queued may hold a socket whose destructor stops its timers: it goes while they exist.
  dispatcher_.Discard();
  timers_.reset();
  pool_.reset();
  scenes_.reset();
  if (currentRuntime == this) currentRuntime = previousCurrent_;
}

double Runtime::realtimeSinceStartup() const { return clock_->Now() - startClock_; }

int Runtime::AddFrameHook(std::function<void()> hook, bool last) {
  // The last ones stay at the end; the others keep their order of registration before them.
  auto at = last ? frameHooks_.end()
                 : std::find_if(frameHooks_.begin(), frameHooks_.end(), [](auto& h) { return h.last; });
  frameHooks_.insert(at, FrameHook{nextHook_, last, std::move(hook)});
  return nextHook_++;
}

void Runtime::RemoveFrameHook(int id) {
  std::erase_if(frameHooks_, [&](auto& h) { return h.id == id; });
}

void Runtime::Frame() {
  double now = clock_->Now();
  double dt = lastClock_ < 0 ? 0 : std::clamp(now - lastClock_, 0.0, options_.maxDeltaTime);
  lastClock_ = now;
  ++frameCount;
  unscaledDeltaTime = static_cast<float>(dt);
  deltaTime = static_cast<float>(dt * timeScale);
  unscaledTime += dt;
  time += dt * timeScale;

  dispatcher_.Drain();
  fixedAccumulator_ += dt * timeScale;
  RunFixedTicks();
  RunStarts();
  RunUpdates(false);
  RunRoutines(RoutineWait::Kind::NextFrame);
  RunInvokes();
  RunGuarded("tweens", [&] { tweens_->Update(deltaTime, unscaledDeltaTime); });
  RunUpdates(true);
  RunRoutines(RoutineWait::Kind::EndOfFrame);
  scenes_->Update();
  RunDestruction();
  for (auto& hook : std::vector(frameHooks_)) RunGuarded("frame hook", hook.run);
}

void Runtime::Advance(double seconds, double step) {
  if (!manual_) throw std::logic_error("Advance needs a ManualClock");
  double end = manual_->Now() + seconds;
  while (manual_->Now() < end - 1e-9) {
    manual_->Advance(std::min(step, end - manual_->Now()));
    Frame();
  }
}

bool Runtime::RunUntil(const std::function<bool()>& done, double timeoutSeconds, double step) {
  double end = clock_->Now() + timeoutSeconds;
  while (!done()) {
    if (clock_->Now() >= end) return false;
    if (manual_) manual_->Advance(step);
    Frame();
  }
  return true;
}

void Runtime::EndBuild() {
  if (--buildDepth_ > 0) return;
  for (auto& s : scenes_->LoadedScenes())
    if (s->HasRoot()) Wake(s->Root());
  for (Scene* s : std::vector<Scene*>{&scenes_->Persistent()})
    if (s->HasRoot()) Wake(s->Root());
}

// Creates (OnCreate, then OnEnable) every not yet created component of the active part of the subtree, in
// tree order, and enables the created ones that are enabled but not yet told.
void Runtime::Wake(Node& subtree) {
  startsDue_ = true;
  if (buildDepth_ > 0) return;
  std::vector<Ref<Component>> order;
  auto collect = [&](auto& self, Node& n) -> void {
    if (!n.active_ || n.destroying_) return;
    for (auto& c : n.components_) order.emplace_back(c.get());
    for (auto& child : n.children_) self(self, *child);
  };
  if (!subtree.ActiveInHierarchy()) return;
  collect(collect, subtree);
  for (auto& ref : order) {
    Component* c = ref.Get();
    if (!c || c->destroying_ || !c->node_->ActiveInHierarchy()) continue;
    if (!c->created_) {
      c->created_ = true;
      RunGuarded("OnCreate", [&] { c->OnCreate(); });
      pendingStart_.emplace_back(c);
    }
    if (ref && c->enabled_ && !c->enabledCalled_ && c->node_->ActiveInHierarchy()) CallOnEnable(*c);
  }
}

void Runtime::CallOnEnable(Component& c) {
  c.enabledCalled_ = true;
  RunGuarded("OnEnable", [&] { c.OnEnable(); });
}

void Runtime::CallOnDisable(Component& c) {
  c.enabledCalled_ = false;
  RunGuarded("OnDisable", [&] { c.OnDisable(); });
}

void Runtime::ComponentAdded(Component& component) {
  if (buildDepth_ > 0) return;
  if (component.node_->ActiveInHierarchy()) Wake(*component.node_);
}

void Runtime::NodeActivated(Node& node) { Wake(node); }

void Runtime::NodeDeactivated(Node& node) {
  std::vector<Ref<Component>> order;
  auto collect = [&](auto& self, Node& n) -> void {
    if (!n.active_ && &n != &node) return;
    for (auto& c : n.components_) order.emplace_back(c.get());
    for (auto& child : n.children_) self(self, *child);
  };
  collect(collect, node);
  for (auto& ref : order) {
    Component* c = ref.Get();
    if (!c) continue;
    if (c->enabledCalled_) CallOnDisable(*c);
    // Deactivating an object ends the routines of its components.
    if (ref) c->StopAllRoutines();
  }
}

void Runtime::ComponentEnabledChanged(Component& c) {
  startsDue_ = true;
  if (buildDepth_ > 0 || !c.created_ || c.destroying_ || !c.node_->ActiveInHierarchy()) {
    if (!c.created_ && c.enabled_ && buildDepth_ == 0 && c.node_->ActiveInHierarchy()) Wake(*c.node_);
    return;
  }
  if (c.enabled_ && !c.enabledCalled_) CallOnEnable(c);
  if (!c.enabled_ && c.enabledCalled_) CallOnDisable(c);
  TreeChanged();
}

void Runtime::DestroyLater(Node& node) {
  if (node.destroying_) return;
  auto mark = [&](auto& self, Node& n) -> void {
    n.destroying_ = true;
    for (auto& c : n.components_) c->destroying_ = true;
    for (auto& child : n.children_) self(self, *child);
  };
  mark(mark, node);
  destroyNodes_.push_back(&node);
  TreeChanged();
}

void Runtime::DestroyLater(Component& component) {
  if (component.destroying_) return;
  component.destroying_ = true;
  destroyComponents_.push_back(&component);
  TreeChanged();
}

void Runtime::RunDestruction() {
  // Destruction can destroy more (an OnDestroy that destroys another object); go until nothing is left.
  for (int round = 0; round < 8 && (!destroyNodes_.empty() || !destroyComponents_.empty()); ++round) {
    auto components = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (Component* c : components) {
      if (c->destroyed_) continue;
      c->destroyed_ = true;
      if (c->enabledCalled_) CallOnDisable(*c);
      c->StopAllRoutines();
      CancelInvokes(*c);
      if (c->created_) RunGuarded("OnDestroy", [&] { c->OnDestroy(); });
      if (c->passes_) PassesChanged();
      Node& owner = *c->node_;
      std::erase_if(owner.components_, [&](auto& p) { return p.get() == c; });
    }
    auto nodes = std::move(destroyNodes_);
    destroyNodes_.clear();
    for (Node* n : nodes) {
      std::vector<Component*> all;
      auto collect = [&](auto& self, Node& x) -> void {
        for (auto& c : x.components_) all.push_back(c.get());
        for (auto& child : x.children_) self(self, *child);
      };
      collect(collect, *n);
      for (Component* c : all) {
        if (c->destroyed_) continue;
        c->destroyed_ = true;
        if (c->enabledCalled_) CallOnDisable(*c);
        c->StopAllRoutines();
        CancelInvokes(*c);
      }
      for (Component* c : all)
        if (c->created_) RunGuarded("OnDestroy", [&] { c->OnDestroy(); });
      if (n->subtreePasses_) PassesChanged();
      if (Node* parent = n->parent_) {
        std::erase_if(parent->children_, [&](auto& p) { return p.get() == n; });
      } else if (Scene* scene = n->scene_; scene && scene->root_.get() == n) {
        scene->root_.reset();
      }
    }
    TreeChanged();
  }
  std::erase_if(pendingStart_, [](auto& r) { return !r; });
}

Runtime::PassList Runtime::PassComponents(int pass) {
  if (listedVersion_ != passesVersion_) {
    std::vector<Ref<Component>> lists[3];
    // Tree order, over the active nodes of the loaded scenes and then the persistent one, as the passes
    // have always run; subtrees that never held a component of any pass are not entered.
    auto collect = [&](auto& self, Node& n) -> void {
      if (!n.active_ || n.destroying_ || !n.subtreePasses_) return;
      for (auto& c : n.components_)
        for (int p = 0; p < 3; ++p)
          if (c->passes_ & (1u << p)) lists[p].emplace_back(c.get());
      for (auto& child : n.children_) self(self, *child);
    };
    for (Scene* s : scenes_->LoadedScenes())
      if (s->HasRoot()) collect(collect, s->Root());
    if (scenes_->Persistent().HasRoot()) collect(collect, scenes_->Persistent().Root());
    for (int p = 0; p < 3; ++p)
      passLists_[p] = std::make_shared<const std::vector<Ref<Component>>>(std::move(lists[p]));
    listedVersion_ = passesVersion_;
  }
  return passLists_[pass];
}

void Runtime::RunStarts() {
  // A component waits only while it is not active and enabled, which only a wake or an enable changes: a
  // frame after neither has nothing to start. One of those during this run (an OnStart showing or enabling
  // another) sets the flag again, so a component the run had passed over starts in the next frame.
  if (!startsDue_) return;
  startsDue_ = false;
  // The queue and a spare list trade places, each keeping its room, so a frame with components still
  // waiting (on hidden screens) allocates nothing.
  std::vector<Ref<Component>> pending = std::move(startingNow_);
  pending.swap(pendingStart_);
  for (auto& ref : pending) {
    Component* c = ref.Get();
    if (!c || c->started_) continue;
    if (!c->IsActiveAndEnabled()) {
      pendingStart_.push_back(std::move(ref));
      continue;
    }
    c->started_ = true;
    RunGuarded("OnStart", [&] { c->OnStart(); });
  }
  pending.clear();
  startingNow_ = std::move(pending);
}

void Runtime::RunPass(int pass) {
  // The list as the pass began: a component added during it waits for the next pass, and one disabled,
  // deactivated or destroyed before its turn is skipped.
  const PassList list = PassComponents(pass);
  for (const auto& ref : *list) {
    Component* c = ref.Get();
    if (!c || !c->started_ || !c->IsActiveAndEnabled()) continue;
    switch (pass) {
      case 0:
        RunGuarded("OnUpdate", [&] { c->OnUpdate(); });
        break;
      case 1:
        RunGuarded("OnLateUpdate", [&] { c->OnLateUpdate(); });
        break;
      default:
        RunGuarded("OnFixedUpdate", [&] { c->OnFixedUpdate(); });
        break;
    }
  }
}

void Runtime::RunUpdates(bool late) { RunPass(late ? 1 : 0); }

void Runtime::RunFixedTicks() {
  int ticks = 0;
  while (fixedAccumulator_ >= fixedDeltaTime && ticks < 10) {
    fixedAccumulator_ -= fixedDeltaTime;
    ++ticks;
    RunPass(2);
    RunRoutines(RoutineWait::Kind::FixedTick);
  }
  if (ticks == 10) fixedAccumulator_ = 0;
}

std::weak_ptr<RoutineTask> Runtime::Start(Component* owner, Routine routine) {
  auto task = std::make_shared<RoutineTask>();
  task->runtime = this;
  if (owner) {
    task->owner = Ref<Component>(owner);
    task->hasOwner = true;
  }
  task->root = std::move(routine);
  if (!task->root.Valid()) return {};
  auto handle = Routine::Handle::from_address(task->root.Release().address());
  task->root = Routine(handle);
  handle.promise().task = task.get();
  task->leaf = handle;
  routines_.push_back(task);
  Resume(*task);
  return task;
}

void Runtime::Resume(RoutineTask& task) {
  if (task.cancelled || task.finished) return;
  task.running = true;
  task.wait = {};
  task.wait.afterFrame = frameCount;
  task.leaf.resume();
  task.running = false;
  if (task.finished) {
    auto handle = Routine::Handle::from_address(task.root.Release().address());
    std::exception_ptr error = handle.promise().error;
    task.root = Routine(handle);
    if (error) ReportFailure("routine", error);
  }
  if (task.cancelled || task.finished) task.root = Routine();
}

void Runtime::Cancel(RoutineTask& task) {
  if (task.finished) return;
  task.cancelled = true;
  // A routine that stops itself is destroyed once it has suspended, not while it runs.
  if (!task.running) task.root = Routine();
}

void Runtime::RunRoutines(RoutineWait::Kind phase) {
  std::vector<std::shared_ptr<RoutineTask>> due;
  for (auto& t : routines_) {
    if (t->cancelled || t->finished || t->running) continue;
    // A routine ends with its owner, already when the owner is marked for destruction.
    if (t->hasOwner && (!t->owner || t->owner->destroying_)) {
      t->cancelled = true;
      continue;
    }
    const RoutineWait& w = t->wait;
    bool ready = false;
    switch (phase) {
      case RoutineWait::Kind::FixedTick:
        ready = w.kind == RoutineWait::Kind::FixedTick;
        break;
      case RoutineWait::Kind::EndOfFrame:
        ready = w.kind == RoutineWait::Kind::EndOfFrame;
        break;
      default:
        if (w.afterFrame >= frameCount) break;
        switch (w.kind) {
          case RoutineWait::Kind::NextFrame:
            ready = true;
            break;
          case RoutineWait::Kind::GameTime:
            ready = time >= w.until - 1e-9;
            break;
          case RoutineWait::Kind::RealTime:
            ready = unscaledTime >= w.until - 1e-9;
            break;
          case RoutineWait::Kind::Predicate: {
            bool holds = false;
            RunGuarded("routine wait", [&] { holds = w.predicate && w.predicate(); });
            ready = holds;
            break;
          }
          default:
            break;
        }
    }
    if (ready) due.push_back(t);
  }
  for (auto& t : due) {
    if (t->hasOwner && (!t->owner || t->owner->destroying_)) continue;
    Resume(*t);
  }
  std::erase_if(routines_, [](auto& t) {
    if (t->cancelled && !t->running) t->root = Routine();
    return t->cancelled || t->finished;
  });
}

void Runtime::Invoke(Object& owner, double seconds, std::function<void()> action, bool unscaled) {
  invokes_.push_back(
      {owner.LifeToken(), (unscaled ? unscaledTime : time) + seconds, unscaled, std::move(action)});
}

void Runtime::CancelInvokes(Object& owner) {
  auto token = owner.LifeToken();
  for (auto& d : invokes_)
    if (d.owner.lock() == token) d.action = nullptr;
}

void Runtime::RunInvokes() {
  std::vector<std::function<void()>> due;
  std::vector<Delayed> keep;
  for (auto& d : invokes_) {
    auto life = d.owner.lock();
    if (!life || !life->target || !d.action) continue;
    double now = d.unscaled ? unscaledTime : time;
    if (now >= d.due - 1e-9) {
      due.push_back(std::move(d.action));
    } else {
      keep.push_back(std::move(d));
    }
  }
  invokes_ = std::move(keep);
  for (auto& action : due) RunGuarded("delayed call", action);
}

}  // namespace engine
