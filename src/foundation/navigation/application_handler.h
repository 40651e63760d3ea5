#pragma once
// Back steps through the panel history for the on-screen back and home buttons; panels hear the steps through
// the two static signals, by the id of their node. The back key is not one of them: each screen handles it
// itself (its popups first, then the screen), through the event system's back handlers.
#include "engine/context/signal.h"

namespace foundation {

class ApplicationHandler {
 public:
  // The panel backed out of.
  static inline engine::Signal<int> onBackPressEvent;
  // The panel before it, selected again.
  static inline engine::Signal<int> onLastPanelSelectionEvent;
  // Whether the network is there; nothing raises it yet.
  static inline engine::Signal<bool> networkStatusEvent;

  // One back step: tells the current panel to close and the previous one that it is selected again, then
  // updates the history. Nothing happens while no panel is registered.
  static void GoBack();
};

}  // namespace foundation
