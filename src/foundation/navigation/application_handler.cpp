#include "foundation/navigation/application_handler.h"

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/event_system.h"
#include "foundation/navigation/ui_panel_tracker.h"
#include "foundation/utils/keep_across_loads.h"

namespace foundation {

void ApplicationHandler::GoBack() {
  if (!UIPanelTracker::hasPanels()) return;
  onBackPressEvent.Dispatch(UIPanelTracker::currentSelection());
  if (UIPanelTracker::hasPrevious()) onLastPanelSelectionEvent.Dispatch(UIPanelTracker::previousSelection());
  UIPanelTracker::OnBackButtonPressed();
}

void ApplicationHandler::OnCreate() {
  KeepAcrossLoads(*this);
  // The event system hands over one event per press of the key, so each press is exactly one back step.
  if (auto* events = engine::ui::EventSystem::Of(GetRuntime()))
    backHandler_ = events->AddBackHandler(*this, [this] { return HandleBackKey(); });
}

void ApplicationHandler::OnDestroy() {
  if (auto* events = engine::ui::EventSystem::Of(GetRuntime()); events && backHandler_)
    events->RemoveBackHandler(backHandler_);
}

bool ApplicationHandler::HandleBackKey() {
  // With no panel in the history the press is left to whoever else handles the back key.
  if (!UIPanelTracker::hasPanels()) return false;
  if (IsActiveAndEnabled()) StartRoutine(ClearActive());
  GoBack();
  return true;
}

engine::Routine ApplicationHandler::ClearActive() {
  co_await engine::Seconds{1};
  hasActive = false;
}

}  // namespace foundation
