/*
 * Keeps an edited line of text, filters what may enter it, and works out which part of it fits on
 * screen. Typed text, pasted text and erasing keys change the UTF-8 value and then go through
 * Changed, which refreshes the display before it tells the listeners. The caret counts code
 * points, so edits decode the value, work on the decoded string and encode it again. UpdateDisplay
 * derives the visible slice and the caret's offset, which InputCaret reads when it draws.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/core/utf8.h"
#include "engine/render/renderer.h"
#include "engine/scene/listener.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/system/system.h"
#include "engine/ui/event_system.h"

namespace engine::ui {
namespace {

bool IsAsciiAlnum(char32_t c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

// `current` is the text before the insertion and `at` the index `c` would take. Control characters
// are refused for every content type, so a pasted line break can't split the line.
bool InputField::Allows(std::u32string_view current, int at, char32_t c) const {
  if (c < 0x20 || c == 0x7F) return false;
  switch (contentType) {
    case ContentType::Standard:
    case ContentType::Password:
      return true;
    case ContentType::Integer:
      // A digit can't go in front of a minus sign: with "-5" and the caret at 0, typing 3 is
      // refused, as it would give "3-5".
      if (c >= '0' && c <= '9') return !(at == 0 && !current.empty() && current[0] == '-');
      return c == '-' && at == 0 && (current.empty() || current[0] != '-');
    case ContentType::Email:
      if (c == '@') return current.find(U'@') == std::u32string_view::npos;
      return IsAsciiAlnum(c) ||
             std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.").find(c) != std::u32string_view::npos;
  }
  return false;
}

// Each character is checked against what was kept before it, so an Integer field turns "1-2" into
// "12". Refused characters are skipped and don't count towards the limit.
void InputField::SetValue(std::string_view value, bool notify) {
  allSelected_ = false;
  std::u32string kept;
  for (char32_t c : utf8::Decode(value)) {
    if (characterLimit > 0 && static_cast<int>(kept.size()) >= characterLimit) break;
    if (Allows(kept, static_cast<int>(kept.size()), c)) kept += c;
  }
  std::string next = utf8::Encode(kept);
  caret_ = static_cast<int>(kept.size());
  // An unchanged value raises no signal, whatever `notify` says, but the caret has moved to the
  // end and the display must follow.
  if (next == value_) {
    UpdateDisplay();
    return;
  }
  value_ = std::move(next);
  if (notify) {
    Changed();
  } else {
    UpdateDisplay();
  }
}

void InputField::SetCaretPosition(int position) {
  allSelected_ = false;
  caret_ = std::clamp(position, 0, utf8::CodePointCount(value_));
  blinkStart_ = GetRuntime().unscaledTime;
  UpdateDisplay();
}

void InputField::Insert(std::string_view utf8Text) {
  bool replace = allSelected_;
  allSelected_ = false;
  std::u32string current = replace ? std::u32string() : utf8::Decode(value_);
  if (replace) caret_ = 0;
  // Replacing a marked, non-empty value is already a change, even if none of the new text is
  // allowed.
  bool changed = replace && !value_.empty();
  for (char32_t c : utf8::Decode(utf8Text)) {
    if (characterLimit > 0 && static_cast<int>(current.size()) >= characterLimit) break;
    if (!Allows(current, caret_, c)) continue;
    current.insert(current.begin() + caret_, c);
    ++caret_;
    changed = true;
  }
  if (!changed) return;
  value_ = utf8::Encode(current);
  Changed();
}

void InputField::Changed() {
  blinkStart_ = GetRuntime().unscaledTime;
  UpdateDisplay();
  onValueChanged.Invoke(value_);
}

void InputField::OnKey(const KeyEvent& e) {
  if (allSelected_ && (e.key == Key::Backspace || e.key == Key::Delete)) {
    allSelected_ = false;
    caret_ = 0;
    if (value_.empty()) return;
    value_.clear();
    Changed();
    return;
  }
  std::u32string current = utf8::Decode(value_);
  int n = static_cast<int>(current.size());
  switch (e.key) {
    case Key::SelectAll:
      SetCaretPosition(n);
      // Set after SetCaretPosition, which clears the mark. An empty value is never marked.
      allSelected_ = n > 0;
      return;
    case Key::Left:
      SetCaretPosition(caret_ - 1);
      return;
    case Key::Right:
      SetCaretPosition(caret_ + 1);
      return;
    case Key::Home:
      SetCaretPosition(0);
      return;
    case Key::End:
      SetCaretPosition(n);
      return;
    case Key::Backspace:
      if (caret_ == 0) return;
      // The caret steps back first, so it names the character to erase: "abc" with the caret at 2
      // loses the b and leaves the caret at 1.
      current.erase(current.begin() + --caret_);
      value_ = utf8::Encode(current);
      Changed();
      return;
    case Key::Delete:
      if (caret_ >= n) return;
      current.erase(current.begin() + caret_);
      value_ = utf8::Encode(current);
      Changed();
      return;
    case Key::Paste:
      if (auto* system = GetRuntime().Service<SystemServices>()) Insert(system->Clipboard());
      return;
    case Key::Copy:
      // A password never leaves its field.
      if (contentType != ContentType::Password)
        if (auto* system = GetRuntime().Service<SystemServices>()) system->SetClipboard(value_);
      return;
    case Key::Enter: {
      // The end of the edit may close the field's screen; the submit then goes nowhere.
      std::string submitted = value_;
      auto submit = WhileAlive(*this, [this, submitted] { onSubmit.Invoke(submitted); });
      // Dropping the focus raises onEndEdit through OnBlur, so it is raised directly only for a
      // field that isn't focused.
      if (auto* events = EventSystem::Of(GetRuntime()); events && events->Focused() == this) {
        events->SetFocus(nullptr);
      } else {
        onEndEdit.Invoke(submitted);
      }
      submit();
      return;
    }
    default:
      return;
  }
}

void InputField::OnText(const TextEvent& e) { Insert(e.utf8); }

void InputField::OnFocus() {
  caret_ = utf8::CodePointCount(value_);
  blinkStart_ = GetRuntime().unscaledTime;
  UpdateDisplay();
}

void InputField::OnBlur() {
  allSelected_ = false;
  UpdateDisplay();
  onEndEdit.Invoke(value_);
}

void InputField::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  Text* text = textComponent.Get();
  if (!text || !IsInteractable()) return;
  // The caret goes to the gap nearest the tap.
  float x = text->node().WorldToLocal(e.position).x - text->node().LocalRect().x;
  auto bounds = utf8::Boundaries(shown_);
  // Gap 0 is the left edge of the shown text. With gaps at 0, 10 and 20, a tap at 14 is nearest to
  // gap 1; if three characters are scrolled off, the caret goes to 4.
  int best = 0;
  float bestDistance = std::abs(x);
  for (size_t i = 1; i < bounds.size(); ++i) {
    float d = std::abs(text->Measure(std::string_view(shown_).substr(0, bounds[i])) - x);
    if (d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  SetCaretPosition(firstVisible_ + best);
}

void InputField::OnCreate() {
  Selectable::OnCreate();
  if (Text* text = textComponent.Get()) {
    // Keeps the row of the 3x3 anchor and moves to its left column (5 becomes 3), since the caret
    // and taps are measured from the left edge.
    text->alignment = static_cast<TextAnchor>(static_cast<int>(text->alignment) / 3 * 3);
    text->wrap = false;
    text->overflow = TextOverflow::Wrap;
    text->richText = false;
    InputCaret* caret = text->node().Get<InputCaret>();
    if (!caret) caret = &text->node().Add<InputCaret>();
    caret->field = this;
    caret->color = caretColor;
  }
  UpdateDisplay();
}

void InputField::OnLateUpdate() {
  Selectable::OnLateUpdate();
  // Layout can resize the text without telling the field, and the visible slice depends on that
  // width.
  if (Text* text = textComponent.Get(); text && text->node().Size().x != shownWidth_) UpdateDisplay();
}

std::string InputField::Masked() const {
  if (contentType != ContentType::Password) return value_;
  std::string out;
  // One bullet for each code point, so caret positions mean the same in the value and in the mask.
  for (int i = utf8::CodePointCount(value_); i > 0; --i) out += utf8::kBullet;
  return out;
}

// Indexes here are code points, turned into byte offsets by `bounds`. With eight characters 10
// wide, a width of 50 and the caret at 8, the view starts at 3 and shows 3 to 7; moving the caret
// to 2 then starts it at 2 and shows 2 to 6.
void InputField::UpdateDisplay() {
  if (Text* p = placeholder.Get()) p->SetEnabled(value_.empty());
  Text* text = textComponent.Get();
  if (!text) return;
  std::string full = Masked();
  auto bounds = utf8::Boundaries(full);
  int n = static_cast<int>(bounds.size()) - 1;
  float width = text->node().Size().x;
  shownWidth_ = width;
  auto measure = [&](int a, int b) {
    return text->Measure(std::string_view(full).substr(bounds[a], bounds[b] - bounds[a]));
  };
  caret_ = std::clamp(caret_, 0, n);
  firstVisible_ = std::clamp(firstVisible_, 0, n);
  // Scrolls just enough to keep the caret in view, and back when there is room again.
  if (caret_ < firstVisible_) firstVisible_ = caret_;
  while (firstVisible_ < caret_ && measure(firstVisible_, caret_) > width) ++firstVisible_;
  while (firstVisible_ > 0 && measure(firstVisible_ - 1, n) <= width) --firstVisible_;
  int end = caret_;
  while (end < n && measure(firstVisible_, end + 1) <= width) ++end;
  shown_ = full.substr(bounds[firstVisible_], bounds[end] - bounds[firstVisible_]);
  caretOffset_ = measure(firstVisible_, caret_);
  text->text = shown_;
}

void InputCaret::Populate(DrawList& out, const DrawContext& context) {
  InputField* f = field.Get();
  if (!f || !f->HasFocus()) return;
  if (f->caretBlinkRate > 0) {
    double period = 1.0 / f->caretBlinkRate;
    // The first half of each period shows the caret: at 0.5 blinks per second, one second on and
    // one off. Edits and caret moves restart the period, so the caret is visible right after them.
    if (std::fmod(context.time - f->BlinkStart(), period) >= period / 2) return;
  }
  Text* text = f->textComponent.Get();
  float size = text ? text->fontSize : 40;
  float h = size * 1.1f;
  const Rect& r = context.rect;
  int row = text ? static_cast<int>(text->alignment) / 3 : 1;
  // y grows upwards, so a top-aligned line has its centre half a caret height below the top edge.
  float cy = row == 0 ? r.Top() - h / 2 : row == 1 ? r.Center().y : r.y + h / 2;
  if (f->AllSelected()) {
    Color mark = DrawColor(context);
    // Select-all leaves the caret at the end, so the mark runs from the left edge to the caret.
    AddQuad(out, context, {r.x, cy - h / 2, f->CaretOffset(), h}, mark.WithAlpha(mark.a * 0.35f));
  }
  AddQuad(out, context, {r.x + f->CaretOffset() - f->caretWidth / 2, cy - h / 2, f->caretWidth, h},
          DrawColor(context));
}

}  // namespace engine::ui
