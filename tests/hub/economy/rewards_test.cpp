// The daily-reward calendar over the platform's status and claim replies.
#include "hub/economy/economy_fixture.h"
#include "hub/popups/unlock_theme.h"
#include "hub/rewards/daily_reward_item_script.h"
#include "hub/rewards/daily_rewards_manager.h"
#include "hub/rewards/rewards_screen.h"
#include "hub/screens.h"

namespace hub {
namespace {

using engine::net::HttpRequest;
using engine::net::HttpResponse;

// Builds the one reply shape that both the status and the claim request use. The values go in
// unescaped, and changes must be empty or ready-made JSON objects, since it lands inside the array
// as it is. Claim("incr", 3, 2) gives reward_status "incr", current 3, last 2 and an empty changes
// list.
std::string Claim(const std::string& status, int current, int last, const std::string& changes = "") {
  return R"({"reward_status":")" + status + R"(","current":)" + std::to_string(current) + R"(,"last":)" +
         std::to_string(last) + R"(,"rewards":{"changes":[)" + changes + "]}}";
}

struct RewardsTest : pf::test::EconomyFixture {
  DailyRewardsManager* rewards = nullptr;
  CongratulationsPanelScript* congratulations = nullptr;
  // Day 3 is open and day 2 was the last one claimed. The 80 coins agree with the calendar that
  // Open builds, where day 3 is worth 50 + 10 * 3.
  std::string status = Claim("incr", 3, 2),
              claim = Claim("incr", 3, 2, R"({"code":"coin","value":80,"total":1080})");

  // The handlers read status and claim when a request arrives, so a test can change either one
  // later. They are registered before Build because the panel may already ask for its status while
  // the scene is being built.
  void Open(bool dataLoaded = true) {
    platform.On("GET /stores/periodic_rewards/daily/status", [this](const HttpRequest&) {
      return HttpResponse{200, status, {}};
    });
    platform.On("GET /stores/periodic_rewards/daily/claim", [this](const HttpRequest&) {
      // The reply is copied first, because the next lines overwrite claim with the answer for a
      // second try.
      std::string reply = claim;
      // The platform gives one claim a day.
      claim = Claim("no_reward", 4, 3);
      // The status changes along with the claim, so a panel that asks again is also told there is
      // nothing left.
      status = claim;
      return HttpResponse{200, reply, {}};
    });
    platform.On("GET /users/me/inventories", "[]");
    platform.On("GET /users/me/inventory_items", "[]");
    Build([this, dataLoaded](engine::Node& root) {
      cache->DailyrewardId = "daily";
      cache->available = dataLoaded;
      for (int day = 1; day <= 28; ++day) {
        Orvane::Realtime::DailyRewardItem item;
        item.serial_no = day;
        // Each seventh day is a star day: day 7 gives 5 * 7 / 7 = 5 and day 14 gives 10. Other
        // days give coins, such as 80 on day 3.
        item.quantity = day % 7 == 0 ? 5 * day / 7 : 50 + 10 * day;
        item.name = day % 7 == 0 ? "Pitchfall" : "Coins";
        cache->DailyRewardResponses.items.push_back(item);
      }
      rewards = &BuildDailyRewardsScreen(root);
      congratulations = &BuildCongratulationsPopup(root);
      rewards->congratulationsPanel = engine::Ref<CongratulationsPanelScript>(*congratulations);
      for (auto& cell : rewards->DailyRewardItems) cell->congratulationsPanel = rewards->congratulationsPanel;
      congratulations->Hide();
    });
  }
  // Gives one letter a day for days 1 to 8: C for a check mark, O for the current day's marker, F
  // for neither. The check mark is tested first, so a cell with both reads C. Stopping at the
  // first serialNo above 8 relies on the cells being in day order.
  std::string Cells() {
    std::string out;
    for (auto& cell : rewards->DailyRewardItems) {
      if (cell->serialNo > 8) break;
      out += cell->checkMark->ActiveSelf() ? 'C' : cell->CurrentGo->ActiveSelf() ? 'O' : 'F';
    }
    return out;
  }
};

TEST_F(RewardsTest, AnAvailableRewardOpensTodayAndIsClaimedOnceOnly) {
  Open();
  rewards->Open();
  Frames(2);
  EXPECT_EQ(Cells(), "CCOFFFFF");
  EXPECT_TRUE(Shown("ClaimDailyReward"));
  EXPECT_EQ(TextOf("rewardAmountText"), "80");
  EXPECT_EQ(TextOf("rewardTypeText"), "Coins");
  EXPECT_EQ(rewards->DailyRewardItems[2]->header->text, "Day 3");

  // The handle has to be set before the claim, because the saved preference is read back under
  // "ann DailyReward".
  facade->Client->UserData = std::make_shared<Orvane::Realtime::User>();
  facade->Client->UserData->handle = "ann";
  ASSERT_TRUE(Tap("ClaimDailyReward"));
  EXPECT_EQ(Cells(), "CCCFFFFF");
  EXPECT_FALSE(Shown("ClaimDailyReward"));
  EXPECT_EQ(bus.analytics, std::vector<std::string>{"Daily_Rewards_Day_3_Claimed"});
  EXPECT_EQ(Orvane::SessionPreferences::ReadInt("ann DailyReward"), 3);
  EXPECT_TRUE(congratulations->node().ActiveSelf());
  EXPECT_EQ(congratulations->itemNameText->text, "CLAIMED");
  EXPECT_EQ(congratulations->itemAmountText->text, "80");
  EXPECT_EQ(platform.Sent("GET /users/me/inventories").size(), 1u);

  // Opening again: nothing to claim.
  rewards->Close();
  rewards->Open();
  Frames(2);
  EXPECT_FALSE(Shown("ClaimDailyReward"));
  EXPECT_EQ(Cells(), "CCCFFFFF");
  EXPECT_EQ(platform.Sent("GET /stores/periodic_rewards/daily/claim").size(), 1u);
}

TEST_F(RewardsTest, NothingToClaimShowsTheLastDayAndAStarDayReadsStars) {
  // Set before Open, since the panel asks during the build. With last at 7, days 1 to 7 are
  // checked and day 8 stays plain.
  status = Claim("no_reward", 8, 7);
  Open();
  rewards->Open();
  Frames(2);
  EXPECT_EQ(Cells(), "CCCCCCCF");
  EXPECT_FALSE(Shown("ClaimDailyReward"));
  EXPECT_EQ(TextOf("rewardTypeText"), "Stars");
  EXPECT_EQ(TextOf("rewardAmountText"), "5");
  // A status the panel doesn't know leaves it as it was.
  status = Claim("paused", 1, 0);
  rewards->CheckDailyRewardStatus();
  EXPECT_EQ(Cells(), "CCCCCCCF");
}

TEST_F(RewardsTest, ThePanelAsksWhenItStartsAfterTheDataLoadAndShowsThatWhenItIsShown) {
  Open(true);
  EXPECT_EQ(platform.Sent("GET /stores/periodic_rewards/daily/status").size(), 1u);
  rewards->Open();
  Frames(2);
  // The status holds until a claim or the next day.
  EXPECT_EQ(platform.Sent("GET /stores/periodic_rewards/daily/status").size(), 1u);
  EXPECT_EQ(Cells(), "CCOFFFFF");
}

TEST_F(RewardsTest, APanelStartedBeforeTheDataLoadAsksWhenItEnds) {
  Open(false);
  EXPECT_TRUE(platform.Sent("GET /stores/periodic_rewards/daily/status").empty());
  cache->DataAvailable.Raise();
  EXPECT_EQ(platform.Sent("GET /stores/periodic_rewards/daily/status").size(), 1u);
  EXPECT_EQ(Cells(), "CCOFFFFF");
}

TEST_F(RewardsTest, ACellClaimsOnlyItsOwnDay) {
  // The cell tapped below is index 2, which is day 3, so a reply about day 4 must not open the
  // popup.
  claim = Claim("incr", 4, 3);
  Open();
  rewards->Open();
  Frames(2);
  rewards->DailyRewardItems[2]->ClaimDailyReward();
  EXPECT_FALSE(congratulations->node().ActiveSelf());
  // The handler replaced claim with a no_reward reply after the first call, so a matching one has
  // to be put back before the second.
  claim = Claim("incr", 3, 2);
  rewards->DailyRewardItems[2]->ClaimDailyReward();
  EXPECT_TRUE(congratulations->node().ActiveSelf());
  EXPECT_EQ(congratulations->itemAmountText->text, "80");
}

}  // namespace
}  // namespace hub
