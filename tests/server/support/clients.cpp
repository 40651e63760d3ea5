/*
 * Talks to a server on loopback in two ways: blocking one-shot exchanges for HTTP and raw bytes,
 * and a long-lived websocket. The websocket connects on the caller's thread, then a second thread
 * runs its io_context, where a chain of reads logs each message and a queue of writes empties
 * itself. Callers post to that thread to send, and search the log under a mutex to receive. The
 * last functions pick events out of a received payload.
 */
#include "server/support/clients.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

namespace pftest {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

json::value HttpReply::Json() const {
  boost::system::error_code ec;
  auto v = json::parse(body, ec);
  return ec ? json::value() : v;
}

HttpReply Http(uint16_t port, const std::string& method, const std::string& target, const std::string& body,
               const std::string& token) {
  asio::io_context io;
  beast::tcp_stream stream(io);
  stream.connect(tcp::endpoint(asio::ip::address_v4::loopback(), port));
  http::request<http::string_body> req{http::string_to_verb(method), target, 11};
  req.set(http::field::host, "127.0.0.1");
  req.set(http::field::user_agent, "orvane-client-sdk/2.5.2.0");
  if (!token.empty()) req.set(http::field::authorization, "Bearer " + token);
  if (!body.empty() || method == "POST" || method == "PUT") {
    req.set(http::field::content_type, "application/json; charset=utf-8");
    req.body() = body;
  }
  // Sets Content-Length from the body, so it has to come after the body is assigned.
  req.prepare_payload();
  http::write(stream, req);
  beast::flat_buffer buffer;
  http::response<http::string_body> res;
  http::read(stream, buffer, res);
  beast::error_code ec;
  stream.socket().shutdown(tcp::socket::shutdown_both, ec);
  return HttpReply{static_cast<int>(res.result_int()), res.body()};
}

std::string RawExchange(uint16_t port, const std::string& bytes) {
  asio::io_context io;
  tcp::socket socket(io);
  socket.connect(tcp::endpoint(asio::ip::address_v4::loopback(), port));
  asio::write(socket, asio::buffer(bytes));
  // Ends only the sending side: the server sees the end of input while its answer can still be
  // read.
  socket.shutdown(tcp::socket::shutdown_send);
  std::string out;
  char buf[4096];
  boost::system::error_code ec;
  for (;;) {
    size_t n = socket.read_some(asio::buffer(buf), ec);
    out.append(buf, n);
    if (ec) break;
  }
  return out;
}

// The mutex guards what both threads share: log, taken and closed. The outbox, writing and buffer
// are used on the io thread alone once it runs, which is why sends are posted to it.
struct Channels::Impl {
  asio::io_context io;
  websocket::stream<beast::tcp_stream> ws{io};
  std::thread thread;
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<Frame> log;
  // One flag per log entry, pushed under the same lock. Entries are never erased, so the indexes
  // stay paired.
  std::vector<bool> taken;
  std::deque<std::string> outbox;
  bool writing = false, closed = false;
  beast::flat_buffer buffer;

  // Each completed read starts the next. An error ends the chain, marks the channel closed and
  // wakes the waiters, so they don't sit out their full time.
  void ReadNext() {
    ws.async_read(buffer, [this](beast::error_code ec, size_t) {
      if (ec) {
        std::lock_guard lock(mutex);
        closed = true;
        changed.notify_all();
        return;
      }
      std::string text = beast::buffers_to_string(buffer.data());
      // Reads append to the buffer, so without this the next message would begin with the current
      // one.
      buffer.consume(buffer.size());
      Frame f;
      f.text = text;
      boost::system::error_code pec;
      auto v = json::parse(text, pec);
      // A message is [joinRef, ref, topic, event, payload]; anything else is logged with its text
      // alone.
      if (!pec && v.is_array() && v.as_array().size() == 5) {
        auto& a = v.as_array();
        f.joinRef = a[0];
        f.ref = a[1];
        f.topic = a[2].is_string() ? std::string(a[2].as_string()) : "";
        f.event = a[3].is_string() ? std::string(a[3].as_string()) : "";
        f.payload = a[4];
      }
      {
        std::lock_guard lock(mutex);
        log.push_back(std::move(f));
        taken.push_back(false);
      }
      changed.notify_all();
      ReadNext();
    });
  }

  // A websocket stream allows one write at a time. The message stays at the front of the deque
  // until its write completes, because the write uses its memory; pushing at the back doesn't move
  // it.
  void WriteNext() {
    if (outbox.empty() || closed) {
      writing = false;
      return;
    }
    writing = true;
    ws.async_write(asio::buffer(outbox.front()), [this](beast::error_code ec, size_t) {
      outbox.pop_front();
      if (ec) {
        writing = false;
        return;
      }
      WriteNext();
    });
  }
};

Channels::Channels(uint16_t port, const std::string& token) : impl_(std::make_unique<Impl>()) {
  beast::get_lowest_layer(impl_->ws).connect(tcp::endpoint(asio::ip::address_v4::loopback(), port));
  beast::error_code ec;
  impl_->ws.handshake("127.0.0.1", "/socket/websocket?vsn=2.0.0&token=" + token, ec);
  if (ec) return;
  ok_ = true;
  // The first read is queued before the thread starts, since run returns at once when there is no
  // work.
  impl_->ReadNext();
  impl_->thread = std::thread([this] { impl_->io.run(); });
}

// Closing the socket fails the pending read, which lets run finish and the join return. After a
// refused handshake there is no thread to stop.
Channels::~Channels() {
  if (impl_->thread.joinable()) {
    asio::post(impl_->io, [this] {
      beast::error_code ec;
      beast::get_lowest_layer(impl_->ws).socket().close(ec);
    });
    impl_->thread.join();
  }
}

void Channels::SendRaw(const std::string& text) {
  asio::post(impl_->io, [this, text] {
    impl_->outbox.push_back(text);
    if (!impl_->writing) impl_->WriteNext();
  });
}

// The payload is pasted in as it is, so it must already be JSON. A first push of phx_join to topic
// t sends ["1","1","t","phx_join",{}]; other events carry an empty string as joinRef.
std::string Channels::Push(const std::string& topic, const std::string& event, const std::string& payload) {
  std::string ref = std::to_string(++ref_);
  std::string joinRef = event == "phx_join" ? ref : "";
  SendRaw("[" + json::serialize(json::value(joinRef)) + "," + json::serialize(json::value(ref)) + "," +
          json::serialize(json::value(topic)) + "," + json::serialize(json::value(event)) + "," + payload +
          "]");
  return ref;
}

std::optional<Frame> Channels::Reply(const std::string& ref, std::chrono::milliseconds wait) {
  return Take(
      [&](const Frame& f) { return f.event == "phx_reply" && f.ref.is_string() && f.ref.as_string() == ref; },
      wait);
}

std::optional<Frame> Channels::Join(const std::string& topic, std::chrono::milliseconds wait) {
  return Reply(Push(topic, "phx_join"), wait);
}

// The predicate runs with the mutex held, so it must not call All or Take. The deadline is fixed
// at the start, so unrelated messages don't lengthen the wait.
std::optional<Frame> Channels::Take(const std::function<bool(const Frame&)>& match,
                                    std::chrono::milliseconds wait) {
  auto deadline = std::chrono::steady_clock::now() + wait;
  std::unique_lock lock(impl_->mutex);
  for (;;) {
    for (size_t i = 0; i < impl_->log.size(); ++i) {
      if (!impl_->taken[i] && match(impl_->log[i])) {
        impl_->taken[i] = true;
        return impl_->log[i];
      }
    }
    // Checked after the scan, so messages that came before the close are still found.
    if (impl_->closed) return std::nullopt;
    if (impl_->changed.wait_until(lock, deadline) == std::cv_status::timeout) {
      for (size_t i = 0; i < impl_->log.size(); ++i) {
        if (!impl_->taken[i] && match(impl_->log[i])) {
          impl_->taken[i] = true;
          return impl_->log[i];
        }
      }
      return std::nullopt;
    }
  }
}

std::vector<Frame> Channels::All() {
  std::lock_guard lock(impl_->mutex);
  return impl_->log;
}

void Channels::Close() {
  asio::post(impl_->io,
             [this] { impl_->ws.async_close(websocket::close_code::normal, [](beast::error_code) {}); });
}

namespace {
bool Is(const json::value& v, const std::string& s) { return v.is_string() && v.as_string() == s; }
}  // namespace

// A payload of another shape gives an empty list, and entries that aren't arrays are skipped.
std::vector<json::array> Events(const Frame& f) {
  std::vector<json::array> out;
  if (!f.payload.is_object()) return out;
  auto* events = f.payload.as_object().if_contains("events");
  if (!events || !events->is_array()) return out;
  for (const auto& e : events->as_array()) {
    if (e.is_array()) out.push_back(e.as_array());
  }
  return out;
}

bool HasEvent(const Frame& f, const std::string& ctx, const std::string& type, const std::string& name) {
  for (const auto& e : Events(f)) {
    if (e.size() == 5 && Is(e[1], ctx) && Is(e[2], type) && Is(e[3], name)) return true;
  }
  return false;
}

// Takes the first match whose body is an object; an empty result can mean no such match or an
// empty body.
json::object EventBody(const Frame& f, const std::string& ctx, const std::string& type,
                       const std::string& name) {
  for (const auto& e : Events(f)) {
    if (e.size() == 5 && Is(e[1], ctx) && Is(e[2], type) && Is(e[3], name) && e[4].is_object()) {
      return e[4].as_object();
    }
  }
  return {};
}

}  // namespace pftest
