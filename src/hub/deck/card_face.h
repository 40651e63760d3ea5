#pragma once
// The card view as the hub's popups and lists show it: the match's card view, kept at its own size in the
// middle of whatever width a layout gives it.
#include <string>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "match/deck/card_item_script.h"

namespace hub {

using CardFace = Tessaro::Pitchfall::CardItemScript;

// Builds a card view of the given size under `parent`.
CardFace& BuildCardFace(engine::Node& parent, std::string name, engine::Vec2 sizeUnits);

// Sets the art of a card of that level name from the level's card sheet; a name in title case without
// blanks is tried first, then the name as written.
void SetCardArt(engine::ui::Image& image, const std::string& levelName, const std::string& cardName);

}  // namespace hub
