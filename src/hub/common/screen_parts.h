#pragma once
// Layout pieces the hub's full-page screens share: an area of the page under its header, a bar of tabs,
// a tab wired to its screen's operation, and the holder of a list's row pool.
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/selectable.h"
#include "foundation/theme/theme.h"

namespace hub {

// A stretched area of `parent`, `top` units below its top and `bottom` above its bottom, inset at the sides
// unless `margins` is false.
engine::Node& Area(engine::Node& parent, std::string name, float top, float bottom = 48, bool margins = true);

// The page's top bar with its title and a back button, named `backName`, that calls `close` on `screen`.
template <class Screen>
engine::ui::Button& PageHeader(engine::Node& page, std::string_view title, std::string backName,
                               Screen& screen, void (Screen::*close)()) {
  engine::ui::Button* back = nullptr;
  theme::Header(page, title, &back, std::move(backName));
  back->OnClick(screen, close);
  return *back;
}

// A row of tabs `y` units below the top of `parent`, inset by `margin` at each side.
engine::Node& TabBar(engine::Node& parent, std::string name, float y, float margin = 48);

// A tab of `bar` that calls `operation` on `screen`, kept in `field`.
template <class Screen>
engine::ui::Button& Tab(engine::Node& bar, std::string name, std::string_view label, Screen& screen,
                        void (Screen::*operation)(), engine::Ref<engine::ui::Button>& field) {
  auto& tab = theme::TabButton(bar, std::move(name), label);
  tab.OnClick(screen, operation);
  field = engine::Ref<engine::ui::Button>(tab);
  return tab;
}

// A row pool on a node of its own under `pools`, making its rows with `rowTemplate`.
template <class Pool>
Pool& MakePool(engine::Node& pools, std::string name,
               std::function<engine::Node&(engine::Node&)> rowTemplate) {
  auto& pool = pools.AddChild(std::move(name)).Add<Pool>();
  pool.rowTemplate = std::move(rowTemplate);
  return pool;
}

}  // namespace hub
