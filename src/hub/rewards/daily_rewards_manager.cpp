/*
 * The calendar asks the platform for the reward status, paints the day cells and the left panel
 * from the reply, and sends the claim. The status is requested when the cached data becomes
 * available and again when a started panel is opened. CheckStatusResponse and ClaimResponse both
 * branch on reward_status and share SetupDailyRewards, which turns the reply's current or last day
 * into a state for each cell. A status that matches none of the known constants leaves the screen
 * as it was.
 */
#include "hub/rewards/daily_rewards_manager.h"

#include "engine/core/log.h"
#include "engine/scene/listener.h"
#include "foundation/events/game_events.h"
#include "foundation/preferences/session_preferences.h"
#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"
#include "foundation/utils/utils.h"
#include "hub/common/hub_common.h"
#include "hub/popups/unlock_theme.h"
#include "hub/rewards/daily_reward_item_script.h"
#include "hub/store/shared_panels.h"
#include "platform/rest/orvane_api_manager.h"
#include "platform/rest/orvane_ingame_api_manager.h"

namespace hub {

using namespace engine;
using Orvane::Realtime::ClaimDailyRewardResponse;
using Orvane::Realtime::OrvaneApiManager;
using Orvane::Realtime::OrvaneIngameApiManager;

void DailyRewardsManager::OnEnable() {
  foundation::EventManager::Instance().AddListener(*this, &DailyRewardsManager::OnUserLoggedIn);
  if (ClaimBtn) ClaimBtn->onClick.Add(*this, &DailyRewardsManager::ClaimDailyReward);
}

// Undoes what OnEnable added, so that disabling and enabling again does not make one tap send two
// claims.
void DailyRewardsManager::OnDisable() {
  foundation::EventManager::Instance().RemoveListener(*this, &DailyRewardsManager::OnUserLoggedIn);
  // Clear empties the button's whole handler list, so handlers added from elsewhere go too.
  if (ClaimBtn) ClaimBtn->onClick.Clear();
}

void DailyRewardsManager::OnStart() {
  // Open reads this flag to avoid a second request on the first showing.
  started_ = true;
  if (auto* cache = OrvaneIngameApiManager::Instance.Get()) {
    cache->DataAvailable.Add(*this, [this] { DataAvailable(); });
    // A panel that starts after the data arrived asks at once.
    if (cache->available) DataAvailable();
  }
}

void DailyRewardsManager::Open() {
  theme::SetShown(panel, true);
  // The first showing starts the panel, which asks by itself once the data is there.
  if (started_) CheckDailyRewardStatus();
}

void DailyRewardsManager::Close() { theme::SetShown(panel, false); }

void DailyRewardsManager::OnUserLoggedIn(const Orvane::Realtime::OnUserLoggedInEvent& e) {
  HandleId = e.UserData.handle;
}

void DailyRewardsManager::DataAvailable() { CheckDailyRewardStatus(); }

void DailyRewardsManager::CheckDailyRewardStatus() {
  auto* facade = OrvaneApiManager::Instance.Get();
  auto* cache = OrvaneIngameApiManager::Instance.Get();
  // Both singletons are needed, one to send the request and one for the reward's id; without
  // either, no request goes out.
  if (!facade || !cache) return;
  facade->CheckStatusDailyReward(
      cache->DailyrewardId,
      engine::WhileAlive(*this, [this](const ClaimDailyRewardResponse& r) { CheckStatusResponse(r); }));
}

void DailyRewardsManager::CheckStatusResponse(const ClaimDailyRewardResponse& r) {
  // Both statuses mean that day r.current can be claimed now, so they are shown alike.
  if (r.reward_status == rewardAvailableStatus || r.reward_status == rewardReset) {
    theme::SetShown(ConfettiEffect, true);
    SetupDailyRewards(r, false, true);
    SetLeftPanel(r.current);
    theme::SetShown(ClaimBtn, true);
  } else if (r.reward_status == no_rewardStatus) {
    theme::SetShown(ConfettiEffect, false);
    // With nothing to claim, the left panel shows the last claimed day instead of the current one.
    SetLeftPanel(r.last);
    theme::SetShown(ClaimBtn, false);
    SetupDailyRewards(r, false, false);
  }
}

void DailyRewardsManager::SetupDailyRewards(const ClaimDailyRewardResponse& r, bool collected,
                                            bool rewardAvailable) {
  for (auto& cell : DailyRewardItems) {
    if (!cell) continue;
    int n = cell->serialNo;
    // The flags choose the rule. With current = 5, a finished claim marks days 1 to 5 as claimed;
    // an available reward marks 1 to 4 as claimed and opens 5. With neither flag and last = 5,
    // days 1 to 5 are claimed and none is open.
    if (collected) {
      cell->SetupUI(n <= r.current, false);
    } else if (rewardAvailable) {
      cell->SetupUI(n < r.current, n == r.current);
    } else {
      cell->SetupUI(n <= r.last, false);
    }
  }
}

void DailyRewardsManager::SetLeftPanel(int day) {
  Orvane::Realtime::DailyRewardResponse def;
  // Without a cache def stays empty, so Item logs the day and returns a default item.
  if (auto* cache = OrvaneIngameApiManager::Instance.Get()) def = cache->DailyRewardResponses;
  auto item = Item(day, def);
  theme::SetText(rewardAmountText, std::to_string(item.quantity));
  bool star = IsStarReward(item);
  theme::SetText(rewardTypeText, star ? "Stars" : "Coins");
  if (rewardIcon) theme::SetSprite(*rewardIcon, star ? rewardStar : rewardCoin);
}

Orvane::Realtime::DailyRewardItem DailyRewardsManager::Item(
    int day, const Orvane::Realtime::DailyRewardResponse& def) {
  // The search goes by serial_no, not by position, so the list may be in any order; the first
  // match wins.
  for (const auto& item : def.items)
    if (item.serial_no == day) return item;
  log::Info("No DailyReward On serial NO {}", day);
  return {};
}

void DailyRewardsManager::ClaimDailyReward() {
  auto* facade = OrvaneApiManager::Instance.Get();
  auto* cache = OrvaneIngameApiManager::Instance.Get();
  if (!facade || !cache) return;
  facade->ClaimDailyReward(
      cache->DailyrewardId,
      engine::WhileAlive(*this, [this](const ClaimDailyRewardResponse& r) { ClaimResponse(r); }));
}

std::string DailyRewardsManager::ClaimKey() const {
  std::string handle = HandleId;
  // The login event may have come before the panel was enabled: the signed-in user names the player then.
  if (handle.empty()) {
    if (auto* facade = OrvaneApiManager::Instance.Get(); facade && facade->Client && facade->Client->UserData)
      handle = facade->Client->UserData->handle;
  }
  // For the handle "player1" the key is "player1 DailyReward", which keeps players on one device
  // apart.
  return handle + " DailyReward";
}

void DailyRewardsManager::ClaimResponse(const ClaimDailyRewardResponse& r) {
  if (r.reward_status == rewardAvailableStatus || r.reward_status == rewardReset) {
    // Only a successful claim writes the day; the status check never touches the preference.
    Orvane::SessionPreferences::WriteInt(ClaimKey(), r.current);
    // collected is tested first, so the claimed day itself is now painted as claimed and no day
    // stays open.
    SetupDailyRewards(r, true, true);
    theme::SetShown(ClaimBtn, false);
    // Claiming day 3 sends "Daily_Rewards_Day_3_Claimed".
    foundation::Utils::EventAsync(
        foundation::SendFireBaseEventsEvent("Daily_Rewards_Day_" + std::to_string(r.current) + "_Claimed"));
    if (auto* shared = SharedCongratulations(congratulationsPanel)) {
      auto& congratulations = *shared;
      congratulations.Show();
      theme::SetText(congratulations.itemNameText, "CLAIMED");
      // The list can be empty, and front() on an empty list is undefined. Only the first change is
      // shown, even if the reply brings several.
      if (!r.rewards.changes.empty()) {
        const auto& change = r.rewards.changes.front();
        if (congratulations.itemAmountText)
          congratulations.itemAmountText->text = std::to_string(change.value);
        congratulations.SetRewardSprite(change.code);
      }
    }
    if (OrvaneApiManager::Instance) OrvaneApiManager::Instance->RefreshChipsAndGems();
    theme::SetShown(ConfettiEffect, false);
  } else if (r.reward_status == no_rewardStatus) {
    theme::SetShown(ClaimBtn, false);
    SetupDailyRewards(r, false, false);
  }
}

}  // namespace hub
