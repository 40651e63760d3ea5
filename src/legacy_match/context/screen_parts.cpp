/*
 * Builds the legacy screens' parts in layers: Place makes a positioned node, Box puts an image on
 * one, Label a text, and Action combines a box, a button and a label. Each returns a reference to
 * what it added, so callers can keep adjusting it.
 */
#include "legacy_match/context/screen_parts.h"

#include "foundation/theme/theme.h"

namespace com::tessarogames::legacy_screen {

engine::Node& Place(engine::Node& parent, std::string name, engine::Vec2 at, engine::Vec2 size) {
  engine::Node& node = parent.AddChild(std::move(name));
  node.anchoredPosition = at;
  node.sizeDelta = size;
  return node;
}

engine::ui::Image& Box(engine::Node& parent, std::string name, engine::Vec2 at, engine::Vec2 size,
                       engine::Color color) {
  return Place(parent, std::move(name), at, size).Add<engine::ui::Image>(color);
}

engine::ui::Text& Label(engine::Node& parent, std::string name, engine::Vec2 at, engine::Vec2 size,
                        std::string_view text, float fontSize) {
  auto& label = Place(parent, std::move(name), at, size).Add<engine::ui::Text>(std::string(text));
  label.fontSize = fontSize;
  label.minFontSize = 32;
  label.overflow = engine::ui::TextOverflow::Shrink;
  label.color = theme::color::Text;
  // Keeps the text out of pointer hits, so an Action's label, which covers its whole face, doesn't
  // take the press meant for the button.
  label.raycastTarget = false;
  return label;
}

engine::ui::Button& Action(engine::Node& parent, std::string name, engine::Vec2 at, engine::Vec2 size,
                           std::string_view label, engine::ui::Text** labelText) {
  engine::ui::Image& face = Box(parent, std::move(name), at, size, theme::color::Action);
  auto& button = face.node().Add<engine::ui::Button>();
  auto& text = Label(face.node(), "Label", {}, size, label, 40);
  // Callers that will change the caption pass a pointer to receive it; null, the default, skips
  // this.
  if (labelText) *labelText = &text;
  return button;
}

engine::Node& Hidden(engine::Node& node) {
  node.SetActive(false);
  return node;
}

}  // namespace com::tessarogames::legacy_screen
