/*
 * Simulates a connection as a small state machine under one mutex. Calls from the client and from
 * the test change the state at once, while the resulting events and completions are posted to the
 * dispatcher. Messages take a separate path through the inbox.
 */
#include "engine/net/fake_websocket.h"

#include <stdexcept>

#include "engine/core/dispatcher.h"

namespace engine::net {

FakeWebSocket::FakeWebSocket(std::string url, Headers headers, MainThreadDispatcher& dispatcher)
    : WebSocket(std::move(url), std::move(headers)), dispatcher_(dispatcher) {}

// The caller holds mutex_. Posting instead of raising lets a handler call back into this object
// without deadlocking.
void FakeWebSocket::PostLocked(std::function<void()> raise) {
  dispatcher_.Post(lifetime_.Guard(std::move(raise)));
}

// Posts the error if there is one, then the close, then the waiting completions of Connect and
// Close. The list is cleared so that each completion is posted once.
void FakeWebSocket::EndLocked(int code, const std::string& error) {
  state_ = WebSocketState::Closed;
  if (!error.empty()) PostLocked([this, error] { OnError.Raise(error); });
  PostLocked([this, code] { OnClose.Raise(code); });
  for (auto& done : whenEnded_) PostLocked(std::move(done));
  whenEnded_.clear();
}

void FakeWebSocket::Connect(Completion ended) {
  std::lock_guard lock(mutex_);
  if (state_ != WebSocketState::Closed) throw std::logic_error("WebSocket::Connect while connecting or open");
  ++connects_;
  // Messages left from the previous connection must not show up in the new one; the record of sent
  // texts is kept.
  inbox_.clear();
  state_ = WebSocketState::Connecting;
  if (ended) whenEnded_.push_back(std::move(ended));
}

bool FakeWebSocket::Send(std::string text) {
  std::lock_guard lock(mutex_);
  if (state_ != WebSocketState::Open) return false;
  sent_.push_back(std::move(text));
  return true;
}

void FakeWebSocket::Close(Completion done) {
  std::lock_guard lock(mutex_);
  if (state_ == WebSocketState::Closed) {
    if (done) PostLocked(std::move(done));
    return;
  }
  if (done) whenEnded_.push_back(std::move(done));
  // Nothing was opened, so there is no handshake to hold and the close is abnormal.
  if (state_ == WebSocketState::Connecting) return EndLocked(close_code::kAbnormal, {});
  state_ = WebSocketState::Closing;
  if (!holdClose_) EndLocked(close_code::kNormal, {});
}

void FakeWebSocket::Abort() {
  std::lock_guard lock(mutex_);
  if (state_ != WebSocketState::Closed) EndLocked(close_code::kAbnormal, {});
}

WebSocketState FakeWebSocket::State() const {
  std::lock_guard lock(mutex_);
  return state_;
}

int FakeWebSocket::DispatchMessageQueue() {
  std::deque<Bytes> batch;
  {
    std::lock_guard lock(mutex_);
    // Messages that arrive while handlers run wait for the next call.
    batch.swap(inbox_);
  }
  LifeWatch life = lifetime_.Watch();
  int raised = 0;
  for (const Bytes& message : batch) {
    // From here on only locals are touched. If the second of three handlers' messages destroys
    // this, the result is 2.
    if (!life.Alive()) break;  // a handler destroyed this
    OnMessage.Raise(message);
    ++raised;
  }
  return raised;
}

void FakeWebSocket::AcceptOpen() {
  std::lock_guard lock(mutex_);
  if (state_ != WebSocketState::Connecting)
    throw std::logic_error("FakeWebSocket::AcceptOpen while not connecting");
  state_ = WebSocketState::Open;
  PostLocked([this] { OnOpen.Raise(); });
}

void FakeWebSocket::FailConnect(const std::string& why) {
  std::lock_guard lock(mutex_);
  if (state_ != WebSocketState::Connecting)
    throw std::logic_error("FakeWebSocket::FailConnect while not connecting");
  EndLocked(close_code::kAbnormal, why);
}

void FakeWebSocket::Receive(std::string text) {
  std::lock_guard lock(mutex_);
  inbox_.emplace_back(text.begin(), text.end());
}

void FakeWebSocket::CloseFromServer(int code) {
  std::lock_guard lock(mutex_);
  // Also finishes a Close that was held; ignored while connecting or closed.
  if (state_ == WebSocketState::Open || state_ == WebSocketState::Closing) EndLocked(code, {});
}

void FakeWebSocket::HoldCloseHandshake(bool hold) {
  std::lock_guard lock(mutex_);
  // Read when Close is called, so switching it off does not finish a close already held.
  holdClose_ = hold;
}

std::vector<std::string> FakeWebSocket::Sent() const {
  std::lock_guard lock(mutex_);
  return sent_;
}

int FakeWebSocket::ConnectCount() const {
  std::lock_guard lock(mutex_);
  return connects_;
}

}  // namespace engine::net
