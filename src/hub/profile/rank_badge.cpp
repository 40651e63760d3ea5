/*
 * A tier code becomes a display name and a picture path, which ShowRank writes to a badge together
 * with the level.
 */
#include "hub/profile/rank_badge.h"

#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"

namespace hub {

RankBadge RankOfTier(std::string_view tier) {
  const std::string folder = "Home Assets/Rank assets New/";
  // The district and state tiers swap pictures: the art was named the other way round.
  if (tier == "dist") return {"District", folder + "Rank_State"};
  if (tier == "state") return {"State", folder + "Rank_District"};
  if (tier == "nation") return {"National", folder + "Rank_National"};
  if (tier == "inter") return {"International", folder + "Rank_InterN"};
  // "gully" itself, an empty code and an unknown one all end here, so the badge is never blank.
  return {"Gully", folder + "Rank_Gully"};
}

void ShowRank(const Tessaro::Pitchfall::UserProperties& properties,
              const engine::Ref<engine::ui::Image>& image, const engine::Ref<engine::ui::Text>& rankText,
              const engine::Ref<engine::ui::Text>& levelText) {
  RankBadge badge = RankOfTier(properties.e_total.tier);
  theme::SetText(rankText, badge.name);
  // The image is dereferenced here, so an unset one has to be skipped first.
  if (image) theme::SetSprite(*image, badge.sprite);
  // A value of 7 reads "Level: 7".
  theme::SetText(levelText, "Level: " + std::to_string(properties.e_total.value));
}

}  // namespace hub
