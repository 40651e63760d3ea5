/*
 * Puts the match scene together on the scene's root: the three controlling components, then the
 * pages, then the links between them. The page builders fill in fields on the components passed to
 * them, so the manager, the lobby and the director have to exist before a page is built. The
 * closing block joins components whose builders do not know each other. The matchmaking config and
 * the game settings are held by shared pointer, so the components given them read the same
 * objects.
 */
#include "match/pitchfall_scene.h"

#include "engine/scene/scene.h"
#include "foundation/settings/settings_assets.h"
#include "foundation/theme/theme.h"
#include "foundation/widgets/game_start_tween_handler.h"
#include "match/deck/card_selection_panel_script.h"
#include "match/gameplay/game_play_manager.h"
#include "match/innings_break/innings_break_script.h"
#include "match/loading/loading_panel_ui_manager.h"
#include "match/lobby/ui_panel_manager_script.h"
#include "match/lobby_ui/game_over_status_panel.h"
#include "match/lobby_ui/hud_script.h"
#include "match/lobby_ui/match_making_panel_script.h"
#include "match/pitchfall_game_manager.h"
#include "match/result/game_over_result_panel_script.h"
#include "match/scene_parts.h"
#include "platform/realtime/server_settings.h"

namespace Tessaro::Pitchfall {

void BuildPitchfallScene(engine::Scene& scene, const PitchfallSceneOptions& options) {
  engine::Node& root = scene.Root();
  auto matchMaking = options.matchMaking ? options.matchMaking : foundation::MatchMakingConfig::Shared();
  auto gameSettings = std::make_shared<Orvane::GameConfigSettings>();
  gameSettings->GameCode = "pitchfall";
  gameSettings->CatalogCode = {"quick", "frnds"};
  // An empty catalogue choice becomes "quick"; a choice of "frnds" is kept. The value is copied
  // here, so a later change to the matchmaking config does not reach these settings.
  gameSettings->activeCatalog = matchMaking->CatalogCode.empty() ? "quick" : matchMaking->CatalogCode;

  // The managers come first: their components are created before the screens'.
  auto& manager = root.AddChild("GameManager").Add<PitchfallGameManager>();
  manager.GameCode = gameSettings->GameCode;
  manager.CatalogCode = gameSettings->activeCatalog;
  manager._orvaneServerSettings = Orvane::CurrentServerSettings();
  manager._gameServerSettings = gameSettings;
  manager.MatchMakingConfig = matchMaking;
  auto& lobby = root.AddChild("UIPanelManager").Add<UIPanelManagerScript>();
  lobby.MatchMakingConfig = matchMaking;
  auto& director = root.AddChild("GamePlayManager").Add<GamePlayManager>();
  manager.UIPanelManager = lobby;
  manager.GamePlayManager = director;

  screen::BuildLobby(root, lobby);
  auto& deck = screen::BuildDeck(root, lobby);
  engine::Node& gamePanel = theme::Page(root, "GamePanel");
  gamePanel.SetActive(false);
  lobby.GamePanel = gamePanel;
  auto& slides = screen::BuildMatch(gamePanel, director, lobby, manager);
  auto& banner = screen::BuildBanner(root);
  // lobby.HUDScript is dereferenced here, so a builder above must already have set it; this call
  // and the next cannot move to the top.
  auto& result = screen::BuildResult(root, *lobby.HUDScript);
  auto& inningsBreak = screen::BuildInningsBreak(root, *lobby.HUDScript);
  screen::BuildLobbyOverlays(root, lobby);
  auto& loading = screen::BuildLoading(root);

  // These links wait until both ends exist: the banner, the result page and the loading page are
  // built after the lobby and the director that refer to them.
  lobby.GameOverStatusPanel = banner;
  deck.VariantSelectionPanelScript = lobby.VariantSelectionPanelScript;
  deck.GameConfigSelectionPanelScript = lobby.GameConfigSelectionPanelScript;
  deck.MatchMakingConfig = matchMaking;
  deck.LoadingPanel = loading;
  lobby.MatchMakingPanelScript->loadingPanelScript = loading;
  director.InningsBreakScript = inningsBreak;
  director.GameOverResultPanelScript = result;
  result.MatchMakingConfig = matchMaking;
  result.gameConfigSettings = gameSettings;
  result.LoadingPanel = loading;
  result.gameStartTweenHandler = slides;
}

}  // namespace Tessaro::Pitchfall
