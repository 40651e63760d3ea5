#pragma once
// Marks a component's node to survive scene loads. Only a node at the top of its scene can: one nested in a
// screen stays with that screen, rather than taking the whole screen along.
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace foundation {

inline bool KeepAcrossLoads(engine::Component& component) {
  engine::Node& node = component.node();
  engine::Node* parent = node.Parent();
  if (!parent || parent->Parent()) return false;
  if (node.GetScene() && !node.GetScene()->Persistent())
    component.GetRuntime().Scenes().KeepAcrossLoads(node);
  return true;
}

}  // namespace foundation
