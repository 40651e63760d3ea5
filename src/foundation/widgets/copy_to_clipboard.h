#pragma once
// Tap-to-copy text: a tap puts the text on the clipboard and shows "Copied to clipboard." in its place for
// 1.5 s. The confirmation runs in the persistent scene, so it ends properly even if the screen closes.
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/events.h"

namespace engine::ui {
class InputField;
class Text;
}  // namespace engine::ui

namespace foundation {

class CopyToClipboard : public engine::Component, public engine::ui::IPointerClick {
 public:
  static constexpr const char* kConfirmation = "Copied to clipboard.";
  engine::Ref<engine::ui::Text> text;
  engine::Ref<engine::ui::InputField> inputField;  // hidden when it starts

  bool Blocked() const { return _blockCopy; }
  void Copy();
  void OnPointerClick(engine::ui::PointerEventData&) override { Copy(); }

 protected:
  void OnStart() override;

 private:
  // Shows the confirmation in `label`, puts `remembered` back, then calls `done`.
  static engine::Routine Confirm(engine::Ref<engine::ui::Text> label, std::string remembered,
                                 std::function<void()> done);
  bool _blockCopy = false;
};

}  // namespace foundation
