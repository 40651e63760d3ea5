/*
 * Builds one of three kinds of socket from the settings and the session, and hands out the
 * channels that run over it. A socket has to exist before a lobby, game or ui channel is set up,
 * since those methods use it unchecked; Initialize() makes it together with the player channel.
 * Without a session Initialize() makes neither, and connecting then does nothing.
 */
#include "platform/realtime/orvane_realtime_client.h"

#include <fmt/format.h>

#include "platform/phoenix/event_player_socket.h"
#include "platform/phoenix/event_recorder_socket.h"

namespace Orvane::Realtime {

OrvaneRealtimeClient::OrvaneRealtimeClient(std::shared_ptr<const OrvaneServerSettings> settings,
                                           Phoenix::SocketEnvironment environment)
    : settings(std::move(settings)),
      Session(Session::LoadValidSession()),
      environment_(std::move(environment)) {}

OrvaneRealtimeClient::OrvaneRealtimeClient() : environment_(Phoenix::SocketEnvironment::Current()) {}

OrvaneRealtimeClient::~OrvaneRealtimeClient() {
  // Channels hold a reference to the socket: they go first.
  PlayerChannel.reset();
  GamePlayerChannel.reset();
  GameChannel.reset();
  LobbyChannel.reset();
  UserInteractionsChannel.reset();
  Socket.reset();
}

// The settings are read only when a timeout is wanted, so a replay by cassette name works on a
// client built without them. Without a session the token is sent as an empty string.
Phoenix::Options OrvaneRealtimeClient::SocketOptions(bool withTimeout,
                                                     std::optional<std::string> cassette) const {
  Phoenix::Options::Builder builder;
  if (withTimeout) builder.Timeout(settings->ConnectionTimeout());
  builder.Params({{"token", Session ? Session->Token() : std::string()}});
  if (cassette) builder.Cassette(*cassette);
  return builder.Build();
}

void OrvaneRealtimeClient::Initialize() {
  if (!Socket) CreateSocket();
  if (!Socket) return;
  PlayerChannel = Socket->GetChannel(fmt::format("player:{}", Session ? Session->Handle().value_or("") : ""));
}

void OrvaneRealtimeClient::CreateSocket() {
  if (!Session) return;
  std::string endpoint = settings->RealtimeEndpoint();
  Session->CheckExpiry();
  Phoenix::Options options = SocketOptions(true, settings->CassetteName());
  // Recording is tested first, so it wins if the settings ask for a replay as well.
  if (settings->ShouldRecordCassette()) {
    IsReplay = false;
    Socket = std::make_unique<Phoenix::EventRecorderSocket>(endpoint, std::move(options), environment_);
  } else if (!settings->replayCassette) {
    IsReplay = false;
    Socket = std::make_unique<Phoenix::Socket>(endpoint, std::move(options), environment_);
    // A plain socket gets no ui channel here, so UserInteractionsChannel stays null; recording and
    // replaying go on to join it.
    return;
  } else {
    IsReplay = true;
    Socket = std::make_unique<Phoenix::EventPlayerSocket>(endpoint, std::move(options), environment_);
  }
  InitUserInteractionsChannelChannel();
  UserInteractionsChannel->Join();
}

void OrvaneRealtimeClient::InitUserInteractionsChannelChannel() {
  if (UserInteractionsChannel && UserInteractionsChannel->JoinedOnce()) return;
  UserInteractionsChannel = Socket->GetChannel("ui");
}

void OrvaneRealtimeClient::InitLobbyChannel() {
  InitLobbyChannel(Session ? Session->Handle().value_or("") : std::string());
}

// A lobby channel that has been joined once is kept with its handlers, even when `game` names
// another lobby.
void OrvaneRealtimeClient::InitLobbyChannel(const std::string& game) {
  if (LobbyChannel && LobbyChannel->JoinedOnce()) return;
  LobbyChannel = Socket->GetChannel(fmt::format("lobby:{}", game));
}

// Both channels are fetched anew on each call, unlike the lobby's. Id 42 and player 7 give the
// topics game:42 and gp:42:7.
void OrvaneRealtimeClient::InitGameChannel(const std::string& id, const std::string& playerId) {
  GameChannel = Socket->GetChannel(fmt::format("game:{}", id));
  GamePlayerChannel = Socket->GetChannel(fmt::format("gp:{}:{}", id, playerId));
}

void OrvaneRealtimeClient::LeaveGameChannel() {
  for (auto* channel : {&GameChannel, &GamePlayerChannel, &LobbyChannel})
    if (*channel) (*channel)->Leave();
}

void OrvaneRealtimeClient::ExitLobby(const std::string&) {
  if (LobbyChannel) LobbyChannel->Leave();
}

// Without a socket `ended` never runs, whereas DisconnectAsync() calls `done` at once in that
// case.
void OrvaneRealtimeClient::ConnectAsync(std::function<void()> ended) {
  if (Socket) Socket->ConnectAsync(std::move(ended));
}

void OrvaneRealtimeClient::DisconnectAsync(std::function<void()> done) {
  if (!Socket) {
    if (done) done();
    return;
  }
  if (done) {
    Socket->CleanupAsync(std::move(done));
  } else {
    Socket->CleanupAsync();
  }
}

bool OrvaneRealtimeClient::IsConnected() const {
  return Socket && Socket->State() == Phoenix::SocketState::Open;
}

// An existing socket stays in place until its disconnect has finished, so Socket may still be the
// old one when this returns. `make` can run later, which is why callers capture endpoint, options
// and environment by value; the client has to live until then.
void OrvaneRealtimeClient::ReplaceSocket(std::function<std::unique_ptr<Phoenix::Socket>()> make) {
  if (!Socket) {
    Socket = make();
    return;
  }
  Socket->DisconnectAsync([this, make = std::move(make)] { Socket = make(); });
}

void OrvaneRealtimeClient::InitializeEventRecorderSocket() {
  if (!Session) return;
  std::string endpoint = settings->RealtimeEndpoint();
  Phoenix::Options options = SocketOptions(true, std::nullopt);
  auto env = environment_;
  ReplaceSocket([endpoint, options, env] {
    return std::make_unique<Phoenix::EventRecorderSocket>(endpoint, options, env);
  });
}

void OrvaneRealtimeClient::InitializeEventPlayerSocket(const std::string& cassetteName) {
  Phoenix::Options options = SocketOptions(false, cassetteName);
  auto env = environment_;
  IsReplay = true;
  ReplaceSocket([options, env] { return std::make_unique<Phoenix::EventPlayerSocket>("", options, env); });
}

}  // namespace Orvane::Realtime
