/*
 * Turns the text of a channel frame into a Frame and builds the text of outgoing frames. Parse
 * checks the shape and the sizes and gives nothing at the first breach, so a caller never sees a
 * half-read frame. Push and Reply quote topic, event and status through the JSON writer but splice
 * the payload in as text. No state is kept between calls.
 */
#include "server/realtime/phoenix.h"

namespace pfserver::phoenix {
namespace {

// A null ref and a ref of a wrong type both return nullopt; only ok tells them apart. An integer
// becomes its decimal text, so 7 and "7" read alike and Quoted writes both back as "7".
std::optional<std::string> RefText(const json::value& v, bool& ok) {
  if (v.is_null()) return std::nullopt;
  if (v.is_string()) {
    std::string s(v.as_string());
    if (s.size() > 64) ok = false;
    return s;
  }
  if (v.is_int64()) return std::to_string(v.as_int64());
  ok = false;
  return std::nullopt;
}

std::string Quoted(const std::optional<std::string>& s) { return s ? json::Write(json::value(*s)) : "null"; }

}  // namespace

std::optional<Frame> Parse(std::string_view text) {
  auto v = json::Parse(text);
  if (!v || !v->is_array()) return std::nullopt;
  const auto& a = v->as_array();
  if (a.size() != 5 || !a[2].is_string() || !a[3].is_string()) return std::nullopt;
  bool ok = true;
  Frame f;
  f.joinRef = RefText(a[0], ok);
  f.ref = RefText(a[1], ok);
  f.topic = std::string(a[2].as_string());
  f.event = std::string(a[3].as_string());
  f.payload = a[4];
  if (!ok || f.topic.empty() || f.topic.size() > 200 || f.event.empty() || f.event.size() > 64)
    return std::nullopt;
  return f;
}

std::string Push(const std::optional<std::string>& joinRef, std::string_view topic, std::string_view event,
                 std::string_view payloadJson) {
  std::string out = "[" + Quoted(joinRef) + ",null," + json::Write(json::value(topic)) + "," +
                    json::Write(json::value(event)) + ",";
  // The payload is appended unescaped, so it must already be one complete JSON value.
  out += payloadJson;
  out += "]";
  return out;
}

std::string Reply(const std::optional<std::string>& joinRef, const std::optional<std::string>& ref,
                  std::string_view topic, std::string_view status, std::string_view responseJson) {
  std::string out = "[" + Quoted(joinRef) + "," + Quoted(ref) + "," + json::Write(json::value(topic)) +
                    ",\"phx_reply\",{\"response\":";
  out += responseJson;
  out += ",\"status\":";
  out += json::Write(json::value(status));
  out += "}]";
  return out;
}

}  // namespace pfserver::phoenix
