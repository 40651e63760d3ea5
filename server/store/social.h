/*
 * Declares the records and the class through which callers read and change social relations.
 * Methods take the acting player's id first and judge rights from it. Refused requests are thrown
 * as Refusal, while an empty optional stands for a plain "nothing found". The records are plain
 * copies, and fields such as role and isOwner hold for the player who asked, so a result must not
 * be reused for another player.
 */
#pragma once
// Friends, groups and friend groups. Each operation checks that the caller may do it: only an admin
// changes a group, only the owner changes a friend group, and private groups show their members only
// to their members.
#include <optional>
#include <string>
#include <vector>

#include "server/store/store.h"

namespace pfserver {

// Stored as numbers in the friends table and used as its sort order, so the values must not be
// changed. Each state is seen from the row's user: kInvite means they asked, kInvited that they
// were asked.
enum FriendState : int { kFriend = 0, kInvite = 1, kInvited = 2, kBlocked = 3 };
// Roles as stored and as member lists show them.
enum MemberRole : int { kMember = 0, kAdmin = 1, kJoin = 2, kBlock = 3 };

// The other player as seen from the caller's side. The fields are filled by position, so their
// order matters.
struct FriendEntry {
  std::string id, handle, name;
  int state = kFriend;
  // Filled from the account's last-seen value.
  int64_t onlineAt = 0;
};

// A role that is set does not prove membership, as it may also be kJoin or kBlock. Compare it with
// kMember and kAdmin.
struct GroupInfo {
  std::string id, name, desc, avatar;
  bool isPrivate = false;
  std::optional<int> role;  // the caller's stored role
};

// Serves groups and friend groups alike; for friend groups the role is derived from ownership and
// not stored.
struct MemberEntry {
  std::string id, handle, name, avatar;
  int role = kMember;
};

// Field order follows the SELECT lists in the .cpp file, with list before desc; all are strings,
// so a mix-up would compile.
struct FriendGroupInfo {
  std::string id, ownerId, name, list, desc, avatar;
  bool isOwner = false;
};

// Holds no state but the context reference, so objects are cheap to make, but the context must
// outlive them.
class Social {
 public:
  explicit Social(StoreContext& ctx) : ctx_(ctx) {}

  // Returns the message shown to the sender.
  std::string SendFriendRequest(const std::string& userId, const std::string& handle);
  std::vector<FriendEntry> Friends(const std::string& userId);
  std::optional<FriendEntry> RemoveFriend(const std::string& userId, const std::string& otherId);
  // action is "accept", "reject", "block" or "unblock".
  void FriendAction(const std::string& userId, const std::string& otherId, const std::string& action);
  bool AreFriends(const std::string& a, const std::string& b);

  std::vector<GroupInfo> Groups(const std::string& userId);
  GroupInfo CreateGroup(const std::string& userId, const std::string& name, const std::string& desc,
                        const std::string& avatar, bool isPrivate);
  std::optional<GroupInfo> FindGroup(const std::string& userId, const std::string& text);
  std::optional<GroupInfo> Group(const std::string& userId, const std::string& groupId);
  GroupInfo UpdateGroup(const std::string& userId, const std::string& groupId, const std::string& name,
                        const std::string& desc, const std::string& avatar, bool isPrivate);
  GroupInfo DeleteGroup(const std::string& userId, const std::string& groupId);
  // action is "join" or "leave".
  void GroupAction(const std::string& userId, const std::string& groupId, const std::string& action);
  // filter: "all", "members", "requests" or "blocked".
  std::vector<MemberEntry> Members(const std::string& userId, const std::string& groupId,
                                   const std::string& filter);
  // member may be an id or a handle, whereas RemoveMember and MemberAction take only an id.
  std::string AddMember(const std::string& userId, const std::string& groupId, const std::string& member);
  MemberEntry RemoveMember(const std::string& userId, const std::string& groupId,
                           const std::string& memberId);
  // action is "add", "approve", "reject", "block" or "unblock".
  void MemberAction(const std::string& userId, const std::string& groupId, const std::string& memberId,
                    const std::string& action);

  std::vector<FriendGroupInfo> FriendGroups(const std::string& userId);
  FriendGroupInfo CreateFriendGroup(const std::string& userId, const std::string& name,
                                    const std::string& desc, const std::string& avatar,
                                    const std::string& list);
  FriendGroupInfo FriendGroup(const std::string& userId, const std::string& groupId);
  std::vector<MemberEntry> FriendGroupMembers(const std::string& userId, const std::string& groupId);
  FriendGroupInfo RenameFriendGroup(const std::string& userId, const std::string& groupId,
                                    const std::string& name);
  FriendGroupInfo DeleteFriendGroup(const std::string& userId, const std::string& groupId);
  std::string AddToFriendGroup(const std::string& userId, const std::string& groupId,
                               const std::string& member);
  MemberEntry RemoveFromFriendGroup(const std::string& userId, const std::string& groupId,
                                    const std::string& memberId);

 private:
  std::optional<int> StoredRole(const std::string& groupId, const std::string& userId);
  GroupInfo NeedGroup(const std::string& userId, const std::string& groupId);
  void NeedAdmin(const std::string& userId, const std::string& groupId);
  FriendGroupInfo NeedOwnedFriendGroup(const std::string& userId, const std::string& groupId);
  std::optional<int> FriendRow(const std::string& a, const std::string& b);
  void SetFriendRow(const std::string& a, const std::string& b, int state);

  StoreContext& ctx_;
};

}  // namespace pfserver
