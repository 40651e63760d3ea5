/*
 * Fills the profile popup from data already in memory. The statistics come from the API client's
 * UserProp, while avatar, name and handle come from the user passed to SetupProfile. Enabling the
 * popup renews only the statistics, so a changed name or avatar needs its own call of
 * SetupProfile.
 */
#include "hub/profile/my_profile_manager.h"

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/system/system.h"
#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"
#include "hub/common/hub_common.h"
#include "hub/profile/rank_badge.h"
#include "match/cards/resource_provide.h"
#include "platform/rest/orvane_api_manager.h"

namespace hub {

using Orvane::Realtime::OrvaneApiManager;

void MyProfileManager::SetupProperties() {
  // With no facade or no client, this freshly built record is shown in place of the player's own.
  Tessaro::Pitchfall::UserProperties properties;
  if (auto facade = OrvaneApiManager::Instance; facade && facade->Client)
    properties = facade->Client->UserProp;
  auto put = [](const engine::Ref<engine::ui::Text>& text, int value) {
    theme::SetText(text, std::to_string(value));
  };
  put(totalRunsValueText, properties.r_total);
  put(totalMatchesValueText, properties.g_total);
  put(totalGamesWonValueText, properties.gw_total);
  put(totalGamesLostValueText, properties.gl_total);
  put(totalGamesTieValueText, properties.gt_total);
  put(totalWicketsValueText, properties.w_total);
  put(totalFoursValueText, properties.f_total);
  put(totalSixValueText, properties.s_total);
  put(ballsPlayedValueText, properties.bf_total);
  put(ballsBowledValueText, properties.bw_total);
  // The strip has a fixed set of images. With five images and three results, the first three are
  // shown and the last two hidden; results beyond the fifth would be left out.
  for (std::size_t i = 0; i < matchesHistory.size(); ++i) {
    auto& image = matchesHistory[i];
    if (!image) continue;
    bool shown = i < properties.gh_last.size();
    image->node().SetActive(shown);
    if (shown) theme::SetSprite(*image, ResourceProvide::ResultSpritePath(properties.gh_last[i]));
  }
  theme::SetShown(noMatchesText, properties.gh_last.empty());
  UpdateUserRank(properties);
}

void MyProfileManager::SetupProfile(const Orvane::Realtime::User& user) {
  // When no sprite is found for the avatar, the image keeps its present picture.
  if (profileImage)
    if (auto sprite = AvatarSprite(profileImage->node(), user.avatar)) profileImage->sprite = sprite;
  theme::SetText(userName, user.name);
  theme::SetText(handleText, user.handle);
}

void MyProfileManager::CopyHandleID() {
  if (!handleText) return;
  // Copies the text on the label, so the clipboard gets exactly what the player sees.
  if (auto* system = GetRuntime().Service<engine::SystemServices>()) system->SetClipboard(handleText->text);
  theme::Toast(node(), "Copied to clipboard");
}

void MyProfileManager::UpdateUserRank(const Tessaro::Pitchfall::UserProperties& properties) {
  ShowRank(properties, rankingImage, rankText, levelText);
}

}  // namespace hub
