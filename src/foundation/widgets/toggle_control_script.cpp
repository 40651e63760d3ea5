#include "foundation/widgets/toggle_control_script.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"

namespace foundation {

void ToggleControlScript::OnUpdate() {
  if (image) image->sprite = isOn ? newImage : oldImage;
  if (myButton) myButton->interactable = !isOn;
  if (otherButton) otherButton->interactable = isOn;
}

void MiniCam::OnEnable() {
  if (miniCamPanel) miniCamPanel->SetActive(true);
  OnMiniCamEnabled.Invoke();
}

void MiniCam::OnDisable() {
  if (miniCamPanel) miniCamPanel->SetActive(false);
  OnMiniCamDisabled.Invoke();
}

}  // namespace foundation
