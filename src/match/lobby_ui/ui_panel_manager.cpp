/*
 * Switches the lobby between panels by hiding the listed ones and then showing the one that
 * CurrentPanel names, and passes new lists on to the selection panels. Setup comes first, since it
 * hands the scripts the manager that they report choices to. A script reference that is not set is
 * skipped, so a lobby can do without some of the panels.
 */
#include "match/lobby_ui/ui_panel_manager.h"

#include "foundation/theme/kit.h"
#include "match/lobby_ui/connection_status_script.h"
#include "match/lobby_ui/invite_match_making_panel_script.h"
#include "match/lobby_ui/selection_panels.h"

namespace Orvane::UI {

void UIPanelManager::Setup() {
  if (VariantSelectionPanelScript) VariantSelectionPanelScript->Setup(*this);
  // Themes can be refreshed at once because their items already stand in the scene. Variants and
  // configurations wait for a list from RefreshGameVariants or RefreshGameConfigs.
  if (ThemeSelectionPanelScript) {
    ThemeSelectionPanelScript->Setup(*this);
    ThemeSelectionPanelScript->Refresh();
  }
  if (GameConfigSelectionPanelScript) GameConfigSelectionPanelScript->Setup(*this);
  if (MatchMakingSelectionPanelScript) MatchMakingSelectionPanelScript->Setup(*this);
  if (InviteMatchMakingPanelScript) InviteMatchMakingPanelScript->Setup(*this);
}

void UIPanelManager::SetConnectionState(bool isConnected) {
  if (ConnectionStatus) ConnectionStatus->SetState(isConnected);
  // This panel is not in HideAllPanels and has no UIPanels number, so Refresh leaves it as it is,
  // whichever panel is open.
  ActivatePanel(DisconnectPanel, !isConnected);
}

void UIPanelManager::HideAllPanels() {
  // A panel added to the lobby must be listed here as well, or it stays on screen when Refresh
  // moves on to another one.
  for (const Ref<Node>* panel :
       {&VariantSelectionPanel, &ThemeSelectionPanel, &MatchMakingSelectionPanel, &GameConfigSelectionPanel,
        &MatchMakingPanel, &LandingPanel, &InviteMatchMakingPanel, &GamePanel, &GameLandingPanel,
        &GameOverPanel, &BetweenGamesPanel, &BriskoPanel})
    HidePanel(*panel);
}

void UIPanelManager::ActivatePanel(const Ref<Node>& panel, bool flag) { theme::SetShown(panel, flag); }

void UIPanelManager::HidePanel(const Ref<Node>& panel) {
  if (panel && panel->ActiveSelf()) panel->SetActive(false);
}

void UIPanelManager::RefreshGameConfigs(const std::vector<Orvane::Realtime::GameConfig>& list) {
  if (GameConfigSelectionPanelScript) GameConfigSelectionPanelScript->Refresh(list);
}

void UIPanelManager::RefreshGameVariants(const std::vector<Orvane::Realtime::VariantData>& list) {
  if (VariantSelectionPanelScript) VariantSelectionPanelScript->Refresh(list);
}

void UIPanelManager::RefreshThemes() {
  if (ThemeSelectionPanelScript) ThemeSelectionPanelScript->Refresh();
}

void UIPanelManager::Refresh() {
  HideAllPanels();
  switch (CurrentPanel) {
    case UIPanels::LandingPanel:
      ActivatePanel(LandingPanel, true);
      break;
    case UIPanels::VariantsPanel:
      ActivatePanel(VariantSelectionPanel, true);
      break;
    case UIPanels::ThemesPanel:
      ActivatePanel(ThemeSelectionPanel, true);
      break;
    case UIPanels::MatchMakingSelectionPanel:
      ActivatePanel(MatchMakingSelectionPanel, true);
      break;
    case UIPanels::InviteMatchMakingPanel:
      ActivatePanel(InviteMatchMakingPanel, true);
      break;
    case UIPanels::MatchMakingPanel:
      ActivatePanel(MatchMakingPanel, true);
      break;
    case UIPanels::GameConfigPanel:
      ActivatePanel(GameConfigSelectionPanel, true);
      break;
    case UIPanels::GameLandingPanel:
      ActivatePanel(GameLandingPanel, true);
      break;
    // These three share one node: with CurrentPanel at GameOverPanel (10), GamePanel is shown and
    // the GameOverPanel node stays hidden.
    case UIPanels::GamePanel:
    case UIPanels::GameOverPanel:
    case UIPanels::BetweenGamesPanel:
      ActivatePanel(GamePanel, true);
      break;
    case UIPanels::BriskoPanel:
      ActivatePanel(BriskoPanel, true);
      break;
    // NotSet and CustomPanel end here, with all the listed panels hidden.
    default:
      break;
  }
}

}  // namespace Orvane::UI
