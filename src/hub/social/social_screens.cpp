/*
 * Builds the friends, friend groups and groups screens in code: it makes the nodes, stores
 * references to them in the controllers and lists, and wires the buttons. Each build starts with
 * SocialScreen, which adds the controller to a new page; the tabs, list panels, forms and popups
 * follow, and the page is hidden before it is returned. Rows are not made directly but through
 * templates given to pools, so a list can reuse them. Later steps read references that earlier
 * ones stored, so the order of the build calls matters.
 */
#include "hub/social/social_screens.h"

#include <functional>

#include "engine/scene/listener.h"
#include "foundation/theme/page_parts.h"
#include "foundation/theme/theme.h"
#include "hub/social/friend_groups_manager_script.h"
#include "hub/social/friends_manager_script.h"
#include "hub/social/groups_manager_script.h"

namespace hub {

using namespace engine;

namespace {

// The friends' lists end above the row of links at the foot of their page.
constexpr float kAboveLinks = 192;
// The list of members in a group's popup.
constexpr float kMembersHeight = 520;

// A person or group row: an optional avatar, a name over a second line, a button at the end and the
// placeholder message in place of all of it.
struct RowParts {
  // The pointers refer to parts owned by the row's nodes. image stays null when the row was asked
  // for without an avatar.
  Node* row = nullptr;
  ui::Image* image = nullptr;
  ui::Text *name = nullptr, *second = nullptr, *message = nullptr;
  ui::Button* button = nullptr;
};
// Lays out the parts from left to right. Of the 984 width, 48 goes to the side padding, leaving
// 936. With an avatar, 120 + 520 + 220 for avatar, words and button leaves 76 for two gaps;
// without one, 660 + 220 leaves 56 for a single gap.
RowParts PersonRow(Node& parent, std::string name, bool withImage, std::string buttonName,
                   std::string_view buttonLabel) {
  RowParts parts;
  Node& row = parent.AddChild(std::move(name));
  row.SetSize({984, 168});
  // The height is given twice: as the node's own size and as what a layout above it asks for.
  row.Add<ui::LayoutElement>().preferredHeight = 168;
  auto& bg = row.Add<ui::Image>();
  theme::SetSprite(bg, "UI/PanelDark");
  bg.type = ui::Image::Type::Sliced;
  auto& layout = row.Add<ui::HorizontalLayout>();
  layout.padding = {24, 24, 12, 12};
  layout.spacing = theme::size::Gap;
  layout.childAlignment = ui::TextAnchor::MiddleLeft;
  // Without this the layout would share spare width among the parts instead of keeping their
  // preferred widths.
  layout.childForceExpandWidth = false;
  if (withImage) parts.image = &theme::Avatar(row, "Image", 120);
  Node& words = theme::Column(row, "Words", 0);
  words.Add<ui::LayoutElement>().preferredWidth = withImage ? 520 : 660;
  parts.name = &theme::RowText(words, "Name", withImage ? 520 : 660);
  parts.second = &theme::RowText(words, "Second", withImage ? 520 : 660, theme::color::Muted);
  parts.second->fontSize = theme::size::Small;
  // The placeholder spans the whole row, centred, over the empty places of the others.
  parts.message = &theme::RowText(row, "Message", 900, theme::color::Muted);
  parts.message->alignment = ui::TextAnchor::MiddleCenter;
  // Takes the message out of the horizontal layout, which would otherwise give it a place after
  // the words. RowText must have put a LayoutElement on the node, as the pointer is used untested.
  parts.message->node().Get<ui::LayoutElement>()->ignoreLayout = true;
  parts.message->node().Stretch();
  // Measured against the stretched row: 984 - 48 = 936, the same inner width that the padding of
  // 24 on each side leaves.
  parts.message->node().sizeDelta = {-48, 0};
  // Hidden until a row's Setup shows it for the placeholder.
  parts.message->node().SetActive(false);
  parts.button = &theme::SecondaryButton(row, std::move(buttonName), buttonLabel);
  parts.button->node().Get<ui::LayoutElement>()->preferredWidth = 220;
  parts.row = &row;
  return parts;
}

// A popup of action buttons; returns its content column and hides it.
theme::PopupParts ActionsPopup(Node& parent, std::string name, std::string_view title) {
  auto parts = theme::Popup(parent, std::move(name), title);
  // The close handler outlives this function, so it holds its own reference to the popup and not
  // the local parts.
  Ref<Node> root(*parts.root);
  parts.close->OnClick([root] { theme::SetShown(root, false); });
  // Starts hidden; the list's methods show it when it is needed.
  parts.root->SetActive(false);
  return parts;
}

// The row templates of the two group screens, whose rows have alike parts.
template <class Row>
std::function<Node&(Node&)> GroupRow(std::string name) {
  // Returns a maker, not a row: the pool calls it with the parent for each new row. The name is
  // captured by copy, as the argument is gone by then.
  return [name](Node& p) -> Node& {
    RowParts parts = PersonRow(p, name, false, "HandleInfoBtn", "Open");
    // Row can be any component with these four references and a HandleInfoBtn, which is how friend
    // groups and platform groups share one template.
    auto& row = parts.row->Add<Row>();
    row.Name = Ref<ui::Text>(*parts.name);
    row.Description = Ref<ui::Text>(*parts.second);
    row.Message = Ref<ui::Text>(*parts.message);
    row.InfoBtn = Ref<Node>(parts.button->node());
    // Wired once, when the row is made. A reused row keeps this click, and the entry set by the
    // latest Setup decides what it opens.
    parts.button->OnClick(row, &Row::HandleInfoBtn);
    return *parts.row;
  };
}
template <class Row>
std::function<Node&(Node&)> MemberRow(std::string name) {
  // The same idea as GroupRow, with the second line showing the member's handle, where a group has
  // its description.
  return [name](Node& p) -> Node& {
    RowParts parts = PersonRow(p, name, false, "HandleActionsBtn", "...");
    // Inside a popup's column.
    parts.row->sizeDelta = {792, 168};
    auto& row = parts.row->Add<Row>();
    row.Name = Ref<ui::Text>(*parts.name);
    row.Handle = Ref<ui::Text>(*parts.second);
    row.Message = Ref<ui::Text>(*parts.message);
    row.ActionBtn = Ref<Node>(parts.button->node());
    parts.button->OnClick(row, &Row::HandleActionsBtn);
    return *parts.row;
  };
}

// A social screen's page: the controller, a header whose back button closes it, a hidden holder of the
// row pools and the row of tabs under the header.
struct SocialPage {
  // The pieces the builders go on with. The controller isn't among them: it is read back from page
  // with Get.
  Node* page = nullptr;
  Node* pools = nullptr;
  Node* tabs = nullptr;
};
template <class Screen>
SocialPage SocialScreen(Node& parent, std::string name, std::string_view title, std::string backName,
                        void (Screen::*close)()) {
  SocialPage parts;
  Node& page = theme::Page(parent, std::move(name), theme::kTabbedBackground);
  // Added before the header, whose back button needs the controller to call its close method on.
  auto& screen = page.Add<Screen>();
  // The controller shows and hides its own page through this reference.
  screen.panel = Ref<Node>(page);
  theme::PageHeader(page, title, std::move(backName), screen, close);
  parts.page = &page;
  parts.pools = &page.AddChild("Pools");
  parts.pools->SetActive(false);
  parts.tabs = &theme::TabBar(page, "Tabs", theme::size::FirstTabs);
  return parts;
}

// --- Friends --------------------------------------------------------------------------------------------

// The player's friends, invites and blocked players: a toggle for each over one list.
FriendScrollList& BuildFriendList(Node& page, Node& pools, FriendsManagerScript& friends) {
  // kAboveLinks keeps the foot of the page free for the row of links that BuildFriendsScreen adds.
  Node& listPanel = theme::Fill(page, "FriendsPanel", theme::PageInsets(theme::size::PageBody, kAboveLinks));
  friends.FriendsPanel = Ref<Node>(listPanel);
  Node& toggles = theme::TabBar(listPanel, "Toggles", 0, 0);
  auto& group = toggles.Add<ui::ToggleGroup>();
  auto& friendToggle = theme::TabToggle(toggles, "FriendsToggle", "FRIENDS", &group);
  auto& invitesToggle = theme::TabToggle(toggles, "InvitesToggle", "INVITES", &group);
  auto& blockedToggle = theme::TabToggle(toggles, "BlockedToggle", "BLOCKED", &group);
  // Turned on before the listeners below are added, so the starting state asks for no list.
  friendToggle.SetIsOn(true, false);
  friends.FriendToggle = Ref<ui::Toggle>(friendToggle);
  friends.InvitesToggle = Ref<ui::Toggle>(invitesToggle);
  friends.BlockedToggle = Ref<ui::Toggle>(blockedToggle);
  Ref<FriendsManagerScript> self(friends);
  // A toggle turned on asks for its own list (the one it replaces is still on while it tells).
  for (auto [t, name] :
       {std::pair{&friendToggle, "FriendsToggle"}, std::pair{&invitesToggle, "InvitesToggle"},
        std::pair{&blockedToggle, "BlockedToggle"}}) {
    // The lambda keeps its own string, since it runs long after this loop has ended.
    std::string toggleName = name;
    t->onValueChanged.Add(friends, [self, toggleName](bool on) {
      // Pressing one toggle also turns another off, and that one reports false. Acting only on
      // true gives one request for each press, and self is empty once the controller is gone.
      if (on && self) self->ShowFriendList(toggleName);
    });
  }
  Node& listArea = theme::Fill(listPanel, "FriendListArea", {.top = theme::size::UnderTabBar});
  auto& list = listArea.Add<FriendScrollList>();
  friends.FriendListt = Ref<FriendScrollList>(list);
  // Both fields of the controller refer to the same list.
  friends.FriendList = friends.FriendListt;
  list.contentPanel = Ref<Node>(theme::ScrollList(listArea, "FriendList", 12));
  // The one template here with an avatar, so it is written out in place and not shared with the
  // group screens.
  list.friendObjectPool =
      Ref<FriendObjectPool>(MakePool<FriendObjectPool>(pools, "FriendObjectPool", [](Node& p) -> Node& {
        RowParts parts = PersonRow(p, "FriendItem", true, "FriendItemintoActionNow", "Actions");
        auto& row = parts.row->Add<FriendItemScript>();
        row.Image = Ref<ui::Image>(*parts.image);
        row.Name = Ref<ui::Text>(*parts.name);
        row.Handle = Ref<ui::Text>(*parts.second);
        row.Message = Ref<ui::Text>(*parts.message);
        row.ActionBtn = Ref<Node>(parts.button->node());
        // The avatar's frame goes with the picture in the placeholder.
        row.Dpbg = Ref<Node>(*parts.image->node().Parent());
        parts.button->OnClick(row, &FriendItemScript::FriendItemintoActionNow);
        return *parts.row;
      }));
  // Lets the list ask for its data again without knowing the controller. The lambda holds a plain
  // reference to friends, which is why it is wrapped in WhileAlive for that same object.
  list.refreshList = engine::WhileAlive(friends, [&friends] { friends.ShowFriendList(); });
  return list;
}

// What the player does with a friend, an invite or a blocked player.
void BuildFriendActions(Node& page, FriendScrollList& list) {
  Ref<FriendScrollList> listRef(list);
  auto actions = ActionsPopup(page, "ActionsGroup", "What now?");
  list.ActionsGroup = Ref<Node>(*actions.root);
  list.CloseBtnFriendsPanel = Ref<ui::Button>(*actions.close);
  // One line of the table below: the node's name, its label, the word sent for it, the list's
  // field that receives the button, and whether it gets the danger style.
  struct Action {
    const char* name;
    const char* label;
    const char* action;
    // Points at a member of the list, so the loop can store each button in its own field.
    Ref<ui::Button>* field;
    bool danger;
  };
  for (const Action& a : {Action{"AcceptBtn", "Accept", "accept", &list.AcceptBtn, false},
                          Action{"RejectBtn", "Reject", "reject", &list.RejectBtn, true},
                          Action{"RemoveBtn", "Remove friend", "remove", &list.RemoveBtn, true},
                          Action{"BlockBtn", "Block", "block", &list.BlockBtn, true},
                          Action{"UnblockBtn", "Unblock", "unblock", &list.UnblockBtn, false}}) {
    auto& b = a.danger ? theme::DangerButton(*actions.content, a.name, a.label)
                       : theme::PrimaryButton(*actions.content, a.name, a.label);
    std::string action = a.action;
    // The buttons differ only in the word they pass on: "Remove friend" calls HandleActionBtn with
    // "remove", for example.
    b.OnClick(list, [listRef, action] {
      if (listRef) listRef->HandleActionBtn(action);
    });
    *a.field = Ref<ui::Button>(b);
  }
}

// Adding a friend by handle.
void BuildAddFriend(Node& page, FriendsManagerScript& friends) {
  Node& addPanel =
      theme::Fill(page, "AddFriendsPanel", theme::PageInsets(theme::size::PageBody, kAboveLinks));
  friends.AddFriendsPanel = Ref<Node>(addPanel);
  Node& form = theme::FormAtTop(addPanel, "Add a friend", "AddFriendForm");
  friends.HandleId = Ref<ui::InputField>(theme::Input(form, "HandleId", "Their handle"));
  theme::PrimaryButton(form, "SendFriendRequestM", "Send request")
      .OnClick(friends, &FriendsManagerScript::SendFriendRequestM);
  friends.FStatusText =
      Ref<ui::Text>(theme::Label(form, "FStatusText", "", theme::size::Body, theme::color::Gold));
  friends.FMsgText = Ref<ui::Text>(theme::MutedLabel(form, "FMsgText", ""));
  // The friends list is the panel that stays visible at first.
  addPanel.SetActive(false);
}

}  // namespace

// The list has to exist before its actions popup, which stores the buttons in the list's fields;
// BuildFriendList returns it for that.
FriendsManagerScript& BuildFriendsScreen(Node& parent) {
  SocialPage social = SocialScreen(parent, "FriendsScreen", "FRIENDS", "CloseFriendsPanel",
                                   &FriendsManagerScript::CloseFriendsPanel);
  Node &page = *social.page, &pools = *social.pools, &tabs = *social.tabs;
  // SocialScreen added the controller to this page, so Get finds it and its result is used
  // untested.
  auto& friends = *page.Get<FriendsManagerScript>();
  theme::Tab(tabs, "OpenFriendsListPanel", "MY FRIENDS", friends, &FriendsManagerScript::OpenFriendsListPanel,
             friends.FriendsPanelBtn);
  theme::Tab(tabs, "OpenAddFriendsPanel", "ADD A FRIEND", friends, &FriendsManagerScript::OpenAddFriendsPanel,
             friends.AddFriendsPanelBtn);
  BuildFriendActions(page, BuildFriendList(page, pools, friends));
  BuildAddFriend(page, friends);

  // The player's groupings of friends and the platform's groups.
  Node& more = theme::Row(page, "More");
  // Anchored along the page's bottom edge, so the row follows the page's width.
  more.SetAnchors({0, 0}, {1, 0});
  more.pivot = {0.5f, 0};
  // The width is relative to the page: 96 less, which the centred pivot splits into 48 on each
  // side.
  more.sizeDelta = {-96, 132};
  // Raised by 40, the row of height 132 ends at 172, which leaves 20 below the panels that stop at
  // kAboveLinks, 192.
  more.anchoredPosition = {0, 40};
  theme::SecondaryButton(more, "OnFriendsGroupsBtnClick", "Friend groups");
  theme::SecondaryButton(more, "OnGroupsBtnClick", "Groups");

  // Hidden after everything under it has been built and wired.
  page.SetActive(false);
  return friends;
}

// --- Friend groups ---------------------------------------------------------------------------------------

namespace {

// A friend group's details: its members, adding a friend, renaming and deleting the group.
void BuildFriendGroupInfo(Node& page, Node& pools, FriendGroupsManagerScript& screen) {
  auto info = theme::Popup(page, "FriendsGroupInfoPanel", "GROUP");
  screen.FriendsGroupInfoPanel = Ref<Node>(*info.root);
  // Closes through the controller and not by simply hiding the popup, as ActionsPopup does.
  info.close->OnClick(screen, &FriendGroupsManagerScript::CloseInfoPanel);
  screen.FriendsGroupInfoTitleText = Ref<ui::Text>(*info.title);
  // A player's group name: the body face has the letters of more scripts than the display face.
  info.title->face = FontFace::BodyBold;
  Node& members = info.content->AddChild("Members");
  // With rows 168 high, 520 holds about three (3 x 168 = 504); further members are reached by
  // scrolling.
  members.Add<ui::LayoutElement>().preferredHeight = kMembersHeight;
  auto& memberList = members.Add<FriendGroupMemberScrollList>();
  screen.FriendGroupMemberList = Ref<FriendGroupMemberScrollList>(memberList);
  memberList.ListName = Ref<ui::Text>(theme::MutedLabel(*info.content, "ListName", ""));
  // The label was added after the members' node. Taking that node's index puts it just above: if
  // members stands at 0 and the label at 1, the label moves to 0 and members to 1.
  memberList.ListName->node().SetSiblingIndex(members.SiblingIndex());
  memberList.contentPanel = Ref<Node>(theme::ScrollList(members, "FriendGroupMemberList", 12));
  memberList.FgroupObjectPool =
      Ref<FriendGroupMemberSimpleObjectPool>(MakePool<FriendGroupMemberSimpleObjectPool>(
          pools, "FriendGroupMemberPool", MemberRow<FriendGroupMemberItemScript>("FriendGroupMember")));
  Node& addRow = theme::Row(*info.content, "AddFriend");
  screen.FriendIdToAddToGroups =
      Ref<ui::InputField>(theme::Input(addRow, "FriendIdToAddToGroups", "Friend's id"));
  theme::SecondaryButton(addRow, "AddFriendsToFriendsGroup", "Add")
      .OnClick(screen, &FriendGroupsManagerScript::AddFriendsToFriendsGroup);
  screen.fgAddFriendStatus = Ref<ui::Text>(theme::MutedLabel(*info.content, "fgAddFriendStatus", ""));
  Node& renameRow = theme::Row(*info.content, "Rename");
  screen.UpdateName = Ref<ui::InputField>(theme::Input(renameRow, "UpdateName", "New name"));
  theme::SecondaryButton(renameRow, "UpdateFriendGroup", "Rename")
      .OnClick(screen, &FriendGroupsManagerScript::UpdateFriendGroup);
  screen.fgUpdateNameStatus = Ref<ui::Text>(theme::MutedLabel(*info.content, "fgUpdateNameStatus", ""));
  theme::DangerButton(*info.content, "DeleteFriendsGroup", "Delete group")
      .OnClick(screen, &FriendGroupsManagerScript::DeleteFriendsGroup);
  // Made under the page and not inside the info popup, so closing the one does not hide the other.
  // Its content is a single explaining text.
  auto actions = ActionsPopup(page, "GroupActionsPanel", "Member");
  memberList.GroupActionsPanel = Ref<Node>(*actions.root);
  theme::MutedLabel(*actions.content, "ActionsText", "Members of a friend group are your own list.");
  info.root->SetActive(false);
}

}  // namespace

// Follows the same steps as the friends screen, with platform groups' row layout for the list and
// no room kept for links at the foot.
FriendGroupsManagerScript& BuildFriendGroupsScreen(Node& parent) {
  SocialPage social = SocialScreen(parent, "FriendGroupsScreen", "FRIEND GROUPS", "CloseFriendsGroupPanel",
                                   &FriendGroupsManagerScript::CloseFriendsGroupPanel);
  Node &page = *social.page, &pools = *social.pools, &tabs = *social.tabs;
  auto& screen = *page.Get<FriendGroupsManagerScript>();
  theme::Tab(tabs, "OpenFriendsGroupsList", "MY GROUPS", screen,
             &FriendGroupsManagerScript::OpenFriendsListPanel, screen.FriendsGroupPanelBtn);
  theme::Tab(tabs, "OpenCreateFriendsGroup", "CREATE", screen,
             &FriendGroupsManagerScript::OpenAddFriendsPanel, screen.AddFriendsGroupPanelBtn);

  Node& listPanel = theme::Fill(page, "FriendsGroupPanel", theme::PageInsets(theme::size::PageBody));
  screen.FriendsGroupPanel = Ref<Node>(listPanel);
  // The list component sits on the panel itself, while its rows go into the scroll content below.
  auto& list = listPanel.Add<FriendGroupScrollList>();
  screen.FGroupList = Ref<FriendGroupScrollList>(list);
  list.contentPanel = Ref<Node>(theme::ScrollList(listPanel, "FGroupList", 12));
  list.pool = Ref<FriendGroupSimpleObjectPool>(MakePool<FriendGroupSimpleObjectPool>(
      pools, "FriendGroupPool", GroupRow<FriendGroupItemScript>("FriendGroupItem")));

  Node& createPanel = theme::Fill(page, "AddFriendsGroupPanel", theme::PageInsets(theme::size::PageBody));
  screen.AddFriendsGroupPanel = Ref<Node>(createPanel);
  Node& form = theme::FormAtTop(createPanel, "New friend group", "CreateForm");
  screen.newFGName = Ref<ui::InputField>(theme::Input(form, "newFGName", "Name"));
  screen.newFGDescription = Ref<ui::InputField>(theme::Input(form, "newFGDescription", "Description"));
  theme::PrimaryButton(form, "FG_CreateFriendsGroup", "Create")
      .OnClick(screen, &FriendGroupsManagerScript::FG_CreateFriendsGroup);
  screen.fgCreateStatus =
      Ref<ui::Text>(theme::Label(form, "fgCreateStatus", "", theme::size::Body, theme::color::Gold));
  // The list of groups is the tab shown first, so the form waits hidden.
  createPanel.SetActive(false);

  BuildFriendGroupInfo(page, pools, screen);

  page.SetActive(false);
  return screen;
}

// --- Groups ---------------------------------------------------------------------------------------------

namespace {

// The player's groups, and the search for others.
void BuildGroupLists(Node& page, Node& pools, GroupsManagerScript& screen) {
  // One maker serves both pools below, since the rows look alike; each list still draws from a
  // pool of its own.
  auto groupRow = GroupRow<GroupItemScript>("GroupItem");
  Node& minePanel = theme::Fill(page, "GroupsPanel", theme::PageInsets(theme::size::PageBody));
  screen.GroupsPanel = Ref<Node>(minePanel);
  auto& myList = minePanel.Add<GroupScrollList>();
  screen.GroupList = Ref<GroupScrollList>(myList);
  myList.contentPanel = Ref<Node>(theme::ScrollList(minePanel, "GroupList", 12));
  myList.pool = Ref<GroupSimpleObjectPool>(MakePool<GroupSimpleObjectPool>(pools, "GroupPool", groupRow));

  Node& searchPanel = theme::Fill(page, "SearchGroupsPanel", theme::PageInsets(theme::size::PageBody));
  screen.SearchGroupsPanel = Ref<Node>(searchPanel);
  Node& searchRow = theme::TabBar(searchPanel, "SearchRow", 0, 0);
  auto& found = searchPanel.Add<GroupScrollList>();
  // The default keeps only groups the player belongs to, which would hide the very groups a search
  // is for.
  found.mineOnly = false;
  screen.SearchGroupList = Ref<GroupScrollList>(found);
  // The list reads the text itself in SearchGroupBtn and passes it to the controller.
  found.Search = Ref<ui::InputField>(theme::Input(searchRow, "Search", "Group name"));
  theme::SecondaryButton(searchRow, "SearchGroupBtn", "Find")
      .OnClick(found, &GroupScrollList::SearchGroupBtn);
  // The scrolling area starts below the search row, which stays in place while the results move.
  Node& foundArea = theme::Fill(searchPanel, "FoundArea", {.top = theme::size::UnderTabBar});
  found.contentPanel = Ref<Node>(theme::ScrollList(foundArea, "SearchGroupList", 12));
  found.pool =
      Ref<GroupSimpleObjectPool>(MakePool<GroupSimpleObjectPool>(pools, "SearchGroupPool", groupRow));
  searchPanel.SetActive(false);
}

// The form that makes a new group.
void BuildGroupCreate(Node& page, GroupsManagerScript& screen) {
  Node& createPanel = theme::Fill(page, "CreateGroupsPanel", theme::PageInsets(theme::size::PageBody));
  screen.CreateGroupsPanel = Ref<Node>(createPanel);
  Node& form = theme::FormAtTop(createPanel, "New group", "CreateForm");
  screen.NewGroupName = Ref<ui::InputField>(theme::Input(form, "NewGroupName", "Name"));
  screen.Description = Ref<ui::InputField>(theme::Input(form, "Description", "Description"));
  // Nothing listens to this switch; CreateGroup reads it when the form is sent.
  screen.btn_access = Ref<ui::Toggle>(theme::Switch(form, "btn_access", "Private group"));
  theme::PrimaryButton(form, "CreateGroup", "Create").OnClick(screen, &GroupsManagerScript::CreateGroup);
  screen.CreateGroupStatusMessage = Ref<ui::Text>(
      theme::Label(form, "CreateGroupStatusMessage", "", theme::size::Body, theme::color::Gold));
  createPanel.SetActive(false);
}

// The toggles over a group's members: its members, its join requests and the players it blocked.
void BuildMemberFilters(Node& content, GroupsManagerScript& screen) {
  // The toggles are stored in the controller here, and BuildGroupInfo then shares their nodes with
  // the member list, which hides them from players who aren't admins.
  Node& filters = theme::Row(content, "Filters");
  auto& filterGroup = filters.Add<ui::ToggleGroup>();
  auto& membersToggle = theme::TabToggle(filters, "MembersToggle", "MEMBERS", &filterGroup);
  auto& joinToggle = theme::TabToggle(filters, "JoinToggle", "REQUESTS", &filterGroup);
  auto& blockToggle = theme::TabToggle(filters, "BlockToggle", "BLOCKED", &filterGroup);
  // Matches the members view that a freshly loaded group opens in, and is set before the listeners
  // exist, so no request goes out.
  membersToggle.SetIsOn(true, false);
  screen.MembersToggle = Ref<ui::Toggle>(membersToggle);
  screen.JoinToggle = Ref<ui::Toggle>(joinToggle);
  screen.BlockToggle = Ref<ui::Toggle>(blockToggle);
  Ref<GroupsManagerScript> self(screen);
  for (auto [t, view] :
       {std::pair{&membersToggle, 0}, std::pair{&joinToggle, 1}, std::pair{&blockToggle, 2}}) {
    int v = view;
    t->onValueChanged.Add(screen, [self, v](bool on) {
      // The toggle that goes off reports false and is ignored, so a change of filter sends one
      // request.
      if (on && self) self->Group_ShowGroupUsersList(v);
    });
  }
}

// A group's details: its members, adding one, and joining or acting on the group.
GroupMemberScrollList& BuildGroupInfo(Node& panels, Node& pools, GroupsManagerScript& screen) {
  auto info = theme::Popup(panels, "GroupInfoPanel", "GROUP");
  screen.GroupInfoPanel = Ref<Node>(*info.root);
  // CloseGroupInfo also closes the action popups, which are siblings of this one under panels.
  info.close->OnClick(screen, &GroupsManagerScript::CloseGroupInfo);
  screen.GroupInfoTitleText = Ref<ui::Text>(*info.title);
  info.title->face = FontFace::BodyBold;
  // Has to come first: the lines below read the toggles it stores in the controller, without
  // testing them.
  BuildMemberFilters(*info.content, screen);
  Node& members = info.content->AddChild("Members");
  members.Add<ui::LayoutElement>().preferredHeight = kMembersHeight;
  auto& memberList = members.Add<GroupMemberScrollList>();
  screen.GroupMemberList = Ref<GroupMemberScrollList>(memberList);
  // The list keeps the toggles as nodes because it only shows and hides them; their state is read
  // by the controller.
  memberList.MembersToggle = Ref<Node>(screen.MembersToggle->node());
  memberList.JoinRequestsToggle = Ref<Node>(screen.JoinToggle->node());
  memberList.BlockedToggle = Ref<Node>(screen.BlockToggle->node());
  memberList.contentPanel = Ref<Node>(theme::ScrollList(members, "GroupMemberList", 12));
  memberList.groupObjectPool = Ref<GroupMemberSimpleObjectPool>(MakePool<GroupMemberSimpleObjectPool>(
      pools, "GroupMemberPool", MemberRow<GroupMemberItemScript>("GroupMember")));
  Node& addRow = theme::Row(*info.content, "AddMemberRow");
  screen.memberId = Ref<ui::InputField>(theme::Input(addRow, "memberId", "Player's id"));
  theme::SecondaryButton(addRow, "AddMember", "Add").OnClick(screen, &GroupsManagerScript::AddMember);
  screen.AddMemberToGroupStatusMessage =
      Ref<ui::Text>(theme::MutedLabel(*info.content, "AddMemberToGroupStatusMessage", ""));
  Node& buttons = theme::Row(*info.content, "GroupButtons");
  auto& join = theme::PrimaryButton(buttons, "HandleJoinBtn", "Join");
  // Goes straight to the controller and needs no row, because the group to join is the open one.
  join.OnClick(screen, &GroupsManagerScript::JoinOpenGroup);
  // OnGetGroupInfo shows or hides this node by the player's role in the group.
  screen.JoinButton = Ref<Node>(join.node());
  auto& actionsButton = theme::SecondaryButton(buttons, "ShowActions", "Group actions");
  // Opens the general actions without choosing a member, unlike the button in a member's row.
  actionsButton.OnClick(memberList, &GroupMemberScrollList::ShowActions);
  memberList.ActionsButton = Ref<Node>(actionsButton.node());
  info.root->SetActive(false);
  // The two builders of action popups need the list, both to store their popups and to handle the
  // clicks.
  return memberList;
}

// What a member does with the group: rename it or leave it.
void BuildGroupActions(Node& panels, GroupsManagerScript& screen, GroupMemberScrollList& memberList) {
  // These buttons act on the open group as a whole, so they work without a chosen member.
  auto groupActions = ActionsPopup(panels, "GroupActionsPanel", "Group");
  memberList.GroupActionsPanel = Ref<Node>(*groupActions.root);
  theme::SecondaryButton(*groupActions.content, "HandleEditGroupBtn", "Rename")
      .OnClick(memberList, &GroupMemberScrollList::HandleEditGroupBtn);
  theme::DangerButton(*groupActions.content, "HandleLeaveGroupBtn", "Leave")
      .OnClick(memberList, &GroupMemberScrollList::HandleLeaveGroupBtn);
  // One rename popup serves both ways in: from the group actions here and from the admin popup.
  auto update = ActionsPopup(panels, "GroupUpdatePanel", "Rename the group");
  memberList.GroupUpdatePanel = Ref<Node>(*update.root);
  // The field and its status text belong to the controller, which sends the rename and shows the
  // reply; the list only shows and hides the popup.
  screen.GroupNameChange = Ref<ui::InputField>(theme::Input(*update.content, "GroupNameChange", "New name"));
  theme::PrimaryButton(*update.content, "UpdateGroupName", "Save")
      .OnClick(screen, &GroupsManagerScript::UpdateGroupName);
  screen.GroupNameChangeStatusMessage =
      Ref<ui::Text>(theme::MutedLabel(*update.content, "GroupNameChangeStatusMessage", ""));
}

// What an admin does with the group, a member, a join request and a blocked player.
void BuildAdminActions(Node& panels, GroupMemberScrollList& memberList) {
  using M = GroupMemberScrollList;
  auto admin = ActionsPopup(panels, "GroupAdminActionsPanel", "Admin");
  memberList.GroupAdminActionsPanel = Ref<Node>(*admin.root);
  // HandleEditGroupBtn hides GroupActionsPanel, but this button sits in the admin popup, so it
  // needs a handler that hides that one instead.
  theme::SecondaryButton(*admin.content, "HandleEditGroupBtnAdmin", "Rename the group")
      .OnClick(memberList, [memberRef = Ref<M>(memberList)] {
        if (!memberRef) return;
        theme::Hide(memberRef->GroupAdminActionsPanel);
        // The rename popup is looked up at the press, not captured when this is built.
        theme::Show(memberRef->GroupUpdatePanel);
      });
  theme::DangerButton(*admin.content, "HandleDeleteGroupBtn", "Delete the group")
      .OnClick(memberList, &M::HandleDeleteGroupBtn);
  // This popup and the two after it match the roles in ShowMemberActions: Member, Join and Block.
  // That method stores the member before showing one, and the buttons act on that member.
  auto member = ActionsPopup(panels, "MemberAdminActionsPanel", "Member");
  memberList.MemberAdminActionsPanel = Ref<Node>(*member.root);
  theme::PrimaryButton(*member.content, "HandleMemberMakeAdminBtn", "Make admin")
      .OnClick(memberList, &M::HandleMemberMakeAdminBtn);
  theme::SecondaryButton(*member.content, "HandleMemberBlockBtn", "Block")
      .OnClick(memberList, &M::HandleMemberBlockBtn);
  // Has its own request in the list, while the other buttons of these three popups go through
  // MemberAction.
  theme::DangerButton(*member.content, "HandleMemberRemoveBtn", "Remove")
      .OnClick(memberList, &M::HandleMemberRemoveBtn);
  auto invites = ActionsPopup(panels, "InvitesAdminActionsPanel", "Join request");
  memberList.InvitesAdminActionsPanel = Ref<Node>(*invites.root);
  theme::PrimaryButton(*invites.content, "HandleMemberAcceptBtn", "Accept")
      .OnClick(memberList, &M::HandleMemberAcceptBtn);
  theme::DangerButton(*invites.content, "HandleMemberRejectBtn", "Reject")
      .OnClick(memberList, &M::HandleMemberRejectBtn);
  auto blocked = ActionsPopup(panels, "BlockedAdminActionsPanel", "Blocked player");
  memberList.BlockedAdminActionsPanel = Ref<Node>(*blocked.root);
  theme::PrimaryButton(*blocked.content, "HandleMemberUnblockBtn", "Unblock")
      .OnClick(memberList, &M::HandleMemberUnblockBtn);
  // Sends "add", where the button above sends "unblock", for the same chosen player.
  theme::SecondaryButton(*blocked.content, "HandleMemberAddBtn", "Add back")
      .OnClick(memberList, &M::HandleMemberAddBtn);
}

}  // namespace

GroupsManagerScript& BuildGroupsScreen(Node& parent) {
  SocialPage social = SocialScreen(parent, "GroupsScreen", "GROUPS", "CloseGroupsPanel",
                                   &GroupsManagerScript::CloseGroupsPanel);
  Node &page = *social.page, &pools = *social.pools, &tabs = *social.tabs;
  // Present because SocialScreen has just added it; the builders below fill in its references.
  auto& screen = *page.Get<GroupsManagerScript>();
  theme::Tab(tabs, "OpenGroupsPanel", "MY GROUPS", screen, &GroupsManagerScript::OpenGroupsPanel,
             screen.GroupsPanelBtn);
  theme::Tab(tabs, "OpenSearchGroupsPanel", "FIND", screen, &GroupsManagerScript::OpenSearchGroupsPanel,
             screen.SearchGroupsPanelBtn);
  theme::Tab(tabs, "OpenCreateGroupsPanel", "CREATE", screen, &GroupsManagerScript::OpenCreateGroupsPanel,
             screen.CreateGroupsPanelBtn);
  BuildGroupLists(page, pools, screen);
  BuildGroupCreate(page, screen);

  // A layer over the whole page that holds the info popup and all the action popups.
  // Group_ShowGroupInfo shows this layer together with the info popup.
  Node& panels = theme::Fill(page, "GroupPanels");
  screen.GroupPanels = Ref<Node>(panels);
  // Comes before the two action builders, which store their popups in the member list it returns.
  GroupMemberScrollList& memberList = BuildGroupInfo(panels, pools, screen);
  BuildGroupActions(panels, screen, memberList);
  BuildAdminActions(panels, memberList);

  // The page stays hidden until the controller's Open shows it.
  page.SetActive(false);
  return screen;
}

}  // namespace hub
