#pragma once
// The UI's side of the host: it routes pointer, wheel and key input to the tree. Pointers hit the topmost
// graphic that takes raycasts, and an additive scene that blocks input keeps them from the scenes below it.
// It brings along the builder of the frame's draw list (`Drawing()`). The app makes one, calls Install(),
// and keeps it alive for as long as its runtime runs frames.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/input/input_events.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/draw_list_builder.h"
#include "engine/ui/events.h"

namespace engine {
class Node;
class Runtime;
class Scene;
}  // namespace engine

namespace engine::ui {

class Selectable;

class EventSystem final : public Object, public InputSink {
 public:
  explicit EventSystem(Runtime& runtime);
  ~EventSystem() override;

  // Provides this as the runtime's InputSink and EventSystem, and its draw list builder as the DrawSource.
  void Install();
  // The one a runtime has, or nullptr.
  static EventSystem* Of(Runtime& runtime);

  void OnPointer(const PointerEvent& e) override;
  void OnWheel(const WheelEvent& e) override;
  void OnKey(const KeyEvent& e) override;
  void OnText(const TextEvent& e) override;

  DrawListBuilder& Drawing() { return drawing_; }

  // Runs layout over every scene; so does the end of every frame, and drawing does first unless it follows
  // that at once.
  void UpdateLayout();

  // The node whose graphic the pointer would hit at this canvas point, or nullptr.
  Node* HitTest(Vec2 canvasPoint) const;
  // A control that is covered, disabled, inactive or off screen can't be tapped: its centre must hit the
  // node itself (or a node below it) and its control must be interactable. `where` gets the centre.
  bool IsTappable(const Node& node, Vec2* where = nullptr) const;
  bool CanTap(const Node& node) const { return IsTappable(node); }

  // Keyboard focus: the input field (or other focusable control) that gets keys and text.
  Selectable* Focused() const { return focused_.Get(); }
  void SetFocus(Selectable* selectable);
  // Tab order is tree order over the focusable controls that can receive input.
  void FocusNext(bool backwards = false);

  // The back key (Escape, Android back) goes to these, newest first; the first that returns true takes the
  // press, so one press is one step back. A handler ends with its owner.
  int AddBackHandler(const Object& owner, std::function<bool()> handler);
  void RemoveBackHandler(int id);

  // The node the UI counts as selected (a card being dragged); nothing draws it differently.
  Ref<Node> selectedObject;
  // Ends the drag of that pointer here: its drag handler gets no further callbacks.
  void ForgetDrag(int pointerId);

  float dragThreshold = 10;
  // Two clicks within this many seconds (and close together) count as a double click. The taps of a double
  // tap go to the control that took its first: one that lands on another control (a screen or popup that
  // opened under the finger) is dropped.
  float doubleClickTime = 0.35f;

 private:
  struct Pointer {
    PointerEventData data;
    bool down = false;
    bool eligibleForClick = false;
    Ref<Component> press;  // takes the pointer up
    Ref<Component> click;
    Ref<Component> drag;
    Ref<Component> hover;
    double lastClickTime = -1;
    Vec2 lastClickPosition;
    Ref<Component> lastClick;  // the control that took the last click
    int clickCount = 0;
  };
  struct BackHandler {
    int id;
    std::weak_ptr<detail::Life> owner;
    std::function<bool()> handler;
  };

  // Scenes in the order pointers reach them: the persistent scene, then the loaded ones newest first, up
  // to and including the first that blocks the ones below.
  std::vector<Scene*> InputScenes() const;
  void Release(Pointer& p, bool cancelled);
  void UpdateHover(Pointer& p, Node* hit);

  Runtime& runtime_;
  DrawListBuilder drawing_;
  int frameHook_ = 0;
  std::map<int, Pointer> pointers_;
  Ref<Selectable> focused_;
  std::vector<BackHandler> backHandlers_;
  int nextBackHandler_ = 1;
};

}  // namespace engine::ui
