// The profile statistics screen: its records, the response signal through the real context, the rings and
// the comparison bars.
#include <gtest/gtest.h>

#include "engine/ui/selectable.h"
#include "foundation/foundation_fixture.h"
#include "foundation/navigation/application_handler.h"
#include "hub/profile/profile_context.h"

namespace pf::test {
namespace {

namespace profile = com::tessarogames::profile::v2;

// Builds the profile scene, dispatches one parsed profile on the response signal and reads the
// result back from the scene's nodes by name. The fixture builds a new scene for each test and
// keeps the bootstrap, whose context holds the injector that supplies the signal. The JSON numbers
// reach the edge cases checked below: a tie for the best runs, a match count above the best, a
// zero strike rate and averages ending in .5. The second test dispatches no profile and drives the
// main panel through the application handler's events.
constexpr const char* kProfile = R"({"profile":{
  "profileInfo":{"profilePic":"default","playerName":"Pat","playerLevel":"Level 7","playerHonorRank":12},
  "matchStats":{"Challenges":{"wins":5,"losses":3,"draws":2},"Tournaments":{"wins":1,"losses":0,"draws":0}},
  "battingStats":{"matches":{"highestMatchesCount":40,"playerTotalMatches":10},
    "runs":{"highestRuns":300,"playerTotalRuns":300},"strikeRate":{"highestSR":3.5,"playerSR":0},
    "battingAvg":{"highestBattingAvg":4.5,"playerBattingAvg":2.5},"highScore":{"highestHighScore":50,
    "playerHighScore":12},"notOuts":{"highestTotalNotOuts":3,"playerTotalNotOuts":1}},
  "bowlingStats":{"matches":{"highestMatchesCount":20,"playerTotalMatches":25},
    "wickets":{"highestWickets":9,"playerTotalWickets":2},"bowlingAvg":{"highestBowlingAvg":6.5,
    "playerBowlingAvg":1.5},"economy":{"highestEconomy":7.25,"playerEconomy":6}},
  "winningStreak":4}})";

struct ProfileScreen : FoundationFixture {
  engine::Ref<profile::ProfileBootStrap> bootstrap;
  ProfileScreen() {
    // Written before BuildScene so that the icon is on disk while the screen is built; the first
    // test expects a sprite named after this file without its extension.
    assetsFolder.Write("TP_Atlas/UI_Mainmenu/PlayerJoin-SprPlayerProfileIcon.svg",
                       R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)");
    BuildScene([this](engine::Scene& s) { bootstrap = &profile::BuildProfileScreen(s.Root()); });
  }
  profile::ProfileView& View() { return Get<profile::ProfileView>("ProfileView"); }
  std::string Text(std::string_view name) { return Get<engine::ui::Text>(name).text; }
};

TEST_F(ProfileScreen, DrawsTheProfileTheResponseSignalCarries) {
  ASSERT_TRUE(bootstrap->context);
  EXPECT_EQ(bootstrap->context->MediatorCount(), 1);
  profile::ProfileData data = profile::ReadProfileData(kProfile);
  EXPECT_FLOAT_EQ(data.profile.bowlingStats.bowlingAvg.highestbowlingAvg, 6.5f);
  // The checks follow at once, so the view has to be filled during Dispatch and not on a later
  // frame.
  bootstrap->context->GetInjector().Get<profile::ProfileResponseDataSignal>()->Dispatch(data.profile);

  EXPECT_EQ(Text("PlayerName"), "Pat");
  EXPECT_EQ(Text("HonorRank"), "12");
  EXPECT_EQ(Text("WinningStreak"), "WS:4");
  EXPECT_EQ(Text("ChallengeDraws"), "D: 2");
  EXPECT_EQ(Text("ChallengeWins"), "W: 5");
  ASSERT_NE(View().m_playerIcon->sprite, nullptr);
  EXPECT_EQ(View().m_playerIcon->sprite->name, "PlayerJoin-SprPlayerProfileIcon");
  EXPECT_EQ(View().ProfileScrollContainer->LocalPosition().y, -384.3f);

  // Draws, losses, wins clockwise from 0 degrees; then the tournament ring.
  engine::Node& ring = Get("CircleItemView");
  ASSERT_EQ(ring.ChildCount(), 6);
  struct Segment {
    float fill, angle;
  };
  // Each angle is minus 360 times the sum of the fills before it in the same ring. The challenges
  // total 10: draws 2/10 start at 0, losses 3/10 at -72, wins 5/10 at -(0.2 + 0.3) * 360 = -180.
  // The single tournament win fills its ring alone.
  std::vector<Segment> expected{{0.2f, 0}, {0.3f, -72}, {0.5f, -180}, {0, 0}, {0, 0}, {1, 0}};
  for (int i = 0; i < 6; ++i) {
    auto* image = ring.Child(i).Get<engine::ui::Image>();
    EXPECT_NEAR(image->fillAmount, expected[static_cast<std::size_t>(i)].fill, 1e-5) << i;
    EXPECT_NEAR(ring.Child(i).localEuler.z, expected[static_cast<std::size_t>(i)].angle, 1e-3) << i;
  }
  EXPECT_EQ(ring.Child(2).Get<engine::ui::Image>()->color, View().m_challengeColors[2]);

  // Bars share a range of highest plus player; averages round halves to even.
  EXPECT_FLOAT_EQ(View().m_runs.player->maxValue, 600);
  EXPECT_EQ(Text("playerRunsText"), "300");
  // 2.5 shows as 2 and 4.5 as 4, where rounding halves up would give 3 and 5; 3.5 and 1.5 go up to
  // the even 4 and 2.
  EXPECT_EQ(Text("playerBattingAvgText"), "2");
  EXPECT_EQ(Text("highestSRText"), "4");
  EXPECT_EQ(Text("highestBattingAvgText"), "4");
  EXPECT_EQ(Text("playerBowlingAvgText"), "2");
  EXPECT_EQ(Text("highestEconomyText"), "7");
  // A player level with the best hides the best's label.
  EXPECT_FALSE(View().m_runs.highestText->Enabled());
  // 25 matches against a best of 20: the label also goes when the player is above the best, not
  // just on a tie.
  EXPECT_FALSE(View().m_bowlingMatches.highestText->Enabled());
  EXPECT_TRUE(View().m_matches.highestText->Enabled());
  // A zero value hides its fill.
  EXPECT_FALSE(View().m_strikeRate.playerFillArea->ActiveSelf());
  EXPECT_TRUE(View().m_strikeRate.highestFillArea->ActiveSelf());
}

TEST_F(ProfileScreen, ShowsAndHidesWithTheBackSteps) {
  int id = View().node().InstanceId();
  foundation::ApplicationHandler::onBackPressEvent.Dispatch(id);
  EXPECT_FALSE(View().m_mainPanel->ActiveSelf());
  foundation::ApplicationHandler::onLastPanelSelectionEvent.Dispatch(id);
  EXPECT_TRUE(View().m_mainPanel->ActiveSelf());
  // An id that isn't this view's node must leave the panel shown, so the handlers have to compare
  // ids before they act.
  foundation::ApplicationHandler::onBackPressEvent.Dispatch(id + 1000);
  EXPECT_TRUE(View().m_mainPanel->ActiveSelf());
}

}  // namespace
}  // namespace pf::test
