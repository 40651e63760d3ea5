/*
 * Drives the lobby of a match from scene start to the result banner by reacting to game manager
 * events and to the player's choices. Without a room to join, control runs from the lobby through
 * configuration, deck, variant, matchmaking type and ticket to ConnectGame. With a room code it
 * connects first and asks for the deck afterwards. Both routes meet in SendJoin, which needs the
 * room channel joined and the deck confirmed. Screens change by setting CurrentPanel and then
 * calling Refresh, and refused joins end in GameJoinError or OnPlayerActionError.
 */
#include "match/lobby/ui_panel_manager_script.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "engine/core/log.h"
#include "engine/json/codec.h"
#include "engine/scene/runtime.h"
#include "engine/system/system.h"
#include "foundation/events/game_events.h"
#include "foundation/settings/settings_assets.h"
#include "foundation/theme/kit.h"
#include "foundation/utils/utils.h"
#include "match/deck/card_selection_panel_script.h"
#include "match/diagnostics.h"
#include "match/lobby_ui/game_over_status_panel.h"
#include "match/lobby_ui/hud_script.h"
#include "match/lobby_ui/match_making_panel_script.h"
#include "match/lobby_ui/match_making_player_script.h"
#include "match/pitchfall_game_manager.h"

namespace Tessaro::Pitchfall {

using foundation::EventManager;
using Orvane::UI::UIPanels;

using foundation::Utils;

UIPanelManagerScript::UIPanelManagerScript()
    : JoinGameStatus("Joining game ..."),
      MatchMakingStatus("Searching for a game..."),
      WaitingForOpponentStatus("Waiting for opponent .."),
      OpponentFound("Opponent Found.") {}

// Has to run before the lobby or room is contacted, because each later step is started by one of
// these events. GameManager is stored first since nearly all handlers reach the game through it.
void UIPanelManagerScript::Setup(PitchfallGameManager& gameManager) {
  GameManager = gameManager;
  // Each handler is bound to this panel manager: it is dropped when the panel manager goes.
  auto add = [this](auto& event, auto handler) { event.Add(*this, std::move(handler)); };
  auto& m = gameManager;
  add(m.OnJoinLobby, [this] { OnJoinLobby(); });
  add(m.OnReceiveGameCompleteConfig, [this](const auto& c) { OnReceiveGameCompleteConfig(c); });
  add(m.OnReceiveMatchMakingTicket, [this](const auto& r) { OnReceiveMatchMakingTicket(r); });
  add(m.OnMatchMakingReceive, [this](const auto& r) { OnMatchMakingResponse(r); });
  add(m.OnConnectGame, [this](const auto& r) { OnConnectGame(r); });
  add(m.OnPlayerJoin, [this](const auto& p, std::int16_t position) { OnPlayerJoin(p, position); });
  add(m.OnGamePhase, [this] { OnGamePhase(); });
  add(m.OnGameOverPhase, [this] { OnGameOver(); });
  add(m.OnBetweenGamePhase, [this] { OnBetweenGames(); });
  add(m.OnReadyPhase, [this] { OnReadyPhase(); });
  add(m.OnPhaseTimerDecr, [this](const auto& b) { OnPhaseTimerDecr(b); });
  add(m.OnPhaseTimerSet, [this](const auto& b) { OnPhaseTimerSet(b); });
  add(m.OnResult, [this](const auto& r) { OnResult(r); });
  add(m.OnTurnTimerClear, [this](const auto& id) { OnTurnTimerClear(id); });
  add(m.OnTurnTimerSet, [this](const auto& b) { OnTurnTimerSet(b); });
  add(m.OnTurnTimerDecr, [this](const auto& b) { OnTurnTimerDecr(b); });
  add(m.OnPhaseChange, [this](const auto& b) { OnPhaseChange(b); });
  add(m.OnGamePhaseChange, [this](const auto& b) { OnGamePhaseChange(b); });
  add(m.OnGameJoinFail, [this](const auto& msg) { GameJoinError(msg); });
  // This event carries raw JSON while OnGameJoinFail carries a parsed message, so the text is
  // parsed here and both end in GameJoinError.
  add(m.OnJoinGameError, [this](const std::string& text) {
    GameJoinError(engine::json::FromJson<Orvane::Realtime::OnGameJoinFailedMessage>(text));
  });
  add(m.OnPlayerActionError, [this](const auto& code) { OnPlayerActionError(code); });
  // Game state comes through the global event manager, not the game manager, so this listener is
  // taken off by hand in OnDestroy.
  EventManager::Instance().AddListener(*this, &UIPanelManagerScript::OnGetGameState);
}

void UIPanelManagerScript::OnDestroy() {
  EventManager::Instance().RemoveListener(*this, &UIPanelManagerScript::OnGetGameState);
}

void UIPanelManagerScript::OnStart() { StartRoutine(StartRoutine_()); }

// Prepares the panels and the deck picker, waits a tenth of a second, then picks the route. A
// missing MatchMakingConfig counts as having no room to join and leads to the lobby.
engine::Routine UIPanelManagerScript::StartRoutine_() {
  Orvane::UI::UIPanelManager::Setup();
  if (CardSelectionPanelScript) CardSelectionPanelScript->Setup(*this);
  co_await engine::Seconds{0.1f};
  if (MatchMakingConfig && MatchMakingConfig->IsJoinGame()) {
    CheckRoom();
  } else {
    LobbyConnect();
  }
}

// Reads MatchMakingConfig without a test, so it may be called only after the caller has found it
// set, as StartRoutine_ does.
void UIPanelManagerScript::CheckRoom() {
  // The room is asked for before the deck: a code that names no room, or a full one, sends the player back
  // with the reason, not through the deck picker first.
  Panel(UIPanels::LandingPanel);
  GameId = Utils::Trim(MatchMakingConfig->MatchId);
  // Trimming comes first, so a code of spaces only is also refused here, without a connection
  // attempt.
  if (GameId.empty()) {
    OnPlayerActionError("not_found");
    return;
  }
  ConnectGame();
}

void UIPanelManagerScript::Panel(UIPanels panel) {
  CurrentPanel = panel;
  Refresh();
}

// Sets both fields before the refresh, because Refresh shows the deck picker only when the two
// agree.
void UIPanelManagerScript::ShowDeckPanel() {
  CurrentPanel = UIPanels::CustomPanel;
  CurrentCustomPanel = CustomPanel::CardSelectionPanel;
  Refresh();
}

void UIPanelManagerScript::SetTitle(const std::string& text) {
  if (MatchMakingPanelScript) MatchMakingPanelScript->SetTitle(text);
}

// Gives an empty optional when there is no game manager or no known player, so callers test the
// result before using its Id.
std::optional<Orvane::Realtime::Player> UIPanelManagerScript::LocalPlayer() const {
  return GameManager ? GameManager->Player : std::nullopt;
}

// The base class refreshes its own panels, then the deck picker is hidden and shown again only if
// it is current. CurrentCustomPanel keeps its value when another panel opens, so CurrentPanel has
// to be tested too: after the deck, Panel(VariantsPanel) leaves CurrentCustomPanel at
// CardSelectionPanel, yet the picker stays hidden.
void UIPanelManagerScript::Refresh() {
  Orvane::UI::UIPanelManager::Refresh();
  theme::Hide(CardSelectionPanel);
  if (CurrentPanel == UIPanels::CustomPanel && CurrentCustomPanel == CustomPanel::CardSelectionPanel)
    theme::Show(CardSelectionPanel);
}

void UIPanelManagerScript::HideAllCustomPanels() { theme::Hide(CardSelectionPanel); }

void UIPanelManagerScript::RefreshCards(const std::vector<CardItem>& cards) {
  if (CardSelectionPanelScript) CardSelectionPanelScript->RefreshCards(cards);
}

// Skips the type selection when there is nothing to choose. With invites disabled it goes straight
// to Random, which also covers the case where neither type is enabled. With only invites enabled
// it goes to Invite, and with both the player is asked.
void UIPanelManagerScript::OnSelectVariant(const Orvane::Realtime::VariantData& variant) {
  VariantChoice = variant;
  if (!InviteMatchMakingEnabled) {
    OnSelectMatchMakingType(MatchMakingType::Random);
  } else if (!RandomMatchMakingEnabled) {
    OnSelectMatchMakingType(MatchMakingType::Invite);
  } else {
    Panel(UIPanels::MatchMakingSelectionPanel);
  }
}

void UIPanelManagerScript::OnSelectGameConfig(const Orvane::Realtime::GameConfig& config) {
  GameConfigChoice = config;
  // A random match needs no more input, so the search starts at once. An invite match still needs
  // a choice between opening a room and typing a code.
  if (MatchMakingChoice == MatchMakingType::Random) {
    OnSelectRandomMatchMaking();
  } else {
    Panel(MatchMakingConfig && MatchMakingConfig->IsBriskoMatch ? UIPanels::BriskoPanel
                                                                : UIPanels::InviteMatchMakingPanel);
  }
}

bool UIPanelManagerScript::FilterGameConfigByMatchMakingVariant(
    const Orvane::Realtime::GameConfig& config) const {
  // Compares two yes/no answers, so any type other than "random" fits a choice other than Random.
  // A config of type "invite_only" under Invite gives false == false and passes, while under
  // Random it gives false == true and is dropped. The variant must match as well.
  return (config.match_making_type == "random") == (MatchMakingChoice == MatchMakingType::Random) &&
         config.variant_id == VariantChoice.id;
}

// The choice is stored before the loop because the filter reads it. The list may come out empty,
// and the panel is still opened.
void UIPanelManagerScript::OnSelectMatchMakingType(MatchMakingType type) {
  MatchMakingChoice = type;
  std::vector<Orvane::Realtime::GameConfig> configs;
  for (const auto& config : GameCompleteConfig.configs)
    if (FilterGameConfigByMatchMakingVariant(config)) configs.push_back(config);
  RefreshGameConfigs(configs);
  Panel(UIPanels::GameLandingPanel);
}

// Sends the id of GameConfigChoice, so OnSelectGameConfig must have stored a configuration before
// this runs.
void UIPanelManagerScript::OnSelectRandomMatchMaking() {
  if (GameManager) GameManager->RequestMatchMaking(GameConfigChoice.id);
}

// Serves both a typed code and a room that was already joined before the deck was picked.
// JoinInviteGame comes first because it sets a general title, which SendJoin later replaces with
// the waiting text.
void UIPanelManagerScript::OnSelectInviteJoinGame(const std::string& id) {
  JoinInviteGame();
  GameId = Utils::Trim(id);
  // Read again from the field on each attempt, so a corrected pin replaces the refused one.
  // Without a pin field an empty pin is sent.
  pin = BriskoroomPinText ? Utils::Trim(BriskoroomPinText->Value()) : std::string();
  theme::SetText(warningText, "");
  deckConfirmed_ = true;
  // When CheckRoom has already connected the room, only the join message is left to send.
  // Otherwise the connection is made first and OnConnectGame sends it, with no second trip to the
  // deck picker since deckConfirmed_ is now true.
  if (roomJoined_) {
    SendJoin();
  } else {
    ConnectGame();
  }
}

// An invite room is requested the same way as a random match; the id of the chosen configuration
// is what tells them apart.
void UIPanelManagerScript::OnSelectInviteNewGame() { OnSelectRandomMatchMaking(); }

void UIPanelManagerScript::OnReceiveMatchMakingTicket(const Orvane::Realtime::MatchMakingReply& reply) {
  MatchMakingTicket = reply.game_id;
  if (auto local = LocalPlayer(); local && MatchMakingPanelScript) {
    MatchMakingPanelScript->SetLeftPlayer(*local);
    if (HUDScript) HUDScript->JoinLoggedInPlayer(*local);
  }
  if (MatchMakingPanelScript) MatchMakingPanelScript->ResetRightPlayer();
  // The flag keeps a second ticket from starting a second countdown, so the limit runs from the
  // first ticket.
  if (MatchMakingConfig && MatchMakingConfig->matchType == "E_instant" && !matchMakingRoutineStarted) {
    matchMakingRoutineStarted = true;
    matchMakingRoutine = StartRoutine(MatchMakingTimer(instantSearchSeconds));
  }
  // A friends match stays on its present panel, since its next step is the popup with the room
  // code.
  if (!MatchMakingConfig || MatchMakingConfig->CatalogCode != "frnds")
    CurrentPanel = UIPanels::MatchMakingPanel;
  Refresh();
  SetTitle(SearchingStatus);
}

engine::Routine UIPanelManagerScript::MatchMakingTimer(float waitTime) {
  co_await engine::Seconds{waitTime};
  // Tested after the wait, so an opponent found in the meantime turns the timeout into nothing.
  if (!matchFound) OnPlayerActionError("opp_not_found");
}

void UIPanelManagerScript::LobbyConnect() {
  Panel(UIPanels::LandingPanel);
  if (GameManager && GameManager->Client) GameManager->ConnectToLobby();
}

// The configuration is fetched once; joining the lobby again after it has arrived does not send
// the player back to the deck.
void UIPanelManagerScript::OnJoinLobby() {
  if (!GameConfigFetched && GameManager) GameManager->GetGameCompleteConfig();
}

void UIPanelManagerScript::OnReceiveGameCompleteConfig(const Orvane::Realtime::GameCompleteConfig& config) {
  GameConfigFetched = true;
  GameCompleteConfig = config;
  // The flags are only ever switched on here. A list with just "random" leaves invites off, and
  // OnSelectVariant then skips the type selection.
  for (const auto& type : config.match_making) {
    if (type == "invite_only") InviteMatchMakingEnabled = true;
    if (type == "random") RandomMatchMakingEnabled = true;
  }
  // The variants are filled in while the deck picker is open, so the list is ready when
  // OnSelectCards shows it.
  RefreshGameVariants(config.variants);
  ShowDeckPanel();
}

// Reached by both routes. With a room to join it goes on to the join, and otherwise to the room
// panel or the variants. The join message takes its cards from the selection panel's
// SelectedCardsbyID, not from the list stored here.
void UIPanelManagerScript::OnSelectCards(const std::vector<std::string>& selectedCards) {
  if (GameManager) GameManager->SelectedCards = selectedCards;
  deckConfirmed_ = true;
  if (MatchMakingConfig && MatchMakingConfig->IsJoinGame()) {
    OnSelectInviteJoinGame(MatchMakingConfig->MatchId);
    return;
  }
  Panel(MatchMakingConfig && MatchMakingConfig->IsBriskoMatch ? UIPanels::BriskoPanel
                                                              : UIPanels::VariantsPanel);
}

// Prepares the waiting screen only; the caller does the connecting.
void UIPanelManagerScript::JoinInviteGame() {
  if (MatchMakingPanelScript) {
    if (auto local = LocalPlayer()) MatchMakingPanelScript->SetLeftPlayer(*local);
    MatchMakingPanelScript->ResetRightPlayer();
  }
  SetTitle(MatchMakingStatus);
  if (auto local = LocalPlayer(); local && HUDScript) HUDScript->JoinLoggedInPlayer(*local);
  Panel(UIPanels::MatchMakingPanel);
}

void UIPanelManagerScript::ConnectGame() {
  if (GameManager) GameManager->ConnectGame(GameId);
}

void UIPanelManagerScript::OnMatchMakingResponse(const Orvane::Realtime::MatchMakingReply& reply) {
  GameId = reply.game_id;
  // Set before the routine is stopped, so the search limit can no longer report a missing
  // opponent.
  matchFound = true;
  matchMakingRoutine.Stop();
  // The creator of a friends room first gets the code to pass on. GameId is kept, and the
  // connection waits until JoinCreatedRoom.
  if (MatchMakingConfig && MatchMakingConfig->CatalogCode == "frnds") {
    theme::Show(roomCreatedPopup);
    theme::SetText(roomCodeText, GameId);
    return;
  }
  ConnectGame();
  if (MatchMakingChoice == MatchMakingType::Invite && MatchMakingPanelScript)
    MatchMakingPanelScript->SetRoomName(reply.game_id);
  SetTitle(JoinGameStatus);
}

void UIPanelManagerScript::JoinCreatedRoom() {
  theme::Hide(roomCreatedPopup);
  Panel(UIPanels::MatchMakingPanel);
  ConnectGame();
  SetTitle(JoinGameStatus);
  // The code stays in sight while the player waits in the room for the friend.
  if (MatchMakingPanelScript) MatchMakingPanelScript->SetRoomName(GameId);
}

void UIPanelManagerScript::CopyText() {
  if (auto* system = GetRuntime().Service<engine::SystemServices>())
    system->SetClipboard(theme::TextOf(roomCodeText));
}

// The code is checked before the pin, so with both fields empty only the code warning appears.
// Only the code is passed on, as OnSelectInviteJoinGame reads the pin field itself.
void UIPanelManagerScript::JoinBriskoroom() {
  std::string code = BriskoroomCodeText ? Utils::Trim(BriskoroomCodeText->Value()) : std::string();
  std::string typedPin = BriskoroomPinText ? Utils::Trim(BriskoroomPinText->Value()) : std::string();
  if (code.empty()) {
    theme::Show(codeWarningText);
    return;
  }
  if (typedPin.empty()) {
    theme::Show(pinWarningText);
    return;
  }
  theme::Hide(codeWarningText);
  theme::Hide(pinWarningText);
  OnSelectInviteJoinGame(code);
}

// Meeting point of the two routes. Coming from the lobby the deck is confirmed and the join goes
// out now. Coming from CheckRoom it is not, so the picker opens and OnSelectCards finishes the
// join.
void UIPanelManagerScript::OnConnectGame(const Orvane::Realtime::ConnectGameReply&) {
  if (!GameManager) return;
  roomJoined_ = true;
  // A room joined by the hub's code is there and has a seat: now the deck.
  if (!deckConfirmed_) {
    ShowDeckPanel();
    return;
  }
  SendJoin();
}

// Uses GameManager without a test. OnConnectGame checks it first, and roomJoined_, which
// OnSelectInviteJoinGame relies on, is set only after that check.
void UIPanelManagerScript::SendJoin() {
  JoinMessage message;
  if (CardSelectionPanelScript) message.data.cards = CardSelectionPanelScript->SelectedCardsbyID;
  message.pin = pin;
  GameManager->JoinGame(engine::json::ToJson(message));
  SetTitle(WaitingForOpponentStatus);
}

// Works out who the opponent is and fills the waiting screen. An empty player list is reported and
// changes nothing on screen.
void UIPanelManagerScript::OnGetGameState(const OnGetGameStateEvent& event) {
  const auto& players = event.gameStateMessage.Players.Players;
  if (players.empty()) {
    Diagnose("ui_panel_manager_script", "on_get_game_state", "Players_count_is_zero");
    return;
  }
  auto local = LocalPlayer();
  if (MatchMakingPanelScript) {
    if (local) MatchMakingPanelScript->SetLeftPlayer(*local);
    MatchMakingPanelScript->ResetRightPlayer();
  }
  // The opponent is the first player who is not local. With players A and B, local A gives B and
  // local B gives A. If the local player is unknown, the first entry is taken as the opponent. A
  // list with only the local player is reported, the right side stays reset and the rest still
  // runs.
  if (local && players.front().Id == local->Id) {
    if (players.size() >= 2) {
      opponentPlayer = players[1];
      if (MatchMakingPanelScript) MatchMakingPanelScript->SetRightPlayer(*opponentPlayer);
    } else {
      Diagnose("ui_panel_manager_script", "on_get_game_state", "Players_count_is_one");
    }
  } else {
    opponentPlayer = players.front();
    if (MatchMakingPanelScript) MatchMakingPanelScript->SetRightPlayer(*opponentPlayer);
  }
  SetTitle(MatchMakingStatus);
  if (local && HUDScript) HUDScript->JoinLoggedInPlayer(*local);
  Panel(UIPanels::MatchMakingPanel);
  SetFirebaseEvents();
}

// Only remembers the opponent; the screens are filled later by OnRecieveBestCardsEvent. The local
// player's own join and a player without an id are ignored.
void UIPanelManagerScript::OnPlayerJoin(const Orvane::Realtime::Player& player, std::int16_t) {
  auto local = LocalPlayer();
  if (player.Id.empty() || (local && player.Id == local->Id)) return;
  opponentPlayer = player;
}

// Fills both sides of the waiting screen and the HUD once per panel manager. A missing list
// returns before isDataSetUp is set, so a later list can still be used.
void UIPanelManagerScript::OnRecieveBestCardsEvent(const std::optional<std::vector<PlayerData>>& list) {
  if (!list) {
    Diagnose("ui_panel_manager_script", "on_recieve_best_cards_event", "on_recieve_best_cards_event");
    return;
  }
  const std::vector<PlayerData>& players = *list;
  if (isDataSetUp) {
    engine::log::Error("-------------Data already Set up -----------");
    return;
  }
  auto local = LocalPlayer();
  const PlayerData* opponent = nullptr;
  const PlayerData* own = nullptr;
  if (!players.empty()) {
    // The two pointers always go to different entries and are null when there is no such entry.
    // With one player who is local, own is set and opponent stays null; with one who is not, it is
    // the reverse.
    bool firstIsLocal = local && players[0].id == local->Id;
    opponent = !firstIsLocal ? &players[0] : players.size() > 1 ? &players[1] : nullptr;
    own = firstIsLocal ? &players[0] : players.size() > 1 ? &players[1] : nullptr;
  }
  if (MatchMakingPanelScript) {
    auto& right = MatchMakingPanelScript->RightSidePlayerScript;
    auto& left = MatchMakingPanelScript->LeftSidePlayerScript;
    if (opponent && right) {
      right->SetupPlayerData(opponent->properties);
      if (opponent->cards.size() >= 2) right->SetBestCards(opponent->cards[0], opponent->cards[1]);
    }
    // Two cards are read by index, so a shorter list must be skipped.
    if (own && left && own->cards.size() >= 2) left->SetBestCards(own->cards[0], own->cards[1]);
  }
  if (local && HUDScript) HUDScript->JoinLoggedInPlayer(*local);
  if (opponentPlayer) {
    if (MatchMakingPanelScript) MatchMakingPanelScript->SetRightPlayer(*opponentPlayer);
    if (HUDScript) HUDScript->JoinOtherPlayer(*opponentPlayer);
  }
  SetTitle(OpponentFound);
  isDataSetUp = true;
}

void UIPanelManagerScript::OnReadyPhase() {
  if (GameManager && GameManager->Game() && !GameManager->Game()->IsGamePhase() && MatchMakingPanelScript)
    MatchMakingPanelScript->ShowTimer();
}

// Phase timers count only in the ready phase here, so those of other phases leave the waiting
// screen's timer alone.
void UIPanelManagerScript::OnPhaseTimerSet(const Orvane::Realtime::TimerSetEventBody& body) {
  if (GameManager && GameManager->Game() && GameManager->Game()->IsReadyPhase() && MatchMakingPanelScript)
    MatchMakingPanelScript->SetTimer(body.Timer);
}

void UIPanelManagerScript::OnPhaseTimerDecr(const Orvane::Realtime::TimerDecrEventBody& body) {
  if (GameManager && GameManager->Game() && GameManager->Game()->IsReadyPhase() && MatchMakingPanelScript)
    MatchMakingPanelScript->DecrTimer(body.Timer);
}

void UIPanelManagerScript::OnGamePhase() { Panel(UIPanels::GamePanel); }

void UIPanelManagerScript::OnGameOver() {
  CurrentPanel = UIPanels::GameOverPanel;
  ActivatePanel(GameOverPanel, true);
  Refresh();
}

void UIPanelManagerScript::OnBetweenGames() { Panel(UIPanels::BetweenGamesPanel); }

// The order of the tests decides. A "quit" reason gives OpponentLeft whatever the status or winner
// says, and a tie is settled before the winner's id is looked at. With no known local player, a
// plain win counts as the opponent's.
void UIPanelManagerScript::OnResult(const Orvane::Realtime::PVPResult& result) {
  if (!GameOverStatusPanel) return;
  using Orvane::UI::GameOverStatus;
  auto local = LocalPlayer();
  GameOverStatus status = result.Reason == "quit"                  ? GameOverStatus::OpponentLeft
                          : result.Status == "tie"                 ? GameOverStatus::Tie
                          : local && result.Winner.id == local->Id ? GameOverStatus::YouWon
                                                                   : GameOverStatus::OpponentWon;
  GameOverStatusPanel->SetStatus(status);
}

void UIPanelManagerScript::OnTurnTimerSet(const Orvane::Realtime::TimerSetEventBody& body) {
  if (HUDScript) HUDScript->OnTurnTimerSet(body.Id, body.Timer);
}

void UIPanelManagerScript::OnTurnTimerDecr(const Orvane::Realtime::TimerDecrEventBody& body) {
  if (HUDScript) HUDScript->OnTurnTimerDecr(body.Id, body.Timer);
}

void UIPanelManagerScript::OnTurnTimerClear(const std::string& id) {
  if (HUDScript) HUDScript->OnTurnTimerClear(id);
}

// Turn timers are emptied when the match moves to any phase but "game".
void UIPanelManagerScript::OnPhaseChange(const Orvane::Realtime::PhaseEventBody& body) {
  if (body.To.empty()) {
    Diagnose("ui_panel_manager_script", "on_phase_change", "is_game_phase_null");
    return;
  }
  if (body.To != "game" && HUDScript) HUDScript->ClearTimers();
}

// A change within the game phase ends the running turn, so its timers are emptied without looking
// at the target.
void UIPanelManagerScript::OnGamePhaseChange(const Orvane::Realtime::PhaseEventBody&) {
  if (HUDScript) HUDScript->ClearTimers();
}

// Sorts a refusal into missing, full or wrong pin; any other is ignored. Code "room_full" in a
// Brisko match returns to the room panel with a message, while in other matches it goes to
// OnPlayerActionError and closes matchmaking. A wrong pin keeps the player on the room panel to
// try again.
void UIPanelManagerScript::GameJoinError(const Orvane::Realtime::OnGameJoinFailedMessage& message) {
  bool missing = message.code == "not_found";
  bool full = message.reason == "join crashed" || message.code == "room_full";
  bool wrongPin = message.code == "wrong_pin";
  // A refused room is given up at once: its channels would otherwise ask again and again while the player
  // waits on a search that can't succeed.
  if (missing || full || wrongPin) LeaveRoomChannels();
  bool brisko = MatchMakingConfig && MatchMakingConfig->IsBriskoMatch;
  if (wrongPin) {
    theme::SetText(briskoWarningText, "That pin does not open this room");
    Panel(UIPanels::BriskoPanel);
  }
  if (missing) {
    theme::SetText(warningText, "Invalid Game Id");
    OnPlayerActionError("not_found");
  }
  if (full) {
    theme::SetText(warningText, "Lobby is Full ");
    if (brisko) {
      theme::SetText(briskoWarningText, "Lobby is Full ");
      Panel(UIPanels::BriskoPanel);
    } else {
      OnPlayerActionError("room_full");
    }
  }
}

void UIPanelManagerScript::LeaveRoomChannels() {
  // Cleared before the early return, so the next attempt connects anew instead of sending a join
  // to a room already left.
  roomJoined_ = false;
  if (!GameManager || !GameManager->Client) return;
  // The loop holds pointers to the client's own channel fields, so the reset empties them there.
  // Leave has to come before it, while the channel can still be reached.
  for (auto* channel : {&GameManager->Client->GameChannel, &GameManager->Client->GamePlayerChannel}) {
    if (*channel) {
      (*channel)->Leave();
      channel->reset();
    }
  }
}

void UIPanelManagerScript::OnPlayerActionError(const std::string& code) {
  // Only these three codes end the search. Others, such as "wrong_pin", raise no event and leave
  // matchmaking open.
  if (code != "room_full" && code != "opp_not_found" && code != "not_found") return;
  foundation::OnRoomFailedToJoin failed;
  failed.responseCode = code;
  EventManager::Instance().TriggerEvent(failed);
  if (MatchMakingPanelScript) MatchMakingPanelScript->CloseMM();
}

// Sends the event named for the match type. The types in the table are distinct, so at most one is
// sent, and a type not listed sends none.
void UIPanelManagerScript::SetFirebaseEvents() {
  static const std::pair<const char*, const char*> kEvents[] = {
      {"E_instant", "instant_tournament_played"},
      {"E_knockout", "knockout_tournament_played"},
      {"G_instant", "brisko_instant_tournament_played"},
      {"G_knockout", "brisko_knockout_tournament_played"},
      {"Quickmatch", "quick_play_played"},
  };
  if (!MatchMakingConfig) return;
  for (const auto& [type, name] : kEvents)
    if (MatchMakingConfig->matchType == type) SendEventsDataVoid(name);
}

}  // namespace Tessaro::Pitchfall
