// The hub when the platform's replies are not its own: a captive portal's page, a proxy's error page,
// nothing, half a reply, JSON of the other kind, or no answer in time, on each route the hub asks from the
// sign-in to the home menu and its screens (store, deck, daily reward, card market, friends). Nothing reaches
// the frame loop, no overlay stays up, the player is told, what the device stored stays, and once the replies
// are good again the hub works without anything typed again.
#include <gtest/gtest.h>

#include "hub/support/hub_fixture.h"
#include "platform/rest/orvane_api_manager.h"
#include "support/poll.h"

namespace pf::test {
namespace {

using Orvane::SessionPreferences;

// How the road to the menu starts: a stored session, one that has expired, or the login form.
enum class Start { Session, Expired, SignIn };

struct Route {
  const char* path;
  Start start;
};

struct Told : engine::Object {
  void Heard(const Orvane::Realtime::OnPlatformRequestFailed&) { ++count; }
  int count = 0;
};

const std::string kCards = R"({"List":[{"code":"flick","value":1,"type":1}]})";
const std::string kDeck = R"({"items":[{"code":"flick","item_id":"flick","name":"Flick"}]})";

class BadReplyTest : public HubFixture, public ::testing::WithParamInterface<std::tuple<Route, const char*>> {
 protected:
  void SetUp() override { foundation::EventManager::Instance().AddListener(told, &Told::Heard); }
  void TearDown() override { foundation::EventManager::Instance().RemoveListener(told, &Told::Heard); }

  int Asked(const std::string& route) const {
    int n = 0;
    for (const auto& p : platform.Paths()) {
      std::string path = p.substr(p.find(' ') + 1);
      if (route.ends_with('*') ? path.starts_with(route.substr(0, route.size() - 1)) : path == route) ++n;
    }
    return n;
  }
  // The road to the menu and into the screens that fetch when opened.
  void Play(Start start) {
    Launch();
    if (start == Start::SignIn) SignIn("kim@example.com", "secret1");
    Frames(3);
    Settle();
    // A preload that failed says so in a popup the player may close to look around.
    if (Shows("PreloadFailedPanel")) Key(engine::Key::Back);
    auto visit = [&](const char* screen, const std::function<void()>& inside) {
      if (!Tap(screen)) return;
      Frames(5);
      inside();
      NoteToast();
      Key(engine::Key::Back);
      Frames(2);
    };
    visit("OnShopClick", [&] {
      engine::Node* list = Find("CatalogItemsListStore");
      // Removing ads is not sold: the game shows none.
      EXPECT_FALSE(list && list->FindDeep("no_ads"));
      engine::Node* row = list ? list->FindDeep("odd") : nullptr;
      engine::Node* buy = row ? row->FindDeep("OnPurchaseClickedVoid") : nullptr;
      engine::Vec2 at;
      if (buy && events.IsTappable(*buy, &at)) TapAt(at);
      Frames(3);
    });
    visit("OnEquipmentClick", [] {});
    visit("OnDailyBonusClicked", [] {});
    // The market comes from a pool thread.
    visit("OnMarketClick", [&] {
      PollUntil([&] {
        Frames(1);
        engine::Node* fetching = Find("FetchingMarketPopup");
        return !fetching || !fetching->ActiveInHierarchy();
      });
    });
    if (Tap("OpenSocial")) visit("OnFriendsBtnClick", [] {});
  }

  // Screens that fetch on a pool thread say so in a toast of their own.
  void NoteToast() {
    engine::Node* toast = runtime.Scenes().Persistent().Root().Find("Toast");
    engine::Node* message = toast && !toast->Destroying() ? toast->Find("Message") : nullptr;
    if (message && message->Get<engine::ui::Text>()->text == "No Internet Connection") ++told.count;
  }

  Told told;
};

TEST_P(BadReplyTest, NothingBreaksAndTheHubWorksOnceTheRepliesAreGood) {
  const auto& [route, kind] = GetParam();
  auto& account = platform.AddAccount("kim@example.com", "secret1", "Kim Ng", "Profile3_SQ");
  if (route.start != Start::SignIn) StoreSession(account, route.start == Start::Expired ? -60 : 3600);
  SessionPreferences::SetTutorialWelcome(true);
  SessionPreferences::SetMusic(false);
  SessionPreferences::SetCardsList(kCards);
  SessionPreferences::SetDeckCardsList(kDeck);
  const std::string access = SessionPreferences::AccessToken(), refresh = SessionPreferences::RefreshToken();
  platform.faults[route.path] = kind;

  Play(route.start);
  ASSERT_GT(Asked(route.path), 0) << "the road never asks " << route.path;
  EXPECT_FALSE(Shows("IntialPanel")) << "the loading overlay stays up";
  EXPECT_GT(told.count, 0) << "the player is not told";
  EXPECT_TRUE(Shows("MenuPanel") || Shows("AuthPanel")) << "no way on";
  EXPECT_FALSE(SessionPreferences::Music());
  if (route.start == Start::Session) {
    EXPECT_EQ(SessionPreferences::AccessToken(), access) << "the stored session is lost";
    EXPECT_EQ(SessionPreferences::RefreshToken(), refresh);
  }
  if (std::string(route.path) == "/users/me/inventory_items")
    EXPECT_EQ(SessionPreferences::CardsList(), kCards);
  if (std::string(route.path) == "/stores/internal/catalogs/cardc")
    EXPECT_EQ(SessionPreferences::DeckCardsList(), kDeck);

  // Good replies again and the game started afresh: the hub opens as it would have, and a player who was
  // signed in types nothing.
  platform.faults.clear();
  runtime.Scenes().DestroyAll();
  Frames(1);
  runtime.Scenes().LoadNow("StartScene_Portrait");
  Frames(3);
  if (route.start == Start::SignIn && Shows("AuthPanel")) SignIn("kim@example.com", "secret1");
  Frames(3);
  Settle();
  EXPECT_TRUE(Shows("MenuPanel"));
  EXPECT_FALSE(Shows("AuthPanel"));
  EXPECT_FALSE(Shows("IntialPanel"));
  EXPECT_FALSE(Shows("PreloadFailedPanel"));
  EXPECT_EQ(TextOf("UserNameTxt"), "Kim Ng");
}

using ServerDownTest = HubFixture;

TEST_F(ServerDownTest, TryingAgainOnceTheServerIsBackSignsInWithTheStoredSession) {
  auto& account = platform.AddAccount("kim@example.com", "secret1", "Kim Ng", "Profile3_SQ");
  StoreSession(account);
  platform.down = true;
  Launch();
  Settle();
  ASSERT_TRUE(Shows("AuthPanel"));
  ASSERT_TRUE(Shows("PreloadFailedPanel"));
  // Still down: the same again, tokens kept.
  ASSERT_TRUE(Tap("RetryPreload"));
  Settle();
  EXPECT_TRUE(Shows("AuthPanel"));
  EXPECT_TRUE(Shows("PreloadFailedPanel"));
  EXPECT_EQ(SessionPreferences::RefreshToken(), platform.RefreshTokenFor(account));
  platform.down = false;
  ASSERT_TRUE(Tap("RetryPreload"));
  Settle();
  EXPECT_FALSE(Shows("AuthPanel"));
  EXPECT_FALSE(Shows("PreloadFailedPanel"));
  EXPECT_FALSE(Shows("IntialPanel"));
  EXPECT_TRUE(Shows("MenuPanel"));
  EXPECT_EQ(TextOf("UserNameTxt"), "Kim Ng");
}

// Every time-out holds the window: after one, the rest of the frame asks that server nothing, and the
// next frame asks again.
TEST_F(ServerDownTest, AServerThatTimedOutIsNotAskedAgainInTheSameFrame) {
  auto& account = platform.AddAccount("kim@example.com", "secret1", "Kim Ng", "Profile3_SQ");
  StoreSession(account);
  platform.faults["*"] = "timeout";
  runtime.Scenes().LoadNow("StartScene_Portrait");
  Frames(1);
  EXPECT_EQ(platform.Paths(), std::vector<std::string>{"GET /users/me"});
  Settle();
  EXPECT_GT(platform.Paths().size(), 1u) << "the preload, frames later, asks again";
  EXPECT_TRUE(Shows("AuthPanel"));
  EXPECT_TRUE(Shows("PreloadFailedPanel"));
}

const Route kRoutes[] = {
    {"/auth/email/login", Start::SignIn},
    {"/auth/token/refresh", Start::SignIn},
    {"/auth/token/access", Start::Expired},
    {"/users/me", Start::Session},
    {"/properties/user", Start::Session},
    {"/users/me/inventories", Start::Session},
    {"/users/me/inventory_items", Start::Session},
    {"/stores/internal/catalogs/internalc", Start::Session},
    {"/stores/internal/catalogs/avatarc", Start::Session},
    {"/stores/internal/catalogs/cardc", Start::Session},
    {"/stores/internal/catalogs/upgradec", Start::Session},
    {"/stores/rewards/info/*", Start::Session},
    {"/stores/periodic_rewards/*", Start::Session},
    {"/stores/internal/purchases", Start::Session},
    {"/friends", Start::Session},
    {"/market", Start::Session},
};

INSTANTIATE_TEST_SUITE_P(Routes, BadReplyTest,
                         ::testing::Combine(::testing::ValuesIn(kRoutes),
                                            ::testing::Values("html", "gateway", "empty", "truncated",
                                                              "wrongtype", "timeout")),
                         [](const auto& info) {
                           std::string name = std::get<0>(info.param).path;
                           name += std::string("_") + std::get<1>(info.param);
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
}  // namespace pf::test
