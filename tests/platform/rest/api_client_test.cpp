// The REST client against a fake HTTP backend: exact verbs, URLs, bodies and headers.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/json/codec.h"
#include "engine/json/record.h"
#include "engine/net/fake_http_client.h"
#include "engine/storage/files.h"
#include "platform/rest/orvane_api_client.h"
#include "platform/support/device_fixture.h"

namespace Orvane::Realtime {
namespace {

using engine::net::FakeHttpClient;
using engine::net::FindHeader;

class ApiClientTest : public ::testing::Test {
 protected:
  ApiClientTest() {
    auto s = std::make_shared<OrvaneServerSettings>();
    s->apiServerHost = "api.test";
    s->apiServerPort = "4000";
    s->useSecureProtocol = false;
    s->GameWebApiUrl = "https://web.test";
    settings = s;
  }
  std::shared_ptr<OrvaneApiClient> Client() { return std::make_shared<OrvaneApiClient>(settings, http); }

  pf::test::DeviceStorageScope storage{pf::test::TestName()};
  std::shared_ptr<const OrvaneServerSettings> settings;
  std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
};

TEST_F(ApiClientTest, HeadersFollowTheStoredSession) {
  http->SetHandler([](const engine::net::HttpRequest&) { return engine::net::HttpResponse{200, "{}", {}}; });
  auto anonymous = Client();
  anonymous->GetUserProperties();
  auto request = http->LastRequest();
  ASSERT_TRUE(FindHeader(request.headers, "user-agent"));
  EXPECT_EQ(*FindHeader(request.headers, "user-agent"), "orvane-client-sdk/2.5.2.0");
  EXPECT_FALSE(FindHeader(request.headers, "Authorization"));

  // An expired token leaves the header alone; a fresh one sets it; clearing the store keeps the session.
  SessionPreferences::SetAccessToken(pf::test::TokenFor("ann", -5));
  anonymous->InitSession();
  anonymous->GetUserProperties();
  EXPECT_FALSE(FindHeader(http->LastRequest().headers, "Authorization"));
  std::string token = pf::test::TokenFor("ann");
  SessionPreferences::SetAccessToken(token);
  anonymous->InitSession();
  SessionPreferences::SetAccessToken("");
  anonymous->InitSession();
  anonymous->GetUserProperties();
  ASSERT_TRUE(FindHeader(http->LastRequest().headers, "Authorization"));
  EXPECT_EQ(*FindHeader(http->LastRequest().headers, "Authorization"), "Bearer " + token);

  // Log-out drops the session and the bearer.
  anonymous->ClearSession();
  anonymous->GetUserProperties();
  EXPECT_FALSE(FindHeader(http->LastRequest().headers, "Authorization"));
  EXPECT_FALSE(anonymous->Session);
}

TEST_F(ApiClientTest, EndpointsSendTheirVerbPathAndBody) {
  http->SetHandler([](const engine::net::HttpRequest& r) {
    bool list = r.method == "GET" &&
                (r.url.ends_with("/friends") || r.url.find("/members/filter/") != std::string::npos);
    return engine::net::HttpResponse{200, list ? "[]" : "{}", {}};
  });
  auto client = Client();
  GroupItem group;
  group.id = "g/1";
  FriendGroupItem friendGroup;
  friendGroup.id = "fg1";
  AddMember member{"g2", "m3", "", ""};
  struct Case {
    std::function<void()> call;
    const char* method;
    std::string url;
    std::string body;
  };
  const std::string api = "http://api.test:4000/api/v1";
  const Case cases[] = {
      {[&] {
         client->LoginEmail({"a@b.c", "pw"});
       },
       "POST", api + "/auth/email/login", R"({"email":"a@b.c","password":"pw"})"},
      {[&] { client->RefreshToken(); }, "GET", api + "/auth/token/refresh", ""},
      {[&] { client->AccessToken("r1"); }, "POST", api + "/auth/token/access", R"({"exp":0,"token":"r1"})"},
      {[&] { client->GoogleLogin("gt"); }, "POST", api + "/auth/google/login",
       R"({"exp":0,"token":"gt","status":"","msg":"","code":"","user":{"avatar":"","email":"","handle":"","id":"","lang":"","loc":"","name":"","phone":"","tz":""}})"},
      {[&] { client->SendFriendRequest("a\"b"); }, "POST", api + "/friends", R"({"handle": "a\"b"})"},
      {[&] { client->GetFriendList(); }, "GET", api + "/friends", ""},
      {[&] { client->FActions("f1", "accept"); }, "POST", api + "/friends/f1/actions",
       R"({"id":"f1","action":"accept"})"},
      {[&] { client->UpdateGroup(group, "New"); }, "PUT", api + "/groups/g%2F1",
       R"({"name":"New","id":"g/1","desc":"","avatar":"","access":false,"role":0,"status":"","msg":""})"},
      {[&] { client->FilterGroupMemberList("g1", "requests"); }, "GET",
       api + "/groups/g1/members/filter/requests", ""},
      {[&] { client->DeleteMemberFromGroup("g1", "m1"); }, "DELETE", api + "/groups/g1/members/m1", ""},
      {[&] { client->AddFriendToFriendGroup(member); }, "POST", api + "/friendgroup/g2/friends",
       R"({"id":"g2","member_id":"m3","status":"","msg":""})"},
      {[&] { client->DeleteFriendsGroup("fg1"); }, "DELETE", api + "/friendgroups/fg1", ""},
      {[&] { client->ClaimDailyReward("d1"); }, "GET", api + "/stores/periodic_rewards/d1/claim", ""},
      {[&] { client->InternalPurchase("l1"); }, "POST", api + "/stores/internal/purchases",
       R"({"store_listing_id": "l1"})"},
      {[&] { client->Redeem("CODE"); }, "POST", api + "/stores/internal/redeem",
       R"({"code":"CODE","status":"","quantity":""})"},
      {[&] {
         client->SendUserEvent("active_deck", ActiveDeck{{"c1", "c2"}});
       },
       "POST", api + "/events/active_deck", R"({"deck":["c1","c2"]})"},
      {[&] { client->SendUserEvent("inventory_sync"); }, "POST", api + "/events/inventory_sync", ""},
      {[&] {
         client->CreateCustodialWallet({"u1", "o1"});
       },
       "POST", "https://web.test/wallet", R"({"userId":"u1","orvaneId":"o1"})"},
      {[&] { client->GetMarketCardData("../x"); }, "GET", "https://web.test/item/..%2Fx", ""},
  };
  for (const auto& c : cases) {
    try {
      c.call();
    } catch (const engine::json::JsonError&) {
      // The fake's "{}" is no list; only the request matters here.
    }
    auto request = http->LastRequest();
    EXPECT_EQ(request.method, c.method) << c.url;
    EXPECT_EQ(request.url, c.url);
    EXPECT_EQ(request.body, c.body) << c.url;
    if (request.method == "POST" || request.method == "PUT") {
      ASSERT_TRUE(FindHeader(request.headers, "Content-Type")) << c.url;
      EXPECT_EQ(*FindHeader(request.headers, "Content-Type"), "application/json; charset=utf-8");
    }
  }
  EXPECT_EQ(group.name, "New");
}

// A card's statistics are read once and kept, until a request that may change them (a purchase or an
// upgrade, from any client of the platform) or a match that played the card.
TEST_F(ApiClientTest, CardStatisticsAreKeptUntilSomethingMayHaveChangedThem) {
  int xp = 10;
  http->SetHandler([&xp](const engine::net::HttpRequest& r) {
    if (r.method != "GET") return engine::net::HttpResponse{200, "{}", {}};
    return engine::net::HttpResponse{200, R"({"level":2,"xp_total":)" + std::to_string(xp) + "}", {}};
  });
  auto client = Client();
  auto reads = [&] {
    int n = 0;
    for (const auto& r : http->Requests()) n += r.url.find("/properties/user/items/") != std::string::npos;
    return n;
  };
  EXPECT_EQ(client->GetUserItemProperties("c1").xp_total, 10);
  EXPECT_EQ(client->GetUserItemProperties("c1").xp_total, 10);
  EXPECT_EQ(client->GetUserItemProperties("c2").xp_total, 10);
  EXPECT_EQ(reads(), 2);

  xp = 20;
  client->SendFriendRequest("bob");  // a write that can't change a card
  EXPECT_EQ(client->GetUserItemProperties("c1").xp_total, 10);
  // An upgrade, sent as the store's cache sends it, beside this client.
  OrvaneApiClient::TimeoutGate gate;
  OrvaneApiClient::Exchange(
      *http,
      OrvaneApiClient::ToStringContent(
          "POST", "http://api.test:4000/api/v1/stores/internal/purchases/upgrades", "{}"),
      OrvaneApiClient::Reply::Object, gate);
  EXPECT_EQ(client->GetUserItemProperties("c1").xp_total, 20);
  EXPECT_EQ(reads(), 3);

  xp = 30;  // a match played it
  EXPECT_EQ(client->GetUserItemProperties("c1").xp_total, 20);
  OrvaneApiClient::ForgetItemProperties();
  EXPECT_EQ(client->GetUserItemProperties("c1").xp_total, 30);
  EXPECT_EQ(client->GetUserItemProperties("c2").xp_total, 30);
  EXPECT_EQ(reads(), 5);
}

// The balances, the user's properties and the catalogs are read once and kept: reopening a screen asks
// nothing. A write that may change them (a purchase, a spin's event) makes the next read ask the server,
// whose value is the one shown; a write to friends keeps them.
TEST_F(ApiClientTest, BalancesAreReadAfreshAfterAWriteThatMayChangeThem) {
  int coins = 1000;
  http->SetHandler([&coins](const engine::net::HttpRequest& r) {
    if (r.method != "GET") return engine::net::HttpResponse{200, "{}", {}};
    if (r.url.find("/inventories") != std::string::npos)
      return engine::net::HttpResponse{200, R"([{"code":"coin","value":)" + std::to_string(coins) + "}]", {}};
    if (r.url.find("/catalogs/") != std::string::npos)
      return engine::net::HttpResponse{200, R"({"items":[]})", {}};
    return engine::net::HttpResponse{200, R"({"w_total":)" + std::to_string(coins) + "}", {}};
  });
  auto client = Client();
  auto gets = [&] {
    int n = 0;
    for (const auto& r : http->Requests())
      n += r.method == "GET" && r.url.find("/claim") == std::string::npos;
    return n;
  };
  auto balance = [&] { return client->UserInventoriesList().List.at(0).value; };
  struct Step {
    const char* what;
    std::function<void()> write;
    int coinsAfter;
    bool readAgain;
  };
  const std::vector<Step> steps = {
      {"a screen reopened", [] {}, 1000, false},
      {"a friend request", [&] { client->SendFriendRequest("bob"); }, 1000, false},
      {"a purchase", [&] { client->InternalPurchase("paper"); }, 700, true},
      {"a spin of the wheel", [&] { client->SendUserEvent("spin_wheel"); }, 850, true},
      {"a match result", [] { OrvaneApiClient::ForgetItemProperties(); }, 900, true},
      // The platform claims a daily reward with a GET; it pays coins all the same.
      {"a daily reward claimed", [&] { client->ClaimDailyReward("daily"); }, 960, true},
  };
  EXPECT_EQ(balance(), 1000);
  client->GetUserProperties();
  client->GetCatalog("internal", "internalc");
  ASSERT_EQ(gets(), 3);
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    const int before = gets();
    coins = step.coinsAfter;
    step.write();
    EXPECT_EQ(balance(), step.coinsAfter);
    EXPECT_EQ(client->GetUserProperties().w_total, step.coinsAfter);
    client->GetCatalog("internal", "internalc");
    EXPECT_EQ(gets() - before, step.readAgain ? 3 : 0);
  }
  // A refusal is not kept: the next read asks again.
  OrvaneApiClient::ForgetItemProperties();
  http->Respond(500, R"({"status":"error","msg":"down","code":"internal"})");
  try {
    client->UserInventoriesList();
  } catch (const std::exception&) {
  }
  coins = 10;
  http->Respond(200, R"([{"code":"coin","value":10}])");
  EXPECT_EQ(balance(), 10);
}

TEST_F(ApiClientTest, StatusAwareEndpointsAndStoredLists) {
  auto client = Client();
  http->Respond(200, R"({"handle":"ann"})");
  ASSERT_TRUE(client->UserGet());
  http->Respond(401, R"({"status":"error","msg":"no","code":"unauthorized"})");
  EXPECT_FALSE(client->UserGet());
  EXPECT_EQ(client->UserData->handle, "ann");
  http->Respond(404, "not found");
  EXPECT_FALSE(client->GetMarketCardList());
  http->Respond(404, "not found");
  EXPECT_EQ(client->GetMarketCardData("7").id, "");
  http->Respond(200, R"([{"tokenId":"t","price":3}])");
  EXPECT_EQ(client->GetMarketCardList()->result.at(0).price, 3);

  http->Respond(200, "[ ]");
  EXPECT_TRUE(client->UserInventoriesItemList().List.empty());
  EXPECT_EQ(SessionPreferences::CardsList(), R"({"List":[ ]})");
  http->Respond(200, R"([{"code":"card1","level":2}])");
  OrvaneApiClient::ForgetItemProperties();  // as a match does
  client->UserInventoriesItemList();
  std::string stored = SessionPreferences::CardsList();
  // Neither an error nor an unreadable reply replaces what the device knows.
  OrvaneApiClient::ForgetItemProperties();
  http->Respond(500, R"({"status":"error","msg":"down","code":"x"})");
  EXPECT_ANY_THROW(client->UserInventoriesItemList());
  http->Respond(200, "<html>");
  EXPECT_ANY_THROW(client->UserInventoriesItemList());
  EXPECT_EQ(SessionPreferences::CardsList(), stored);

  http->Respond(200, R"({"items":[{"code":"a"}]})");
  client->GetCardsCatalog();
  OrvaneApiClient::ForgetItemProperties();
  http->Respond(200, R"({"status":"error","msg":"x","code":"y"})");
  EXPECT_TRUE(client->GetCardsCatalog().items.empty());
  EXPECT_EQ(SessionPreferences::DeckCardsList(), R"({"items":[{"code":"a"}]})");

  // Error bodies fill the record's status, msg and code.
  http->Respond(200, R"({"status":"error","msg":"taken"})");
  EXPECT_EQ(client->SendFriendRequest("bob").status, "error");
  http->SetHandler([](const engine::net::HttpRequest&) -> engine::net::HttpResponse {
    throw engine::net::TransportError(engine::net::TransportError::Kind::Connect, "refused");
  });
  EXPECT_THROW(client->GetFriendList(), engine::net::TransportError);
}

// A reply that is not the platform's fails like one that never came: the caller hears a transport failure,
// nothing cached changes. The platform's own error objects stay answers, on lists too.
TEST_F(ApiClientTest, RepliesThatAreNotThePlatformsFailLikeNoReply) {
  auto client = Client();
  SessionPreferences::SetCardsList(R"({"List":[]})");
  struct Case {
    const char* what;
    int status;
    const char* body;
    std::function<void(OrvaneApiClient&)> call;
  };
  const auto properties = [](OrvaneApiClient& c) { c.GetUserProperties(); };
  const auto items = [](OrvaneApiClient& c) { c.UserInventoriesItemList(); };
  const auto user = [](OrvaneApiClient& c) { c.UserGet(); };
  const auto purchase = [](OrvaneApiClient& c) { c.InternalPurchase("x"); };
  const auto login = [](OrvaneApiClient& c) { c.LoginEmail({"a@b.c", "pw"}); };
  for (const Case& c :
       {Case{"a captive portal's page", 200, "<!DOCTYPE html><html></html>", properties},
        Case{"an empty body", 200, "", login}, Case{"half a reply", 200, R"({"token":"abc","us)", login},
        Case{"a list for an object", 200, "[]", properties},
        Case{"an object for a list", 200, R"({"List":[]})", items},
        Case{"a number for a list", 200, "7", items},
        Case{"a proxy's 502 for the user", 502, "<html>Bad Gateway</html>", user},
        Case{"a page for a purchase", 200, "<p>ok</p>", purchase},
        Case{"a list for a purchase", 200, "[]", purchase}}) {
    SCOPED_TRACE(c.what);
    http->Respond(c.status, c.body);
    EXPECT_THROW(c.call(*client), engine::net::TransportError);
  }
  EXPECT_EQ(SessionPreferences::CardsList(), R"({"List":[]})");

  http->Respond(200, R"("ok")");
  EXPECT_EQ(client->InternalPurchase("x"), R"("ok")");
  http->Respond(401, R"({"status":"error","code":"unauthorized","msg":"no"})");
  EXPECT_FALSE(client->UserGet()) << "the platform's refusal is still one";
  http->Respond(401, R"({"status":"error","code":"unauthorized","msg":"no"})");
  EXPECT_THROW(client->UserInventoriesItemList(), engine::json::JsonError) << "an error object on a list";
  http->Respond(204, "");
  EXPECT_NO_THROW(client->SendUserEvent("match_started")) << "an event reads nothing back";
}

TEST(ServerSettingsTest, EndpointsAndTheSettingsFile) {
  OrvaneServerSettings s;
  EXPECT_TRUE(s.ShouldRecordCassette());
  s.apiServerHost = s.realtimeServerHost = "host";
  s.apiServerPort = s.realtimeServerPort = "80";
  EXPECT_EQ(s.RealtimeEndpoint(), "wss://host/socket");
  EXPECT_EQ(s.ApiEndpoint(), "https://host");
  s.useSecureProtocol = false;
  s.apiServerPort = s.realtimeServerPort = "4000";
  EXPECT_EQ(s.RealtimeEndpoint(), "ws://host:4000/socket");
  EXPECT_EQ(s.ApiEndpoint(), "http://host:4000");
  s.apiServerPort = "";
  EXPECT_EQ(s.ApiEndpoint(), "http://host");
  s.replayCassette = true;
  EXPECT_FALSE(s.ShouldRecordCassette());
  EXPECT_TRUE(s.ShouldReplayCassette());

  auto file =
      std::filesystem::temp_directory_path() / ("pf-settings-" + std::to_string(::getpid()) + ".json");
  engine::WriteFileAtomically(file, R"({"apiServerPort":"5000","GameWebApiUrl":"http://w"})");
  auto loaded = LoadServerSettings(file);
  EXPECT_EQ(loaded.apiServerHost, "127.0.0.1");
  EXPECT_EQ(loaded.ApiEndpoint(), "http://127.0.0.1:5000");
  EXPECT_FALSE(loaded.autoRecordCassette);
  EXPECT_EQ(loaded.GameWebApiUrl, "http://w");
  for (const char* bad : {"{", "[1]", R"({"apiServerPort":5000})"}) {
    engine::WriteFileAtomically(file, bad);
    try {
      LoadServerSettings(file);
      ADD_FAILURE() << bad;
    } catch (const SettingsError& e) {
      EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
      EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos);
    }
  }
  std::filesystem::remove(file);
  EXPECT_THROW(LoadServerSettings(file), SettingsError);
}

}  // namespace
}  // namespace Orvane::Realtime
