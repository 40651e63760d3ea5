#pragma once
// The rank badge of a rating tier: its name and picture, and the level line. The home menu and the profile
// popup show it the same way.
#include <string>
#include <string_view>

#include "engine/scene/ref.h"
#include "engine/ui/ui.h"
#include "platform/rest/records.h"

namespace hub {

struct RankBadge {
  std::string name;
  std::string sprite;  // resource path
};

// "gully", "dist", "state", "nation", "inter"; anything else is Gully.
RankBadge RankOfTier(std::string_view tier);

// Fills a badge's three parts from the player's statistics; each may be unset.
void ShowRank(const Tessaro::Pitchfall::UserProperties& properties,
              const engine::Ref<engine::ui::Image>& image, const engine::Ref<engine::ui::Text>& rankText,
              const engine::Ref<engine::ui::Text>& levelText);

}  // namespace hub
