/*
 * Splits the work between a row, the list that owns the rows and the action overlay, and a
 * controller that sends requests and receives replies. Records flow from the controller into the
 * list's Setup and on into the rows. The player's choice flows back from a row into the list,
 * which calls the platform itself. The list asks for fresh data through its refreshList callback,
 * so it needs no reference to the controller.
 */
#pragma once
// The friends screen: send a friend request by handle, see the friends, the invites received and the
// blocked players, and act on one of them (accept, reject, block, unblock, remove, accept a challenge).
#include <functional>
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

class FriendScrollList;

class FriendItemScript final : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> Image;
  engine::Ref<engine::ui::Text> Handle, Name, Message;
  engine::Ref<engine::Node> ActionBtn, InviteBtn, Dpbg;
  std::optional<Orvane::Realtime::FriendItem> item;
  engine::Ref<FriendScrollList> scrollList;
  bool empty = false;

  void Setup(const Orvane::Realtime::FriendItem* entry, FriendScrollList& list);
  void SetHandle();
  void FriendItemintoActionNow();
};

class FriendScrollList final : public engine::Component {
 public:
  using FriendStatus = Orvane::Realtime::FriendStatus;
  // Set together or cleared together by Setup, each holding the records of one state. Code that
  // changes one alone would break the test in AddItems, which looks only at FriendList.
  std::optional<std::vector<Orvane::Realtime::FriendItem>> FriendList, InviteList, InvitedList, BlockedList;
  engine::Ref<engine::Node> contentPanel;
  engine::Ref<engine::Node> ActionsGroup;
  engine::Ref<FriendObjectPool> friendObjectPool;
  FriendStatus DisplayMode = FriendStatus::Friend;
  // A copy of the record whose action button was pressed last. CloseActions does not clear it, and
  // HandleActionBtn does nothing while it has no value.
  std::optional<Orvane::Realtime::FriendItem> FriendIteminAction;
  engine::Ref<engine::ui::Button> RemoveBtn, BlockBtn, UnblockBtn, AcceptBtn, RejectBtn;
  engine::Ref<engine::ui::Button> CloseBtnFriendsPanel;
  // Asks for the list again after an action.
  std::function<void()> refreshList;

  void Setup(const std::optional<std::vector<Orvane::Realtime::FriendItem>>& list, FriendStatus mode);
  void RefreshDisplay();
  void RemoveItems();
  void AddItems();
  void SetMode(const Orvane::Realtime::FriendItem& item, bool isEmpty);
  static void Activate(engine::Node* object, bool active);
  void ActionsOn(const std::optional<Orvane::Realtime::FriendItem>& entry);
  void CloseActions();
  void HandleActionBtn(const std::string& action);
  void ActionItem(const Orvane::Realtime::FriendItem& entry, const std::string& action);

 protected:
  // Before a list has been set, this draws the placeholder row for the current mode.
  void OnStart() override { RefreshDisplay(); }
};

class FriendsManagerScript final : public engine::Component {
 public:
  engine::Ref<engine::ui::InputField> HandleId;
  engine::Ref<engine::ui::Text> FStatusText, FMsgText;
  // Replies are drawn in FriendListt; if it is null, OnGetFriendsList drops them.
  engine::Ref<FriendScrollList> FriendList, FriendListt;
  engine::Ref<engine::Node> FriendsPanel, AddFriendsPanel;
  engine::Ref<engine::ui::Button> FriendsPanelBtn, AddFriendsPanelBtn;
  // ShowFriendList tests these in the order declared here.
  engine::Ref<engine::ui::Toggle> FriendToggle, InvitesToggle, BlockedToggle;

  engine::Ref<engine::Node> panel;
  void Open();

  void SendFriendRequestM();
  void ShowFriendList();
  // The list of one toggle, for the toggle that was just turned on.
  void ShowFriendList(const std::string& toggleName);
  void OpenFriendsListPanel();
  void OpenAddFriendsPanel();
  void CloseFriendsPanel();
  // The accepted flag comes from which event fired, not from the content of the reply.
  void OnSendFriendRequest(const Orvane::Realtime::FriendResponse& reply, bool accepted);
  // The toggle name decides which tab is drawn, so it has to be one of the three names that
  // ShowFriendList uses.
  void OnGetFriendsList(const Orvane::Realtime::FriendsItemList& list, const std::string& toggleName);

 protected:
  void OnCreate() override;
  void OnEnable() override;
};

}  // namespace hub
