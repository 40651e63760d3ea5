#pragma once
// The player's own profile popup: avatar, name and handle, the rank badge and level, ten career totals and
// a strip of the latest results. It shows the statistics fetched last; opening it fetches nothing.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/ui.h"
#include "platform/rest/records.h"

namespace hub {

class MyProfileManager final : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> profileImage;
  engine::Ref<engine::ui::Text> userName, handleText;
  engine::Ref<engine::ui::Image> rankingImage;
  engine::Ref<engine::ui::Text> rankText, levelText;
  engine::Ref<engine::ui::Text> totalRunsValueText, totalMatchesValueText, totalGamesWonValueText,
      totalGamesLostValueText, totalGamesTieValueText, totalWicketsValueText, totalFoursValueText,
      totalSixValueText, ballsPlayedValueText, ballsBowledValueText;
  std::vector<engine::Ref<engine::ui::Image>> matchesHistory;
  // Stands in the strip while no game has been played.
  engine::Ref<engine::ui::Text> noMatchesText;

  void SetupProperties();
  void Initialize() { SetupProperties(); }
  void SetupProfile(const Orvane::Realtime::User& user);
  void CopyHandleID();
  void UpdateUserRank(const Tessaro::Pitchfall::UserProperties& properties);

 protected:
  void OnEnable() override { SetupProperties(); }
};

}  // namespace hub
