/*
 * Passes enabling, routines, timers and destruction on to the Runtime reached through the owning
 * node, keeping only flags and weak routine references here. Starting a routine or reading frame
 * time therefore needs a component already attached to a node.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace engine {

Component::~Component() { MarkDead(); }

Runtime& Component::GetRuntime() const { return node_->GetRuntime(); }

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  // Set before the call, so the runtime sees the new value.
  enabled_ = enabled;
  GetRuntime().ComponentEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroying_ && node_ && node_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!node_->ActiveInHierarchy() || destroying_) {
    log::Warn("routine not started: {} is inactive", node_->Path());
    return {};
  }
  auto task = GetRuntime().Start(this, std::move(routine));
  // Drops references to tasks that are gone, so the list does not grow with every routine started.
  std::erase_if(routines_, [](auto& w) { return w.expired(); });
  routines_.push_back(task);
  return RoutineHandle(task);
}

void Component::StopAllRoutines() {
  // Moved out first, so a cancellation that reaches back into this component cannot change the
  // list being walked.
  auto routines = std::move(routines_);
  routines_.clear();
  for (auto& w : routines)
    if (auto t = w.lock()) GetRuntime().Cancel(*t);
}

void Component::Invoke(float seconds, std::function<void()> action) {
  GetRuntime().Invoke(*this, seconds, std::move(action));
}

void Component::CancelInvokes() { GetRuntime().CancelInvokes(*this); }

float Component::DeltaTime() const { return GetRuntime().deltaTime; }
float Component::UnscaledDeltaTime() const { return GetRuntime().unscaledDeltaTime; }
double Component::Time() const { return GetRuntime().time; }

void Component::Destroy() { GetRuntime().DestroyLater(*this); }

}  // namespace engine
