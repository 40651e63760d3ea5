/*
 * The cell keeps references to its widgets, the picture paths and a copy of its day's reward. The
 * code that builds the cell sets the references and serialNo; RewardResponse then fills myItem,
 * which the later display and claim steps read.
 */
#pragma once
// One day of the daily-reward calendar: its number, what it gives, and whether it is claimed, open today or
// still to come.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/rest/records.h"

namespace foundation {
// A declaration is enough here, since the event is only taken by reference.
struct OnClaimedDailyReward;
}

namespace hub {

class CongratulationsPanelScript;

class DailyRewardItemScript final : public engine::Component {
 public:
  std::string ClaimedSprite = "DailyRewards/Claimed", UnClaimedSprite = "DailyRewards/Open",
              FutureSprite = "DailyRewards/Future";
  engine::Ref<engine::Node> checkMark;
  engine::Ref<engine::ui::Image> backGroundImage;
  engine::Ref<engine::Node> blockedImage, CurrentGo;
  engine::Ref<engine::ui::Text> rewardAmount, description, ClaimButtonText;
  engine::Color disabledColor{0.6f, 0.6f, 0.6f, 1};
  engine::Ref<engine::Node> glow;
  // Claimed tints these two. They may refer to the same images as backGroundImage and
  // rewardTypeImage, in which case the tint falls on the swapped pictures.
  engine::Ref<engine::ui::Image> background, chips;
  std::string code;
  // Days count from 1, so 0 means that no day has been assigned yet.
  int serialNo = 0;
  Orvane::Realtime::DailyRewardItem myItem;
  engine::Ref<engine::ui::Image> rewardTypeImage;
  engine::Ref<engine::ui::Text> header;
  engine::Ref<CongratulationsPanelScript> congratulationsPanel;
  std::string rewardStar = "UI/Icons/Star", rewardCoin = "UI/Icons/Coin";

  void RewardResponse(const Orvane::Realtime::DailyRewardResponse& def);
  void SetItem(const Orvane::Realtime::DailyRewardItem& item);
  // It shows the stored reward, so myItem has to be filled first.
  void OnClickedItem() { SetItem(myItem); }
  void SetupUI(bool collected, bool isCurrent);
  void ClaimDailyReward();
  void ClaimResponse(const Orvane::Realtime::ClaimDailyRewardResponse& r);
  void Claimed();
  void DailyRewardClaimed(const foundation::OnClaimedDailyReward& e);
  void SetupClaimed(int currentDay);

 protected:
  void OnEnable() override;
};

}  // namespace hub
