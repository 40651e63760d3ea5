#pragma once
// Images set from the cached sprite sheets or from a level's card sheet, and two small text operations.
#include <string>
#include <string_view>

#include "engine/assets/assets.h"

namespace engine::ui {
class Image;
}

class ExtensionMethods {
 public:
  // A sprite of the sheet under "TP_Atlas/"; the image is left as it was when it's missing.
  static void SetSprite(engine::ui::Image& image, std::string_view textureName, std::string_view spriteName);
  static void SetSprite(engine::ui::Image&, const engine::SpritePtr&) {}
  // The sprite `levelName` + `cardName` of the level's card sheet under `folder`.
  static void SetSpriteWithLevel(engine::ui::Image& image, std::string_view levelName,
                                 std::string_view cardName, std::string_view folder);
  // "Cards_Common_UnCommon", "Cards_Epic_Rare" or "Cards_Legendary"; empty for any other level name.
  static std::string GetTextureName(std::string_view levelName);
  // Texts of 13 characters or more become their first `length` characters and "...".
  static std::string GetShortLength(std::string_view text, int length);
  // "05:07", "01:00:00", "01:01:01:01".
  static std::string GetTimeString(float seconds);
};
