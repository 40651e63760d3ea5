/*
 * Plays the prize wheel with lambdas in the platform's role, then checks stored preferences and
 * the analytics, configuration and crash services. A spin runs from TurnWheel, which draws or is
 * granted a sector and fixes FinalAngle, through about four seconds of turning, to the sector's
 * callback, AfterReward and the coin texts. AskSpin, LoadOffer, Draw and AfterReward are
 * replaceable functions, so a test sets them before the spin or screen that uses them. The
 * preference tests compare the typed accessors with the raw stores.
 */
#include "foundation/wheel/fortune_wheel_manager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/ui.h"
#include "foundation/analytics/event_handler.h"
#include "foundation/analytics/firebase_controller.h"
#include "foundation/preferences/preferences.h"
#include "foundation/preferences/session_preferences.h"
#include "foundation/theme/theme.h"
#include "foundation_fixture.h"
#include "services/analytics.h"
#include "services/crash_reporting.h"
#include "services/remote_config.h"

namespace foundation {
namespace {

using engine::Node;
using Orvane::SessionPreferences;

// wheel is set while a scene is being built and belongs to the node it was added to, so it can't
// be used before that.
struct Wheel : pf::test::FoundationFixture {
  FortuneWheelManager* wheel = nullptr;
  // A bare wheel with the given weights; every sector pays its number × 100.
  void Build(std::vector<int> weights) {
    BuildScene([this, weights](engine::Scene& s) {
      Node& n = s.Root().AddChild("Wheel");
      wheel = &n.Add<FortuneWheelManager>();
      wheel->Circle = n.AddChild("Circle");
      wheel->CurrentCoinsText = n.AddChild("Coins").Add<engine::ui::Text>();
      wheel->DeltaCoinsText = n.AddChild("Delta").Add<engine::ui::Text>();
      // Only the weight is filled in; tests that need a reward add a callback themselves, and
      // StatusText stays unset unless a test makes one.
      for (int w : weights) {
        FortuneWheelSector sector;
        sector.Probability = w;
        wheel->Sectors.push_back(std::move(sector));
      }
    });
  }
  // Forces each draw value from 1 to total once, so a sector's count equals its weight when total
  // is the sum of the weights. With {100, 0, 100} and 200 draws, the outer sectors get 100 each
  // and the middle one none. No time passes between turns: TurnWheel accepts a new one while the
  // last is still under way.
  std::vector<int> Histogram(int total) {
    std::vector<int> counts(wheel->Sectors.size());
    for (int r = 1; r <= total; ++r) {
      wheel->Draw = [r](int) { return r; };
      EXPECT_TRUE(wheel->TurnWheel());
      ++counts[wheel->FinalSector()];
    }
    return counts;
  }
};

TEST_F(Wheel, SectorsAreDrawnByWeight) {
  Build({100, 100, 100});
  EXPECT_EQ(Histogram(300), (std::vector<int>{100, 100, 100}));
  wheel->Draw = nullptr;
  std::vector<int> counts(3);
  for (int i = 0; i < 3000; ++i) {
    wheel->TurnWheel();
    ++counts[wheel->FinalSector()];
  }
  // Each count has a mean of 1000 and a standard deviation near 26, so a margin of 150 makes a
  // chance failure very unlikely.
  for (int c : counts) EXPECT_NEAR(c, 1000, 150);
  wheel->Sectors[1].Probability = 0;
  EXPECT_EQ(Histogram(200), (std::vector<int>{100, 0, 100}));
  // The sector size is a whole number, 360 / 7 = 51, and the angle counts the sectors up to and
  // including this one: sector 6 gives 7 × 51 = 357, not 360.
  EXPECT_EQ(FortuneWheelManager::SectorAngle(0, 7), 51);
  EXPECT_EQ(FortuneWheelManager::SectorAngle(6, 7), 357);
}

TEST_F(Wheel, NothingToDrawMeansNoSpinAndNoCost) {
  SessionPreferences::SetChips(1000);
  Build({});
  pf::test::LogLines log;
  EXPECT_FALSE(wheel->TurnWheel());
  EXPECT_FALSE(wheel->Spinning());
  EXPECT_EQ(wheel->CurrentCoins(), 1000);
  // Sectors exist now, but their weights add up to 0, which has to be refused like an empty list.
  wheel->Sectors.resize(2);
  for (auto& s : wheel->Sectors) s.Probability = 0;
  EXPECT_FALSE(wheel->TurnWheel());
  EXPECT_EQ(wheel->CurrentCoins(), 1000);
  Advance(5);
  EXPECT_EQ(wheel->FinalSector(), -1);
}

// The platform draws and pays: the wheel turns to the platform's sector, shows the platform's prize
// (whatever the sector's own reward says), announces it and has the balances fetched again; the stored
// balance is never written by the wheel.
TEST_F(Wheel, SpinsForFourSecondsToThePlatformsSectorAndShowsWhatItPaid) {
  SessionPreferences::SetChips(500);
  Build({100, 100, 100, 100});
  wheel->StatusText = wheel->node().AddChild("Status").Add<engine::ui::Text>();
  int asked = 0, refreshed = 0;
  wheel->AskSpin = [&] {
    ++asked;
    return WheelSpinGrant{true, 2, 250, 1, ""};
  };
  // The platform took 100 and paid 250: what the balance refresh brings.
  wheel->AfterReward = [&] {
    ++refreshed;
    SessionPreferences::SetChips(650);
  };
  int paid = -1;
  wheel->Sectors[2].RewardCallback.Add(*wheel, [&] {
    paid = 2;
    wheel->RewardCoins(100);  // the sector's label is not what counts
  });
  wheel->Draw = [](int) { return 1; };  // never asked: the platform draws
  ASSERT_TRUE(wheel->TurnWheel());
  EXPECT_EQ(asked, 1);
  // Sector 2 of four lies at 3 × 90 = 270, reached after five full turns of 360.
  EXPECT_FLOAT_EQ(wheel->FinalAngle(), 270 + 1800);
  Advance(0.6);
  // Only the displayed balance drops, 500 - 100 = 400; the stored one waits for the refresh.
  EXPECT_EQ(wheel->CurrentCoinsText->text, "400");  // counted down over half a second
  // 3.9 s have now passed, just short of the end: the reward and the refresh must both wait for
  // the wheel to stop.
  Advance(3.3);
  EXPECT_TRUE(wheel->Spinning());
  EXPECT_EQ(paid, -1);
  EXPECT_EQ(refreshed, 0);
  EXPECT_GT(wheel->Circle->localEuler.z, 2000);
  Advance(0.2);
  EXPECT_FALSE(wheel->Spinning());
  EXPECT_EQ(paid, 2);
  EXPECT_EQ(refreshed, 1);
  EXPECT_NEAR(wheel->Circle->localEuler.z, 2070, 0.5);
  EXPECT_EQ(wheel->DeltaCoinsText->text, "+250");
  EXPECT_EQ(wheel->StatusText->text, "You won 250 coins! 1 spin left.");
  EXPECT_TRUE(wheel->DeltaCoinsText->node().ActiveSelf());
  // The won amount hides about a second after the stop, by when the counter has reached the
  // refreshed 650.
  Advance(1.1);
  EXPECT_FALSE(wheel->DeltaCoinsText->node().ActiveSelf());
  EXPECT_EQ(wheel->CurrentCoinsText->text, "650");
  EXPECT_EQ(SessionPreferences::Chips(), 650);

  // A refusal shows the platform's sentence and neither turns nor costs anything.
  wheel->AskSpin = [] { return WheelSpinGrant{false, 0, 0, 0, "No spins left today: come back tomorrow"}; };
  EXPECT_FALSE(wheel->TurnWheel());
  EXPECT_FALSE(wheel->Spinning());
  EXPECT_EQ(wheel->StatusText->text, "No spins left today: come back tomorrow");
  EXPECT_EQ(wheel->CurrentCoins(), 650);
}

// Without the platform a spin moves only the counter, which goes back to the real balance: the device
// never makes coins.
TEST_F(Wheel, WithoutThePlatformNothingIsPaid) {
  SessionPreferences::SetChips(500);
  Build({100});
  // The callback names 250, yet with no AskSpin or AfterReward set nothing is credited.
  wheel->Sectors[0].RewardCallback.Add(*wheel, [this] { wheel->RewardCoins(250); });
  ASSERT_TRUE(wheel->TurnWheel());
  Advance(4.2);
  Advance(1);
  EXPECT_EQ(SessionPreferences::Chips(), 500);
  EXPECT_EQ(wheel->CurrentCoinsText->text, "500");
  // The next spin starts where this one stopped.
  wheel->TurnWheel();
  Frames(1);
  // A single sector lies at 360, so FinalAngle is 2160 and the next spin starts from 0 rather than
  // from 2160. The margin covers the first frame's turn.
  EXPECT_NEAR(wheel->Circle->localEuler.z, std::fmod(wheel->FinalAngle(), 360.f), 1);
}

// The screen takes the platform's price, sectors and spins left, spins from its button only while the
// balance covers it and spins are left, and its chip follows the balance whenever it changes.
TEST_F(Wheel, TheScreenPlaysThePlatformsOfferAndItsChipFollowsTheBalance) {
  SessionPreferences::SetChips(50);
  BuildScene([this](engine::Scene& s) {
    engine::Node& holder = s.Root().AddChild("Holder");
    // The holder stays inactive until LoadOffer and the other functions are set, because the wheel
    // asks for its offer when it becomes active.
    holder.SetActive(false);
    wheel = &BuildPrizeWheel(holder, {100, 250, 50, 500, 150, 1000, 75, 300}, {20, 15, 25, 5, 15, 2, 15, 3});
    wheel->LoadOffer = [] { return WheelOffer{true, 120, 1, {5, 10, 15, 20, 25, 30, 35, 40}, ""}; };
    wheel->AskSpin = [] { return WheelSpinGrant{true, 1, 10, 0, ""}; };
    wheel->AfterReward = [] { SessionPreferences::SetChips(900); };
    holder.SetActive(true);
  });
  Frames(1);
  // The offer's prizes replace the ones the wheel was built with: sector 1 shows 10, no longer
  // 250.
  EXPECT_EQ(Get<engine::ui::Text>("Sector1").text, "10");
  EXPECT_EQ(Get<engine::ui::Text>("StatusText").text, "1 spin left today");
  EXPECT_EQ(theme::ButtonLabel(*wheel->PaidTurnButton)->text, "Spin for 120");
  EXPECT_EQ(wheel->HudChips->text, "50");
  // 50 chips don't cover the price of 120, although a spin is left.
  EXPECT_FALSE(Tap("TurnWheelButtonClick"));
  SessionPreferences::SetChips(1000);
  Frames(1);
  EXPECT_EQ(wheel->HudChips->text, "1000");
  ASSERT_TRUE(Tap("TurnWheelButtonClick"));
  EXPECT_TRUE(wheel->Spinning());
  EXPECT_FALSE(CanTap("TurnWheelButtonClick"));
  Advance(5.5);
  EXPECT_EQ(wheel->HudChips->text, "900");
  EXPECT_EQ(Get<engine::ui::Text>("StatusText").text, "You won 10 coins! No spins left today.");
  // 900 would cover the price of 120, so only the spin count of 0 keeps the button off.
  EXPECT_FALSE(CanTap("TurnWheelButtonClick")) << "no spins left";
  // Closed and opened with the platform's wheel closed: it says so and doesn't spin.
  wheel->LoadOffer = [] { return WheelOffer{false, 0, -1, {}, "The prize wheel is closed"}; };
  wheel->node().SetActive(false);
  // Switching the node off and on makes it load the offer again, which now reports a closed wheel.
  wheel->node().SetActive(true);
  Frames(1);
  EXPECT_EQ(Get<engine::ui::Text>("StatusText").text, "The prize wheel is closed");
  EXPECT_FALSE(CanTap("TurnWheelButtonClick"));
}

struct Stores : pf::test::FoundationFixture {};

TEST_F(Stores, PreferenceDefaultsAndTheSharedTokenEntries) {
  EXPECT_EQ(Preferences::UnlockedProfiles(), Preferences::DefaultUnlockedProfiles());
  EXPECT_EQ(Preferences::UnlockedProfiles().size(), 60u);
  EXPECT_EQ(SaveGameData::TttThemes(), "1000");
  EXPECT_TRUE(Preferences::PlayMusic());
  EXPECT_FALSE(Preferences::ShowAd());
  EXPECT_FLOAT_EQ(Preferences::LoadInterstitialTime(), 1800);
  EXPECT_EQ(Preferences::LastPlayedInterstitialTime(), "1/1/2022 00:00:00 PM");
  Preferences::SetShowAd(true);
  EXPECT_EQ(prefs.GetString("ShowAd"), "True");
  Preferences::SetShowAd(false);
  EXPECT_FALSE(Preferences::ShowAd());
  Preferences::SetAccessToken("tok-123");
  EXPECT_EQ(SessionPreferences::AccessToken(), "tok-123");
  EXPECT_FALSE(prefs.HasKey("AccessToken"));  // kept with the secrets
  Preferences::SetFacebook_Token("fb");
  EXPECT_EQ(secrets.GetString("FB_Token"), "fb");
  prefs.SetString("RemoveAds", "maybe");
  // Stored text such as "maybe" throws instead of counting as false.
  EXPECT_THROW(Preferences::RemoveAds(), Orvane::FlagFormatError);
  prefs.SetString("PlayMusic", "False");
  // Fills in entries that are missing and leaves those present, so the False set above survives.
  Preferences::InitPrefs();
  EXPECT_FALSE(Preferences::PlayMusic());  // kept
  EXPECT_TRUE(Preferences::PlaySound());
  EXPECT_EQ(prefs.GetString("AdsFree"), "False");
  EXPECT_TRUE(prefs.HasKey("Coins"));
  SaveGameData::SetTttThemes("1100");
  EXPECT_EQ(SaveGameData::TttThemes(), "1100");
  EXPECT_EQ(SaveGameData::KvqThemes(), "1000");
}

struct Recording final : services::Analytics {
  std::vector<std::string> lines;
  void LogEvent(std::string_view name) override { lines.emplace_back(name); }
  void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override {
    lines.push_back(std::string(name) + " " + std::string(parameter) + "=" + std::string(value));
  }
};

TEST_F(Stores, EventHandlerForwardsAndTheDirectHelperSkipsEmptyNames) {
  Recording analytics;
  // Install takes a pointer to a local, so the null at the end has to come before analytics goes
  // out of scope.
  services::Analytics::Install(&analytics);
  BuildScene([](engine::Scene& s) {
    s.Root().AddChild("Firebase").Add<FirebaseController>();
    s.Root().AddChild("EventHandler").Add<EventHandler>();
  });
  ASSERT_NE(EventHandler::Instance(), nullptr);
  EventHandler::Instance()->LogFirebaseEvent("card_item_script", "setup", "no_card");
  FirebaseFunctions::TriggerFirebaseEvent("", "p", "v");
  FirebaseFunctions::TriggerFirebaseEvent("direct", "p", "v");
  services::Analytics::Install(nullptr);
  EXPECT_EQ(analytics.lines, (std::vector<std::string>{"card_item_script setup=no_card", "direct p=v"}));
}

TEST_F(Stores, TheWrapperStartsCrashReportsAndActivatesTheFetchedConfiguration) {
  data.Write("remote_config.json", R"({"welcome":"Hello"})");
  services::LocalRemoteConfig config(data.path / "remote_config.json");
  services::LocalCrashReporting crashes(data.path / "crashes.jsonl");
  services::RemoteConfig::Install(&config);
  services::CrashReporting::Install(&crashes);
  pf::test::LogLines log;
  // Both services are removed right after the scene is built, so the controller must have
  // activated the configuration and started crash collection by then.
  BuildScene([](engine::Scene& s) { s.Root().AddChild("Firebase").Add<FirebaseController>(); });
  services::RemoteConfig::Install(nullptr);
  services::CrashReporting::Install(nullptr);
  EXPECT_EQ(config.GetString("welcome"), "Hello");
  EXPECT_TRUE(crashes.CollectionEnabled());
  EXPECT_TRUE(log.Has("Fetch completed successfully!"));
}

}  // namespace
}  // namespace foundation
