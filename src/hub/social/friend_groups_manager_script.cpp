#include "hub/social/friend_groups_manager_script.h"

#include "foundation/theme/theme.h"
#include "hub/common/hub_common.h"
#include "platform/rest/orvane_api_manager.h"

namespace hub {

using namespace engine;
using Orvane::Realtime::FriendGroupItem;
using Orvane::Realtime::FriendGroupMemberItem;
using Orvane::Realtime::MemberStatus;
using Orvane::Realtime::OrvaneApiManager;

Ref<FriendGroupsManagerScript> FriendGroupsManagerScript::Instance;

namespace {
void Show(const Ref<Node>& node, bool shown) {
  if (node && node->ActiveSelf() != shown) node->SetActive(shown);
}
void ShowText(const Ref<ui::Text>& text, bool shown) {
  if (text && text->node().ActiveSelf() != shown) text->node().SetActive(shown);
}
void Set(const Ref<ui::Text>& text, std::string value) {
  if (text) text->text = std::move(value);
}
void Clear(const Ref<ui::InputField>& field) {
  if (field) field->SetValue("");
}
bool Refused(const std::string& status) { return status == Orvane::Realtime::kErrorStatus; }
}  // namespace

// --- Rows and lists
// ------------------------------------------------------------------------------------------

void FriendGroupItemScript::Setup(const FriendGroupItem* entry, FriendGroupScrollList& list) {
  List = Ref<FriendGroupScrollList>(list);
  isEmpty = !entry;
  for (const auto* t : {&Name_1, &Description_1, &Name, &Description}) ShowText(*t, !isEmpty);
  Show(InfoBtn, !isEmpty);
  ShowText(Message, isEmpty);
  if (!entry) {
    Item.reset();
    Set(Message, "No Groups found..");
    return;
  }
  Item = *entry;
  node().name = entry->name;
  Set(Name, entry->name);
  // The second line shows the group's id.
  Set(Description, entry->id);
}

void FriendGroupItemScript::HandleInfoBtn() {
  if (FriendGroupsManagerScript::Instance && Item)
    FriendGroupsManagerScript::Instance->FriendGroup_ShowInfo(*Item);
}

void FriendGroupScrollList::RefreshDisplay() {
  ReturnRows(contentPanel.Get(), pool.Get());
  auto make = [this](const FriendGroupItem* entry) {
    if (auto* row = TakeRow<FriendGroupItemScript>(contentPanel.Get(), pool.Get())) row->Setup(entry, *this);
  };
  if (!FGroupList) {
    make(nullptr);
    return;
  }
  for (const auto& group : *FGroupList) make(&group);
}

void FriendGroupMemberItemScript::Setup(const FriendGroupMemberItem* entry,
                                        FriendGroupMemberScrollList& list) {
  scrollList = Ref<FriendGroupMemberScrollList>(list);
  empty = !entry;
  if (Image) Show(Ref<Node>(Image->node()), !empty);
  ShowText(Handle, !empty);
  ShowText(Name, !empty);
  Show(ActionBtn, !empty);
  ShowText(Message, empty);
  if (!entry) {
    item.reset();
    Set(Message, "No data...");
    return;
  }
  item = *entry;
  node().name = entry->handle;
  Set(Name, entry->name + (entry->role == MemberStatus::Admin ? " (Admin)" : ""));
  Set(Handle, entry->handle);
  if (entry->role == MemberStatus::Self || entry->role == MemberStatus::SelfAdmin) Show(ActionBtn, false);
}

void FriendGroupMemberItemScript::HandleActionsBtn() {
  if (scrollList && item) scrollList->ShowMemberActions(*item);
}

void FriendGroupMemberScrollList::OnStart() {
  if (!MemberList) {
    DisplayMode = ViewMode::Member;
    Set(ListName, "Members List");
    RefreshDisplay();
  }
}

void FriendGroupMemberScrollList::Setup(const std::optional<std::vector<FriendGroupMemberItem>>& list,
                                        ViewMode mode) {
  if (list) {
    MemberList.emplace();
    for (const auto& m : *list)
      if (m.role == MemberStatus::Member || m.role == MemberStatus::Admin) MemberList->push_back(m);
  } else {
    MemberList.reset();
  }
  DisplayMode = mode;
  Set(ListName, "Members List");
  RefreshDisplay();
}

void FriendGroupMemberScrollList::RefreshDisplay() {
  // The member list keeps each row where it was placed.
  ReturnRows(contentPanel.Get(), FgroupObjectPool.Get());
  auto make = [this](const FriendGroupMemberItem* entry) {
    if (auto* row = TakeRow<FriendGroupMemberItemScript>(contentPanel.Get(), FgroupObjectPool.Get(), true))
      row->Setup(entry, *this);
  };
  if (!MemberList) {
    make(nullptr);
    return;
  }
  if (DisplayMode != ViewMode::Member) return;
  for (const auto& m : *MemberList) make(&m);
}

void FriendGroupMemberScrollList::ShowActions() { Show(GroupActionsPanel, true); }

void FriendGroupMemberScrollList::HandleEditGroupBtn() { Show(GroupActionsPanel, false); }

void FriendGroupMemberScrollList::ShowMembers() {
  DisplayMode = ViewMode::Member;
  RefreshDisplay();
}

// --- The screen --------------------------------------------------------------------------------------------

void FriendGroupsManagerScript::OnCreate() {
  Instance = Ref<FriendGroupsManagerScript>(*this);
  auto* facade = OrvaneApiManager::Instance.Get();
  if (!facade) return;
  Ref<FriendGroupsManagerScript> self(*this);
  facade->OnCreateFriendGroups.Add([self](const Orvane::Realtime::FriendGroups& r) {
    if (self) self->OnCreateFriendGroups(r);
  });
  facade->OnGetListOfFriendsGroups.Add([self](const Orvane::Realtime::FriendGroupItemList& l) {
    if (self) self->OnGetListOfFriendsGroups(l);
  });
  facade->OnAddFriendToFriendGroupSuccess.Add([self](const Orvane::Realtime::AddMember& r) {
    if (self) self->OnAddFriend(r);
  });
  facade->OnAddFriendToFriendGroupError.Add([self](const Orvane::Realtime::AddMember& r) {
    if (self) self->OnAddFriend(r);
  });
  facade->OnFriendGroupNameUpadate.Add([self](const FriendGroupItem& r) {
    if (self) self->OnFriendGroupNameUpdate(r);
  });
  facade->OnGetFriendGroupInfo.Add([self](const Orvane::Realtime::FriendGroupResponse& r) {
    if (self) self->OnGetFriendGroupInfo(r);
  });
}

void FriendGroupsManagerScript::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

void FriendGroupsManagerScript::OnEnable() {
  FG_ShowUserFriendsGroups();
  for (const auto* f : {&newFGName, &newFGDescription, &FriendIdToAddToGroups}) Clear(*f);
  Clear(UpdateName);
  for (const auto* t : {&fgCreateStatus, &fgAddFriendStatus, &fgUpdateNameStatus}) Set(*t, "");
}

void FriendGroupsManagerScript::Open() {
  Show(panel, true);
  OpenFriendsListPanel();
}

void FriendGroupsManagerScript::FG_ShowUserFriendsGroups() {
  if (OrvaneApiManager::Instance)
    TolerateUnreadableReply("friend groups", [] { OrvaneApiManager::Instance->ListOfUserFriendsGroups(); });
}

void FriendGroupsManagerScript::FG_CreateFriendsGroup() {
  if (!newFGName || !newFGDescription || newFGName->Value().empty() || newFGDescription->Value().empty()) {
    Set(fgCreateStatus, "Fields cannot be empty");
    return;
  }
  Set(fgCreateStatus, "");
  if (OrvaneApiManager::Instance)
    OrvaneApiManager::Instance->CreateFriendsGroup(newFGName->Value(), newFGDescription->Value());
}

void FriendGroupsManagerScript::FriendGroup_ShowInfo(const FriendGroupItem& group) {
  GroupItem = group;
  Show(FriendsGroupInfoPanel, true);
  Set(FriendsGroupInfoTitleText, group.name);
  if (OrvaneApiManager::Instance)
    TolerateUnreadableReply("friend group",
                            [&] { OrvaneApiManager::Instance->GetFriendGroupInfo(group.id); });
}

void FriendGroupsManagerScript::AddFriendsToFriendsGroup() {
  if (!GroupItem || GroupItem->id.empty() || !FriendIdToAddToGroups || FriendIdToAddToGroups->Value().empty())
    return;
  if (OrvaneApiManager::Instance)
    OrvaneApiManager::Instance->AddFriendToFG(GroupItem->id, FriendIdToAddToGroups->Value());
}

void FriendGroupsManagerScript::UpdateFriendGroup() {
  if (!GroupItem || !UpdateName || UpdateName->Value().empty()) {
    Set(fgUpdateNameStatus, "Field cannot be empty");
    return;
  }
  if (!OrvaneApiManager::Instance) return;
  nameBeforeRename_ = GroupItem->name;
  OrvaneApiManager::Instance->UpdateFriendGroupName(*GroupItem, UpdateName->Value());
  // No reply came (the request failed): the group keeps its name.
  if (nameBeforeRename_) {
    GroupItem->name = *nameBeforeRename_;
    nameBeforeRename_.reset();
  }
}

void FriendGroupsManagerScript::DeleteFriendsGroup() {
  auto* facade = OrvaneApiManager::Instance.Get();
  if (!GroupItem || !facade || !facade->Client) return;
  OrvaneApiManager::Guard("delete a friend group",
                          [&] { facade->Client->DeleteFriendsGroup(GroupItem->id); });
}

void FriendGroupsManagerScript::CloseFriendsGroupPanel() { Show(panel, false); }

void FriendGroupsManagerScript::CloseInfoPanel() { Show(FriendsGroupInfoPanel, false); }

void FriendGroupsManagerScript::OpenFriendsListPanel() {
  Show(FriendsGroupPanel, true);
  Show(AddFriendsGroupPanel, false);
  if (FriendsGroupPanelBtn) theme::SetTabSelected(*FriendsGroupPanelBtn, true);
  if (AddFriendsGroupPanelBtn) theme::SetTabSelected(*AddFriendsGroupPanelBtn, false);
}

void FriendGroupsManagerScript::OpenAddFriendsPanel() {
  Show(FriendsGroupPanel, false);
  Show(AddFriendsGroupPanel, true);
  if (FriendsGroupPanelBtn) theme::SetTabSelected(*FriendsGroupPanelBtn, false);
  if (AddFriendsGroupPanelBtn) theme::SetTabSelected(*AddFriendsGroupPanelBtn, true);
}

void FriendGroupsManagerScript::OnCreateFriendGroups(const Orvane::Realtime::FriendGroups& reply) {
  // A refusal comes back without the group: it is not reported as made.
  if (reply.name.empty()) {
    Set(fgCreateStatus, "Group not created");
    return;
  }
  Clear(newFGName);
  Clear(newFGDescription);
  Set(fgCreateStatus, reply.name + " Group Created Successfully");
  FG_ShowUserFriendsGroups();
}

void FriendGroupsManagerScript::OnGetListOfFriendsGroups(const Orvane::Realtime::FriendGroupItemList& list) {
  if (!FGroupList) return;
  if (list.List.empty())
    FGroupList->FGroupList.reset();
  else
    FGroupList->FGroupList = list.List;
  FGroupList->RefreshDisplay();
}

void FriendGroupsManagerScript::OnAddFriend(const Orvane::Realtime::AddMember& reply) {
  Clear(FriendIdToAddToGroups);
  Set(fgAddFriendStatus, reply.msg);
}

void FriendGroupsManagerScript::OnFriendGroupNameUpdate(const FriendGroupItem& reply) {
  if (Refused(reply.status) || reply.name.empty()) {
    // The platform kept the old name; so does the held group.
    if (GroupItem && nameBeforeRename_) GroupItem->name = *nameBeforeRename_;
    nameBeforeRename_.reset();
    Set(fgUpdateNameStatus, reply.msg.empty() ? std::string("Group Name not updated") : reply.msg);
    return;
  }
  nameBeforeRename_.reset();
  Set(fgUpdateNameStatus, "Group Name updated successfully");
  Clear(UpdateName);
  Set(FriendsGroupInfoTitleText, reply.name);
}

void FriendGroupsManagerScript::OnGetFriendGroupInfo(const Orvane::Realtime::FriendGroupResponse& reply) {
  Set(FriendsGroupInfoTitleText, reply.info.name);
  GroupItem = reply.info;
  std::vector<FriendGroupMemberItem> members;
  for (const auto& m : reply.members) members.emplace_back(m.handle, m.name, m.id, m.role);
  if (FriendGroupMemberList)
    FriendGroupMemberList->Setup(members, FriendGroupMemberScrollList::ViewMode::Member);
}

}  // namespace hub
