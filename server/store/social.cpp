/*
 * Keeps friendships, groups and friend groups in SQL tables, and turns a request that may not go
 * ahead into a thrown Refusal. Friendship is stored as two directed rows, one per player, so the
 * code that changes a relation has to look after both sides. Groups store a role per player, while
 * friend groups have one owner and a plain list of friends. Changing methods mostly open a
 * Transaction, check rights through the Need helpers, write, and commit last, so a Refusal thrown
 * on the way leaves before Commit. Reading methods return copies filled column by column, which
 * ties struct field order to the SELECT lists.
 */
#include "server/store/social.h"

#include <algorithm>
#include <cctype>

#include "server/core/random.h"
#include "server/store/accounts.h"

namespace pfserver {
namespace {

// Works byte by byte. The lambda takes unsigned char because std::tolower is undefined for
// negative values, which a plain char can hold for bytes above 127.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// The empty check stands apart from the length check, so the two together give the range 1 to 40
// named in the message.
void NeedName(const std::string& name) {
  if (name.empty() || !IsPlainText(name, 40)) throw Refusal("invalid_name", "A name has 1 to 40 characters");
}

// Unlike NeedName, this makes no check of its own for empty text. The argument what starts the
// message, so callers pass it as the subject of a sentence.
void NeedText(const std::string& text, size_t max, const char* what) {
  if (!IsPlainText(text, max)) throw Refusal("invalid_field", std::string(what) + " is too long");
}

// Reads columns by position, so it fits only statements that start with kGroupSelect.
GroupInfo ReadGroup(Statement& s) {
  GroupInfo g;
  g.id = s.Text(0);
  g.name = s.Text(1);
  g.desc = s.Text(2);
  g.avatar = s.Text(3);
  g.isPrivate = s.Int(4) != 0;
  // A NULL role means the caller has no row in the group. It must stay unset, because 0 is a real
  // role, kMember.
  if (!s.IsNull(5)) g.role = static_cast<int>(s.Int(5));
  return g;
}

// The first placeholder is the caller's id, so each user of this text binds it at 1 and its own
// values from 2 on. The user test sits in the ON clause: a group the caller has no row in still
// comes back, with a NULL role, where a test in WHERE would drop it.
constexpr const char* kGroupSelect =
    "SELECT g.id, g.name, g.description, g.avatar, g.private, m.role FROM groups_ g "
    "LEFT JOIN group_members m ON m.group_id = g.id AND m.user_id = ? ";

}  // namespace

// Reads one direction only: how a sees b. No value means that a has no relation to b, which
// differs from kFriend, stored as 0.
std::optional<int> Social::FriendRow(const std::string& a, const std::string& b) {
  auto v = ctx_.db.QueryInt("SELECT state FROM friends WHERE user_id = ? AND other_id = ?", a, b);
  if (!v) return std::nullopt;
  return static_cast<int>(*v);
}

// Writes one direction only, replacing the old state if the pair has a row. Callers write or
// delete the opposite row themselves, inside their transaction.
void Social::SetFriendRow(const std::string& a, const std::string& b, int state) {
  ctx_.db.Run(
      "INSERT INTO friends(user_id, other_id, state, updated_at) VALUES(?, ?, ?, ?) "
      "ON CONFLICT(user_id, other_id) DO UPDATE SET state = excluded.state, updated_at = excluded.updated_at",
      a, b, state, ctx_.now());
}

// One direction is enough, since kFriend is written to both rows together and removing or blocking
// ends it on both sides. A missing row compares unequal and gives false.
bool Social::AreFriends(const std::string& a, const std::string& b) { return FriendRow(a, b) == kFriend; }

// The sender's own row is tested first, then the other player's. A sender whose own row is
// kInvited passes the first three tests and reaches the crossed-request case below.
std::string Social::SendFriendRequest(const std::string& userId, const std::string& handle) {
  Accounts accounts(ctx_);
  auto other = accounts.ByHandle(Lower(handle));
  if (!other) throw Refusal("not_found", "No player has the handle " + handle, 404);
  if (other->id == userId) throw Refusal("self", "That is your own handle");
  Transaction tx(ctx_.db);
  auto mine = FriendRow(userId, other->id);
  auto theirs = FriendRow(other->id, userId);
  if (mine == kFriend) throw Refusal("already_friends", "You are friends already", 409);
  if (mine == kBlocked) throw Refusal("blocked", "Unblock " + other->handle + " first", 409);
  if (mine == kInvite) throw Refusal("already_sent", "You have asked already", 409);
  // A player who blocked the sender is not told so; the request just goes nowhere.
  if (theirs == kBlocked) {
    // Nothing has been written here. The returned text has to match the one at the end of the
    // method word for word, or the sender could tell the two cases apart.
    tx.Commit();
    return "Friend request sent to " + other->handle;
  }
  // The other player has asked already, so this request counts as the acceptance. Both rows go
  // from 1 and 2 to 0, with no further step.
  if (theirs == kInvite) {
    SetFriendRow(userId, other->id, kFriend);
    SetFriendRow(other->id, userId, kFriend);
    tx.Commit();
    return "You and " + other->handle + " are friends now";
  }
  // Each row tells the story from its own side. If A asks B, then A to B holds 1 (kInvite) and B
  // to A holds 2 (kInvited); only the holder of kInvited can accept.
  SetFriendRow(userId, other->id, kInvite);
  SetFriendRow(other->id, userId, kInvited);
  tx.Commit();
  return "Friend request sent to " + other->handle;
}

// Sorting by state relies on the enum values: friends come first, then requests sent, requests
// received and blocked players, each set by handle.
std::vector<FriendEntry> Social::Friends(const std::string& userId) {
  Statement s(
      ctx_.db,
      "SELECT u.id, u.handle, u.name, f.state, u.last_seen FROM friends f JOIN users u ON u.id = f.other_id "
      "WHERE f.user_id = ? ORDER BY f.state, u.handle");
  s.Bind(1, userId);
  std::vector<FriendEntry> out;
  while (s.Step())
    out.push_back(FriendEntry{s.Text(0), s.Text(1), s.Text(2), static_cast<int>(s.Int(3)), s.Int(4)});
  return out;
}

// Also withdraws a sent request or drops a received one, since any state but kBlocked passes. A
// block has to be lifted through the unblock action instead.
std::optional<FriendEntry> Social::RemoveFriend(const std::string& userId, const std::string& otherId) {
  Transaction tx(ctx_.db);
  auto mine = FriendRow(userId, otherId);
  if (!mine || *mine == kBlocked) throw Refusal("not_found", "Not in your friends list", 404);
  auto other = Accounts(ctx_).ById(otherId);
  // The caller's row goes in any case, but the opposite row stays if it is a block, because
  // deleting it would lift a block the other player set.
  ctx_.db.Run(
      "DELETE FROM friends WHERE (user_id = ? AND other_id = ?) OR (user_id = ? AND other_id = ? AND state "
      "!= ?)",
      userId, otherId, otherId, userId, static_cast<int>(kBlocked));
  tx.Commit();
  // The rows are gone by now even if the account was not found; the empty result only means there
  // is no profile to show. Otherwise the entry carries the state from before the removal.
  if (!other) return std::nullopt;
  return FriendEntry{other->id, other->handle, other->name, *mine, other->lastSeen};
}

// One entry point for four actions, all seen from userId's side. An unknown word or a state that
// does not fit throws before Commit.
void Social::FriendAction(const std::string& userId, const std::string& otherId, const std::string& action) {
  Transaction tx(ctx_.db);
  if (!Accounts(ctx_).ById(otherId) || otherId == userId) throw Refusal("not_found", "No such player", 404);
  auto mine = FriendRow(userId, otherId);
  if (action == "accept") {
    // An empty optional also differs from kInvited, so this covers both no relation and a wrong
    // one, such as the sender trying to accept their own request.
    if (mine != kInvited) throw Refusal("no_request", "That player has not asked you", 409);
    SetFriendRow(userId, otherId, kFriend);
    SetFriendRow(otherId, userId, kFriend);
  } else if (action == "reject") {
    if (mine != kInvited) throw Refusal("no_request", "That player has not asked you", 409);
    ctx_.db.Run("DELETE FROM friends WHERE (user_id = ? AND other_id = ?) OR (user_id = ? AND other_id = ?)",
                userId, otherId, otherId, userId);
  } else if (action == "block") {
    // Blocking works from any earlier state, including none. If B had asked A, A's row changes
    // from 2 to 3 and B's row, holding 1, is deleted, so B no longer sees a pending request. A
    // block B set on A survives.
    SetFriendRow(userId, otherId, kBlocked);
    ctx_.db.Run("DELETE FROM friends WHERE user_id = ? AND other_id = ? AND state != ?", otherId, userId,
                static_cast<int>(kBlocked));
  } else if (action == "unblock") {
    if (mine != kBlocked) throw Refusal("not_blocked", "That player is not blocked", 409);
    // Only the caller's row is deleted. An earlier friendship does not come back, and a block in
    // the other direction stays in force.
    ctx_.db.Run("DELETE FROM friends WHERE user_id = ? AND other_id = ?", userId, otherId);
  } else {
    throw Refusal("unknown_action", "Unknown action " + action);
  }
  tx.Commit();
}

// Takes the group first and the user second, the reverse of the public methods. Both are strings,
// so swapped arguments would compile and simply find no row.
std::optional<int> Social::StoredRole(const std::string& groupId, const std::string& userId) {
  auto v =
      ctx_.db.QueryInt("SELECT role FROM group_members WHERE group_id = ? AND user_id = ?", groupId, userId);
  if (!v) return std::nullopt;
  return static_cast<int>(*v);
}

// Checks that the group exists, not that the caller belongs to it. For a stranger the result has
// no role, and callers must test that themselves.
GroupInfo Social::NeedGroup(const std::string& userId, const std::string& groupId) {
  auto g = Group(userId, groupId);
  if (!g) throw Refusal("not_found", "No such group", 404);
  return *g;
}

// The existence check runs first, so an unknown id gives 404 and a known group without the admin
// role gives 403.
void Social::NeedAdmin(const std::string& userId, const std::string& groupId) {
  NeedGroup(userId, groupId);
  if (StoredRole(groupId, userId) != kAdmin)
    throw Refusal("forbidden", "Only an admin of the group may do that", 403);
}

std::vector<GroupInfo> Social::Groups(const std::string& userId) {
  // The IS NOT NULL test undoes the LEFT JOIN's extra rows. Groups where the caller has only an
  // open request or a block are listed too, and role tells them apart.
  Statement s(ctx_.db, std::string(kGroupSelect) + "WHERE m.user_id IS NOT NULL ORDER BY g.name");
  s.Bind(1, userId);
  std::vector<GroupInfo> out;
  while (s.Step()) out.push_back(ReadGroup(s));
  return out;
}

std::optional<GroupInfo> Social::Group(const std::string& userId, const std::string& groupId) {
  Statement s(ctx_.db, std::string(kGroupSelect) + "WHERE g.id = ?");
  s.Bind(1, userId).Bind(2, groupId);
  if (!s.Step()) return std::nullopt;
  return ReadGroup(s);
}

// An exact id wins over a name. Otherwise the first name in sort order that contains the text is
// taken: "star" finds "All Stars" before "Starlight". Because instr is used and not LIKE, a % or _
// in the text has no special meaning.
std::optional<GroupInfo> Social::FindGroup(const std::string& userId, const std::string& text) {
  if (text.empty() || text.size() > 64) return std::nullopt;
  if (auto g = Group(userId, text)) return g;
  Statement s(ctx_.db,
              std::string(kGroupSelect) + "WHERE instr(lower(g.name), lower(?)) > 0 ORDER BY g.name LIMIT 1");
  s.Bind(1, userId).Bind(2, text);
  if (!s.Step()) return std::nullopt;
  return ReadGroup(s);
}

// The group row and its first admin row are written in one transaction. Without the admin row
// NeedAdmin would refuse everybody, and nobody could manage the group.
GroupInfo Social::CreateGroup(const std::string& userId, const std::string& name, const std::string& desc,
                              const std::string& avatar, bool isPrivate) {
  NeedName(name);
  NeedText(desc, 200, "The description");
  NeedText(avatar, 64, "The avatar");
  Transaction tx(ctx_.db);
  // Names are compared without regard to case, so "Tigers" and "TIGERS" clash.
  if (ctx_.db.QueryInt("SELECT COUNT(*) FROM groups_ WHERE lower(name) = lower(?)", name).value_or(0) > 0) {
    throw Refusal("name_taken", "A group of that name exists", 409);
  }
  std::string id = NewId();
  ctx_.db.Run(
      "INSERT INTO groups_(id, name, description, avatar, private, created_at) VALUES(?, ?, ?, ?, ?, ?)", id,
      name, desc, avatar, isPrivate ? 1 : 0, ctx_.now());
  ctx_.db.Run("INSERT INTO group_members(group_id, user_id, role, joined_at) VALUES(?, ?, ?, ?)", id, userId,
              static_cast<int>(kAdmin), ctx_.now());
  tx.Commit();
  // Reading the group back fills in the caller's role, here kAdmin, through the same join other
  // readers use.
  return NeedGroup(userId, id);
}

// Overwrites all four settings at once, so a caller who wants to change one must pass the present
// values of the others.
GroupInfo Social::UpdateGroup(const std::string& userId, const std::string& groupId, const std::string& name,
                              const std::string& desc, const std::string& avatar, bool isPrivate) {
  NeedName(name);
  NeedText(desc, 200, "The description");
  NeedText(avatar, 64, "The avatar");
  Transaction tx(ctx_.db);
  NeedAdmin(userId, groupId);
  // Leaving out the group's own id lets it keep its name, or change only the case of it, without
  // clashing with itself.
  if (ctx_.db.QueryInt("SELECT COUNT(*) FROM groups_ WHERE lower(name) = lower(?) AND id != ?", name, groupId)
          .value_or(0) > 0) {
    throw Refusal("name_taken", "A group of that name exists", 409);
  }
  ctx_.db.Run("UPDATE groups_ SET name = ?, description = ?, avatar = ?, private = ? WHERE id = ?", name,
              desc, avatar, isPrivate ? 1 : 0, groupId);
  tx.Commit();
  return NeedGroup(userId, groupId);
}

GroupInfo Social::DeleteGroup(const std::string& userId, const std::string& groupId) {
  Transaction tx(ctx_.db);
  NeedAdmin(userId, groupId);
  // Read before the DELETE, since afterwards there would be nothing left to return.
  GroupInfo g = NeedGroup(userId, groupId);
  ctx_.db.Run("DELETE FROM groups_ WHERE id = ?", groupId);
  tx.Commit();
  return g;
}

// Handles what a player does about their own membership; what an admin does to others is in
// MemberAction.
void Social::GroupAction(const std::string& userId, const std::string& groupId, const std::string& action) {
  Transaction tx(ctx_.db);
  GroupInfo g = NeedGroup(userId, groupId);
  auto role = StoredRole(groupId, userId);
  if (action == "join") {
    if (role == kBlock) throw Refusal("blocked", "You cannot join this group", 403);
    // Joining again with any role but kBlock changes nothing and raises no error. A private group
    // stores a request (kJoin), an open one a full member.
    if (!role) {
      ctx_.db.Run("INSERT INTO group_members(group_id, user_id, role, joined_at) VALUES(?, ?, ?, ?)", groupId,
                  userId, static_cast<int>(g.isPrivate ? kJoin : kMember), ctx_.now());
    }
  } else if (action == "leave") {
    // Someone with an open request may leave too, which withdraws it. A blocked player may not,
    // because deleting the row would lift the block.
    if (!role || role == kBlock) throw Refusal("not_member", "You are not in this group", 409);
    ctx_.db.Run("DELETE FROM group_members WHERE group_id = ? AND user_id = ?", groupId, userId);
    // A group keeps an admin while it has members: the longest-standing member takes over.
    if (role == kAdmin &&
        ctx_.db.QueryInt("SELECT COUNT(*) FROM group_members WHERE group_id = ? AND role = ?", groupId,
                         static_cast<int>(kAdmin))
                .value_or(0) == 0) {
      // The leaver's row is already deleted, so it cannot be picked. Only kMember rows qualify,
      // never requests or blocks, and rowid settles equal joining times.
      auto next = ctx_.db.QueryText(
          "SELECT user_id FROM group_members WHERE group_id = ? AND role = ? ORDER BY joined_at, rowid LIMIT "
          "1",
          groupId, static_cast<int>(kMember));
      if (next) {
        ctx_.db.Run("UPDATE group_members SET role = ? WHERE group_id = ? AND user_id = ?",
                    static_cast<int>(kAdmin), groupId, *next);
      } else if (ctx_.db
                     .QueryInt("SELECT COUNT(*) FROM group_members WHERE group_id = ? AND role != ?", groupId,
                               static_cast<int>(kBlock))
                     .value_or(0) == 0) {
        // Reached when an admin leaves and the remaining rows, if there are any, are all blocks.
        ctx_.db.Run("DELETE FROM groups_ WHERE id = ?", groupId);
      }
    }
  } else {
    throw Refusal("unknown_action", "Unknown action " + action);
  }
  tx.Commit();
}

std::vector<MemberEntry> Social::Members(const std::string& userId, const std::string& groupId,
                                         const std::string& filter) {
  // This role is unset for a stranger, and an unset optional equals neither kAdmin nor kMember, so
  // both flags below become false.
  GroupInfo g = NeedGroup(userId, groupId);
  bool admin = g.role == kAdmin;
  bool member = g.role == kAdmin || g.role == kMember;
  if (g.isPrivate && !member) throw Refusal("forbidden", "Only members see who is in a private group", 403);
  std::string where;
  // For a caller who is not an admin, "all" is narrowed to members and admins without an error,
  // while asking outright for requests or blocked players is refused. The role numbers in these
  // SQL pieces repeat MemberRole and have to change with it.
  if (filter == "members" || (filter == "all" && !admin)) {
    where = " AND m.role IN (0, 1)";
  } else if (filter == "all") {
    where = "";
  } else if (filter == "requests" || filter == "blocked") {
    if (!admin) throw Refusal("forbidden", "Only an admin sees that list", 403);
    where = filter == "requests" ? " AND m.role = 2" : " AND m.role = 3";
  } else {
    throw Refusal("unknown_filter", "Unknown filter " + filter);
  }
  // Descending role order puts blocked players (3) first, then requests (2), admins (1) and
  // members (0), each by time of joining.
  Statement s(
      ctx_.db,
      "SELECT u.id, u.handle, u.name, u.avatar, m.role FROM group_members m JOIN users u ON u.id = m.user_id "
      "WHERE m.group_id = ?" +
          where + " ORDER BY m.role DESC, m.joined_at, m.rowid");
  s.Bind(1, groupId);
  std::vector<MemberEntry> out;
  while (s.Step())
    out.push_back(MemberEntry{s.Text(0), s.Text(1), s.Text(2), s.Text(3), static_cast<int>(s.Int(4))});
  return out;
}

// Adds a player without asking them. An open request or a block is overwritten with kMember, so
// this also ends a block.
std::string Social::AddMember(const std::string& userId, const std::string& groupId,
                              const std::string& member) {
  Transaction tx(ctx_.db);
  NeedAdmin(userId, groupId);
  auto other = Accounts(ctx_).ByIdOrHandle(member);
  if (!other || other->IsHouse()) throw Refusal("not_found", "No such player", 404);
  auto role = StoredRole(groupId, other->id);
  if (role == kMember || role == kAdmin)
    throw Refusal("already_member", other->handle + " is a member already", 409);
  // On conflict only the role changes. The old joined_at stays, and it counts when a new admin is
  // picked by seniority.
  ctx_.db.Run(
      "INSERT INTO group_members(group_id, user_id, role, joined_at) VALUES(?, ?, ?, ?) "
      "ON CONFLICT(group_id, user_id) DO UPDATE SET role = excluded.role",
      groupId, other->id, static_cast<int>(kMember), ctx_.now());
  tx.Commit();
  return other->handle + " was added to the group";
}

MemberEntry Social::RemoveMember(const std::string& userId, const std::string& groupId,
                                 const std::string& memberId) {
  Transaction tx(ctx_.db);
  if (memberId != userId) NeedAdmin(userId, groupId);
  // Read before the DELETE, because the returned entry shows the role the player had.
  auto role = StoredRole(groupId, memberId);
  auto other = Accounts(ctx_).ById(memberId);
  if (!role || !other) throw Refusal("not_found", "No such member", 404);
  ctx_.db.Run("DELETE FROM group_members WHERE group_id = ? AND user_id = ?", groupId, memberId);
  tx.Commit();
  return MemberEntry{other->id, other->handle, other->name, other->avatar, *role};
}

void Social::MemberAction(const std::string& userId, const std::string& groupId, const std::string& memberId,
                          const std::string& action) {
  Transaction tx(ctx_.db);
  NeedAdmin(userId, groupId);
  // Keeps the acting admin from blocking themselves, so this method cannot take away a group's
  // last admin.
  if (memberId == userId) throw Refusal("self", "That is you");
  if (!Accounts(ctx_).ById(memberId)) throw Refusal("not_found", "No such player", 404);
  auto role = StoredRole(groupId, memberId);
  // Inserts or updates, so a player with no row in the group can be added, or blocked in advance.
  // An existing row keeps its joined_at.
  auto setRole = [&](MemberRole r) {
    ctx_.db.Run(
        "INSERT INTO group_members(group_id, user_id, role, joined_at) VALUES(?, ?, ?, ?) "
        "ON CONFLICT(group_id, user_id) DO UPDATE SET role = excluded.role",
        groupId, memberId, static_cast<int>(r), ctx_.now());
  };
  if (action == "add") {
    if (role == kMember || role == kAdmin) throw Refusal("already_member", "Already a member", 409);
    setRole(kMember);
  } else if (action == "approve") {
    // The same word accepts a join request and makes a member an admin.
    if (role == kJoin) {
      // Approving twice goes two steps: the first call turns 2 into 0, the second turns 0 into 1
      // and makes the player an admin.
      setRole(kMember);
    } else if (role == kMember) {
      setRole(kAdmin);
    } else {
      throw Refusal("nothing_to_approve", "Nothing to approve", 409);
    }
  } else if (action == "reject") {
    // Limited to open requests, so this word cannot throw out a member.
    if (role != kJoin) throw Refusal("no_request", "No join request", 409);
    ctx_.db.Run("DELETE FROM group_members WHERE group_id = ? AND user_id = ?", groupId, memberId);
  } else if (action == "block") {
    // Accepts any present role, so another admin can be blocked and loses the admin role by it.
    setRole(kBlock);
  } else if (action == "unblock") {
    if (role != kBlock) throw Refusal("not_blocked", "Not blocked", 409);
    ctx_.db.Run("DELETE FROM group_members WHERE group_id = ? AND user_id = ?", groupId, memberId);
  } else {
    throw Refusal("unknown_action", "Unknown action " + action);
  }
  tx.Commit();
}

// The owner is found through owner_id and the others through the member table, hence the two-part
// condition. ?1 stands in both places, so one Bind serves both.
std::vector<FriendGroupInfo> Social::FriendGroups(const std::string& userId) {
  Statement s(
      ctx_.db,
      "SELECT g.id, g.owner_id, g.name, g.list, g.description, g.avatar FROM friend_groups g "
      "WHERE g.owner_id = ?1 OR EXISTS (SELECT 1 FROM friend_group_members m WHERE m.group_id = g.id AND "
      "m.user_id = ?1) ORDER BY g.name");
  s.Bind(1, userId);
  std::vector<FriendGroupInfo> out;
  while (s.Step()) {
    FriendGroupInfo f{s.Text(0), s.Text(1), s.Text(2), s.Text(3), s.Text(4), s.Text(5), false};
    f.isOwner = f.ownerId == userId;
    out.push_back(f);
  }
  return out;
}

// An unknown id and a group the caller does not belong to give the same 404, so the answer does
// not reveal that the group exists.
FriendGroupInfo Social::FriendGroup(const std::string& userId, const std::string& groupId) {
  Statement s(ctx_.db,
              "SELECT g.id, g.owner_id, g.name, g.list, g.description, g.avatar FROM friend_groups g WHERE "
              "g.id = ?1 AND "
              "(g.owner_id = ?2 OR EXISTS (SELECT 1 FROM friend_group_members m WHERE m.group_id = g.id AND "
              "m.user_id = ?2))");
  s.Bind(1, groupId).Bind(2, userId);
  if (!s.Step()) throw Refusal("not_found", "No such friend group", 404);
  FriendGroupInfo f{s.Text(0), s.Text(1), s.Text(2), s.Text(3), s.Text(4), s.Text(5), false};
  f.isOwner = f.ownerId == userId;
  return f;
}

// A member who is not the owner gets 403 here; an outsider has already had 404 from FriendGroup.
FriendGroupInfo Social::NeedOwnedFriendGroup(const std::string& userId, const std::string& groupId) {
  FriendGroupInfo f = FriendGroup(userId, groupId);
  if (!f.isOwner) throw Refusal("forbidden", "Only the owner may change a friend group", 403);
  return f;
}

// The member table holds no roles, so they are made up here: the owner is put first as kAdmin and
// the rest are kMember. The owner is not listed twice, since nobody can become their own friend
// and so cannot be added.
std::vector<MemberEntry> Social::FriendGroupMembers(const std::string& userId, const std::string& groupId) {
  FriendGroupInfo f = FriendGroup(userId, groupId);
  std::vector<MemberEntry> out;
  if (auto owner = Accounts(ctx_).ById(f.ownerId))
    out.push_back(MemberEntry{owner->id, owner->handle, owner->name, owner->avatar, kAdmin});
  Statement s(
      ctx_.db,
      "SELECT u.id, u.handle, u.name, u.avatar FROM friend_group_members m JOIN users u ON u.id = m.user_id "
      "WHERE m.group_id = ? ORDER BY u.handle");
  s.Bind(1, groupId);
  while (s.Step()) out.push_back(MemberEntry{s.Text(0), s.Text(1), s.Text(2), s.Text(3), kMember});
  return out;
}

// Needs no Transaction, as it makes a single write. Unlike group names, these names may repeat.
FriendGroupInfo Social::CreateFriendGroup(const std::string& userId, const std::string& name,
                                          const std::string& desc, const std::string& avatar,
                                          const std::string& list) {
  NeedName(name);
  NeedText(desc, 200, "The description");
  NeedText(avatar, 64, "The avatar");
  NeedText(list, 64, "The list");
  std::string id = NewId();
  ctx_.db.Run(
      "INSERT INTO friend_groups(id, owner_id, name, description, avatar, list, created_at) VALUES(?, ?, ?, "
      "?, ?, ?, ?)",
      id, userId, name, desc, avatar, list, ctx_.now());
  return FriendGroup(userId, id);
}

FriendGroupInfo Social::RenameFriendGroup(const std::string& userId, const std::string& groupId,
                                          const std::string& name) {
  NeedName(name);
  Transaction tx(ctx_.db);
  NeedOwnedFriendGroup(userId, groupId);
  ctx_.db.Run("UPDATE friend_groups SET name = ? WHERE id = ?", name, groupId);
  tx.Commit();
  return FriendGroup(userId, groupId);
}

FriendGroupInfo Social::DeleteFriendGroup(const std::string& userId, const std::string& groupId) {
  Transaction tx(ctx_.db);
  // This copy is both the rights check and the return value, so it has to be taken before the
  // DELETE.
  FriendGroupInfo f = NeedOwnedFriendGroup(userId, groupId);
  ctx_.db.Run("DELETE FROM friend_groups WHERE id = ?", groupId);
  tx.Commit();
  return f;
}

std::string Social::AddToFriendGroup(const std::string& userId, const std::string& groupId,
                                     const std::string& member) {
  Transaction tx(ctx_.db);
  NeedOwnedFriendGroup(userId, groupId);
  auto other = Accounts(ctx_).ByIdOrHandle(member);
  // A player who does not exist and one who is no friend get the same refusal.
  if (!other || !AreFriends(userId, other->id))
    throw Refusal("not_friend", "Only friends can join a friend group", 409);
  // Adding someone twice is no error: the second INSERT is ignored and the same message is
  // returned.
  ctx_.db.Run("INSERT OR IGNORE INTO friend_group_members(group_id, user_id) VALUES(?, ?)", groupId,
              other->id);
  tx.Commit();
  return other->handle + " was added";
}

MemberEntry Social::RemoveFromFriendGroup(const std::string& userId, const std::string& groupId,
                                          const std::string& memberId) {
  Transaction tx(ctx_.db);
  NeedOwnedFriendGroup(userId, groupId);
  auto other = Accounts(ctx_).ById(memberId);
  if (!other) throw Refusal("not_found", "No such member", 404);
  ctx_.db.Run("DELETE FROM friend_group_members WHERE group_id = ? AND user_id = ?", groupId, memberId);
  // Changes reports on the latest write, so no other write may come between it and the DELETE. A
  // zero means the player was not in the group.
  if (ctx_.db.Changes() != 1) throw Refusal("not_found", "Not in this friend group", 404);
  tx.Commit();
  return MemberEntry{other->id, other->handle, other->name, other->avatar, kMember};
}

}  // namespace pfserver
