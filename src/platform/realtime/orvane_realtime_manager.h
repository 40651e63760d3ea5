#pragma once
// The shared base of each game's realtime manager: connects to the realtime server, joins the lobby, fetches
// configurations and variants, asks for matchmaking, joins the game, turns state messages and ticks into game
// model updates and events, and sends the player's requests. A game fills in the virtual steps. Main thread
// only; events may be subscribed from any thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "platform/multicast.h"
#include "platform/phoenix/socket_environment.h"
#include "platform/realtime/messages.h"
#include "platform/realtime/orvane_game.h"
#include "platform/realtime/orvane_realtime_client.h"
#include "platform/realtime/server_settings.h"

namespace Orvane::Realtime {

class RealtimeManagerBase : public engine::Component {
 public:
  static constexpr const char* MatchMakingRequestFormat = R"({{"config":{0}}})";
  static constexpr const char* CatalogCodeGameCodePayloadFormat = R"({{"catalog":{0},"game":{1}}})";
  static constexpr const char* CatalogPayloadFormat = R"({{"catalog":{0}}})";

  RealtimeManagerBase();
  ~RealtimeManagerBase() override;

  // Set in the scene.
  std::string GameCode;
  std::string CatalogCode;
  std::shared_ptr<const OrvaneServerSettings> _orvaneServerSettings;
  std::shared_ptr<GameConfigSettings> _gameServerSettings;
  // Tests hand the manager fake websockets and a stepped clock through this.
  std::optional<Phoenix::SocketEnvironment> environment;

  // The signed-in player as the server describes it; set by the player channel's "player" message.
  std::optional<Orvane::Realtime::Player> Player;
  std::unique_ptr<OrvaneRealtimeClient> Client;

  OrvaneGame* GameModel() const { return game_.get(); }

  std::string RealtimeServerHost() const;
  std::string RealtimeServerPort() const;
  bool CanConnect() const;
  bool IsReplay() const { return Client && Client->IsReplay; }

  void ConnectToServer();
  void ConnectToLobby();
  void RequestMatchMaking(const std::string& configId);
  void GetGameCompleteConfig();
  void GetGameCompleteConfig(const std::string& catalogCode, const std::string& gameCode);
  void GetVariants();
  void GetVariants(const std::string& catalogCode, const std::string& gameCode);
  void LobbyReady(const std::string& access, const std::string& variant);
  void OnJoinLobbyInvoke() { OnJoinLobby.Raise(); }
  void UiButtonEvent(const std::string& id);
  void UiInputEvent(const std::string& id, const std::string& text);
  void UiSliderEvent(const std::string& id, std::int32_t value);
  void StreamEvent(const std::vector<std::uint8_t>&) {}

  // The game channels. A room code or player id that can't be part of a topic (a quote, backslash or comma)
  // is refused like a join, with the code "not_found". Before the player is known the join waits for it.
  void ConnectGame(const std::string& id);
  void JoinGame(std::int32_t amount);
  void JoinGame(std::int32_t amount, const std::string& data);
  void JoinGame(const std::string& payload);
  void PlayerAction(const std::string& payload);
  void SendChat(const SendChatMessage& msg);
  void SendGift(const SendGiftMessage& msg);
  void Stream(const std::string& payload);
  void LeaveGame();

  // The 59 events, in declaration order.
  Multicast<> OnLoginRequired;
  Multicast<const Orvane::Realtime::Player&> OnPlayerInfo;
  Multicast<> OnJoinLobby;
  Multicast<> OnLobbyLeave;
  Multicast<const MatchMakingReply&> OnMatchMakingReceive;
  Multicast<const MatchMakingReply&> OnReceiveMatchMakingTicket;
  Multicast<const RealtimeError&> OnMatchMakingError;
  Multicast<const ConnectGameReply&> OnConnectGame;
  Multicast<const std::string&> OnConnectGameError;
  Multicast<> OnSubscribeGamePlayerNotification;
  Multicast<const std::string&> OnSubscribeGamePlayerNotificationError;
  Multicast<> OnJoinGame;
  Multicast<const std::string&> OnJoinGameError;
  Multicast<const Orvane::Realtime::Player&, std::int16_t> OnPlayerJoin;
  Multicast<const std::string&, std::int16_t> OnPlayerLeave;
  Multicast<const std::string&, std::int16_t> OnPlayerDisconnect;
  Multicast<const std::string&, std::int16_t> OnPlayerRejoin;
  Multicast<const std::vector<ChatItem>&> OnChatItems;
  Multicast<const ChatMessage&> OnChat;
  Multicast<const std::vector<GiftItem>&> OnGiftItems;
  Multicast<const GiftMessage&> OnGift;
  Multicast<const PhaseEventBody&> OnPhaseChange;
  Multicast<const std::vector<std::string>&> OnPlayerActions;
  Multicast<const std::string&> OnPhaseTimerTimeout;
  Multicast<const TimerSetEventBody&> OnPhaseTimerSet;
  Multicast<const std::string&> OnPhaseTimerClear;
  Multicast<const TimerDecrEventBody&> OnPhaseTimerDecr;
  Multicast<const std::string&> OnTurnTimerTimeout;
  Multicast<const TimerSetEventBody&> OnTurnTimerSet;
  Multicast<const std::string&> OnTurnTimerClear;
  Multicast<const TimerDecrEventBody&> OnTurnTimerDecr;
  Multicast<const std::string&> OnGamePhaseTimerTimeout;
  Multicast<const TimerSetEventBody&> OnGamePhaseTimerSet;
  Multicast<const std::string&> OnGamePhaseTimerClear;
  Multicast<const TimerDecrEventBody&> OnGamePhaseTimerDecr;
  Multicast<> OnIdlePhase;
  Multicast<> OnReadyPhase;
  Multicast<> OnGamePhase;
  Multicast<const PhaseEventBody&> OnGamePhaseChange;
  Multicast<> OnGameOverPhase;
  Multicast<> OnBetweenGamePhase;
  Multicast<const PVPResult&> OnResult;
  Multicast<> OnPlayerActionSuccess;
  Multicast<const std::string&> OnPlayerActionError;
  Multicast<> OnAddItemsSuccess;
  Multicast<const std::string&> OnAddItemsError;
  Multicast<const std::string&> OnCurrentTurn;
  Multicast<const TurnActionsEventBody&> OnTurnActions;
  Multicast<const std::string&> OnTurnState;
  Multicast<const std::vector<std::string>&> OnTurnPlayers;
  Multicast<const TurnPhaseEventBody&> OnTurnPhase;
  Multicast<const std::string&, const BetEventBody&> OnBetPlaced;
  Multicast<const ScoreChangeBody&> OnScoreSet;
  Multicast<const ScoreChangeBody&> OnScoreIncr;
  Multicast<const ScoreChangeBody&> OnScoreDecr;
  Multicast<const ScoresBody&> OnScoresSet;
  Multicast<const GameCompleteConfig&> OnReceiveGameCompleteConfig;
  Multicast<const VariantList&> OnReceiveGameVariants;
  Multicast<const OnGameJoinFailedMessage&> OnGameJoinFail;

  // Overridable steps, in slot order.
  virtual void OnReplay(const std::string& name, const std::string& payload);
  virtual void ReplayInput(const std::string& payload) {}
  virtual void ReplayButton(const std::string& payload) {}
  virtual void OnConnect() {}
  virtual void OnDisconnect(std::int32_t code) {}
  virtual void OnGameState(const std::string& text);
  virtual void OnPlayerPresenceMessage(const std::string& text);
  virtual void OnTickMessage(const std::string& text);
  virtual void ProcessEntities(const std::vector<RawEntity>& rows) {}
  virtual void ProcessStreamEvent(const std::string& text) {}
  virtual void ProcessEntityEvent(const RawEvent& event) {}
  virtual void ProcessGamePlayEvent(const RawEvent& event) {}
  virtual void ProcessResult(const RawEvent& event);
  virtual void OnPlayerActionsMessage(const std::string& text) {}

 protected:
  // The game's own model for the configuration of the join reply.
  virtual std::unique_ptr<OrvaneGame> CreateGame(const Config& config) = 0;
  virtual std::unique_ptr<OrvaneRealtimeClient> CreateClient();

  std::unique_ptr<OrvaneGame> game_;

 private:
  void OnGameJoinSuccess(const std::string& text);
  void InitGameChannelCallbacks();
  void InitGamePlayerChannelCallbacks();
  void OnOrvaneActionError(const std::string& text);
  void OnAddItemsReply(const std::string& text);
  void OnPlayerActionReply(const std::string& text);
  void OnChatMessage(const std::string& text);
  void OnGiftMessage(const std::string& text);
  void Dispatch(const std::string& text, bool presenceOnly);
  void ProcessPhaseCtxEvent(const RawEvent& event);
  void ProcessTimerCtxEvent(const RawEvent& event);
  void ProcessPlayerCtxEvent(const RawEvent& event);
  void ProcessTurnCtxEvent(const RawEvent& event);
  void ProcessScoreCtxEvent(const RawEvent& event);
  void ProcessBetCtxEvent(const RawEvent& event);
  void ProcessResultsCtxEvent(const RawEvent& event) { ProcessResult(event); }
  Phoenix::Channel& Lobby() const;
  Phoenix::Channel& GameChannel() const;

  std::optional<std::string> pendingGameId_;
};

// A game's manager: M is the concrete manager (whose instance Instance holds), G the game's model.
template <class M, class G>
class OrvaneRealtimeManager : public RealtimeManagerBase {
 public:
  // The scene's manager; set when the component is created and not cleared when it goes.
  inline static engine::Ref<M> Instance;

  G* Game() const { return static_cast<G*>(GameModel()); }

 protected:
  void OnCreate() override { Instance = static_cast<M*>(this); }
  virtual std::unique_ptr<G> InitGame(const Config& config) = 0;
  std::unique_ptr<OrvaneGame> CreateGame(const Config& config) final { return InitGame(config); }
};

}  // namespace Orvane::Realtime
