#pragma once
// A tiny HTTP client and a tiny channels client for the server's tests, over real loopback sockets.
// The channels client reads on a thread of its own; tests wait for what they need with a deadline.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <boost/json.hpp>

namespace pftest {

namespace json = boost::json;

struct HttpReply {
  int status = 0;
  std::string body;
  json::value Json() const;
};

HttpReply Http(uint16_t port, const std::string& method, const std::string& target,
               const std::string& body = "", const std::string& token = "");
// Writes raw bytes and returns whatever comes back: for requests no well-behaved client would send.
std::string RawExchange(uint16_t port, const std::string& bytes);

struct Frame {
  json::value joinRef, ref;
  std::string topic, event, text;
  json::value payload;
};

class Channels {
 public:
  // Opens /socket/websocket?vsn=2.0.0&token=...; `ok` false when the server refused.
  Channels(uint16_t port, const std::string& token);
  ~Channels();
  bool ok() const { return ok_; }

  std::string Push(const std::string& topic, const std::string& event, const std::string& payload = "{}");
  // The reply to a push, by its ref.
  std::optional<Frame> Reply(const std::string& ref,
                             std::chrono::milliseconds wait = std::chrono::seconds(10));
  std::optional<Frame> Join(const std::string& topic,
                            std::chrono::milliseconds wait = std::chrono::seconds(10));
  // The first message so far or within the time, from the start of the log, that matches and that no
  // earlier Take returned.
  std::optional<Frame> Take(const std::function<bool(const Frame&)>& match,
                            std::chrono::milliseconds wait = std::chrono::seconds(20));
  std::vector<Frame> All();
  void SendRaw(const std::string& text);
  void Close();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool ok_ = false;
  int ref_ = 0;
};

// Every event of a tick payload: [at, ctx, type, name, body].
std::vector<json::array> Events(const Frame& f);
bool HasEvent(const Frame& f, const std::string& ctx, const std::string& type, const std::string& name);
json::object EventBody(const Frame& f, const std::string& ctx, const std::string& type,
                       const std::string& name);

}  // namespace pftest
