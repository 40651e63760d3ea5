/*
 * Serves HTTP requests and WebSockets from one listening port with coroutines on the caller's
 * io_context. Accept hands each connection to Session, or to Refuse when the limit is reached;
 * Session answers requests in a loop until the client stops or upgrades, and then WsSession::Run
 * owns the socket until it ends. Slow work leaves the loop for a thread pool and its result comes
 * back to the loop to be finished. The connection counters and the socket queues have no locks, so
 * they rely on the io_context being run by a single thread.
 */
#include "server/http/http_server.h"

#include <spdlog/spdlog.h>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <thread>

#include "server/core/cpu_turns.h"
#include "server/http/router.h"

namespace pfserver {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
// Makes an awaited operation return its error code in a tuple instead of throwing, so every caller
// has to look at the code itself.
constexpr auto kTuple = asio::as_tuple(asio::use_awaitable);

namespace {

constexpr size_t kMaxQueuedBytes = size_t{8} * 1024 * 1024;
// Connections over the limit that are told so at once; past that they are closed without a word.
constexpr size_t kMaxRefusing = 16;

// Counts its holder in for as long as it lives. As a local of a coroutine it sits in the
// coroutine's frame, so each way out, exceptions included, counts down again; a copy would count
// down twice.
struct Counted {
  explicit Counted(size_t& n) : n(n) { ++n; }
  ~Counted() { --n; }
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;
  size_t& n;
};

HttpResponse Busy() {
  HttpResponse r =
      ErrorReply(503, "server_busy", "The server has too many connections open: try again shortly");
  r.retryAfter = 5;
  return r;
}

// A peer that has already gone leaves the remote address empty. A target that cannot be split
// leaves the path empty, which Session answers with 400, or with 401 on an upgrade.
HttpRequest Convert(const http::request<http::string_body>& req, const tcp::socket& socket) {
  HttpRequest r;
  boost::system::error_code ec;
  auto peer = socket.remote_endpoint(ec);
  if (!ec) r.remote = peer.address().to_string();
  r.method = std::string(req.method_string());
  r.target = std::string(req.target());
  if (!SplitTarget(r.target, r.path, r.query)) r.path.clear();
  if (auto it = req.find(http::field::authorization); it != req.end())
    r.authorization = std::string(it->value());
  r.body = req.body();
  return r;
}

http::response<http::string_body> Build(const HttpResponse& out, unsigned version, bool keepAlive) {
  http::response<http::string_body> res{static_cast<http::status>(out.status), version};
  res.set(http::field::server, "pitchfall-server");
  res.set(http::field::content_type, out.contentType + "; charset=utf-8");
  res.set(http::field::cache_control, "no-store");
  res.keep_alive(keepAlive);
  if (out.status == 503 || out.status == 429)
    res.set(http::field::retry_after, std::to_string(out.retryAfter));
  res.body() = out.body;
  // Sets the content length from the body, so it has to come after the body is assigned.
  res.prepare_payload();
  return res;
}

// One WebSocket with its outgoing queue. Beast allows a single write at a time, so writing_ marks
// the one in flight and its completion starts the next. open_ means the handshake is done,
// closing_ that a close waits for the queue to drain, and closed_ that nothing more is accepted.
class WsSession final : public SocketLink, public std::enable_shared_from_this<WsSession> {
 public:
  explicit WsSession(tcp::socket socket) : ws_(std::move(socket)) {}

  // May be called before the handshake is done; the text then waits in the queue until Run sends
  // it. The size counts queued and in-flight text together: a total of exactly 8388608 bytes is
  // still queued, one byte more drops the connection.
  void Send(std::string text) override {
    if (closed_) return;
    queuedBytes_ += text.size();
    if (queuedBytes_ > kMaxQueuedBytes) {
      // A client that reads nothing is dropped rather than allowed to grow the server without bound.
      spdlog::warn("realtime: dropping a connection that stopped reading");
      Abort();
      return;
    }
    queue_.push_back(std::move(text));
    if (open_ && !writing_) WriteNext();
  }

  // Lets queued text go out first. During a write or before the handshake only the wish is noted,
  // and the write's completion or Run carries it out.
  void Close() override {
    if (closed_) return;
    closing_ = true;
    if (open_ && !writing_) DoClose();
  }

  asio::awaitable<void> Run(http::request<http::string_body> req, RealtimeEndpoint& endpoint, uint64_t id,
                            std::chrono::seconds idle) {
    // Keeps the session alive while this coroutine is suspended, even if the endpoint lets go of
    // its link.
    auto self = shared_from_this();
    // A socket that hears nothing is pinged halfway through its idle time and closed at its end.
    websocket::stream_base::timeout timeouts{};
    timeouts.handshake_timeout = std::chrono::seconds(10);
    timeouts.idle_timeout = idle;
    timeouts.keep_alive_pings = true;
    ws_.set_option(timeouts);
    ws_.read_message_max(HttpServer::kFrameLimit);
    ws_.set_option(websocket::stream_base::decorator(
        [](websocket::response_type& res) { res.set(http::field::server, "pitchfall-server"); }));
    // Session has already read the upgrade request from the stream, so it is passed in rather than
    // read again.
    auto [ec] = co_await ws_.async_accept(req, kTuple);
    if (ec) {
      // Open has already given this connection an id, so the endpoint must hear of its end even
      // though no socket opened. With closed_ set first, a Send made from Closed does nothing.
      closed_ = true;
      endpoint.Closed(id);
      co_return;
    }
    open_ = true;
    // Text queued before the handshake goes first. If that starts a write, a close asked for
    // meanwhile is left to the write's completion.
    if (!queue_.empty()) WriteNext();
    if (closing_ && !writing_) DoClose();
    beast::flat_buffer buffer;
    for (;;) {
      auto [rec, n] = co_await ws_.async_read(buffer, kTuple);
      // A close by either side, a timeout, an oversized message and Abort all surface here as a
      // read error, so Closed is called from one place after the loop.
      if (rec) break;
      if (ws_.got_text()) {
        auto data = buffer.data();
        // The view points into the read buffer and is good only until the consume below; the
        // endpoint has to copy what it wants to keep.
        std::string_view text(static_cast<const char*>(data.data()), data.size());
        try {
          endpoint.Message(id, text);
        } catch (const std::exception& e) {
          spdlog::error("realtime: a message failed: {}", e.what());
        }
      }
      // Without this the next message would be appended to the one just handled.
      buffer.consume(buffer.size());
    }
    open_ = false;
    closed_ = true;
    endpoint.Closed(id);
  }

  beast::tcp_stream& Stream() { return ws_.next_layer(); }

 private:
  void WriteNext() {
    writing_ = true;
    ws_.text(true);
    // The write reads straight from the front string, which must stay in place until completion;
    // pushing to the back of a deque does not move it. The captured pointer keeps the session
    // alive meanwhile.
    ws_.async_write(asio::buffer(queue_.front()), [self = shared_from_this()](beast::error_code ec, size_t) {
      // The minimum keeps the unsigned count from wrapping below zero.
      self->queuedBytes_ -=
          std::min(self->queuedBytes_, self->queue_.empty() ? 0 : self->queue_.front().size());
      if (!self->queue_.empty()) self->queue_.pop_front();
      if (ec || !self->open_) {
        self->writing_ = false;
        return;
      }
      if (self->queue_.empty()) {
        self->writing_ = false;
        if (self->closing_) self->DoClose();
        return;
      }
      self->WriteNext();
    });
  }

  void DoClose() {
    if (closed_) return;
    closed_ = true;
    ws_.async_close(websocket::close_code::normal, [self = shared_from_this()](beast::error_code) {});
  }

  // Closes the TCP socket without a closing handshake, which a peer that no longer reads would not
  // complete. The pending read then fails and Run finishes the session.
  void Abort() {
    closed_ = true;
    beast::error_code ec;
    beast::get_lowest_layer(ws_).socket().close(ec);
  }

  websocket::stream<beast::tcp_stream> ws_;
  std::deque<std::string> queue_;
  size_t queuedBytes_ = 0;
  bool open_ = false, writing_ = false, closing_ = false, closed_ = false;
};

}  // namespace

// Held by shared pointer because the running coroutines each keep a reference and may outlive the
// HttpServer. The io_context, router and endpoint are plain references and have to outlive them
// all.
struct HttpServer::Impl : std::enable_shared_from_this<HttpServer::Impl> {
  Impl(asio::io_context& io, const Router& router, RealtimeEndpoint& realtime, ConnectionLimits limits)
      : io(io), router(router), realtime(realtime), limits(limits), acceptor(io), workers(limits.workers) {}

  asio::awaitable<void> Accept() {
    auto self = shared_from_this();
    asio::steady_timer pause(io);
    std::chrono::milliseconds backoff{0};
    for (;;) {
      auto [ec, socket] = co_await acceptor.async_accept(kTuple);
      if (ec) {
        // StopAccepting closes the acceptor, which ends this loop; other errors are retried.
        if (ec == asio::error::operation_aborted || !acceptor.is_open()) co_return;
        // Out of descriptors or memory: the pending connection stays queued, so trying again at once
        // would only spin. Wait, longer each time, until something has closed.
        if (backoff.count() == 0) spdlog::warn("cannot accept a connection ({}): waiting", ec.message());
        // Successive failures wait 10, 20, 40 and so on up to 1000 ms. An accepted connection
        // resets the wait to zero, so each run of failures is logged once.
        backoff =
            std::min(std::max(backoff * 2, std::chrono::milliseconds(10)), std::chrono::milliseconds(1000));
        pause.expires_after(backoff);
        co_await pause.async_wait(kTuple);
        continue;
      }
      backoff = std::chrono::milliseconds(0);
      if (open >= limits.connections) {
        if (refusing < kMaxRefusing) {
          asio::co_spawn(io, Refuse(std::move(socket)), asio::detached);
        } else {
          boost::system::error_code ignored;
          socket.close(ignored);
        }
        continue;
      }
      asio::co_spawn(io, Session(std::move(socket)), asio::detached);
    }
  }

  // Takes the shared pointer by value so that the work stays alive while it runs. An exception is
  // stored instead of leaving the worker, and Session rethrows it on the loop.
  static asio::awaitable<void> OnWorker(std::shared_ptr<Deferred> deferred) {
    // Workers yield to the loop: a flood of hashing must not hold up heartbeats and moves.
    thread_local bool lowered = YieldToLoop();
    (void)lowered;
    try {
      deferred->work();
    } catch (...) {
      deferred->failure = std::current_exception();
    }
    co_return;
  }

  asio::awaitable<void> Refuse(tcp::socket socket) {
    auto self = shared_from_this();
    Counted counted(refusing);
    beast::tcp_stream stream(std::move(socket));
    // This one deadline covers both the reply and the draining after it, so a slow client holds a
    // refusal slot for about half a second at most.
    stream.expires_after(std::chrono::milliseconds(500));
    auto res = Build(Busy(), 11, false);
    auto [wec, wn] = co_await http::async_write(stream, res, kTuple);
    beast::error_code ignored;
    stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
    // What the client sent meanwhile is read and dropped, so that closing does not reset the connection
    // before the client has read why.
    char sink[4096];
    // Stops after 64 KiB (16 times 4096), at the deadline, or when the client closes.
    for (size_t total = 0; !wec && total < sizeof sink * 16;) {
      auto [rec, n] = co_await stream.async_read_some(asio::buffer(sink), kTuple);
      if (rec) break;
      total += n;
    }
  }

  asio::awaitable<void> Session(tcp::socket socket) {
    auto self = shared_from_this();
    // Also covers the WebSocket phase, since Run is awaited inside this coroutine.
    Counted counted(open);
    // Replies and frames are small and wanted at once.
    boost::system::error_code nodelay;
    socket.set_option(tcp::no_delay(true), nodelay);
    beast::tcp_stream stream(std::move(socket));
    // Lives outside the loop because a read may bring in the start of the next request, which must
    // be kept for the next turn.
    beast::flat_buffer buffer;
    for (;;) {
      stream.expires_after(limits.httpIdle);
      // A parser handles a single message, so each request gets a new one with its limits set
      // again.
      http::request_parser<http::string_body> parser;
      parser.body_limit(kBodyLimit);
      parser.header_limit(16 * 1024);
      auto [hec, hn] = co_await http::async_read_header(stream, buffer, parser, kTuple);
      boost::system::error_code ec = hec;
      // A request without a body is complete after its header, and there is nothing further to
      // read.
      if (!ec && !parser.is_done()) {
        // A client that asks before sending its body (Expect: 100-continue) is told to go on.
        auto expect = parser.get().find(http::field::expect);
        if (expect != parser.get().end() && beast::iequals(expect->value(), "100-continue")) {
          http::response<http::empty_body> go{http::status::continue_, parser.get().version()};
          auto [cec, cn] = co_await http::async_write(stream, go, kTuple);
          ec = cec;
        }
        if (!ec) {
          auto [bec, bn] = co_await http::async_read(stream, buffer, parser, kTuple);
          ec = bec;
        }
      }
      // The client has left, gone silent or the loop is stopping, so no reply is sent.
      if (ec == http::error::end_of_stream || ec == asio::error::operation_aborted ||
          ec == beast::error::timeout)
        break;
      // After a failed read it is unknown where the next request would begin, so the connection
      // ends after the error reply.
      if (ec) {
        bool tooLarge = ec == http::error::body_limit || ec == http::error::header_limit ||
                        ec == http::error::buffer_overflow;
        auto out = tooLarge ? ErrorReply(413, "too_large", "The request is too large")
                            : ErrorReply(400, "bad_request", "The request could not be read");
        auto res = Build(out, 11, false);
        co_await http::async_write(stream, res, kTuple);
        break;
      }
      auto req = parser.release();
      // Checked before the endpoint's Open, so a refused upgrade never gets a connection id that
      // would need a Closed.
      if (websocket::is_upgrade(req) && sockets >= limits.sockets) {
        auto res = Build(Busy(), req.version(), false);
        co_await http::async_write(stream, res, kTuple);
        break;
      }
      if (websocket::is_upgrade(req)) {
        Counted socketCounted(sockets);
        HttpRequest upgrade = Convert(req, stream.socket());
        // The WebSocket's own timeouts take over from here, so the HTTP deadline is switched off
        // before the socket is released.
        stream.expires_never();
        auto session = std::make_shared<WsSession>(stream.release_socket());
        // Stays empty for any other path too, so an upgrade there gets the same 401 as one the
        // endpoint refuses.
        std::optional<uint64_t> id;
        if (upgrade.path == "/socket/websocket") id = realtime.Open(upgrade, session);
        if (!id) {
          // Refused before the handshake: a plain HTTP answer on the same connection.
          auto res = Build(ErrorReply(401, "unauthorized", "Sign in again"), req.version(), false);
          co_await http::async_write(session->Stream(), res, kTuple);
          beast::error_code ignored;
          session->Stream().socket().shutdown(tcp::socket::shutdown_send, ignored);
          co_return;
        }
        co_await session->Run(std::move(req), realtime, *id, limits.socketIdle);
        co_return;
      }
      HttpRequest request = Convert(req, stream.socket());
      HttpResponse out;
      try {
        out = request.path.empty() ? ErrorReply(400, "bad_request", "Bad escape in the address")
                                   : router.Dispatch(request);
        if (out.deferred) {
          // The work runs on a worker, then finish runs here on the loop and may itself return
          // more deferred work, hence a loop. Filter runs last so that it sees the final answer.
          while (out.deferred) {
            // Its own reference keeps the deferred object alive while finish overwrites the
            // response that held it.
            auto deferred = out.deferred;
            co_await asio::co_spawn(workers, OnWorker(deferred), asio::use_awaitable);
            if (deferred->failure) std::rethrow_exception(deferred->failure);
            out = deferred->finish();
          }
          router.Filter(request, out);
        }
      } catch (const std::exception& e) {
        spdlog::error("{} {}: {}", request.method, request.path, e.what());
        out = ErrorReply(500, "server_error", "The server could not do that");
      }
      bool keepAlive = req.keep_alive();
      auto res = Build(out, req.version(), keepAlive);
      auto [wec, wn] = co_await http::async_write(stream, res, kTuple);
      if (wec || !keepAlive) break;
    }
    beast::error_code ignored;
    stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
  }

  asio::io_context& io;
  const Router& router;
  RealtimeEndpoint& realtime;
  ConnectionLimits limits;
  tcp::acceptor acceptor;
  asio::thread_pool workers;
  size_t open = 0, sockets = 0, refusing = 0;
};

size_t ConnectionLimits::DefaultWorkers() {
  // Leaves a core or two to the loop and the clients on the same machine.
  size_t cores = std::max(1u, std::thread::hardware_concurrency());
  // With 1 or 2 cores this gives 2 workers, with 4 it gives 2, with 8 it gives 6, and from 10 up
  // it stays at 8. An unknown core count, reported as 0, is treated as 1.
  return std::clamp<size_t>(cores > 2 ? cores - 2 : 1, 2, 8);
}

// If the limit cannot be read, 1024 is returned. An unlimited hard limit is taken as 1048576, and
// when raising fails the old soft limit is what the caller gets.
size_t RaiseOpenFileLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 1024;
  rlim_t want = limit.rlim_max == RLIM_INFINITY ? rlim_t{1} << 20 : limit.rlim_max;
  if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur < want) {
    rlimit raised = limit;
    raised.rlim_cur = want;
    if (setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
  }
  return limit.rlim_cur == RLIM_INFINITY ? size_t{1} << 20 : static_cast<size_t>(limit.rlim_cur);
}

// For 1024 files, 64 are held back and the default 8000 connections and 4000 sockets both become
// 960. For 100 files the reserve is 25, leaving 75. One connection is allowed even when there are
// no files to spare.
ConnectionLimits LimitsWithin(size_t openFiles, ConnectionLimits wanted) {
  // The database, its journal, the log, the listening socket and the refusals need descriptors too.
  size_t reserve = openFiles >= 256 ? 64 : openFiles / 4;
  wanted.connections = std::max<size_t>(1, std::min(wanted.connections, openFiles - reserve));
  wanted.sockets = std::min(wanted.sockets, wanted.connections);
  return wanted;
}

HttpServer::HttpServer(asio::io_context& io, const Router& router, RealtimeEndpoint& realtime,
                       ConnectionLimits limits)
    : impl_(std::make_shared<Impl>(io, router, realtime, limits)) {}

HttpServer::~HttpServer() {
  StopAccepting();
  // Work under way finishes; its replies are dropped with the loop.
  impl_->workers.join();
}

// Each step runs only if the one before succeeded, and address reuse has to be set before the bind
// to have an effect. A failure closes the acceptor again, so Listen can be retried.
std::error_code HttpServer::Listen(uint16_t port) {
  boost::system::error_code ec;
  tcp::endpoint endpoint(asio::ip::address_v4::loopback(), port);
  impl_->acceptor.open(endpoint.protocol(), ec);
  if (!ec) impl_->acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
  if (!ec) impl_->acceptor.bind(endpoint, ec);
  if (!ec) impl_->acceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    boost::system::error_code ignored;
    impl_->acceptor.close(ignored);
    return std::error_code(ec.value(), std::system_category());
  }
  asio::co_spawn(impl_->io, impl_->Accept(), asio::detached);
  return {};
}

// Asks the socket itself, so after Listen(0) it returns the port the system picked; it returns 0
// when nothing is bound.
uint16_t HttpServer::Port() const {
  boost::system::error_code ec;
  auto ep = impl_->acceptor.local_endpoint(ec);
  return ec ? 0 : ep.port();
}

// Ends the accept loop but leaves open connections running. The destructor calls it again, which
// does nothing on a closed acceptor.
void HttpServer::StopAccepting() {
  boost::system::error_code ignored;
  impl_->acceptor.close(ignored);
}

}  // namespace pfserver
