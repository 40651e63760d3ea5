/*
 * Turns pointer events into control state, tint and value changes. Selectable keeps the pressed
 * and hovered flags, and its state is computed from them on demand rather than stored. Button and
 * Toggle act on clicks, while Slider maps the pointer onto its track. Toggle and ToggleGroup work
 * as a pair: the toggle changes itself first, then the group switches the others off through
 * Apply.
 */
#include "engine/ui/selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/event_system.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
  if (!interactable || !IsActiveAndEnabled()) return false;
  // Every control asks this every frame, up its whole chain of parents: only those with groups are looked at.
  for (const Node* n = &node(); n; n = n->Parent()) {
    if (!n->MayHold<CanvasGroup>()) continue;
    bool stop = false;
    for (auto& c : n->Components()) {
      if (auto* group = dynamic_cast<CanvasGroup*>(c.get()); group && group->Enabled()) {
        if (!group->interactable) return false;
        // The walk ends only after this node's components have all been looked at, so a second
        // group on the same node can still refuse.
        stop |= group->ignoreParentGroups;
      }
    }
    if (stop) break;
  }
  return true;
}

// The order is the priority: a control that stops being interactable while held shows as disabled,
// though pressed_ is still set.
Selectable::State Selectable::CurrentState() const {
  if (!IsInteractable()) return State::Disabled;
  if (pressed_) return State::Pressed;
  if (hovered_) return State::Highlighted;
  return State::Normal;
}

Color Selectable::CurrentTint() const {
  switch (CurrentState()) {
    case State::Disabled:
      return disabledColor;
    case State::Pressed:
      return pressedColor;
    case State::Highlighted:
      return highlightedColor;
    case State::Normal:
      break;
  }
  return normalColor;
}

bool Selectable::HasFocus() const {
  auto* events = EventSystem::Of(GetRuntime());
  return events && events->Focused() == this;
}

void Selectable::OnCreate() {
  if (!targetGraphic) targetGraphic = Get<Graphic>();
  ApplyTint();
}

void Selectable::OnDisable() {
  // Cleared so that the control doesn't come back pressed or hovered when it is enabled again.
  pressed_ = hovered_ = false;
  if (auto* g = targetGraphic.Get()) g->stateTint = Color::White();
}

// Also run from OnLateUpdate, because interactable, the colours and the groups above can change
// without any event reaching this control.
void Selectable::ApplyTint() {
  if (auto* g = targetGraphic.Get()) g->stateTint = CurrentTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
  pressed_ = true;
  ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  hovered_ = true;
  ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
  hovered_ = false;
  ApplyTint();
}

void Button::Click() {
  if (!IsInteractable()) return;
  if (!clickSound.empty())
    if (auto* audio = GetRuntime().Service<Audio>()) audio->PlayEffect(clickSound);
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
  // Filtered here and not in Click(), so direct calls to Click() are unaffected by the click
  // count.
  if (oneTapAtATime && e.clickCount > 1) return;
  Click();
}

void Toggle::OnCreate() {
  Selectable::OnCreate();
  // Brings the checkmark into line with isOn_, whatever the graphic's own enabled flag was.
  if (auto* g = checkmark.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnDestroy() {
  if (auto* group = group_.Get())
    std::erase_if(group->toggles_, [this](const Ref<Toggle>& t) { return !t || t.Get() == this; });
}

void Toggle::SetGroup(ToggleGroup* group) {
  // Leaving the old group first keeps the toggle from being listed twice when the same group is
  // set again; dead references are dropped along the way.
  if (auto* old = group_.Get())
    std::erase_if(old->toggles_, [this](const Ref<Toggle>& t) { return !t || t.Get() == this; });
  group_ = group;
  if (!group) return;
  group->toggles_.emplace_back(this);
  // Joining while on switches the others off without notifying their listeners.
  if (isOn_) group->TurnedOn(*this, false);
}

void Toggle::SetIsOn(bool on, bool notify) {
  if (on == isOn_) return;
  if (auto* group = group_.Get()) {
    if (!on && !group->allowSwitchOff) return;
    if (on) {
      // This toggle's listeners run before the others are switched off, so during that call the
      // previous one can still be on.
      Apply(true, notify);
      group->TurnedOn(*this, notify);
      return;
    }
  }
  Apply(on, notify);
}

// Changes the state without asking the group. TurnedOn relies on this: SetIsOn(false) would be
// refused in a group with allowSwitchOff off.
void Toggle::Apply(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  if (auto* g = checkmark.Get()) g->SetEnabled(on);
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  if (!clickSound.empty())
    if (auto* audio = GetRuntime().Service<Audio>()) audio->PlayEffect(clickSound);
  // In a group with allowSwitchOff off, a tap on the toggle that is on ends here with no change,
  // after the sound.
  SetIsOn(!isOn_);
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (auto& t : toggles_)
    if (t && t->IsOn()) return t.Get();
  return nullptr;
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> out;
  for (auto& t : toggles_)
    if (t) out.push_back(t.Get());
  return out;
}

void ToggleGroup::TurnedOn(Toggle& toggle, bool notify) {
  // Iterates over a copy, since a listener called from Apply may move toggles between groups and
  // so alter toggles_.
  for (auto& t : std::vector(toggles_))
    if (t && t.Get() != &toggle) t->Apply(false, notify);
}

float Slider::NormalizedValue() const {
  // An empty range would divide by zero. A reversed one works: from 10 to 0, the value 4 gives
  // 0.6.
  if (maxValue == minValue) return 0;
  return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float t, bool notify) {
  SetValue(Lerp(minValue, maxValue, Clamp01(t)), notify);
}

void Slider::SetValue(float value, bool notify) {
  // std::clamp needs its bounds in order, and minValue may be the larger.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  value = std::clamp(value, lo, hi);
  if (wholeNumbers) value = std::round(value);
  if (value == value_) return;
  value_ = value;
  // Done before the listeners run, so they see the fill and handle already moved.
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::OnPointerDown(PointerEventData& e) {
  // The base call comes first, so pressed_ and the tint are set before value listeners run.
  Selectable::OnPointerDown(e);
  if (IsInteractable()) FollowPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) FollowPointer(e);
}

void Slider::OnLateUpdate() {
  Selectable::OnLateUpdate();
  // Repeated every frame because minValue, maxValue, direction and the two nodes are plain fields
  // that can change without SetValue.
  UpdateVisuals();
}

void Slider::FollowPointer(const PointerEventData& e) {
  Node* track = handleRect && handleRect->Parent() ? handleRect->Parent() : &node();
  Vec2 local = track->WorldToLocal(e.position);
  Rect r = track->LocalRect();
  bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  float t = horizontal ? (r.w > 0 ? (local.x - r.x) / r.w : 0) : (r.h > 0 ? (local.y - r.y) / r.h : 0);
  // From right to left, a pointer 50 into a track of 200 gives 0.25, then 0.75. Pointers beyond
  // the track are clamped by SetNormalizedValue.
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::UpdateVisuals() {
  float t = NormalizedValue();
  int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
  bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  auto set = [axis](Vec2& v, float value) { (axis == 0 ? v.x : v.y) = value; };
  // Only the anchors on the slider's axis are written. At 0.3 the fill spans 0 to 0.3, or 0.7 to 1
  // when reversed, with the handle at 0.3 or 0.7.
  if (Node* fill = fillRect.Get()) {
    set(fill->anchorMin, reversed ? 1 - t : 0);
    set(fill->anchorMax, reversed ? 1 : t);
  }
  if (Node* handle = handleRect.Get()) {
    float at = reversed ? 1 - t : t;
    set(handle->anchorMin, at);
    set(handle->anchorMax, at);
  }
}

}  // namespace engine::ui
