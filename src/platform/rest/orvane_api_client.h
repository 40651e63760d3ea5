#pragma once
// The client's gateway to the platform's REST API and the game web service: one blocking method per endpoint,
// JSON bodies, the "user-agent" header and, once signed in, the bearer token. Replies that carry tokens are
// never logged, nor is the Authorization header.
//
// Transport failures (engine::net::TransportError, also for a reply that is not the platform's, see Reply)
// and replies whose fields can't be read (engine::json::JsonError) reach the caller; error bodies fill the
// reply record's status, msg and code.
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/http.h"
#include "platform/realtime/server_settings.h"
#include "platform/rest/records.h"
#include "platform/session/session.h"

namespace Orvane::Realtime {

class OrvaneApiClient {
 public:
  using HttpClientFactory = std::function<std::shared_ptr<engine::net::HttpClient>()>;

  // "orvane-client-sdk/" and the client code's version.
  static const std::string UserAgent;
  // The game web service's base URL when the settings give none.
  static std::string GameWebApiUrl;
  // How clients that are not handed one make their HTTP client (the real one unless a test replaces it).
  // The real one gives up on a request that has not been answered within the settings' connection
  // time-out, so a server that accepts connections and never answers holds the window that long at most.
  static void SetHttpClientFactory(HttpClientFactory factory);
  static std::shared_ptr<engine::net::HttpClient> MakeHttpClient(
      const std::shared_ptr<const OrvaneServerSettings>& settings = nullptr);

  // Requests sent so far from the main thread, each of which held a frame for its round trip.
  static long long BlockingRequestsSent() { return blockingRequests.load(); }
  // Cards' statistics read from the platform so far (not those kept from before).
  static long long ItemPropertiesRead() { return itemPropertiesReads.load(); }

  // What an endpoint reads of its reply. A reply that is not JSON, or JSON of another kind than the
  // endpoint's (an error object aside), is no answer of the platform: the request fails with
  // engine::net::TransportError as if nothing had come back.
  enum class Reply { Object, List, TextOrObject, Nothing };
  // The server whose request timed out in a frame of the main thread, and that frame.
  struct TimeoutGate {
    long long frame = -1;
    std::string server;
  };
  explicit OrvaneApiClient(std::shared_ptr<const OrvaneServerSettings> settings,
                           std::shared_ptr<engine::net::HttpClient> http = nullptr);

  // Loads the session from the stored access token and, while it has not expired, sends its token as the
  // bearer. A failure keeps the session held before.
  void InitSession();
  void InitSession(const std::string& token);
  // Forgets the session and stops sending the bearer, for log-out.
  void ClearSession();

  std::string Url() const { return settings->ApiEndpoint(); }
  std::string WebApiUrl() const;

  // Authentication: the raw reply text.
  std::string Signup(const SignUpRequest& request);
  std::string LoginEmail(const Login& login);
  std::string RefreshToken();
  std::string AccessToken(const std::string& refToken);
  std::string GoogleLogin(const std::string& token);
  std::string FBLogin(const std::string& token);

  // The user.
  std::optional<User> UserGet();
  User UserUpdate(const User& user);
  Orvane::Realtime::UserInventoriesItemList UserInventoriesList();
  Orvane::Realtime::UserInventoriesItemList UserInventoriesItemList();
  UserTransactionsItemList UserTransactionsList();
  Tessaro::Pitchfall::TransactionHistory GetNFTTransactionHistory();
  Tessaro::Pitchfall::UserProperties GetUserProperties();
  // A card's statistics.
  Tessaro::Pitchfall::CardData GetUserItemProperties(const std::string& itemID);
  // Whether the card's statistics are kept, so that reading them asks nothing.
  bool HasItemProperties(const std::string& itemID);
  // Reads the statistics of these cards that are not kept yet and keeps them, for a pool thread: the job
  // touches nothing of this client but its HTTP client.
  std::function<void()> ReadItemPropertiesJob(const std::vector<std::string>& itemIDs);

  // What the reads of the player's state return (the user, the user's properties, a card's statistics, the
  // inventories, the store catalogs, the daily reward's definition and its status) is kept for every
  // client of the process until something changes it, so a screen reopened asks nothing. Each write to the
  // platform forgets exactly what it may change, as the platform answers it: a purchase, a redeem or a spin
  // of the wheel the inventories, an upgrade those and the upgraded card's statistics, a claimed daily
  // reward the inventories and the reward's status, the active deck and a wallet the user's properties, a
  // profile update the user (its reply is the user as it now stands); writes to friends and groups
  // nothing, and a write not known here everything. A new bearer (another player, a renewed token) starts
  // afresh, so the first read of the user in each session checks the session with the platform. The daily
  // reward's status also turns by itself, at the next day or at the time its reply names.
  //
  // A match played out or left changed the balances, the user's properties and the statistics of the
  // cards it played.
  static void ForgetMatch(const std::vector<std::string>& playedCards);
  // Everything kept, for every bearer (a log-out, a device wiped).
  static void ForgetEverything();
  // Every card's statistics (a card that changed hands).
  static void ForgetItemProperties();
  // Something other than this client's writes may have changed the balances or the user's properties (a
  // wallet the game web service is still creating): their next reads ask the platform.
  static void ForgetAccount();
  // When a reply that may change by itself is to be asked again; none for one that changes only with a
  // write. A time not in the future keeps nothing.
  using KeepUntil = std::function<std::chrono::system_clock::time_point(const std::string& body)>;
  // A read through `http` that answers from what is kept for `bearer`, and keeps what the platform answers.
  static engine::net::HttpResponse KeptExchange(engine::net::HttpClient& http,
                                                const engine::net::HttpRequest& request, Reply expected,
                                                TimeoutGate& gate, const std::string& bearer,
                                                const KeepUntil& keepUntil = {});

  // Friends.
  FriendResponse SendFriendRequest(const std::string& handle);
  FriendsItemList GetFriendList();
  Friends DeleteFriend(const std::string& Id);
  FriendActions FActions(const std::string& Id, const std::string& actions);

  // Groups.
  Groups SearchGroup(const std::string& grpn);
  Groups CreateGroup(const std::string& grpName, const std::string& desc, bool isprivate);
  GroupItemList ListOfGroups();
  GroupItem GetGroup(const std::string& id);
  GroupItem UpdateGroup(GroupItem& group, const std::string& updatedName);
  GroupItem DeleteGroup(const std::string& Id);
  GroupResponse GetGroupInfo(const std::string& id);
  GroupActions GActions(const std::string& Id, const std::string& actions);
  AddMember AddMemberToGroup(const AddMember& group);
  MemberItemList GetGroupMembersList(const std::string& id);
  MemberItemList FilterGroupMemberList(const std::string& id, const std::string& filter);
  MemberItem DeleteMemberFromGroup(const std::string& grpId, const std::string& memberId);
  GroupMembersActions GroupMemberActions(const std::string& grpId, const std::string& memberid,
                                         const std::string& actions);

  // Friend groups.
  FriendGroups CreateFriendsGroup(const FriendGroups& group);
  FriendGroupItemList ListOfFriendsGroups();
  FriendGroupResponse GetFriendsGroupInfo(const std::string& id);
  FriendGroupItem UpdateFriendGroup(FriendGroupItem& grpItem, const std::string& name);
  FriendGroupItem DeleteFriendsGroup(const std::string& Id);
  AddMember AddFriendToFriendGroup(const AddMember& member);
  MemberItem DeleteFriendFromFriendGroup(const std::string& grpId, const std::string& friendid);

  // Stores and rewards.
  CatalogResponse GetCatalog(const std::string& StoreId, const std::string& CatalogId);
  CatalogResponse GetCardsCatalog();
  DailyRewardResponse GetDailyReward(const std::string& rewardid);
  ClaimDailyRewardResponse StatusDailyReward(const std::string& rewardid);
  ClaimDailyRewardResponse ClaimDailyReward(const std::string& rewardid);
  std::string InternalPurchase(const std::string& storelisting_id);
  RedeemResponse Redeem(const std::string& redeemCode);

  // User events and the game web service.
  std::string SendUserEvent(const std::string& eventName,
                            const std::optional<std::string>& jsonBody = std::nullopt);
  std::string SendUserEvent(const std::string& eventName, const ActiveDeck& body);
  std::string SendUserEvent(const std::string& eventName, const TezosWalletEventParams& body);
  std::string SendUserEvent(const std::string& eventName, const BuyCardParams& body);
  std::string SendUserEvent(const std::string& eventName, const ListMyCardParams& body);
  std::string SendUserEvent(const std::string& eventName, const DeListMyCardParams& body);
  std::string SendUserEvent(const std::string& eventName, const MintNFTEventParams& body);
  void CreateCustodialWallet(const Tessaro::Pitchfall::CustodialWalletParams& param);
  std::optional<MarketList> GetMarketCardList();
  Tessaro::Pitchfall::MarketCardData GetMarketCardData(const std::string& item_id);

  // Sends one request through `http` as every request of the platform goes: the reply checked as above,
  // and a server that has just let a request of this frame time out not asked again until the next frame.
  static engine::net::HttpResponse Exchange(engine::net::HttpClient& http,
                                            const engine::net::HttpRequest& request, Reply expected,
                                            TimeoutGate& gate);

  // A JSON text as a request body: UTF-8, "application/json".
  static engine::net::HttpRequest ToStringContent(std::string method, std::string url, std::string str);
  // A path segment, percent-encoded.
  static std::string Segment(std::string_view text);

  std::optional<Orvane::Session> Session;
  Tessaro::Pitchfall::UserProperties UserProp;
  std::shared_ptr<Orvane::Realtime::User> UserData;
  std::shared_ptr<const OrvaneServerSettings> settings;
  engine::net::HttpClient& Http() { return *httpClient; }

 private:
  engine::net::HttpResponse Get(const std::string& path, Reply expected = Reply::Object);
  engine::net::HttpResponse Delete(const std::string& path, Reply expected = Reply::Object);
  engine::net::HttpResponse Post(const std::string& path, std::string body, Reply expected = Reply::Object);
  engine::net::HttpResponse Put(const std::string& path, std::string body, Reply expected = Reply::Object);
  engine::net::HttpResponse Send(engine::net::HttpRequest request, Reply expected);
  std::string ApiUrl(const std::string& path) const { return Url() + "/api/v1" + path; }
  engine::net::HttpResponse KeptGet(const std::string& url, Reply expected = Reply::Object);
  std::string Bearer() const { return Session ? Session->Token() : std::string(); }

  std::shared_ptr<engine::net::HttpClient> httpClient;
  TimeoutGate gate_;
  static std::atomic<long long> itemPropertiesReads;
  static std::atomic<long long> blockingRequests;
};

}  // namespace Orvane::Realtime
