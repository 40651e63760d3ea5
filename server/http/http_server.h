#pragma once
// One loopback port for both REST and the realtime socket. The HTTP library stays inside this file's
// .cpp; the rest of the server sees HttpRequest, HttpResponse and SocketLink.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "server/http/http_types.h"

namespace boost::asio {
class io_context;
}

namespace pfserver {

class Router;

// The server's side of one open WebSocket.
class SocketLink {
 public:
  virtual ~SocketLink() = default;
  virtual void Send(std::string text) = 0;
  virtual void Close() = 0;
};

class RealtimeEndpoint {
 public:
  virtual ~RealtimeEndpoint() = default;
  // Called with the upgrade request before the socket opens; nothing refuses it with 401.
  virtual std::optional<uint64_t> Open(const HttpRequest& upgrade, std::shared_ptr<SocketLink> link) = 0;
  virtual void Message(uint64_t connection, std::string_view text) = 0;
  virtual void Closed(uint64_t connection) = 0;
};

class HttpServer {
 public:
  static constexpr size_t kBodyLimit = size_t{64} * 1024;
  static constexpr size_t kFrameLimit = size_t{64} * 1024;

  HttpServer(boost::asio::io_context& io, const Router& router, RealtimeEndpoint& realtime);
  ~HttpServer();
  // Binds 127.0.0.1:port (0 picks a free port) and starts accepting.
  std::error_code Listen(uint16_t port);
  uint16_t Port() const;
  void StopAccepting();

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace pfserver
