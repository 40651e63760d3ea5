/*
 * Lends scene nodes from a stack of inactive ones and builds a new node from the template when the
 * stack has no usable piece.
 */
#include "platform/realtime/scene_object_pool.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace Orvane::Realtime::UI {

engine::Node& SceneObjectPool::GetObject(engine::Node& parent) {
  while (!inactiveInstances.empty()) {
    engine::Ref<engine::Node> piece = inactiveInstances.back();
    inactiveInstances.pop_back();
    // A piece destroyed while it waited here is simply gone.
    if (!piece || piece->Destroying()) continue;
    piece->SetParent(parent, true);
    piece->SetActive(true);
    return *piece;
  }
  engine::Node& piece = pieceTemplate(parent);
  piece.Add<PoolObjectIdentity>().PoolId = PoolId;
  if (piece.Parent() != &parent) piece.SetParent(parent, true);
  piece.SetActive(true);
  return piece;
}

void SceneObjectPool::ReturnObject(engine::Node& obj) {
  auto* identity = obj.Get<PoolObjectIdentity>();
  // A node without an identity component goes the same way as one with a foreign id: it is warned
  // about and destroyed, not kept.
  if (identity && identity->PoolId == PoolId) {
    obj.SetParent(node(), true);
    obj.SetActive(false);
    inactiveInstances.emplace_back(obj);
    return;
  }
  engine::log::Warn("{} was returned to a pool it wasn't spawned from! Destroying.", obj.name);
  obj.Destroy();
}

}  // namespace Orvane::Realtime::UI
