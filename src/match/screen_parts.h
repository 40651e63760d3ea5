#pragma once
// Small building blocks that the match's screens share on top of the theme: placed nodes, labels with an
// alignment, and the card view.
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/ui/ui.h"
#include "foundation/theme/theme.h"

namespace Tessaro::Pitchfall {

class CardItemScript;
class PlayerCardButtonScript;

namespace screen {

// A child at `anchor` of its parent, with its pivot there too, offset by `position`.
engine::Node& Place(engine::Node& parent, std::string name, engine::Vec2 anchor, engine::Vec2 position,
                    engine::Vec2 size);
// A child filling its parent.
engine::Node& Fill(engine::Node& parent, std::string name);
// A one-line text in a rectangle of its own that shrinks to fit.
engine::ui::Text& Line(engine::Node& parent, std::string name, std::string_view text, engine::Vec2 position,
                       engine::Vec2 size, float fontSize = theme::size::Body,
                       engine::Color color = theme::color::Text,
                       engine::FontFace face = engine::FontFace::Body,
                       engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter);
// A rounded panel placed like Place().
engine::Node& Card(engine::Node& parent, std::string name, engine::Vec2 anchor, engine::Vec2 position,
                   engine::Vec2 size, bool dark = false);
// A plain picture without a layout element, filling `size` at `position` from the parent's centre.
engine::ui::Image& Art(engine::Node& parent, std::string name, std::string_view path, engine::Vec2 position,
                       engine::Vec2 size);

// A card view: frame, art, name band, type and shot icon; a deck tile also has the marks of a selected card.
// `width` sets the size (the card is 0.72 wide for 1 high).
CardItemScript& CardView(engine::Node& parent, std::string name, float width, bool deckTile = false);
// A card of the hand: the card view's look on a button that plays it.
PlayerCardButtonScript& HandCard(engine::Node& parent, std::string name, float width);

}  // namespace screen
}  // namespace Tessaro::Pitchfall
