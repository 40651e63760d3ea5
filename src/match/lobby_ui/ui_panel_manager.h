/*
 * Holds the references to the lobby's panels and the number of the open one, and gives derived
 * lobbies virtual hooks for the player's choices. To change panels, set CurrentPanel and then call
 * Refresh. The selection scripts receive this manager in Setup and keep a reference to it, which
 * is how a choice finds its way back to a hook.
 */
#pragma once
// The lobby kit's skeleton that every game's lobby screen derives from: it knows the lobby's panels by number
// and shows exactly one of them, and it has the hooks that the selection panels call and the game fills in.
// The kit holds no game rules.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "platform/realtime/messages.h"

namespace Orvane::UI {

// Refresh in the base has no case for NotSet or CustomPanel, so a lobby with a panel of its own
// under CustomPanel has to show it in an override.
enum class UIPanels : int {
  NotSet = 0,
  LandingPanel = 1,
  VariantsPanel = 2,
  ThemesPanel = 3,
  MatchMakingSelectionPanel = 4,
  InviteMatchMakingPanel = 5,
  MatchMakingPanel = 6,
  GameConfigPanel = 7,
  GameLandingPanel = 8,
  GamePanel = 9,
  GameOverPanel = 10,
  BetweenGamesPanel = 11,
  CustomPanel = 12,
  BriskoPanel = 13,
};

// Forward declarations are enough for the references below; code that calls into a script needs
// its full header, as ui_panel_manager.cpp does.
class VariantSelectionPanelScript;
class ThemeSelectionPanelScript;
class MatchMakingSelectionPanelScript;
class GameConfigSelectionPanelScript;
class MatchMakingPanelScript;
class InviteMatchMakingPanelScript;
class ConnectionStatusScript;

class UIPanelManager : public engine::Component {
 public:
  using Node = engine::Node;
  template <class T>
  using Ref = engine::Ref<T>;

  Ref<Node> HUD;
  // The type is written with its namespace because the member has the same name and hides the
  // class inside this scope.
  Ref<Orvane::UI::VariantSelectionPanelScript> VariantSelectionPanelScript;
  Ref<Node> VariantSelectionPanel;
  Ref<Orvane::UI::ThemeSelectionPanelScript> ThemeSelectionPanelScript;
  Ref<Node> ThemeSelectionPanel;
  Ref<Orvane::UI::MatchMakingSelectionPanelScript> MatchMakingSelectionPanelScript;
  Ref<Node> MatchMakingSelectionPanel;
  Ref<Orvane::UI::GameConfigSelectionPanelScript> GameConfigSelectionPanelScript;
  Ref<Node> GameConfigSelectionPanel;
  Ref<Orvane::UI::MatchMakingPanelScript> MatchMakingPanelScript;
  Ref<Node> MatchMakingPanel;
  Ref<Orvane::UI::InviteMatchMakingPanelScript> InviteMatchMakingPanelScript;
  Ref<Node> InviteMatchMakingPanel;
  Ref<Node> LandingPanel, GamePanel, GameLandingPanel, GameOverPanel, BetweenGamesPanel;
  Ref<Node> DisconnectPanel;
  Ref<Node> BriskoPanel;
  // Assigning this alone changes nothing on screen until Refresh runs.
  UIPanels CurrentPanel = UIPanels::LandingPanel;
  Ref<ConnectionStatusScript> ConnectionStatus;

  void Setup();
  void SetConnectionState(bool isConnected);
  void HideAllPanels();
  void ActivatePanel(const Ref<Node>& panel, bool flag);
  void HidePanel(const Ref<Node>& panel);
  void RefreshGameConfigs(const std::vector<Orvane::Realtime::GameConfig>& list);
  void RefreshGameVariants(const std::vector<Orvane::Realtime::VariantData>& list);
  void RefreshThemes();

  virtual void Refresh();
  // The hooks do nothing by default, so a game overrides just the choices it acts on.
  virtual void OnSelectVariant(const Orvane::Realtime::VariantData&) {}
  virtual void OnSelectTheme(const std::string&) {}
  virtual void OnSelectGameConfig(const Orvane::Realtime::GameConfig&) {}
  virtual void OnSelectMatchMakingType(Orvane::Realtime::MatchMakingType) {}
  virtual void OnSelectRandomMatchMaking() {}
  virtual void OnSelectInviteJoinGame(const std::string&) {}
  virtual void OnSelectInviteNewGame() {}
  virtual void OnReceiveMatchMakingTicket(const Orvane::Realtime::MatchMakingReply&) {}
};

}  // namespace Orvane::UI
