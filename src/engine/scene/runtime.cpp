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

int Runtime::AddFrameHook(std::function<void()> hook) {
  frameHooks_.emplace_back(nextHook_, std::move(hook));
  return nextHook_++;
}

void Runtime::RemoveFrameHook(int id) {
  std::erase_if(frameHooks_, [&](auto& h) { return h.first == id; });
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
  for (auto& hook : std::vector(frameHooks_)) RunGuarded("frame hook", hook.second);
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

void Runtime::CollectActive(Node& node, std::vector<Component*>& out) {
  if (!node.active_ || node.destroying_) return;
  for (auto& c : node.components_) out.push_back(c.get());
  for (auto& child : node.children_) CollectActive(*child, out);
}

const std::vector<Component*>& Runtime::ActiveComponents() {
  if (cachedVersion_ != treeVersion_) {
    active_.clear();
    for (Scene* s : scenes_->LoadedScenes())
      if (s->HasRoot()) CollectActive(s->Root(), active_);
    if (scenes_->Persistent().HasRoot()) CollectActive(scenes_->Persistent().Root(), active_);
    cachedVersion_ = treeVersion_;
  }
  return active_;
}

void Runtime::RunStarts() {
  auto pending = std::move(pendingStart_);
  pendingStart_.clear();
  for (auto& ref : pending) {
    Component* c = ref.Get();
    if (!c || c->started_) continue;
    if (!c->IsActiveAndEnabled()) {
      pendingStart_.push_back(ref);
      continue;
    }
    c->started_ = true;
    RunGuarded("OnStart", [&] { c->OnStart(); });
  }
}

void Runtime::RunUpdates(bool late) {
  // A snapshot of Refs: components destroyed or disabled during the pass are skipped.
  std::vector<Ref<Component>> snapshot;
  const auto& active = ActiveComponents();
  snapshot.reserve(active.size());
  for (Component* c : active) snapshot.emplace_back(c);
  for (auto& ref : snapshot) {
    Component* c = ref.Get();
    if (!c || !c->started_ || !c->IsActiveAndEnabled()) continue;
    if (late) {
      RunGuarded("OnLateUpdate", [&] { c->OnLateUpdate(); });
    } else {
      RunGuarded("OnUpdate", [&] { c->OnUpdate(); });
    }
  }
}

void Runtime::RunFixedTicks() {
  int ticks = 0;
  while (fixedAccumulator_ >= fixedDeltaTime && ticks < 10) {
    fixedAccumulator_ -= fixedDeltaTime;
    ++ticks;
    std::vector<Ref<Component>> snapshot;
    for (Component* c : ActiveComponents()) snapshot.emplace_back(c);
    for (auto& ref : snapshot) {
      Component* c = ref.Get();
      if (!c || !c->started_ || !c->IsActiveAndEnabled()) continue;
      RunGuarded("OnFixedUpdate", [&] { c->OnFixedUpdate(); });
    }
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
