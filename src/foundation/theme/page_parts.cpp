#include "foundation/theme/page_parts.h"

namespace theme {

Node& TabBar(Node& parent, std::string name, float y, float margin) {
  Node& tabs = Row(parent, std::move(name));
  tabs.SetAnchors({0, 1}, {1, 1});
  tabs.pivot = {0.5f, 1};
  tabs.sizeDelta = {-2 * margin, size::TabBar};
  tabs.anchoredPosition = {0, -y};
  return tabs;
}

}  // namespace theme
