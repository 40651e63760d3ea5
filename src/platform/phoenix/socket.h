#pragma once
// The client end of one channels connection: owns the websocket, builds the address, keeps the registry of
// channels, sends frames (holding them back while not connected), keeps the connection alive with heartbeats,
// reconnects after an abnormal close and hands every incoming frame to the channels it belongs to.
//
// Main thread, except the heartbeat check, which runs on a pool thread every PongInterval and shares only the
// ref counter, the pending heartbeat ref, the two times and the websocket with the main thread.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "platform/multicast.h"
#include "platform/phoenix/callback_timer.h"
#include "platform/phoenix/channel.h"
#include "platform/phoenix/options.h"
#include "platform/phoenix/pumped_web_socket.h"
#include "platform/phoenix/response.h"
#include "platform/phoenix/socket_environment.h"

namespace Orvane::Phoenix {

enum class SocketState { Connecting = 0, Open = 1, Closing = 2, Closed = 3 };

class Socket {
 public:
  static constexpr std::string_view VSN_STRING = "/websocket?vsn=2.0.0";
  static constexpr int DefaultTimeout = 10000;
  static constexpr int DefaultPongInterval = 2000;
  static constexpr std::string_view SOCKET_TXT = "socket";

  static Milliseconds RejoinChannelAfterDefault(int tries);
  static Milliseconds ReconnectAfterDefault(int tries);

  // `endpoint` is "ws[s]://host[:port]/socket". Opens nothing.
  Socket(std::string endpoint, Phoenix::Options options,
         SocketEnvironment environment = SocketEnvironment::Current());
  virtual ~Socket();
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  Multicast<> OnOpen;
  Multicast<int> OnClose;
  Multicast<const std::string&> OnError;
  // Raised only by the replaying socket, for replayed user-interface events.
  Multicast<const std::string&, const std::string&> OnReplay;

  // Overridable operations, in slot order. "Async" forms take a completion instead of being awaited.
  virtual void Reconnect();
  virtual void DisconnectAsync(std::function<void()> callback);
  virtual void Disconnect();
  virtual void DisconnectAsync();
  virtual void Cleanup();
  virtual void CleanupAsync();
  virtual void Cleanup(std::function<void()> callback);
  virtual void CleanupAsync(std::function<void()> callback);
  virtual void Connect();
  virtual void InitializeCallbacks();
  // Creates the websocket if needed and connects it when it is closed; `ended` runs when that connection
  // ends.
  virtual void ConnectAsync(std::function<void()> ended);
  void ConnectAsync() { ConnectAsync({}); }
  virtual void SendHeartBeatMsg();
  virtual void RemoveChannel(Channel& channel);
  virtual std::shared_ptr<Channel> GetChannel(const std::string& topic,
                                              std::optional<std::string> options = std::nullopt);
  virtual void Push(std::string msg);

  std::shared_ptr<Channel> FindChannel(const std::string& topic) const;
  void AddChannel(std::shared_ptr<Channel> channel);
  const std::vector<std::shared_ptr<Channel>>& Channels() const { return channels_; }

  // The replaying socket reports the recorded connection's state instead.
  virtual SocketState State() const;
  bool IsConnected() const { return State() == SocketState::Open; }
  std::string MakeRef();

  const DelayRule& ReconnectAfter() const { return reconnectAfter_; }
  void SetReconnectAfter(DelayRule rule);
  const DelayRule& RejoinChannelAfter() const { return rejoinChannelAfter_; }
  void SetRejoinChannelAfter(DelayRule rule) { rejoinChannelAfter_ = std::move(rule); }

  // The websocket's four events; the recording and replaying sockets call them too.
  void OnWebSocketOpen();
  void OnWebSocketClose(int closeCode);
  void OnWebSocketError(const std::string& msg);
  void OnWebSocketMessage(const engine::net::Bytes& data);

  void InvokeOnOpen() { OnOpen.Raise(); }
  void InvokeOnClose(int closeCode);
  void InvokeOnReplay(const std::string& name, const std::string& payload) { OnReplay.Raise(name, payload); }
  void TriggerChannelError();
  void TriggerChannels(const Response& msg);

  // The address with its connection parameters, escaped as URL query values.
  std::string ConnectionAddress() const;
  TimerHost Host() const { return environment_.Host(); }
  const SocketEnvironment& Environment() const { return environment_; }
  PumpedWebSocket* WebSocket() const;
  std::optional<std::string> PendingHeartbeatRef() const;
  std::size_t SendBufferSize() const { return sendBuffer_.size(); }

  const std::string Endpoint;
  const Phoenix::Options Options;
  Milliseconds Timeout;
  Milliseconds PongInterval;
  Milliseconds HeartbeatInterval;
  std::shared_ptr<ILogger> Logger;

 protected:
  void CreateWebSocket();
  // Sends a frame straight on the websocket when it is open; any thread.
  bool SendOnWebSocket(const std::string& frame);
  void SendHeartBufferOrTimeout();
  bool ShouldSendHeartBeat() const;
  double Now() const;
  // Work left for later runs through this, so that it ends with the socket.
  const engine::Lifetime& Life() const { return life_; }
  // A disconnect was asked for and no connection has opened since.
  bool CloseRequested() const { return closeWasClean_; }

 private:
  SocketEnvironment environment_;
  engine::Lifetime life_;
  std::vector<std::shared_ptr<Channel>> channels_;
  mutable std::mutex websocketMutex_;
  std::shared_ptr<PumpedWebSocket> websocket_;
  std::atomic<std::int32_t> ref_{0};
  DelayRule reconnectAfter_;
  DelayRule rejoinChannelAfter_;
  std::atomic<double> lastMsgTime_;
  std::atomic<double> lastHeartBeatTime_;
  mutable std::mutex heartbeatMutex_;
  std::optional<std::string> pendingHeartBeatRef_;
  std::unique_ptr<FixedCallbackTimer> heartBeatTimer_;
  std::unique_ptr<FuncCallbackTimer> socketReconnectTimer_;
  std::vector<std::string> sendBuffer_;
  bool closeWasClean_ = false;
};

}  // namespace Orvane::Phoenix
