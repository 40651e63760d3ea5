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

// Drives the REST client through a fake HTTP backend and checks both what goes out and what the
// caller gets back. Replies come from a handler that computes them per request or from Respond,
// which lines up one reply for a coming request, and LastRequest and Requests then show what was
// sent. What the client reads is kept for the whole process, so a test that wants a second request
// for the same data must first change the session, make a write that drops it, or call one of the
// Forget functions. The last test needs no client and covers the server settings and their file.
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
  // Each call builds a new client over the same settings and fake backend. A second client
  // therefore adds to the same request log, which lets a test show that kept replies belong to the
  // process and not to one client.
  std::shared_ptr<OrvaneApiClient> Client() { return std::make_shared<OrvaneApiClient>(settings, http); }

  pf::test::DeviceStorageScope storage{pf::test::TestName()};
  std::shared_ptr<const OrvaneServerSettings> settings;
  std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
};

TEST_F(ApiClientTest, HeadersFollowTheStoredSession) {
  // An empty object is enough of a reply for GetUserProperties, since this test looks only at the
  // request headers.
  http->SetHandler([](const engine::net::HttpRequest&) { return engine::net::HttpResponse{200, "{}", {}}; });
  auto anonymous = Client();
  anonymous->GetUserProperties();
  auto request = http->LastRequest();
  // FindHeader gives a pointer that is null when the header is absent, so the ASSERT must come
  // before the dereference on the next line.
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
  // The order matters here: the session already holds the fresh token when the stored one is
  // emptied. InitSession then finds nothing to load and must leave the bearer as it was, which the
  // next request proves.
  SessionPreferences::SetAccessToken("");
  anonymous->InitSession();
  anonymous->GetUserProperties();
  // This can pass only if the last read really went out again. A reply kept from the anonymous
  // reads would have left the earlier request, without the header, as the last one.
  ASSERT_TRUE(FindHeader(http->LastRequest().headers, "Authorization"));
  EXPECT_EQ(*FindHeader(http->LastRequest().headers, "Authorization"), "Bearer " + token);

  // Log-out drops the session and the bearer.
  anonymous->ClearSession();
  anonymous->GetUserProperties();
  EXPECT_FALSE(FindHeader(http->LastRequest().headers, "Authorization"));
  EXPECT_FALSE(anonymous->Session);
}

TEST_F(ApiClientTest, EndpointsSendTheirVerbPathAndBody) {
  // List endpoints need a list here, because an object in place of a list can surface as a
  // TransportError, which the loop below does not catch. The method is tested too, since POST
  // /friends shares its path with the GET but is answered with an object.
  http->SetHandler([](const engine::net::HttpRequest& r) {
    bool list = r.method == "GET" &&
                (r.url.ends_with("/friends") || r.url.find("/members/filter/") != std::string::npos);
    return engine::net::HttpResponse{200, list ? "[]" : "{}", {}};
  });
  auto client = Client();
  GroupItem group;
  // The slash shows that ids are escaped in the path but not in the body: the PUT goes to
  // /groups/g%2F1 while its JSON still says "id":"g/1".
  group.id = "g/1";
  FriendGroupItem friendGroup;
  friendGroup.id = "fg1";
  // The first field picks the path, /friendgroup/g2/friends, and is sent again in the body as id,
  // next to m3 as member_id.
  AddMember member{"g2", "m3", "", ""};
  // One row is one endpoint: the call to make, then the exact request it must leave behind. Bodies
  // are compared as text, so the field order and the empty default fields count as well.
  struct Case {
    std::function<void()> call;
    const char* method;
    std::string url;
    std::string body;
  };
  const std::string api = "http://api.test:4000/api/v1";
  // The lambdas capture by reference, so client, group and member must outlive the table. Rows
  // that follow each other differ in method or URL, so a call that sent nothing would be caught by
  // the stale last request.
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
         // With a payload the event's name goes into the path and the record into the body. The
         // next row sends an event without one and expects an empty body.
         client->SendUserEvent("active_deck", ActiveDeck{{"c1", "c2"}});
       },
       "POST", api + "/events/active_deck", R"({"deck":["c1","c2"]})"},
      {[&] { client->SendUserEvent("inventory_sync"); }, "POST", api + "/events/inventory_sync", ""},
      {[&] {
         // Wallet and market calls go to GameWebApiUrl, without the /api/v1 prefix. In the market
         // row below, "../x" becomes "..%2Fx", so an id cannot climb out of /item/.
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
    // The content type is required even when the body is empty, as for inventory_sync. GET and
    // DELETE rows are not checked for it.
    if (request.method == "POST" || request.method == "PUT") {
      ASSERT_TRUE(FindHeader(request.headers, "Content-Type")) << c.url;
      EXPECT_EQ(*FindHeader(request.headers, "Content-Type"), "application/json; charset=utf-8");
    }
  }
  // UpdateGroup takes the caller's group by reference and writes the new name into it, besides
  // sending it.
  EXPECT_EQ(group.name, "New");
}

// A small platform whose state the steps below change as the real one would.
struct FakePlatform {
  int coins = 1000, level = 1, wins = 0, xp1 = 10, xp2 = 10, day = 1;
  std::string name = "Ann", rewardStatus = "incr", rewardAt = "2026-04-30T00:00:00.125Z";

  // Routes are matched by the end of the URL, so "/properties/user" does not catch
  // "/properties/user/items/c1". The fields are read at the time of the request, so a step that
  // changes them affects only replies fetched afterwards. Writes without a route of their own get
  // "{}".
  engine::net::HttpResponse Serve(const engine::net::HttpRequest& r) const {
    auto ok = [](std::string body) { return engine::net::HttpResponse{200, std::move(body), {}}; };
    const std::string& u = r.url;
    auto is = [&u](std::string_view path) { return u.ends_with(path); };
    if (is("/users/me/inventories")) return ok(R"([{"code":"coin","value":)" + std::to_string(coins) + "}]");
    if (is("/users/me/inventory_items"))
      return ok(R"([{"code":"k1","id":"c1","level":)" + std::to_string(level) + "}]");
    if (is("/properties/user")) return ok(R"({"w_total":)" + std::to_string(wins) + "}");
    if (is("/properties/user/items/c1")) return ok(R"({"xp_total":)" + std::to_string(xp1) + "}");
    if (is("/properties/user/items/c2")) return ok(R"({"xp_total":)" + std::to_string(xp2) + "}");
    // The catalog is always empty, so its value cannot reveal a stale reply; this read matters
    // only for the count of requests.
    if (is("/catalogs/internalc")) return ok(R"({"items":[]})");
    if (is("/claim")) return ok("{}");
    if (is("/periodic_rewards/daily/status"))
      return ok(R"({"current":)" + std::to_string(day) + R"(,"reward_status":")" + rewardStatus +
                R"(","reward_at":")" + rewardAt + "\"}");
    if (is("/users/me")) return ok(R"({"id":"u1","handle":"ann","name":")" + name + "\"}");
    if (is("/stores/internal/purchases")) return ok(R"("ok")");
    return ok("{}");
  }
};

// What the client has read is kept until something changes it, for every client of the process, and each
// change forgets exactly what it changed: the screens show the server's value after it, and what it left
// alone is not asked again.
TEST_F(ApiClientTest, AChangeForgetsExactlyWhatItChanged) {
  FakePlatform platform;
  http->SetHandler([&platform](const engine::net::HttpRequest& r) { return platform.Serve(r); });
  // Midday of the first reward's day; the daily reward's status turns with the day.
  std::chrono::system_clock::time_point clock =
      std::chrono::sys_days{std::chrono::year{2026} / 4 / 30} + std::chrono::hours(12);
  // The clock is captured by reference, so moving the local variable moves the time the client
  // sees. ClockReset is declared after it and so runs before it is destroyed, also when an ASSERT
  // leaves the test early.
  Orvane::SetUtcClock([&clock] { return clock; });
  struct ClockReset {
    ~ClockReset() { Orvane::SetUtcClock({}); }
  } clockReset;
  auto client = Client();
  // The store's cache sends its purchases and spins with its own HTTP client.
  auto sendBeside = [this](const char* method, const char* path, std::string body) {
    OrvaneApiClient::TimeoutGate gate;
    OrvaneApiClient::Exchange(
        *http,
        OrvaneApiClient::ToStringContent(method, "http://api.test:4000/api/v1" + std::string(path), body),
        OrvaneApiClient::Reply::Object, gate);
  };
  // A read pairs the value the client reports with the one the platform holds now. Comparing the
  // two after each step exposes a reply that was kept too long.
  struct Read {
    const char* what;
    std::function<int()> value;
    std::function<int()> server;
  };
  const std::vector<Read> reads = {
      {"coins", [&] { return client->UserInventoriesList().List.at(0).value; },
       [&] { return platform.coins; }},
      {"card level", [&] { return client->UserInventoriesItemList().List.at(0).level; },
       [&] { return platform.level; }},
      {"wins", [&] { return client->GetUserProperties().w_total; }, [&] { return platform.wins; }},
      {"c1 xp", [&] { return client->GetUserItemProperties("c1").xp_total; }, [&] { return platform.xp1; }},
      {"c2 xp", [&] { return client->GetUserItemProperties("c2").xp_total; }, [&] { return platform.xp2; }},
      {"catalog", [&] { return static_cast<int>(client->GetCatalog("internal", "internalc").items.size()); },
       [] { return 0; }},
      {"name's length", [&] { return static_cast<int>(client->UserGet().value().name.size()); },
       [&] { return static_cast<int>(platform.name.size()); }},
      {"reward day", [&] { return client->StatusDailyReward("daily").current; },
       [&] { return platform.day; }},
  };
  // The claim is sent as a GET although it changes the account, so it is left out of the count.
  // What remains are the reads that were not answered from kept replies.
  auto gets = [&] {
    int n = 0;
    for (const auto& r : http->Requests()) n += r.method == "GET" && !r.url.ends_with("/claim");
    return n;
  };
  // readsAgain is the number of GETs expected when all the reads are repeated after the change.
  // Too few means something stale may be shown, too many means something unaffected was dropped.
  struct Step {
    const char* what;
    std::function<void()> change;  // on the server, then the client's write
    int readsAgain;
  };
  const std::vector<Step> steps = {
      {"a screen reopened", [] {}, 0},
      {"a friend request", [&] { client->SendFriendRequest("bob"); }, 0},
      {"a purchase",
       [&] {
         // Each step changes the platform before the client writes, so a read made after the write
         // sees the new state. The coins run 1000, 700 here, then 450, 550, 600, 620, 1020 and
         // finally 520.
         platform.coins -= 300;
         client->InternalPurchase("paper");
       },
       2},
      {"an upgrade of one card",
       [&] {
         // Three values change, the coins, the card level and c1's experience, and three reads are
         // expected, so exactly these are fetched again. The item_id in the body is what ties the
         // write to c1; c2's properties stay kept.
         platform.coins -= 250, platform.level = 2, platform.xp1 = 0;
         sendBeside("POST", "/stores/internal/purchases/upgrades",
                    R"({"store_listing_id":"ctu","item_id":"c1"})");
       },
       3},
      {"a redeemed code",
       [&] {
         platform.coins += 100;
         client->Redeem("GIFT");
       },
       2},
      {"a spin of the wheel",
       [&] {
         platform.coins += 50;
         sendBeside("POST", "/stores/wheel/spin", "{}");
       },
       2},
      {"the daily reward claimed",
       [&] {
         platform.coins += 20, platform.day = 2, platform.rewardStatus = "no_reward";
         // The offset has to be honoured: 19:00 at -05:00 is midnight UTC, the start of 1 May. The
         // next step moves the clock to 22:00 UTC on 30 April, which is past 19:00 but still
         // before that moment, so nothing may be read again.
         platform.rewardAt = "2026-04-30T19:00:00-05:00";
         client->ClaimDailyReward("daily");
       },
       3},
      {"later the same day", [&] { clock += std::chrono::hours(10); }, 0},
      {"the next reward due",
       [&] {
         // From 22:00 on 30 April this reaches noon on 1 May, past the reward time, so the status
         // is due for one new read even though no write took place.
         clock += std::chrono::hours(14);
         platform.rewardStatus = "incr";
       },
       1},
      {"the day after, unclaimed",
       [&] {
         // At noon on 2 May the kept status belongs to an earlier day. The platform has fallen
         // back to day 1, which the client can learn only by asking once more.
         clock += std::chrono::hours(24);
         platform.day = 1, platform.rewardStatus = "reset";
       },
       1},
      {"the active deck chosen",
       [&] {
         client->SendUserEvent("active_deck", ActiveDeck{{"c1", "c2"}});
       },
       1},
      {"a profile update",
       [&] {
         // The name grows from 3 to 7 letters, yet no read is expected: the update itself must
         // bring the kept user up to date.
         platform.name = "Annabel";
         User user;
         user.name = "Annabel";
         client->UserUpdate(user);
       },
       0},
      {"a match that played one card",
       [&] {
         platform.coins += 400, platform.wins += 1, platform.xp2 += 30;
         // ForgetMatch is called directly, with the codes of the cards that played. Coins, wins
         // and c2's experience account for the three reads; c1 did not play and stays kept, and a
         // code that was not read before does no harm.
         OrvaneApiClient::ForgetMatch({"c2", "their-card"});
       },
       3},
      {"a card bought on the market",
       [&] {
         platform.coins -= 500;
         client->SendUserEvent("buy_card", BuyCardParams{"c9", "seller"});
       },
       5},
  };
  for (const auto& read : reads) EXPECT_EQ(read.value(), read.server()) << read.what;
  // The first pass must cost one GET per read. The test stops here otherwise, because the
  // differences counted below mean nothing unless everything is kept at the start.
  ASSERT_EQ(gets(), static_cast<int>(reads.size()));
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    // Taken before the change, so a GET that the write itself sends counts towards the step too,
    // apart from a claim.
    const int before = gets();
    step.change();
    for (const auto& read : reads) EXPECT_EQ(read.value(), read.server()) << read.what;
    EXPECT_EQ(gets() - before, step.readsAgain);
  }

  // Another client of the process answers from the same replies; another player starts afresh.
  const int before = gets();
  EXPECT_EQ(Client()->UserInventoriesList().List.at(0).value, platform.coins);
  EXPECT_EQ(gets(), before);
  // A new session must not see the replies kept for the previous one, hence exactly one more GET
  // for the one read made.
  client->InitSession(pf::test::TokenFor("bob"));
  EXPECT_EQ(client->UserInventoriesList().List.at(0).value, platform.coins);
  EXPECT_EQ(gets(), before + 1);

  // A refusal is not kept: the next read asks again.
  OrvaneApiClient::ForgetAccount();
  // A reply lined up with Respond is used ahead of the handler. The 10 coins below differ from the
  // platform's 520, so the final value must come from the second lined-up reply.
  http->Respond(500, R"({"status":"error","msg":"down","code":"internal"})");
  EXPECT_ANY_THROW(client->UserInventoriesList());
  http->Respond(200, R"([{"code":"coin","value":10}])");
  EXPECT_EQ(client->UserInventoriesList().List.at(0).value, 10);
}

TEST_F(ApiClientTest, StatusAwareEndpointsAndStoredLists) {
  auto client = Client();
  http->Respond(200, R"({"handle":"ann"})");
  ASSERT_TRUE(client->UserGet());
  // The platform has ended the session; the next start checks it afresh and hears the refusal, which keeps
  // nothing.
  OrvaneApiClient::ForgetEverything();
  http->Respond(401, R"({"status":"error","msg":"no","code":"unauthorized"})");
  EXPECT_FALSE(client->UserGet());
  // A refusal empties the result of the call but leaves the user last read in UserData.
  EXPECT_EQ(client->UserData->handle, "ann");
  http->Respond(200, R"({"handle":"ann"})");
  EXPECT_TRUE(client->UserGet());
  // On the market endpoints a 404 with a plain text body is an answer, not a failure: the list
  // comes back empty-handed and the single card as a default record with an empty id.
  http->Respond(404, "not found");
  EXPECT_FALSE(client->GetMarketCardList());
  http->Respond(404, "not found");
  EXPECT_EQ(client->GetMarketCardData("7").id, "");
  http->Respond(200, R"([{"tokenId":"t","price":3}])");
  EXPECT_EQ(client->GetMarketCardList()->result.at(0).price, 3);

  // The space inside the brackets is deliberate: the stored text must be the reply as received,
  // wrapped in {"List":...}, and not a list written out anew.
  http->Respond(200, "[ ]");
  EXPECT_TRUE(client->UserInventoriesItemList().List.empty());
  EXPECT_EQ(SessionPreferences::CardsList(), R"({"List":[ ]})");
  http->Respond(200, R"([{"code":"card1","level":2}])");
  // Without this the empty list read above would be answered again and the lined-up reply would
  // wait for some later call.
  OrvaneApiClient::ForgetAccount();
  client->UserInventoriesItemList();
  std::string stored = SessionPreferences::CardsList();
  // Neither an error nor an unreadable reply replaces what the device knows.
  OrvaneApiClient::ForgetAccount();
  // The two failures need no Forget call between them, because a failed read is not kept and the
  // next one goes out by itself.
  http->Respond(500, R"({"status":"error","msg":"down","code":"x"})");
  EXPECT_ANY_THROW(client->UserInventoriesItemList());
  http->Respond(200, "<html>");
  EXPECT_ANY_THROW(client->UserInventoriesItemList());
  EXPECT_EQ(SessionPreferences::CardsList(), stored);

  http->Respond(200, R"({"items":[{"code":"a"}]})");
  client->GetCardsCatalog();
  OrvaneApiClient::ForgetEverything();
  // The HTTP status is 200, so only the body marks this as an error. The caller gets an empty
  // catalog without an exception, and the stored copy must stay the earlier one.
  http->Respond(200, R"({"status":"error","msg":"x","code":"y"})");
  EXPECT_TRUE(client->GetCardsCatalog().items.empty());
  EXPECT_EQ(SessionPreferences::DeckCardsList(), R"({"items":[{"code":"a"}]})");

  // Error bodies fill the record's status, msg and code.
  http->Respond(200, R"({"status":"error","msg":"taken"})");
  EXPECT_EQ(client->SendFriendRequest("bob").status, "error");
  // The throwing handler stands for a connection that was not made. The client must let the
  // TransportError through to its caller.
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
    // The client is a parameter, so the captureless lambdas below can be shared by several rows.
    std::function<void(OrvaneApiClient&)> call;
  };
  const auto properties = [](OrvaneApiClient& c) { c.GetUserProperties(); };
  const auto items = [](OrvaneApiClient& c) { c.UserInventoriesItemList(); };
  const auto user = [](OrvaneApiClient& c) { c.UserGet(); };
  const auto purchase = [](OrvaneApiClient& c) { c.InternalPurchase("x"); };
  const auto login = [](OrvaneApiClient& c) { c.LoginEmail({"a@b.c", "pw"}); };
  // The body's shape decides, not the status alone: an empty 200 fails for a login, and a purchase
  // accepts neither a page nor a list. Calls are repeated across rows, which works because a
  // failed reply is not kept.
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
  // A purchase hands back the raw reply text, quotation marks included.
  EXPECT_EQ(client->InternalPurchase("x"), R"("ok")");
  http->Respond(401, R"({"status":"error","code":"unauthorized","msg":"no"})");
  EXPECT_FALSE(client->UserGet()) << "the platform's refusal is still one";
  // The same body that gives UserGet an empty result makes a list read throw, and the type
  // matters: a JsonError means the platform answered, a TransportError that it did not.
  http->Respond(401, R"({"status":"error","code":"unauthorized","msg":"no"})");
  EXPECT_THROW(client->UserInventoriesItemList(), engine::json::JsonError) << "an error object on a list";
  http->Respond(204, "");
  EXPECT_NO_THROW(client->SendUserEvent("match_started")) << "an event reads nothing back";
}

TEST(ServerSettingsTest, EndpointsAndTheSettingsFile) {
  OrvaneServerSettings s;
  EXPECT_TRUE(s.ShouldRecordCassette());
  s.apiServerHost = s.realtimeServerHost = "host";
  // Port 80 is left out of both addresses, even with the secure schemes. Any other port is
  // written, as 4000 below, and an empty one adds no colon.
  s.apiServerPort = s.realtimeServerPort = "80";
  EXPECT_EQ(s.RealtimeEndpoint(), "wss://host/socket");
  EXPECT_EQ(s.ApiEndpoint(), "https://host");
  s.useSecureProtocol = false;
  s.apiServerPort = s.realtimeServerPort = "4000";
  EXPECT_EQ(s.RealtimeEndpoint(), "ws://host:4000/socket");
  EXPECT_EQ(s.ApiEndpoint(), "http://host:4000");
  s.apiServerPort = "";
  EXPECT_EQ(s.ApiEndpoint(), "http://host");
  // Replay wins over recording, so a replayed session is not recorded again.
  s.replayCassette = true;
  EXPECT_FALSE(s.ShouldRecordCassette());
  EXPECT_TRUE(s.ShouldReplayCassette());

  // The process id keeps test processes that run at the same time from writing each other's file.
  auto file =
      std::filesystem::temp_directory_path() / ("pf-settings-" + std::to_string(::getpid()) + ".json");
  engine::WriteFileAtomically(file, R"({"apiServerPort":"5000","GameWebApiUrl":"http://w"})");
  auto loaded = LoadServerSettings(file);
  // Fields missing from the file get the loader's own defaults, which differ from those of a plain
  // object: here the scheme is http and recording is off, while above they were https and on.
  EXPECT_EQ(loaded.apiServerHost, "127.0.0.1");
  EXPECT_EQ(loaded.ApiEndpoint(), "http://127.0.0.1:5000");
  EXPECT_FALSE(loaded.autoRecordCassette);
  EXPECT_EQ(loaded.GameWebApiUrl, "http://w");
  // Three ways to be unusable: cut-off JSON, a list instead of an object, and a number where the
  // port must be a string.
  for (const char* bad : {"{", "[1]", R"({"apiServerPort":5000})"}) {
    engine::WriteFileAtomically(file, bad);
    try {
      LoadServerSettings(file);
      ADD_FAILURE() << bad;
    } catch (const SettingsError& e) {
      // The error has to fit on one line and name the file, so that it can be logged as it is and
      // still be traced.
      EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
      EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos);
    }
  }
  std::filesystem::remove(file);
  EXPECT_THROW(LoadServerSettings(file), SettingsError);
}

}  // namespace
}  // namespace Orvane::Realtime
