/*
 * Builds the scene's node tree and wires its managers, screens and overlays together by reference.
 * The managers are created first because both screen builders take them as arguments; the parts
 * that the game-screen builder returns are then handed to the lobby flow, the realtime manager and
 * the older screen. The back-key component comes last, when all its targets exist. It registers
 * with the event system on creation and picks one action per key press from what is visible at
 * that moment.
 */
#include "tictactoe/tictactoe_scene.h"

#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/event_system.h"
#include "foundation/shell/shell_pages.h"
#include "foundation/theme/theme.h"
#include "match/lobby_ui/game_over_status_panel.h"
#include "match/lobby_ui/match_making_panel_script.h"
#include "match/scene_parts.h"
#include "platform/realtime/server_settings.h"
#include "tictactoe/board/game_play_manager.h"
#include "tictactoe/board/grid_script.h"
#include "tictactoe/chat/chat_and_emoji_panel_script.h"
#include "tictactoe/game_manager.h"
#include "tictactoe/game_screen.h"
#include "tictactoe/hud/hud_script.h"
#include "tictactoe/lobby/lobby_screen.h"
#include "tictactoe/lobby/ui_panel_manager_script.h"
#include "tictactoe/older/ui_manager_script.h"
#include "tictactoe/pause/play_area_back_manager.h"
#include "tictactoe/room/room_widgets.h"

namespace TicTacToe {

using engine::Node;

namespace {

// The back key, from what is on top: the leave confirmation keeps the player in the game, the game menu and
// the chat close, the game asks to leave like the menu's leave, and a lobby page goes back to the hub like
// its link. The matchmaking screen takes the key itself.
class BackKey final : public engine::Component {
 public:
  engine::Ref<UIManagerScript> exit;
  engine::Ref<UIPanelManagerScript> lobby;
  engine::Ref<PlayAreaBackManager> pause;
  engine::Ref<ChatAndEmojiPanelScript> chat;
  engine::Ref<Node> gamePanel;

  // Returns true when something here has used the key. The confirmation is tested first because
  // the game panel can still be showing beneath it; in the other order the key would reach the
  // game instead of answering No.
  bool HandleBack() {
    // An unset reference counts as hidden, and so does a page that is on itself but lies under a
    // switched-off parent.
    auto shown = [](const engine::Ref<Node>& node) { return node && node->ActiveInHierarchy(); };
    if (exit && exit->exitPanel && exit->exitPanel->node().ActiveInHierarchy()) {
      exit->exitPanel->NoButtonClick();
      return true;
    }
    if (shown(gamePanel)) {
      if (pause && shown(pause->Backpanel)) {
        pause->BackButtonClick();
      } else if (chat && chat->IsActive && shown(chat->ChatObj)) {
        chat->OnChatObjStatus();
      } else if (exit) {
        exit->Home();
      }
      // A visible game panel uses up the key even if none of the branches above applied, so the
      // lobby pages below are not considered.
      return true;
    }
    if (!lobby) return false;
    // The loop takes the addresses of the references to avoid copying them. The first visible page
    // settles it, since each leads to the same CloseMM().
    for (const auto* page : {&lobby->LandingPanel, &lobby->VariantSelectionPanel, &lobby->ThemeSelectionPanel,
                             &lobby->MatchMakingSelectionPanel, &lobby->GameConfigSelectionPanel,
                             &lobby->InviteMatchMakingPanel}) {
      if (shown(*page) && lobby->MatchMakingPanelScript) {
        lobby->MatchMakingPanelScript->CloseMM();
        return true;
      }
    }
    return false;
  }

 protected:
  void OnCreate() override {
    if (auto* events = engine::ui::EventSystem::Of(GetRuntime()))
      handler_ = events->AddBackHandler(*this, [this] { return HandleBack(); });
  }
  void OnDestroy() override {
    // A handler_ of 0 means that nothing was registered, as when there was no event system at
    // creation.
    if (auto* events = engine::ui::EventSystem::Of(GetRuntime()); events && handler_)
      events->RemoveBackHandler(handler_);
  }

 private:
  int handler_ = 0;
};

// Adds a strip 1080 wide at the top centre of the parent, with pieces emitted across its whole
// area. playOnEnable is off, so showing the panel does not set it going; whoever holds the
// returned system has to start it.
engine::ui::ParticleSystem& Confetti(Node& root) {
  Node& node = root.AddChild("Confitte");
  node.SetAnchors({0.5f, 1}, {0.5f, 1});
  node.SetSize({1080, 40});
  auto& confetti = node.Add<engine::ui::ParticleSystem>();
  confetti.playOnEnable = false;
  confetti.emitFromRect = true;
  confetti.rate = 120;
  confetti.duration = 3;
  confetti.lifetime = 3;
  confetti.angle = -90;
  confetti.spread = 40;
  confetti.speedMin = 200;
  confetti.speedMax = 500;
  confetti.gravity = {0, -300};
  confetti.startSize = confetti.endSize = 22;
  confetti.spinMin = -180;
  confetti.spinMax = 180;
  confetti.startColor = theme::color::Gold;
  // The same colour family at zero alpha lets the pieces fade out over their lifetime instead of
  // vanishing at full strength.
  confetti.endColor = theme::color::Action.WithAlpha(0);
  // The strip lies above the board, so it must not catch the taps meant for the cells.
  confetti.raycastTarget = false;
  return confetti;
}

}  // namespace

void BuildTicTacToeScene(engine::Scene& scene) {
  Node& root = scene.Root();
  auto gameSettings = std::make_shared<Orvane::GameConfigSettings>();
  gameSettings->GameCode = GameManager::kGameCode;
  gameSettings->CatalogCode = {"ttt"};
  gameSettings->activeCatalog = "ttt";

  // The managers come first: their components are created before the screens'.
  auto& manager = root.AddChild("GameManager").Add<GameManager>();
  manager.GameCode = gameSettings->GameCode;
  manager.CatalogCode = gameSettings->activeCatalog;
  manager._orvaneServerSettings = Orvane::CurrentServerSettings();
  manager._gameServerSettings = gameSettings;
  auto& controller = root.AddChild("GamePlayManager").Add<GamePlayManager>();
  auto& lobby = root.AddChild("UIPanelManager").Add<UIPanelManagerScript>();
  // The older lobby screen keeps only its exit path and the replay entry points here.
  auto& older = root.AddChild("UIManager").Add<UIManagerScript>();
  auto& hud = root.AddChild("HUD").Add<HUDScript>();
  manager.GamePlayManager = controller;
  manager.uiManager = older;

  BuildLobbyScreen(root, lobby);
  GameScreen game = BuildGameScreen(root, controller, hud, older);
  manager.Grid = game.grid;
  lobby.GamePanel = *game.panel;
  lobby.BetweenGamesOverlay = *game.betweenGames;
  lobby.BetweenGamesOutcome = game.outcome;
  lobby.BetweenGamesWidget = game.betweenWidget;
  lobby.GameOverPanel = root.AddChild("GameOverPanel");
  lobby.BetweenGamesPanel = root.AddChild("BetweenGamesPanel");
  lobby.GameOverPanel->SetActive(false);
  lobby.BetweenGamesPanel->SetActive(false);
  // The holder hangs under the game panel, so lobby.GamePanel must already be set here.
  auto& panelScript = lobby.GamePanel->AddChild("GamePanelHolder").Add<GamePanelScript>();
  panelScript.GridScript = game.grid;
  lobby.GamePanelScript = panelScript;
  older.PlayAreaSettings = *game.pause;
  // The result banner, the matchmaking screen's leave, the exit confirmation and the way home.
  lobby.GameOverStatusPanel = Tessaro::Pitchfall::screen::BuildBanner(root);
  // The confetti falls over the board, under the game menu.
  lobby.Confitte = Confetti(*game.panel);
  // AddChild put the confetti after the menu. Taking over the menu's index moves it just before
  // the menu, which depends on both having the game panel as their parent.
  lobby.Confitte->node().SetSiblingIndex(game.pause->node().SiblingIndex());
  BuildConnectionBanner(root, lobby);
  older.exitPanel = foundation::BuildExitPanel(root, "ExitPanel", "Leave the game?",
                                               "You leave the room and go back to the hub.", "Leave", "Stay");
  foundation::BuildLoadingPage(root);
  // The callback outlives this function, so it captures a Ref of its own and tests it on each
  // call. MatchMakingPanelScript is used without a check and must have been set by the builders
  // above.
  lobby.MatchMakingPanelScript->ExitPath = [exit = engine::Ref<UIManagerScript>(older)] {
    if (exit) exit->Leave();
  };
  auto& back = root.AddChild("BackKey").Add<BackKey>();
  // These are read only when the key is pressed, so filling them in after Add is early enough.
  back.exit = older;
  back.lobby = lobby;
  back.pause = game.pause;
  back.chat = game.chat;
  back.gamePanel = *game.panel;
}

}  // namespace TicTacToe
