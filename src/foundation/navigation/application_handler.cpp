/*
 * Announces the closed panel, then the previous one, and updates the history last, because both
 * ids are read from it.
 */
#include "foundation/navigation/application_handler.h"

#include "foundation/navigation/ui_panel_tracker.h"

namespace foundation {

void ApplicationHandler::GoBack() {
  if (!UIPanelTracker::hasPanels()) return;
  onBackPressEvent.Dispatch(UIPanelTracker::currentSelection());
  if (UIPanelTracker::hasPrevious()) onLastPanelSelectionEvent.Dispatch(UIPanelTracker::previousSelection());
  UIPanelTracker::OnBackButtonPressed();
}

}  // namespace foundation
