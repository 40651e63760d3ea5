#pragma once
// Showing and hiding a whole subtree the way a canvas is switched on and off: its canvas group becomes
// invisible and lets taps through, while the nodes and their components stay active.
#include "engine/ui/graphic.h"

namespace foundation {

inline void SetCanvasEnabled(engine::ui::CanvasGroup& canvas, bool enabled) {
  canvas.alpha = enabled ? 1.f : 0.f;
  canvas.interactable = enabled;
  canvas.blocksRaycasts = enabled;
}

inline bool CanvasEnabled(const engine::ui::CanvasGroup& canvas) {
  return canvas.alpha > 0 && canvas.blocksRaycasts;
}

}  // namespace foundation
