#include "hub/deck/card_face.h"

#include "engine/ui/layout.h"
#include "foundation/utils/utils.h"
#include "match/cards/extension_methods.h"
#include "match/cards/resource_provide.h"
#include "match/screen_parts.h"

namespace hub {

using namespace engine;

void SetCardArt(ui::Image& image, const std::string& levelName, const std::string& cardName) {
  SpritePtr before = image.sprite;
  image.sprite = nullptr;
  ExtensionMethods::SetSpriteWithLevel(image, levelName, foundation::Utils::ToTitleCaseNoSpace(cardName),
                                       ResourceProvide::defaultPath);
  if (!image.sprite)
    ExtensionMethods::SetSpriteWithLevel(image, levelName, cardName, ResourceProvide::defaultPath);
  if (!image.sprite) image.sprite = before;
}

CardFace& BuildCardFace(Node& parent, std::string name, Vec2 sizeUnits) {
  Node& holder = parent.AddChild(std::move(name));
  holder.SetSize(sizeUnits);
  auto& fixed = holder.Add<ui::LayoutElement>();
  fixed.preferredWidth = sizeUnits.x;
  fixed.preferredHeight = sizeUnits.y;
  return Tessaro::Pitchfall::screen::CardView(holder, "Card", sizeUnits.x);
}

}  // namespace hub
