#pragma once
// A one-line text entry: a focused field takes typed text and editing keys, shows a blinking caret, masks
// passwords, and keeps to its content type and character limit. Tab moves to the next field; Enter ends
// the edit and submits. Select-all marks the whole value, which the next typed text or erase replaces.
#include <string>
#include <string_view>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine::ui {

class InputField : public Selectable {
 public:
  enum class ContentType { Standard, Email, Integer, Password };

  // The text that shows the value (left-aligned, one line) and the one shown while the value is empty.
  Ref<Text> textComponent;
  Ref<Text> placeholder;
  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;        // code points; 0 for none
  float caretBlinkRate = 0.85f;  // blinks per second
  float caretWidth = 4;
  Color caretColor = Color::White();

  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;  // focus left, by Enter, Tab or a tap elsewhere
  Signal<const std::string&> onSubmit;   // Enter

  const std::string& Value() const { return value_; }
  // Keeps what the content type allows, up to the limit; the caret goes to the end.
  void SetValue(std::string_view value, bool notify = true);
  // In code points.
  int CaretPosition() const { return caret_; }
  void SetCaretPosition(int position);
  // What the text component shows: the masked value, scrolled so that the caret is in view.
  const std::string& Shown() const { return shown_; }
  // The whole value is marked (by select-all) until the caret moves, the field changes or loses focus.
  bool AllSelected() const { return allSelected_; }

  // Inserts at the caret what the content type allows.
  void Insert(std::string_view utf8);

  bool IsFocusable() const override { return IsInteractable(); }
  void OnFocus() override;
  void OnBlur() override;
  void OnKey(const KeyEvent& e) override;
  void OnText(const TextEvent& e) override;
  void OnPointerDown(PointerEventData& e) override;

  // For the caret: its x from the left of the text component's rectangle, and when blinking started.
  float CaretOffset() const { return caretOffset_; }
  double BlinkStart() const { return blinkStart_; }

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  bool Allows(std::u32string_view current, int at, char32_t c) const;
  void Changed();
  void UpdateDisplay();
  std::string Masked() const;

  std::string value_;
  std::string shown_;
  int caret_ = 0;
  int firstVisible_ = 0;
  float caretOffset_ = 0;
  float shownWidth_ = -1;
  double blinkStart_ = 0;
  bool allSelected_ = false;
};

// Draws the caret of a focused input field; the field puts it on its text component's node.
class InputCaret final : public Graphic {
 public:
  Ref<InputField> field;
  InputCaret() { raycastTarget = false; }
  void Populate(DrawList& out, const DrawContext& context) override;
};

}  // namespace engine::ui
