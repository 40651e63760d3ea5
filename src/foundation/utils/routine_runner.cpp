/*
 * Finds or adds the runner under the persistent scene's root, passing over a found node that lacks
 * the component or is being destroyed.
 */
#include "foundation/utils/routine_runner.h"

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace foundation {

RoutineRunner& RoutineRunner::Of(engine::Runtime& runtime) {
  engine::Node& root = runtime.Scenes().Persistent().Root();
  if (engine::Node* existing = root.Find("RoutineRunner"))
    if (auto* runner = existing->Get<RoutineRunner>(); runner && !existing->Destroying()) return *runner;
  return root.AddChild("RoutineRunner").Add<RoutineRunner>();
}

}  // namespace foundation
