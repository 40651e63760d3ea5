/*
 * Pairs each kind of row with the list that builds it, under one controller that talks to the
 * platform. Rows hold a copy of their record and a reference back to their list, and a record
 * without a value marks a placeholder row. A button press in a group row goes to the controller
 * through its static Instance, while one in a member row goes to its own list. The controller
 * writes the lists' data and has them redraw when replies arrive.
 */
#pragma once
// The friend-groups screen: the player's private groupings of friends, creating one, a group's details
// with its members, adding a friend by id, renaming and deleting.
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

// Rows and lists refer to each other, so the lists are declared ahead of the rows.
class FriendGroupScrollList;
class FriendGroupMemberScrollList;

class FriendGroupItemScript final : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> Name_1, Description_1, Name, Description, Message;
  engine::Ref<engine::Node> InfoBtn;
  std::optional<Orvane::Realtime::FriendGroupItem> Item;
  engine::Ref<FriendGroupScrollList> List;
  bool isEmpty = false;

  void Setup(const Orvane::Realtime::FriendGroupItem* entry, FriendGroupScrollList& list);
  void HandleInfoBtn();
};

class FriendGroupScrollList final : public engine::Component {
 public:
  // The controller writes this directly, so a change shows only after RefreshDisplay. No value
  // means there is nothing to list.
  std::optional<std::vector<Orvane::Realtime::FriendGroupItem>> FGroupList;
  engine::Ref<engine::Node> contentPanel;
  engine::Ref<FriendGroupSimpleObjectPool> pool;

  void RefreshDisplay();
};

class FriendGroupMemberItemScript final : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> Image;
  engine::Ref<engine::ui::Text> Handle, Name, Message;
  engine::Ref<engine::Node> ActionBtn;
  std::optional<Orvane::Realtime::FriendGroupMemberItem> item;
  engine::Ref<FriendGroupMemberScrollList> scrollList;
  bool empty = false;

  void Setup(const Orvane::Realtime::FriendGroupMemberItem* entry, FriendGroupMemberScrollList& list);
  void HandleActionsBtn();
};

class FriendGroupMemberScrollList final : public engine::Component {
 public:
  // Only Member shows rows; in the other two modes a loaded list is drawn without any.
  enum class ViewMode { Member = 0, Join = 1, Block = 2 };
  std::optional<std::vector<Orvane::Realtime::FriendGroupMemberItem>> MemberList;
  engine::Ref<engine::Node> contentPanel;
  engine::Ref<engine::ui::Text> ListName;
  engine::Ref<engine::Node> GroupActionsPanel;
  engine::Ref<FriendGroupMemberSimpleObjectPool> FgroupObjectPool;
  ViewMode DisplayMode = ViewMode::Member;
  std::optional<Orvane::Realtime::FriendGroupItem> FgroupInfo;
  std::string SelfHandle;

  void Setup(const std::optional<std::vector<Orvane::Realtime::FriendGroupMemberItem>>& list, ViewMode mode);
  void RefreshDisplay();
  // The record is not used: the same panel opens whichever member's row was pressed.
  void ShowMemberActions(const Orvane::Realtime::FriendGroupMemberItem&) { ShowActions(); }
  void ShowActions();
  void HandleEditGroupBtn();
  void ShowMembers();
  // UserRole holds one role, so an admin does not count as a member in IsMember. Without
  // FgroupInfo both tests are false.
  bool IsAdmin() const { return FgroupInfo && FgroupInfo->UserRole == Orvane::Realtime::MemberStatus::Admin; }
  bool IsMember() const {
    return FgroupInfo && FgroupInfo->UserRole == Orvane::Realtime::MemberStatus::Member;
  }

 protected:
  void OnStart() override;
};

class FriendGroupsManagerScript final : public engine::Component {
 public:
  // Set in OnCreate and cleared in OnDestroy if it still points to the same object. Rows test it
  // before use.
  static engine::Ref<FriendGroupsManagerScript> Instance;

  engine::Ref<FriendGroupScrollList> FGroupList;
  engine::Ref<FriendGroupMemberScrollList> FriendGroupMemberList;
  engine::Ref<engine::ui::InputField> newFGName, newFGDescription, FriendIdToAddToGroups, UpdateName;
  engine::Ref<engine::ui::Text> fgCreateStatus, fgAddFriendStatus, fgUpdateNameStatus,
      FriendsGroupInfoTitleText;
  engine::Ref<engine::Node> FriendsGroupInfoPanel;
  // The group that the details panel is about, first copied from the pressed row and then from the
  // details reply. CloseInfoPanel leaves it in place, so it is not a sign that the panel is open.
  std::optional<Orvane::Realtime::FriendGroupItem> GroupItem;
  engine::Ref<engine::Node> FriendsGroupPanel, AddFriendsGroupPanel;
  engine::Ref<engine::ui::Button> FriendsGroupPanelBtn, AddFriendsGroupPanelBtn;

  engine::Ref<engine::Node> panel;
  void Open();

  void FG_ShowUserFriendsGroups();
  void FG_CreateFriendsGroup();
  void FriendGroup_ShowInfo(const Orvane::Realtime::FriendGroupItem& group);
  void AddFriendsToFriendsGroup();
  void UpdateFriendGroup();
  void DeleteFriendsGroup();
  void CloseFriendsGroupPanel();
  void CloseInfoPanel();
  void OpenFriendsListPanel();
  void OpenAddFriendsPanel();

  void OnCreateFriendGroups(const Orvane::Realtime::FriendGroups& reply);
  void OnGetListOfFriendsGroups(const Orvane::Realtime::FriendGroupItemList& list);
  void OnAddFriend(const Orvane::Realtime::AddMember& reply);
  void OnFriendGroupNameUpdate(const Orvane::Realtime::FriendGroupItem& reply);
  void OnGetFriendGroupInfo(const Orvane::Realtime::FriendGroupResponse& reply);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  // Links a rename request to its later reply: UpdateFriendGroup starts it and
  // OnFriendGroupNameUpdate reports the outcome.
  HeldRename rename_;
};

}  // namespace hub
