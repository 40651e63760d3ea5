#pragma once
// The hub's shared congratulations panel: the one a screen was given, else the start scene's.
#include "hub/popups/unlock_theme.h"
#include "hub/sign_in/start_scene_ui_manager_script.h"

namespace hub {

inline CongratulationsPanelScript* SharedCongratulations(
    const engine::Ref<CongratulationsPanelScript>& given) {
  if (given) return given.Get();
  auto* start = StartSceneUiManagerScript::Instance.Get();
  return start ? start->congratulationsPanel.Get() : nullptr;
}

}  // namespace hub
