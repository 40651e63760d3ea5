#pragma once
// The websocket as the socket uses it. The websocket client receives on a background thread and only queues
// what arrives; from the moment a connection opens until it closes, this drains that queue on the main thread
// every 8 ms (1/120 s, as the time-span conversion rounds it), so every frame reaches the socket on the main
// thread within a few milliseconds. The first drain runs inside the open event, before the socket's own open
// handling, and the last inside the close event, so every frame received before a close is delivered before
// the socket hears of the close.
#include <memory>
#include <string>

#include "engine/net/websocket.h"
#include "platform/phoenix/callback_timer.h"
#include "platform/phoenix/socket_environment.h"

namespace Orvane::Phoenix {

class PumpedWebSocket {
 public:
  static constexpr Milliseconds kDrainPeriod{8};

  // Throws std::invalid_argument for an address that is not ws:// or wss://.
  PumpedWebSocket(const std::string& url, const SocketEnvironment& environment);
  ~PumpedWebSocket();
  PumpedWebSocket(const PumpedWebSocket&) = delete;
  PumpedWebSocket& operator=(const PumpedWebSocket&) = delete;

  engine::net::WebSocket& Client() { return *client_; }
  bool ProcessingMessageQueue() const { return processing_; }

 private:
  void Initialize();
  void HandleOpen();
  void HandleClose(int code);
  void ProcessMessageQueue();
  void Drain();

  SocketEnvironment environment_;
  std::unique_ptr<engine::net::WebSocket> client_;
  FixedCallbackTimer drainTimer_;
  bool processing_ = false;
};

}  // namespace Orvane::Phoenix
