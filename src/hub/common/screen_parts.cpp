/*
 * Places page areas and tab bars by turning distances from the parent's edges into stretched sizes
 * and offsets.
 */
#include "hub/common/screen_parts.h"

namespace hub {

using engine::Node;

Node& Area(Node& parent, std::string name, float top, float bottom, bool margins) {
  Node& area = parent.AddChild(std::move(name));
  area.Stretch();
  area.sizeDelta = {margins ? -96.f : 0.f, -(top + bottom)};
  // With top 200 and bottom 48 the area is 248 shorter than its parent and its centre moves down
  // by 76.
  area.anchoredPosition = {0, (bottom - top) / 2};
  return area;
}

Node& TabBar(Node& parent, std::string name, float y, float margin) {
  Node& tabs = theme::Row(parent, std::move(name));
  tabs.SetAnchors({0, 1}, {1, 1});
  tabs.pivot = {0.5f, 1};
  tabs.sizeDelta = {-2 * margin, 120};
  tabs.anchoredPosition = {0, -y};
  return tabs;
}

}  // namespace hub
