/*
 * Turns names of cards, levels and sheets into resource paths and loads them through the asset
 * service of the node's runtime. Sheet lookups share one table from sheet name to folder, which
 * GetSprite fills as sheets are asked for. The other lookups build a path directly and try a
 * general picture when the specific one is missing. A failed lookup comes back as null, and Apply
 * is where null becomes "keep the present picture".
 */
#include "legacy_match/resources/card_sprites.h"

#include <map>

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/image.h"

namespace com::tessarogames::common {
namespace {

// Built on first call, so it does not depend on the order in which static objects are set up. The
// transparent std::less<> lets a string_view be looked up without making a string.
std::map<std::string, std::string, std::less<>>& Sheets() {
  static std::map<std::string, std::string, std::less<>> sheets;
  return sheets;
}

engine::Assets* AssetsOf(const engine::Node& node) { return node.GetRuntime().Service<engine::Assets>(); }

// The match is exact, capitals included: "UnCommon" has a sheet, "Uncommon" has none. The empty
// result tells SetSpriteWithLevel to leave the image alone.
std::string_view CardSheetOf(std::string_view levelName) {
  if (levelName == "Common" || levelName == "UnCommon") return "Cards_Common_UnCommon";
  if (levelName == "Epic" || levelName == "Rare") return "Cards_Epic_Rare";
  if (levelName == "Legendary") return "Cards_Legendary";
  return {};
}

}  // namespace

void CardSprites::AddSpriteSheet(std::string_view textureName, std::string_view path) {
  // The first registration wins. Another path for the same name has no effect until the sheet is
  // removed.
  if (HasSpriteSheet(textureName)) return;
  // The parts are joined as they are, so the path must end in its own slash: "TP_Atlas/" and
  // "Cards_Legendary" give "TP_Atlas/Cards_Legendary".
  Sheets().emplace(std::string(textureName), std::string(path) + std::string(textureName));
}

void CardSprites::RemoveSpriteSheet(std::string_view textureName) {
  if (auto it = Sheets().find(textureName); it != Sheets().end()) Sheets().erase(it);
}

bool CardSprites::HasSpriteSheet(std::string_view textureName) { return Sheets().contains(textureName); }

void CardSprites::ClearSheets() { Sheets().clear(); }

engine::SpritePtr CardSprites::GetSprite(const engine::Node& anyNode, std::string_view textureName,
                                         std::string_view name, std::string_view path) {
  // Registering first guarantees that the find below has an entry to dereference.
  AddSpriteSheet(textureName, path);
  engine::Assets* assets = AssetsOf(anyNode);
  if (!assets || name.empty()) return nullptr;
  return assets->LoadSprite(Sheets().find(textureName)->second + "/" + std::string(name));
}

void CardSprites::Apply(engine::ui::Image& image, const engine::SpritePtr& sprite) {
  if (sprite) image.sprite = sprite;
}

void CardSprites::SetSprite(engine::ui::Image& image, std::string_view textureName, std::string_view name) {
  Apply(image, GetSprite(image.node(), textureName, name));
}

void CardSprites::SetSpriteWithLevel(engine::ui::Image& image, std::string_view levelName,
                                     std::string_view cardName, std::string_view path) {
  std::string_view sheet = CardSheetOf(levelName);
  if (sheet.empty()) return;
  // Level and card name are joined without a separator: "Epic" and "Drive" ask for "EpicDrive" in
  // "Cards_Epic_Rare".
  Apply(image, GetSprite(image.node(), sheet, std::string(levelName) + std::string(cardName), path));
}

engine::SpritePtr CardSprites::LoadSprite(const engine::Node& anyNode, std::string_view fullPath) {
  engine::Assets* assets = AssetsOf(anyNode);
  return assets ? assets->LoadSprite(fullPath) : nullptr;
}

engine::SpritePtr CardSprites::GetResource(const engine::Node& anyNode, std::string_view path) {
  if (auto sprite = LoadSprite(anyNode, "Cricket/" + std::string(path))) return sprite;
  return LoadSprite(anyNode, path);
}

engine::SpritePtr CardSprites::GetCardTypeBG(const engine::Node& anyNode, std::string_view levelName) {
  // Up to four paths are tried for "Epic": "Cricket/CardTypes/EpicBG", "CardTypes/EpicBG",
  // "Cricket/CardTypes/BG", "CardTypes/BG".
  if (auto sprite = GetResource(anyNode, "CardTypes/" + std::string(levelName) + "BG")) return sprite;
  return GetResource(anyNode, "CardTypes/BG");
}

engine::SpritePtr CardSprites::GetCardTypeTop(const engine::Node& anyNode, std::string_view levelName) {
  if (auto sprite = GetResource(anyNode, "CardTypes/" + std::string(levelName) + "Top")) return sprite;
  return GetResource(anyNode, "CardTypes/Top");
}

engine::SpritePtr CardSprites::GetSlantCardSprite(const engine::Node& anyNode, std::string_view cardName) {
  return GetResource(anyNode, "Sprites/Cards/SlantCards/" + std::string(cardName));
}

engine::SpritePtr CardSprites::GetNormalCardSpriteWithType(const engine::Node& anyNode,
                                                           std::string_view levelName,
                                                           std::string_view cardName, CardType cardType) {
  // Any type other than BOWLING reads from the "Bat" folder. The last resort below drops both the
  // type folder and the level prefix.
  std::string folder =
      std::string("Sprites/Cards/NormalCards/") + (cardType == CardType::BOWLING ? "BowlNew" : "Bat");
  if (auto sprite = GetResource(anyNode, folder + "/" + std::string(levelName) + "_" + std::string(cardName)))
    return sprite;
  return GetResource(anyNode, "Sprites/Cards/NormalCards/" + std::string(cardName));
}

}  // namespace com::tessarogames::common
