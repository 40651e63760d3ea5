#pragma once
// A card as the hub's popups and lists show it: the level's frame, the card's picture, its name and level
// and a bat or ball mark. It takes the same card record as the match's card view.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/cards/card_item.h"

namespace hub {

class CardFace final : public engine::Component {
 public:
  Tessaro::Pitchfall::CardItem Item;
  std::string Code;
  engine::Ref<engine::ui::Image> Background, Top, Art, ShotType;
  engine::Ref<engine::ui::Text> Title, LevelName;

  // Fills a missing name from the catalogue by code and shows the card.
  void Setup(const Tessaro::Pitchfall::CardItem& item);
};

// Builds a card face of the given size under `parent`.
CardFace& BuildCardFace(engine::Node& parent, std::string name, engine::Vec2 sizeUnits);

// Sets the art of a card of that level name from the level's card sheet; a name in title case without
// blanks is tried first, then the name as written.
void SetCardArt(engine::ui::Image& image, const std::string& levelName, const std::string& cardName);

}  // namespace hub
