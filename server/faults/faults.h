#pragma once
// Fault switches for testing the game against a server that misbehaves. Off unless asked for; a plain run
// never builds any of this.
//
// A fault is "PATH=KIND". PATH is a request path as the client sends it ("/api/v1/users/me"), matched
// exactly, or ending in "*" to match every path that starts with what comes before it ("*" alone matches
// every REST path); KIND says what that route answers instead of its own reply:
//   html       a 200 page of HTML, as a captive portal or a proxy would send
//   empty      a 200 with an empty body
//   truncated  the route's own reply cut in half
//   wrongtype  JSON of another kind than the route's reply (an array for an object, an object otherwise)
// The path "socket" with the kind "garbage" puts a malformed frame before every frame the realtime
// socket sends.
//
// Faults come from --fault flags and from a fault file, one fault a line, read again whenever it changes
// so that a test can switch faults on and off while the server runs. An empty or missing file adds none.
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/http/http_server.h"

namespace pfserver {

class Router;

struct Fault {
  std::string path;
  std::string kind;
};

// Parses "PATH=KIND"; nullopt (with `error` set) for anything else.
std::optional<Fault> ParseFault(const std::string& text, std::string& error);

class FaultPlan {
 public:
  FaultPlan(std::vector<Fault> fixed, std::filesystem::path file);

  bool Empty() const { return fixed_.empty() && file_.empty(); }
  // The kind of fault for that path, or empty for none.
  std::string KindFor(const std::string& path);
  // What the route answers instead of `reply`, when a fault applies.
  void Apply(const HttpRequest& request, HttpResponse& reply);

 private:
  void Reload();

  std::vector<Fault> fixed_;
  std::filesystem::path file_;
  std::mutex mutex_;
  std::vector<Fault> fromFile_;
  std::filesystem::file_time_type seen_{};
  std::uintmax_t seenSize_ = 0;
};

// The reply the kind gives for a route whose own reply is `good`.
HttpResponse FaultyReply(const std::string& kind, const HttpResponse& good);

// The frames sent before `good` on a socket that carries garbage, turn by turn: text that is no frame, the
// frame cut short, an object, a frame of the same topic and event whose payload is of another type.
std::string GarbageFrame(const std::string& good, unsigned turn);

// Stands between the realtime hub and the sockets, so that frames to the client can carry garbage.
class FaultyRealtime final : public RealtimeEndpoint {
 public:
  FaultyRealtime(RealtimeEndpoint& inner, FaultPlan& plan) : inner_(inner), plan_(plan) {}
  std::optional<uint64_t> Open(const HttpRequest& upgrade, std::shared_ptr<SocketLink> link) override;
  void Message(uint64_t connection, std::string_view text) override { inner_.Message(connection, text); }
  void Closed(uint64_t connection) override { inner_.Closed(connection); }

 private:
  RealtimeEndpoint& inner_;
  FaultPlan& plan_;
};

}  // namespace pfserver
