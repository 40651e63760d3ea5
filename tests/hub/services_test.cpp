// The hub over the outside services: Google sign-in on the login panel and its second screen, and the
// leaderboard bridge.
#include <gtest/gtest.h>

#include "foundation/events/session_events.h"
#include "hub/home/leaderboard_bridge.h"
#include "hub/sign_in/google_login_manager.h"
#include "hub/support/hub_fixture.h"
#include "services/google_sign_in.h"
#include "services/leaderboard.h"

namespace pf::test {
namespace {

using Orvane::SessionPreferences;

// Answers every sign-in with the account set here, or as cancelled.
class FakeGoogle final : public services::GoogleSignIn {
 public:
  // Left unset, every sign-in is answered as cancelled.
  std::optional<std::string> email;
  int signIns = 0;
  // Calls back before returning, so a test can check the outcome right after the tap. A cancelled
  // result carries neither token nor account.
  void Answer(const services::GoogleSignInCallback& done) {
    ++signIns;
    services::GoogleSignInResult result;
    if (email) {
      result.success = true;
      result.idToken = "google:" + *email;
      result.account.displayName = "Player " + *email;
    } else {
      result.canceled = true;
    }
    done(result);
  }
  void SignIn(services::GoogleSignInCallback done) override { Answer(done); }
  void SignInSilently(services::GoogleSignInCallback done) override { Answer(done); }
  void SignInGames(services::GoogleSignInCallback done) override { Answer(done); }
  void SignOut() override {}
  void Disconnect() override {}
  std::string Notice() const override { return ""; }
};

// Remembers the posted scores in order and answers each call at once, with fixed rows and no score
// of the player's own.
class FakeBoard final : public services::Leaderboard {
 public:
  std::vector<long long> posted;
  std::string player;
  void SetPlayer(std::string_view id, std::string_view) override { player = id; }
  void SubmitScore(std::string_view, long long score, std::function<void(bool)> done) override {
    posted.push_back(score);
    done(true);
  }
  void LoadPlayerScore(std::string_view,
                       std::function<void(std::optional<services::LeaderboardScore>)> done) override {
    done(std::nullopt);
  }
  void LoadScores(std::string_view, services::LeaderboardTimeSpan, services::LeaderboardCollection, int,
                  std::function<void(std::vector<services::LeaderboardScore>)> done) override {
    // Each row holds id, name, score and rank; the bridge test looks for the names and scores in
    // the popup.
    done({{"p1", "Asha", 310, 1}, {"p2", "Ben", 120, 2}});
  }
  std::string Notice() const override { return "Local board"; }
};

// Counts completed sign-ins, so one that is announced twice shows up as 2.
class Counter : public engine::Object {
 public:
  int succeeded = 0;
  void Handle(const foundation::OnGoogleSignInSucceeded&) { ++succeeded; }
};

class ServicesTest : public HubFixture {
 protected:
  // Does not launch the hub: each test adds its accounts first and launches by itself. The fakes
  // are installed before that, so the hub finds them.
  void SetUp() override {
    services::GoogleSignIn::Install(&google);
    services::Leaderboard::Install(&board);
    foundation::EventManager::Instance().AddListener(counter, &Counter::Handle);
  }
  // The event bus is shared and outlives the test, so the listener goes before the counter is
  // destroyed, and the services let go of the fakes for the same reason.
  void TearDown() override {
    foundation::EventManager::Instance().RemoveListener(counter, &Counter::Handle);
    services::GoogleSignIn::Install(nullptr);
    services::Leaderboard::Install(nullptr);
  }
  FakeGoogle google;
  FakeBoard board;
  Counter counter;
};

TEST_F(ServicesTest, GoogleSignInStoresThePlatformTokenAndClosesThePanelOnceAlsoAfterAReload) {
  platform.AddAccount("gia@example.com", "unused1", "Gia", "Profile3_SQ");
  Launch();
  google.email.reset();
  ASSERT_TRUE(Tap("GoogleLogin"));
  EXPECT_TRUE(Shows("AuthPanel")) << "a cancelled chooser leaves the panel open";
  EXPECT_FALSE(Shows("ErrorText"));

  // A reloaded hub: the old panel's listener is gone with it.
  runtime.Scenes().LoadNow("StartScene_Portrait_Main");
  // Frames for the reloaded scene to start before its button is tapped.
  Frames(3);
  google.email = "gia@example.com";
  ASSERT_TRUE(Tap("GoogleLogin"));
  EXPECT_FALSE(Shows("AuthPanel"));
  EXPECT_TRUE(Shows("MenuPanel"));
  EXPECT_TRUE(SessionPreferences::GOOGLE_FirstVisit());
  EXPECT_FALSE(SessionPreferences::AccessToken().empty());
  // One event for the one completed sign-in; the cancelled attempt announced nothing.
  EXPECT_EQ(counter.succeeded, 1);

  // A refusal shows the platform's message.
  ASSERT_TRUE(Tap("OpenSettings"));
  ASSERT_TRUE(Tap("LogOut"));
  // No account was added for this address, so the platform refuses the token.
  google.email = "stranger@example.com";
  ASSERT_TRUE(Tap("GoogleLogin"));
  EXPECT_EQ(TextOf("ErrorText"), "That sign-in was refused");
}

TEST_F(ServicesTest, SecondGoogleScreenKeepsFiveLinesAndSignsInOnce) {
  platform.AddAccount("hal@example.com", "unused1", "Hal", "Profile3_SQ");
  Launch();
  auto& screen = Get("MenuManager").Add<hub::GoogleLoginManager>();
  for (int i = 1; i <= 6; ++i) screen.AddStatusText("line " + std::to_string(i));
  EXPECT_EQ(screen.messages.size(), 5u);
  EXPECT_EQ(screen.messages.front(), "line 2");
  google.email = "hal@example.com";
  screen.OnSignIn();
  EXPECT_EQ(screen.messages.back(), "Welcome: Player hal@example.com!");
  // One sign-in makes exactly one request, although the hub's usual login panel exists beside this
  // screen.
  EXPECT_EQ(platform.Count("POST", "/auth/google/login"), 1);
  EXPECT_TRUE(Shows("MenuPanel"));

  // The other continuation writes each outcome into the status area and calls the client directly.
  screen.statusText = Get("MenuManager").AddChild("Status").Add<engine::ui::Text>();
  services::GoogleSignInResult cancelled, failed, done;
  cancelled.canceled = true;
  failed.error = "no account";
  done.success = true;
  done.idToken = "google:hal@example.com";
  done.account.displayName = "Hal";
  // One result of each kind, in a fixed order, because the status text grows with every outcome.
  for (const auto* result : {&cancelled, &failed, &done}) screen.OnAuthenticationFinished(*result);
  // Each outcome is appended after a line break and earlier ones stay. Only the successful result
  // reaches the platform, raising the count of logins from 1 to 2.
  EXPECT_EQ(screen.statusText->text, "\nCanceled\nGot Error: Failed no account\nWelcome: Hal!");
  EXPECT_EQ(platform.Count("POST", "/auth/google/login"), 2);
  screen.CheckFirebaseDependencies();  // the local identity platform is installed: nothing to report
  EXPECT_EQ(screen.statusText->text, "\nCanceled\nGot Error: Failed no account\nWelcome: Hal!");
}

TEST_F(ServicesTest, LeaderboardBridgePostsWhileEnabledAndShowsTheBoard) {
  auto& account = platform.AddAccount("ida@example.com", "secret1", "Ida", "Profile3_SQ");
  StoreSession(account);
  Launch();
  Settle();
  auto& bus = foundation::EventManager::Instance();
  bus.TriggerEvent(foundation::PostScoreOnLeaderboardEvent(42));
  bus.TriggerEvent(foundation::PostScoreOnLeaderboardEvent(7));
  EXPECT_EQ(board.posted, (std::vector<long long>{42, 7}));
  // The bridge has also told the board who is playing; player1 is the first account added.
  EXPECT_EQ(board.player, "player1");
  auto& bridge = Get<hub::LeaderboardBridge>("Managers");
  // While disabled, the bridge must ignore the event: 99 is not posted and the count stays at 2.
  bridge.SetEnabled(false);
  bus.TriggerEvent(foundation::PostScoreOnLeaderboardEvent(99));
  EXPECT_EQ(board.posted.size(), 2u);
  bridge.SetEnabled(true);

  ASSERT_TRUE(Tap("OpenLeaderboard"));
  EXPECT_TRUE(Shows("LeaderboardPopup"));
  Frames(1);
  // The rows are named from 1 in the order the board returned them, so Asha, ranked first, is in
  // Score_1.
  EXPECT_EQ(Get("Score_1").FindDeep("Name")->Get<engine::ui::Text>()->text, "Asha");
  EXPECT_EQ(Get("Score_2").FindDeep("Value")->Get<engine::ui::Text>()->text, "120");
}

}  // namespace
}  // namespace pf::test
