#pragma once
// Hands out copies of one template and takes them back for reuse, so that a board rebuilt often does not make
// and destroy its pieces each time. Each piece carries the id of the pool that made it; a piece brought back
// to a pool of another id is destroyed instead.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Node;
}

namespace Orvane::Realtime::UI {

class PoolObjectIdentity final : public engine::Component {
 public:
  std::string PoolId;
};

class SceneObjectPool final : public engine::Component {
 public:
  // Builds one piece under the given parent.
  std::function<engine::Node&(engine::Node& parent)> pieceTemplate;
  std::string PoolId;

  // A piece under `parent`, active: the most recently returned one, or a new one.
  engine::Node& GetObject(engine::Node& parent);
  void ReturnObject(engine::Node& obj);

  int InactiveCount() const { return static_cast<int>(inactiveInstances.size()); }

 private:
  std::vector<engine::Ref<engine::Node>> inactiveInstances;
};

}  // namespace Orvane::Realtime::UI
