#pragma once
// One loopback port for both REST and the realtime socket. The HTTP library stays inside this file's
// .cpp; the rest of the server sees HttpRequest, HttpResponse and SocketLink.
#include <chrono>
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

// How many connections the server keeps open at once; one more is told "server_busy" and closed.
struct ConnectionLimits {
  size_t connections = 8000;  // HTTP and WebSocket together
  size_t sockets = 4000;      // of those, WebSockets
  std::chrono::seconds httpIdle{15};
  std::chrono::seconds socketIdle{60};
  size_t workers = DefaultWorkers();  // threads for deferred work such as password hashing
  static size_t DefaultWorkers();
};

// Raises this process's soft limit of open files to its hard limit and returns the soft limit now.
size_t RaiseOpenFileLimit();
// Limits that stay clear of the file limit, with room for the database, the log and refusals.
ConnectionLimits LimitsWithin(size_t openFiles, ConnectionLimits wanted = {});

class HttpServer {
 public:
  static constexpr size_t kBodyLimit = size_t{64} * 1024;
  static constexpr size_t kFrameLimit = size_t{64} * 1024;

  HttpServer(boost::asio::io_context& io, const Router& router, RealtimeEndpoint& realtime,
             ConnectionLimits limits = {});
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
