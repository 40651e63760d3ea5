// The REST facade and the catalog cache as scene components over a fake HTTP backend.
#include <gtest/gtest.h>

#include "engine/net/fake_http_client.h"
#include "engine/scene/runtime.h"
#include "foundation/analytics/firebase_controller.h"
#include "foundation/events/session_events.h"
#include "platform/rest/orvane_api_manager.h"
#include "platform/rest/orvane_ingame_api_manager.h"
#include "platform/support/device_fixture.h"
#include "services/analytics.h"

namespace Orvane::Realtime {
namespace {

using engine::net::FindHeader;
using engine::net::HttpRequest;
using engine::net::HttpResponse;

// Runs the REST facade, and in the last test the catalog cache, as components in a scene whose
// clock the test moves by hand. Both build their own clients, so the fixture puts its fake backend
// into the client's factory before the scene loads. Results are watched on the facade's own
// events, while failed requests and Google sign-ins arrive through the process-wide event bus,
// where this recorder collects them. Most calls deliver their results before they return; the
// access token exchange and the cache's preload need frames to pass.
class Recorder : public engine::Object {
 public:
  void HandleRequestFailed(const OnPlatformRequestFailed& e) { failures.push_back(e.operation); }
  void HandleGoogle(const foundation::OnGoogleSignInSuccess& e) { google.push_back(e.Token); }
  std::vector<std::string> failures;
  std::vector<std::string> google;
};

// Keeps each event as "name=value" with the value of the first key in map order. It reads begin()
// unchecked, so an event without values must not reach it.
class FakeAttribution : public services::Attribution {
 public:
  void TrackEvent(std::string_view name, const std::map<std::string, std::string>& values) override {
    events.push_back(std::string(name) + "=" + values.begin()->second);
  }
  std::vector<std::string> events;
};
// Both overloads keep only the name, so the expected list reads the same whether or not an event
// carries a parameter.
class FakeAnalytics : public services::Analytics {
 public:
  void LogEvent(std::string_view name) override { events.emplace_back(name); }
  void LogEvent(std::string_view name, std::string_view, std::string_view) override {
    events.emplace_back(name);
  }
  std::vector<std::string> events;
};

class FacadeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This has to come before the scene loads, since the facade obtains its HTTP client through
    // the factory.
    OrvaneApiClient::SetHttpClientFactory([this] { return http; });
    auto s = std::make_shared<OrvaneServerSettings>();
    s->apiServerHost = "api.test";
    s->useSecureProtocol = false;
    settings = s;
    // The scene owns the facade; the fixture keeps only a plain pointer to it, valid while the
    // scene is loaded. The settings are assigned right after Add, before the first frame runs.
    runtime.Scenes().Register("Start", [this](engine::Scene& scene) {
      facade = &scene.Root().AddChild("Api").Add<OrvaneApiManager>();
      facade->settings = settings;
    });
    runtime.Scenes().LoadNow("Start");
    // One frame lets the facade start up, so the tests can call it at once. The recorder joins the
    // bus only afterwards.
    Frames();
    auto& bus = foundation::EventManager::Instance();
    bus.AddListener(recorder, &Recorder::HandleRequestFailed);
    bus.AddListener(recorder, &Recorder::HandleGoogle);
  }
  // The bus and the factory outlive the fixture, while the recorder and the captured this do not.
  // Both links must be cut here, or the next event or client would reach a destroyed object.
  void TearDown() override {
    auto& bus = foundation::EventManager::Instance();
    bus.RemoveListener(recorder, &Recorder::HandleRequestFailed);
    bus.RemoveListener(recorder, &Recorder::HandleGoogle);
    OrvaneApiClient::SetHttpClientFactory({});
  }
  // Advances the time in steps of a sixtieth of a second, so Frames(2) moves it by a thirtieth.
  void Frames(int n = 1) { runtime.Advance(n / 60.0); }
  void Answer(std::function<HttpResponse(const HttpRequest&)> handler) {
    http->SetHandler(std::move(handler));
  }

  pf::test::DeviceStorageScope storage{pf::test::TestName()};
  std::shared_ptr<engine::net::FakeHttpClient> http = std::make_shared<engine::net::FakeHttpClient>();
  std::shared_ptr<const OrvaneServerSettings> settings;
  // The runtime holds a pointer to this clock, so the clock is declared first and destroyed after
  // it.
  engine::ManualClock clock;
  engine::Runtime runtime{engine::RuntimeOptions{.clock = &clock}};
  OrvaneApiManager* facade = nullptr;
  Recorder recorder;
  pf::test::LogCapture log;
};

TEST_F(FacadeTest, EmailLoginThenRefreshAndNoSecretInTheLog) {
  std::string access = pf::test::TokenFor("ann");
  // The refresh succeeds only with the right bearer, so the test fails if the facade sends it
  // before the login listener has stored the token and started the session.
  Answer([&](const HttpRequest& r) {
    if (r.url.ends_with("/auth/email/login"))
      return HttpResponse{200, R"({"token":")" + access + R"(","user":{"handle":"ann"}})", {}};
    // The refresh goes out with the token the login screen stored.
    const std::string* auth = FindHeader(r.headers, "Authorization");
    return HttpResponse{
        200, auth && *auth == "Bearer " + access ? R"({"token":"refresh-1"})" : R"({"status":"error"})", {}};
  });
  std::vector<std::string> events;
  // This listener plays the login screen. It runs inside LoginEmail, between the login reply and
  // the refresh request, and that is why the session it opens is already in use for the refresh.
  facade->OnEmailLoginSuccess.Add([&](const LoginResponse& r) {
    events.push_back("login " + r.user.handle);
    SessionPreferences::SetAccessToken(r.token);
    facade->Client->InitSession();
  });
  facade->OnRefreshTokenSuccess.Add([&](const std::string& t) {
    events.push_back("refresh " + t);
    SessionPreferences::SetRefreshToken(t);
  });
  facade->LoginEmail({"ann@x.test", "hunter2-secret"});
  EXPECT_EQ(events, (std::vector<std::string>{"login ann", "refresh refresh-1"}));
  // The password, the access token and the refresh token must all be absent from the log. The
  // access token must not show up in the plain preferences either; the refresh token belongs in
  // the secret store.
  for (const std::string& secret : {access, std::string("refresh-1"), std::string("hunter2-secret")}) {
    EXPECT_EQ(log.All().find(secret), std::string::npos) << secret;
    EXPECT_EQ(storage.prefs->GetString("AccessToken"), "");
  }
  EXPECT_EQ(storage.secrets->GetString("RefreshToken"), "refresh-1");
  EXPECT_FALSE(storage.prefs->HasKey("RefreshToken"));
}

TEST_F(FacadeTest, LoginAndRefreshRepliesWithoutTokensAreErrors) {
  std::vector<std::string> events;
  facade->OnEmailLoginSuccess.Add([&](const LoginResponse&) { events.push_back("login"); });
  facade->OnEmailLoginError.Add([&](const std::string& c) { events.push_back("login error " + c); });
  facade->OnRefreshTokenError.Add([&](const std::string& s) { events.push_back("refresh error " + s); });
  facade->OnGoogleLoginError.Add([&](const std::string& m) { events.push_back("google error " + m); });
  // A 200 without a token counts as a failed login and is reported as "no_token". The request
  // count shows that the facade stops there.
  http->Respond(200, R"({"status":"ok"})");
  facade->LoginEmail({"a", "b"});
  EXPECT_EQ(http->Requests().size(), 1u);  // no refresh after a login without a token
  http->Respond(200, R"({"status":"error","code":"bad_credentials"})");
  facade->LoginEmail({"a", "b"});
  // Here the login itself works and the refresh after it is refused, so both a login and a refresh
  // error are heard. Each error carries a different field: the login its code, the refresh its
  // status, Google its msg.
  http->Respond(200, R"({"token":"t"})");
  http->Respond(200, R"({"status":"error"})");
  facade->LoginEmail({"a", "b"});
  http->Respond(200, R"({"status":"ok","msg":"no token"})");
  facade->GoogleLogin("id-token");
  EXPECT_EQ(events, (std::vector<std::string>{"login error no_token", "login error bad_credentials", "login",
                                              "refresh error error", "google error no token"}));
  // The email login above did return the token "t", but the facade does not store it; that is left
  // to the listener. The Google login below stores its token itself and also announces it on the
  // bus.
  EXPECT_EQ(SessionPreferences::AccessToken(), "");
  http->Respond(200, R"({"token":"platform-token"})");
  facade->GoogleLogin("id-token");
  EXPECT_EQ(recorder.google, std::vector<std::string>{"platform-token"});
  EXPECT_EQ(SessionPreferences::AccessToken(), "platform-token");
}

TEST_F(FacadeTest, AccessTokenExchangeReportsOnTheNextFrame) {
  std::vector<std::string> events;
  facade->OnAccessTokenSuccess.Add([&](const std::string& t) { events.push_back("ok " + t); });
  facade->OnAccessTokenError.Add([&](const std::string& t) { events.push_back("error '" + t + "'"); });
  // Without a stored refresh token there is nothing to send, so the error comes with an empty
  // text. It is still held back until frames have passed, so a caller hears success and failure at
  // the same kind of moment.
  facade->GetAccessTokenFromRefreshToken();
  EXPECT_TRUE(http->Requests().empty());
  EXPECT_TRUE(events.empty());
  Frames(2);
  EXPECT_EQ(events, std::vector<std::string>{"error ''"});

  SessionPreferences::SetRefreshToken("r1");
  http->Respond(200, R"({"token":"new-access"})");
  facade->GetAccessTokenFromRefreshToken();
  // The request goes out within the call; only its result waits. The event count is still 1, from
  // the first attempt, until the frames below have run.
  EXPECT_EQ(http->LastRequest().body, R"({"exp":0,"token":"r1"})");
  EXPECT_EQ(events.size(), 1u);
  Frames(2);
  EXPECT_EQ(events.back(), "ok new-access");
}

TEST_F(FacadeTest, PurchasesAndCurrencyRefresh) {
  std::vector<std::string> events;
  facade->OnInternalPurchase.Add([&](const UserInventoriesItemList&) { events.push_back("purchase"); });
  facade->RefreshingInventory.Add([&](const UserInventoriesItemList& l) {
    events.push_back("inventory " + std::to_string(l.List.size()));
  });
  facade->OnInternalPurchaseFailed.Add([&] { events.push_back("failed"); });
  // The first purchase uses up three replies in order: its own answer, then two lists that are
  // read after it. Only one of these is announced through RefreshingInventory, as "inventory 1".
  http->Respond(200, R"("ok")");
  http->Respond(200, R"([{"code":"coin","value":5}])");
  http->Respond(200, R"([])");
  facade->InternalPurchase("l1", {});
  // "ok" without its quotation marks is no JSON: the purchase ends as one that got no answer.
  http->Respond(200, "ok");
  facade->InternalPurchase("l1", {});
  // The unreadable answer is reported on the bus, in the same place as a lost connection.
  EXPECT_EQ(recorder.failures.size(), 1u);
  http->Respond(200, R"({"status":"error","code":"insufficient_balance"})");
  facade->InternalPurchase("l1", {});
  http->Respond(200, R"({"status":"error","code":"other"})");
  facade->InternalPurchase("l1", {});
  http->Respond(200, R"([{"code":"coin"},{"code":"star"}])");
  http->Respond(200, R"([])");
  // A refresh announces both of its lists, of two entries and of none, where the purchase
  // announced one. In the expected list "failed" stands once although three purchases did not go
  // through.
  facade->RefreshChipsAndGems();
  EXPECT_EQ(events,
            (std::vector<std::string>{"purchase", "inventory 1", "failed", "inventory 2", "inventory 0"}));
}

TEST_F(FacadeTest, TransportFailuresEndTheOperationAndAreHeardInOnePlace) {
  int users = 0;
  facade->OnGetUser.Add([&](const User&) { ++users; });
  Answer([](const HttpRequest&) -> HttpResponse {
    throw engine::net::TransportError(engine::net::TransportError::Kind::Connect, "connection refused");
  });
  facade->GetUserInfo();
  facade->LoginEmail({"a", "secret-pw"});
  EXPECT_EQ(users, 0);
  // Each failed operation is named once. A refresh after the failed login would have added another
  // entry, so the list also shows that the facade gave up there.
  EXPECT_EQ(recorder.failures, (std::vector<std::string>{"user info", "login"}));
  EXPECT_EQ(log.All().find("secret-pw"), std::string::npos);
}

TEST_F(FacadeTest, CachePreloadsWithProgressAndGuardsItsPurchases) {
  SessionPreferences::SetFirstVisit(true);
  // Stored before the cache exists, so that its requests carry the bearer, which is checked after
  // the preload.
  SessionPreferences::SetAccessToken(pf::test::TokenFor("ann"));
  Answer([](const HttpRequest& r) {
    if (r.url.ends_with("/users/me/inventories"))
      return HttpResponse{200, R"([{"code":"coin","value":40}])", {}};
    if (r.url.ends_with("/catalogs/internalc")) {
      return HttpResponse{
          200, R"({"items":[{"item_id":"pack","name":"5000 Pitchfall Coins","level":1}]})", {}};
    }
    if (r.url.ends_with("/catalogs/avatars"))
      return HttpResponse{200, R"({"items":[{"item_id":"card9","level":2}]})", {}};
    return HttpResponse{200, "{}", {}};
  });
  runtime.Scenes().Register("Hub", [](engine::Scene&) {});
  engine::Node& holder = runtime.Scenes().Find("Start")->Root().AddChild("Cache");
  // The component is added first and set up next; no frame runs in between, so the preload in
  // Advance finds the settings and the avatar catalog's id in place.
  auto& cache = holder.Add<OrvaneIngameApiManager>();
  cache.settings = settings;
  cache.AvatarsId = "avatars";
  std::vector<int> progress;
  int available = 0;
  auto hearProgress = cache.DataAvailableProgress.Subscribe([&](int p) { progress.push_back(p); });
  auto hearDone = cache.DataAvailable.Subscribe([&] { ++available; });
  // The preload is spread over time, and 1.2 seconds are enough for all its stages. The progress
  // list is compared exactly, so a repeated or skipped stage fails, and the completion must be
  // announced once.
  runtime.Advance(1.2);
  EXPECT_EQ(progress, (std::vector<int>{1, 10, 20, 40, 60, 80, 100}));
  EXPECT_EQ(available, 1);
  ASSERT_TRUE(cache.InventoryItem("coin"));
  EXPECT_EQ(cache.InventoryItem("coin")->value, 40);
  const std::string* auth = FindHeader(http->LastRequest().headers, "Authorization");
  ASSERT_TRUE(auth);

  // A refused upgrade leaves the card's level alone; a granted one takes the new level.
  CatalogItem* card = const_cast<CatalogItem*>(cache.AvatsrId("card9"));
  // The refusal names level 3 as well, so the card stays at 2 only if the outcome is looked at
  // before the level is taken over.
  http->Respond(200, R"({"status":"error","code":"insufficient_balance","item":{"level":3}})");
  std::string code;
  cache.InternalPurchase([&](const InternalPurchaseResponse& r, const std::optional<std::string>&,
                             CatalogItem*) { code = r.code; },
                         card, "inv9", "up1");
  EXPECT_EQ(code, "insufficient_balance");
  EXPECT_EQ(card->level, 2);
  // The body names the listing and the inventory entry, up1 and inv9, and not the catalog id
  // card9.
  EXPECT_EQ(http->LastRequest().body, R"({"store_listing_id":"up1","item_id":"inv9"})");
  http->Respond(200, R"({"status":"ok","item":{"level":3}})");
  cache.InternalPurchase({}, card, "inv9", "up1");
  EXPECT_EQ(card->level, 3);

  FakeAttribution attribution;
  FakeAnalytics analytics;
  // The services keep plain pointers to these local fakes, so they must be uninstalled at the end
  // of the test, before the fakes go out of scope.
  services::Attribution::Install(&attribution);
  services::Analytics::Install(&analytics);
  auto& firebase = holder.AddChild("Firebase").Add<foundation::FirebaseController>();
  (void)firebase;
  http->Respond(200, R"({"status":"error","code":"insufficient_balance"})");
  cache.InternalPurchaseShop({}, "pack", "5000 Pitchfall Coins");
  // The total fits the preload: 40 coins plus the 5000 of the pack make 5040.
  http->Respond(200, R"({"status":"ok","changes":[{"code":"coin","total":5040}]})");
  cache.InternalPurchaseShop({}, "pack", "5000 Pitchfall Coins");
  http->Respond(200, R"("ok")");
  cache.InternalPurchaseShop({}, "pack", "5000 Pitchfall Coins");
  // Three purchases give two attempts and one success, so an attempt is not simply counted per
  // call, and a refused purchase does not count as a success. Attempts go to attribution and the
  // success to analytics.
  EXPECT_EQ(attribution.events,
            (std::vector<std::string>{"coins_chest_attempted=1", "coins_chest_attempted=1"}));
  EXPECT_EQ(analytics.events, std::vector<std::string>{"coins_chest_success"});
  services::Attribution::Install(nullptr);
  services::Analytics::Install(nullptr);
}

}  // namespace
}  // namespace Orvane::Realtime
