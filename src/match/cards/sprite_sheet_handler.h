#pragma once
// Preloads a configured list of sprite sheets into a map of its own when it is created. It keeps these apart
// from the process-wide cache of the card lookups; the first sprite of a name in a sheet wins.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Tessaro::Pitchfall {

// The sheets to preload: `resourcePath` + `name` is a sheet's folder and `name` its key.
struct TextureData {
  struct Entry {
    std::string resourcePath, name;
  };
  std::vector<Entry> data;
};

class SpriteSheetHandler : public engine::Component {
 public:
  using SpriteMap = std::map<std::string, engine::SpritePtr, std::less<>>;

  TextureData textureData;
  std::map<std::string, SpriteMap, std::less<>> data;

  // The handler created last; empty once it is destroyed.
  static engine::Ref<SpriteSheetHandler> Instance() { return instance; }
  // The preloaded sprite, or nullptr.
  engine::SpritePtr GetSprite(std::string_view sheet, std::string_view name) const;

 protected:
  void OnCreate() override;

 private:
  static engine::Ref<SpriteSheetHandler> instance;
};

}  // namespace Tessaro::Pitchfall
