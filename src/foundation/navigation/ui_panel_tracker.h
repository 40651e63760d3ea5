#pragma once
// The history of shown panels that the on-screen back and home buttons step through: panels register the
// instance id of their node when they are shown; a back step closes the current one and names the one before
// it. One history for the whole process, shared by the panels of every scene.
#include <list>

namespace foundation {

class UIPanelTracker {
 public:
  static bool hasPanels() { return !list_.empty(); }
  // Makes the panel current unless it is already in the history, and clears the keyboard focus.
  static void SetSelected(int instanceId);
  // The history after one back step: the current panel goes, and so does the one named as selected again,
  // which registers anew when it is shown.
  static void OnBackButtonPressed();
  static void Clear();

  static int currentSelection() { return currentSelection_; }
  static int previousSelection() { return previousSelection_; }
  static bool hasPrevious() { return hasPrevious_; }
  static bool hasBackButtonClicked() { return hasBackButtonClicked_; }
  static const std::list<int>& list() { return list_; }

 private:
  static inline std::list<int> list_;
  static inline int currentSelection_ = 0;
  static inline int previousSelection_ = 0;
  static inline bool hasPrevious_ = false;
  static inline bool hasBackButtonClicked_ = false;
};

}  // namespace foundation
