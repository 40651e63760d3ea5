#pragma once
// Scenes are C++ functions that build nodes and fill fields. They load singly (every other scene goes) or
// additively (over the others, covering and blocking them), asynchronously with a progress, and unload the
// same way. Objects moved to the persistent scene survive every load.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/listener.h"
#include "engine/scene/node.h"

namespace engine {

enum class LoadMode { Single, Additive };

class Scene final : public Object {
 public:
  Scene(Runtime& runtime, std::string name, bool persistent);
  ~Scene() override;
  const std::string& Name() const { return name_; }
  Node& Root() { return *root_; }
  const Node& Root() const { return *root_; }
  bool Persistent() const { return persistent_; }
  bool Loaded() const { return loaded_; }
  bool HasRoot() const { return root_ != nullptr; }
  // An additive scene blocks pointer input to the scenes below it. Set false for overlays that let taps
  // through.
  bool blocksInputBelow = true;

 private:
  friend class SceneManager;
  friend class Runtime;
  std::string name_;
  bool persistent_;
  bool loaded_ = false;
  std::unique_ptr<Node> root_;
};

// A load or unload in progress. Progress runs from 0 to 1; Done() once the scene is in (or out).
class AsyncOperation {
 public:
  float Progress() const { return progress_; }
  bool Done() const { return done_; }
  // Called on the main thread when done (at once when already done).
  void OnCompleted(std::function<void()> callback);

 private:
  friend class SceneManager;
  void Finish();
  float progress_ = 0;
  bool done_ = false;
  std::vector<std::function<void()>> completed_;
};

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
 public:
  explicit SceneManager(Runtime& runtime);
  ~SceneManager();

  void Register(std::string name, SceneBuilder builder);
  bool IsRegistered(const std::string& name) const { return builders_.count(name) > 0; }

  // Unknown names fail at once with an error line and a done operation that loaded nothing.
  std::shared_ptr<AsyncOperation> LoadAsync(const std::string& name, LoadMode mode = LoadMode::Single);
  std::shared_ptr<AsyncOperation> UnloadAsync(const std::string& name);
  // Loads within this call (tests and the first scene).
  Scene& LoadNow(const std::string& name, LoadMode mode = LoadMode::Single);

  Scene* Find(const std::string& name) const;
  // Loaded scenes, oldest first, the persistent scene excluded.
  std::vector<Scene*> LoadedScenes() const;
  Scene* ActiveScene() const;
  Scene& Persistent() { return *persistent_; }

  // Moves a root-level node (with its subtree) into the persistent scene.
  void KeepAcrossLoads(Node& node);

  // Every completed load and unload. A component listens with Add(*this, ...) and is dropped when it ends.
  Listeners<Scene&, LoadMode> sceneLoaded{"sceneLoaded"};
  Listeners<const std::string&> sceneUnloaded{"sceneUnloaded"};

  // Called by the runtime once a frame.
  void Update();
  void DestroyAll();

 private:
  struct Pending {
    enum class Kind { Load, Unload } kind;
    std::string name;
    LoadMode mode;
    std::shared_ptr<AsyncOperation> op;
    int frames = 0;
  };
  Scene& Build(const std::string& name, LoadMode mode);
  void Unload(Scene& scene);

  Runtime& runtime_;
  std::map<std::string, SceneBuilder> builders_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  std::vector<Pending> pending_;
};

}  // namespace engine
