/*
 * Rewrites a toggle's sprite and button states from one flag on each update, and ties a panel's
 * visibility to its component being enabled.
 */
#include "foundation/widgets/toggle_control_script.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "foundation/theme/kit.h"

namespace foundation {

void ToggleControlScript::OnUpdate() {
  if (image) image->sprite = isOn ? newImage : oldImage;
  if (myButton) myButton->interactable = !isOn;
  if (otherButton) otherButton->interactable = isOn;
}

void MiniCam::OnEnable() {
  // The panel is shown before the listeners are told.
  theme::Show(miniCamPanel);
  OnMiniCamEnabled.Invoke();
}

void MiniCam::OnDisable() {
  theme::Hide(miniCamPanel);
  OnMiniCamDisabled.Invoke();
}

}  // namespace foundation
