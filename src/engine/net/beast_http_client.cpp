// The real HTTP client. Beast is expensive to compile, so it lives in this file alone.
#include "engine/net/beast_http_client.h"

#include "engine/net/beast_target.h"

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/ssl.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace engine::net {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using boost::system::error_code;
using Clock = std::chrono::steady_clock;
using Kind = TransportError::Kind;

// Idle connections kept for reuse, over all servers.
constexpr std::size_t kMaxIdleConnections = 8;
// A reply larger than this is not the platform's: it fails rather than filling the memory.
constexpr std::uint64_t kMaxBodyBytes = 64ull << 20;
constexpr std::uint32_t kMaxHeaderBytes = 100u << 10;

struct Target : beast_detail::Target {
  std::string Key() const { return (tls ? "https://" : "http://") + host + ":" + port; }
};

// The address without its query, which may carry something private.
std::string_view WithoutQuery(std::string_view url) { return url.substr(0, url.find_first_of("?#")); }

Target ParseTarget(const std::string& url) {
  auto target = beast_detail::ParseTarget(url, boost::urls::scheme::http, boost::urls::scheme::https);
  if (!target) throw TransportError(Kind::Other, fmt::format("not an HTTP address: {}", WithoutQuery(url)));
  return {std::move(*target)};
}

// A header that would end the line it is on could smuggle in headers or a request of its own.
bool FitsOnALine(std::string_view s) { return s.find_first_of("\r\n", 0, 3) == std::string_view::npos; }

// One connection to one server, with the context its operations run on (on the calling thread, one
// request at a time).
struct Connection {
  asio::io_context io;  // declared first, so that it outlives the streams
  std::string key;
  std::optional<beast::tcp_stream> plain;
  std::optional<beast::ssl_stream<beast::tcp_stream>> secure;
  beast::flat_buffer buffer;

  beast::tcp_stream& Tcp() { return secure ? beast::get_lowest_layer(*secure) : *plain; }
  void Close() {
    error_code ignored;
    Tcp().socket().shutdown(tcp::socket::shutdown_both, ignored);
    Tcp().socket().close(ignored);
  }
};

// Runs the operation `start` begins until its handler ran or `deadline` passed; at the deadline the
// connection closes, which ends the operation, and `timedOut` is set.
template <class Start>
error_code RunUntil(Connection& c, Clock::time_point deadline, bool& timedOut, Start start) {
  error_code result;
  bool done = false;
  start([&](error_code ec, auto&&...) {
    result = ec;
    done = true;
  });
  c.io.restart();
  c.io.run_until(deadline);
  if (!done) {
    timedOut = true;
    c.Close();
    c.io.restart();
    c.io.run();
    if (!result) result = asio::error::timed_out;
  }
  return result;
}

// Name look-up on a thread of its own, so that a resolver that takes its time is left behind at the
// deadline instead of holding the request past it. Addresses need no look-up.
tcp::resolver::results_type Resolve(const Target& target, Clock::time_point deadline) {
  struct Lookup {
    std::mutex mutex;
    std::condition_variable ready;
    bool done = false;
    error_code ec;
    tcp::resolver::results_type results;
  };
  auto lookup = std::make_shared<Lookup>();
  auto run = [lookup, host = target.host, port = target.port] {
    asio::io_context io;
    tcp::resolver resolver(io);
    error_code ec;
    auto results = resolver.resolve(host, port, ec);
    std::lock_guard lock(lookup->mutex);
    lookup->ec = ec;
    lookup->results = std::move(results);
    lookup->done = true;
    lookup->ready.notify_all();
  };
  if (beast_detail::IsIpAddress(target.host)) {
    run();
  } else {
    std::thread(run).detach();
  }
  std::unique_lock lock(lookup->mutex);
  if (!lookup->ready.wait_until(lock, deadline, [&] { return lookup->done; }))
    throw TransportError(Kind::Timeout, fmt::format("no address for {} in time", target.host));
  if (lookup->ec || lookup->results.empty())
    throw TransportError(Kind::Resolve,
                         fmt::format("no address for {}: {}", target.host, lookup->ec.message()));
  return lookup->results;
}

std::string SslMessage(const error_code& ec) {
  std::string message = ec.message();
  if (ec.category() == asio::error::get_ssl_category()) {
    const char* reason = ERR_reason_error_string(static_cast<unsigned long>(ec.value()));
    if (reason) message = reason;
  }
  return message;
}

}  // namespace

struct BeastHttpClient::Pool {
  std::mutex mutex;
  std::vector<std::unique_ptr<Connection>> idle;  // oldest first
  // Made with the first TLS connection; shared by all of them.
  std::optional<ssl::context> tls;
  std::string tlsError;

  std::unique_ptr<Connection> Take(const std::string& key) {
    std::lock_guard lock(mutex);
    for (auto it = idle.rbegin(); it != idle.rend(); ++it) {
      if ((*it)->key != key) continue;
      std::unique_ptr<Connection> c = std::move(*it);
      idle.erase(std::next(it).base());
      return c;
    }
    return nullptr;
  }
  void Give(std::unique_ptr<Connection> c) {
    std::lock_guard lock(mutex);
    if (idle.size() >= kMaxIdleConnections) idle.erase(idle.begin());
    idle.push_back(std::move(c));
  }
  ssl::context& Tls(const std::string& caFile) {
    std::lock_guard lock(mutex);
    if (!tls) {
      tls.emplace(ssl::context::tls_client);
      error_code ec;
      tls->set_default_verify_paths(ec);
      if (!caFile.empty()) {
        tls->load_verify_file(caFile, ec);
        if (ec) tlsError = "could not load the CA file " + caFile + ": " + ec.message();
      }
    }
    if (!tlsError.empty()) throw TransportError(Kind::Tls, tlsError);
    return *tls;
  }
};

BeastHttpClient::BeastHttpClient(HttpClientOptions options)
    : options_(std::move(options)), pool_(std::make_unique<Pool>()) {}

BeastHttpClient::~BeastHttpClient() = default;

HttpResponse BeastHttpClient::Send(const HttpRequest& request) {
  const std::string& method = request.method;
  http::verb verb = method == "GET"      ? http::verb::get
                    : method == "POST"   ? http::verb::post
                    : method == "PUT"    ? http::verb::put
                    : method == "DELETE" ? http::verb::delete_
                                         : http::verb::unknown;
  if (verb == http::verb::unknown) throw std::invalid_argument("unsupported HTTP method " + method);
  const Clock::time_point start = Clock::now();
  const Clock::time_point end = start + options_.totalTimeout;
  const Clock::time_point connectEnd = std::min(end, start + options_.connectTimeout);
  const Target target = ParseTarget(request.url);
  const std::string what = fmt::format("{} {}", method, WithoutQuery(request.url));

  http::request<http::string_body> out{verb, target.resource, 11};
  bool accept = false, contentType = false;
  for (const auto& [name, value] : HeadersFor(request)) {
    if (name.empty() || !FitsOnALine(name) || !FitsOnALine(value))
      throw std::invalid_argument("an HTTP header that doesn't fit on its line: " + name);
    out.insert(name, value);
    accept = accept || beast::iequals(name, "Accept");
    contentType = contentType || beast::iequals(name, "Content-Type");
  }
  if (out.find(http::field::host) == out.end()) out.set(http::field::host, target.hostHeader);
  if (!accept) out.set(http::field::accept, "*/*");
  if (verb == http::verb::post || verb == http::verb::put ||
      (verb == http::verb::delete_ && !request.body.empty())) {
    out.body() = request.body;
    // What servers have always been told of a body that names no type.
    if (!contentType) out.set(http::field::content_type, "application/x-www-form-urlencoded");
  }
  out.prepare_payload();

  auto fail = [&](Kind kind, std::string_view stage, const error_code& ec) -> TransportError {
    return TransportError(kind, fmt::format("{} failed: {} ({}:{}): {}", what, stage, target.host,
                                            target.port, SslMessage(ec)));
  };

  // A kept connection the server has closed meanwhile fails before any reply: the request is then made
  // once more on a new connection.
  std::unique_ptr<Connection> c = pool_->Take(target.Key());
  for (bool reused = c != nullptr;; reused = false) {
    bool timedOut = false;
    if (!c) {
      c = std::make_unique<Connection>();
      c->key = target.Key();
      auto results = Resolve(target, connectEnd);
      if (target.tls) {
        c->secure.emplace(c->io, pool_->Tls(options_.caFile));
      } else {
        c->plain.emplace(c->io);
      }
      error_code ec = RunUntil(*c, connectEnd, timedOut,
                               [&](auto done) { c->Tcp().async_connect(results, std::move(done)); });
      if (timedOut) throw fail(Kind::Timeout, "connect", ec);
      if (ec) throw fail(Kind::Connect, "connect", ec);
      c->Tcp().socket().set_option(tcp::no_delay(true), ec);
      if (c->secure) {
        if (error_code tlsError = beast_detail::ExpectServer(*c->secure, target.host))
          throw fail(Kind::Tls, "TLS setup", tlsError);
        ec = RunUntil(*c, connectEnd, timedOut, [&](auto done) {
          c->secure->async_handshake(ssl::stream_base::client, std::move(done));
        });
        if (timedOut) throw fail(Kind::Timeout, "TLS handshake", ec);
        if (ec) throw fail(Kind::Tls, "TLS handshake", ec);
      }
    }

    std::optional<http::response_parser<http::string_body>> parser;
    bool heardNothing = true;
    auto exchange = [&](auto& stream) {
      error_code ec =
          RunUntil(*c, end, timedOut, [&](auto done) { http::async_write(stream, out, std::move(done)); });
      // Interim replies (100 Continue) come before the reply itself.
      for (bool interim = true; !ec && interim;) {
        parser.emplace();
        parser->body_limit(kMaxBodyBytes);
        parser->header_limit(kMaxHeaderBytes);
        ec = RunUntil(*c, end, timedOut,
                      [&](auto done) { http::async_read(stream, c->buffer, *parser, std::move(done)); });
        heardNothing = heardNothing && !parser->got_some();
        const unsigned status = parser->is_header_done() ? parser->get().result_int() : 0;
        interim = !ec && status >= 100 && status < 200 && status != 101;
      }
      return ec;
    };
    const error_code ec = c->secure ? exchange(*c->secure) : exchange(*c->plain);
    if (timedOut) throw fail(Kind::Timeout, "waiting for the reply", ec);
    if (ec) {
      c.reset();
      if (reused && heardNothing) continue;
      throw fail(Kind::Protocol, "reply", ec);
    }
    auto& message = parser->get();
    HttpResponse response;
    response.status = static_cast<int>(message.result_int());
    for (const auto& field : message)
      response.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    response.body = std::move(message.body());
    if (message.keep_alive()) pool_->Give(std::move(c));
    return response;
  }
}

}  // namespace engine::net
