/*
 * Sends the player's group requests to the platform and redraws lists, texts and panels from what
 * comes back. Listing, creating, renaming, filtering and adding members go through the
 * OrvaneApiManager facade and are answered in the listeners that OnCreate adds; searching,
 * joining, leaving, deleting and the member actions call the facade's client directly. The
 * handlers store the data in the lists, and RebuildRows makes the rows from it. OnGetGroupInfo
 * sets Currentgroupid and item, which the join, member and rename steps work on, so a group's
 * details have to be loaded before those steps.
 */
#include "hub/social/groups_manager_script.h"

#include "foundation/theme/page_parts.h"
#include "foundation/theme/theme.h"
#include "hub/common/hub_common.h"
#include "hub/common/refusals.h"
#include "platform/rest/orvane_api_manager.h"

namespace hub {

using namespace engine;
using Orvane::Realtime::GroupItem;
using Orvane::Realtime::GroupStatus;
using Orvane::Realtime::MemberItem;
using Orvane::Realtime::MemberStatus;
using Orvane::Realtime::OrvaneApiManager;

Ref<GroupsManagerScript> GroupsManagerScript::Instance;

namespace {
// An unassigned field reads as an empty one, so the empty checks in CreateGroup and
// UpdateGroupName cover both cases.
std::string ValueOf(const Ref<ui::InputField>& field) { return field ? field->Value() : std::string(); }
// Gives null when there is no facade and also when the facade has no client, so a caller needs a
// single test before a direct call.
Orvane::Realtime::OrvaneApiClient* ClientOf() {
  auto* facade = OrvaneApiManager::Instance.Get();
  return facade ? facade->Client.get() : nullptr;
}
}  // namespace

// --- Group rows
// ----------------------------------------------------------------------------------------------

void GroupItemScript::Setup(const GroupItem* entry, GroupScrollList& list) {
  List = Ref<GroupScrollList>(list);
  ShowGroupRowParts(*this, !entry, "No Groups found");
  if (!entry) {
    // Rows are pooled and reused: without the reset HandleInfoBtn could still open the group this
    // row showed before.
    Item.reset();
    return;
  }
  // The row holds its own copy, so it does not depend on the list's vector, which the next reply
  // replaces.
  Item = *entry;
  node().name = entry->name;
  theme::SetText(Name, entry->name);
  theme::SetText(Description, entry->desc);
}

void GroupItemScript::HandleInfoBtn() {
  if (GroupsManagerScript::Instance && Item) GroupsManagerScript::Instance->Group_ShowGroupInfo(Item->id);
}

void GroupItemScript::HandleJoinBtn() {
  // Whichever row holds the button, it joins the open group.
  if (auto* screen = GroupsManagerScript::Instance.Get()) screen->JoinOpenGroup();
}

void GroupScrollList::RefreshDisplay() {
  // Groups in which the player is neither admin nor member, such as one with a join request still
  // open, are left out of the player's own list.
  std::function<bool(const GroupItem&)> mine = [](const GroupItem& group) {
    return group.role == GroupStatus::Admin || group.role == GroupStatus::Member;
  };
  // A null entries pointer is what brings up the placeholder; the filter runs later, on each
  // entry. Passing nullptr for the filter gives an empty function, which RebuildRows takes as
  // keeping all entries.
  RebuildRows<GroupItemScript>(*this, contentPanel.Get(), pool.Get(), GroupList ? &*GroupList : nullptr,
                               mineOnly ? mine : nullptr);
}

void GroupScrollList::SearchGroupBtn() {
  if (Search && GroupsManagerScript::Instance) GroupsManagerScript::Instance->SearchGroups(Search->Value());
}

// --- Member rows
// ---------------------------------------------------------------------------------------------

void GroupMemberItemScript::Setup(const MemberItem* entry, GroupMemberScrollList& list) {
  scrollList = Ref<GroupMemberScrollList>(list);
  // Cleared for the placeholder, so a reused row has no member left for HandleActionsBtn to act
  // on.
  Item = entry ? std::optional(*entry) : std::nullopt;
  FillMemberRow(*this, entry);
}

void GroupMemberItemScript::HandleActionsBtn() {
  if (scrollList && Item) scrollList->ShowMemberActions(*Item);
}

// If Setup has already run, its rows are in place and are not built twice; otherwise this draws
// the placeholder until a reply comes.
void GroupMemberScrollList::OnStart() {
  if (!MemberList) RefreshDisplay();
}

// Marks the player's own entry, sorts the entries by role into the three lists and draws the one
// that mode names. With SelfHandle "ann" and the entries ann (Admin), bob (Member) and cy (Join),
// MemberList gets "ann (You)" as SelfAdmin and bob, JoinList gets cy, and BlockedList is set but
// empty.
void GroupMemberScrollList::Setup(const std::vector<MemberItem>& list, ViewMode mode,
                                  const std::optional<GroupItem>& group) {
  groupInfo = group;
  std::vector<MemberItem> entries = list;
  for (auto& m : entries) {
    // An empty SelfHandle means the player is not known; without this test an entry with an empty
    // handle would be marked as the player.
    if (!SelfHandle.empty() && m.handle == SelfHandle) {
      m.name += " (You)";
      // The Self roles make FillMemberRow hide the actions button. SelfAdmin also differs from
      // Admin there, so the player's own name gets " (You)" but no " (Admin)" after it.
      if (m.role == MemberStatus::Admin) m.role = MemberStatus::SelfAdmin;
      if (m.role == MemberStatus::Member) m.role = MemberStatus::Self;
      break;
    }
  }
  // All three are set even when nothing goes into them. RefreshDisplay reads an unset MemberList
  // as nothing loaded and shows the placeholder, while a set but empty list gives no rows at all.
  MemberList.emplace();
  JoinList.emplace();
  BlockedList.emplace();
  for (const auto& m : entries) {
    if (m.role == MemberStatus::Member || m.role == MemberStatus::Admin || m.role == MemberStatus::Self ||
        m.role == MemberStatus::SelfAdmin)
      MemberList->push_back(m);
    if (m.role == MemberStatus::Join) JoinList->push_back(m);
    if (m.role == MemberStatus::Block) BlockedList->push_back(m);
  }
  // RefreshDisplay picks its list by DisplayMode, so the mode has to be stored first.
  DisplayMode = mode;
  RefreshDisplay();
  // Only an admin of the group gets the filters for join requests and blocked players.
  if (groupInfo && groupInfo->role == GroupStatus::Admin) {
    for (const auto* n : {&MembersToggle, &JoinRequestsToggle, &BlockedToggle, &ActionsButton})
      theme::SetShown(*n, true);
  } else {
    for (const auto* n : {&MembersToggle, &JoinRequestsToggle, &BlockedToggle}) theme::SetShown(*n, false);
    if (groupInfo && groupInfo->access) theme::SetShown(ActionsButton, true);
  }
}

void GroupMemberScrollList::RefreshDisplay() {
  static const std::vector<MemberItem> kNone;
  const std::optional<std::vector<MemberItem>>& mode = DisplayMode == ViewMode::Member ? MemberList
                                                       : DisplayMode == ViewMode::Join ? JoinList
                                                                                       : BlockedList;
  // MemberList stands for all three lists here, as Setup sets them together. kNone is static
  // because its address is handed on, and it serves a view whose own list is unset.
  const std::vector<MemberItem>* shown = !MemberList ? nullptr : mode ? &*mode : &kNone;
  RebuildRows<GroupMemberItemScript>(*this, contentPanel.Get(), groupObjectPool.Get(), shown);
}

// Chooses the popup by the viewer's role first and the member's second: a viewer who isn't an
// admin gets the general group actions whichever row was pressed.
void GroupMemberScrollList::ShowMemberActions(const MemberItem& entry) {
  if (!IsAdmin()) {
    ShowActions();
    return;
  }
  // The popups' buttons carry no member of their own. HandleMemberRemoveBtn and MemberAction read
  // this copy later, so it must be set before a popup is shown.
  currentMemberItem = entry;
  switch (entry.role) {
    case MemberStatus::Member:
      theme::SetShown(MemberAdminActionsPanel, true);
      break;
    case MemberStatus::Admin:
      theme::SetShown(GroupAdminActionsPanel, true);
      break;
    case MemberStatus::Join:
      theme::SetShown(InvitesAdminActionsPanel, true);
      break;
    case MemberStatus::Block:
      theme::SetShown(BlockedAdminActionsPanel, true);
      break;
    // The player's own entry, Self or SelfAdmin, opens no popup.
    default:
      break;
  }
}

void GroupMemberScrollList::ShowActions() { theme::SetShown(GroupActionsPanel, true); }

// Run when a group's details open and when they close, so that no popup opened for one group stays
// up over another.
void GroupMemberScrollList::CloseActionPanels() {
  for (const auto* p : {&GroupActionsPanel, &GroupAdminActionsPanel, &MemberAdminActionsPanel,
                        &InvitesAdminActionsPanel, &BlockedAdminActionsPanel, &GroupUpdatePanel})
    theme::SetShown(*p, false);
}

void GroupMemberScrollList::HandleEditGroupBtn() {
  theme::SetShown(GroupActionsPanel, false);
  theme::SetShown(GroupUpdatePanel, true);
}

void GroupMemberScrollList::HandleLeaveGroupBtn() {
  theme::SetShown(GroupActionsPanel, false);
  auto* screen = GroupsManagerScript::Instance.Get();
  auto* client = ClientOf();
  if (!screen || !client) return;
  std::string id = screen->Currentgroupid;
  OrvaneApiManager::Guard("leave a group", [&] { client->GActions(id, "leave"); });
}

void GroupMemberScrollList::HandleDeleteGroupBtn() {
  theme::SetShown(GroupAdminActionsPanel, false);
  auto* screen = GroupsManagerScript::Instance.Get();
  auto* client = ClientOf();
  // Currentgroupid is empty until a group's details have been loaded, and then there is nothing to
  // delete.
  if (!screen || !client || screen->Currentgroupid.empty()) return;
  std::string id = screen->Currentgroupid;
  OrvaneApiManager::Guard("delete a group", [&] { client->DeleteGroup(id); });
  theme::SetShown(screen->GroupInfoPanel, false);
  // The list is asked for again instead of dropping the row here, so what it shows is the
  // platform's answer.
  screen->ShowUserGroups();
}

void GroupMemberScrollList::HandleMemberRemoveBtn() {
  auto* screen = GroupsManagerScript::Instance.Get();
  auto* client = ClientOf();
  if (!screen || !client || !currentMemberItem) return;
  std::string group = screen->Currentgroupid, member = currentMemberItem->id;
  OrvaneApiManager::Guard("remove a member", [&] { client->DeleteMemberFromGroup(group, member); });
}

// The shared path of the member buttons: the action word goes to the platform with the open
// group's id and the id, not the handle, of the member last chosen in ShowMemberActions. With no
// member chosen nothing is sent.
void GroupMemberScrollList::MemberAction(const std::string& action) {
  auto* screen = GroupsManagerScript::Instance.Get();
  auto* client = ClientOf();
  if (!screen || !client || !currentMemberItem) return;
  std::string group = screen->Currentgroupid, member = currentMemberItem->id;
  OrvaneApiManager::Guard("member action", [&] { client->GroupMemberActions(group, member, action); });
}

// --- The screen --------------------------------------------------------------------------------------------

void GroupsManagerScript::OnCreate() {
  Instance = Ref<GroupsManagerScript>(*this);
  auto* facade = OrvaneApiManager::Instance.Get();
  if (!facade) return;
  facade->OnGetUserGroupsList.Add(
      *this, [this](const Orvane::Realtime::GroupItemList& l) { OnGetUserGroupsList(l); });
  facade->OnGetAllGroupsList.Add(*this,
                                 [this](const Orvane::Realtime::GroupItemList& l) { OnGetAllGroupsList(l); });
  facade->OnCreateGroup.Add(*this, [this](const Orvane::Realtime::Groups& r) { OnCreateGroup(r); });
  facade->OnGetGroupInfo.Add(*this, [this](const Orvane::Realtime::GroupResponse& r) { OnGetGroupInfo(r); });
  // The view number arrives with the list, so the handler knows which filter a reply belongs to
  // without reading the toggles.
  facade->OnGetFilteredGroupMembersList.Add(*this,
                                            [this](const Orvane::Realtime::MemberItemList& l, int view) {
                                              OnGetFilteredGroupMembersList(l, view);
                                            });
  // Success and error share one handler, since both show the reply's message.
  facade->OnAddMemberToGroupSuccess.Add(*this,
                                        [this](const Orvane::Realtime::AddMember& r) { OnAddMember(r); });
  facade->OnAddMemberToGroupError.Add(*this,
                                      [this](const Orvane::Realtime::AddMember& r) { OnAddMember(r); });
  facade->OnGroupNameUpdate.Add(*this, [this](const GroupItem& r) { OnGroupNameUpdate(r); });
}

void GroupsManagerScript::OnDestroy() {
  // Another screen may have taken Instance since; it is cleared only while it still points here.
  if (Instance.Get() == this) Instance = nullptr;
}

void GroupsManagerScript::OnEnable() {
  theme::ClearInput(memberId);
  ShowUserGroups();
}

// The handle set here is what GroupMemberScrollList::Setup looks for, so it has to be in place
// before a group's details are drawn. The list of groups is asked for in OnEnable, not here.
void GroupsManagerScript::Open() {
  theme::SetShown(panel, true);
  // The signed-in player's own entry is the one with their handle.
  if (auto* client = ClientOf(); client && client->UserData && GroupMemberList)
    GroupMemberList->SelfHandle = client->UserData->handle;
  OpenGroupsPanel();
}

void GroupsManagerScript::ShowUserGroups() {
  theme::ClearInput(NewGroupName);
  theme::ClearInput(Description);
  theme::SetText(CreateGroupStatusMessage, "");
  if (OrvaneApiManager::Instance)
    TolerateUnreadableReply("groups", [] { OrvaneApiManager::Instance->ListOfUserGroups(); });
}

// The answer comes in OnGetAllGroupsList and fills the search tab, not the player's own list.
void GroupsManagerScript::ShowAllGroups() {
  theme::ClearInput(NewGroupName);
  theme::ClearInput(Description);
  theme::SetText(CreateGroupStatusMessage, "");
  if (OrvaneApiManager::Instance)
    TolerateUnreadableReply("groups", [] { OrvaneApiManager::Instance->ListOfAllGroups(); });
}

// Without a toggle the group counts as public.
void GroupsManagerScript::toggleBTn() { isprivate = btn_access && btn_access->IsOn(); }

void GroupsManagerScript::CreateGroup() {
  // The toggle has no listener here; it is read at the moment of the press.
  toggleBTn();
  if (ValueOf(NewGroupName).empty() || ValueOf(Description).empty()) {
    theme::SetText(CreateGroupStatusMessage, "Fields cannot be empty");
    return;
  }
  if (OrvaneApiManager::Instance)
    OrvaneApiManager::Instance->CreateNewGroup(ValueOf(NewGroupName), ValueOf(Description), isprivate);
}

// The popup is shown before the request is made, and OnGetGroupInfo fills it. With an empty id it
// is shown and nothing is asked for.
void GroupsManagerScript::Group_ShowGroupInfo(const std::string& id) {
  theme::SetShown(GroupPanels, true);
  theme::SetShown(GroupInfoPanel, true);
  if (GroupMemberList) GroupMemberList->CloseActionPanels();
  if (!id.empty() && OrvaneApiManager::Instance)
    TolerateUnreadableReply("group", [&] { OrvaneApiManager::Instance->GetGroupInfo(id); });
}

void GroupsManagerScript::Group_ShowGroupUsersList() {
  if (MembersToggle && MembersToggle->IsOn()) {
    Group_ShowGroupUsersList(0);
  } else if (JoinToggle && JoinToggle->IsOn()) {
    Group_ShowGroupUsersList(1);
  } else if (BlockToggle && BlockToggle->IsOn()) {
    Group_ShowGroupUsersList(2);
  }
}

void GroupsManagerScript::Group_ShowGroupUsersList(int view) {
  static const char* const kFilters[] = {"members", "requests", "blocked"};
  // Guards the index into kFilters. View 1, for example, sends "requests" and comes back as
  // ViewMode::Join.
  if (view < 0 || view > 2) return;
  if (OrvaneApiManager::Instance) {
    TolerateUnreadableReply("group members", [&] {
      OrvaneApiManager::Instance->FilterGroupMemberList(Currentgroupid, kFilters[view], view);
    });
  }
}

void GroupsManagerScript::AddMember() {
  if (OrvaneApiManager::Instance)
    OrvaneApiManager::Instance->AddMemberToGroup(Currentgroupid, ValueOf(memberId));
}

void GroupsManagerScript::UpdateGroupName() {
  if (!item || ValueOf(GroupNameChange).empty()) {
    theme::SetText(GroupNameChangeStatusMessage, "Field cannot be empty");
    return;
  }
  if (!OrvaneApiManager::Instance) return;
  // Send keeps item->name while the request runs. Renaming "Reds" to "Blues", it holds "Reds"
  // until OnGroupNameUpdate takes it; if that hasn't happened by the time the call returns, "Reds"
  // is put back.
  rename_.Send(item->name,
               [&] { OrvaneApiManager::Instance->UpdateGroupName(*item, ValueOf(GroupNameChange)); });
}

void GroupsManagerScript::GroupDelete1() {
  auto* client = ClientOf();
  if (!client) return;
  std::string id = Currentgroupid;
  OrvaneApiManager::Guard("delete a group", [&] { client->DeleteGroup(id); });
}

void GroupsManagerScript::JoinOpenGroup() {
  auto* client = ClientOf();
  if (!client) return;
  // The copy keeps the reload below on the group that was joined, even if Currentgroupid changes
  // in between.
  std::string id = Currentgroupid;
  // When Guard reports failure the popup and the list stay as they were.
  if (!OrvaneApiManager::Guard("join a group", [&] { client->GActions(id, "join"); })) return;
  // The player sees the group as it now stands.
  Group_ShowGroupInfo(id);
  ShowUserGroups();
}

void GroupsManagerScript::SearchGroups(const std::string& text) {
  auto* client = ClientOf();
  if (!client) return;
  // Declared outside both wrappers: if either call inside fails, it stays unset and the search
  // counts as finding nothing.
  std::optional<GroupItem> found;
  TolerateUnreadableReply("search groups", [&] {
    OrvaneApiManager::Guard("search groups", [&] {
      // The search finds a group by its name; the group is then read by its id (or the text taken as one).
      Orvane::Realtime::Groups hit = client->SearchGroup(text);
      // If "chess" finds a group with id "42", "42" is read; if it finds none, "chess" itself is
      // tried as an id.
      GroupItem group = client->GetGroup(hit.id.empty() ? text : hit.id);
      if (group.status != Orvane::Realtime::kErrorStatus && !group.id.empty()) found = group;
    });
  });
  // The search tab shows the group found.
  if (!SearchGroupList) return;
  if (found) {
    SearchGroupList->GroupList = std::vector<GroupItem>{*found};
  } else {
    // Unset, not an empty vector: that is what makes the row "No Groups found" appear.
    SearchGroupList->GroupList.reset();
  }
  SearchGroupList->RefreshDisplay();
}

void GroupsManagerScript::CloseGroupsPanel() { theme::SetShown(panel, false); }

void GroupsManagerScript::CloseGroupInfo() {
  // The action popups stand beside the info popup, not inside it, so hiding that one alone would
  // leave them on screen.
  if (GroupMemberList) GroupMemberList->CloseActionPanels();
  theme::SetShown(GroupInfoPanel, false);
}

// Shows the panel whose node was passed and hides the other two; each tab button is marked by the
// same comparison, so panel and mark stay in step.
void GroupsManagerScript::ShowTab(Node* shown) {
  theme::SetShown(GroupsPanel, shown == GroupsPanel.Get());
  theme::SetShown(SearchGroupsPanel, shown == SearchGroupsPanel.Get());
  theme::SetShown(CreateGroupsPanel, shown == CreateGroupsPanel.Get());
  if (GroupsPanelBtn) theme::SetTabSelected(*GroupsPanelBtn, shown == GroupsPanel.Get());
  if (SearchGroupsPanelBtn) theme::SetTabSelected(*SearchGroupsPanelBtn, shown == SearchGroupsPanel.Get());
  if (CreateGroupsPanelBtn) theme::SetTabSelected(*CreateGroupsPanelBtn, shown == CreateGroupsPanel.Get());
}

void GroupsManagerScript::OpenGroupsPanel() { ShowTab(GroupsPanel.Get()); }
void GroupsManagerScript::OpenSearchGroupsPanel() { ShowTab(SearchGroupsPanel.Get()); }
void GroupsManagerScript::OpenCreateGroupsPanel() { ShowTab(CreateGroupsPanel.Get()); }

void GroupsManagerScript::OnGetUserGroupsList(const Orvane::Realtime::GroupItemList& list) {
  if (!GroupList) return;
  if (list.List.empty()) {
    // An empty reply becomes an unset list, so the placeholder is drawn instead of a blank panel.
    GroupList->GroupList.reset();
  } else {
    GroupList->GroupList = list.List;
  }
  GroupList->RefreshDisplay();
}

void GroupsManagerScript::OnGetAllGroupsList(const Orvane::Realtime::GroupItemList& list) {
  if (!SearchGroupList) return;
  if (list.List.empty()) {
    SearchGroupList->GroupList.reset();
  } else {
    SearchGroupList->GroupList = list.List;
  }
  SearchGroupList->RefreshDisplay();
}

void GroupsManagerScript::OnCreateGroup(const Orvane::Realtime::Groups& reply) {
  // A refusal comes back without the group: it is not reported as made.
  if (reply.id.empty() && reply.name.empty()) {
    theme::SetText(CreateGroupStatusMessage,
                   "Group not created. " + RefusalText("", reply.msg, "Please try again"));
    return;
  }
  theme::SetText(CreateGroupStatusMessage, "Created Group Successfully");
  theme::ClearInput(NewGroupName);
  theme::ClearInput(Description);
  // Asked for directly and not through ShowUserGroups, which would wipe the success message just
  // set.
  if (OrvaneApiManager::Instance)
    TolerateUnreadableReply("groups", [] { OrvaneApiManager::Instance->ListOfUserGroups(); });
}

void GroupsManagerScript::OnGetGroupInfo(const Orvane::Realtime::GroupResponse& reply) {
  theme::SetText(GroupInfoTitleText, reply.info.name);
  item = reply.info;
  // The buttons for joining, leaving, deleting, adding and filtering all read this id.
  Currentgroupid = reply.info.id;
  // Join also covers a request already sent, so the button isn't offered a second time while that
  // is open.
  theme::SetShown(JoinButton,
                  reply.info.role != GroupStatus::Admin && reply.info.role != GroupStatus::Member &&
                      reply.info.role != GroupStatus::Join && reply.info.role != GroupStatus::Block);
  std::vector<MemberItem> members;
  members.reserve(reply.members.size());
  for (const auto& m : reply.members) members.emplace_back(m.handle, m.name, m.id, m.role);
  // A freshly loaded group starts in the members view. item is passed along because its role
  // decides which admin controls appear.
  if (GroupMemberList) GroupMemberList->Setup(members, GroupMemberScrollList::ViewMode::Member, item);
}

void GroupsManagerScript::OnGetFilteredGroupMembersList(const Orvane::Realtime::MemberItemList& list,
                                                        int view) {
  if (view < 0 || view > 2 || !GroupMemberList) return;
  // The cast relies on ViewMode numbering its values 0 to 2 as the filters do; the range was
  // checked above.
  GroupMemberList->Setup(list.List, static_cast<GroupMemberScrollList::ViewMode>(view), item);
}

void GroupsManagerScript::OnAddMember(const Orvane::Realtime::AddMember& reply) {
  theme::ClearInput(memberId);
  theme::SetText(AddMemberToGroupStatusMessage, reply.msg);
}

void GroupsManagerScript::OnGroupNameUpdate(const GroupItem& reply) {
  // A reply without a name counts as refused even when its status is not an error, so the title is
  // not set to nothing.
  rename_.ShowReply(reply.status == Orvane::Realtime::kErrorStatus || reply.name.empty(), reply.msg,
                    reply.name, item ? &item->name : nullptr, GroupNameChangeStatusMessage, GroupNameChange,
                    GroupInfoTitleText);
}

}  // namespace hub
