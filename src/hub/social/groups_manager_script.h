/*
 * Holds the components of the groups screen and the state they pass between them.
 * GroupsManagerScript takes the platform's replies and hands the data to two group lists and one
 * member list, each of which fills its rows from a pool. A row keeps a copy of its entry and
 * reports presses to the controller or to its list. In the lists an unset optional means nothing
 * to show and brings up the placeholder row. The references are empty until the screen is built,
 * so the methods test them or pass them to theme helpers.
 */
#pragma once
// The groups screen: the player's platform groups, creating public or private ones, a group's details with
// its members, joining, leaving and adding members, and for a group's admin the member filters (members,
// join requests, blocked) and the admin actions on one member.
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "hub/social/social_lists.h"
#include "platform/rest/records.h"

namespace hub {

// The row types hold references to their lists, which are defined after them.
class GroupScrollList;
class GroupMemberScrollList;

class GroupItemScript final : public engine::Component {
 public:
  // ShowGroupRowParts switches the first four together and Message the other way round, and it
  // finds them by these names.
  engine::Ref<engine::ui::Text> Name_1, Description_1, Name, Description, Message;
  engine::Ref<engine::Node> InfoBtn;
  std::optional<Orvane::Realtime::GroupItem> Item;
  engine::Ref<GroupScrollList> List;
  // Set by ShowGroupRowParts, true while the row is the placeholder.
  bool isEmpty = false;

  void Setup(const Orvane::Realtime::GroupItem* entry, GroupScrollList& list);
  void HandleInfoBtn();
  void HandleJoinBtn();
};

class GroupScrollList final : public engine::Component {
 public:
  // Unset draws the placeholder; a set list draws a row for each entry that passes the filter.
  std::optional<std::vector<Orvane::Realtime::GroupItem>> GroupList;
  engine::Ref<engine::Node> contentPanel;
  engine::Ref<GroupSimpleObjectPool> pool;
  engine::Ref<engine::ui::InputField> Search;
  // The search tab lists the groups it finds whatever the player's role in them.
  bool mineOnly = true;

  void RefreshDisplay();
  void SearchGroupBtn();

 protected:
  // Draws the placeholder at the start if no reply has filled the list by then.
  void OnStart() override { RefreshDisplay(); }
};

class GroupMemberItemScript final : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> Image;
  engine::Ref<engine::ui::Text> Handle, Name, Message;
  engine::Ref<engine::Node> ActionBtn;
  // Unset in the placeholder row; HandleActionsBtn then does nothing.
  std::optional<Orvane::Realtime::MemberItem> Item;
  engine::Ref<GroupMemberScrollList> scrollList;
  bool empty = false;

  void Setup(const Orvane::Realtime::MemberItem* entry, GroupMemberScrollList& list);
  void HandleActionsBtn();
};

class GroupMemberScrollList final : public engine::Component {
 public:
  // The numbers are shared with the filter requests and with the toggles' views, and a view is
  // cast straight to this type, so they must change together.
  enum class ViewMode { Member = 0, Join = 1, Block = 2 };
  // Setup replaces all three at once from a single list of members.
  std::optional<std::vector<Orvane::Realtime::MemberItem>> MemberList, JoinList, BlockedList;
  engine::Ref<engine::Node> contentPanel;
  engine::Ref<engine::Node> ActionsButton, MembersToggle, JoinRequestsToggle, BlockedToggle;
  engine::Ref<engine::Node> GroupActionsPanel, GroupAdminActionsPanel, MemberAdminActionsPanel,
      InvitesAdminActionsPanel, BlockedAdminActionsPanel, GroupUpdatePanel;
  engine::Ref<GroupMemberSimpleObjectPool> groupObjectPool;
  ViewMode DisplayMode = ViewMode::Member;
  // The open group as the player sees it; its role decides whether the admin controls and popups
  // are offered.
  std::optional<Orvane::Realtime::GroupItem> groupInfo;
  // The member an admin last pressed, kept after the popup closes and used by the remove button
  // and MemberAction.
  std::optional<Orvane::Realtime::MemberItem> currentMemberItem;
  // Set by GroupsManagerScript::Open. While it is empty no entry is marked as the player's own.
  std::string SelfHandle;

  void Setup(const std::vector<Orvane::Realtime::MemberItem>& list, ViewMode mode,
             const std::optional<Orvane::Realtime::GroupItem>& group);
  void RefreshDisplay();
  void ShowMemberActions(const Orvane::Realtime::MemberItem& entry);
  void ShowActions();
  void CloseActionPanels();
  void HandleEditGroupBtn();
  void HandleLeaveGroupBtn();
  void HandleDeleteGroupBtn();
  void HandleMemberRemoveBtn();
  void HandleMemberAddBtn() { MemberAction("add"); }
  void HandleMemberBlockBtn() { MemberAction("block"); }
  // Sends the same word as HandleMemberAcceptBtn; the two buttons sit in different popups, one for
  // members and one for join requests.
  void HandleMemberMakeAdminBtn() { MemberAction("approve"); }
  void HandleMemberAcceptBtn() { MemberAction("approve"); }
  void HandleMemberRejectBtn() { MemberAction("reject"); }
  void HandleMemberUnblockBtn() { MemberAction("unblock"); }
  // False as long as no group has been set, so no admin popup opens before the details are loaded.
  bool IsAdmin() const { return groupInfo && groupInfo->role == Orvane::Realtime::GroupStatus::Admin; }
  bool IsMember() const { return groupInfo && groupInfo->role == Orvane::Realtime::GroupStatus::Member; }

 protected:
  void OnStart() override;

 private:
  void MemberAction(const std::string& action);
};

class GroupsManagerScript final : public engine::Component {
 public:
  // How rows and lists reach the controller: set in OnCreate, cleared in OnDestroy.
  static engine::Ref<GroupsManagerScript> Instance;

  engine::Ref<GroupScrollList> GroupList, SearchGroupList;
  engine::Ref<GroupMemberScrollList> GroupMemberList;
  engine::Ref<engine::ui::InputField> NewGroupName, Description;
  // Refreshed from btn_access on each CreateGroup, so a value set elsewhere does not last.
  bool isprivate = false;
  engine::Ref<engine::ui::Toggle> btn_access;
  engine::Ref<engine::ui::Text> GroupInfoTitleText;
  // Comes from the platform's reply in OnGetGroupInfo, not from the row that was pressed.
  std::string Currentgroupid;
  engine::Ref<engine::ui::InputField> memberId;
  engine::Ref<engine::ui::Toggle> MembersToggle, JoinToggle, BlockToggle;
  engine::Ref<engine::ui::Text> CreateGroupStatusMessage, AddMemberToGroupStatusMessage,
      GroupNameChangeStatusMessage;
  engine::Ref<engine::ui::InputField> GroupNameChange;
  engine::Ref<engine::Node> GroupInfoPanel, GroupPanels;
  // Offered only to a player who is not in the open group yet.
  engine::Ref<engine::Node> JoinButton;
  // The open group's record. UpdateGroupName passes it to the client, and HeldRename puts its name
  // back when the rename isn't taken.
  std::optional<Orvane::Realtime::GroupItem> item;
  engine::Ref<engine::Node> GroupsPanel, SearchGroupsPanel, CreateGroupsPanel;
  engine::Ref<engine::ui::Button> GroupsPanelBtn, SearchGroupsPanelBtn, CreateGroupsPanelBtn;

  engine::Ref<engine::Node> panel;
  void Open();

  void ShowUserGroups();
  void ShowAllGroups();
  void CreateGroup();
  void toggleBTn();
  void Group_ShowGroupInfo(const std::string& id);
  void Group_ShowGroupUsersList();
  // One filter (0 members, 1 requests, 2 blocked), for the toggle that was just turned on.
  void Group_ShowGroupUsersList(int view);
  void AddMember();
  void UpdateGroupName();
  void GroupDelete1();
  // Joins the open group.
  void JoinOpenGroup();
  void SearchGroups(const std::string& text);
  void CloseGroupsPanel();
  void CloseGroupInfo();
  void OpenGroupsPanel();
  void OpenSearchGroupsPanel();
  void OpenCreateGroupsPanel();

  void OnGetUserGroupsList(const Orvane::Realtime::GroupItemList& list);
  void OnGetAllGroupsList(const Orvane::Realtime::GroupItemList& list);
  void OnCreateGroup(const Orvane::Realtime::Groups& reply);
  void OnGetGroupInfo(const Orvane::Realtime::GroupResponse& reply);
  void OnGetFilteredGroupMembersList(const Orvane::Realtime::MemberItemList& list, int view);
  void OnAddMember(const Orvane::Realtime::AddMember& reply);
  void OnGroupNameUpdate(const Orvane::Realtime::GroupItem& reply);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void ShowTab(engine::Node* shown);
  // Holds the old name between sending a rename and its reply, so it has to be the same object in
  // UpdateGroupName and OnGroupNameUpdate.
  HeldRename rename_;
};

}  // namespace hub
