#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace pf::test {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using boost::system::error_code;

// Copies everything out, so the exchange stays valid after the request is gone. Repeated headers
// are kept as separate entries in the order they came.
template <class Body>
HttpExchange ToExchange(const http::request<Body>& request) {
  HttpExchange exchange;
  exchange.method = std::string(request.method_string());
  exchange.target = std::string(request.target());
  for (const auto& field : request) {
    exchange.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
  }
  exchange.body = request.body();
  return exchange;
}

}  // namespace

// Owns the sockets and threads. The accept thread adds workers and descriptors, workers remove
// their descriptor when they finish, and the destructor stops both kinds of thread in turn.
struct LoopbackServer::Impl {
  explicit Impl(Options options)
      : options(std::move(options)), acceptor(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
    port = acceptor.local_endpoint().port();
    // Written with this-> because the parameter of the same name has already been moved from.
    if (this->options.tls) {
      tls.emplace(ssl::context::tls_server);
      tls->use_certificate_chain(asio::buffer(this->options.tls->certPem));
      tls->use_private_key(asio::buffer(this->options.tls->keyPem), ssl::context::pem);
    }
    // Started last, since the thread uses the acceptor and the TLS context at once.
    acceptThread = std::thread([this] { AcceptLoop(); });
  }

  // The order matters. The flag is set first so that the failed accept ends the loop, and the
  // accept thread is joined before the sockets are cut so that no new connection can slip in. The
  // workers are joined outside the lock because they take it in Forget and would otherwise
  // deadlock.
  ~Impl() {
    stopping = true;
    // Wakes the blocking accept; shutting down through the descriptor leaves the asio objects to their
    // threads.
    ::shutdown(acceptor.native_handle(), SHUT_RDWR);
    acceptThread.join();
    {
      std::lock_guard lock(mutex);
      for (int fd : liveSockets) ::shutdown(fd, SHUT_RDWR);
    }
    for (auto& worker : workers) worker.join();
  }

  void AcceptLoop() {
    while (!stopping) {
      tcp::socket socket(io);
      error_code ec;
      acceptor.accept(socket, ec);
      if (ec) {
        if (stopping) return;
        continue;
      }
      ++accepted;
      // Held until the worker has been started, so a connection that ends at once cannot reach
      // Forget before its descriptor is listed. The descriptor is read before the socket is moved
      // into the lambda.
      std::lock_guard lock(mutex);
      liveSockets.push_back(socket.native_handle());
      workers.emplace_back([this, socket = std::move(socket)]() mutable { Serve(std::move(socket)); });
    }
  }

  // Before the socket is closed, so that the destructor never shuts down a descriptor that was reused.
  void Forget(int fd) {
    std::lock_guard lock(mutex);
    std::erase(liveSockets, fd);
  }

  void Serve(tcp::socket socket) {
    int fd = socket.native_handle();
    std::optional<ssl::stream<tcp::socket>> secure;  // closed after Forget, like the plain socket
    // Exceptions from the handlers end here too, because one that left the thread function would
    // terminate the process. Forget below runs either way.
    try {
      if (tls) {
        secure.emplace(std::move(socket), *tls);
        secure->handshake(ssl::stream_base::server);
        ServeStream(*secure, fd);
      } else {
        ServeStream(socket, fd);
      }
    } catch (...) {
      // The client went away or failed the TLS handshake; that is the test's business.
    }
    Forget(fd);
  }

  // Defined after Peer, which it creates.
  template <class Stream>
  void ServeStream(Stream& stream, int fd);

  Options options;
  asio::io_context io;  // blocking calls only; never run
  tcp::acceptor acceptor;
  std::optional<ssl::context> tls;
  std::uint16_t port = 0;
  std::atomic<bool> stopping{false};
  std::atomic<int> accepted{0};
  std::mutex mutex;
  std::vector<int> liveSockets;
  std::vector<std::thread> workers;
  std::thread acceptThread;
};

namespace {

// Adapts a Beast WebSocket over a plain or TLS stream to WsPeer. ended_ means no more messages can
// pass, and dropped_ means the socket itself has been closed here; a connection can be ended
// without being dropped. Neither is locked, as the handler's thread is their only user.
template <class Stream>
class Peer final : public WsPeer {
 public:
  Peer(Stream& stream, HttpExchange upgrade, std::function<void()> forget)
      : ws_(stream), upgrade_(std::move(upgrade)), forget_(std::move(forget)) {}

  websocket::stream<Stream&>& Ws() { return ws_; }

  std::optional<std::string> Read() override {
    if (ended_) return std::nullopt;
    beast::flat_buffer buffer;
    error_code ec;
    ws_.read(buffer, ec);
    if (ec) {
      ended_ = true;
      // Only a proper close handshake carries a code; after a cut connection it stays 0.
      if (ec == websocket::error::closed) peerCode_ = ws_.reason().code;
      return std::nullopt;
    }
    return beast::buffers_to_string(buffer.data());
  }

  void Send(const std::string& text) override {
    if (ended_) return;
    error_code ec;
    ws_.text(true);
    // A write error is ignored, so a script keeps going until a Read notices that the client has
    // left.
    ws_.write(asio::buffer(text), ec);
  }

  void Close(int code) override {
    if (ended_) return;
    ended_ = true;
    error_code ec;
    ws_.close(websocket::close_reason(static_cast<std::uint16_t>(code)), ec);
  }

  // Also works after Close or a failed Read, since it looks at dropped_ and not ended_.
  void Drop() override {
    if (dropped_) return;
    ended_ = dropped_ = true;
    forget_();
    error_code ec;
    // Goes below any TLS layer to the TCP socket, so no TLS shutdown message is sent either.
    auto& socket = beast::get_lowest_layer(ws_);
    socket.shutdown(tcp::socket::shutdown_both, ec);
    socket.close(ec);
  }

  int PeerCloseCode() const override { return peerCode_; }
  const HttpExchange& Upgrade() const override { return upgrade_; }
  bool Dropped() const { return dropped_; }

 private:
  websocket::stream<Stream&> ws_;
  HttpExchange upgrade_;
  std::function<void()> forget_;  // before the socket closes, see Impl::Forget
  int peerCode_ = 0;
  bool ended_ = false;
  bool dropped_ = false;
};

}  // namespace

template <class Stream>
void LoopbackServer::Impl::ServeStream(Stream& stream, int fd) {
  // Lives across requests because a read may already take in bytes of the next one.
  beast::flat_buffer buffer;
  for (;;) {
    http::request<http::string_body> request;
    error_code ec;
    http::read(stream, buffer, request, ec);
    // The client closed, sent something that does not parse, or the destructor shut the socket
    // down.
    if (ec) return;

    if (websocket::is_upgrade(request) && options.websocket) {
      Peer<Stream> peer(stream, ToExchange(request), [this, fd] { Forget(fd); });
      // Takes the request already parsed, as its bytes are no longer in the stream to be read
      // again.
      peer.Ws().accept(request, ec);
      if (ec) return;
      options.websocket(peer);
      // A handler that just returns leaves like a server that went away: the socket closes without a close
      // frame.
      if (!peer.Dropped()) peer.Drop();
      return;
    }

    // An upgrade request also lands here when there is no WebSocket handler.
    HttpReply reply = options.http ? options.http(ToExchange(request)) : HttpReply{404, "no handler", {}};
    http::response<http::string_body> response{static_cast<http::status>(reply.status), request.version()};
    for (const auto& [name, value] : reply.headers) response.set(name, value);
    response.body() = std::move(reply.body);
    response.keep_alive(request.keep_alive());
    // Sets Content-Length from the body, so it has to come after the body is in place.
    response.prepare_payload();
    http::write(stream, response, ec);
    if (ec || !request.keep_alive()) return;
  }
}

LoopbackServer::LoopbackServer(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}

// Defined here because destroying the unique_ptr needs the complete Impl.
LoopbackServer::~LoopbackServer() = default;

std::uint16_t LoopbackServer::Port() const { return impl_->port; }

// The host changes only the text of the address, so a TLS test can use a name such as localhost
// while the server stays on 127.0.0.1.
std::string LoopbackServer::Url(std::string_view scheme, std::string_view path, std::string_view host) const {
  return fmt::format("{}://{}:{}{}", scheme, host, impl_->port, path);
}

int LoopbackServer::Connections() const { return impl_->accepted.load(); }

namespace {

// A TCP socket bound to an ephemeral port on 127.0.0.1.
int BindLoopback(std::uint16_t& port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) throw std::runtime_error("socket() failed");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t size = sizeof address;
  // Binding to port 0 lets the system choose; getsockname then writes the chosen port back into
  // address.
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    ::close(fd);
    throw std::runtime_error("bind() on 127.0.0.1 failed");
  }
  port = ntohs(address.sin_port);
  return fd;
}

}  // namespace

SilentListener::SilentListener() {
  fd_ = BindLoopback(port_);
  // No destructor runs for an object whose constructor throws, so a failure has to close the
  // descriptor here.
  if (::listen(fd_, 16) != 0) {
    ::close(fd_);
    throw std::runtime_error("listen() failed");
  }
}

SilentListener::~SilentListener() { ::close(fd_); }

std::uint16_t UnusedPort() {
  // The port is bound just long enough to learn its number. It never listens, so connecting to it
  // afterwards is refused unless something else has taken it.
  std::uint16_t port = 0;
  ::close(BindLoopback(port));
  return port;
}

}  // namespace pf::test
