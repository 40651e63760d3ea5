#include "platform/phoenix/pumped_web_socket.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace Orvane::Phoenix {

PumpedWebSocket::PumpedWebSocket(const std::string& url, const SocketEnvironment& environment)
    : environment_(environment),
      client_(environment.makeWebSocket ? environment.makeWebSocket(url, {}) : nullptr),
      drainTimer_(
          environment.Host(), [this] { Drain(); }, kDrainPeriod, true, true, "websocket-drain-timer") {
  if (!client_) throw std::invalid_argument("no websocket factory for " + url);
  Initialize();
}

PumpedWebSocket::~PumpedWebSocket() { drainTimer_.Reset(); }

void PumpedWebSocket::Initialize() {
  // Added first, so they run before the socket's own handlers.
  client_->OnOpen.Add([this] { HandleOpen(); });
  client_->OnClose.Add([this](int code) { HandleClose(code); });
}

void PumpedWebSocket::HandleOpen() {
  engine::log::Info("### _OnOpen Called - {}", environment_.runningTime ? environment_.runningTime() : 0.0);
  ProcessMessageQueue();
}

void PumpedWebSocket::HandleClose(int) {
  // Frames that arrived before the close still reach the socket, and before it hears of the close: a reply
  // or a tick sent just before the server dropped the connection is not lost.
  if (processing_) client_->DispatchMessageQueue();
  processing_ = false;
  drainTimer_.Reset();
}

void PumpedWebSocket::ProcessMessageQueue() {
  processing_ = true;
  Drain();
  drainTimer_.ScheduleTimeout();
}

void PumpedWebSocket::Drain() {
  if (!processing_) return;
  client_->DispatchMessageQueue();
}

}  // namespace Orvane::Phoenix
