/*
 * Turns messages from the channels into events that game code subscribes to, and sends the
 * player's requests the other way. ConnectToServer() builds the client and its player channel;
 * ConnectToLobby() and ConnectGame() then add theirs. Ticks, actions and presence messages meet in
 * Dispatch(), which hands events on by their context. The handlers share game_, which is created
 * when the game join is accepted; where they update it they do so before raising an event, so that
 * subscribers see the new state.
 */
#include "platform/realtime/orvane_realtime_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/json/codec.h"
#include "platform/phoenix/response.h"
#include "platform/realtime/orvane_json_parser.h"

namespace Orvane::Realtime {
namespace {

template <class T>
T Read(const std::string& text) {
  return engine::json::FromJson<T>(text);
}

// An event without a body is read as the empty object {}, so the codec gets valid JSON instead of
// no text.
template <class T>
T ReadBody(const RawEvent& event) {
  return engine::json::FromJson<T>(event.BodyStr.value_or("{}"));
}

using engine::json::QuoteJsonString;
using engine::json::ToJson;
using Phoenix::Push;

}  // namespace

RealtimeManagerBase::RealtimeManagerBase() = default;

RealtimeManagerBase::~RealtimeManagerBase() {
  // The client's channels call back into this manager: they go before its fields.
  Client.reset();
}

std::string RealtimeManagerBase::RealtimeServerHost() const {
  return _orvaneServerSettings ? _orvaneServerSettings->realtimeServerHost : std::string();
}

std::string RealtimeManagerBase::RealtimeServerPort() const {
  return _orvaneServerSettings ? _orvaneServerSettings->realtimeServerPort : std::string();
}

// After Initialize() has thrown for an expired token the client exists but its socket is null, so
// the first test already answers false.
bool RealtimeManagerBase::CanConnect() const {
  if (!Client || !Client->Socket) return false;
  const auto& session = Client->Session;
  return session.has_value() && !session->HasExpired();
}

std::unique_ptr<OrvaneRealtimeClient> RealtimeManagerBase::CreateClient() {
  return std::make_unique<OrvaneRealtimeClient>(
      _orvaneServerSettings, environment ? *environment : Phoenix::SocketEnvironment::Current());
}

Phoenix::Channel& RealtimeManagerBase::Lobby() const {
  if (!Client || !Client->LobbyChannel)
    throw std::logic_error("the lobby channel is used before ConnectToLobby()");
  return *Client->LobbyChannel;
}

// ConnectGame() can return before the channel is made, when it has to wait for the player's data.
// Until that has come, PlayerAction(), SendChat() and the like throw here, unless an earlier
// game's channel is still set.
Phoenix::Channel& RealtimeManagerBase::GameChannel() const {
  if (!Client || !Client->GameChannel)
    throw std::logic_error("the game channel is used before ConnectGame()");
  return *Client->GameChannel;
}

// The client's constructor throws when no session is stored, so an earlier Client stays;
// Initialize() throws for an expired token when the new Client is already assigned but has no
// socket. Both end in OnLoginRequired. Handlers are registered here, but ConnectAsync() isn't
// called: opening the websocket is a separate step.
void RealtimeManagerBase::ConnectToServer() {
  try {
    Client = CreateClient();
    Client->Initialize();
    Client->PlayerChannel->On("player", Phoenix::Channel::TextHandler([this](const std::string& text) {
                                Player = Read<Orvane::Realtime::Player>(text);
                                OnPlayerInfo.Raise(*Player);
                                // A ConnectGame() call made before the player was known is resumed
                                // here. Player is set first, so the call can't be parked again,
                                // and the exchange empties pendingGameId_ beforehand, so the next
                                // player message doesn't repeat the join.
                                if (pendingGameId_) {
                                  std::string id = *std::exchange(pendingGameId_, std::nullopt);
                                  ConnectGame(id);
                                }
                              }));
    Client->PlayerChannel->Join();
    Client->Socket->OnOpen.Add([this] { OnConnect(); });
    Client->Socket->OnClose.Add([this](int code) { OnDisconnect(code); });
    if (Client->IsReplay) {
      Client->Socket->OnReplay.Add(
          [this](const std::string& name, const std::string& payload) { OnReplay(name, payload); });
    }
  } catch (const Session::TokenExpiredException&) {
    OnLoginRequired.Raise();
  }
}

void RealtimeManagerBase::ConnectToLobby() {
  if (!Client) throw std::logic_error("ConnectToLobby() before ConnectToServer()");
  // Keeps a second call from registering the match handler again and joining twice.
  if (Client->LobbyChannel && Client->LobbyChannel->JoinedOnce()) return;
  Client->InitLobbyChannel();
  Client->LobbyChannel->On("match", Phoenix::Channel::TextHandler([this](const std::string& text) {
                             auto reply = Read<MatchMakingReply>(text);
                             // Without the game's id there is nothing to join: acting on it would lose the
                             // ticket to an empty room id.
                             if (reply.game_id.empty()) {
                               engine::log::Error("lobby match without a game_id dropped: {}", text);
                               return;
                             }
                             OnMatchMakingReceive.Raise(reply);
                             Lobby().Push("ack", text);
                           }));
  Client->LobbyChannel->Join()->ReceiveOk(Push::PlainHook([this] { OnJoinLobby.Raise(); }));
}

// The format is JSON text, so the id goes through QuoteJsonString() before it is put in. The
// ticket comes back as the reply to this push; a match arrives as a separate "match" message,
// handled in ConnectToLobby().
void RealtimeManagerBase::RequestMatchMaking(const std::string& configId) {
  Lobby()
      .Push("match", fmt::format(MatchMakingRequestFormat, QuoteJsonString(configId)))
      ->ReceiveOk(Push::TextHook([this](const std::string& text) {
        OnReceiveMatchMakingTicket.Raise(Read<MatchMakingReply>(text));
      }));
}

// Refreshes the stored CatalogCode from the settings, or empties it when there are none.
// GetVariants() without arguments takes the stored code as it stands, so it sees this value only
// if called afterwards.
void RealtimeManagerBase::GetGameCompleteConfig() {
  CatalogCode = _gameServerSettings ? _gameServerSettings->activeCatalog : std::string();
  GetGameCompleteConfig(CatalogCode, GameCode);
}

void RealtimeManagerBase::GetGameCompleteConfig(const std::string& catalogCode, const std::string& gameCode) {
  Lobby()
      .Push("configs", fmt::format(CatalogCodeGameCodePayloadFormat, QuoteJsonString(catalogCode),
                                   QuoteJsonString(gameCode)))
      ->ReceiveOk(Push::TextHook([this](const std::string& text) {
        OnReceiveGameCompleteConfig.Raise(Read<GameCompleteConfig>(text));
      }));
}

void RealtimeManagerBase::GetVariants() { GetVariants(CatalogCode, GameCode); }

void RealtimeManagerBase::GetVariants(const std::string& catalogCode, const std::string& gameCode) {
  Lobby()
      .Push("variants", fmt::format(CatalogCodeGameCodePayloadFormat, QuoteJsonString(catalogCode),
                                    QuoteJsonString(gameCode)))
      ->ReceiveOk(Push::TextHook(
          [this](const std::string& text) { OnReceiveGameVariants.Raise(Read<VariantList>(text)); }));
}

// The reply is raised through the same event as a match pushed to the lobby, so subscribers handle
// both in one place. A refusal goes to OnMatchMakingError.
void RealtimeManagerBase::LobbyReady(const std::string& access, const std::string& variant) {
  Lobby()
      .Push("game", ToJson(GameRequestMessage{access, variant}))
      ->ReceiveOk(Push::TextHook(
          [this](const std::string& text) { OnMatchMakingReceive.Raise(Read<MatchMakingReply>(text)); }))
      .ReceiveError(Push::TextHook(
          [this](const std::string& text) { OnMatchMakingError.Raise(Read<RealtimeError>(text)); }));
}

// Does nothing when there is no ui channel, as on a plain socket, for which CreateSocket() sets up
// none. Input and slider events follow the same rule.
void RealtimeManagerBase::UiButtonEvent(const std::string& id) {
  if (Client && Client->UserInteractionsChannel)
    Client->UserInteractionsChannel->Push("button", ToJson(ButtonEvent{id}));
}

void RealtimeManagerBase::UiInputEvent(const std::string& id, const std::string& text) {
  if (Client && Client->UserInteractionsChannel)
    Client->UserInteractionsChannel->Push("input", ToJson(InputEvent{id, text}));
}

void RealtimeManagerBase::UiSliderEvent(const std::string& id, std::int32_t value) {
  if (Client && Client->UserInteractionsChannel)
    Client->UserInteractionsChannel->Push("slider", ToJson(SliderEvent{id, value}));
}

void RealtimeManagerBase::OnReplay(const std::string& name, const std::string& payload) {
  if (name == "input") {
    ReplayInput(payload);
  } else if (name == "button") {
    ReplayButton(payload);
  }
}

// The game channels.

void RealtimeManagerBase::ConnectGame(const std::string& id) {
  if (!Client || !Client->Socket) throw std::logic_error("ConnectGame() before ConnectToServer()");
  // Both ids become part of a topic, so each has to be frame safe. While the player is unknown
  // only the game's id is tested; the player's is tested when the parked call is resumed.
  if (!Phoenix::IsFrameSafe(id) || (Player && !Phoenix::IsFrameSafe(Player->Id))) {
    engine::log::Warn("refused to join a game whose id can't be a topic");
    OnGameJoinFail.Raise(OnGameJoinFailedMessage{"not_found", "the game id can't be used"});
    return;
  }
  // No ids are compared: while one game's channel is joined or joining, a call for another game is
  // ignored too.
  if (Client->GameChannel && (Client->GameChannel->IsJoined() || Client->GameChannel->IsJoining())) return;
  // A channel of this game that is still registered retries by itself.
  if (auto existing = Client->Socket->FindChannel(fmt::format("game:{}", id));
      existing && existing->JoinedOnce())
    return;
  if (!Player) {
    // Only one id is kept: calls for 41 and then 42 before the player arrives join game 42 alone.
    pendingGameId_ = id;
    return;
  }
  Client->InitGameChannel(id, Player->Id);
  // Handlers are registered before Join(), so a message that follows the join reply at once
  // already finds its handler.
  InitGameChannelCallbacks();
  InitGamePlayerChannelCallbacks();
  Client->GameChannel->Join()
      ->ReceiveOk(Push::TextHook([this](const std::string& text) { OnGameJoinSuccess(text); }))
      .ReceiveError(Push::TextHook([this](const std::string& text) {
        engine::log::Error("error{}", text);
        OnGameJoinFail.Raise(Read<OnGameJoinFailedMessage>(text));
      }));
  Client->GamePlayerChannel->Join()->ReceiveOk(
      Push::PlainHook([this] { OnSubscribeGamePlayerNotification.Raise(); }));
}

void RealtimeManagerBase::InitGameChannelCallbacks() {
  using Text = Phoenix::Channel::TextHandler;
  auto& channel = *Client->GameChannel;
  channel.On("tick", Text([this](const std::string& t) { OnTickMessage(t); }));
  channel.On("state", Text([this](const std::string& t) { OnGameState(t); }));
  channel.On("action", Text([this](const std::string& t) { OnTickMessage(t); }));
  channel.On("chat", Text([this](const std::string& t) { OnChatMessage(t); }));
  channel.On("gift", Text([this](const std::string& t) { OnGiftMessage(t); }));
  channel.On("presence", Text([this](const std::string& t) { OnPlayerPresenceMessage(t); }));
  channel.On("stream", Text([this](const std::string& t) { ProcessStreamEvent(t); }));
}

void RealtimeManagerBase::InitGamePlayerChannelCallbacks() {
  using Text = Phoenix::Channel::TextHandler;
  auto& channel = *Client->GamePlayerChannel;
  channel.On("tick", Text([this](const std::string& t) { OnTickMessage(t); }));
  channel.On("action", Text([this](const std::string& t) { OnTickMessage(t); }));
  channel.On("state", Text([this](const std::string& t) { OnGameState(t); }));
  channel.On("items", Text([this](const std::string& t) { OnAddItemsReply(t); }));
  channel.On("error", Text([this](const std::string& t) { OnOrvaneActionError(t); }));
}

// game_ is made before the event is raised, so subscribers can use it at once. Until this first
// happens, OnGameState() drops state messages and tick events pass without updating a game.
void RealtimeManagerBase::OnGameJoinSuccess(const std::string& text) {
  auto reply = Read<ConnectGameReply>(text);
  game_ = CreateGame(reply.Config);
  OnConnectGame.Raise(reply);
}

void RealtimeManagerBase::JoinGame(std::int32_t amount) { JoinGame(ToJson(JoinGameMessage{amount})); }

void RealtimeManagerBase::JoinGame(std::int32_t amount, const std::string& data) {
  JoinGame(ToJson(JoinGameMessageWithData{amount, data}));
}

// This is a message on the game channel, separate from the channel's own Join() in ConnectGame().
// An empty payload, or one of blanks only, is sent as no payload at all; all_of() is true for an
// empty string.
void RealtimeManagerBase::JoinGame(const std::string& payload) {
  bool blank = std::all_of(payload.begin(), payload.end(), [](unsigned char c) { return std::isspace(c); });
  GameChannel()
      .Push("join", blank ? std::nullopt : std::optional<std::string>(payload))
      ->ReceiveOk(Push::PlainHook([this] { OnJoinGame.Raise(); }))
      .ReceiveError(Push::TextHook([this](const std::string& text) { OnJoinGameError.Raise(text); }));
}

// The payload is passed on as it is, so the caller supplies finished JSON; SendChat() and
// SendGift() serialise their message themselves.
void RealtimeManagerBase::PlayerAction(const std::string& payload) { GameChannel().Push("action", payload); }

void RealtimeManagerBase::SendChat(const SendChatMessage& msg) { GameChannel().Push("chat", ToJson(msg)); }

void RealtimeManagerBase::SendGift(const SendGiftMessage& msg) { GameChannel().Push("gift", ToJson(msg)); }

void RealtimeManagerBase::Stream(const std::string& payload) { GameChannel().Push("stream", payload); }

void RealtimeManagerBase::LeaveGame() {
  if (Client) Client->LeaveGameChannel();
}

void RealtimeManagerBase::OnGameState(const std::string& text) {
  if (!game_) {
    engine::log::Warn("a game state arrived before the game was joined; ignored");
    return;
  }
  auto message = Read<GameStateMessage>(text);
  // The state is stored first because IsGamePhase() is asked of the game it updates. Outside the
  // game phase the work ends there. Inside it, entities are processed before OnGamePhase is
  // raised, and each further state message raises OnGamePhase again, so its subscribers must cope
  // with repeats.
  game_->SetState(message);
  if (!game_->IsGamePhase()) return;
  engine::log::Info("raw entities str - {}", text);
  ProcessEntities(OrvaneJsonParser::RawEntitiesFromJson(text));
  OnGamePhase.Raise();
  OnCurrentTurn.Raise(message.Turns.CurrentTurn);
}

void RealtimeManagerBase::OnOrvaneActionError(const std::string& text) {
  auto error = Read<OrvaneActionError>(text);
  if (error.Status == "error") OnPlayerActionError.Raise(error.Response.Code);
}

void RealtimeManagerBase::OnAddItemsReply(const std::string& text) {
  auto reply = Read<OrvaneAsyncEventReply>(text);
  if (reply.Status == "ok") {
    OnAddItemsSuccess.Raise();
  } else {
    OnAddItemsError.Raise(reply.Code);
  }
}

void RealtimeManagerBase::OnPlayerActionReply(const std::string& text) {
  auto reply = Read<OrvaneAsyncEventReply>(text);
  if (reply.Status == "ok") {
    OnPlayerActionSuccess.Raise();
  } else {
    OnPlayerActionError.Raise(reply.Code);
  }
}

void RealtimeManagerBase::OnChatMessage(const std::string& text) {
  // The text is parsed only if somebody listens; with no subscriber even malformed JSON passes
  // unnoticed.
  if (OnChat.HasSubscribers()) OnChat.Raise(Read<ChatMessage>(text));
}

void RealtimeManagerBase::OnGiftMessage(const std::string& text) {
  if (OnGift.HasSubscribers()) OnGift.Raise(Read<GiftMessage>(text));
}

// Tick dispatch.

void RealtimeManagerBase::OnTickMessage(const std::string& text) { Dispatch(text, false); }

void RealtimeManagerBase::OnPlayerPresenceMessage(const std::string& text) { Dispatch(text, true); }

// Works through the events in payload order. A payload of the wrong shape is ignored, while a bad
// time stamp makes the parser throw TickFormatError before the first event is handled, and that
// isn't caught here.
void RealtimeManagerBase::Dispatch(const std::string& text, bool presenceOnly) {
  std::optional<std::vector<RawEvent>> events = OrvaneJsonParser::RawEventsFromJson(text);
  if (!events) return;
  for (const RawEvent& event : *events) {
    if (event.IsPhaseCtx()) {
      ProcessPhaseCtxEvent(event);
    } else if (event.IsTimerCtx()) {
      ProcessTimerCtxEvent(event);
    } else if (event.IsPlayerCtx()) {
      ProcessPlayerCtxEvent(event);
    } else if (presenceOnly) {
      // This test stands after the phase, timer and player tests, so a presence payload still
      // delivers those three: of a join, an entity and a timer event, only the entity is skipped.
      continue;
    } else if (event.IsEntityCtx()) {
      ProcessEntityEvent(event);
    } else if (event.IsGameCtx()) {
      ProcessGamePlayEvent(event);
    } else if (event.IsTurnCtx()) {
      ProcessTurnCtxEvent(event);
    } else if (event.IsScoreCtx()) {
      ProcessScoreCtxEvent(event);
    } else if (event.IsBetCtx()) {
      ProcessBetCtxEvent(event);
    } else if (event.IsResultCtx()) {
      ProcessResultsCtxEvent(event);
    }
  }
}

// A "phase" event raises OnPhaseChange first and then the event of the phase entered: To
// "game_over" gives OnPhaseChange, then OnGameOverPhase. An unlisted phase gets the general event
// only. A "game_phase" event raises OnGamePhaseChange and not OnGamePhase.
void RealtimeManagerBase::ProcessPhaseCtxEvent(const RawEvent& event) {
  auto body = ReadBody<PhaseEventBody>(event);
  if (event.Type == "game_phase") {
    if (game_) game_->ProcessGamePhaseChange(body);
    OnGamePhaseChange.Raise(body);
  } else if (event.Type == "phase") {
    if (game_) game_->ProcessPhaseChange(body);
    OnPhaseChange.Raise(body);
    if (body.To == "idle") {
      OnIdlePhase.Raise();
    } else if (body.To == "ready") {
      OnReadyPhase.Raise();
    } else if (body.To == "game") {
      OnGamePhase.Raise();
    } else if (body.To == "game_over") {
      OnGameOverPhase.Raise();
    } else if (body.To == "between_games") {
      OnBetweenGamePhase.Raise();
    }
  }
}

void RealtimeManagerBase::ProcessTimerCtxEvent(const RawEvent& event) {
  // The four events of one timer family, held by reference. References can't be left unset or
  // rebound, so the choice is built inside an optional; if that stays empty the timer is of no
  // known family and is ignored.
  struct Timers {
    Multicast<const TimerSetEventBody&>& set;
    Multicast<const TimerDecrEventBody&>& decr;
    Multicast<const std::string&>& clear;
    Multicast<const std::string&>& timeout;
  };
  std::optional<Timers> timers;
  if (event.IsPhaseTimer()) {
    timers.emplace(Timers{OnPhaseTimerSet, OnPhaseTimerDecr, OnPhaseTimerClear, OnPhaseTimerTimeout});
  } else if (event.IsTurnTimer()) {
    timers.emplace(Timers{OnTurnTimerSet, OnTurnTimerDecr, OnTurnTimerClear, OnTurnTimerTimeout});
  } else if (event.IsGamePhaseTimer()) {
    timers.emplace(
        Timers{OnGamePhaseTimerSet, OnGamePhaseTimerDecr, OnGamePhaseTimerClear, OnGamePhaseTimerTimeout});
  }
  if (!timers) return;
  // With the family chosen, one chain serves all three: a decrement of a turn timer raises
  // OnTurnTimerDecr. Clear and timeout pass on the timer's id alone.
  if (event.IsTimerSet()) {
    timers->set.Raise(ReadBody<TimerSetEventBody>(event));
  } else if (event.IsTimerDecr()) {
    timers->decr.Raise(ReadBody<TimerDecrEventBody>(event));
  } else if (event.IsTimerClear()) {
    timers->clear.Raise(ReadBody<TimerEventBody>(event).Id);
  } else if (event.IsTimerTimeout()) {
    timers->timeout.Raise(ReadBody<TimerEventBody>(event).Id);
  }
}

void RealtimeManagerBase::ProcessPlayerCtxEvent(const RawEvent& event) {
  if (event.IsPlayerEvent()) {
    if (event.Name == "join") {
      auto body = ReadBody<PlayerJoinBody>(event);
      if (game_) game_->ProcessPlayerJoin(body);
      // A join without player data raises a default Player, while game_ gets the body as it came.
      OnPlayerJoin.Raise(body.Player.value_or(Orvane::Realtime::Player{}), body.Position);
    } else if (event.Name == "leave") {
      auto body = ReadBody<PlayerPresenceBody>(event);
      if (game_) game_->ProcessPlayerLeave(body.Id);
      OnPlayerLeave.Raise(body.Id, body.Position);
    } else if (event.Name == "disconnect") {
      // Disconnect and rejoin are announced to subscribers only; game_ is told of joins and
      // leaves.
      auto body = ReadBody<PlayerPresenceBody>(event);
      OnPlayerDisconnect.Raise(body.Id, body.Position);
    } else if (event.Name == "rejoin") {
      auto body = ReadBody<PlayerPresenceBody>(event);
      OnPlayerRejoin.Raise(body.Id, body.Position);
    }
  } else if (event.IsRoleEvent()) {
    // A role change raises no event here: it goes to game_ alone and is dropped while there is no
    // game.
    auto body = ReadBody<RoleSetEventBody>(event);
    if (game_) game_->ProcessSetRole(body);
  }
}

void RealtimeManagerBase::ProcessTurnCtxEvent(const RawEvent& event) {
  // Name is optional, and an empty optional differs from "set", so an event without a name ends
  // here too.
  if (event.Name != "set") return;
  if (event.Type == "current_turn") {
    auto body = ReadBody<CurrentTurnEventBody>(event);
    if (game_) game_->ProcessCurrentTurn(body);
    OnCurrentTurn.Raise(body.Id);
  } else if (event.Type == "state") {
    auto body = ReadBody<TurnStateEventBody>(event);
    if (game_) game_->ProcessTurnState(body);
    OnTurnState.Raise(body.State);
  } else if (event.Type == "players") {
    auto body = ReadBody<TurnPlayersEventBody>(event);
    if (game_) game_->ProcessTurnPlayers(body);
    OnTurnPlayers.Raise(body.Ids);
  } else if (event.Type == "actions") {
    auto body = ReadBody<TurnActionsEventBody>(event);
    if (game_) game_->ProcessTurnActions(body);
    OnTurnActions.Raise(body);
  } else if (event.Type == "phase") {
    auto body = ReadBody<TurnPhaseEventBody>(event);
    if (game_) game_->ProcessTurnPhase(body);
    OnTurnPhase.Raise(body);
  }
}

// A full set of scores goes to game_ and to subscribers; a change to a single score is only
// raised, and game_ isn't told of it.
void RealtimeManagerBase::ProcessScoreCtxEvent(const RawEvent& event) {
  if (event.Type == "scores" && event.Name == "set") {
    auto body = ReadBody<ScoresBody>(event);
    if (game_) game_->ProcessSetScores(body);
    OnScoresSet.Raise(body);
  } else if (event.Type == "score") {
    if (event.Name == "set") {
      OnScoreSet.Raise(ReadBody<ScoreChangeBody>(event));
    } else if (event.Name == "incr") {
      OnScoreIncr.Raise(ReadBody<ScoreChangeBody>(event));
    } else if (event.Name == "decr") {
      OnScoreDecr.Raise(ReadBody<ScoreChangeBody>(event));
    }
  }
}

void RealtimeManagerBase::ProcessBetCtxEvent(const RawEvent& event) {
  if (event.Type != "bet") return;
  // The event's name is passed beside the body, as an empty string when it has none.
  OnBetPlaced.Raise(event.Name.value_or(""), ReadBody<BetEventBody>(event));
}

void RealtimeManagerBase::ProcessResult(const RawEvent& event) {
  if (event.Type != "pvp_result") return;
  auto result = ReadBody<PVPResult>(event);
  // A result that fails this test is logged with its raw body and not raised, so OnResult
  // subscribers can rely on the outcome being named.
  if (!NamesItsOutcome(result)) {
    engine::log::Error("result without its outcome dropped: {}", event.BodyStr.value_or(""));
    return;
  }
  engine::log::Info("INSIDE RESULT SCREEN");
  OnResult.Raise(result);
}

}  // namespace Orvane::Realtime
