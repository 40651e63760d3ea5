#include "foundation/navigation/ui_instance_tracker.h"

#include "engine/scene/node.h"
#include "foundation/navigation/application_handler.h"
#include "foundation/navigation/ui_panel_tracker.h"

namespace foundation {

void UIInstanceTracker::OnEnable() {
  UIPanelTracker::SetSelected(node().InstanceId());
  // Only the close matters: a panel named as selected again is what the player returns to, and it is
  // already showing.
  ApplicationHandler::onBackPressEvent.AddListener(*this, &UIInstanceTracker::HandleBackPress);
}

void UIInstanceTracker::OnDisable() {
  ApplicationHandler::onBackPressEvent.RemoveListener(*this, &UIInstanceTracker::HandleBackPress);
}

void UIInstanceTracker::HandleBackPress(int instanceId) {
  if (instanceId == node().InstanceId()) node().SetActive(false);
}

}  // namespace foundation
