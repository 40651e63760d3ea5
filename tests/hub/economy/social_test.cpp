// Friends, friend groups and groups over a scripted platform.
#include "hub/economy/economy_fixture.h"
#include "hub/social/friend_groups_manager_script.h"
#include "hub/social/friends_manager_script.h"
#include "hub/social/groups_manager_script.h"
#include "hub/social/social_screens.h"

namespace hub {
namespace {

using engine::net::HttpRequest;
using engine::net::HttpResponse;

// The texts of the shown rows under a list's content: name or placeholder message.
template <class Row>
std::vector<std::string> RowsOf(engine::Node& content) {
  // Rows come out in child order. Inactive children and children without a Row component are
  // skipped, so an empty result means that not even a placeholder is showing. Row must have both
  // Message and Name, and an active Message node decides which of the two is read.
  std::vector<std::string> out;
  for (engine::Node* child : content.Children()) {
    if (!child->ActiveSelf()) continue;
    auto* row = child->Get<Row>();
    if (!row) continue;
    bool placeholder = row->Message->node().ActiveSelf();
    out.push_back(placeholder ? row->Message->text : row->Name->text);
  }
  return out;
}

// The handler reads list at each request, so a test changes what the platform knows by assigning
// list and then tapping a tab, which fetches again.
struct FriendsTest : pf::test::EconomyFixture {
  FriendsManagerScript* friends = nullptr;
  std::string list = "[]";
  void Open() {
    platform.On("GET /friends", [this](const HttpRequest&) { return HttpResponse{200, list, {}}; });
    Build([this](engine::Node& root) { friends = &BuildFriendsScreen(root); });
    friends->Open();
    Frames(2);
  }
  std::vector<std::string> Rows() { return RowsOf<FriendItemScript>(*friends->FriendListt->contentPanel); }
  bool ButtonShown(const engine::Ref<engine::ui::Button>& b) { return b->node().ActiveSelf(); }
};

TEST_F(FriendsTest, ListsSplitByStateAndTheEmptyReplyShowsOnePlaceholder) {
  // One person for each of five states. State 0 belongs to the friends tab, 2 to invites and 3 to
  // blocked, while Cy with 1 and Fa with 5 must turn up on none of them.
  list = R"([{"handle":"bo","id":"u2","name":"Bo","state":0},{"handle":"cy","id":"u3","name":"Cy","state":1},
             {"handle":"di","id":"u4","name":"Di","state":2},{"handle":"ed","id":"u5","name":"Ed","state":3},
             {"handle":"fa","id":"u6","name":"Fa","state":5}])";
  Open();
  EXPECT_EQ(Rows(), std::vector<std::string>{"Bo"});
  ASSERT_TRUE(Tap("InvitesToggle"));
  EXPECT_EQ(Rows(), std::vector<std::string>{"Di"});
  auto& l = *friends->FriendListt;
  // The action buttons follow the selected tab: an invite can be accepted, rejected or blocked,
  // and a blocked player can be unblocked but neither accepted nor blocked again.
  EXPECT_TRUE(ButtonShown(l.AcceptBtn) && ButtonShown(l.RejectBtn) && ButtonShown(l.BlockBtn));
  EXPECT_FALSE(ButtonShown(l.RemoveBtn) || ButtonShown(l.UnblockBtn));
  ASSERT_TRUE(Tap("BlockedToggle"));
  EXPECT_EQ(Rows(), std::vector<std::string>{"Ed"});
  EXPECT_TRUE(ButtonShown(l.UnblockBtn));
  EXPECT_FALSE(ButtonShown(l.AcceptBtn) || ButtonShown(l.BlockBtn));

  // Every tab shows one placeholder row when it has nobody, never a blank list.
  list = R"([{"handle":"bo","id":"u2","name":"Bo","state":0}])";
  ASSERT_TRUE(Tap("InvitesToggle"));
  EXPECT_EQ(Rows(), std::vector<std::string>{"No friend requests right now."});
  ASSERT_TRUE(Tap("BlockedToggle"));
  EXPECT_EQ(Rows(), std::vector<std::string>{"Nobody is blocked."});
  // The reply isn't empty here, but its one entry is an invite. The placeholder therefore has to
  // depend on what is left after filtering by state, not on the size of the reply.
  list = R"([{"handle":"di","id":"u4","name":"Di","state":2}])";
  ASSERT_TRUE(Tap("FriendsToggle"));
  EXPECT_EQ(Rows(), std::vector<std::string>{"No Friends yet... Try adding friends."});
  list = "[]";
  ASSERT_TRUE(Tap("FriendsToggle"));
  EXPECT_EQ(Rows(), std::vector<std::string>{"No Friends yet... Try adding friends."});

  // With no toggle on the request goes out and its reply changes nothing.
  friends->FriendToggle->Group()->allowSwitchOff = true;
  friends->FriendToggle->SetIsOn(false, false);
  // Bo would appear on the friends tab if this reply were applied, so the unchanged placeholder
  // below proves that it was dropped.
  list = R"([{"handle":"bo","id":"u2","name":"Bo","state":0}])";
  // Earlier taps have sent this request too, so only the difference from this count says anything.
  size_t before = platform.Sent("GET /friends").size();
  friends->ShowFriendList();
  EXPECT_EQ(platform.Sent("GET /friends").size(), before + 1);
  EXPECT_EQ(Rows(), std::vector<std::string>{"No Friends yet... Try adding friends."});
}

TEST_F(FriendsTest, AnActionClosesTheOverlayAndRefreshesTheList) {
  list = R"([{"handle":"di","id":"u4","name":"Di","state":2}])";
  // Accepting moves Di from state 2 to state 0 on the platform's side. The rows can only change if
  // the screen fetches the list again after the action.
  platform.On("POST /friends/u4/actions", [this](const HttpRequest&) {
    list = R"([{"handle":"di","id":"u4","name":"Di","state":0}])";
    return HttpResponse{200, R"({"id":"u4","action":"accept"})", {}};
  });
  Open();
  ASSERT_TRUE(Tap("InvitesToggle"));
  ASSERT_TRUE(TapIn("di", "FriendItemintoActionNow"));
  ASSERT_TRUE(Shown("ActionsGroup"));
  ASSERT_TRUE(Tap("AcceptBtn"));
  // Comparing the whole list checks the body and also that the action went out exactly once.
  EXPECT_EQ(platform.Sent("POST /friends/u4/actions"),
            std::vector<std::string>{R"(POST /friends/u4/actions {"id":"u4","action":"accept"})"});
  EXPECT_FALSE(Shown("ActionsGroup"));
  EXPECT_EQ(Rows(), std::vector<std::string>{"No friend requests right now."})
      << "Di is a friend now, not an invite";
  ASSERT_TRUE(Tap("FriendsToggle"));
  EXPECT_EQ(Rows(), std::vector<std::string>{"Di"});
}

TEST_F(FriendsTest, ARefusedRequestKeepsTheHandleAndBothOutcomesReadAsWords) {
  // The refusal comes with HTTP 200, so the screen has to read status in the body to notice it.
  // The handler holds a reference to this local, so reply can be changed between taps but the
  // handler must not run after the test ends.
  std::string reply = R"({"status":"error","code":"not_found","msg":"No such player"})";
  platform.On("POST /friends", [&](const HttpRequest&) { return HttpResponse{200, reply, {}}; });
  Open();
  ASSERT_TRUE(Tap("OpenAddFriendsPanel"));
  ASSERT_TRUE(TypeInto("HandleId", "nobody"));
  ASSERT_TRUE(Tap("SendFriendRequestM"));
  // The body is compared character by character, including the space after the colon.
  EXPECT_EQ(platform.Sent("POST /friends")[0], R"(POST /friends {"handle": "nobody"})");
  EXPECT_EQ(TextOf("FStatusText"), "Request not sent");
  EXPECT_EQ(TextOf("FMsgText"), "No such player");
  // A refused handle stays in the field for another try, and the next tap sends it without typing.
  // Only the accepted request further down empties the field.
  EXPECT_EQ(friends->HandleId->Value(), "nobody");
  // A refusal without a sentence still says something a player can act on.
  reply = R"({"status":"error","msg":"not_found"})";
  ASSERT_TRUE(Tap("SendFriendRequestM"));
  EXPECT_EQ(TextOf("FMsgText"), "Check the handle and try again");
  reply = R"({"status":"ok","msg":"Asked Bo to be friends"})";
  ASSERT_TRUE(Tap("SendFriendRequestM"));
  EXPECT_EQ(TextOf("FStatusText"), "Request sent");
  EXPECT_EQ(TextOf("FMsgText"), "Asked Bo to be friends");
  EXPECT_EQ(friends->HandleId->Value(), "");
}

// The group list is read from groups at each request, while the details of fg1 are fixed. Tests
// vary the list by assigning groups and fetching again.
struct FriendGroupsTest : pf::test::EconomyFixture {
  FriendGroupsManagerScript* screen = nullptr;
  std::string groups = "[]";
  void Open() {
    platform.On("GET /friendgroups", [this](const HttpRequest&) { return HttpResponse{200, groups, {}}; });
    platform.On(
        "GET /friendgroups/fg1",
        R"({"info":{"id":"fg1","name":"Nets"},"members":[{"handle":"bo","id":"u2","name":"Bo","role":1},
                    {"handle":"cy","id":"u3","name":"Cy","role":0},{"handle":"di","id":"u4","name":"Di","role":2},
                    {"handle":"ed","id":"u5","name":"Ed","role":3}]})");
    Build([this](engine::Node& root) { screen = &BuildFriendGroupsScreen(root); });
    screen->Open();
    Frames(2);
  }
};

TEST_F(FriendGroupsTest, GroupsShowTheirDescriptionAndMembersTheirRoles) {
  Open();
  EXPECT_EQ(RowsOf<FriendGroupItemScript>(*screen->FGroupList->contentPanel),
            std::vector<std::string>{"No Groups found.."});
  // Changing the string alone does nothing on screen; the call below makes the request that picks
  // it up.
  groups = R"([{"id":"fg1","name":"Nets","desc":"Practice"}])";
  screen->FG_ShowUserFriendsGroups();
  EXPECT_EQ(RowsOf<FriendGroupItemScript>(*screen->FGroupList->contentPanel),
            std::vector<std::string>{"Nets"});
  EXPECT_EQ(Get("Nets").Get<FriendGroupItemScript>()->Description->text, "Practice") << "not its raw id";
  ASSERT_TRUE(TapIn("Nets", "HandleInfoBtn"));
  ASSERT_TRUE(Shown("FriendsGroupInfoPanel"));
  // The reply holds four people, one for each role from 0 to 3. Role 1 gets the "(Admin)" suffix,
  // role 0 shows the plain name, and Di with 2 and Ed with 3 are left out.
  EXPECT_EQ(RowsOf<FriendGroupMemberItemScript>(*screen->FriendGroupMemberList->contentPanel),
            (std::vector<std::string>{"Bo (Admin)", "Cy"}));
  EXPECT_EQ(screen->FriendGroupMemberList->ListName->text, "Members List");
}

TEST_F(FriendGroupsTest, AddRenameAndCreateReportWhatThePlatformDid) {
  // Only the rename reply changes during the test, so its handler captures by reference. Adding a
  // friend and creating a group are refused throughout.
  std::string renamed = R"({"status":"error","msg":"Name taken"})";
  platform.On("PUT /friendgroups/fg1", [&](const HttpRequest&) { return HttpResponse{200, renamed, {}}; });
  platform.On("POST /friendgroup/fg1/friends", R"({"status":"error","msg":"Not your friend"})");
  platform.On("POST /friendgroups", R"({"status":"error","msg":"bad"})");
  groups = R"([{"id":"fg1","name":"Nets"}])";
  Open();
  ASSERT_TRUE(TapIn("Nets", "HandleInfoBtn"));
  ASSERT_TRUE(TypeInto("FriendIdToAddToGroups", "u9"));
  ASSERT_TRUE(Tap("AddFriendsToFriendsGroup"));
  EXPECT_EQ(TextOf("fgAddFriendStatus"), "Not your friend");
  // The field is emptied although the platform refused, unlike the handle field of a friend
  // request.
  EXPECT_EQ(screen->FriendIdToAddToGroups->Value(), "");

  // UpdateName is still empty. A request would have been answered with "Name taken", so the text
  // below shows that the empty field is caught first.
  ASSERT_TRUE(Tap("UpdateFriendGroup"));
  EXPECT_EQ(TextOf("fgUpdateNameStatus"), "Field cannot be empty");
  ASSERT_TRUE(TypeInto("UpdateName", "Slips"));
  ASSERT_TRUE(Tap("UpdateFriendGroup"));
  EXPECT_EQ(TextOf("fgUpdateNameStatus"), "Name taken");
  // The item and the title both keep the old name until the platform accepts the new one.
  EXPECT_EQ(screen->GroupItem->name, "Nets");
  EXPECT_EQ(screen->FriendsGroupInfoTitleText->text, "Nets");
  renamed = R"({"id":"fg1","name":"Slips"})";
  // Nothing is typed again: the field still holds "Slips" from the refused try, and the last PUT
  // must carry it.
  ASSERT_TRUE(Tap("UpdateFriendGroup"));
  EXPECT_EQ(TextOf("fgUpdateNameStatus"), "Group Name updated successfully");
  EXPECT_EQ(screen->FriendsGroupInfoTitleText->text, "Slips");
  EXPECT_NE(platform.Sent("PUT /friendgroups/fg1").back().find(R"("name":"Slips")"), std::string::npos);

  screen->CloseInfoPanel();
  ASSERT_TRUE(Tap("OpenCreateFriendsGroup"));
  // Both fields are still empty, so this tap has to end in the screen's own message, not in the
  // platform's "bad".
  ASSERT_TRUE(Tap("FG_CreateFriendsGroup"));
  EXPECT_EQ(TextOf("fgCreateStatus"), "Fields cannot be empty");
  ASSERT_TRUE(TypeInto("newFGName", "Nets"));
  ASSERT_TRUE(TypeInto("newFGDescription", "Practice"));
  ASSERT_TRUE(Tap("FG_CreateFriendsGroup"));
  EXPECT_EQ(TextOf("fgCreateStatus"), "Group not created. Please try again") << "a bare code is no reason";
}

// The replies use role in two ways. On a group it is the player's own standing: 0 opens the admin
// view and 1 the member view. On an entry in members it is that person's standing, where 1 is the
// admin and 0 a plain member.
struct GroupsTest : pf::test::EconomyFixture {
  GroupsManagerScript* screen = nullptr;
  std::string groups =
      R"([{"id":"g1","name":"Club","desc":"Sundays","role":0},{"id":"g2","name":"Pub","role":2},
                            {"id":"g3","name":"Town","desc":"All","role":1}])";
  // This holds all four member roles at once, while the two filter replies in Open split them: Ann
  // and Bo under members, Cy under requests. Di, with role 3, is in neither.
  std::string info = R"({"info":{"id":"g1","name":"Club","role":0},"members":[
      {"handle":"ann","id":"u1","name":"Ann","role":1},{"handle":"bo","id":"u2","name":"Bo","role":0},
      {"handle":"cy","id":"u3","name":"Cy","role":2},{"handle":"di","id":"u4","name":"Di","role":3}]})";
  void Open() {
    platform.On("GET /groups", [this](const HttpRequest&) { return HttpResponse{200, groups, {}}; });
    platform.On("GET /groups/g1/info", [this](const HttpRequest&) { return HttpResponse{200, info, {}}; });
    platform.On(
        "GET /groups/g1/members/filter/members",
        R"([{"handle":"ann","id":"u1","name":"Ann","role":1},{"handle":"bo","id":"u2","name":"Bo","role":0}])");
    platform.On("GET /groups/g1/members/filter/requests",
                R"([{"handle":"cy","id":"u3","name":"Cy","role":2}])");
    platform.On("POST /groups/g1/members/u2/actions", R"({"id":"g1","member_id":"u2","action":"approve"})");
    platform.On("DELETE /groups/g1", R"({"id":"g1"})");
    Build([this](engine::Node& root) { screen = &BuildGroupsScreen(root); });
    // The player has to be known before the screen opens, because the handle "ann" is what marks
    // an entry as "(You)" and takes away its action button.
    facade->Client->UserData = std::make_shared<Orvane::Realtime::User>();
    facade->Client->UserData->handle = "ann";
    screen->Open();
    Frames(2);
  }
  std::vector<std::string> Members() {
    return RowsOf<GroupMemberItemScript>(*screen->GroupMemberList->contentPanel);
  }
};

TEST_F(GroupsTest, AdminSeesFiltersAndTheirOwnEntryWithoutActions) {
  Open();
  // Club has role 0 and Town role 1, so both are listed. Pub has role 2 and is left out.
  EXPECT_EQ(RowsOf<GroupItemScript>(*screen->GroupList->contentPanel),
            (std::vector<std::string>{"Club", "Town"}));
  ASSERT_TRUE(TapIn("Club", "HandleInfoBtn"));
  EXPECT_FALSE(Shown("HandleJoinBtn")) << "the group's own admin is in it already";
  // Ann's entry has role 1, yet it reads "(You)" and not "(Admin)": the player's own mark takes
  // precedence.
  EXPECT_EQ(Members(), (std::vector<std::string>{"Ann (You)", "Bo"}));
  EXPECT_FALSE(Get("ann").Get<GroupMemberItemScript>()->ActionBtn->ActiveSelf());
  EXPECT_TRUE(Shown("JoinToggle"));
  ASSERT_TRUE(Tap("JoinToggle"));
  EXPECT_EQ(Members(), std::vector<std::string>{"Cy"});
  // Back to the members list, because the next tap needs Bo's row and the requests list holds only
  // Cy.
  ASSERT_TRUE(Tap("MembersToggle"));

  // Making a member admin and accepting a request send the same action.
  ASSERT_TRUE(TapIn("bo", "HandleActionsBtn"));
  ASSERT_TRUE(Shown("MemberAdminActionsPanel"));
  ASSERT_TRUE(Tap("HandleMemberMakeAdminBtn"));
  EXPECT_EQ(platform.Sent("POST /groups/g1/members/u2/actions").back(),
            R"(POST /groups/g1/members/u2/actions {"id":"g1","member_id":"u2","action":"approve"})");

  // Deleting from the admin panel closes the details and asks for the list again.
  screen->GroupMemberList->CloseActionPanels();
  // The count is taken just before the delete, so the one extra request at the end can only come
  // from it.
  size_t lists = platform.Sent("GET /groups").size();
  // The panel is switched on directly instead of through its button, then given a frame before the
  // tap.
  screen->GroupMemberList->GroupAdminActionsPanel->SetActive(true);
  Frames(1);
  ASSERT_TRUE(Tap("HandleDeleteGroupBtn"));
  EXPECT_EQ(platform.Sent("DELETE /groups/g1").size(), 1u);
  EXPECT_FALSE(Shown("GroupInfoPanel"));
  EXPECT_EQ(platform.Sent("GET /groups").size(), lists + 1);
}

TEST_F(GroupsTest, AMemberOfAPublicGroupGetsTheGroupActionsOnly) {
  // Role 1 on the group makes the player a plain member, and access false makes the group public.
  // Ann's own entry has role 0 to match, and Bo is the admin.
  info = R"({"info":{"id":"g1","name":"Club","role":1,"access":false},"members":[
      {"handle":"bo","id":"u2","name":"Bo","role":1},{"handle":"ann","id":"u1","name":"Ann","role":0}]})";
  Open();
  // Switched off beforehand, so the check below shows that opening a public group's details
  // doesn't turn it back on.
  screen->GroupMemberList->ActionsButton->SetActive(false);
  ASSERT_TRUE(TapIn("Club", "HandleInfoBtn"));
  EXPECT_EQ(Members(), (std::vector<std::string>{"Bo (Admin)", "Ann (You)"}));
  EXPECT_FALSE(Shown("MembersToggle"));
  EXPECT_FALSE(screen->GroupMemberList->ActionsButton->ActiveSelf()) << "a public group leaves it as it was";
  // The same button on a member's row opened the member admin panel for an admin. For a plain
  // member it leads to the general group actions.
  ASSERT_TRUE(TapIn("bo", "HandleActionsBtn"));
  EXPECT_TRUE(Shown("GroupActionsPanel"));
  EXPECT_FALSE(Shown("GroupAdminActionsPanel"));
}

TEST_F(GroupsTest, OnlyAdminAndMemberGroupsAreListedAndSearchShowsTheGroupFound) {
  // Roles 2 and 3 are both left out, which leaves no rows at all. Unlike the friend groups screen,
  // this list shows no placeholder when it is empty.
  groups = R"([{"id":"g2","name":"Pub","role":2},{"id":"g4","name":"Gone","role":3}])";
  // The search reply carries only "g9". The name in the result row, "Harbour", exists only in the
  // reply to GET /groups/g9, so the screen has to make that second request before it can show the
  // group.
  platform.On("POST /groups/search", R"({"name":"g9"})");
  platform.On("GET /groups/g9", R"({"id":"g9","name":"Harbour","desc":"Saturdays","role":1})");
  Open();
  EXPECT_TRUE(RowsOf<GroupItemScript>(*screen->GroupList->contentPanel).empty());
  ASSERT_TRUE(Tap("OpenSearchGroupsPanel"));
  ASSERT_TRUE(TypeInto("Search", "g9"));
  ASSERT_TRUE(Tap("SearchGroupBtn"));
  EXPECT_EQ(RowsOf<GroupItemScript>(*screen->SearchGroupList->contentPanel),
            std::vector<std::string>{"Harbour"});
}

TEST_F(GroupsTest, ARefusedCreateOrRenameIsNotASuccess) {
  // Both refusals arrive with HTTP 200 and are told from success by the body alone. The handlers
  // read these locals by reference, so each can turn into an acceptance halfway through the test.
  std::string created = R"({"status":"error","code":"name_taken","msg":"A group of that name exists"})",
              renamed = R"({"status":"error","msg":"Name taken"})";
  platform.On("POST /groups", [&](const HttpRequest&) { return HttpResponse{200, created, {}}; });
  platform.On("PUT /groups/g1", [&](const HttpRequest&) { return HttpResponse{200, renamed, {}}; });
  Open();
  ASSERT_TRUE(Tap("OpenCreateGroupsPanel"));
  ASSERT_TRUE(TypeInto("NewGroupName", "Club"));
  ASSERT_TRUE(TypeInto("Description", "Sundays"));
  // A single tap switches access on, which the body of the first POST below must show as true.
  ASSERT_TRUE(Tap("btn_access"));
  ASSERT_TRUE(Tap("CreateGroup"));
  EXPECT_NE(platform.Sent("POST /groups")[0].find(R"("access":true)"), std::string::npos);
  // The screen puts its own sentence before the platform's msg. The code "name_taken" must not
  // appear in the text.
  EXPECT_EQ(TextOf("CreateGroupStatusMessage"), "Group not created. A group of that name exists");
  created = R"({"id":"g5","name":"Club"})";
  ASSERT_TRUE(Tap("CreateGroup"));
  EXPECT_EQ(TextOf("CreateGroupStatusMessage"), "Created Group Successfully");

  ASSERT_TRUE(Tap("OpenGroupsPanel"));
  ASSERT_TRUE(TapIn("Club", "HandleInfoBtn"));
  // The rename panel is switched on directly, with a frame to settle before anything is typed into
  // it.
  screen->GroupMemberList->GroupUpdatePanel->SetActive(true);
  Frames(1);
  ASSERT_TRUE(TypeInto("GroupNameChange", "Club 2"));
  ASSERT_TRUE(Tap("UpdateGroupName"));
  EXPECT_EQ(TextOf("GroupNameChangeStatusMessage"), "Name taken");
  // The stored item keeps "Club" after the refusal, so the screen must not write the new name
  // before the reply is in.
  EXPECT_EQ(screen->item->name, "Club");
  renamed = R"({"id":"g1","name":"Club 2"})";
  // The second tap reuses the name still in the field, and only now does the title change to "Club
  // 2".
  ASSERT_TRUE(Tap("UpdateGroupName"));
  EXPECT_EQ(TextOf("GroupNameChangeStatusMessage"), "Group Name updated successfully");
  EXPECT_EQ(screen->GroupInfoTitleText->text, "Club 2");
}

}  // namespace
}  // namespace hub
