/*
 * Drives the friends screen from the chosen tab to the rows of its list. The toggle name goes out
 * with GetFriendList and comes back with the reply, where OnGetFriendsList turns it into a display
 * mode and FriendScrollList::Setup sorts the records by state. A row's action button stores its
 * record in the list, and HandleActionBtn later applies the chosen action to that record. After a
 * platform action the list closes the overlay and calls refreshList if one is set.
 */
#include "hub/social/friends_manager_script.h"

#include "engine/scene/runtime.h"
#include "foundation/analytics/firebase_controller.h"
#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"
#include "hub/common/hub_common.h"
#include "hub/common/refusals.h"
#include "platform/rest/orvane_api_manager.h"
#include "services/analytics.h"

namespace hub {

using namespace engine;
using Orvane::Realtime::FriendItem;
using Orvane::Realtime::FriendStatus;
using Orvane::Realtime::OrvaneApiManager;

// --- A row -------------------------------------------------------------------------------------------------

void FriendItemScript::SetHandle() {
  // Reads the empty flag, so Setup has to set it before calling here. Either the record's parts or
  // the message is shown, never both, and InviteBtn stays off in both cases.
  theme::SetShown(Image, !empty);
  theme::SetShown(Handle, !empty);
  theme::SetShown(Name, !empty);
  theme::SetShown(InviteBtn, false);
  theme::SetShown(Dpbg, !empty);
  theme::SetShown(Message, empty);
}

void FriendItemScript::Setup(const FriendItem* entry, FriendScrollList& list) {
  scrollList = Ref<FriendScrollList>(list);
  if (entry) {
    item = *entry;
    empty = false;
    SetHandle();
    list.SetMode(*entry, false);
    theme::SetText(Name, entry->name);
    theme::SetText(Handle, entry->handle);
    theme::SetShown(ActionBtn, true);
    node().name = entry->handle;
  } else {
    // FriendItemintoActionNow passes item on, so a placeholder row leaves the list with no record
    // to act on.
    item.reset();
    empty = true;
    SetHandle();
    theme::SetShown(ActionBtn, false);
    // Each tab says what it would hold.
    const char* message = list.DisplayMode == FriendStatus::Invited ? "No friend requests right now."
                          : list.DisplayMode == FriendStatus::Blocked
                              ? "Nobody is blocked."
                              : "No Friends yet... Try adding friends.";
    theme::SetText(Message, message);
  }
}

void FriendItemScript::FriendItemintoActionNow() {
  if (!scrollList) return;
  // The list takes a copy, so the choice outlasts this row's own item, which the next Setup call
  // replaces.
  scrollList->FriendIteminAction = item;
  scrollList->ActionsOn(item);
}

// --- The list ----------------------------------------------------------------------------------------------

void FriendScrollList::Setup(const std::optional<std::vector<FriendItem>>& list, FriendStatus mode) {
  if (list) {
    FriendList.emplace();
    InviteList.emplace();
    InvitedList.emplace();
    BlockedList.emplace();
    // Two Friend entries and one Blocked entry with mode Invited give FriendList two records,
    // BlockedList one and InvitedList none, so AddItems draws a single placeholder row.
    for (const auto& entry : *list) {
      if (entry.state == FriendStatus::Friend) FriendList->push_back(entry);
      if (entry.state == FriendStatus::Invite) InviteList->push_back(entry);
      if (entry.state == FriendStatus::Invited) InvitedList->push_back(entry);
      if (entry.state == FriendStatus::Blocked) BlockedList->push_back(entry);
    }
  } else {
    FriendList.reset();
    InviteList.reset();
    InvitedList.reset();
    BlockedList.reset();
  }
  // Set before the redraw: AddItems picks the list by it, and a placeholder row picks its message
  // by it.
  DisplayMode = mode;
  RefreshDisplay();
}

void FriendScrollList::RefreshDisplay() {
  // The old rows go back first; otherwise they would stay alongside the new ones.
  RemoveItems();
  AddItems();
}

void FriendScrollList::RemoveItems() { ReturnRows(contentPanel.Get(), friendObjectPool.Get()); }

void FriendScrollList::AddItems() {
  auto make = [this](const FriendItem* entry) {
    if (auto* row = TakeRow<FriendItemScript>(contentPanel.Get(), friendObjectPool.Get()))
      row->Setup(entry, *this);
  };
  // Setup fills or clears the four lists together, so testing FriendList alone tells whether a
  // list was given.
  if (!FriendList) {
    make(nullptr);
    return;
  }
  const std::optional<std::vector<FriendItem>>* shown = nullptr;
  if (DisplayMode == FriendStatus::Friend) shown = &FriendList;
  if (DisplayMode == FriendStatus::Invited) shown = &InvitedList;
  if (DisplayMode == FriendStatus::Blocked) shown = &BlockedList;
  // Invite has no tab: in that mode shown stays null and no row is drawn.
  if (!shown) return;
  // An empty tab shows its placeholder row too, never a blank list.
  if (!*shown || (*shown)->empty()) {
    make(nullptr);
    return;
  }
  for (const auto& entry : **shown) make(&entry);
}

void FriendScrollList::Activate(Node* object, bool active) {
  // Objects already in the wanted state are left alone. Null is accepted because SetMode passes it
  // for a button that is not set.
  if (object && object->ActiveSelf() != active) object->SetActive(active);
}

// Chooses the action buttons by state. Friend and Invite give remove and block; Invited gives
// block, accept and reject; Blocked gives only unblock. An empty row or a state above 3 leaves the
// buttons as they were.
void FriendScrollList::SetMode(const FriendItem& item, bool isEmpty) {
  int state = static_cast<int>(item.state);
  if (isEmpty || state > 3) return;
  auto node = [](const Ref<ui::Button>& b) { return b ? &b->node() : nullptr; };
  bool friendLike = item.state == FriendStatus::Friend || item.state == FriendStatus::Invite;
  bool invited = item.state == FriendStatus::Invited;
  bool blocked = item.state == FriendStatus::Blocked;
  Activate(node(RemoveBtn), friendLike);
  Activate(node(BlockBtn), friendLike || invited);
  Activate(node(UnblockBtn), blocked);
  Activate(node(AcceptBtn), invited);
  Activate(node(RejectBtn), invited);
}

void FriendScrollList::ActionsOn(const std::optional<FriendItem>& entry) {
  if (entry) theme::SetShown(ActionsGroup, true);
  theme::SetShown(CloseBtnFriendsPanel, true);
}

void FriendScrollList::CloseActions() { theme::SetShown(ActionsGroup, false); }

void FriendScrollList::HandleActionBtn(const std::string& action) {
  if (!FriendIteminAction) return;
  ActionItem(*FriendIteminAction, action);
}

// Action words are matched exactly, and four of them are handed to FActions as they stand, while
// "remove" has its own call. An unknown word returns before the overlay is closed.
void FriendScrollList::ActionItem(const FriendItem& entry, const std::string& action) {
  auto* facade = OrvaneApiManager::Instance.Get();
  if (!facade || !facade->Client) return;
  if (action == "remove") {
    OrvaneApiManager::Guard("remove a friend", [&] { facade->Client->DeleteFriend(entry.id); });
  } else if (action == "accept" || action == "reject" || action == "block" || action == "unblock") {
    OrvaneApiManager::Guard("friend action", [&] { facade->Client->FActions(entry.id, action); });
  } else if (action == "accept_challenge") {
    if (auto* attribution = services::Attribution::Current())
      attribution->TrackEvent("Pitchfall", {{"0", "Selected"}});
    if (foundation::FirebaseController::Instance) {
      foundation::FirebaseController::Instance->LogFirebaseEvent(
          foundation::FirebaseController::Games::Pitchfall,
          foundation::FirebaseController::ParameterType::GameSelection, "Selected");
    }
    // A challenge ends here: the early return leaves the overlay open and the list as it is.
    GetRuntime().Scenes().LoadAsync("Pitchfall", LoadMode::Additive);
    return;
  } else {
    return;
  }
  // An action ends with the overlay closed and the list as the platform now has it.
  CloseActions();
  // Calling an empty std::function throws std::bad_function_call, so an unset callback is skipped.
  if (refreshList) refreshList();
}

// --- The screen --------------------------------------------------------------------------------------------

void FriendsManagerScript::OnCreate() {
  auto* facade = OrvaneApiManager::Instance.Get();
  if (!facade) return;
  // Both outcomes lead to one handler, and the flag passed here is how it tells them apart.
  facade->OnSendFriendRequestSuccess.Add(
      *this, [this](const Orvane::Realtime::FriendResponse& r) { OnSendFriendRequest(r, true); });
  facade->OnSendFriendRequestError.Add(
      *this, [this](const Orvane::Realtime::FriendResponse& r) { OnSendFriendRequest(r, false); });
  facade->OnGetFriendsList.Add(*this, [this](const Orvane::Realtime::FriendsItemList& l,
                                             const std::string& toggle) { OnGetFriendsList(l, toggle); });
}

void FriendsManagerScript::OnEnable() {
  if (HandleId) HandleId->SetValue("");
  if (FStatusText) FStatusText->text.clear();
  if (FMsgText) FMsgText->text.clear();
}

void FriendsManagerScript::Open() {
  theme::SetShown(panel, true);
  OpenFriendsListPanel();
  ShowFriendList();
}

void FriendsManagerScript::SendFriendRequestM() {
  if (!HandleId || !OrvaneApiManager::Instance) return;
  OrvaneApiManager::Instance->SendFriendRequest(HandleId->Value());
}

void FriendsManagerScript::ShowFriendList() {
  std::string name;
  // The first toggle found on wins. With none on the name stays empty, and OnGetFriendsList
  // ignores a reply that carries an empty name.
  if (FriendToggle && FriendToggle->IsOn()) {
    name = "FriendsToggle";
  } else if (InvitesToggle && InvitesToggle->IsOn()) {
    name = "InvitesToggle";
  } else if (BlockedToggle && BlockedToggle->IsOn()) {
    name = "BlockedToggle";
  }
  ShowFriendList(name);
}

void FriendsManagerScript::ShowFriendList(const std::string& toggleName) {
  if (OrvaneApiManager::Instance)
    TolerateUnreadableReply("friends", [&] { OrvaneApiManager::Instance->GetFriendList(toggleName); });
}

void FriendsManagerScript::OpenFriendsListPanel() {
  theme::SetShown(FriendsPanel, true);
  theme::SetShown(AddFriendsPanel, false);
  if (FriendsPanelBtn) theme::SetTabSelected(*FriendsPanelBtn, true);
  if (AddFriendsPanelBtn) theme::SetTabSelected(*AddFriendsPanelBtn, false);
}

void FriendsManagerScript::OpenAddFriendsPanel() {
  theme::SetShown(FriendsPanel, false);
  theme::SetShown(AddFriendsPanel, true);
  if (FriendsPanelBtn) theme::SetTabSelected(*FriendsPanelBtn, false);
  if (AddFriendsPanelBtn) theme::SetTabSelected(*AddFriendsPanelBtn, true);
}

void FriendsManagerScript::CloseFriendsPanel() { theme::SetShown(panel, false); }

void FriendsManagerScript::OnSendFriendRequest(const Orvane::Realtime::FriendResponse& reply, bool accepted) {
  // A refused request keeps the handle so it can be corrected.
  if (accepted && HandleId) HandleId->SetValue("");
  // Headed in words; the server's own sentence, or ours, below.
  theme::SetText(FStatusText, accepted ? "Request sent" : "Request not sent");
  if (FMsgText) {
    // The server's message for a success is shown only if it reads as a sentence; otherwise "They
    // will see it" takes its place.
    FMsgText->text = accepted ? (ReadsAsSentence(reply.msg) ? reply.msg : std::string("They will see it"))
                              : RefusalText("", reply.msg, "Check the handle and try again");
  }
}

void FriendsManagerScript::OnGetFriendsList(const Orvane::Realtime::FriendsItemList& list,
                                            const std::string& toggleName) {
  FriendStatus mode;
  if (toggleName == "FriendsToggle") {
    mode = FriendStatus::Friend;
  } else if (toggleName == "InvitesToggle") {
    // Received invites have the state Invited, not Invite; Setup keeps the latter in a separate
    // list.
    mode = FriendStatus::Invited;
  } else if (toggleName == "BlockedToggle") {
    mode = FriendStatus::Blocked;
  } else {
    // An unknown toggle name leaves the list on screen untouched.
    return;
  }
  if (!FriendListt) return;
  if (list.List.empty()) {
    // A reply without records is passed as no value, which resets the four lists and draws the
    // placeholder for this mode.
    FriendListt->Setup(std::nullopt, mode);
  } else {
    FriendListt->Setup(list.List, mode);
  }
}

}  // namespace hub
