#pragma once
// The WebSocket backend. A client receives on a background thread and only queues what arrives; its owner
// drains the queue on the main thread with DispatchMessageQueue, which raises OnMessage. OnOpen, OnError and
// OnClose arrive on the main thread through the dispatcher given at construction, which must outlive the
// client. Implementations: MakeWebSocket (the real one) and FakeWebSocket (tests of the layers above).
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/event.h"
#include "engine/net/headers.h"

namespace engine {
class MainThreadDispatcher;
}

namespace engine::net {

enum class WebSocketState { Connecting, Open, Closing, Closed };

// The close codes (RFC 6455) that a client reports by itself.
namespace close_code {
inline constexpr int kNormal = 1000;
inline constexpr int kNoStatus = 1005;  // the peer's close frame carried no code
inline constexpr int kAbnormal = 1006;  // lost without a close frame, or never opened
}  // namespace close_code

using Bytes = std::vector<std::uint8_t>;
using Completion = std::function<void()>;

class WebSocket {
 public:
  // Throws std::invalid_argument unless `url` is a ws:// or wss:// address. Opens nothing; State() reads
  // Closed.
  WebSocket(std::string url, Headers headers);
  virtual ~WebSocket() = default;
  WebSocket(const WebSocket&) = delete;
  WebSocket& operator=(const WebSocket&) = delete;

  Event<> OnOpen;
  Event<const Bytes&> OnMessage;
  Event<const std::string&> OnError;
  Event<int> OnClose;

  // Main thread, only while Closed (std::logic_error otherwise); returns at once. A failed attempt raises
  // OnError with the reason, then OnClose(1006). `ended` runs on the main thread after the OnClose that ends
  // this connection, however it ends. Messages left over from an earlier connection are discarded here.
  virtual void Connect(Completion ended = {}) = 0;
  // Any thread. Queues one UTF-8 text frame; frames leave in the order of the calls. Returns false, dropping
  // the frame, when the connection is not open.
  virtual bool Send(std::string text) = 0;
  // Main thread. When open, the close handshake with code 1000; while connecting, the same as Abort. `done`
  // runs on the main thread after OnClose (straight away when already closed).
  virtual void Close(Completion done = {}) = 0;
  // Any thread. Drops the connection at once: State() reads Closed on return, OnClose(1006) follows on the
  // main thread, and nothing more is heard from that connection.
  virtual void Abort() = 0;
  // Any thread.
  virtual WebSocketState State() const = 0;
  bool IsOpen() const { return State() == WebSocketState::Open; }
  // Main thread. Raises OnMessage for every message received so far, in arrival order; returns how many.
  // Messages that arrived before a close stay queued until taken here or until the next Connect.
  virtual int DispatchMessageQueue() = 0;

  const std::string& Url() const { return url_; }
  const Headers& RequestHeaders() const { return headers_; }

 private:
  std::string url_;
  Headers headers_;
};

struct WebSocketOptions {
  // A PEM file of CA certificates trusted in addition to the system's (tests use their own CA).
  std::string caFile;
  // From Connect to open, and again for the close handshake.
  std::chrono::milliseconds connectTimeout{10000};
};

// Each connection runs on its own I/O thread. Destroying the client drops its connection and waits for that
// thread; no event or completion runs after that.
std::unique_ptr<WebSocket> MakeWebSocket(std::string url, Headers headers, MainThreadDispatcher& dispatcher,
                                         WebSocketOptions options = {});

// How layers above create their clients, so that tests can hand them fakes.
using WebSocketFactory =
    std::function<std::unique_ptr<WebSocket>(const std::string& url, const Headers& headers)>;

}  // namespace engine::net
