#pragma once
// Turns the back key (and on-screen home buttons) into back steps through the panel history. It lives in the
// persistent scene; panels hear the steps through the two static signals, by the id of their node.
#include "engine/context/signal.h"
#include "engine/scene/component.h"

namespace foundation {

class ApplicationHandler : public engine::Component {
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
  // For a home button.
  void onHomeClick() { GoBack(); }

  bool hasActive = false;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  bool HandleBackKey();
  engine::Routine ClearActive();
  int backHandler_ = 0;
};

}  // namespace foundation
