/*
 * Moves the older scene from panel to panel: a step or event handler names the next panel through
 * Go, and the following OnUpdate draws it through SetPanel, so of several requests in one frame
 * only the last is drawn. Player steps go out to GameManager, and once SStart has subscribed, the
 * manager's events come back as panel changes until SStop. CurrentPanel doubles as the state that
 * handlers test before they act. Leaving is one-way and latched by leaving_. The join panel's code
 * at the end fills its texts from a connect reply and sends the join with its buy-in.
 */
#include "tictactoe/older/ui_manager_script.h"

#include <fmt/format.h>
#include "foundation/theme/kit.h"

#include <charconv>

#include "engine/core/log.h"
#include "foundation/analytics/firebase_controller.h"
#include "foundation/shell/shell_pages.h"
#include "services/analytics.h"
#include "services/share_sheet.h"
#include "tictactoe/board/game_play_manager.h"
#include "tictactoe/game_manager.h"
#include "tictactoe/older/older_board_flow.h"
#include "tictactoe/older/themes_handler.h"
#include "tictactoe/pause/play_area_back_manager.h"
#include "tictactoe/room/room_widgets.h"
#include "tictactoe/sound.h"

namespace TicTacToe {

using Param = foundation::FirebaseController::ParameterType;

namespace {

// Serves the log line in SetPanel. The table is indexed by the enum's value, so its order must
// follow UIPanels: GamePanel is 4 and reads kNames[4]. A value outside 0 to 9 gives "NotSet"
// instead of reading past the table.
const char* PanelName(UIManagerScript::UIPanels panel) {
  static const char* const kNames[] = {
      "LobbyConnectpanel", "LobbyPanel",        "GameJoinPanel", "GameLandingPanel", "GamePanel",
      "GameOverPanel",     "BetweenGamesPanel", "ThemePanel",    "VariantsPanel",    "GameOverStatus"};
  int i = static_cast<int>(panel);
  return i >= 0 && i < 10 ? kNames[i] : "NotSet";
}

}  // namespace

void UIManagerScript::OnEnable() {
  // The first enabled instance keeps the slot; a later one does not displace it, which is why
  // OnDestroy resets the slot only when it holds this object.
  if (!Instance) Instance = this;
}

void UIManagerScript::OnDestroy() {
  SStop();
  if (Instance.Get() == this) Instance.Reset();
}

void UIManagerScript::OnUpdate() {
  // Cheap on most frames: SetPanel returns at once unless a request is waiting in ShowPanel.
  SetPanel();
  // These marks are driven by Connected alone and not by the panel switch, so changing the flag is
  // enough to show or hide them on the next update.
  for (auto* mark : {&NotConnectedImage, &NotText, &DisconnectPanel}) theme::SetShown(*mark, !Connected);
}

// Only records the request. CurrentPanel changes at once, so a handler that runs before the next
// update already sees the new panel although the old one is still on screen. Asking for the
// current panel again is not a no-op: its case in SetPanel runs once more.
void UIManagerScript::Go(UIPanels panel) {
  CurrentPanel = panel;
  ShowPanel = true;
}

// Takes a ParameterType value as an int so that -1 can stand for a failed join, which has no
// enumerator. The event goes to attribution and to analytics independently; either may be absent.
void UIManagerScript::LogEvent(int parameter, const std::string& value) {
  auto type = static_cast<Param>(parameter);
  std::string name(foundation::FirebaseController::NameOf(type));
  if (parameter < 0) name = "GameJoinError";
  if (auto* attribution = services::Attribution::Current())
    attribution->TrackEvent("Pitchfall", {{name, value}});
  if (auto analytics = foundation::FirebaseController::Instance) {
    // A negative number names no parameter, so this branch passes the literal name chosen above
    // instead of the enum value.
    if (parameter < 0) {
      analytics->LogFirebaseEvent("Pitchfall", name, value);
    } else {
      analytics->LogFirebaseEvent(foundation::FirebaseController::Games::Pitchfall, type, value);
    }
  }
}

void UIManagerScript::SetPanel() {
  if (!ShowPanel) return;
  // Cleared before the work, so a request raised while a panel is being set up stays pending for
  // the next update instead of being wiped at the end.
  ShowPanel = false;
  // Everything listed goes off first, so each case below only has to switch on what it needs.
  for (auto* panel : {&LobbyConnectpanel, &VariantsPanel, &LobbyPanel, &GameJoinPanel, &GameLandingPanel,
                      &GameOverPanel, &BetweenGamesPanel, &gameOverStatusPanel})
    theme::SetShown(*panel, false);
  // The board stays visible under both game-over steps. Going from GamePanel to GameOverStatus and
  // then to GameOverPanel leaves it on throughout, while BetweenGamesPanel turns it off.
  if (CurrentPanel != UIPanels::GameOverPanel && CurrentPanel != UIPanels::GameOverStatus)
    theme::SetShown(GamePanel, false);
  engine::log::Info("CURRENT PANEL : {}", PanelName(CurrentPanel));
  switch (CurrentPanel) {
    case UIPanels::LobbyConnectpanel:
      theme::SetShown(LobbyConnectpanel, true);
      break;
    case UIPanels::LobbyPanel:
      theme::SetShown(SelectedTheme, true);
      // The summary is redrawn on each entry because the theme or variant may have changed since
      // it was last shown.
      if (SelectedTheme)
        if (auto* summary = SelectedTheme->Get<ShowTheme>()) summary->Show_SelectedTheme();
      theme::SetShown(Themes, false);
      theme::SetShown(LobbyPanel, true);
      theme::SetText(LobbyStatusText, lobbyInitialText);
      // Undoes the swap made by LobbyReady and ConnectGame, which put a loader up while a request
      // is running. Without this, a return to the lobby would still show the old wait.
      for (auto* button : {&ReadyButton, &CreateButton, &JoinButton}) theme::SetShown(*button, true);
      for (auto* loader : {&ReadyLoader, &CreateLoader, &JoinLoader}) theme::SetShown(*loader, false);
      theme::SetShown(Confitte, false);
      break;
    case UIPanels::GameJoinPanel:
      theme::SetShown(GameJoinPanel, true);
      break;
    case UIPanels::GameLandingPanel:
      // Here and in the GameOverPanel case the flow's flag is dropped, so a variant marked as
      // received earlier no longer counts once either panel shows.
      if (auto flow = OlderBoardFlow::Instance) flow->IsVariantRecieved = false;
      engine::log::Info("ON GameLandingPanel");
      theme::SetShown(GameLandingPanel, true);
      if (GameLandingPanelScript) {
        // The fee has to be handed over before Refresh, which writes it into both players' amount
        // texts.
        GameLandingPanelScript->GameJoinFee = GameJoinFee;
        GameLandingPanelScript->Refresh();
      }
      break;
    case UIPanels::GamePanel:
      theme::SetShown(GamePanel, true);
      theme::SetShown(SelectedTheme, false);
      theme::SetShown(Confitte, false);
      break;
    case UIPanels::GameOverPanel:
      if (auto flow = OlderBoardFlow::Instance) flow->IsVariantRecieved = false;
      theme::SetShown(GameOverPanel, true);
      theme::SetText(GameOverStatusText, "");
      break;
    case UIPanels::BetweenGamesPanel:
      theme::SetShown(BetweenGamesPanel, true);
      break;
    // Nothing to show here: ActivateTheme switches the themes step on itself and does not raise
    // ShowPanel.
    case UIPanels::ThemePanel:
      break;
    case UIPanels::VariantsPanel:
      theme::SetShown(VariantsPanel, true);
      theme::SetShown(SelectedTheme, false);
      break;
    case UIPanels::GameOverStatus:
      theme::SetShown(gameOverStatusPanel, true);
      break;
  }
}

// Turns a button index into the variant name that LobbyReady sends: 0 gives "classic", 2 gives
// "3in4", and an index outside 0 to 2, such as 3, gives "3in5". The choice then leads straight to
// the themes step.
void UIManagerScript::SelectVariant(int id) {
  SelectedVar = id;
  static const char* const kVariants[] = {"classic", "4x4", "3in4"};
  SelectedVariant = id >= 0 && id < 3 ? kVariants[id] : "3in5";
  // Child 1 of each variant button is switched off; a button with fewer than two children is
  // skipped, since Child(1) would not exist.
  for (auto& button : Btn_Variants)
    if (button && button->ChildCount() > 1) button->Child(1).SetActive(false);
  ActivateTheme();
}

// Sets CurrentPanel directly rather than through Go, so SetPanel does not run and the panel
// already on screen stays while the themes step appears. Home recognises the step by this value.
void UIManagerScript::ActivateTheme() {
  CurrentPanel = UIPanels::ThemePanel;
  theme::SetShown(Themes, true);
}

void UIManagerScript::JoinLobbyNextClick() {
  auto manager = GameManager::Instance;
  auto* game = manager ? manager->Game() : nullptr;
  // With a game at hand the click leads to the board, and only during the game phase; in another
  // phase it does nothing. Without a game the player goes on to the lobby.
  if (game) {
    if (!game->IsGamePhase()) return;
    CurrentPanel = UIPanels::GamePanel;
    LogEvent(static_cast<int>(Param::ThemeSelection), SelectedThemeName);
    ShowPanel = true;
    return;
  }
  CurrentPanel = UIPanels::LobbyPanel;
  theme::SetText(GameJoinFeeText, "Join FEE - 50 COINS");
  engine::log::Info("GAME JOIN FEEE NEXT CLICK : {}", GameJoinFee);
  PlayEffect(*this, "ButtonClick_06");
  ShowPanel = true;
}

void UIManagerScript::LobbyConnect() {
  auto manager = GameManager::Instance;
  if (!manager) return;
  // The id reported here is the one ReplayButton maps back to this method, so the two strings must
  // change together. The same holds for the other ids passed to UiButtonEvent and UiInputEvent.
  manager->UiButtonEvent("lobby-connect");
  manager->ConnectToLobby();
}

// Sends the search for a room. The value "private" selects the create button and its loader, and
// any other value the ready pair.
void UIManagerScript::LobbyReady(const std::string& access) {
  auto manager = GameManager::Instance;
  // Recorded before the manager check, because the landing panel reads RoomAccess later to decide
  // whether it shows a room code or the search for an opponent.
  if (auto controller = GamePlayManager::Instance) controller->RoomAccess = access;
  PlayEffect(*this, "ButtonClick_06");
  if (!manager) return;
  manager->UiButtonEvent("lobby-ready");
  if (access == "private") {
    theme::SetShown(CreateButton, false);
    theme::SetShown(CreateLoader, true);
  } else {
    theme::SetShown(ReadyButton, false);
    theme::SetShown(ReadyLoader, true);
  }
  theme::SetText(LobbyStatusText, "Finding a game for you...");
  manager->LobbyReady(access, SelectedVariant);
  // Variant and access are joined into one value, for example "classic--private".
  LogEvent(static_cast<int>(Param::LobbyCreation), SelectedVariant + "--" + access);
  LogEvent(static_cast<int>(Param::VariantSelection), SelectedVariant);
}

// Joins a room by its typed id. Empty input is ignored without a message. Otherwise the first
// three characters must equal those of the manager's GameCode, case included: with a GameCode of
// "abc1", "abc9" is accepted, while "ab" and "ABC9" show the error. Without a manager the code is
// empty, so the error shows as well.
void UIManagerScript::ConnectGame() {
  PlayEffect(*this, "ButtonClick_06");
  std::string text = GameInput ? GameInput->Value() : std::string();
  if (text.empty()) return;
  auto manager = GameManager::Instance;
  auto controller = GamePlayManager::Instance;
  if (controller) controller->RoomCodeText = text;
  std::string code = manager ? manager->GameCode : std::string();
  if (text.size() < 3 || code.size() < 3 || text.compare(0, 3, code, 0, 3) != 0) {
    theme::SetText(gamejoinErrorText, kInvalidGameId);
    return;
  }
  if (!manager) return;
  // The typed text is reported before the button. A replay in the same order fills GameInput
  // first, and ConnectGame reads that field.
  manager->UiInputEvent("game-id", text);
  manager->UiButtonEvent("game-connect");
  theme::SetShown(JoinLoader, true);
  manager->ConnectGame(text);
  // A room entered by its id counts as private, so the landing panel shows the room code instead
  // of the search text.
  if (controller) controller->RoomAccess = "private";
  theme::SetText(gamejoinErrorText, "");
  LogEvent(static_cast<int>(Param::LobbyCreation), SelectedVariant + "--JoinGame");
}

void UIManagerScript::ShareRoomCode() {
  auto controller = GamePlayManager::Instance;
  if (auto* sheet = services::ShareSheet::Current())
    sheet->Share("Orvane Games", "Join Game with Room id : " + (controller ? controller->RoomCodeText : ""));
}

// Has three outcomes: it closes the themes step if that is open, leaves at once if there is no
// exit panel, and otherwise opens the confirmation, whose yes runs Leave.
void UIManagerScript::Home() {
  PlayEffect(*this, "ButtonClick_06");
  theme::SetShown(SelectedTheme, false);
  theme::SetShown(Confitte, false);
  if (CurrentPanel == UIPanels::ThemePanel) {
    theme::SetShown(Themes, false);
    // Moving off ThemePanel makes the next press take the exit path below instead of closing the
    // themes step again.
    CurrentPanel = UIPanels::LobbyConnectpanel;
    return;
  }
  if (!exitPanel) {
    Leave();
    return;
  }
  exitPanel->node().SetActive(true);
  // However often the player asks, one confirmation leaves once.
  if (!leaveBound_) {
    exitPanel->YesButtonClickCallback.Add(*this, &UIManagerScript::Leave);
    leaveBound_ = true;
  }
}

void UIManagerScript::Leave() {
  if (leaving_) return;
  // Set before anything else and not reset in this class. The scene change takes time, and a
  // second press during it would otherwise leave the game and start the load again.
  leaving_ = true;
  if (auto manager = GameManager::Instance) manager->LeaveGame();
  // The loading page is preferred; without one the hub scene is loaded directly, replacing the
  // current scene.
  if (auto* page = foundation::LoadingPageHandler::Instance()) {
    page->LoadScene("StartScene_Portrait");
  } else {
    GetRuntime().Scenes().LoadAsync(std::string(foundation::kHubSceneName), engine::LoadMode::Single);
  }
}

// Only fills the field, as typing would; nothing is sent until the matching button id is replayed.
// Unknown ids are ignored.
void UIManagerScript::ReplayInput(const std::string& id, const std::string& text) {
  if (id == "game-id") {
    if (GameInput) GameInput->SetValue(text);
  } else if (id == "buy-in") {
    if (GameJoinPanelScript) GameJoinPanelScript->ReplayInputBuyIn(text);
  }
}

void UIManagerScript::ReplayButton(const std::string& id) {
  if (id == "lobby-connect") {
    LobbyConnect();
  } else if (id == "lobby-ready") {
    // The replayed id carries no access level, so this step always runs as a public search.
    LobbyReady("public");
  } else if (id == "game-join") {
    ReplayGameJoin();
  } else if (id == "game-connect") {
    ConnectGame();
  }
}

void UIManagerScript::ReplayGameJoin() {
  if (GameJoinPanelScript) GameJoinPanelScript->JoinGame();
}

// --- The older realtime wiring
// ------------------------------------------------------------------------------

engine::Routine UIManagerScript::SStart() {
  auto manager = GameManager::Instance;
  PlayAreaSettings = PlayAreaBackManager::Instance;
  // A second run must not subscribe again, or each event would reach its handler twice.
  if (manager && !subscribed_) {
    subscribed_ = true;
    // Until SStop.
    auto on = [this](auto& event, auto handler) {
      // Every subscription is gathered in listening_, so SStop can drop them all with one Clear.
      listening_ += event.Subscribe(engine::BindToOwner(*this, handler));
    };
    on(manager->OnJoinLobby, &UIManagerScript::OnJoinLobby);
    on(manager->OnConnectGame, &UIManagerScript::OnConnectGame);
    on(manager->OnJoinGame, &UIManagerScript::OnJoinGame);
    on(manager->OnPlayerJoin, &UIManagerScript::OnPlayerJoin);
    on(manager->OnGamePhase, &UIManagerScript::OnGamePhase);
    on(manager->OnGameOverPhase, &UIManagerScript::OnGameOver);
    on(manager->OnBetweenGamePhase, &UIManagerScript::OnBetweenGames);
    on(manager->OnReadyPhase, &UIManagerScript::OnReadyPhase);
    on(manager->OnPhaseTimerDecr, &UIManagerScript::OnPhaseTimerDecr);
    on(manager->OnPhaseTimerSet, &UIManagerScript::OnPhaseTimerSet);
    on(manager->OnResult, &UIManagerScript::Results);
    on(manager->OnReceiveGameVariants, &UIManagerScript::OnReceiveGameVariants);
    on(manager->OnGameJoinFail, &UIManagerScript::GameJoinError);
  }
  if (auto back = foundation::BackHandler_InGame::Instance())
    back->OnBackClick.Add(*this, &UIManagerScript::OnBackClick);
  theme::SetText(GameOverStatusText, "");
  Go(UIPanels::LobbyConnectpanel);
  // The panel request above is drawn only by a later OnUpdate; the short wait lets that happen
  // before the lobby call.
  co_await engine::Seconds{0.1f};
  LobbyConnect();
}

// Does its work once for each subscription: a repeated call, or one without a prior SStart,
// returns at the check and logs no duration. OnDestroy relies on this and calls it
// unconditionally.
void UIManagerScript::SStop() {
  auto manager = GameManager::Instance;
  if (!subscribed_ || !manager) return;
  subscribed_ = false;
  listening_.Clear();
  // started_ is set when the component is constructed, so the time runs from there and not from
  // SStart. 125 seconds are logged as "2min:5sec".
  auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started_);
  LogEvent(static_cast<int>(Param::GamePlayDuration),
           fmt::format("{}min:{}sec", seconds.count() / 60, seconds.count() % 60));
}

void UIManagerScript::ClosePause() {
  // The reference is filled in by SStart; until then this does nothing.
  if (PlayAreaSettings) PlayAreaSettings->CloseBtnClick();
}

void UIManagerScript::OnJoinLobby() {
  auto manager = GameManager::Instance;
  auto* game = manager ? manager->Game() : nullptr;
  // A player who already has a running game goes back to the board, and one without a game picks a
  // variant. For a game in another phase the panel is left as it is.
  if (game && !game->IsGamePhase()) return;
  Go(game ? UIPanels::GamePanel : UIPanels::VariantsPanel);
}

void UIManagerScript::OnReceiveGameVariants(const Orvane::Realtime::VariantList&) {
  auto manager = GameManager::Instance;
  // A variant list that arrives while a game exists is ignored, so it cannot pull the player away
  // from that game.
  if (manager && manager->Game()) return;
  theme::SetShown(SelectedTheme, false);
  Go(UIPanels::VariantsPanel);
}

// Joins straight after the reply, with no further press: the panel's texts are filled, the fee is
// kept for the landing panel, and JoinGame sends whatever the buy-in field holds.
void UIManagerScript::OnConnectGame(const Orvane::Realtime::ConnectGameReply& reply) {
  if (GameJoinPanelScript) GameJoinPanelScript->SetData(reply);
  engine::log::Info("On connect game : {}", reply.Config.Chips.JoinFee);
  GameJoinFee = reply.Config.Chips.JoinFee;
  if (GameJoinPanelScript) GameJoinPanelScript->JoinGame();
}

void UIManagerScript::OnJoinGame() {
  theme::SetShown(Confitte, false);
  auto manager = GameManager::Instance;
  auto* game = manager ? manager->Game() : nullptr;
  if (!game) return;
  // Idle and ready both mean the room is still gathering, so they share the landing panel. A phase
  // that is neither of these nor the game phase keeps the current panel.
  if (game->IsIdlePhase() || game->IsReadyPhase()) {
    Go(UIPanels::GameLandingPanel);
  } else if (game->IsGamePhase()) {
    Go(UIPanels::GamePanel);
  }
}

void UIManagerScript::OnPlayerJoin(const Orvane::Realtime::Player&, std::int16_t) {
  // On other panels the roster is not on screen, and SetPanel refreshes the landing panel whenever
  // it is entered.
  if (CurrentPanel != UIPanels::GameLandingPanel || !GameLandingPanelScript) return;
  GameLandingPanelScript->Refresh();
  engine::log::Info("ON PLAYER JOIN");
}

void UIManagerScript::OnReadyPhase() {
  auto manager = GameManager::Instance;
  auto* game = manager ? manager->Game() : nullptr;
  // Skipped when the landing panel is already current: entering it again would run Refresh, which
  // replays the match sound and the coins when two players are present.
  if (game && !game->IsGamePhase() && CurrentPanel != UIPanels::GameLandingPanel)
    Go(UIPanels::GameLandingPanel);
  ClosePause();
}

void UIManagerScript::OnPhaseTimerSet(const Orvane::Realtime::TimerSetEventBody& body) {
  auto manager = GameManager::Instance;
  // Timer events belong to other phases too; only those of the ready phase go to the landing
  // panel.
  if (manager && manager->Game() && manager->Game()->IsReadyPhase() && GameLandingPanelScript)
    GameLandingPanelScript->SetPhaseTimer(body.Id, body.Timer);
}

void UIManagerScript::OnPhaseTimerDecr(const Orvane::Realtime::TimerDecrEventBody& body) {
  auto manager = GameManager::Instance;
  if (manager && manager->Game() && manager->Game()->IsReadyPhase() && GameLandingPanelScript)
    GameLandingPanelScript->DecrPhaseTimer(body.Id, body.Timer);
}

void UIManagerScript::OnGamePhase() {
  Go(UIPanels::GamePanel);
  ClosePause();
}

// Shows the short status first and the game-over panel three seconds later. SetPanel leaves the
// board visible behind both.
void UIManagerScript::OnGameOver() {
  Go(UIPanels::GameOverStatus);
  ClosePause();
  Invoke(3, [this] { ShowGameOver(); });
}

void UIManagerScript::ShowGameOver() { Go(UIPanels::GameOverPanel); }

void UIManagerScript::OnBetweenGames() {
  IsRematch = true;
  theme::SetShown(Confitte, false);
  ClosePause();
  Go(UIPanels::BetweenGamesPanel);
}

// Counted from the start of the routine, the confetti is visible from second 1 to second 7.
// Entering the lobby or the game panel hides it sooner.
engine::Routine UIManagerScript::GameOverConfitte() {
  co_await engine::Seconds{1};
  PlayEffect(*this, "CrowdApplause_01");
  theme::SetShown(Confitte, true);
  co_await engine::Seconds{6};
  theme::SetShown(Confitte, false);
}

void UIManagerScript::Results(const Orvane::Realtime::PVPResult& result) {
  StartRoutine(GameOverConfitte());
  auto manager = GameManager::Instance;
  const auto* player = manager ? manager->LocalPlayer() : nullptr;
  std::string self = player ? player->Id : std::string();
  std::string outcome;
  // Quitting is tested first, so such a game is logged as "-quit" whoever is named the winner. An
  // ordinary win in the first variant is logged as "classic-Win".
  if (result.Reason == "quit") {
    outcome = "-" + result.Reason;
  } else if (result.Status == "tie") {
    outcome = "-Tie";
  } else {
    outcome = result.Winner.id == self ? "-Win" : "-Loose";
  }
  theme::SetShown(gameOverStatus, true);
  LogEvent(static_cast<int>(Param::GameOver), SelectedVariant + outcome);
}

// Code and reason are checked separately, so a message that matches both logs two events and ends
// with the second text. Other failures leave the error text untouched.
void UIManagerScript::GameJoinError(const Orvane::Realtime::OnGameJoinFailedMessage& message) {
  if (message.code == "not_found") {
    LogEvent(-1, message.code);
    theme::SetText(gamejoinErrorText, kInvalidGameId);
  }
  if (message.reason == "join crashed") {
    LogEvent(-1, message.reason);
    theme::SetText(gamejoinErrorText, "Error: Lobby is Full ");
  }
}

void UIManagerScript::OnPlayerInfo(const Orvane::Realtime::Player& player) {
  theme::SetText(PlayerNameText, player.Name);
  theme::SetText(HandleText, "Handle: " + player.Handle);
  theme::SetText(Id, "ID: " + player.Id);
  theme::SetText(ProjectId, "ProjectID: " + player.ProjectId);
}

// --- GameJoinPanelScript
// ------------------------------------------------------------------------------------

void GameJoinPanelScript::SetData(const Orvane::Realtime::ConnectGameReply& reply) {
  // Puts the comma before every entry but the first: {"a", "b"} becomes "a,b", and an empty list
  // stays empty.
  auto joined = [](const std::vector<std::string>& list) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) out += (i ? "," : "") + list[i];
    return out;
  };
  auto yes = [](bool b) { return std::string(b ? "Yes" : "No"); };
  const auto& players = reply.Config.Players;
  const auto& chips = reply.Config.Chips;
  theme::SetText(JoinStatus, reply.Status);
  theme::SetText(JoinRoles, joined(reply.Roles));
  theme::SetText(Access, players.IsPublic() ? "Public" : "Private");
  theme::SetText(MinPlayers, std::to_string(players.Min));
  theme::SetText(MaxPlayers, std::to_string(players.Max));
  theme::SetText(AllowViewers, yes(players.AllowViewers));
  theme::SetText(PinRequired, yes(players.PinRequired));
  theme::SetText(InviteOnly, yes(players.InviteOnly));
  theme::SetText(Roles, joined(players.Roles));
  theme::SetText(Item, chips.Item);
  theme::SetText(JoinFee, std::to_string(chips.JoinFee));
  theme::SetText(Ante, std::to_string(chips.Ante));
  // The limits are written in both branches, so numbers from an earlier reply cannot remain when
  // no buy-in is needed.
  if (chips.BuyInRequired) {
    theme::SetText(BuyIn, "Yes");
    theme::SetText(MinBuyIn, std::to_string(chips.MinBuyIn));
    theme::SetText(MaxBuyIn, std::to_string(chips.MaxBuyIn));
  } else {
    theme::SetText(BuyIn, "No");
    theme::SetText(MinBuyIn, "0");
    theme::SetText(MaxBuyIn, "0");
  }
  std::string blinds;
  for (const auto& blind : chips.Blinds) blinds += blind.Role + " - " + std::to_string(blind.Amount) + " ,";
  // Each entry ends in " ," and only the final comma is removed: roles a and b with 5 and 10 give
  // "a - 5 ,b - 10 ", with the last space kept.
  if (!blinds.empty()) blinds.pop_back();
  theme::SetText(Blinds, chips.Blinds.empty() ? "None" : blinds);
  theme::SetShown(BuyInGO, chips.BuyInRequired);
}

void GameJoinPanelScript::JoinGame() {
  auto manager = GameManager::Instance;
  if (!manager) return;
  manager->UiButtonEvent("game-join");
  int amount = 0;
  if (BuyInAmountInput) {
    const std::string& text = BuyInAmountInput->Value();
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    // The whole text must be a number. "50x" parses as 50 but stops before the x, so it is put
    // back to 0; empty, space-led and overflowing text gives 0 as well.
    if (error != std::errc{} || end != text.data() + text.size()) amount = 0;
  }
  manager->JoinGame(amount);
}

void GameJoinPanelScript::ReplayInputBuyIn(const std::string& text) {
  if (BuyInAmountInput) BuyInAmountInput->SetValue(text);
}

}  // namespace TicTacToe
