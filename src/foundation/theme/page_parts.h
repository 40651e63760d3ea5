#pragma once
// Parts of a full page that any screen may use: the header with its back button, rows of tabs under it,
// the areas below them, forms and row texts, and the input fields a screen clears. Built on the kit (kit.h).
//
//   Node& page = theme::Page(parent, "EconomyScreen", theme::kTabbedBackground);
//   theme::PageHeader(page, "STORE", "CloseStore", economy, &EconomyManagerScript::Close);
//   Node& tabs = theme::TabBar(page, "PanelTabs", theme::size::FirstTabs);
//   theme::Tab(tabs, "OpenStorePanel", "SHOP", economy, &E::OpenStorePanel, economy.StorePanelBtn);
//   Node& store = theme::Fill(page, "StorePanel", theme::PageInsets(theme::size::PageBody));
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"

namespace theme {

namespace size {
inline constexpr float TabBar = 120;     // the height of a row of tabs
inline constexpr float FirstTabs = 216;  // from a page's top to its first row of tabs, under the header
inline constexpr float PageBody =
    360;  // from a page's top to what comes under the header and one row of tabs
inline constexpr float UnderTabBar = 144;  // from the top of an area to what comes under its own row of tabs
}  // namespace size

// Insets of an area `top` units below its parent's top and `bottom` above its bottom, a margin from the
// sides.
constexpr Insets PageInsets(float top, float bottom = size::Margin) {
  return {.top = top, .bottom = bottom, .left = size::Margin, .right = size::Margin};
}

// The page's top bar with its title and a back button, named `backName`, that calls `close` on `screen`.
template <class Screen>
engine::ui::Button& PageHeader(Node& page, std::string_view title, std::string backName, Screen& screen,
                               void (Screen::*close)()) {
  engine::ui::Button* back = nullptr;
  Header(page, title, &back, std::move(backName));
  back->OnClick(screen, close);
  return *back;
}

// A row of tabs `y` units below the top of `parent`, `margin` in from each side.
Node& TabBar(Node& parent, std::string name, float y, float margin = size::Margin);

// A tab of `bar` that calls `operation` on `screen`, kept in `field`.
template <class Screen>
engine::ui::Button& Tab(Node& bar, std::string name, std::string_view label, Screen& screen,
                        void (Screen::*operation)(), engine::Ref<engine::ui::Button>& field) {
  auto& tab = TabButton(bar, std::move(name), label);
  tab.OnClick(screen, operation);
  field = engine::Ref<engine::ui::Button>(tab);
  return tab;
}

// A form (theme::Form) hanging `down` units below the top of `area`.
Node& FormAtTop(Node& area, std::string_view title, std::string name, float down = 0);

// A one-line text `width` wide in a row or column laid out by its parent; it shrinks to fit.
engine::ui::Text& RowText(Node& row, std::string name, float width, Color colour = color::Text,
                          engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleLeft);

// Empties an input field the layout may have left unset.
inline void ClearInput(const engine::Ref<engine::ui::InputField>& field) {
  if (field) field->SetValue("");
}

}  // namespace theme
