#pragma once
// Card and screen art of the legacy stack by resource path. A sprite sheet is a folder of sprites
// ("TP_Atlas/UI_Gameplay"); a sheet is registered on first use and can be released again. Every lookup of
// art that isn't there leaves the image as it was.
#include <string>
#include <string_view>

#include "engine/assets/assets.h"
#include "legacy_match/records/card.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Image;
}

namespace com::tessarogames::common {

class CardSprites {
 public:
  static constexpr std::string_view kAtlas = "TP_Atlas/";

  // Registers the sheet `textureName` found under `path` unless it is registered already.
  static void AddSpriteSheet(std::string_view textureName, std::string_view path);
  static void RemoveSpriteSheet(std::string_view textureName);
  static bool HasSpriteSheet(std::string_view textureName);
  // The sprite `name` of the sheet, registering the sheet from `path` first when needed; null when missing.
  static engine::SpritePtr GetSprite(const engine::Node& anyNode, std::string_view textureName,
                                     std::string_view name, std::string_view path = kAtlas);

  // The sprite `name` of the sheet `textureName` under "TP_Atlas/".
  static void SetSprite(engine::ui::Image& image, std::string_view textureName, std::string_view name);
  // A card picture: the sheet of the level ("Common" and "UnCommon", "Epic" and "Rare", "Legendary"), the
  // sprite named level name and card name.
  static void SetSpriteWithLevel(engine::ui::Image& image, std::string_view levelName,
                                 std::string_view cardName, std::string_view path = kAtlas);
  static engine::SpritePtr GetCardTypeBG(const engine::Node& anyNode, std::string_view levelName);
  static engine::SpritePtr GetCardTypeTop(const engine::Node& anyNode, std::string_view levelName);
  static engine::SpritePtr GetSlantCardSprite(const engine::Node& anyNode, std::string_view cardName);
  static engine::SpritePtr GetNormalCardSpriteWithType(const engine::Node& anyNode,
                                                       std::string_view levelName, std::string_view cardName,
                                                       CardType cardType);
  // "Cricket/" + path, else the path itself.
  static engine::SpritePtr GetResource(const engine::Node& anyNode, std::string_view path);
  static engine::SpritePtr LoadSprite(const engine::Node& anyNode, std::string_view fullPath);
  // Sets the image's sprite when there is one.
  static void Apply(engine::ui::Image& image, const engine::SpritePtr& sprite);
  // Forgets every registered sheet.
  static void ClearSheets();
};

}  // namespace com::tessarogames::common
