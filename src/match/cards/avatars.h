#pragma once
// A player's avatar picture: under "Avatars/" first, then under "ProfileIcons/"; nullptr when neither loads.
#include <string>
#include <string_view>

#include "match/cards/resource_provide.h"

namespace Tessaro::Pitchfall {

inline engine::SpritePtr LoadAvatar(std::string_view avatar) {
  if (auto sprite = ResourceProvide::LoadSprite("Avatars/" + std::string(avatar))) return sprite;
  return ResourceProvide::LoadSprite("ProfileIcons/" + std::string(avatar));
}

}  // namespace Tessaro::Pitchfall
