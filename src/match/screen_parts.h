#pragma once
// The match's own screen parts on top of the screen kit: the card view of the deck, the table and the hub,
// and the card of the hand that plays it.
#include <string>

#include "engine/scene/node.h"

namespace Tessaro::Pitchfall {

class CardItemScript;
class PlayerCardButtonScript;

namespace screen {

// A card view: frame, art, name band, type and shot icon; a deck tile also has the marks of a selected card.
// `width` sets the size (the card is 0.72 wide for 1 high).
CardItemScript& CardView(engine::Node& parent, std::string name, float width, bool deckTile = false);
// A card of the hand: the card view's look on a button that plays it.
PlayerCardButtonScript& HandCard(engine::Node& parent, std::string name, float width);

}  // namespace screen
}  // namespace Tessaro::Pitchfall
