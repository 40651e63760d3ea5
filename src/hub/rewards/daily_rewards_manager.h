#pragma once
// The daily-reward calendar: a cell per day of the platform's periodic reward, the claimed days, the day
// that can be claimed now and what it gives, and the claim. The platform owns the schedule; the panel asks
// for the status when the data is loaded and claims when the player taps.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "platform/rest/records.h"

namespace Orvane::Realtime {
struct OnUserLoggedInEvent;
}

namespace hub {

class CongratulationsPanelScript;

class DailyRewardItemScript;

class DailyRewardsManager final : public engine::Component {
 public:
  static constexpr const char* rewardAvailableStatus = "incr";
  static constexpr const char* no_rewardStatus = "no_reward";
  static constexpr const char* rewardReset = "reset";

  engine::Ref<engine::Node> ConfettiEffect;
  std::vector<engine::Ref<DailyRewardItemScript>> DailyRewardItems;
  std::string HandleId;
  engine::Ref<engine::ui::Button> ClaimBtn;
  std::string rewardStar = "UI/Icons/Star", rewardCoin = "UI/Icons/Coin";
  engine::Ref<engine::ui::Text> rewardAmountText, rewardTypeText;
  engine::Ref<engine::ui::Image> rewardIcon;
  engine::Ref<CongratulationsPanelScript> congratulationsPanel;

  engine::Ref<engine::Node> panel;
  void Open();
  void Close();

  void DataAvailable();
  void CheckDailyRewardStatus();
  void CheckStatusResponse(const Orvane::Realtime::ClaimDailyRewardResponse& r);
  void SetupDailyRewards(const Orvane::Realtime::ClaimDailyRewardResponse& r, bool collected,
                         bool rewardAvailable);
  void SetLeftPanel(int day);
  void ClaimDailyReward();
  void ClaimResponse(const Orvane::Realtime::ClaimDailyRewardResponse& r);
  static Orvane::Realtime::DailyRewardItem Item(int day, const Orvane::Realtime::DailyRewardResponse& def);
  void OnUserLoggedIn(const Orvane::Realtime::OnUserLoggedInEvent& e);
  // The preference that keeps the day of the last claim.
  std::string ClaimKey() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 private:
  bool started_ = false;
  static bool IsStarReward(const Orvane::Realtime::DailyRewardItem& item) { return item.name == "Pitchfall"; }
};

}  // namespace hub
