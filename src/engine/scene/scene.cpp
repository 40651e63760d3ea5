/*
 * Builds scenes from registered functions and takes them down in step with the frame loop.
 * Asynchronous requests queue up and move one stage per Update, while LoadNow goes straight to
 * Build. Unloading only marks: the runtime's destruction pass, which follows Update in a frame,
 * frees the nodes, and a later Update drops the emptied Scene. The persistent scene is held apart
 * from the list, so neither loads nor lookups by name reach it.
 */
#include "engine/scene/scene.h"

#include <malloc.h>

#include <algorithm>

#include "engine/core/failure.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"

namespace engine {

// The root takes its name from the member, since the parameter has already been moved from.
Scene::Scene(Runtime& runtime, std::string name, bool persistent)
    : name_(std::move(name)), persistent_(persistent), root_(std::make_unique<Node>(runtime, this, name_)) {
  root_->sizeDelta = {1080, 1920};
}

Scene::~Scene() { MarkDead(); }

void AsyncOperation::OnCompleted(std::function<void()> callback) {
  if (done_) {
    RunGuarded("scene operation callback", callback);
    return;
  }
  completed_.push_back(std::move(callback));
}

void AsyncOperation::Finish() {
  progress_ = 1;
  done_ = true;
  // With done_ already set, a callback that registers another runs it at once instead of growing
  // the list being walked.
  auto callbacks = std::move(completed_);
  for (auto& c : callbacks) RunGuarded("scene operation callback", c);
}

SceneManager::SceneManager(Runtime& runtime)
    : runtime_(runtime), persistent_(std::make_unique<Scene>(runtime, "Persistent", true)) {
  // Set by hand, as this scene never passes through Build.
  persistent_->loaded_ = true;
  persistent_->blocksInputBelow = false;
}

SceneManager::~SceneManager() = default;

void SceneManager::DestroyAll() {
  for (auto& s : scenes_) Unload(*s);
  // The persistent scene keeps its root: frame hooks and the UI may still look at it.
  if (persistent_->HasRoot())
    for (Node* child : persistent_->Root().Children()) runtime_.DestroyLater(*child);
}

void SceneManager::Register(std::string name, SceneBuilder builder) {
  builders_[std::move(name)] = std::move(builder);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadAsync(const std::string& name, LoadMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  if (!IsRegistered(name)) {
    log::Error("LoadScene: no scene named '{}'", name);
    op->Finish();
    return op;
  }
  pending_.push_back({Pending::Kind::Load, name, mode, op});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  if (!Find(name)) {
    log::Warn("UnloadScene: '{}' is not loaded", name);
    op->Finish();
    return op;
  }
  pending_.push_back({Pending::Kind::Unload, name, LoadMode::Additive, op});
  return op;
}

Scene& SceneManager::LoadNow(const std::string& name, LoadMode mode) {
  if (!IsRegistered(name)) throw std::invalid_argument("no scene named '" + name + "'");
  return Build(name, mode);
}

// Names may repeat after additive loads; the oldest loaded match wins.
Scene* SceneManager::Find(const std::string& name) const {
  for (auto& s : scenes_)
    if (s->Name() == name && s->loaded_) return s.get();
  return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_)
    if (s->loaded_) out.push_back(s.get());
  return out;
}

Scene* SceneManager::ActiveScene() const {
  for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it)
    if ((*it)->loaded_) return it->get();
  return nullptr;
}

void SceneManager::KeepAcrossLoads(Node& node) {
  // Climbs to the ancestor directly under the root: for root > A > B > C, passing C moves all of
  // A.
  Node* top = &node;
  while (top->Parent() && top->Parent()->Parent()) top = top->Parent();
  if (top->GetScene() == persistent_.get()) return;
  if (!top->Parent()) {
    log::Error("KeepAcrossLoads: a scene root can't move");
    return;
  }
  top->SetParent(persistent_->Root());
}

Scene& SceneManager::Build(const std::string& name, LoadMode mode) {
  if (mode == LoadMode::Single) {
    for (auto& s : scenes_)
      if (s->loaded_) Unload(*s);
  }
  auto scene = std::make_unique<Scene>(runtime_, name, false);
  Scene& ref = *scene;
  scenes_.push_back(std::move(scene));
  runtime_.TreeChanged();
  // Holds back OnCreate and OnEnable until the whole tree stands. EndBuild wakes only scenes
  // listed as loaded, so loaded_ must be set before it.
  runtime_.BeginBuild();
  try {
    builders_.at(name)(ref);
  } catch (...) {
    // A builder that throws still leaves its scene loaded, with the nodes made so far, and the
    // build depth stays balanced.
    ReportFailure("building scene " + name, std::current_exception());
  }
  ref.loaded_ = true;
  runtime_.PassesChanged();
  runtime_.EndBuild();
  sceneLoaded.Invoke(ref, mode);
  return ref;
}

void SceneManager::Unload(Scene& scene) {
  if (!scene.loaded_) return;
  // Cleared first, so a repeated unload does nothing and the scene leaves LoadedScenes while its
  // nodes still await destruction.
  scene.loaded_ = false;
  runtime_.PassesChanged();
  runtime_.DestroyLater(scene.Root());
  std::string name = scene.Name();
  sceneUnloaded.Invoke(name);
}

void SceneManager::Update() {
  // A load takes three frames (progress 0.3, then 0.9 once built, then 1 when activated); an unload two.
  auto pending = std::move(pending_);
  // Requests made by callbacks or listeners during this run land in the emptied queue, join behind
  // the older ones and count their first frame next time.
  pending_.clear();
  std::vector<Pending> keep;
  for (auto& p : pending) {
    ++p.frames;
    if (p.kind == Pending::Kind::Load) {
      if (p.frames == 1) {
        p.op->progress_ = 0.3f;
      } else if (p.frames == 2) {
        Build(p.name, p.mode);
        p.op->progress_ = 0.9f;
      } else {
        p.op->Finish();
        continue;
      }
    } else {
      if (p.frames == 1) {
        p.op->progress_ = 0.5f;
        // The scene may have gone since the request, for instance through a single load; the
        // operation still finishes.
        if (Scene* s = Find(p.name)) Unload(*s);
      } else {
        p.op->Finish();
        continue;
      }
    }
    keep.push_back(std::move(p));
  }
  for (auto& p : pending_) keep.push_back(std::move(p));
  pending_ = std::move(keep);
  const std::size_t before = scenes_.size();
  // In a single load, frame 2 unloads the old scene and its root is freed after this Update; frame
  // 3 erases it here.
  std::erase_if(scenes_, [](auto& s) { return !s->loaded_ && !s->HasRoot(); });
#ifdef __GLIBC__
  // An unloaded scene's nodes are freed by now. The allocator keeps such pages resident between the blocks
  // still in use, so the process grew with every match played; hand them back.
  if (scenes_.size() < before) malloc_trim(0);
#endif
}

}  // namespace engine
