/*
 * Steers the player from connecting to the end of a series, turning taps and realtime events into
 * panel changes through Go. Start subscribes to GameManager and connects. Joining the lobby
 * fetches the game's config, and then board, theme, way of playing and room are chosen in that
 * order. A ticket, a match reply and a connect reply lead into the game, whose phases then drive
 * the HUD, the result banner and the rematch overlay. Choices are kept in members such as
 * VariantChoice, MatchMakingChoice and GameId, which later steps read, so each must be set before
 * the step that needs it.
 */
#include "tictactoe/lobby/ui_panel_manager_script.h"

#include "engine/core/log.h"
#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"
#include "match/lobby_ui/game_over_status_panel.h"
#include "match/lobby_ui/hud_script.h"
#include "match/lobby_ui/match_making_panel_script.h"
#include "match/lobby_ui/selection_panels.h"
#include "tictactoe/board/game_play_manager.h"
#include "tictactoe/game_manager.h"
#include "tictactoe/room/room_widgets.h"
#include "tictactoe/sound.h"

namespace TicTacToe {

using Orvane::UI::UIPanels;
namespace rt = Orvane::Realtime;

void UIPanelManagerScript::Go(UIPanels panel) {
  // Refresh takes no argument, so the panel has to be stored first. OnConnectGame and
  // OnOpponentLeft also read CurrentPanel to tell how far the player has come.
  CurrentPanel = panel;
  Refresh();
}

void UIPanelManagerScript::OnStart() { StartRoutine(Start()); }

engine::Routine UIPanelManagerScript::Start() {
  Setup();
  // Every panel has woken by the next frame; then only the landing page stays up.
  co_await engine::NextFrame{};
  Go(UIPanels::LandingPanel);
  // Subscribing comes before LobbyConnect, so that the first OnJoinLobby, which fetches the
  // config, can't be missed.
  if (auto manager = GameManager::Instance) {
    manager->OnJoinLobby.Add(*this, &UIPanelManagerScript::OnJoinLobby);
    manager->OnReceiveGameCompleteConfig.Add(*this, &UIPanelManagerScript::OnReceiveGameCompleteConfig);
    manager->OnReceiveMatchMakingTicket.Add(*this, &UIPanelManagerScript::OnReceiveMatchMakingTicket);
    manager->OnMatchMakingReceive.Add(*this, &UIPanelManagerScript::OnMatchMakingResponse);
    manager->OnConnectGame.Add(*this, &UIPanelManagerScript::OnConnectGame);
    manager->OnPlayerJoin.Add(*this, &UIPanelManagerScript::OnPlayerJoin);
    manager->OnGamePhase.Add(*this, &UIPanelManagerScript::OnGamePhase);
    manager->OnGameOverPhase.Add(*this, &UIPanelManagerScript::OnGameOver);
    manager->OnBetweenGamePhase.Add(*this, &UIPanelManagerScript::OnBetweenGames);
    manager->OnReadyPhase.Add(*this, &UIPanelManagerScript::OnReadyPhase);
    manager->OnPhaseTimerDecr.Add(*this, &UIPanelManagerScript::OnPhaseTimerDecr);
    manager->OnPhaseTimerSet.Add(*this, &UIPanelManagerScript::OnPhaseTimerSet);
    manager->OnResult.Add(*this, &UIPanelManagerScript::OnResult);
    manager->OnTurnTimerClear.Add(*this, &UIPanelManagerScript::OnTurnTimerClear);
    manager->OnTurnTimerSet.Add(*this, &UIPanelManagerScript::OnTurnTimerSet);
    manager->OnTurnTimerDecr.Add(*this, &UIPanelManagerScript::OnTurnTimerDecr);
    manager->OnGameJoinFail.Add(*this, &UIPanelManagerScript::OnGameJoinFail);
    manager->OnPlayerLeave.Add(*this, &UIPanelManagerScript::OnOpponentLeft);
    manager->OnConnectionState.Add(*this, [this](bool connected) { SetConnectionState(connected); });
  }
  co_await engine::Seconds{kLobbyConnectDelay};
  LobbyConnect();
}

// --- The kit's hooks
// ----------------------------------------------------------------------------------------

void UIPanelManagerScript::OnSelectVariant(const rt::VariantData& variant) {
  // Stored before moving on, because the room filter compares config.variant_id with this choice.
  VariantChoice = variant;
  RefreshGridSize(variant);
  Go(UIPanels::ThemesPanel);
}

void UIPanelManagerScript::OnSelectTheme(const std::string& theme) {
  RefreshThemePos(theme);
  // Invite is tested first, so with neither way enabled the choice falls to random.
  if (!InviteMatchMakingEnabled) {
    OnSelectMatchMakingType(MatchMakingType::Random);
  } else if (!RandomMatchMakingEnabled) {
    OnSelectMatchMakingType(MatchMakingType::Invite);
  } else {
    Go(UIPanels::MatchMakingSelectionPanel);
  }
}

void UIPanelManagerScript::OnSelectGameConfig(const rt::GameConfig& config) {
  GameConfigChoice = config;
  // A random game is requested at once. An invite game waits on its page, where the player either
  // enters a code or opens a new room.
  if (MatchMakingChoice == MatchMakingType::Random) {
    OnSelectRandomMatchMaking();
  } else {
    Go(UIPanels::InviteMatchMakingPanel);
  }
}

void UIPanelManagerScript::OnSelectMatchMakingType(MatchMakingType type) {
  // Has to be set before the loop, since FilterGameConfigByMatchMakingVariant reads it.
  MatchMakingChoice = type;
  std::vector<rt::GameConfig> configs;
  for (const auto& config : GameCompleteConfig.configs)
    if (FilterGameConfigByMatchMakingVariant(config)) configs.push_back(config);
  // Builds the rows from the filtered list, so it must run before the loop below names and labels
  // them.
  RefreshGameConfigs(configs);
  // A room reads as how it is played and on which board, not as its entry fee.
  if (GameConfigSelectionPanelScript) {
    for (auto& item : GameConfigSelectionPanelScript->Items) {
      if (!item || !item->Title) continue;
      bool random = item->GameConfig.match_making_type == "random";
      item->node().name = "GameConfig_" + item->Id;
      // Falls back to the variant's code when it has no name. A random room on a board named
      // Classic reads "Play now - Classic".
      item->Title->text = std::string(random ? "Play now" : "Friends' room") + " - " +
                          (VariantChoice.name.empty() ? VariantChoice.code : VariantChoice.name);
    }
  }
  // One room for this board and this way of playing: there is nothing to pick, so it is taken.
  if (configs.size() == 1) {
    OnSelectGameConfig(configs.front());
    return;
  }
  // Reached with two or more matching rooms, and also with none.
  Go(UIPanels::GameConfigPanel);
}

void UIPanelManagerScript::OnSelectRandomMatchMaking() {
  if (auto manager = GameManager::Instance) manager->RequestMatchMaking(GameConfigChoice.id);
}

void UIPanelManagerScript::OnSelectInviteJoinGame(const std::string& id) {
  // The last attempt's error goes first, so that it doesn't stand beside the new code while the
  // reply is awaited.
  if (JoinErrorText) JoinErrorText->text.clear();
  GameId = id;
  ConnectGame();
}

void UIPanelManagerScript::OnSelectInviteNewGame() {
  // The same request as for a random match. What makes it an invite is the room in
  // GameConfigChoice, which was filtered by the way of playing.
  if (auto manager = GameManager::Instance) manager->RequestMatchMaking(GameConfigChoice.id);
}

void UIPanelManagerScript::OnReceiveMatchMakingTicket(const rt::MatchMakingReply& reply) {
  MatchMakingTicket = reply.id;
  auto manager = GameManager::Instance;
  Go(UIPanels::MatchMakingPanel);
  if (MatchMakingPanelScript) {
    // The local player is known already and goes on the left. The right card is reset, so that no
    // earlier opponent shows while a new one is sought.
    if (const auto* player = manager ? manager->LocalPlayer() : nullptr)
      MatchMakingPanelScript->SetLeftPlayer(*player);
    MatchMakingPanelScript->ResetRightPlayer();
    MatchMakingPanelScript->SetTitle(MatchMakingStatus);
  }
  // Outside the panel's check, because the HUD needs the local player even when there is no
  // matchmaking panel.
  if (const auto* player = manager ? manager->LocalPlayer() : nullptr; player && HUDScript)
    HUDScript->JoinLoggedInPlayer(*player);
}

// --- Own steps
// ----------------------------------------------------------------------------------------------

void UIPanelManagerScript::LobbyConnect() {
  if (auto manager = GameManager::Instance) manager->ConnectToLobby();
  Go(UIPanels::LandingPanel);
}

// Both ways into a room meet here: a code typed by the player and the game id of a match reply.
// Either must have set GameId first. The reply comes back through OnConnectGame.
void UIPanelManagerScript::ConnectGame() {
  auto manager = GameManager::Instance;
  if (!manager) return;
  // The notices show the room the lobby joins.
  if (auto controller = GamePlayManager::Instance) controller->RoomCodeText = GameId;
  manager->ConnectGame(GameId);
}

void UIPanelManagerScript::RefreshGridSize(const rt::VariantData& variant) {
  // When no positive size is found for the code, the previous GridSize stays.
  if (int size = BoardSizeOf(variant.code); size > 0) GridSize = size;
}

// BOARD gives 0, PAPER 1 and HANDMADE 2, and an unknown code falls back to 0. The number is kept
// until OnGamePhase builds the board with it.
void UIPanelManagerScript::RefreshThemePos(const std::string& theme) {
  // "SCROLL" is the older name of the third board.
  ThemePos = theme == "PAPER" ? 1 : (theme == "HANDMADE" || theme == "SCROLL") ? 2 : 0;
}

bool UIPanelManagerScript::FilterGameConfigByMatchMakingVariant(const rt::GameConfig& config) const {
  bool random = config.match_making_type == "random";
  // The two sides must agree, so a random room passes only for random play, and a room of another
  // type only for invite play. The room must also belong to the chosen board.
  return random == (MatchMakingChoice == MatchMakingType::Random) && config.variant_id == VariantChoice.id;
}

int UIPanelManagerScript::ResultStatus(const rt::PVPResult& result) const {
  // A quit is read before status and winner, so it gives 2 whatever they hold. The others are 0
  // for won, 1 for lost and 3 for a tie. The numbers index kOutcomes and are cast to
  // GameOverStatus, so the three must keep one order.
  if (result.Reason == "quit") return 2;
  if (result.Status == "tie") return 3;
  auto manager = GameManager::Instance;
  bool won = manager && manager->IsLocalPlayer(result.Winner.id);
  return won ? 0 : 1;
}

// --- Realtime events
// ----------------------------------------------------------------------------------------

void UIPanelManagerScript::OnJoinLobby() {
  // Joining the lobby again must not fetch the config twice: its arrival ends in the variants page
  // and would pull the player out of a later one.
  if (GameConfigFetched) return;
  if (auto manager = GameManager::Instance) manager->GetGameCompleteConfig();
}

void UIPanelManagerScript::OnReceiveGameCompleteConfig(const rt::GameCompleteConfig& config) {
  GameConfigFetched = true;
  GameCompleteConfig = config;
  // Modes are only switched on here. One missing from the list keeps the value it had.
  for (const auto& mode : config.match_making) {
    if (mode == "invite") InviteMatchMakingEnabled = true;
    if (mode == "random") RandomMatchMakingEnabled = true;
  }
  // Comes before the loop, which works on the rows in VariantItems.
  RefreshGameVariants(config.variants);
  // Each row is named after what it shows.
  if (VariantSelectionPanelScript) {
    for (auto& item : VariantSelectionPanelScript->VariantItems) {
      if (item) {
        item->node().name = "Variant_" + item->Code;
        if (item->Image) theme::SetSprite(*item->Image, "TicTacToe/Variants/" + item->Code);
        // "Desc" is the node name given by the row template in lobby_screen.cpp. A row without it
        // just keeps no description.
        if (auto* desc = item->node().Find("Desc"))
          if (auto* text = desc->Get<engine::ui::Text>()) text->text = item->Variant.desc;
      }
    }
  }
  Go(UIPanels::VariantsPanel);
}

void UIPanelManagerScript::OnMatchMakingResponse(const rt::MatchMakingReply& reply) {
  // ConnectGame takes the id from this member, so it is set first.
  GameId = reply.game_id;
  ConnectGame();
  if (!MatchMakingPanelScript) return;
  if (MatchMakingChoice == MatchMakingType::Invite) {
    // For an invite match the game id doubles as the room code: a friend types it, and
    // OnSelectInviteJoinGame uses it as GameId.
    MatchMakingPanelScript->SetRoomName(reply.game_id);
    MatchMakingPanelScript->roomCode = reply.game_id;
    MatchMakingPanelScript->ShowSharePanel();
  }
  MatchMakingPanelScript->SetTitle(JoinGameStatus);
}

void UIPanelManagerScript::OnConnectGame(const rt::ConnectGameReply&) {
  auto manager = GameManager::Instance;
  if (!manager) return;
  manager->JoinGame(std::string());
  if (MatchMakingPanelScript) MatchMakingPanelScript->SetTitle(WaitingForOpponentStatus);
  // A player who joins by code never had a ticket: the matchmaking screen shows them too, with the room.
  const Orvane::Realtime::Player* player = manager->LocalPlayer();
  // Still being on the invite page tells that the player came by code, because a ticket would
  // already have moved the lobby to the matchmaking page. The test must therefore come before Go.
  if (CurrentPanel == UIPanels::InviteMatchMakingPanel && MatchMakingPanelScript && player) {
    Go(UIPanels::MatchMakingPanel);
    MatchMakingPanelScript->SetLeftPlayer(*player);
    MatchMakingPanelScript->ResetRightPlayer();
    MatchMakingPanelScript->SetRoomName(GameId);
    if (HUDScript) HUDScript->JoinLoggedInPlayer(*player);
  }
}

void UIPanelManagerScript::OnPlayerJoin(const rt::Player& player, std::int16_t) {
  auto manager = GameManager::Instance;
  // The local player's own join is skipped, since the right card is for the opponent. While the
  // local player isn't known the two can't be told apart, so the event is dropped.
  if (!manager || !manager->LocalPlayer() || manager->IsLocalPlayer(player.Id) || player.Id.empty()) return;
  if (MatchMakingPanelScript) MatchMakingPanelScript->SetRightPlayer(player);
  if (HUDScript) HUDScript->JoinOtherPlayer(player);
}

void UIPanelManagerScript::OnReadyPhase() {
  auto manager = GameManager::Instance;
  // A ready event that arrives with a game already running must not bring the countdown up.
  if (manager && manager->Game() && manager->Game()->IsGamePhase()) return;
  if (MatchMakingPanelScript) MatchMakingPanelScript->ShowTimer();
}

void UIPanelManagerScript::OnPhaseTimerSet(const rt::TimerSetEventBody& body) {
  auto manager = GameManager::Instance;
  // Other phases can have timers too. The ring on the matchmaking page follows the ready phase
  // alone, here and in OnPhaseTimerDecr.
  if (manager && manager->Game() && manager->Game()->IsReadyPhase() && MatchMakingPanelScript)
    MatchMakingPanelScript->SetTimer(body.Timer);
}

void UIPanelManagerScript::OnPhaseTimerDecr(const rt::TimerDecrEventBody& body) {
  auto manager = GameManager::Instance;
  if (manager && manager->Game() && manager->Game()->IsReadyPhase() && MatchMakingPanelScript)
    MatchMakingPanelScript->DecrTimer(body.Timer);
}

void UIPanelManagerScript::OnGamePhase() {
  // What the last game left behind, banner, outcome text and overlay, is cleared before the game
  // panel goes up, so that a rematch starts with a clear board.
  HideBanner();
  if (BetweenGamesOutcome) BetweenGamesOutcome->text.clear();
  theme::Hide(BetweenGamesOverlay);
  Go(UIPanels::GamePanel);
  if (auto manager = GameManager::Instance) manager->BuildBoardForGame(GridSize, ThemePos);
}

void UIPanelManagerScript::OnResult(const rt::PVPResult& result) {
  // Runs on its own with its own waits, so the banner and outcome below are set without waiting
  // for it.
  StartRoutine(GameOverConfitte());
  int status = ResultStatus(result);
  if (GameOverStatusPanel) GameOverStatusPanel->SetStatus(static_cast<Orvane::UI::GameOverStatus>(status));
  // The banner goes when the rematch counts down; its card keeps the result in view.
  theme::SetText(BetweenGamesOutcome, OutcomeText(status));
}

const char* UIPanelManagerScript::OutcomeText(int status) {
  static constexpr const char* kOutcomes[] = {"You won", "You lost", "You won", "Draw"};
  // Status 2, a quit, reads "You won" like 0, and 3 reads "Draw". A number outside 0 to 3 gives an
  // empty text and never reaches the array.
  return status >= 0 && status < 4 ? kOutcomes[status] : "";
}

void UIPanelManagerScript::OnGameOver() { Go(UIPanels::GameOverPanel); }

void UIPanelManagerScript::OnBetweenGames() {
  Go(UIPanels::BetweenGamesPanel);
  HideBanner();
  theme::Show(BetweenGamesOverlay);
}

void UIPanelManagerScript::OnTurnTimerSet(const rt::TimerSetEventBody& body) {
  if (HUDScript) HUDScript->OnTurnTimerSet(body.Id, body.Timer);
}

void UIPanelManagerScript::OnTurnTimerDecr(const rt::TimerDecrEventBody& body) {
  if (HUDScript) HUDScript->OnTurnTimerDecr(body.Id, body.Timer);
}

void UIPanelManagerScript::OnTurnTimerClear(const std::string& id) {
  if (HUDScript) HUDScript->OnTurnTimerClear(id);
}

void UIPanelManagerScript::OnGameJoinFail(const rt::OnGameJoinFailedMessage& message) {
  auto manager = GameManager::Instance;
  if (manager && manager->Client) {
    // Pointers to the client's own channel members, so that reset empties those and not copies. A
    // channel may not have been opened yet, hence the check. With both gone, another code can be
    // tried from a clean start.
    for (auto* channel : {&manager->Client->GameChannel, &manager->Client->GamePlayerChannel}) {
      if (*channel) {
        (*channel)->Leave();
        channel->reset();
      }
    }
  }
  // Only "room_full" has its own message. Other codes read as a room that doesn't exist.
  if (JoinErrorText)
    JoinErrorText->text = message.code == "room_full" ? "That room is full" : "No room with that code";
}

void UIPanelManagerScript::OnOpponentLeft(const std::string& id, std::int16_t) {
  auto manager = GameManager::Instance;
  if (!manager || manager->IsLocalPlayer(id)) return;
  // Before the first game there is no series to end, so a player who leaves during matchmaking is
  // passed over here.
  if (CurrentPanel != UIPanels::GamePanel && CurrentPanel != UIPanels::GameOverPanel &&
      CurrentPanel != UIPanels::BetweenGamesPanel)
    return;
  Invoke(kSeriesOverDelay, [this] { ShowSeriesOver(); });
}

void UIPanelManagerScript::ShowSeriesOver() {
  auto manager = GameManager::Instance;
  // Checked when the delay is over, not when the opponent left, because the phase may have changed
  // meanwhile. During a running game the overlay would cover the board.
  if (!manager || !manager->Game() || manager->Game()->IsGamePhase()) return;
  HideBanner();
  theme::Show(BetweenGamesOverlay);
  if (BetweenGamesWidget) BetweenGamesWidget->CheckOpponentLeft();
}

engine::Routine UIPanelManagerScript::GameOverConfitte() {
  // The applause and confetti start one second after the result, and the confetti stops six
  // seconds later, at about second seven.
  co_await engine::Seconds{1};
  PlayEffect(*this, "CrowdApplause_01");
  if (Confitte) {
    Confitte->node().SetActive(true);
    Confitte->Play();
  }
  co_await engine::Seconds{6};
  // Checked again, since the object may have gone during the wait.
  if (Confitte) Confitte->Stop();
}

void UIPanelManagerScript::HideBanner() {
  // The result banner of the last game must not cover the next board.
  if (GameOverStatusPanel) {
    // Calls the panel still has pending are dropped before it is hidden, or one could act on the
    // banner after the next board is up.
    GameOverStatusPanel->CancelInvokes();
    theme::Hide(GameOverStatusPanel->MatchResultPanel);
  }
}

}  // namespace TicTacToe
