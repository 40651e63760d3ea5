/*
 * Copies each configured sheet into a map from sheet name to sprite name when the component is
 * created, then answers lookups from that map alone.
 */
#include "match/cards/sprite_sheet_handler.h"

#include "engine/scene/runtime.h"

namespace Tessaro::Pitchfall {

engine::Ref<SpriteSheetHandler> SpriteSheetHandler::instance;

void SpriteSheetHandler::OnCreate() {
  instance = this;
  engine::Assets* assets = GetRuntime().Service<engine::Assets>();
  for (const auto& entry : textureData.data) {
    // A sheet name listed twice keeps its first entry, even if the second has another path.
    if (data.find(entry.name) != data.end()) continue;
    SpriteMap sheet;
    if (assets) {
      for (auto& sprite : assets->LoadAllSprites(entry.resourcePath + entry.name))
        sheet.emplace(sprite->name, sprite);
    }
    // Without an asset service the sheet is stored empty, so its lookups give nullptr.
    data.emplace(entry.name, std::move(sheet));
  }
  // What the sheets replaced is no longer held by anyone.
  if (assets) assets->ReleaseUnused();
}

engine::SpritePtr SpriteSheetHandler::GetSprite(std::string_view sheet, std::string_view name) const {
  auto found = data.find(sheet);
  if (found == data.end()) return nullptr;
  auto sprite = found->second.find(name);
  return sprite == found->second.end() ? nullptr : sprite->second;
}

}  // namespace Tessaro::Pitchfall
