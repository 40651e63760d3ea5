/*
 * One calendar cell is filled from the cached reward definition and switched between its claimed,
 * open and locked looks. serialNo ties it together: it picks the day's reward from the cache,
 * labels the cell and decides whether a claim reply concerns this cell. DailyRewardsManager works
 * out the state from the platform's status and passes it to SetupUI. A claim started from the cell
 * runs from ClaimDailyReward through ClaimResponse to Claimed, then is announced as an event.
 */
#include "hub/rewards/daily_reward_item_script.h"

#include "engine/core/log.h"
#include "engine/scene/listener.h"
#include "foundation/events/game_events.h"
#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"
#include "foundation/utils/utils.h"
#include "hub/common/hub_common.h"
#include "hub/popups/unlock_theme.h"
#include "hub/rewards/daily_rewards_manager.h"
#include "hub/store/shared_panels.h"
#include "platform/rest/orvane_api_manager.h"
#include "platform/rest/orvane_ingame_api_manager.h"

namespace hub {

using namespace engine;
using Orvane::Realtime::OrvaneApiManager;
using Orvane::Realtime::OrvaneIngameApiManager;

void DailyRewardItemScript::OnEnable() {
  // The cell refills at each enabling, so it picks up definitions cached since the last time;
  // without a cache it keeps what it has.
  if (auto* cache = OrvaneIngameApiManager::Instance.Get()) RewardResponse(cache->DailyRewardResponses);
}

void DailyRewardItemScript::RewardResponse(const Orvane::Realtime::DailyRewardResponse& def) {
  myItem = DailyRewardsManager::Item(serialNo, def);
  theme::SetText(header, "Day " + std::to_string(serialNo));
  code = def.config.code;
  // The item's name alone selects the picture: "Pitchfall" gets the star and any other name the
  // coin.
  if (rewardTypeImage)
    theme::SetSprite(*rewardTypeImage, myItem.name == "Pitchfall" ? rewardStar : rewardCoin);
  // Only day 1 fills its description and claim text at once; other cells do so through
  // OnClickedItem.
  if (serialNo == 1) SetItem(myItem);
  // Day 28 also gets its description here, written as quantity and name, but its claim text is
  // left alone.
  if (serialNo == 28 && description) description->text = std::to_string(myItem.quantity) + " " + myItem.name;
  theme::SetText(rewardAmount, std::to_string(myItem.quantity));
}

void DailyRewardItemScript::SetItem(const Orvane::Realtime::DailyRewardItem& item) {
  theme::SetText(rewardAmount, std::to_string(item.quantity));
  theme::SetText(description, std::to_string(item.quantity) + " " + item.name);
  theme::SetText(ClaimButtonText, "Day" + std::to_string(serialNo));
}

void DailyRewardItemScript::SetupUI(bool collected, bool isCurrent) {
  // collected is tested first, so it wins when both flags are true.
  if (collected) {
    if (backGroundImage) theme::SetSprite(*backGroundImage, ClaimedSprite);
    theme::SetShown(checkMark, true);
    theme::SetShown(blockedImage, false);
    theme::SetShown(CurrentGo, false);
  } else if (isCurrent) {
    if (backGroundImage) theme::SetSprite(*backGroundImage, UnClaimedSprite);
    theme::SetShown(checkMark, false);
    theme::SetShown(blockedImage, false);
    theme::SetShown(CurrentGo, true);
  } else {
    // An empty FutureSprite falls back to the claimed picture, and the veil shown below still sets
    // the day apart.
    if (backGroundImage)
      theme::SetSprite(*backGroundImage, FutureSprite.empty() ? ClaimedSprite : FutureSprite);
    theme::SetShown(checkMark, false);
    theme::SetShown(CurrentGo, false);
    theme::SetShown(blockedImage, true);
  }
}

void DailyRewardItemScript::ClaimDailyReward() {
  log::Info("Attempting to Claim Day {} bonus", serialNo);
  auto* facade = OrvaneApiManager::Instance.Get();
  auto* cache = OrvaneIngameApiManager::Instance.Get();
  if (!facade || !cache) return;
  // The reply may arrive after the cell is gone; the callback captures this, so WhileAlive ties it
  // to the cell's lifetime.
  facade->ClaimDailyReward(
      cache->DailyrewardId,
      engine::WhileAlive(*this,
                         [this](const Orvane::Realtime::ClaimDailyRewardResponse& r) { ClaimResponse(r); }));
}

void DailyRewardItemScript::ClaimResponse(const Orvane::Realtime::ClaimDailyRewardResponse& r) {
  // The reply names the claimed day: for current = 4, the cell of day 3 stops here and the cell of
  // day 4 goes on.
  if (r.current != serialNo) return;
  Claimed();
  foundation::OnClaimedDailyReward e;
  e.currentDay = r.current;
  foundation::Utils::EventAsync(e);
}

void DailyRewardItemScript::Claimed() {
  if (auto* shared = SharedCongratulations(congratulationsPanel)) {
    auto& congratulations = *shared;
    congratulations.Show();
    theme::SetText(congratulations.itemNameText, "CLAIMED");
    if (congratulations.itemAmountText)
      congratulations.itemAmountText->text = std::to_string(myItem.quantity);
    // The picture is taken from the cell's own icon, so the panel shows what the cell showed.
    if (congratulations.ItemImage && rewardTypeImage)
      congratulations.ItemImage->sprite = rewardTypeImage->sprite;
  }
  // The balance refresh is outside the panel block, so it runs even when no congratulations panel
  // is found.
  if (OrvaneApiManager::Instance) OrvaneApiManager::Instance->RefreshChipsAndGems();
  theme::SetText(ClaimButtonText, "CLAIMED");
  theme::SetColour(chips, disabledColor);
  theme::SetColour(background, disabledColor);
  theme::SetShown(glow, false);
}

void DailyRewardItemScript::DailyRewardClaimed(const foundation::OnClaimedDailyReward& e) {
  SetupClaimed(e.currentDay);
}

void DailyRewardItemScript::SetupClaimed(int currentDay) {
  // Claimed days run from the first up to currentDay: with 5, cells 1 to 5 get the tick and cell 6
  // returns unchanged.
  if (currentDay < serialNo) return;
  if (backGroundImage) theme::SetSprite(*backGroundImage, ClaimedSprite);
  theme::SetShown(checkMark, true);
}

}  // namespace hub
