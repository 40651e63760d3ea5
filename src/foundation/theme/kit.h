#pragma once
// The screen kit: how every screen places its nodes, puts text and decoration on them, and fills in the
// fields that its layout may have left unset. The controls and the look are in theme.h; this file is the
// glue between them.
//
//   Node& bar = theme::Place(page, "TopBar", theme::Size{936, 200}, theme::At{0, -40}, theme::anchor::Top);
//   theme::TextOn(theme::Place(bar, "Name", theme::Size{420, 56}), name, theme::style::Heading);
//   theme::Decoration(theme::Fill(card, "Glow"), "UI/Glow");
//
// Size, At and Anchor are distinct types with explicit constructors, so a size can't be passed where an
// offset is meant: `Place(page, "X", {936, 200}, {0, -40})` doesn't compile.
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/theme/theme.h"

namespace theme {

// A node's size in canvas units.
struct Size {
  explicit constexpr Size(float width, float height) : units{width, height} {}
  explicit constexpr Size(Vec2 v) : units(v) {}
  Vec2 units;
};

// An offset in canvas units from the anchor point on the parent (y grows upwards).
struct At {
  constexpr At() = default;
  explicit constexpr At(float x, float y) : offset{x, y} {}
  explicit constexpr At(Vec2 v) : offset(v) {}
  Vec2 offset{};
};

// A point of the parent's rectangle, from {0, 0} (bottom left) to {1, 1} (top right). A placed node's pivot
// is the same point of its own rectangle, so `At{}` puts a top-anchored node flush with its parent's top.
struct Anchor {
  explicit constexpr Anchor(float x, float y) : point{x, y} {}
  Vec2 point;
};

namespace anchor {
inline constexpr Anchor Centre{0.5f, 0.5f};
inline constexpr Anchor Top{0.5f, 1};
inline constexpr Anchor Bottom{0.5f, 0};
inline constexpr Anchor Left{0, 0.5f};
inline constexpr Anchor Right{1, 0.5f};
inline constexpr Anchor TopLeft{0, 1};
inline constexpr Anchor TopRight{1, 1};
inline constexpr Anchor BottomLeft{0, 0};
inline constexpr Anchor BottomRight{1, 0};
}  // namespace anchor

// Space kept free inside a filled parent, in canvas units.
struct Insets {
  float top = 0;
  float bottom = 0;
  float left = 0;
  float right = 0;

  // The same space on every side.
  static constexpr Insets All(float units) { return {units, units, units, units}; }
};

// A child of `size`, `at` from the `anchor` point of its parent, with its pivot at that point too.
Node& Place(Node& parent, std::string name, Size size, At at = {}, Anchor anchor = anchor::Centre);
// A child that fills its parent, less `insets`.
Node& Fill(Node& parent, std::string name, Insets insets = {});

// The two looks of a rounded panel: raised on a page, or inset inside another panel.
enum class PanelShade { Raised, Inset };
// A rounded panel placed as Place() places a node. Like any panel it catches taps, so nothing under it
// can be tapped through it.
Node& PlacedPanel(Node& parent, std::string name, Size size, At at = {}, Anchor anchor = anchor::Centre,
                  PanelShade shade = PanelShade::Raised);
// The theme's primary button, placed as Place() places a node, for screens laid out by coordinates.
engine::ui::Button& PlacedButton(Node& parent, std::string name, std::string_view label, Size size,
                                 At at = {}, Anchor anchor = anchor::Centre);

// How a text looks. Text drawn by the kit never catches a tap.
struct TextStyle {
  float fontSize = size::Body;
  Color color = color::Text;
  engine::FontFace face = engine::FontFace::Body;
  engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter;
  // Shrink keeps one line and shrinks it down to size::Small (or the font size, when that is smaller);
  // Ellipsis cuts it with "..."; Wrap breaks it into lines.
  engine::ui::TextOverflow overflow = engine::ui::TextOverflow::Shrink;

  constexpr TextStyle Sized(float points) const {
    TextStyle s = *this;
    s.fontSize = points;
    return s;
  }
  constexpr TextStyle Coloured(Color c) const {
    TextStyle s = *this;
    s.color = c;
    return s;
  }
  constexpr TextStyle Face(engine::FontFace f) const {
    TextStyle s = *this;
    s.face = f;
    return s;
  }
  constexpr TextStyle Aligned(engine::ui::TextAnchor a) const {
    TextStyle s = *this;
    s.alignment = a;
    return s;
  }
  constexpr TextStyle Overflowing(engine::ui::TextOverflow o) const {
    TextStyle s = *this;
    s.overflow = o;
    return s;
  }
};

namespace style {
inline constexpr TextStyle Body{};
inline constexpr TextStyle Small{size::Small};
inline constexpr TextStyle Muted{size::Small, color::Muted};
inline constexpr TextStyle Bold{size::Body, color::Text, engine::FontFace::BodyBold};
inline constexpr TextStyle Heading{size::Heading, color::Text, engine::FontFace::Display};
inline constexpr TextStyle Title{size::Title, color::Text, engine::FontFace::Display};
// The gold of scores, calls and prizes.
inline constexpr TextStyle GoldHeading = Heading.Coloured(color::Gold);
inline constexpr TextStyle GoldTitle = Title.Coloured(color::Gold);
}  // namespace style

// Puts a text on `node`, laid out in the node's rectangle.
engine::ui::Text& TextOn(Node& node, std::string_view text, const TextStyle& style = {});
// A decorative picture on `node`: it never catches a tap. Art by resource path (none for a plain tint),
// sliced for the shared panel and pill art; `keepAspect` fits the art inside the node without stretching it.
engine::ui::Image& Decoration(Node& node, std::string_view path = {}, Color tint = Color::White(),
                              bool keepAspect = false);

// --- Fields the layout may leave unset ------------------------------------------------------------------
// Every screen fills its fields through these: an unset reference is skipped, so a layout without the field
// still works. "Shown" means the node's own switch; "Visible" means a player can see it (its parents shown).

template <class C>
void SetShown(const engine::Ref<C>& field, bool shown) {
  if (!field) return;
  if constexpr (std::is_same_v<C, Node>) {
    field->SetActive(shown);
  } else {
    field->node().SetActive(shown);
  }
}
template <class C>
void Show(const engine::Ref<C>& field) {
  SetShown(field, true);
}
template <class C>
void Hide(const engine::Ref<C>& field) {
  SetShown(field, false);
}
template <class C>
bool IsShown(const engine::Ref<C>& field) {
  if (!field) return false;
  if constexpr (std::is_same_v<C, Node>) {
    return field->ActiveSelf();
  } else {
    return field->node().ActiveSelf();
  }
}
template <class C>
bool IsVisible(const engine::Ref<C>& field) {
  if (!field) return false;
  if constexpr (std::is_same_v<C, Node>) {
    return field->ActiveInHierarchy();
  } else {
    return field->node().ActiveInHierarchy();
  }
}
inline void SetText(const engine::Ref<engine::ui::Text>& field, std::string_view value) {
  if (field) field->text = std::string(value);
}
inline std::string TextOf(const engine::Ref<engine::ui::Text>& field) {
  return field ? field->text : std::string();
}
inline void SetFill(const engine::Ref<engine::ui::Image>& field, float amount) {
  if (field) field->fillAmount = amount;
}
template <class G>
void SetColour(const engine::Ref<G>& field, Color colour) {
  if (field) field->color = colour;
}

}  // namespace theme
