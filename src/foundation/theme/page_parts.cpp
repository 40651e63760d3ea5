/*
 * Builds the pieces of a full page from the theme's rows, forms and labels, then overrides their
 * anchors, pivot or text fit to suit the page.
 */
#include "foundation/theme/page_parts.h"

namespace theme {

Node& TabBar(Node& parent, std::string name, float y, float margin) {
  Node& tabs = Row(parent, std::move(name));
  tabs.SetAnchors({0, 1}, {1, 1});
  tabs.pivot = {0.5f, 1};
  // The anchors span the parent's width, so x is a difference from it: a margin of 48 makes the
  // row 96 units narrower.
  tabs.sizeDelta = {-2 * margin, size::TabBar};
  tabs.anchoredPosition = {0, -y};
  return tabs;
}

Node& FormAtTop(Node& area, std::string_view title, std::string name, float down) {
  Node& form = Form(area, title, std::move(name));
  form.SetAnchors(anchor::Top.point, anchor::Top.point);
  form.pivot = anchor::Top.point;
  form.anchoredPosition = {0, -down};
  return form;
}

engine::ui::Text& RowText(Node& row, std::string name, float width, Color colour,
                          engine::ui::TextAnchor alignment) {
  auto& t = Label(row, std::move(name), "", size::Body, colour);
  t.alignment = alignment;
  t.overflow = engine::ui::TextOverflow::Shrink;
  t.wrap = false;
  t.node().Add<engine::ui::LayoutElement>().preferredWidth = width;
  return t;
}

}  // namespace theme
