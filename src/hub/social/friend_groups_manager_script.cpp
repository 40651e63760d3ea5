/*
 * Runs the friend-groups screen: requests go out through OrvaneApiManager, and the replies reach
 * handlers that OnCreate attaches. A group list reply fills FriendGroupScrollList, whose rows hand
 * the chosen group to FriendGroup_ShowInfo. That method keeps the group in GroupItem and asks for
 * its details; the details reply then replaces GroupItem and fills the member list. Adding a
 * friend, renaming and deleting all work on GroupItem, so a group has to be opened before them.
 */
#include "hub/social/friend_groups_manager_script.h"

#include "foundation/theme/page_parts.h"
#include "foundation/theme/theme.h"
#include "hub/common/hub_common.h"
#include "hub/common/refusals.h"
#include "platform/rest/orvane_api_manager.h"

namespace hub {

using namespace engine;
using Orvane::Realtime::FriendGroupItem;
using Orvane::Realtime::FriendGroupMemberItem;
using Orvane::Realtime::MemberStatus;
using Orvane::Realtime::OrvaneApiManager;

Ref<FriendGroupsManagerScript> FriendGroupsManagerScript::Instance;

// --- Rows and lists
// ------------------------------------------------------------------------------------------

void FriendGroupItemScript::Setup(const FriendGroupItem* entry, FriendGroupScrollList& list) {
  List = Ref<FriendGroupScrollList>(list);
  ShowGroupRowParts(*this, !entry, "No Groups found..");
  if (!entry) {
    // Without an entry this row is the placeholder, and dropping Item makes HandleInfoBtn do
    // nothing on it.
    Item.reset();
    return;
  }
  Item = *entry;
  node().name = entry->name;
  theme::SetText(Name, entry->name);
  theme::SetText(Description, entry->desc);
}

void FriendGroupItemScript::HandleInfoBtn() {
  if (FriendGroupsManagerScript::Instance && Item)
    FriendGroupsManagerScript::Instance->FriendGroup_ShowInfo(*Item);
}

void FriendGroupScrollList::RefreshDisplay() {
  // A list without a value is passed as null rather than as an empty vector; a null entry is what
  // makes Setup show the placeholder text.
  RebuildRows<FriendGroupItemScript>(*this, contentPanel.Get(), pool.Get(),
                                     FGroupList ? &*FGroupList : nullptr);
}

void FriendGroupMemberItemScript::Setup(const FriendGroupMemberItem* entry,
                                        FriendGroupMemberScrollList& list) {
  scrollList = Ref<FriendGroupMemberScrollList>(list);
  item = entry ? std::optional(*entry) : std::nullopt;
  FillMemberRow(*this, entry);
}

void FriendGroupMemberItemScript::HandleActionsBtn() {
  if (scrollList && item) scrollList->ShowMemberActions(*item);
}

void FriendGroupMemberScrollList::OnStart() {
  // Setup may have stored a list before this component starts; the test keeps that list from being
  // drawn a second time.
  if (!MemberList) {
    DisplayMode = ViewMode::Member;
    theme::SetText(ListName, "Members List");
    RefreshDisplay();
  }
}

void FriendGroupMemberScrollList::Setup(const std::optional<std::vector<FriendGroupMemberItem>>& list,
                                        ViewMode mode) {
  if (list) {
    MemberList.emplace();
    // Other roles are dropped: an Admin, a Member and an entry with a third role leave two records
    // in MemberList.
    for (const auto& m : *list)
      if (m.role == MemberStatus::Member || m.role == MemberStatus::Admin) MemberList->push_back(m);
  } else {
    MemberList.reset();
  }
  DisplayMode = mode;
  theme::SetText(ListName, "Members List");
  RefreshDisplay();
}

void FriendGroupMemberScrollList::RefreshDisplay() {
  // Rows only in the members view; the member list keeps each row where it was placed.
  static const std::vector<FriendGroupMemberItem> kNone;
  // Null stands for no member list, while kNone stands for a list that is loaded but not shown in
  // this view. With five members and DisplayMode at Join, shown points to kNone; ShowMembers
  // brings the five back without a new request.
  const std::vector<FriendGroupMemberItem>* shown = !MemberList                       ? nullptr
                                                    : DisplayMode == ViewMode::Member ? &*MemberList
                                                                                      : &kNone;
  RebuildRows<FriendGroupMemberItemScript>(*this, contentPanel.Get(), FgroupObjectPool.Get(), shown, {},
                                           true);
}

void FriendGroupMemberScrollList::ShowActions() { theme::SetShown(GroupActionsPanel, true); }

void FriendGroupMemberScrollList::HandleEditGroupBtn() { theme::SetShown(GroupActionsPanel, false); }

void FriendGroupMemberScrollList::ShowMembers() {
  DisplayMode = ViewMode::Member;
  RefreshDisplay();
}

// --- The screen --------------------------------------------------------------------------------------------

void FriendGroupsManagerScript::OnCreate() {
  // Set before the facade test, so group rows can reach the screen even when there is no facade to
  // attach to.
  Instance = Ref<FriendGroupsManagerScript>(*this);
  auto* facade = OrvaneApiManager::Instance.Get();
  if (!facade) return;
  facade->OnCreateFriendGroups.Add(
      *this, [this](const Orvane::Realtime::FriendGroups& r) { OnCreateFriendGroups(r); });
  facade->OnGetListOfFriendsGroups.Add(
      *this, [this](const Orvane::Realtime::FriendGroupItemList& l) { OnGetListOfFriendsGroups(l); });
  // Success and error share one handler, which shows the server's message either way.
  facade->OnAddFriendToFriendGroupSuccess.Add(
      *this, [this](const Orvane::Realtime::AddMember& r) { OnAddFriend(r); });
  facade->OnAddFriendToFriendGroupError.Add(*this,
                                            [this](const Orvane::Realtime::AddMember& r) { OnAddFriend(r); });
  facade->OnFriendGroupNameUpadate.Add(*this,
                                       [this](const FriendGroupItem& r) { OnFriendGroupNameUpdate(r); });
  facade->OnGetFriendGroupInfo.Add(
      *this, [this](const Orvane::Realtime::FriendGroupResponse& r) { OnGetFriendGroupInfo(r); });
}

void FriendGroupsManagerScript::OnDestroy() {
  // A newer screen may already have taken Instance; the comparison keeps this one from clearing
  // it.
  if (Instance.Get() == this) Instance = nullptr;
}

void FriendGroupsManagerScript::OnEnable() {
  FG_ShowUserFriendsGroups();
  for (const auto* f : {&newFGName, &newFGDescription, &FriendIdToAddToGroups}) theme::ClearInput(*f);
  theme::ClearInput(UpdateName);
  for (const auto* t : {&fgCreateStatus, &fgAddFriendStatus, &fgUpdateNameStatus}) theme::SetText(*t, "");
}

void FriendGroupsManagerScript::Open() {
  theme::SetShown(panel, true);
  OpenFriendsListPanel();
}

void FriendGroupsManagerScript::FG_ShowUserFriendsGroups() {
  if (OrvaneApiManager::Instance)
    TolerateUnreadableReply("friend groups", [] { OrvaneApiManager::Instance->ListOfUserFriendsGroups(); });
}

// Nothing is sent unless both fields hold text: the name "Raid" with an empty description only
// sets the error line. The typed text stays in place until OnCreateFriendGroups sees a success.
void FriendGroupsManagerScript::FG_CreateFriendsGroup() {
  if (!newFGName || !newFGDescription || newFGName->Value().empty() || newFGDescription->Value().empty()) {
    theme::SetText(fgCreateStatus, "Fields cannot be empty");
    return;
  }
  theme::SetText(fgCreateStatus, "");
  if (OrvaneApiManager::Instance)
    OrvaneApiManager::Instance->CreateFriendsGroup(newFGName->Value(), newFGDescription->Value());
}

void FriendGroupsManagerScript::FriendGroup_ShowInfo(const FriendGroupItem& group) {
  // Stored before the request, so the other actions can already use the listed id. The title
  // likewise shows the listed name until OnGetFriendGroupInfo replaces both.
  GroupItem = group;
  theme::SetShown(FriendsGroupInfoPanel, true);
  theme::SetText(FriendsGroupInfoTitleText, group.name);
  if (OrvaneApiManager::Instance) {
    TolerateUnreadableReply("friend group",
                            [&] { OrvaneApiManager::Instance->GetFriendGroupInfo(group.id); });
  }
}

void FriendGroupsManagerScript::AddFriendsToFriendsGroup() {
  if (!GroupItem || GroupItem->id.empty() || !FriendIdToAddToGroups || FriendIdToAddToGroups->Value().empty())
    return;
  if (OrvaneApiManager::Instance)
    OrvaneApiManager::Instance->AddFriendToFG(GroupItem->id, FriendIdToAddToGroups->Value());
}

void FriendGroupsManagerScript::UpdateFriendGroup() {
  if (!GroupItem || !UpdateName || UpdateName->Value().empty()) {
    theme::SetText(fgUpdateNameStatus, "Field cannot be empty");
    return;
  }
  if (!OrvaneApiManager::Instance) return;
  // The present name is handed over with the request, and OnFriendGroupNameUpdate finishes the
  // exchange through the same rename_.
  rename_.Send(GroupItem->name,
               [&] { OrvaneApiManager::Instance->UpdateFriendGroupName(*GroupItem, UpdateName->Value()); });
}

void FriendGroupsManagerScript::DeleteFriendsGroup() {
  auto* facade = OrvaneApiManager::Instance.Get();
  if (!GroupItem || !facade || !facade->Client) return;
  OrvaneApiManager::Guard("delete a friend group",
                          [&] { facade->Client->DeleteFriendsGroup(GroupItem->id); });
}

void FriendGroupsManagerScript::CloseFriendsGroupPanel() { theme::SetShown(panel, false); }

void FriendGroupsManagerScript::CloseInfoPanel() { theme::SetShown(FriendsGroupInfoPanel, false); }

// Shows one tab and hides the other in one step. OpenAddFriendsPanel is its mirror image, so a new
// tab would have to be handled in both.
void FriendGroupsManagerScript::OpenFriendsListPanel() {
  theme::SetShown(FriendsGroupPanel, true);
  theme::SetShown(AddFriendsGroupPanel, false);
  if (FriendsGroupPanelBtn) theme::SetTabSelected(*FriendsGroupPanelBtn, true);
  if (AddFriendsGroupPanelBtn) theme::SetTabSelected(*AddFriendsGroupPanelBtn, false);
}

void FriendGroupsManagerScript::OpenAddFriendsPanel() {
  theme::SetShown(FriendsGroupPanel, false);
  theme::SetShown(AddFriendsGroupPanel, true);
  if (FriendsGroupPanelBtn) theme::SetTabSelected(*FriendsGroupPanelBtn, false);
  if (AddFriendsGroupPanelBtn) theme::SetTabSelected(*AddFriendsGroupPanelBtn, true);
}

void FriendGroupsManagerScript::OnCreateFriendGroups(const Orvane::Realtime::FriendGroups& reply) {
  // A refusal comes back without the group: it is not reported as made.
  if (reply.name.empty()) {
    theme::SetText(fgCreateStatus, "Group not created. " + RefusalText("", reply.msg, "Please try again"));
    return;
  }
  // Only a success clears the fields, so after a refusal the player can edit and send again. The
  // list is then fetched anew, because this reply does not touch FGroupList.
  theme::ClearInput(newFGName);
  theme::ClearInput(newFGDescription);
  theme::SetText(fgCreateStatus, reply.name + " Group Created Successfully");
  FG_ShowUserFriendsGroups();
}

void FriendGroupsManagerScript::OnGetListOfFriendsGroups(const Orvane::Realtime::FriendGroupItemList& list) {
  if (!FGroupList) return;
  if (list.List.empty()) {
    // An empty reply is stored as no value, so RefreshDisplay passes null, the case that
    // FriendGroupItemScript::Setup shows as "No Groups found..".
    FGroupList->FGroupList.reset();
  } else {
    FGroupList->FGroupList = list.List;
  }
  FGroupList->RefreshDisplay();
}

void FriendGroupsManagerScript::OnAddFriend(const Orvane::Realtime::AddMember& reply) {
  theme::ClearInput(FriendIdToAddToGroups);
  theme::SetText(fgAddFriendStatus, reply.msg);
}

void FriendGroupsManagerScript::OnFriendGroupNameUpdate(const FriendGroupItem& reply) {
  // An empty name counts as a refusal even when the status is not kErrorStatus. The stored name
  // goes in by pointer, null when no group is held.
  rename_.ShowReply(reply.status == Orvane::Realtime::kErrorStatus || reply.name.empty(), reply.msg,
                    reply.name, GroupItem ? &GroupItem->name : nullptr, fgUpdateNameStatus, UpdateName,
                    FriendsGroupInfoTitleText);
}

void FriendGroupsManagerScript::OnGetFriendGroupInfo(const Orvane::Realtime::FriendGroupResponse& reply) {
  theme::SetText(FriendsGroupInfoTitleText, reply.info.name);
  // From here on, adding, renaming and deleting use the id and name from the reply, not those of
  // the row.
  GroupItem = reply.info;
  std::vector<FriendGroupMemberItem> members;
  members.reserve(reply.members.size());
  // The arguments are positional: handle, name, id, role. The role has to come through, because
  // Setup filters on it.
  for (const auto& m : reply.members) members.emplace_back(m.handle, m.name, m.id, m.role);
  if (FriendGroupMemberList)
    FriendGroupMemberList->Setup(members, FriendGroupMemberScrollList::ViewMode::Member);
}

}  // namespace hub
