/*
 * Creates the nodes, panels, texts and pictures that screens are laid out from. Place, PlacedPanel
 * and PlacedButton share Put for their geometry, while Fill works out its own from the insets.
 * TextOn and Decoration add a component to a node that already exists and leave its geometry
 * alone.
 */
#include "foundation/theme/kit.h"

#include <algorithm>

namespace theme {

namespace {

// Anchors and pivot share one point, so the offset runs between matching points: with the Top
// anchor, At{0, -40} puts the node's top edge 40 units below its parent's.
Node& Put(Node& node, Size size, At at, Anchor anchor) {
  node.SetAnchors(anchor.point, anchor.point);
  node.pivot = anchor.point;
  node.SetSize(size.units);
  node.anchoredPosition = at.offset;
  return node;
}

}  // namespace

Node& Place(Node& parent, std::string name, Size size, At at, Anchor anchor) {
  return Put(parent.AddChild(std::move(name)), size, at, anchor);
}

Node& Fill(Node& parent, std::string name, Insets insets) {
  Node& node = parent.AddChild(std::move(name));
  node.Stretch();
  // Unequal insets also move the centre: left 10 and right 30 make the node 40 narrower and shift
  // it 10 to the left.
  node.sizeDelta = {-(insets.left + insets.right), -(insets.top + insets.bottom)};
  node.anchoredPosition = {(insets.left - insets.right) / 2, (insets.bottom - insets.top) / 2};
  return node;
}

Node& PlacedPanel(Node& parent, std::string name, Size size, At at, Anchor anchor, PanelShade shade) {
  Node& node = Place(parent, std::move(name), size, at, anchor);
  auto& image = node.Add<engine::ui::Image>();
  image.sprite = Sprite(node, shade == PanelShade::Inset ? "UI/PanelDark" : "UI/Panel");
  image.type = engine::ui::Image::Type::Sliced;
  return node;
}

engine::ui::Button& PlacedButton(Node& parent, std::string name, std::string_view label, Size size, At at,
                                 Anchor anchor) {
  engine::ui::Button& button = PrimaryButton(parent, std::move(name), label);
  // Comes after the button is made, so this geometry replaces whatever the theme gave it.
  Put(button.node(), size, at, anchor);
  return button;
}

engine::ui::Text& TextOn(Node& node, std::string_view text, const TextStyle& style) {
  auto& t = node.Add<engine::ui::Text>(std::string(text));
  t.fontSize = style.fontSize;
  // A style smaller than size::Small keeps its own size as the minimum, so the minimum never
  // exceeds the font size.
  t.minFontSize = std::min(style.fontSize, size::Small);
  t.color = style.color;
  t.face = style.face;
  t.alignment = style.alignment;
  t.overflow = style.overflow;
  t.wrap = style.overflow == engine::ui::TextOverflow::Wrap;
  t.raycastTarget = false;
  return t;
}

engine::ui::Image& Decoration(Node& node, std::string_view path, Color tint, bool keepAspect) {
  auto& image = node.Add<engine::ui::Image>();
  if (!path.empty()) {
    image.sprite = Sprite(node, path);
    // Only a loaded sprite with a border is sliced; an empty path leaves the image with just its
    // tint.
    if (image.sprite && image.sprite->HasBorder()) image.type = engine::ui::Image::Type::Sliced;
  }
  image.color = tint;
  image.preserveAspect = keepAspect;
  image.raycastTarget = false;
  return image;
}

}  // namespace theme
