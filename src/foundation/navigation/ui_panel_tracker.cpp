/*
 * Keeps the order of shown panels in a list, with the current and previous ids beside it.
 * ApplicationHandler reads those ids before it calls OnBackButtonPressed, which changes them.
 */
#include "foundation/navigation/ui_panel_tracker.h"

#include <algorithm>

#include "engine/scene/runtime.h"
#include "engine/ui/event_system.h"

namespace foundation {

void UIPanelTracker::SetSelected(int instanceId) {
  if (engine::Runtime::HasCurrent())
    if (auto* events = engine::ui::EventSystem::Of(engine::Runtime::Current())) events->SetFocus(nullptr);
  // Drops ids left from an earlier history, so the first panel gets 0 as its previous one.
  if (list_.empty()) Clear();
  if (std::find(list_.begin(), list_.end(), instanceId) == list_.end()) {
    previousSelection_ = currentSelection_;
    currentSelection_ = instanceId;
    list_.push_back(instanceId);
  }
  hasPrevious_ = list_.size() > 1;
}

void UIPanelTracker::OnBackButtonPressed() {
  hasBackButtonClicked_ = true;
  if (list_.empty()) {
    Clear();
    return;
  }
  // With A, B, C registered, C is popped and B becomes current; B is popped too, leaving A in the
  // list as the previous one.
  list_.pop_back();
  currentSelection_ = previousSelection_;
  if (list_.empty()) return;
  hasPrevious_ = true;
  list_.pop_back();
  if (!list_.empty()) {
    previousSelection_ = list_.back();
    return;
  }
  Clear();
}

void UIPanelTracker::Clear() {
  currentSelection_ = 0;
  previousSelection_ = 0;
  hasPrevious_ = false;
  hasBackButtonClicked_ = false;
  list_.clear();
}

}  // namespace foundation
