#pragma once
// Scene references that may be empty: every screen of the match skips a reference the scene left unset.
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace Tessaro::Pitchfall {

inline void SetText(const engine::Ref<engine::ui::Text>& text, std::string_view value) {
  if (text) text->text = std::string(value);
}
inline std::string TextOf(const engine::Ref<engine::ui::Text>& text) {
  return text ? text->text : std::string();
}
inline void Show(const engine::Ref<engine::Node>& node, bool active = true) {
  if (node) node->SetActive(active);
}
inline void Hide(const engine::Ref<engine::Node>& node) { Show(node, false); }
inline bool Shown(const engine::Ref<engine::Node>& node) { return node && node->ActiveSelf(); }
template <class C>
void ShowOf(const engine::Ref<C>& component, bool active) {
  if (component) component->node().SetActive(active);
}

}  // namespace Tessaro::Pitchfall
