/*
 * Turns calls from screens into blocking requests on the shared client and hands the parsed reply
 * to subscribers and callbacks on the same call stack; only the access-token exchange answers from
 * a routine. Requests run inside Guard, so a transport failure skips whatever follows in that
 * body, including later requests, callbacks and events. OnStart makes the client that the
 * operations dereference, so they must not be called earlier. Instance points at the facade of the
 * newest scene, and OnCreate and OnDestroy together keep it there while two scenes overlap.
 */
#include "platform/rest/orvane_api_manager.h"

#include "engine/core/log.h"
#include "engine/json/codec.h"
#include "engine/net/http.h"
#include "engine/scene/node.h"
#include "foundation/events/session_events.h"
#include "foundation/preferences/session_preferences.h"

namespace Orvane::Realtime {
namespace {

using engine::json::FromJson;

bool IsError(const std::string& status) { return status == kErrorStatus; }

}  // namespace

// Null until a facade is created and again after the current one is destroyed, so code that
// outlives a scene must test it on each use.
engine::Ref<OrvaneApiManager> OrvaneApiManager::Instance;

// Runs the body synchronously, which is why the operations can capture their parameters by
// reference. Only TransportError is caught: a JSON error from FromJson, or any other exception,
// passes through to the caller. Callbacks and events raised in the body run under the same try, so
// a TransportError thrown by a callback also counts as a failure of this operation. True means the
// body returned, not that the platform accepted the request.
bool OrvaneApiManager::Guard(std::string_view operation, const std::function<void()>& body) {
  try {
    body();
    return true;
  } catch (const engine::net::TransportError& error) {
    engine::log::Error("{} failed: {}", operation, error.what());
    OnPlatformRequestFailed event;
    event.operation = std::string(operation);
    event.message = error.what();
    foundation::EventManager::Instance().TriggerEvent(event);
    return false;
  }
}

void OrvaneApiManager::OnCreate() {
  // One facade per scene: a scene loaded in single mode is built before the old one goes, so the facade
  // of another scene gives way to the new one.
  if (Instance && Instance.Get() != this && Instance->node().GetScene() == node().GetScene()) {
    // Reached only for a second facade in the same scene. The return leaves Instance on the first
    // one.
    node().Destroy();
    return;
  }
  Instance = this;
}

void OrvaneApiManager::OnDestroy() {
  // When scenes overlap, the new facade has already taken Instance by the time the old one is
  // destroyed. Clearing it without this test would leave the new scene without a facade.
  if (Instance.Get() == this) Instance = nullptr;
}

void OrvaneApiManager::OnStart() { ConnectToServer(); }

// Each call replaces the client, so a screen that kept its own shared pointer goes on using the
// previous one until it reads Client again.
void OrvaneApiManager::ConnectToServer() { Client = std::make_shared<OrvaneApiClient>(settings); }

void OrvaneApiManager::SignUp(const SignUpRequest& request) {
  Guard("sign-up", [&] {
    auto reply = FromJson<SignUpRequest>(Client->Signup(request));
    if (IsError(reply.status)) {
      OnSignUpError.Raise(reply.code);
    } else {
      // The email and password come from the caller's request; from the reply only the status is
      // used here.
      OnSignUpSuccess.Raise(request.email, request.password);
    }
  });
}

// Two requests in a row under one Guard: the login, then a token refresh. Success is announced
// before the refresh is sent, so a transport failure in the second request leaves the login
// announced, raises neither refresh event and is reported through OnPlatformRequestFailed.
void OrvaneApiManager::LoginEmail(const Login& login) {
  Guard("login", [&] {
    auto reply = FromJson<LoginResponse>(Client->LoginEmail(login));
    if (IsError(reply.status) || reply.token.empty()) {
      // A reply without a token is no login, whatever its status says.
      OnEmailLoginError.Raise(reply.code.empty() ? std::string("no_token") : reply.code);
      return;
    }
    OnEmailLoginSuccess.Raise(reply);
    auto refresh = FromJson<LoginResponse>(Client->RefreshToken());
    if (IsError(refresh.status) || refresh.token.empty()) {
      // Subscribers get the fixed error status here, not the code from the reply, even when the
      // reply has one.
      OnRefreshTokenError.Raise(std::string(kErrorStatus));
    } else {
      OnRefreshTokenSuccess.Raise(refresh.token);
    }
  });
}

void OrvaneApiManager::RefreshToken() {
  Guard("token refresh", [&] {
    // The record type is qualified because inside this class the plain name RefreshToken finds the
    // method.
    auto reply = FromJson<Orvane::Realtime::RefreshToken>(Client->RefreshToken());
    if (reply.token.empty()) {
      OnRefreshTokenError.Raise(std::string(kErrorStatus));
    } else {
      OnRefreshTokenSuccess.Raise(reply.token);
    }
  });
}

void OrvaneApiManager::GoogleLogin(const std::string& token) {
  Guard("Google login", [&] {
    auto reply = FromJson<LoginResponse>(Client->GoogleLogin(token));
    if (IsError(reply.status) || reply.token.empty()) {
      OnGoogleLoginError.Raise(reply.msg);
      return;
    }
    // The token is stored before the event is triggered, so listeners that read it from the
    // preferences already find the new one.
    SessionPreferences::SetAccessToken(reply.token);
    foundation::OnGoogleSignInSuccess event;
    event.Token = reply.token;
    foundation::EventManager::Instance().TriggerEvent(event);
  });
}

void OrvaneApiManager::FBLogin(const std::string& token) {
  Guard("Facebook login", [&] {
    auto reply = FromJson<LoginResponse>(Client->FBLogin(token));
    if (IsError(reply.status)) {
      OnFBLoginError.Raise(reply.msg);
    } else {
      OnFBLoginSuccess.Raise();
    }
  });
}

// There are three outcomes. A token in the reply leads to OnAccessTokenSuccess. No stored refresh
// token, or a reply without a token, leads to OnAccessTokenError with an empty string. A transport
// failure returns early, and only OnPlatformRequestFailed tells of it.
void OrvaneApiManager::GetAccessTokenFromRefreshToken() {
  std::string refresh = SessionPreferences::RefreshToken();
  std::string token;
  // Without a refresh token there is nothing to exchange: the waiting start screen hears of it as an error.
  if (!refresh.empty() && !Guard("access token", [&] {
        token = FromJson<Orvane::Realtime::RefreshToken>(Client->AccessToken(refresh)).token;
      }))
    return;
  StartRoutine(AccessTokenFromRT(std::move(token)));
}

// The token is taken by value because the routine goes on after the caller has returned, when a
// reference to its local would dangle.
engine::Routine OrvaneApiManager::AccessTokenFromRT(std::string token) {
  // Waiting a frame lets the caller finish, and subscribe if it still has to, before either event
  // is raised.
  co_await engine::NextFrame{};
  if (token.empty()) {
    OnAccessTokenError.Raise(token);
  } else {
    OnAccessTokenSuccess.Raise(token);
  }
  co_await engine::NextFrame{};
}

void OrvaneApiManager::SendFriendRequest(const std::string& handleid) {
  Guard("friend request", [&] {
    auto reply = Client->SendFriendRequest(handleid);
    if (IsError(reply.status)) {
      OnSendFriendRequestError.Raise(reply);
    } else {
      OnSendFriendRequestSuccess.Raise(reply);
    }
  });
}

void OrvaneApiManager::GetFriendList(const std::string& toggleName) {
  // The toggle name is not sent to the platform; it goes to subscribers unchanged, next to the
  // list it belongs to.
  Guard("friend list", [&] { OnGetFriendsList.Raise(Client->GetFriendList(), toggleName); });
}

void OrvaneApiManager::GetUserInfo() {
  Guard("user info", [&] {
    std::optional<User> user = Client->UserGet();
    // An absent user ends the operation quietly: no event is raised, and Guard does not report a
    // failure.
    if (!user) return;
    // Raised before the properties are requested. If that second request fails in transport,
    // subscribers have the user but OnUserLoggedInEvent never follows.
    OnGetUser.Raise(*user);
    engine::log::Info("GET USER INFO : {}", user->avatar);
    auto properties = Client->GetUserProperties();
    OnUserLoggedInEvent event;
    event.userProperties = properties;
    event.UserData = *user;
    foundation::EventManager::Instance().TriggerEvent(event);
  });
}

void OrvaneApiManager::ListOfUserGroups() {
  Guard("groups", [&] { OnGetUserGroupsList.Raise(Client->ListOfGroups()); });
}

void OrvaneApiManager::ListOfAllGroups() {
  Guard("groups", [&] { OnGetAllGroupsList.Raise(Client->ListOfGroups()); });
}

void OrvaneApiManager::CreateNewGroup(const std::string& groupName, const std::string& desc, bool isprivate) {
  Guard("group creation", [&] { OnCreateGroup.Raise(Client->CreateGroup(groupName, desc, isprivate)); });
}

void OrvaneApiManager::GetGroupInfo(const std::string& groupId) {
  Guard("group info", [&] { OnGetGroupInfo.Raise(Client->GetGroupInfo(groupId)); });
}

void OrvaneApiManager::FilterGroupMemberList(const std::string& groupId, const std::string& filterMode,
                                             int viewMode) {
  Guard("group members", [&] {
    // Only the group and the filter mode go into the request; the view mode is passed through to
    // subscribers.
    OnGetFilteredGroupMembersList.Raise(Client->FilterGroupMemberList(groupId, filterMode), viewMode);
  });
}

void OrvaneApiManager::AddMemberToGroup(const std::string& GroupId, const std::string& memberId) {
  Guard("group member", [&] {
    AddMember request;
    // In this record id is the group and member_id the person to add. Swapping them would still
    // compile, since both are strings.
    request.id = GroupId;
    request.member_id = memberId;
    auto reply = Client->AddMemberToGroup(request);
    if (IsError(reply.status)) {
      OnAddMemberToGroupError.Raise(reply);
    } else {
      OnAddMemberToGroupSuccess.Raise(reply);
    }
  });
}

void OrvaneApiManager::UpdateGroupName(GroupItem& item, const std::string& name) {
  Guard("group name", [&] { OnGroupNameUpdate.Raise(Client->UpdateGroup(item, name)); });
}

void OrvaneApiManager::CreateFriendsGroup(const std::string& grpName, const std::string& grpDesc) {
  Guard("friend group creation", [&] {
    FriendGroups request;
    request.name = grpName;
    request.desc = grpDesc;
    OnCreateFriendGroups.Raise(Client->CreateFriendsGroup(request));
  });
}

void OrvaneApiManager::ListOfUserFriendsGroups() {
  Guard("friend groups", [&] { OnGetListOfFriendsGroups.Raise(Client->ListOfFriendsGroups()); });
}

void OrvaneApiManager::AddFriendToFG(const std::string& groupId, const std::string& friendId) {
  Guard("friend group member", [&] {
    AddMember request;
    request.id = groupId;
    request.member_id = friendId;
    // Takes the same record as AddMemberToGroup but uses another client call and its own pair of
    // events, so subscribers to one do not hear the other.
    auto reply = Client->AddFriendToFriendGroup(request);
    if (IsError(reply.status)) {
      OnAddFriendToFriendGroupError.Raise(reply);
    } else {
      OnAddFriendToFriendGroupSuccess.Raise(reply);
    }
  });
}

void OrvaneApiManager::UpdateFriendGroupName(FriendGroupItem& item, const std::string& name) {
  Guard("friend group name", [&] { OnFriendGroupNameUpadate.Raise(Client->UpdateFriendGroup(item, name)); });
}

void OrvaneApiManager::GetFriendGroupInfo(const std::string& groupId) {
  Guard("friend group info", [&] { OnGetFriendGroupInfo.Raise(Client->GetFriendsGroupInfo(groupId)); });
}

void OrvaneApiManager::UserInventoryList() {
  Guard("inventory", [&] {
    auto list = Client->UserInventoriesList();
    // The result is not used here, but the call comes before the event: if it fails in transport,
    // the list already fetched is not shown.
    Client->UserInventoriesItemList();
    OnShowUserInventoriesList.Raise(list);
  });
}

void OrvaneApiManager::UserTransactionsList() {
  Guard("transactions", [&] { OnShowUserTransactionsList.Raise(Client->UserTransactionsList()); });
}

void OrvaneApiManager::Show_Catalog(const std::string& storeid, const std::string& catalogid,
                                    const std::function<void(const CatalogResponse&)>& response) {
  Guard("catalog", [&] {
    auto catalog = Client->GetCatalog(storeid, catalogid);
    // The callback runs before the event and only when a catalog arrived. The in-game preload
    // relies on this: a callback that was not called tells it the request failed.
    if (response) response(catalog);
    OnShowCatalog.Raise(catalog);
  });
}

void OrvaneApiManager::Show_Catalog(const std::function<void(const CatalogResponse&)>& response) {
  Guard("card catalog", [&] {
    auto catalog = Client->GetCardsCatalog();
    if (response) response(catalog);
    // Raises the same event as the overload with store and catalog ids, so subscribers to
    // OnShowCatalog receive card catalogs too.
    OnShowCatalog.Raise(catalog);
  });
}

// The daily-reward operations raise no event of their own, so an empty callback means the answer
// is dropped.
void OrvaneApiManager::ShowDailyReward(const std::string& rewardId,
                                       const std::function<void(const DailyRewardResponse&)>& response) {
  Guard("daily reward", [&] {
    auto reward = Client->GetDailyReward(rewardId);
    if (response) response(reward);
  });
}

void OrvaneApiManager::ClaimDailyReward(
    const std::string& rewardId, const std::function<void(const ClaimDailyRewardResponse&)>& response) {
  Guard("daily reward claim", [&] {
    auto reply = Client->ClaimDailyReward(rewardId);
    if (response) response(reply);
  });
}

void OrvaneApiManager::CheckStatusDailyReward(
    const std::string& rewardId, const std::function<void(const ClaimDailyRewardResponse&)>& response) {
  Guard("daily reward status", [&] {
    auto reply = Client->StatusDailyReward(rewardId);
    if (response) response(reply);
  });
}

void OrvaneApiManager::Redeem(const std::string& code,
                              const std::function<void(const RedeemResponse&)>& redeemResponse) {
  Guard("redeem", [&] {
    auto reply = Client->Redeem(code);
    // Both inventory requests come before the callback and the events. If either fails in
    // transport, the caller hears nothing of the redeem reply, although it has already arrived.
    auto list = Client->UserInventoriesList();
    Client->UserInventoriesItemList();
    if (redeemResponse) redeemResponse(reply);
    OnRedeem.Raise(reply);
    RefreshingInventory.Raise(list);
  });
}

void OrvaneApiManager::InternalPurchase(const std::string& itemId,
                                        const std::function<void(const std::string&)>& status) {
  Guard("purchase", [&] {
    std::string reply = Client->InternalPurchase(itemId);
    engine::log::Debug("STR {}", reply);
    // The caller gets the raw text first, so it has the reply even if parsing it below throws.
    if (status) status(reply);
    // Acceptance is a JSON string, so the quotes are part of the compared text. Anything else is
    // parsed as an object.
    if (reply == "\"ok\"") {
      auto list = Client->UserInventoriesList();
      Client->UserInventoriesItemList();
      OnInternalPurchase.Raise(list);
      RefreshingInventory.Raise(list);
      return;
    }
    auto parsed = FromJson<InternalPurchaseResponse>(reply);
    // Only a short balance has an event; other refusals reach the caller through the status
    // callback alone.
    if (IsError(parsed.status) && parsed.code == "insufficient_balance") OnInternalPurchaseFailed.Raise();
  });
}

void OrvaneApiManager::RefreshChipsAndGems() {
  Guard("currency refresh", [&] {
    auto inventories = Client->UserInventoriesList();
    auto items = Client->UserInventoriesItemList();
    // Both lists are fetched before this test, so the requests go out even when nobody is
    // subscribed.
    if (!RefreshingInventory.HasSubscribers()) return;
    RefreshingInventory.Raise(inventories);
    // Asked again because a subscriber may have unsubscribed while handling the first list.
    // Subscribers that stay are called twice, once per list.
    if (RefreshingInventory.HasSubscribers()) RefreshingInventory.Raise(items);
  });
}

void OrvaneApiManager::RefreshDeck() {
  Guard("card catalog", [&] { Client->GetCardsCatalog(); });
}

}  // namespace Orvane::Realtime
