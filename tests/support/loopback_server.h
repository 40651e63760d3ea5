#pragma once
// Servers on 127.0.0.1 for network tests: HTTP and WebSocket, plain or TLS, each connection served on its own
// thread by blocking calls, so a handler reads like a script of what the server does.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/headers.h"
#include "support/test_tls.h"

namespace pf::test {

// A request as the server saw it.
struct HttpExchange {
  std::string method;
  std::string target;
  engine::net::Headers headers;
  std::string body;
};

struct HttpReply {
  int status = 200;
  std::string body;
  engine::net::Headers headers;
};

// The server's end of one WebSocket connection, used from its handler's thread.
class WsPeer {
 public:
  virtual ~WsPeer() = default;
  // The next text or binary message; nullopt once the connection has ended (see PeerCloseCode).
  virtual std::optional<std::string> Read() = 0;
  virtual void Send(const std::string& text) = 0;
  // The close handshake with `code`; returns once the client has answered.
  virtual void Close(int code) = 0;
  // Cuts the TCP connection without a close frame.
  virtual void Drop() = 0;
  // The code of the close frame the client sent; 0 when none came.
  virtual int PeerCloseCode() const = 0;
  // The upgrade request: its target and headers.
  virtual const HttpExchange& Upgrade() const = 0;
};

class LoopbackServer {
 public:
  struct Options {
    std::optional<Certificate> tls;
    // Without one, requests get 404 and upgrades are refused.
    std::function<HttpReply(const HttpExchange&)> http;
    std::function<void(WsPeer&)> websocket;
  };

  explicit LoopbackServer(Options options);
  // Cuts every connection and waits for the handlers to return.
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::uint16_t Port() const;
  // For example Url("wss", "/socket") gives "wss://127.0.0.1:<port>/socket".
  std::string Url(std::string_view scheme, std::string_view path = "/",
                  std::string_view host = "127.0.0.1") const;
  // TCP connections accepted so far.
  int Connections() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// A port that listens but never accepts: the kernel completes TCP handshakes and nothing ever answers.
class SilentListener {
 public:
  SilentListener();
  ~SilentListener();
  SilentListener(const SilentListener&) = delete;
  SilentListener& operator=(const SilentListener&) = delete;
  std::uint16_t Port() const { return port_; }

 private:
  int fd_ = -1;
  std::uint16_t port_ = 0;
};

// A loopback port that nothing listens on at the moment of the call.
std::uint16_t UnusedPort();

}  // namespace pf::test
