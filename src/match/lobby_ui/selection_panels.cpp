/*
 * Keeps the lobby's choice panels in step with the server's lists and passes each choice to
 * UIPanelManager. A click on an item goes to its panel, which records the choice and tells the
 * manager. Refresh on the config and variant panels first drops items that are no longer listed,
 * then adds the new ones through ItemTemplate.
 */
#include "match/lobby_ui/selection_panels.h"

#include <algorithm>
#include "foundation/theme/kit.h"

#include "engine/scene/node.h"
#include "match/lobby_ui/ui_panel_manager.h"

namespace Orvane::UI {

void GameConfigSelectionPanelScript::Refresh(const std::vector<Orvane::Realtime::GameConfig>& list) {
  // Null entries are erased along with unlisted ones, which the search below relies on when it
  // reads item->Id without a test.
  std::erase_if(Items, [&](const engine::Ref<GameConfigItemScript>& item) {
    bool listed = item && std::any_of(list.begin(), list.end(), [&](const Orvane::Realtime::GameConfig& c) {
                    return c.id == item->Id;
                  });
    if (!listed && item) item->node().Destroy();
    return !listed;
  });
  for (const auto& config : list) {
    bool known =
        std::any_of(Items.begin(), Items.end(), [&](const auto& item) { return item->Id == config.id; });
    // A known id keeps its item as it was, even if the config's other values have changed. An id
    // listed twice gets one item, because the first is already in Items.
    if (known || !ItemTemplate || !ItemsRoot) continue;
    GameConfigItemScript& item = ItemTemplate(*ItemsRoot);
    item.Setup(*this, config);
    Items.emplace_back(item);
    // The last config added becomes the current one, but the manager is not told until
    // SelectGameConfig runs.
    GameConfig = config;
  }
}

void GameConfigSelectionPanelScript::SelectGameConfig(const Orvane::Realtime::GameConfig& config) {
  GameConfig = config;
  if (UIPanelManager) UIPanelManager->OnSelectGameConfig(config);
}

void GameConfigItemScript::Setup(GameConfigSelectionPanelScript& panel,
                                 const Orvane::Realtime::GameConfig& config) {
  Script = panel;
  GameConfig = config;
  // An ante of 50 with item code "chips" reads "50 chips".
  theme::SetText(Title, std::to_string(config.economy.ante) + " " + config.economy.item_code);
  Id = config.id;
}

void GameConfigItemScript::SelectGameConfig() {
  if (Script) Script->SelectGameConfig(GameConfig);
}

void VariantSelectionPanelScript::Refresh(const std::vector<Orvane::Realtime::VariantData>& list) {
  std::erase_if(VariantItems, [&](const engine::Ref<VariantItemScript>& item) {
    bool listed = item && std::any_of(list.begin(), list.end(), [&](const Orvane::Realtime::VariantData& v) {
                    return v.code == item->Code;
                  });
    if (!listed && item) item->node().Destroy();
    return !listed;
  });
  for (const auto& variant : list) {
    bool known = std::any_of(VariantItems.begin(), VariantItems.end(),
                             [&](const auto& item) { return item->Code == variant.code; });
    if (known || !ItemTemplate || !ItemsRoot) continue;
    VariantItemScript& item = ItemTemplate(*ItemsRoot);
    // The item joins the list before Setup, because Setup selects the variant and so calls the
    // manager at once. If A and B are both new, the manager hears A, then B, and B stays selected.
    VariantItems.emplace_back(item);
    item.Setup(*this, variant);
  }
}

void VariantSelectionPanelScript::SelectVariant(const Orvane::Realtime::VariantData& variant) {
  // The manager is called first, so during that call SelectedVariant still holds the previous
  // choice. SelectGameConfig does it the other way round.
  if (UIPanelManager) UIPanelManager->OnSelectVariant(variant);
  SelectedVariant = variant;
}

void VariantItemScript::Setup(VariantSelectionPanelScript& panel,
                              const Orvane::Realtime::VariantData& variant) {
  Script = panel;
  Variant = variant;
  Code = variant.code;
  theme::SetText(Title, variant.name);
  // Must come last, since it uses the Script and Variant stored above.
  SelectVariant();
}

void VariantItemScript::SelectVariant() {
  if (Script) Script->SelectVariant(Variant);
}

void ThemeSelectionPanelScript::Refresh() {
  for (auto& item : ThemeItems)
    if (item) item->Setup(*this);
}

void ThemeSelectionPanelScript::SelectTheme(const std::string& code) {
  if (UIPanelManager) UIPanelManager->OnSelectTheme(code);
  SelectedTheme = code;
}

void ThemeItemScript::SelectTheme() {
  if (Script) Script->SelectTheme(Code);
}

void MatchMakingSelectionPanelScript::SelectVariant(Orvane::Realtime::MatchMakingType type) {
  if (UIPanelManager) UIPanelManager->OnSelectMatchMakingType(type);
  SelectMatchMakingType = type;
}

}  // namespace Orvane::UI
