/*
 * Spoils HTTP replies and puts broken frames before good ones on the realtime socket, as a list of
 * faults directs. Both sides ask FaultPlan::KindFor: Apply for each request path, and GarbageLink,
 * which FaultyRealtime wraps around a socket on opening, for the name "socket". The fixed faults
 * don't change after construction and are read without the lock; the mutex guards what Reload
 * keeps from the fault file.
 */
#include "server/faults/faults.h"

#include <spdlog/spdlog.h>

#include <cstdint>
#include <fstream>

#include "server/core/json.h"

namespace pfserver {
namespace {

// What the start-up probe of the tools asks; no fault pattern hides it.
constexpr std::string_view kProbePath = "/api/v1/server";

bool KnownKind(const std::string& kind) {
  return kind == "html" || kind == "empty" || kind == "truncated" || kind == "wrongtype" || kind == "garbage";
}

bool Matches(const Fault& fault, const std::string& path) {
  // Patterns are for REST paths; the socket is named as such.
  if (fault.path.ends_with('*')) {
    std::string_view prefix(fault.path.data(), fault.path.size() - 1);
    return path.starts_with('/') && path.starts_with(prefix) && path != kProbePath;
  }
  // An exact fault has no exception for the probe path.
  return fault.path == path;
}

const std::string* Find(const std::vector<Fault>& faults, const std::string& path) {
  // The first match wins. The pointer leads into the list, so it holds only until the list
  // changes.
  for (const auto& f : faults)
    if (Matches(f, path)) return &f.kind;
  return nullptr;
}

// A link whose every frame is preceded by one of garbage.
class GarbageLink final : public SocketLink {
 public:
  GarbageLink(std::shared_ptr<SocketLink> inner, FaultPlan& plan) : inner_(std::move(inner)), plan_(plan) {}
  void Send(std::string text) override {
    // The plan is asked at every frame, so a change in the fault file reaches sockets already
    // open. The turn moves on only when garbage is sent.
    if (plan_.KindFor("socket") == "garbage") inner_->Send(GarbageFrame(text, turn_++));
    inner_->Send(std::move(text));
  }
  void Close() override { inner_->Close(); }

 private:
  std::shared_ptr<SocketLink> inner_;
  FaultPlan& plan_;
  unsigned turn_ = 0;
};

// A value of another JSON kind than `v`, every field of an object turned over in the same way.
json::value Turned(const json::value& v) {
  // A string becomes its length, an array or a scalar becomes text, and an object keeps its keys:
  // {"id": "abc", "n": 5} turns into {"id": 3, "n": "value"}.
  if (v.is_string()) return json::value(static_cast<int64_t>(v.as_string().size()));
  if (v.is_object()) {
    json::object out;
    for (const auto& [key, field] : v.as_object()) out[key] = Turned(field);
    return out;
  }
  if (v.is_array()) return json::value("list");
  return json::value("value");
}

}  // namespace

std::optional<Fault> ParseFault(const std::string& text, std::string& error) {
  // Splitting at the last equals sign lets a path contain one: "/a=b=html" is the path "/a=b" with
  // the kind "html".
  auto eq = text.rfind('=');
  if (eq == std::string::npos || eq == 0 || eq + 1 == text.size()) {
    error = "a fault is PATH=KIND: " + text;
    return std::nullopt;
  }
  Fault f{text.substr(0, eq), text.substr(eq + 1)};
  if (!KnownKind(f.kind)) {
    error = "no fault kind " + f.kind + " (html, empty, truncated, wrongtype, garbage)";
    return std::nullopt;
  }
  // The two tests must agree, so "/x=garbage" and "socket=html" are both refused.
  if ((f.kind == "garbage") != (f.path == "socket")) {
    error = "garbage is the kind of the path \"socket\" only: " + text;
    return std::nullopt;
  }
  return f;
}

FaultPlan::FaultPlan(std::vector<Fault> fixed, std::filesystem::path file)
    : fixed_(std::move(fixed)), file_(std::move(file)) {}

// Call with mutex_ held. It runs on each lookup that the fixed faults don't settle, so the file is
// read only when its time or size differs from the last one seen.
void FaultPlan::Reload() {
  std::error_code ec;
  auto when = std::filesystem::last_write_time(file_, ec);
  std::uintmax_t size = ec ? 0 : std::filesystem::file_size(file_, ec);
  if (ec) {
    // Logged only when faults were in force, or a missing file would log at every lookup.
    if (!fromFile_.empty()) spdlog::info("faults: the fault file is gone, its faults are off");
    fromFile_.clear();
    // Forgetting the old stamp makes a file that returns with the same time and size be read
    // again.
    seen_ = {};
    seenSize_ = 0;
    return;
  }
  if (when == seen_ && size == seenSize_) return;
  seen_ = when;
  seenSize_ = size;
  std::vector<Fault> faults;
  std::ifstream in(file_);
  std::string line;
  while (std::getline(in, line)) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    std::string error;
    if (auto f = ParseFault(line, error)) {
      faults.push_back(*f);
    } else {
      // A bad line costs only itself; the other lines still count.
      spdlog::warn("faults: {}", error);
    }
  }
  fromFile_ = std::move(faults);
  spdlog::info("faults: {} from the fault file", fromFile_.size());
}

std::string FaultPlan::KindFor(const std::string& path) {
  // Fixed faults come first, so the file can't override one for the same path.
  if (const std::string* kind = Find(fixed_, path)) return *kind;
  if (file_.empty()) return {};
  std::lock_guard lock(mutex_);
  Reload();
  const std::string* kind = Find(fromFile_, path);
  // The kind is copied while the lock is held, because a later Reload replaces the list it points
  // into.
  return kind ? *kind : std::string();
}

void FaultPlan::Apply(const HttpRequest& request, HttpResponse& reply) {
  std::string kind = KindFor(request.path);
  if (kind.empty() || kind == "garbage") return;
  spdlog::info("faults: {} {} answers {}", request.method, request.path, kind);
  reply = FaultyReply(kind, reply);
}

HttpResponse FaultyReply(const std::string& kind, const HttpResponse& good) {
  if (kind == "html") {
    return HttpResponse{200,
                        "<!DOCTYPE html><html><head><title>Sign in to the network</title></head>"
                        "<body><h1>Welcome</h1><p>Please accept the terms to continue.</p></body></html>",
                        "text/html"};
  }
  if (kind == "empty") return HttpResponse{200, "", good.contentType};
  if (kind == "truncated")
    return HttpResponse{200, good.body.substr(0, good.body.size() / 2), good.contentType};
  if (kind == "wrongtype") {
    // Any body that isn't a JSON object, unreadable text included, gets "{}".
    auto parsed = json::Parse(good.body);
    bool object = parsed && parsed->is_object();
    return HttpResponse{200, object ? "[]" : "{}", good.contentType};
  }
  return good;
}

std::string GarbageFrame(const std::string& good, unsigned turn) {
  switch (turn % 5) {
    case 0:
      return "this is not a frame";
    case 1:
      return good.substr(0, good.size() / 2);
    case 2:
      return R"({"topic":"phoenix","event":"phx_reply","payload":{}})";
    default:
      // Turns 3 and 4 share the code below.
      break;
  }
  // The good frame's topic and event with a payload the client can't use, and no refs, so that it answers
  // no push.
  auto frame = json::Parse(good);
  // The payload is the fifth element of a frame; text of another shape can't be rebuilt, so an
  // empty array goes out.
  if (!frame || !frame->is_array() || frame->as_array().size() != 5) return "[]";
  const auto& parts = frame->as_array();
  json::array out{nullptr, nullptr, parts[2], parts[3]};
  // Turn 3 sends plain text as the payload, turn 4 the real payload with its fields changed:
  // {"status": "ok"} becomes {"status": 2}.
  out.push_back(turn % 5 == 3 ? json::value("garbage") : Turned(parts[4]));
  return json::Write(out);
}

std::optional<uint64_t> FaultyRealtime::Open(const HttpRequest& upgrade, std::shared_ptr<SocketLink> link) {
  // The wrapper shares ownership of the real link but holds the plan by reference, so the plan
  // must outlive every link.
  return inner_.Open(upgrade, std::make_shared<GarbageLink>(std::move(link), plan_));
}

}  // namespace pfserver
