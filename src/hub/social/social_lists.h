#pragma once
// The pools of the social lists (friends, friend groups and their members, groups and their members) and
// the one step every one of their rebuilds shares. A row made by one pool is never kept by another.
#include <vector>

#include "engine/scene/node.h"
#include "hub/popups/row_pool.h"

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

// Hands every row under `content` back to `pool` (collected first: returning a row moves it).
template <class Pool>
void ReturnRows(engine::Node* content, Pool* pool) {
  if (!content || !pool) return;
  std::vector<engine::Node*> children = content->Children();
  for (engine::Node* child : children) pool->ReturnObject(*child);
}

// A row from `pool` under `content`, at scale 1 and, unless `keepPosition`, at the origin.
template <class Row, class Pool>
Row* TakeRow(engine::Node* content, Pool* pool, bool keepPosition = false) {
  if (!content || !pool) return nullptr;
  engine::Node& row = pool->GetObject();
  row.SetParent(*content);
  if (!keepPosition) row.anchoredPosition = {};
  row.localScale = engine::Vec3::One();
  return row.template Get<Row>();
}

}  // namespace hub
