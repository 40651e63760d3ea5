#pragma once
// Row pools of the hub's lists: each list keeps its inactive rows on a stack and hands them out again, so a
// refresh makes no new screen objects once the pool is warm. A marker on every row names the pool that made
// it; a pool takes back only its own rows and disposes of any other as its policy says.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"

namespace hub {

enum class StrayRow {
  Destroy,            // a row of another pool is destroyed
  WarnAndDestroy,     // the same, with a warning naming the row
  DestroyKeepHeader,  // the same, except a row named "Header", which stays where it is
};

template <class Tag>
class PooledRow final : public engine::Component {
 public:
  engine::Ref<engine::Component> pool;
};

template <class Tag, StrayRow Policy>
class RowPool final : public engine::Component {
 public:
  using Marker = PooledRow<Tag>;
  // The row template: builds one row under the given parent.
  std::function<engine::Node&(engine::Node& parent)> rowTemplate;

  // An active row, placed under the pool until the caller moves it.
  engine::Node& GetObject() {
    engine::Node* row = nullptr;
    while (!inactiveInstances.empty() && !row) {
      row = inactiveInstances.back().Get();
      inactiveInstances.pop_back();
    }
    if (!row) {
      row = &rowTemplate(node());
      row->template Add<Marker>().pool = engine::Ref<engine::Component>(*this);
    }
    row->SetParent(node());
    row->SetActive(true);
    return *row;
  }

  void ReturnObject(engine::Node& row) {
    auto* marker = row.Get<Marker>();
    if (marker && marker->pool.Get() == this) {
      row.SetParent(node());
      row.SetActive(false);
      inactiveInstances.emplace_back(row);
      return;
    }
    if constexpr (Policy == StrayRow::DestroyKeepHeader) {
      if (row.name == "Header") return;
    }
    if constexpr (Policy == StrayRow::WarnAndDestroy) {
      engine::log::Warn("{} was returned to a pool it wasn't spawned from! Destroying.", row.name);
    }
    row.Destroy();
  }

  int Inactive() const { return static_cast<int>(inactiveInstances.size()); }

  std::vector<engine::Ref<engine::Node>> inactiveInstances;
};

struct AvatarPoolTag {};
struct CatalogPoolTag {};
struct CatalogPool2Tag {};
struct UserInventoriesPoolTag {};
struct UserTransactionsPoolTag {};

using AvatarSimpleObjectPool = RowPool<AvatarPoolTag, StrayRow::Destroy>;
using AvatarPooledObject = PooledRow<AvatarPoolTag>;
using CatalogPool = RowPool<CatalogPoolTag, StrayRow::Destroy>;
using CatalogSImplePool = PooledRow<CatalogPoolTag>;
using CatalogPool2 = RowPool<CatalogPool2Tag, StrayRow::WarnAndDestroy>;
using CatalogSImplePool2 = PooledRow<CatalogPool2Tag>;
using UserInventoriesPool = RowPool<UserInventoriesPoolTag, StrayRow::DestroyKeepHeader>;
using UserInventorieObjectPool = PooledRow<UserInventoriesPoolTag>;
using UserTransactionsPool = RowPool<UserTransactionsPoolTag, StrayRow::DestroyKeepHeader>;
using UserTransactionObjectPool = PooledRow<UserTransactionsPoolTag>;

// A row pool on a node of its own under `pools`, making its rows with `rowTemplate`.
template <class Pool>
Pool& MakePool(engine::Node& pools, std::string name,
               std::function<engine::Node&(engine::Node&)> rowTemplate) {
  auto& pool = pools.AddChild(std::move(name)).Add<Pool>();
  pool.rowTemplate = std::move(rowTemplate);
  return pool;
}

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

// The rebuild every pooled list shares. `Row` is the row's component with Setup(const Entry*): nullptr is
// the single placeholder row of an absent list.
template <class Entry, class Row, class Pool>
class PooledList {
 public:
  engine::Ref<engine::Node> contentPanel;
  engine::Ref<Pool> pool;
  std::optional<std::vector<Entry>> itemList;
  // Which entries get a row (the store filters); all when unset.
  std::function<bool(const Entry&)> filter;

  void Setup(std::optional<std::vector<Entry>> list) {
    itemList = std::move(list);
    RefreshDisplay();
  }
  void RefreshDisplay() {
    RemoveItems();
    AddItems();
  }
  void RemoveItems() { ReturnRows(contentPanel.Get(), pool.Get()); }
  void AddItems() {
    if (!itemList) {
      CreateItem(nullptr);
      return;
    }
    for (const Entry& entry : *itemList)
      if (!filter || filter(entry)) CreateItem(&entry);
  }
  Row* CreateItem(const Entry* entry) {
    Row* view = TakeRow<Row>(contentPanel.Get(), pool.Get());
    if (view) view->Setup(entry);
    return view;
  }
};

}  // namespace hub
