#pragma once
// Controls: a selectable tints its graphic for its state (pressed, disabled); a button calls its listeners
// on a tap; a toggle flips (alone or one of a group); a slider picks a value along its rectangle.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/input/input_events.h"
#include "engine/scene/component.h"
#include "engine/ui/events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/signal.h"

namespace engine::ui {

class Selectable : public Component,
                   public IPointerDown,
                   public IPointerUp,
                   public IPointerEnter,
                   public IPointerExit {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };

  bool interactable = true;
  // The graphic tinted for the state; the graphic on this node when left empty.
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::White();
  Color highlightedColor{0.94f, 0.94f, 0.94f, 1};
  Color pressedColor{0.72f, 0.72f, 0.72f, 1};
  Color disabledColor{0.62f, 0.62f, 0.62f, 0.5f};

  // Off when this or a canvas group above it says so, or when the component is disabled.
  bool IsInteractable() const;
  State CurrentState() const;
  Color CurrentTint() const;
  bool Pressed() const { return pressed_; }

  // Focus and keys (input fields).
  virtual bool IsFocusable() const { return false; }
  bool HasFocus() const;
  virtual void OnFocus() {}
  virtual void OnBlur() {}
  virtual void OnKey(const KeyEvent&) {}
  virtual void OnText(const TextEvent&) {}

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void OnLateUpdate() override { ApplyTint(); }
  void ApplyTint();

 private:
  bool pressed_ = false;
  bool hovered_ = false;
};

class Button : public Selectable, public IPointerClick {
 public:
  Signal<> onClick;
  // Played through the audio service on every accepted tap; empty plays nothing.
  std::string clickSound = "ButtonClick_06";
  // A button that spends (a purchase) takes the taps that follow a tap within the double-tap time as that
  // same tap, so that a double tap buys once.
  bool oneTapAtATime = false;

  // Binds a method of a component (or any object): a destroyed listener is skipped.
  template <class C, class B>
    requires std::is_base_of_v<B, C>
  Button& OnClick(C& target, void (B::*method)()) {
    onClick.Add(static_cast<B&>(target), method);
    return *this;
  }
  Button& OnClick(const Object& owner, std::function<void()> listener) {
    onClick.Add(owner, std::move(listener));
    return *this;
  }
  Button& OnClick(std::function<void()> listener) {
    onClick.Add(std::move(listener));
    return *this;
  }

  // What a tap does, when the button is interactable: the sound, then the listeners.
  void Click();
  void OnPointerClick(PointerEventData& e) override;
};

class ToggleGroup;

class Toggle : public Selectable, public IPointerClick {
 public:
  // Shown (enabled) while the toggle is on.
  Ref<Graphic> checkmark;
  Signal<bool> onValueChanged;
  std::string clickSound = "ButtonClick_06";

  bool IsOn() const { return isOn_; }
  // In a group that can't be switched off, turning the last one off is refused.
  void SetIsOn(bool on, bool notify = true);
  void SetGroup(ToggleGroup* group);
  ToggleGroup* Group() const { return group_.Get(); }

  void OnPointerClick(PointerEventData& e) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Apply(bool on, bool notify);
  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

// At most one of its toggles is on; with allowSwitchOff off, exactly one once any is.
class ToggleGroup final : public Component {
 public:
  bool allowSwitchOff = false;
  Toggle* ActiveToggle() const;
  std::vector<Toggle*> Toggles() const;

 private:
  friend class Toggle;
  void TurnedOn(Toggle& toggle, bool notify);
  std::vector<Ref<Toggle>> toggles_;
};

class Slider : public Selectable, public IDrag, public IInitializeDrag {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  Direction direction = Direction::LeftToRight;
  // The fill stretches from the start to the value; the handle sits at the value. Both are optional, and the
  // handle's parent is the track the pointer is measured along (this node without a handle).
  Ref<Node> fillRect;
  Ref<Node> handleRect;
  Signal<float> onValueChanged;

  float Value() const { return value_; }
  void SetValue(float value, bool notify = true);
  float NormalizedValue() const;
  void SetNormalizedValue(float t, bool notify = true);

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializeDrag(PointerEventData&) override {}

 protected:
  void OnLateUpdate() override;

 private:
  void FollowPointer(const PointerEventData& e);
  void UpdateVisuals();
  float value_ = 0;
};

}  // namespace engine::ui
