#include "foundation/wheel/fortune_wheel_manager.h"

#include <gtest/gtest.h>

#include "engine/ui/ui.h"
#include "foundation/analytics/event_handler.h"
#include "foundation/analytics/firebase_controller.h"
#include "foundation/preferences/preferences.h"
#include "foundation/preferences/session_preferences.h"
#include "foundation_fixture.h"
#include "services/analytics.h"
#include "services/crash_reporting.h"
#include "services/remote_config.h"

namespace foundation {
namespace {

using engine::Node;
using Orvane::SessionPreferences;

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
      for (int w : weights) {
        FortuneWheelSector sector;
        sector.Probability = w;
        wheel->Sectors.push_back(std::move(sector));
      }
    });
  }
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
  for (int c : counts) EXPECT_NEAR(c, 1000, 150);
  wheel->Sectors[1].Probability = 0;
  EXPECT_EQ(Histogram(200), (std::vector<int>{100, 0, 100}));
  EXPECT_EQ(FortuneWheelManager::SectorAngle(0, 7), 51);
  EXPECT_EQ(FortuneWheelManager::SectorAngle(6, 7), 357);
}

TEST_F(Wheel, NothingToDrawMeansNoSpinAndNoCost) {
  Build({});
  pf::test::LogLines log;
  EXPECT_FALSE(wheel->TurnWheel());
  EXPECT_FALSE(wheel->Spinning());
  EXPECT_EQ(wheel->CurrentCoins(), 1000);
  wheel->Sectors.resize(2);
  for (auto& s : wheel->Sectors) s.Probability = 0;
  EXPECT_FALSE(wheel->TurnWheel());
  EXPECT_EQ(wheel->CurrentCoins(), 1000);
  Advance(5);
  EXPECT_EQ(wheel->FinalSector(), -1);
}

TEST_F(Wheel, SpinsForFourSecondsToTheDrawnSectorAndPays) {
  SessionPreferences::SetChips(500);
  Build({100, 100, 100, 100});
  int paid = -1;
  wheel->Sectors[2].RewardCallback.Add(*wheel, [&] {
    paid = 2;
    wheel->RewardCoins(250);
  });
  wheel->Draw = [](int) { return 250; };  // the third sector
  ASSERT_TRUE(wheel->TurnWheel());
  EXPECT_FLOAT_EQ(wheel->FinalAngle(), 270 + 1800);
  Advance(0.6);
  EXPECT_EQ(wheel->CurrentCoinsText->text, "900");  // counted down over half a second
  Advance(3.3);
  EXPECT_TRUE(wheel->Spinning());
  EXPECT_EQ(paid, -1);
  float z = wheel->Circle->localEuler.z;
  EXPECT_GT(z, 2000);
  Advance(0.2);
  EXPECT_FALSE(wheel->Spinning());
  EXPECT_EQ(paid, 2);
  EXPECT_NEAR(wheel->Circle->localEuler.z, 2070, 0.5);
  EXPECT_EQ(SessionPreferences::Chips(), 750);
  EXPECT_EQ(wheel->DeltaCoinsText->text, "+250");
  EXPECT_TRUE(wheel->DeltaCoinsText->node().ActiveSelf());
  Advance(1.1);
  EXPECT_FALSE(wheel->DeltaCoinsText->node().ActiveSelf());
  EXPECT_EQ(wheel->CurrentCoinsText->text, "1150");

  // The next spin starts where this one stopped.
  wheel->Draw = [](int) { return 1; };
  wheel->TurnWheel();
  Frames(1);
  EXPECT_NEAR(wheel->Circle->localEuler.z, 270, 1);
}

TEST_F(Wheel, TheScreenSpinsFromItsButtonOnlyWhenTheBalanceCoversIt) {
  SessionPreferences::SetChips(50);
  BuildScene([this](engine::Scene& s) {
    wheel =
        &BuildPrizeWheel(s.Root(), {100, 250, 50, 500, 150, 1000, 75, 300}, {20, 15, 25, 5, 15, 2, 15, 3});
  });
  Frames(1);
  EXPECT_EQ(Get<engine::ui::Text>("Sector1").text, "250");
  EXPECT_EQ(wheel->HudChips->text, "50");
  EXPECT_FALSE(Tap("TurnWheelButtonClick"));
  // Called directly it still spins, and only the wheel's own counter pays.
  ASSERT_TRUE(wheel->TurnWheel());
  EXPECT_EQ(wheel->CurrentCoins(), 900);
  EXPECT_EQ(SessionPreferences::Chips(), 50);
  Advance(4.2);
  EXPECT_GT(SessionPreferences::Chips(), 50);  // every sector pays coins
  SessionPreferences::SetChips(1000);
  Frames(1);
  ASSERT_TRUE(Tap("TurnWheelButtonClick"));
  EXPECT_TRUE(wheel->Spinning());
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
  EXPECT_FALSE(Preferences::RemoveAds());  // damaged: its default
  prefs.SetString("PlayMusic", "False");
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
  BuildScene([](engine::Scene& s) { s.Root().AddChild("Firebase").Add<FirebaseController>(); });
  services::RemoteConfig::Install(nullptr);
  services::CrashReporting::Install(nullptr);
  EXPECT_EQ(config.GetString("welcome"), "Hello");
  EXPECT_TRUE(crashes.CollectionEnabled());
  EXPECT_TRUE(log.Has("Fetch completed successfully!"));
}

}  // namespace
}  // namespace foundation
