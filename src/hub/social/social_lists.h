#pragma once
// The pools of the social lists (friends, friend groups and their members, groups and their members), the
// rebuild they share and the row and rename steps the two group screens share. A row made by one pool is
// never kept by another.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "foundation/theme/kit.h"
#include "hub/common/hub_common.h"
#include "hub/popups/row_pool.h"
#include "platform/rest/records.h"

namespace hub {

struct FriendPoolTag {};
struct FriendGroupPoolTag {};
struct FriendGroupMemberPoolTag {};
struct GroupPoolTag {};
struct GroupMemberPoolTag {};

using FriendObjectPool = RowPool<FriendPoolTag, StrayRow::Destroy>;
using FriendSimpleObjectPool = PooledRow<FriendPoolTag>;
using FriendGroupSimpleObjectPool = RowPool<FriendGroupPoolTag, StrayRow::Destroy>;
using FriendGroupObjectPool = PooledRow<FriendGroupPoolTag>;
using FriendGroupMemberSimpleObjectPool = RowPool<FriendGroupMemberPoolTag, StrayRow::Destroy>;
using FriendGroupMemberObjectPool = PooledRow<FriendGroupMemberPoolTag>;
using GroupSimpleObjectPool = RowPool<GroupPoolTag, StrayRow::Destroy>;
using GroupObjectPool = PooledRow<GroupPoolTag>;
using GroupMemberSimpleObjectPool = RowPool<GroupMemberPoolTag, StrayRow::Destroy>;
using GroupMemberObjectPool = PooledRow<GroupMemberPoolTag>;

// A social list's rebuild: every row under `content` goes back to `pool`; then the placeholder row when
// `entries` is null, otherwise one row for each entry that `shown` keeps (all when unset). Rows are set up
// with Setup(entry, list).
template <class Row, class Entry, class Pool, class List>
void RebuildRows(List& list, engine::Node* content, Pool* pool, const std::vector<Entry>* entries,
                 const std::function<bool(const Entry&)>& shown = {}, bool keepPosition = false) {
  ReturnRows(content, pool);
  auto make = [&](const Entry* entry) {
    if (auto* row = TakeRow<Row>(content, pool, keepPosition)) row->Setup(entry, list);
  };
  if (!entries) {
    make(nullptr);
    return;
  }
  for (const Entry& entry : *entries)
    if (!shown || shown(entry)) make(&entry);
}

// The parts of a group row of either group screen, shown for a group and swapped for the message in the
// placeholder.
template <class Row>
void ShowGroupRowParts(Row& row, bool placeholder, std::string_view message) {
  row.isEmpty = placeholder;
  for (const auto* t : {&row.Name_1, &row.Description_1, &row.Name, &row.Description})
    theme::SetShown(*t, !placeholder);
  theme::SetShown(row.InfoBtn, !placeholder);
  theme::SetShown(row.Message, placeholder);
  if (placeholder) theme::SetText(row.Message, std::string(message));
}

// A member row of either group screen: the name (marked when an admin's) over the handle, with no actions
// on the player's own entry; the placeholder reads "No data...".
template <class Row, class Entry>
void FillMemberRow(Row& row, const Entry* entry) {
  using Orvane::Realtime::MemberStatus;
  row.empty = !entry;
  if (row.Image) theme::SetShown(engine::Ref<engine::Node>(row.Image->node()), !row.empty);
  theme::SetShown(row.Handle, !row.empty);
  theme::SetShown(row.Name, !row.empty);
  theme::SetShown(row.ActionBtn, !row.empty);
  theme::SetShown(row.Message, row.empty);
  if (!entry) {
    theme::SetText(row.Message, "No data...");
    return;
  }
  row.node().name = entry->handle;
  theme::SetText(row.Name, entry->name + (entry->role == MemberStatus::Admin ? " (Admin)" : ""));
  theme::SetText(row.Handle, entry->handle);
  if (entry->role == MemberStatus::Self || entry->role == MemberStatus::SelfAdmin)
    theme::SetShown(row.ActionBtn, false);
}

// A group rename: the client writes the new name into the held record before it sends it, so the old name
// is kept until the reply says whether the platform took the new one, and goes back when it didn't or
// when no reply came.
class HeldRename {
 public:
  void Send(std::string& held, const std::function<void()>& request);
  // Shows the reply in `status`; a name that took also clears `field` and titles the details with it.
  void ShowReply(bool refused, const std::string& msg, const std::string& newName, std::string* held,
                 const engine::Ref<engine::ui::Text>& status,
                 const engine::Ref<engine::ui::InputField>& field,
                 const engine::Ref<engine::ui::Text>& title);

 private:
  std::optional<std::string> before_;
};

}  // namespace hub
