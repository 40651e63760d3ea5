#pragma once
// A grow-only pool of list rows made from one template: idle rows are hidden and handed out again, never
// destroyed, so a list that shows a changing number of rows makes only as many as it ever shows at once.
//
//   PoolSystem::ListPool<FriendRow> rows(MakeFriendRow, content);
//   FriendRow& row = rows.Get();
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"

namespace PoolSystem {

class IPoolItem {
 public:
  virtual ~IPoolItem() = default;
  virtual bool IsActive() const = 0;
  virtual void SetActive(bool enable) = 0;
  // `isWorld` keeps the item's place on screen; otherwise it keeps its local placement.
  virtual void SetParent(engine::Node& parent, bool isWorld) = 0;
};

class IPool {
 public:
  virtual ~IPool() = default;
  virtual IPoolItem& GetObject() = 0;
  virtual IPoolItem& GetObject(bool enable) = 0;
  virtual std::vector<IPoolItem*> GetAllActive() = 0;
  virtual void ReturnAllToPool() = 0;
};

// A row component that is its own pool item, by its node.
class PoolItem : public engine::Component, public IPoolItem {
 public:
  bool IsActive() const override { return node().ActiveSelf(); }
  void SetActive(bool enable) override { node().SetActive(enable); }
  void SetParent(engine::Node& parent, bool isWorld) override { node().SetParent(parent, isWorld); }
};

template <class T>
class ListPool : public IPool {
 public:
  // A template is a factory: it builds one new row under the node it is given and returns its component.
  using Template = std::function<T&(engine::Node& parent)>;

  ListPool(Template rowTemplate, engine::Node& parent)
      : m_template(std::move(rowTemplate)), m_parent(parent) {}

  IPoolItem& GetObject() override { return GetObject(true); }
  IPoolItem& GetObject(bool enable) override { return Get(enable); }
  // The same, typed.
  T& Get(bool enable = true) {
    for (auto& item : m_pool)
      if (item && !item->IsActive()) {
        item->SetActive(enable);
        return *item;
      }
    T& item = CreateItem();
    item.SetActive(enable);
    return item;
  }
  std::vector<IPoolItem*> GetAllActive() override {
    std::vector<IPoolItem*> out;
    for (auto& item : m_pool)
      if (item && item->IsActive()) out.push_back(item.Get());
    return out;
  }
  void ReturnAllToPool() override {
    for (auto& item : m_pool)
      if (item) {
        item->SetActive(false);
        item->SetParent(*m_parent, false);
      }
  }
  int Count() const { return static_cast<int>(m_pool.size()); }

 private:
  T& CreateItem() {
    T& item = m_template(*m_parent);
    item.SetParent(*m_parent, false);
    m_pool.emplace_back(item);
    return item;
  }
  std::vector<engine::Ref<T>> m_pool;
  Template m_template;
  engine::Ref<engine::Node> m_parent;
};

}  // namespace PoolSystem
