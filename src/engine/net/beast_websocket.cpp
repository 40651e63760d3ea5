// The real WebSocket client. Beast is expensive to compile, so it lives in this file alone.
#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/ssl.h>

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <type_traits>

#include "engine/core/dispatcher.h"
#include "engine/net/beast_target.h"
#include "engine/net/websocket.h"

namespace engine::net {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = asio::ssl;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using boost::system::error_code;

using beast_detail::Target;

// The base class has checked the address; this only turns it into the parts a connection needs.
Target TargetOf(const std::string& url) {
  auto target = beast_detail::ParseTarget(url, boost::urls::scheme::ws, boost::urls::scheme::wss);
  if (!target) throw std::invalid_argument("WebSocket address has no host");
  return std::move(*target);
}

class Connection;

// What the client and its connections share. Posted events hold it weakly and find no owner once the client
// is gone, so nothing reaches a destroyed client.
struct Core : std::enable_shared_from_this<Core> {
  // The dispatcher is kept by reference, so it must outlive the client.
  explicit Core(MainThreadDispatcher& dispatcher) : dispatcher(dispatcher) {}

  // Runs `raise` on the main thread if the client still exists then. Mutex held.
  void PostLocked(std::function<void(WebSocket&)> raise) {
    if (!owner) return;
    // The lock on the weak pointer keeps the Core alive while `raise` runs, even if the handler
    // destroys the client.
    dispatcher.Post([weak = weak_from_this(), raise = std::move(raise)] {
      if (auto core = weak.lock(); core && core->owner) raise(*core->owner);
    });
  }
  // Ends a connection once, whoever asks first: its own I/O handlers, Close, Abort or the client's
  // destructor. Mutex held.
  void FinishLocked(Connection& connection, int code, const std::string& error);

  MainThreadDispatcher& dispatcher;
  // Guards state, current and inbox here, and finished and whenEnded of the connections. It isn't
  // recursive, so functions named Locked expect the caller to hold it.
  std::mutex mutex;
  WebSocket* owner = nullptr;  // null once the client is being destroyed
  WebSocketState state = WebSocketState::Closed;
  // The latest connection, owned by the client's list. It stays set after that connection has
  // finished, so callers rely on state or finished to tell.
  Connection* current = nullptr;
  // Messages from the I/O thread, waiting for DispatchMessageQueue to raise them.
  std::deque<Bytes> inbox;
};

// One connection attempt and, if it opens, its whole life. Its handlers run on its own I/O thread.
class Connection {
 public:
  Connection(Core& core, const Target& target, const WebSocketOptions& options, const Headers& headers)
      : core_(core), target_(target), options_(options), headers_(headers) {}
  virtual ~Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // The body of the I/O thread. An exception from Start or from a handler ends up as a normal end
  // of the connection, with its text passed to OnError, instead of leaving the thread.
  void Run() {
    try {
      Start();
      io.run();
    } catch (const std::exception& e) {
      Ended(close_code::kAbnormal, fmt::format("WebSocket to {}: {}", Peer(), e.what()));
    }
    // Set last, so that a join made after seeing it waits only for the thread to exit.
    threadDone = true;
  }
  // Call it without the core's mutex: a handler still running may be waiting for that mutex, and
  // the join would then never return.
  void StopAndJoin() {
    io.stop();
    if (thread.joinable()) thread.join();
  }

  // I/O thread.
  virtual void Write(std::string text) = 0;
  virtual void BeginClose() = 0;
  // Closes the TCP stream, so the peer hears at once that the connection is gone.
  virtual void CloseStream() = 0;

  // Declared first so that it outlives the streams of the derived class.
  asio::io_context io;
  std::thread thread;
  std::atomic<bool> threadDone{false};
  // Under the core's mutex.
  bool finished = false;
  // Completions from Connect and Close, posted once when the connection finishes.
  std::vector<Completion> whenEnded;

 protected:
  virtual void Start() = 0;

  std::string Peer() const { return target_.host + ":" + target_.port; }

  void Opened() {
    std::lock_guard lock(core_.mutex);
    // Close or Abort may have finished the connection while the handshake was completing; the
    // state must then stay Closed and OnOpen must not be raised.
    if (finished) return;
    core_.state = WebSocketState::Open;
    core_.PostLocked([](WebSocket& client) { client.OnOpen.Raise(); });
  }
  void Received(Bytes message) {
    std::lock_guard lock(core_.mutex);
    if (!finished) core_.inbox.push_back(std::move(message));
  }
  void Ended(int code, const std::string& error = {}) {
    std::lock_guard lock(core_.mutex);
    core_.FinishLocked(*this, code, error);
  }

  // A plain reference is enough because the client joins the I/O threads in its destructor, before
  // it lets go of its Core.
  Core& core_;
  Target target_;
  WebSocketOptions options_;
  Headers headers_;
};

void Core::FinishLocked(Connection& connection, int code, const std::string& error) {
  // Several handlers can report the same end, for example a pending read and the close operation.
  // The first one decides the code, and OnClose is raised once.
  if (connection.finished) return;
  connection.finished = true;
  if (current == &connection) state = WebSocketState::Closed;
  // Posted in this order, so listeners get OnError (only when there is a text), then OnClose, then
  // the completions.
  if (!error.empty()) PostLocked([error](WebSocket& client) { client.OnError.Raise(error); });
  PostLocked([code](WebSocket& client) { client.OnClose.Raise(code); });
  for (auto& done : connection.whenEnded) PostLocked([done = std::move(done)](WebSocket&) { done(); });
  connection.whenEnded.clear();
  // The stream is closed on its own thread, and whatever else is pending is dropped with the I/O context:
  // no handler of this connection runs again. An abort thus drops the TCP connection at once rather than
  // when the client next connects.
  asio::post(connection.io, [&connection] {
    connection.CloseStream();
    connection.io.stop();
  });
}

// One connection over plain TCP or over TLS, chosen at compile time by kTls. Start leads through
// resolve, connect, the TLS handshake if any and the WebSocket handshake to Read, which then keeps
// itself going. Each step starts the next from its handler, so the members below are touched by
// one thread at a time once Run has begun.
template <bool kTls>
class StreamConnection final : public Connection {
  using Layer = std::conditional_t<kTls, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;

 public:
  StreamConnection(Core& core, const Target& target, const WebSocketOptions& options, const Headers& headers)
      : Connection(core, target, options, headers), resolver_(io), deadline_(io) {
    // This runs on the thread that calls Connect. A CA file that can't be loaded is only
    // remembered here; Start reports it through OnError and OnClose like other connection
    // failures.
    if constexpr (kTls) {
      tls_.emplace(ssl::context::tls_client);
      error_code ec;
      tls_->set_default_verify_paths(ec);
      if (!options.caFile.empty()) {
        tls_->load_verify_file(options.caFile, ec);
        if (ec) setupError_ = "could not load the CA file: " + ec.message();
      }
      ws_.emplace(io, *tls_);
    } else {
      ws_.emplace(io);
    }
  }

  void Write(std::string text) override {
    outbox_.push_back(std::move(text));
    // The stream allows one write at a time. The text being written stays at the front until it is
    // done, so a size of 1 means nothing was in flight; with 2 or more, the running write's
    // handler goes on to the next.
    if (outbox_.size() == 1) WriteNext();
  }

  void CloseStream() override {
    error_code ignored;
    beast::get_lowest_layer(*ws_).socket().close(ignored);
  }

  void BeginClose() override {
    if (closing_) return;
    closing_ = true;
    ws_->async_close(websocket::close_code::normal, [this](error_code ec) {
      if (ec) return Ended(close_code::kAbnormal);
      // A close frame without a status leaves the code at 0, which counts as a normal close here
      // because this side asked for it.
      Ended(ws_->reason().code ? ws_->reason().code : close_code::kNormal);
    });
  }

 private:
  void Start() override {
    if (!setupError_.empty())
      return Ended(close_code::kAbnormal, fmt::format("WebSocket to {}: {}", Peer(), setupError_));
    // One deadline covers all stages from the name look-up to the WebSocket handshake; it isn't
    // restarted between them.
    deadline_.expires_after(options_.connectTimeout);
    deadline_.async_wait([this](error_code ec) {
      // Cancelling can come too late for a timer that has already expired and queued its handler,
      // so opened_ is checked as well as the error.
      if (ec || opened_) return;
      // Set before the cancelling below, so that the stage that fails because of it is reported by
      // Fail as a time-out and not as a cancelled operation.
      timedOut_ = true;
      resolver_.cancel();
      beast::get_lowest_layer(*ws_).close();
    });
    resolver_.async_resolve(
        target_.host, target_.port, [this](error_code ec, tcp::resolver::results_type results) {
          if (ec) return Fail("name resolution", ec);
          beast::get_lowest_layer(*ws_).async_connect(results, [this](error_code ec, const tcp::endpoint&) {
            if (ec) return Fail("connect", ec);
            SecureThenHandshake();
          });
        });
  }

  void SecureThenHandshake() {
    if constexpr (kTls) {
      auto& stream = ws_->next_layer();
      // The expected name has to be set before the handshake, since that is when it is sent and
      // the certificate is checked.
      if (error_code ec = beast_detail::ExpectServer(stream, target_.host)) return Fail("TLS setup", ec);
      stream.async_handshake(ssl::stream_base::client, [this](error_code ec) {
        if (ec) return Fail("TLS handshake", ec);
        Handshake();
      });
    } else {
      Handshake();
    }
  }

  void Handshake() {
    // The handshake limit also bounds the closing handshake, so a peer that never answers
    // BeginClose doesn't hold the connection open. With no idle limit, an open connection may stay
    // silent for any length of time.
    websocket::stream_base::timeout timeouts{};
    timeouts.handshake_timeout = options_.connectTimeout;
    timeouts.idle_timeout = websocket::stream_base::none();
    timeouts.keep_alive_pings = false;
    ws_->set_option(timeouts);
    ws_->set_option(websocket::stream_base::decorator([headers = headers_](websocket::request_type& request) {
      // `set` replaces a field of the same name, so of a header listed twice the last value is
      // sent.
      for (const auto& [name, value] : headers) request.set(name, value);
    }));
    ws_->async_handshake(target_.hostHeader, target_.resource, [this](error_code ec) {
      if (ec) return Fail("WebSocket handshake", ec);
      opened_ = true;
      deadline_.cancel();
      // Opened comes before the first Read, so OnOpen is posted before any message can enter the
      // inbox.
      Opened();
      Read();
    });
  }

  void Read() {
    ws_->async_read(buffer_, [this](error_code ec, std::size_t) {
      if (ec == websocket::error::closed) {
        int code = ws_->reason().code;
        // Here the peer's close frame is what ended the read; one without a status is reported as
        // kNoStatus.
        return Ended(code ? code : close_code::kNoStatus);
      }
      // No text is passed, so a connection lost after opening raises OnClose but not OnError.
      if (ec) return Ended(close_code::kAbnormal);
      auto data = buffer_.cdata();
      const auto* begin = static_cast<const std::uint8_t*>(data.data());
      Received(Bytes(begin, begin + data.size()));
      // async_read appends to the buffer; without emptying it, the next message would arrive with
      // this one in front.
      buffer_.consume(buffer_.size());
      Read();
    });
  }

  void WriteNext() {
    ws_->text(true);
    // The buffer only refers to the text in outbox_. Adding to the back of a deque doesn't move
    // its front element, so Write may queue more meanwhile.
    ws_->async_write(asio::buffer(outbox_.front()), [this](error_code ec, std::size_t) {
      if (ec) {
        // The pending read then fails as well and ends the connection.
        beast::get_lowest_layer(*ws_).close();
        return;
      }
      outbox_.pop_front();
      if (!outbox_.empty()) WriteNext();
    });
  }

  void Fail(const char* stage, error_code ec) {
    std::string reason = timedOut_ ? fmt::format("timed out after {} ms", options_.connectTimeout.count())
                                   : fmt::format("{} failed: {}", stage, ec.message());
    Ended(close_code::kAbnormal, fmt::format("WebSocket to {}: {}", Peer(), reason));
  }

  // The TLS context must outlive the stream built on it.
  std::optional<ssl::context> tls_;
  std::optional<websocket::stream<Layer>> ws_;
  tcp::resolver resolver_;
  asio::steady_timer deadline_;
  beast::flat_buffer buffer_;
  std::deque<std::string> outbox_;
  std::string setupError_;
  bool opened_ = false;
  bool timedOut_ = false;
  bool closing_ = false;
};

class BeastWebSocket final : public WebSocket {
 public:
  // `url` has been moved into the base class by the time target_ is made, hence the parse of
  // Url(). An address without a usable host throws here, before any connection exists.
  BeastWebSocket(std::string url, Headers headers, MainThreadDispatcher& dispatcher, WebSocketOptions options)
      : WebSocket(std::move(url), std::move(headers)),
        target_(TargetOf(Url())),
        options_(std::move(options)),
        core_(std::make_shared<Core>(dispatcher)) {
    core_->owner = this;
  }

  ~BeastWebSocket() override {
    {
      std::lock_guard lock(core_->mutex);
      // Clearing the owner first makes PostLocked drop everything, so destroying the client raises
      // no OnClose and runs no pending completion.
      core_->owner = nullptr;
      if (core_->current) core_->FinishLocked(*core_->current, close_code::kAbnormal, {});
    }
    // Outside the mutex, which the I/O threads may need in order to finish.
    for (auto& connection : connections_) connection->StopAndJoin();
  }

  // `ended` runs on the main thread when this connection ends, whether or not it ever opened. The
  // stream is built before the mutex is taken, so loading certificates doesn't block the other
  // threads.
  void Connect(Completion ended) override {
    std::unique_ptr<Connection> fresh;
    if (target_.tls) {
      fresh = std::make_unique<StreamConnection<true>>(*core_, target_, options_, RequestHeaders());
    } else {
      fresh = std::make_unique<StreamConnection<false>>(*core_, target_, options_, RequestHeaders());
    }
    {
      std::lock_guard lock(core_->mutex);
      if (core_->state != WebSocketState::Closed) {
        throw std::logic_error("WebSocket::Connect while connecting or open");
      }
      // Messages of the previous connection that were not yet dispatched are dropped here; until
      // then they can still be raised after its close.
      core_->inbox.clear();
      if (ended) fresh->whenEnded.push_back(std::move(ended));
      core_->current = fresh.get();
      core_->state = WebSocketState::Connecting;
    }
    // Only after `current` points to the new connection, as the one it pointed to before may be
    // destroyed here.
    ReapFinished();
    Connection* connection = fresh.get();
    connections_.push_back(std::move(fresh));
    connection->thread = std::thread([connection] { connection->Run(); });
  }

  // True means the text was queued for the I/O thread, not that it was sent. While connecting or
  // closing the answer is false and the text is dropped.
  bool Send(std::string text) override {
    std::lock_guard lock(core_->mutex);
    if (core_->state != WebSocketState::Open) return false;
    // Posting under the mutex keeps the order of sends made from different threads.
    Connection* connection = core_->current;
    asio::post(connection->io,
               [connection, text = std::move(text)]() mutable { connection->Write(std::move(text)); });
    return true;
  }

  void Close(Completion done) override {
    std::lock_guard lock(core_->mutex);
    Connection* connection = core_->current;
    switch (core_->state) {
      case WebSocketState::Closed:
        // Posted, not called directly, so the completion never runs inside Close itself.
        if (done) core_->PostLocked([done = std::move(done)](WebSocket&) { done(); });
        return;
      case WebSocketState::Connecting:
        // Must be added before FinishLocked, which posts the list and clears it.
        if (done) connection->whenEnded.push_back(std::move(done));
        core_->FinishLocked(*connection, close_code::kAbnormal, {});
        return;
      case WebSocketState::Open:
        core_->state = WebSocketState::Closing;
        asio::post(connection->io, [connection] { connection->BeginClose(); });
        [[fallthrough]];
      // A second Close while closing starts nothing new; its completion joins the list and runs at
      // the same end.
      case WebSocketState::Closing:
        if (done) connection->whenEnded.push_back(std::move(done));
        return;
    }
  }

  void Abort() override {
    std::lock_guard lock(core_->mutex);
    if (core_->current) core_->FinishLocked(*core_->current, close_code::kAbnormal, {});
  }

  WebSocketState State() const override {
    std::lock_guard lock(core_->mutex);
    return core_->state;
  }

  int DispatchMessageQueue() override {
    std::shared_ptr<Core> core = core_;  // a handler may destroy this client
    std::deque<Bytes> batch;
    {
      std::lock_guard lock(core->mutex);
      // Handlers run without the mutex, so they may call Send or Close. Messages that arrive
      // during the loop wait for the next call.
      batch.swap(core->inbox);
    }
    int raised = 0;
    for (const Bytes& message : batch) {
      // Checked before each message: if the handler of the first of three destroys the client, the
      // other two are dropped and 1 is returned.
      if (!core->owner) break;
      core->owner->OnMessage.Raise(message);
      ++raised;
    }
    return raised;
  }

 private:
  // Joins the threads of earlier connections that have wound down; one still busy (say, in name resolution)
  // is left for the destructor.
  void ReapFinished() {
    std::erase_if(connections_, [](const std::unique_ptr<Connection>& connection) {
      if (!connection->threadDone) return false;
      connection->StopAndJoin();
      return true;
    });
  }

  Target target_;
  WebSocketOptions options_;
  std::shared_ptr<Core> core_;
  // Declared after core_ and so destroyed before it, as the connections refer to the Core.
  std::vector<std::unique_ptr<Connection>> connections_;  // main thread
};

}  // namespace

std::unique_ptr<WebSocket> MakeWebSocket(std::string url, Headers headers, MainThreadDispatcher& dispatcher,
                                         WebSocketOptions options) {
  return std::make_unique<BeastWebSocket>(std::move(url), std::move(headers), dispatcher, std::move(options));
}

}  // namespace engine::net
