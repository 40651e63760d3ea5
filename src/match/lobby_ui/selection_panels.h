#pragma once
// The lobby kit's selection panels: game variants, themes, game configurations and the matchmaking type.
// An item's choice only reaches the panel manager's hook; the game decides what follows. Items belong to
// their panel, which makes them from its item template under its root and destroys them.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/realtime/messages.h"

namespace Orvane::UI {

class UIPanelManager;
class GameConfigItemScript;
class VariantItemScript;
class ThemeItemScript;

// What the selection panels share: their own object, and the manager the kit hands them.
class SelectionPanel : public engine::Component {
 public:
  engine::Ref<Orvane::UI::UIPanelManager> UIPanelManager;
  void Setup(Orvane::UI::UIPanelManager& manager) { UIPanelManager = manager; }
  void SetActive(bool flag) { node().SetActive(flag); }
  void HidePanel() {
    if (node().ActiveSelf()) node().SetActive(false);
  }
};

class GameConfigSelectionPanelScript : public SelectionPanel {
 public:
  std::vector<engine::Ref<GameConfigItemScript>> Items;
  // Makes one item under the given root.
  std::function<GameConfigItemScript&(engine::Node&)> ItemTemplate;
  engine::Ref<engine::Node> ItemsRoot;
  Orvane::Realtime::GameConfig GameConfig;

  // Keyed by configuration id: items no longer listed go, new ones are made; kept ones are not updated.
  void Refresh(const std::vector<Orvane::Realtime::GameConfig>& list);
  void SelectGameConfig(const Orvane::Realtime::GameConfig& config);
};

class GameConfigItemScript : public engine::Component {
 public:
  engine::Ref<GameConfigSelectionPanelScript> Script;
  Orvane::Realtime::GameConfig GameConfig;
  std::string Id;
  engine::Ref<engine::ui::Image> Image;
  engine::Ref<engine::ui::Text> Title;

  void Setup(GameConfigSelectionPanelScript& panel, const Orvane::Realtime::GameConfig& config);
  void SelectGameConfig();
};

class VariantSelectionPanelScript : public SelectionPanel {
 public:
  Orvane::Realtime::VariantData SelectedVariant;
  std::vector<engine::Ref<VariantItemScript>> VariantItems;
  std::function<VariantItemScript&(engine::Node&)> ItemTemplate;
  engine::Ref<engine::Node> ItemsRoot;

  // Keyed by variant code; each new item selects itself as it is set up.
  void Refresh(const std::vector<Orvane::Realtime::VariantData>& list);
  void SelectVariant(const Orvane::Realtime::VariantData& variant);
};

class VariantItemScript : public engine::Component {
 public:
  Orvane::Realtime::VariantData Variant;
  engine::Ref<VariantSelectionPanelScript> Script;
  std::string Code;
  engine::Ref<engine::ui::Image> Image;
  engine::Ref<engine::ui::Text> Title;

  void Setup(VariantSelectionPanelScript& panel, const Orvane::Realtime::VariantData& variant);
  void SelectVariant();
};

class ThemeSelectionPanelScript : public SelectionPanel {
 public:
  // Theme items are placed by the scene, each with its code; the panel only hands them itself.
  std::vector<engine::Ref<ThemeItemScript>> ThemeItems;
  std::function<ThemeItemScript&(engine::Node&)> ItemTemplate;
  engine::Ref<engine::Node> ItemsRoot;
  std::string SelectedTheme;

  void Refresh();
  void SelectTheme(const std::string& code);
};

class ThemeItemScript : public engine::Component {
 public:
  engine::Ref<ThemeSelectionPanelScript> Script;
  std::string Code;
  engine::Ref<engine::ui::Image> Image;
  engine::Ref<engine::ui::Text> Title;

  void Setup(ThemeSelectionPanelScript& panel) { Script = panel; }
  void SelectTheme();
};

class MatchMakingSelectionPanelScript : public SelectionPanel {
 public:
  Orvane::Realtime::MatchMakingType SelectMatchMakingType = Orvane::Realtime::MatchMakingType::Invite;

  void SelectVariant(Orvane::Realtime::MatchMakingType type);
  void SelectInviteMatchMaking() { SelectVariant(Orvane::Realtime::MatchMakingType::Invite); }
  void SelectRandomMatchMaking() { SelectVariant(Orvane::Realtime::MatchMakingType::Random); }
};

}  // namespace Orvane::UI
