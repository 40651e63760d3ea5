#pragma once
// One realtime connection of a game: the socket, made from the server settings and the saved session (plain,
// recording or replaying as the settings say), and the five channels a game uses. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/phoenix/socket.h"
#include "platform/realtime/server_settings.h"
#include "platform/session/session.h"

namespace Orvane::Realtime {

class OrvaneRealtimeClient {
 public:
  // Loads the saved session; throws Session::TokenExpiredException when no access token is stored.
  explicit OrvaneRealtimeClient(
      std::shared_ptr<const OrvaneServerSettings> settings,
      Phoenix::SocketEnvironment environment = Phoenix::SocketEnvironment::Current());
  // A client with neither settings nor session, for the builder. (Our HTTP stack sends no expect-continue
  // handshake, so there is no process-wide option to turn off.)
  OrvaneRealtimeClient();
  ~OrvaneRealtimeClient();
  OrvaneRealtimeClient(const OrvaneRealtimeClient&) = delete;
  OrvaneRealtimeClient& operator=(const OrvaneRealtimeClient&) = delete;

  // Creates the socket if there is none, then the player channel. An expired token throws
  // Session::TokenExpiredException before any socket exists.
  void Initialize();
  void CreateSocket();
  void InitUserInteractionsChannelChannel();
  void InitLobbyChannel();
  void InitLobbyChannel(const std::string& game);
  void InitGameChannel(const std::string& id, const std::string& playerId);
  // Leaves the game, per-player and lobby channels that exist, in that order.
  void LeaveGameChannel();
  void ExitLobby(const std::string& game);
  // Opens the websocket; `ended` runs when the connection has ended.
  void ConnectAsync(std::function<void()> ended = {});
  // Every channel leaves, then the websocket closes.
  void DisconnectAsync(std::function<void()> done = {});
  bool IsConnected() const;
  void InitializeEventRecorderSocket();
  void InitializeEventPlayerSocket(const std::string& cassetteName);

  std::shared_ptr<const OrvaneServerSettings> settings;
  std::optional<Orvane::Session> Session;
  std::unique_ptr<Phoenix::Socket> Socket;
  std::shared_ptr<Phoenix::Channel> PlayerChannel;
  std::shared_ptr<Phoenix::Channel> GamePlayerChannel;
  std::shared_ptr<Phoenix::Channel> GameChannel;
  std::shared_ptr<Phoenix::Channel> LobbyChannel;
  std::shared_ptr<Phoenix::Channel> UserInteractionsChannel;
  bool IsReplay = false;

  class Builder {
   public:
    Builder() : client_(std::make_unique<OrvaneRealtimeClient>()) {}
    explicit Builder(std::shared_ptr<const OrvaneServerSettings> s)
        : client_(std::make_unique<OrvaneRealtimeClient>(std::move(s))) {}
    Builder& Session(Orvane::Session session) {
      client_->Session = std::move(session);
      return *this;
    }
    std::unique_ptr<OrvaneRealtimeClient> Build() { return std::move(client_); }

   private:
    std::unique_ptr<OrvaneRealtimeClient> client_;
  };

 private:
  Phoenix::Options SocketOptions(bool withTimeout, std::optional<std::string> cassette) const;
  void ReplaceSocket(std::function<std::unique_ptr<Phoenix::Socket>()> make);

  Phoenix::SocketEnvironment environment_;
};

}  // namespace Orvane::Realtime
