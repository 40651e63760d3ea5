#pragma once
// A WebSocket for tests of the layers above. The test plays the server: it opens, fails or closes the
// connection and hands in messages; the fake records what was sent. As with a real client, events reach the
// handlers only when the test drains the dispatcher, and messages only through DispatchMessageQueue.
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/net/websocket.h"

namespace engine::net {

class FakeWebSocket final : public WebSocket {
 public:
  FakeWebSocket(std::string url, Headers headers, MainThreadDispatcher& dispatcher);
  ~FakeWebSocket() override { lifetime_.End(); }

  void Connect(Completion ended = {}) override;
  bool Send(std::string text) override;
  // Completes the handshake at once with code 1000 unless HoldCloseHandshake was called.
  void Close(Completion done = {}) override;
  void Abort() override;
  WebSocketState State() const override;
  int DispatchMessageQueue() override;

  // The server's side; any thread.
  void AcceptOpen();                         // a connecting client opens
  void FailConnect(const std::string& why);  // error, then close 1006
  void Receive(std::string text);            // queued for DispatchMessageQueue
  void CloseFromServer(int code);            // close with that code
  void HoldCloseHandshake(bool hold);        // a Close() stays Closing until CloseFromServer

  std::vector<std::string> Sent() const;
  int ConnectCount() const;

 private:
  void PostLocked(std::function<void()> raise);
  void EndLocked(int code, const std::string& error);

  MainThreadDispatcher& dispatcher_;
  Lifetime lifetime_;  // events still posted when the fake goes are dropped
  mutable std::mutex mutex_;
  WebSocketState state_ = WebSocketState::Closed;
  std::vector<Completion> whenEnded_;
  std::deque<Bytes> inbox_;
  std::vector<std::string> sent_;
  int connects_ = 0;
  bool holdClose_ = false;
};

}  // namespace engine::net
