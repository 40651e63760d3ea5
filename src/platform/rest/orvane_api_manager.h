#pragma once
// The scene component through which screens use the platform's REST API: one blocking operation per platform
// operation, reporting through its events, a reply callback or a game event, before it returns. It also
// carries the token flows of sign-in.
//
// A request that fails in transport ends its operation (no later request, no further event) and is reported
// in one place, the game event OnPlatformRequestFailed, which the hub shows.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "foundation/events/event_manager.h"
#include "platform/multicast.h"
#include "platform/realtime/server_settings.h"
#include "platform/rest/orvane_api_client.h"
#include "platform/rest/records.h"

namespace Orvane::Realtime {

// Raised by GetUserInfo once the signed-in user and their properties have been fetched.
struct OnUserLoggedInEvent : foundation::GameEvent {
  PF_GAME_EVENT(OnUserLoggedInEvent)
  Tessaro::Pitchfall::UserProperties userProperties;
  User UserData;
};

// A platform request got no answer: `operation` names what was being done, `message` why (no secrets).
struct OnPlatformRequestFailed : foundation::GameEvent {
  PF_GAME_EVENT(OnPlatformRequestFailed)
  std::string operation;
  std::string message;
};

class OrvaneApiManager final : public engine::Component {
 public:
  static engine::Ref<OrvaneApiManager> Instance;

  Multicast<const std::string&, const std::string&> OnSignUpSuccess;
  Multicast<const std::string&> OnSignUpError;
  Multicast<const LoginResponse&> OnEmailLoginSuccess;
  Multicast<const std::string&> OnEmailLoginError;
  Multicast<const std::string&> OnRefreshTokenSuccess;
  Multicast<const std::string&> OnRefreshTokenError;
  Multicast<const std::string&> OnAccessTokenSuccess;
  Multicast<const std::string&> OnAccessTokenError;
  Multicast<> OnGoogleLoginSuccess;
  Multicast<const std::string&> OnGoogleLoginError;
  Multicast<> OnFBLoginSuccess;
  Multicast<const std::string&> OnFBLoginError;
  Multicast<const FriendResponse&> OnSendFriendRequestSuccess;
  Multicast<const FriendResponse&> OnSendFriendRequestError;
  Multicast<const FriendsItemList&, const std::string&> OnGetFriendsList;
  Multicast<const User&> OnGetUser;
  Multicast<const GroupItemList&> OnGetUserGroupsList;
  Multicast<const GroupItemList&> OnGetAllGroupsList;
  Multicast<const Groups&> OnCreateGroup;
  Multicast<const GroupResponse&> OnGetGroupInfo;
  Multicast<const MemberItemList&, int> OnGetFilteredGroupMembersList;
  Multicast<const AddMember&> OnAddMemberToGroupSuccess;
  Multicast<const AddMember&> OnAddMemberToGroupError;
  Multicast<const GroupItem&> OnGroupNameUpdate;
  Multicast<const FriendGroups&> OnCreateFriendGroups;
  Multicast<const FriendGroupItemList&> OnGetListOfFriendsGroups;
  Multicast<const AddMember&> OnAddFriendToFriendGroupSuccess;
  Multicast<const AddMember&> OnAddFriendToFriendGroupError;
  Multicast<const FriendGroupItem&> OnFriendGroupNameUpadate;
  Multicast<const FriendGroupResponse&> OnGetFriendGroupInfo;
  Multicast<const UserInventoriesItemList&> OnShowUserInventoriesList;
  Multicast<const UserTransactionsItemList&> OnShowUserTransactionsList;
  Multicast<const CatalogResponse&> OnShowCatalog;
  Multicast<const RedeemResponse&> OnRedeem;
  Multicast<const UserInventoriesItemList&> RefreshingInventory;
  Multicast<const UserInventoriesItemList&> OnInternalPurchase;
  Multicast<> OnInternalPurchaseFailed;
  Multicast<> OnEmailLoginRequired;

  // Set in the scene.
  std::shared_ptr<const OrvaneServerSettings> settings;
  // Made when the component starts; shared with the screens.
  std::shared_ptr<OrvaneApiClient> Client;
  std::optional<Orvane::Session> Session;

  void ConnectToServer();

  void SignUp(const SignUpRequest& request);
  void LoginEmail(const Login& login);
  void RefreshToken();
  void GoogleLogin(const std::string& token);
  void FBLogin(const std::string& token);
  // Raises its event on the frame after the call.
  void GetAccessTokenFromRefreshToken();
  void SendFriendRequest(const std::string& handleid);
  void GetFriendList(const std::string& toggleName);
  void GetUserInfo();
  void ListOfUserGroups();
  void ListOfAllGroups();
  void CreateNewGroup(const std::string& groupName, const std::string& desc, bool isprivate);
  void GetGroupInfo(const std::string& groupId);
  void FilterGroupMemberList(const std::string& groupId, const std::string& filterMode, int viewMode);
  void AddMemberToGroup(const std::string& GroupId, const std::string& memberId);
  void UpdateGroupName(GroupItem& item, const std::string& name);
  void CreateFriendsGroup(const std::string& grpName, const std::string& grpDesc);
  void ListOfUserFriendsGroups();
  void AddFriendToFG(const std::string& groupId, const std::string& friendId);
  void UpdateFriendGroupName(FriendGroupItem& item, const std::string& name);
  void GetFriendGroupInfo(const std::string& groupId);
  void UserInventoryList();
  void UserTransactionsList();
  void Show_Catalog(const std::string& storeid, const std::string& catalogid,
                    const std::function<void(const CatalogResponse&)>& response);
  void Show_Catalog(const std::function<void(const CatalogResponse&)>& response);
  void ShowDailyReward(const std::string& rewardId,
                       const std::function<void(const DailyRewardResponse&)>& response);
  void ClaimDailyReward(const std::string& rewardId,
                        const std::function<void(const ClaimDailyRewardResponse&)>& response);
  void CheckStatusDailyReward(const std::string& rewardId,
                              const std::function<void(const ClaimDailyRewardResponse&)>& response);
  void Redeem(const std::string& code, const std::function<void(const RedeemResponse&)>& redeemResponse);
  void InternalPurchase(const std::string& itemId, const std::function<void(const std::string&)>& status);
  void RefreshChipsAndGems();
  void RefreshDeck();

  // Runs `operation`; a transport failure is logged, raised as OnPlatformRequestFailed and ends it. Returns
  // whether the operation ran to its end.
  static bool Guard(std::string_view operation, const std::function<void()>& body);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Routine AccessTokenFromRT(std::string token);
};

}  // namespace Orvane::Realtime
