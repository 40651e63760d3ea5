#include "platform/rest/orvane_api_client.h"

#include <fmt/format.h>

#include <mutex>
#include <string_view>

#include "engine/core/log.h"
#include "engine/json/codec.h"
#include "engine/net/curl_http_client.h"
#include "engine/scene/runtime.h"
#include "foundation/preferences/session_preferences.h"
#include "platform/percent_encoding.h"

namespace Orvane::Realtime {
namespace {

using engine::json::FromJson;
using engine::json::QuoteJsonString;
using engine::json::ToJson;
using engine::net::HttpResponse;

std::mutex factoryMutex;
OrvaneApiClient::HttpClientFactory& Factory() {
  static OrvaneApiClient::HttpClientFactory factory;
  return factory;
}

bool Success(const HttpResponse& response) { return response.status >= 200 && response.status <= 299; }

std::string Wrap(std::string_view key, const std::string& body) {
  return "{\"" + std::string(key) + "\":" + body + "}";
}

template <class T>
T ReadWrapped(const std::string& body, std::string_view key = "List") {
  return FromJson<T>(Wrap(key, body));
}

// A reply worth keeping on the device: a success status and JSON of the expected kind, not an error object.
bool UsableReply(const HttpResponse& response, engine::json::detail::Kind kind) {
  if (!Success(response) || !engine::json::IsValidJson(response.body)) return false;
  std::string_view document = engine::json::detail::CheckDocument(response.body);
  if (engine::json::detail::KindOf(document) != kind) return false;
  if (kind == engine::json::detail::Kind::Object &&
      engine::json::GetString(document, "status") == kErrorStatus)
    return false;
  return true;
}

// A reply that is no answer of the platform: not JSON at all (a proxy's or a captive portal's page, an empty
// or cut-off body), or JSON of another kind than the endpoint answers with. The request fails as if nothing
// had come back, so the player hears that the server can't be reached and nothing stored is touched. An
// error object is the platform's answer and stays one, whatever the endpoint.
void CheckReply(const HttpResponse& response, OrvaneApiClient::Reply expected, std::string_view method,
                std::string_view url) {
  using Kind = engine::json::detail::Kind;
  using Reply = OrvaneApiClient::Reply;
  if (expected == Reply::Nothing) return;
  auto refuse = [&](std::string_view why) {
    const std::string* type = engine::net::FindHeader(response.headers, "content-type");
    throw engine::net::TransportError(
        engine::net::TransportError::Kind::Protocol,
        fmt::format("{} {}: {} (status {}, {} bytes{}{})", method, url.substr(0, url.find_first_of("?#")),
                    why, response.status, response.body.size(), type ? ", " : "",
                    type ? *type : std::string()));
  };
  if (!engine::json::IsValidJson(response.body)) refuse("the reply is not JSON");
  std::string_view document = engine::json::detail::CheckDocument(response.body);
  Kind kind = engine::json::detail::KindOf(document);
  if (kind == Kind::Object && engine::json::GetString(document, "status") == kErrorStatus) return;
  // A purchase answers a JSON string ("ok") or an object.
  if (expected == Reply::TextOrObject) {
    if (kind != Kind::String && kind != Kind::Object) refuse("the reply is neither a text nor an object");
    return;
  }
  if (kind != (expected == Reply::List ? Kind::Array : Kind::Object))
    refuse(expected == Reply::List ? "the reply is not a list" : "the reply is not an object");
}

}  // namespace

const std::string OrvaneApiClient::UserAgent = "orvane-client-sdk/2.5.2.0";
std::string OrvaneApiClient::GameWebApiUrl;

void OrvaneApiClient::SetHttpClientFactory(HttpClientFactory factory) {
  std::lock_guard lock(factoryMutex);
  Factory() = std::move(factory);
}

std::shared_ptr<engine::net::HttpClient> OrvaneApiClient::MakeHttpClient(
    const std::shared_ptr<const OrvaneServerSettings>& settings) {
  {
    std::lock_guard lock(factoryMutex);
    if (Factory()) return Factory()();
  }
  engine::net::CurlHttpOptions options;
  std::shared_ptr<const OrvaneServerSettings> used = settings ? settings : CurrentServerSettings();
  if (used && used->connectionTimeout > 0) {
    options.connectTimeout = used->ConnectionTimeout();
    options.totalTimeout = used->ConnectionTimeout();
  }
  return std::make_shared<engine::net::CurlHttpClient>(options);
}

OrvaneApiClient::OrvaneApiClient(std::shared_ptr<const OrvaneServerSettings> settings,
                                 std::shared_ptr<engine::net::HttpClient> http)
    : settings(std::move(settings)), httpClient(http ? std::move(http) : MakeHttpClient(this->settings)) {
  httpClient->SetDefaultHeader("user-agent", UserAgent);
  InitSession();
}

void OrvaneApiClient::InitSession() {
  ForgetKept();
  try {
    Session = Orvane::Session::LoadValidSession();
  } catch (const std::exception&) {
  }
  if (!Session || Session->HasExpired()) return;
  httpClient->SetDefaultHeader("Authorization", "Bearer " + Session->Token());
}

void OrvaneApiClient::InitSession(const std::string& token) {
  ForgetKept();
  try {
    Session = Orvane::Session::LoadValidSession(token);
  } catch (const std::exception&) {
  }
  if (!Session || Session->HasExpired()) return;
  httpClient->SetDefaultHeader("Authorization", "Bearer " + Session->Token());
}

void OrvaneApiClient::ClearSession() {
  ForgetKept();
  Session.reset();
  httpClient->RemoveDefaultHeader("Authorization");
}

std::string OrvaneApiClient::WebApiUrl() const {
  return settings && !settings->GameWebApiUrl.empty() ? settings->GameWebApiUrl : GameWebApiUrl;
}

std::string OrvaneApiClient::Segment(std::string_view text) {
  std::string out = PercentEncode(text);
  // "." and ".." are not path segments of their own.
  if (out == ".") return "%2E";
  if (out == "..") return "%2E%2E";
  return out;
}

engine::net::HttpRequest OrvaneApiClient::ToStringContent(std::string method, std::string url,
                                                          std::string str) {
  engine::net::HttpRequest request;
  request.method = std::move(method);
  request.url = std::move(url);
  request.body = std::move(str);
  request.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
  return request;
}

namespace {

// Whether a request may change the player's items or their statistics: any but a read, except the writes
// that only touch friends, groups, the profile and analytics events.
bool MayChangeItems(const engine::net::HttpRequest& request) {
  if (request.method == "GET") return false;
  std::string_view path = request.url;
  path = path.substr(0, path.find('?'));
  for (std::string_view social : {"/api/v1/events/", "/api/v1/friend", "/api/v1/groups", "/api/v1/users/me"})
    if (path.find(social) != std::string_view::npos) return false;
  return true;
}

// Whether a request may change the balances, the inventories or the user's properties: any write but those
// to friends and groups.
bool MayChangeAccount(const engine::net::HttpRequest& request) {
  if (request.method == "GET") return false;
  std::string_view path = request.url;
  path = path.substr(0, path.find('?'));
  for (std::string_view social : {"/api/v1/friend", "/api/v1/groups"})
    if (path.find(social) != std::string_view::npos) return false;
  return true;
}

}  // namespace

std::atomic<long long> OrvaneApiClient::blockingRequests{0};
std::atomic<long long> OrvaneApiClient::platformChanges{0};
std::atomic<long long> OrvaneApiClient::accountChanges{0};
std::atomic<long long> OrvaneApiClient::itemPropertiesReads{0};

HttpResponse OrvaneApiClient::Send(engine::net::HttpRequest request, Reply expected) {
  return Exchange(*httpClient, request, expected, gate_);
}

HttpResponse OrvaneApiClient::Exchange(engine::net::HttpClient& http, const engine::net::HttpRequest& request,
                                       Reply expected, TimeoutGate& gate) {
  // A server that let a request of the main thread run out its time-out is not asked again in the same
  // frame: a start asks several in a row, and each would hold the window for one more time-out. The next
  // frame, a player's next tap among them, asks again.
  bool main = engine::Runtime::HasCurrent() && engine::Runtime::Current().Dispatcher().IsMainThread();
  std::string server = request.url.substr(0, request.url.find('/', request.url.find("//") + 2));
  if (main && gate.frame == engine::Runtime::Current().frameCount && gate.server == server)
    throw engine::net::TransportError(
        engine::net::TransportError::Kind::Timeout,
        fmt::format("{} {}: not sent, the server did not answer a moment ago", request.method,
                    request.url.substr(0, request.url.find('?'))));
  HttpResponse response;
  if (main) ++blockingRequests;
  if (MayChangeItems(request))
    ForgetItemProperties();
  else if (MayChangeAccount(request))
    ++accountChanges;
  try {
    response = http.Send(request);
  } catch (const engine::net::TransportError& error) {
    if (main && error.GetKind() == engine::net::TransportError::Kind::Timeout) {
      gate.frame = engine::Runtime::Current().frameCount;
      gate.server = server;
    }
    throw;
  }
  CheckReply(response, expected, request.method, request.url);
  return response;
}

HttpResponse OrvaneApiClient::Get(const std::string& path, Reply expected) {
  engine::net::HttpRequest request;
  request.method = "GET";
  request.url = path;
  return Send(std::move(request), expected);
}

long long OrvaneApiClient::Generation(Kept kind) {
  // Both counts only grow, so their sum changes whenever either does.
  return kind == Kept::Cards ? platformChanges.load() : platformChanges.load() + accountChanges.load();
}

void OrvaneApiClient::ForgetKept() {
  std::lock_guard lock(keptMutex_);
  kept_.clear();
}

HttpResponse OrvaneApiClient::KeptGet(const std::string& path, Kept kind, Reply expected) {
  const long long generation = Generation(kind);
  {
    std::lock_guard lock(keptMutex_);
    if (auto it = kept_.find(path); it != kept_.end()) {
      if (it->second.generation == generation) {
        HttpResponse kept;
        kept.status = 200;
        kept.body = it->second.body;
        return kept;
      }
      kept_.erase(it);
    }
  }
  HttpResponse response = Get(path, expected);
  // A change while the request was under way may have come after the server read the reply.
  // Only an answer is kept: an error, also one sent with a success status, is asked again next time.
  const auto shape =
      expected == Reply::List ? engine::json::detail::Kind::Array : engine::json::detail::Kind::Object;
  if (UsableReply(response, shape) && Generation(kind) == generation) {
    std::lock_guard lock(keptMutex_);
    kept_[path] = KeptReply{response.body, generation};
  }
  return response;
}

HttpResponse OrvaneApiClient::Delete(const std::string& path, Reply expected) {
  engine::net::HttpRequest request;
  request.method = "DELETE";
  request.url = path;
  return Send(std::move(request), expected);
}

HttpResponse OrvaneApiClient::Post(const std::string& path, std::string body, Reply expected) {
  return Send(ToStringContent("POST", path, std::move(body)), expected);
}

HttpResponse OrvaneApiClient::Put(const std::string& path, std::string body, Reply expected) {
  return Send(ToStringContent("PUT", path, std::move(body)), expected);
}

// Authentication.

std::string OrvaneApiClient::Signup(const SignUpRequest& request) {
  return Post(ApiUrl("/auth/email/signup"), ToJson(request)).body;
}

std::string OrvaneApiClient::LoginEmail(const Login& login) {
  return Post(ApiUrl("/auth/email/login"), ToJson(login)).body;
}

std::string OrvaneApiClient::RefreshToken() { return Get(ApiUrl("/auth/token/refresh")).body; }

std::string OrvaneApiClient::AccessToken(const std::string& refToken) {
  return Post(ApiUrl("/auth/token/access"), ToJson(Orvane::Realtime::RefreshToken{0, refToken})).body;
}

std::string OrvaneApiClient::GoogleLogin(const std::string& token) {
  LoginResponse request;
  request.token = token;
  return Post(ApiUrl("/auth/google/login"), ToJson(request)).body;
}

std::string OrvaneApiClient::FBLogin(const std::string& token) {
  LoginResponse request;
  request.token = token;
  return Post(ApiUrl("/auth/facebook/login"), ToJson(request)).body;
}

// The user.

std::optional<User> OrvaneApiClient::UserGet() {
  std::string url = ApiUrl("/users/me");
  HttpResponse response = Get(url, Reply::Nothing);
  // The platform refuses a session in JSON. A page from something in between (a proxy's 502) says nothing
  // about the session, which must not be given up over it.
  if (!Success(response) && engine::json::IsValidJson(response.body)) return std::nullopt;
  CheckReply(response, Reply::Object, "GET", url);
  auto user = FromJson<User>(response.body);
  UserData = std::make_shared<User>(user);
  return user;
}

User OrvaneApiClient::UserUpdate(const User& user) {
  return FromJson<User>(Put(ApiUrl("/users/me"), ToJson(user)).body);
}

Orvane::Realtime::UserInventoriesItemList OrvaneApiClient::UserInventoriesList() {
  return ReadWrapped<Orvane::Realtime::UserInventoriesItemList>(
      KeptGet(ApiUrl("/users/me/inventories"), Kept::Account, Reply::List).body);
}

Orvane::Realtime::UserInventoriesItemList OrvaneApiClient::UserInventoriesItemList() {
  HttpResponse response = KeptGet(ApiUrl("/users/me/inventory_items"), Kept::Account, Reply::List);
  // An error or an unreadable reply must not replace the cards the device already knows.
  if (UsableReply(response, engine::json::detail::Kind::Array)) {
    SessionPreferences::SetCardsList(
        Wrap("List", std::string(engine::json::detail::CheckDocument(response.body))));
  } else {
    engine::log::Warn("inventory items not stored: status {}", response.status);
  }
  return ReadWrapped<Orvane::Realtime::UserInventoriesItemList>(response.body);
}

UserTransactionsItemList OrvaneApiClient::UserTransactionsList() {
  return ReadWrapped<UserTransactionsItemList>(Get(ApiUrl("/users/me/transactions"), Reply::List).body);
}

Tessaro::Pitchfall::TransactionHistory OrvaneApiClient::GetNFTTransactionHistory() {
  return FromJson<Tessaro::Pitchfall::TransactionHistory>(
      Get(ApiUrl("/users/me/tradable_inventory_item_purchases")).body);
}

Tessaro::Pitchfall::UserProperties OrvaneApiClient::GetUserProperties() {
  UserProp =
      FromJson<Tessaro::Pitchfall::UserProperties>(KeptGet(ApiUrl("/properties/user"), Kept::Account).body);
  return UserProp;
}

Tessaro::Pitchfall::CardData OrvaneApiClient::GetUserItemProperties(const std::string& itemID) {
  const std::string path = ApiUrl("/properties/user/items/" + Segment(itemID));
  const long long generation = Generation(Kept::Cards);
  {
    std::lock_guard lock(keptMutex_);
    if (auto it = kept_.find(path); it == kept_.end() || it->second.generation != generation)
      ++itemPropertiesReads;
  }
  return FromJson<Tessaro::Pitchfall::CardData>(KeptGet(path, Kept::Cards).body);
}

// Friends.

FriendResponse OrvaneApiClient::SendFriendRequest(const std::string& handle) {
  return FromJson<FriendResponse>(
      Post(ApiUrl("/friends"), "{\"handle\": " + QuoteJsonString(handle) + "}").body);
}

FriendsItemList OrvaneApiClient::GetFriendList() {
  return ReadWrapped<FriendsItemList>(Get(ApiUrl("/friends"), Reply::List).body);
}

Friends OrvaneApiClient::DeleteFriend(const std::string& Id) {
  return FromJson<Friends>(Delete(ApiUrl("/friends/" + Segment(Id))).body);
}

FriendActions OrvaneApiClient::FActions(const std::string& Id, const std::string& actions) {
  return FromJson<FriendActions>(
      Post(ApiUrl("/friends/" + Segment(Id) + "/actions"), ToJson(FriendActions{Id, actions})).body);
}

// Groups.

Groups OrvaneApiClient::SearchGroup(const std::string& grpn) {
  Groups request;
  request.name = grpn;
  return FromJson<Groups>(Post(ApiUrl("/groups/search"), ToJson(request)).body);
}

Groups OrvaneApiClient::CreateGroup(const std::string& grpName, const std::string& desc, bool isprivate) {
  Groups request;
  request.name = grpName;
  request.desc = desc;
  request.access = isprivate;
  return FromJson<Groups>(Post(ApiUrl("/groups"), ToJson(request)).body);
}

GroupItemList OrvaneApiClient::ListOfGroups() {
  return ReadWrapped<GroupItemList>(Get(ApiUrl("/groups"), Reply::List).body);
}

GroupItem OrvaneApiClient::GetGroup(const std::string& id) {
  return FromJson<GroupItem>(Get(ApiUrl("/groups/" + Segment(id))).body);
}

GroupItem OrvaneApiClient::UpdateGroup(GroupItem& group, const std::string& updatedName) {
  group.name = updatedName;
  return FromJson<GroupItem>(Put(ApiUrl("/groups/" + Segment(group.id)), ToJson(group)).body);
}

GroupItem OrvaneApiClient::DeleteGroup(const std::string& Id) {
  return FromJson<GroupItem>(Delete(ApiUrl("/groups/" + Segment(Id))).body);
}

GroupResponse OrvaneApiClient::GetGroupInfo(const std::string& id) {
  return FromJson<GroupResponse>(Get(ApiUrl("/groups/" + Segment(id) + "/info")).body);
}

GroupActions OrvaneApiClient::GActions(const std::string& Id, const std::string& actions) {
  return FromJson<GroupActions>(
      Post(ApiUrl("/groups/" + Segment(Id) + "/actions"), ToJson(GroupActions{Id, actions})).body);
}

AddMember OrvaneApiClient::AddMemberToGroup(const AddMember& group) {
  return FromJson<AddMember>(Post(ApiUrl("/groups/" + Segment(group.id) + "/members"), ToJson(group)).body);
}

MemberItemList OrvaneApiClient::GetGroupMembersList(const std::string& id) {
  return ReadWrapped<MemberItemList>(Get(ApiUrl("/groups/" + Segment(id) + "/members"), Reply::List).body);
}

MemberItemList OrvaneApiClient::FilterGroupMemberList(const std::string& id, const std::string& filter) {
  return ReadWrapped<MemberItemList>(
      Get(ApiUrl("/groups/" + Segment(id) + "/members/filter/" + Segment(filter)), Reply::List).body);
}

MemberItem OrvaneApiClient::DeleteMemberFromGroup(const std::string& grpId, const std::string& memberId) {
  return FromJson<MemberItem>(
      Delete(ApiUrl("/groups/" + Segment(grpId) + "/members/" + Segment(memberId))).body);
}

GroupMembersActions OrvaneApiClient::GroupMemberActions(const std::string& grpId, const std::string& memberid,
                                                        const std::string& actions) {
  return FromJson<GroupMembersActions>(
      Post(ApiUrl("/groups/" + Segment(grpId) + "/members/" + Segment(memberid) + "/actions"),
           ToJson(GroupMembersActions{grpId, memberid, actions}))
          .body);
}

// Friend groups.

FriendGroups OrvaneApiClient::CreateFriendsGroup(const FriendGroups& group) {
  return FromJson<FriendGroups>(Post(ApiUrl("/friendgroups"), ToJson(group)).body);
}

FriendGroupItemList OrvaneApiClient::ListOfFriendsGroups() {
  return ReadWrapped<FriendGroupItemList>(Get(ApiUrl("/friendgroups"), Reply::List).body);
}

FriendGroupResponse OrvaneApiClient::GetFriendsGroupInfo(const std::string& id) {
  return FromJson<FriendGroupResponse>(Get(ApiUrl("/friendgroups/" + Segment(id))).body);
}

FriendGroupItem OrvaneApiClient::UpdateFriendGroup(FriendGroupItem& grpItem, const std::string& name) {
  grpItem.name = name;
  return FromJson<FriendGroupItem>(Put(ApiUrl("/friendgroups/" + Segment(grpItem.id)), ToJson(grpItem)).body);
}

FriendGroupItem OrvaneApiClient::DeleteFriendsGroup(const std::string& Id) {
  return FromJson<FriendGroupItem>(Delete(ApiUrl("/friendgroups/" + Segment(Id))).body);
}

AddMember OrvaneApiClient::AddFriendToFriendGroup(const AddMember& member) {
  return FromJson<AddMember>(
      Post(ApiUrl("/friendgroup/" + Segment(member.id) + "/friends"), ToJson(member)).body);
}

MemberItem OrvaneApiClient::DeleteFriendFromFriendGroup(const std::string& grpId,
                                                        const std::string& friendid) {
  return FromJson<MemberItem>(
      Delete(ApiUrl("/friendgroup/" + Segment(grpId) + "/friends/" + Segment(friendid))).body);
}

// Stores and rewards.

CatalogResponse OrvaneApiClient::GetCatalog(const std::string& StoreId, const std::string& CatalogId) {
  std::string body =
      KeptGet(ApiUrl("/stores/" + Segment(StoreId) + "/catalogs/" + Segment(CatalogId)), Kept::Account).body;
  engine::log::Debug("response...{}", body);
  return FromJson<CatalogResponse>(body);
}

CatalogResponse OrvaneApiClient::GetCardsCatalog() {
  HttpResponse response = KeptGet(ApiUrl("/stores/internal/catalogs/cardc"), Kept::Account);
  if (UsableReply(response, engine::json::detail::Kind::Object)) {
    SessionPreferences::SetDeckCardsList(response.body);
  } else {
    engine::log::Warn("card catalog not stored: status {}", response.status);
  }
  return FromJson<CatalogResponse>(response.body);
}

DailyRewardResponse OrvaneApiClient::GetDailyReward(const std::string& rewardid) {
  std::string body = Get(ApiUrl("/stores/rewards/info/" + Segment(rewardid))).body;
  engine::log::Debug("Dailyresponse...{}", body);
  return FromJson<DailyRewardResponse>(body);
}

ClaimDailyRewardResponse OrvaneApiClient::StatusDailyReward(const std::string& rewardid) {
  std::string body = Get(ApiUrl("/stores/periodic_rewards/" + Segment(rewardid) + "/status")).body;
  engine::log::Debug("Daily Reward Status  :   {}", body);
  return FromJson<ClaimDailyRewardResponse>(body);
}

ClaimDailyRewardResponse OrvaneApiClient::ClaimDailyReward(const std::string& rewardid) {
  // The platform claims with a GET, which pays coins all the same: what is kept of the balances goes.
  ForgetAccount();
  std::string body = Get(ApiUrl("/stores/periodic_rewards/" + Segment(rewardid) + "/claim")).body;
  engine::log::Debug("Dailyresponse...{}", body);
  return FromJson<ClaimDailyRewardResponse>(body);
}

std::string OrvaneApiClient::InternalPurchase(const std::string& storelisting_id) {
  return Post(ApiUrl("/stores/internal/purchases"),
              "{\"store_listing_id\": " + QuoteJsonString(storelisting_id) + "}", Reply::TextOrObject)
      .body;
}

RedeemResponse OrvaneApiClient::Redeem(const std::string& redeemCode) {
  std::string url = ApiUrl("/stores/internal/redeem");
  RedeemResponse request{redeemCode, "", ""};
  std::string requestBody = ToJson(request);
  // A redeem code is a secret of the player's: the request is described without it.
  engine::log::Debug("REDEEM...PATH...{}", url);
  engine::log::Debug("REDEEM...res...a code of {} characters", redeemCode.size());
  HttpResponse response = Post(url, requestBody);
  const std::string* type = engine::net::FindHeader(response.headers, "content-type");
  engine::log::Debug("REDEEM...RRR...status {} content-type {}", response.status,
                     type ? *type : std::string());
  engine::log::Debug("REDEEM...{}", response.body);
  return FromJson<RedeemResponse>(response.body);
}

// User events and the game web service.

std::string OrvaneApiClient::SendUserEvent(const std::string& eventName,
                                           const std::optional<std::string>& jsonBody) {
  std::string reply =
      Post(ApiUrl("/events/" + Segment(eventName)), jsonBody.value_or(""), Reply::Nothing).body;
  engine::log::Debug("User Event Result : {}", reply);
  return reply;
}

std::string OrvaneApiClient::SendUserEvent(const std::string& eventName, const ActiveDeck& body) {
  return SendUserEvent(eventName, std::optional<std::string>(ToJson(body)));
}
std::string OrvaneApiClient::SendUserEvent(const std::string& eventName, const TezosWalletEventParams& body) {
  return SendUserEvent(eventName, std::optional<std::string>(ToJson(body)));
}
std::string OrvaneApiClient::SendUserEvent(const std::string& eventName, const BuyCardParams& body) {
  return SendUserEvent(eventName, std::optional<std::string>(ToJson(body)));
}
std::string OrvaneApiClient::SendUserEvent(const std::string& eventName, const ListMyCardParams& body) {
  return SendUserEvent(eventName, std::optional<std::string>(ToJson(body)));
}
std::string OrvaneApiClient::SendUserEvent(const std::string& eventName, const DeListMyCardParams& body) {
  return SendUserEvent(eventName, std::optional<std::string>(ToJson(body)));
}
std::string OrvaneApiClient::SendUserEvent(const std::string& eventName, const MintNFTEventParams& body) {
  return SendUserEvent(eventName, std::optional<std::string>(ToJson(body)));
}

void OrvaneApiClient::CreateCustodialWallet(const Tessaro::Pitchfall::CustodialWalletParams& param) {
  std::string reply = Post(WebApiUrl() + "/wallet", ToJson(param), Reply::Nothing).body;
  engine::log::Debug("Custodial Wallet Result : {}", reply);
}

std::optional<MarketList> OrvaneApiClient::GetMarketCardList() {
  std::string url = WebApiUrl() + "/market";
  HttpResponse response = Get(url, Reply::Nothing);
  if (!Success(response)) return std::nullopt;
  CheckReply(response, Reply::List, "GET", url);
  return ReadWrapped<MarketList>(response.body, "result");
}

Tessaro::Pitchfall::MarketCardData OrvaneApiClient::GetMarketCardData(const std::string& item_id) {
  std::string url = WebApiUrl() + "/item/" + Segment(item_id);
  HttpResponse response = Get(url, Reply::Nothing);
  if (!Success(response)) return {};
  CheckReply(response, Reply::Object, "GET", url);
  return FromJson<Tessaro::Pitchfall::MarketCardData>(response.body);
}

}  // namespace Orvane::Realtime
