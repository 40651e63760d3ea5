/*
 * Turns incoming frames into Response records and builds outgoing frames, by plain text search and
 * concatenation. Parse takes the first four elements one by one; a null ref marks a server push,
 * whose body is kept whole, while the body of other frames goes to ParseReply, which finds status
 * and payload by matching exact text. The cutting relies on those four elements holding no comma
 * of their own, which IsFrameSafe can check for a text before it is sent.
 */
#include "platform/phoenix/response.h"

#include <array>
#include <cctype>

#include "engine/json/codec.h"

namespace Orvane::Phoenix {
namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// Trimmed, with every double quote removed.
std::string Element(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : Trim(text))
    if (c != '"') out += c;
  return out;
}

// The quotes are already gone when the text is compared, so null and "null" both come back as
// absent.
std::optional<std::string> NullableElement(std::string_view text) {
  std::string value = Element(text);
  if (value == "null") return std::nullopt;
  return value;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

// The reply body {"response":<value>,"status":<status>}; false when it can't be cut.
bool ParseReply(std::string_view body, Response& out) {
  if (StartsWith(body, "{\"response\"")) {
    // In {"response":{"x":1},"status":"ok"} the search from 1 skips the outer brace and finds the
    // inner one at 12; the last brace is at 33 and the one before it at 18, so the payload is the
    // seven characters {"x":1}.
    std::size_t open = body.find('{', 1);
    std::size_t last = body.rfind('}');
    if (open == std::string_view::npos || last == std::string_view::npos || last == 0) return false;
    std::size_t secondLast = body.rfind('}', last - 1);
    if (secondLast == std::string_view::npos || secondLast < open) return false;
    out.Payload = std::string(Trim(body.substr(open, secondLast - open + 1)));
    // The match is on exact bytes, without blanks. With another ending Status stays absent, and
    // Push::MatchReceive then runs no hooks.
    if (EndsWith(body, ",\"status\":\"ok\"}")) {
      out.Status = std::string(Response::OK);
    } else if (EndsWith(body, ",\"status\":\"error\"}")) {
      out.Status = std::string(Response::ERROR);
    }
    if (EndsWith(body, ",\"status\":\"timeout\"}")) out.Status = std::string(Response::TIMEOUT);
    return true;
  }
  if (StartsWith(body, "{\"status\":\"ok\"")) {
    out.Status = std::string(Response::OK);
  } else if (StartsWith(body, "{\"status\":\"error\"")) {
    out.Status = std::string(Response::ERROR);
  }
  if (StartsWith(body, "{\"status\":\"timeout\"")) out.Status = std::string(Response::TIMEOUT);
  // Only the server's close and error notices have this shape; nothing reads their payload.
  out.Payload = std::string(body);
  return true;
}

}  // namespace

Response Response::TimeoutResponse() {
  Response r;
  r.Payload = "{}";
  r.Status = std::string(TIMEOUT);
  return r;
}

Response Response::OkResponse(std::string id) {
  Response r;
  // The id is stored as the event name; RequestId stays absent.
  r.Event = std::move(id);
  r.Payload = "{}";
  r.Status = std::string(OK);
  return r;
}

std::optional<Response> Response::Parse(std::string_view frame) {
  Response out;
  if (frame.empty()) return out;
  std::array<std::size_t, 4> commas{};
  // The search starts behind the opening bracket. In ["1","4","room:a","phx_reply",{}] the commas
  // are found at 4, 8, 17 and 29; commas inside the payload come later and are not searched for.
  std::size_t from = 1;
  for (std::size_t& comma : commas) {
    comma = frame.find(',', from);
    if (comma == std::string_view::npos) return std::nullopt;
    from = comma + 1;
  }
  out.ChannelId = NullableElement(frame.substr(1, commas[0] - 1));
  out.RequestId = NullableElement(frame.substr(commas[0] + 1, commas[1] - commas[0] - 1));
  out.ServerPush = !out.RequestId.has_value();
  out.Topic = Element(frame.substr(commas[1] + 1, commas[2] - commas[1] - 1));
  out.Event = Element(frame.substr(commas[2] + 1, commas[3] - commas[2] - 1));
  std::size_t close = frame.rfind(']');
  // Without a closing bracket after the fourth comma the record keeps its first four elements,
  // with an empty Payload and no Status.
  if (close == std::string_view::npos || close < commas[3]) return out;
  std::string_view body = Trim(frame.substr(commas[3] + 1, close - commas[3] - 1));
  if (out.ServerPush) {
    out.Payload = std::string(body);
    return out;
  }
  if (!ParseReply(body, out)) return std::nullopt;
  return out;
}

bool IsLifecycleEvent(std::string_view event) {
  return event == PHX_CLOSE || event == PHX_ERROR || event == PHX_JOIN || event == PHX_REPLY ||
         event == PHX_LEAVE;
}

std::string WritePushFrame(std::string_view joinRef, std::string_view ref, std::string_view topic,
                           std::string_view event, std::string_view payload) {
  std::string frame = "[";
  frame += engine::json::QuoteJsonString(joinRef);
  frame += ',';
  frame += engine::json::QuoteJsonString(ref);
  frame += ',';
  frame += engine::json::QuoteJsonString(topic);
  frame += ',';
  frame += engine::json::QuoteJsonString(event);
  frame += ',';
  // A push without payload arrives here as empty text; the frame still needs a fifth element to be
  // valid JSON.
  frame += payload.empty() ? std::string_view("{}") : payload;
  frame += ']';
  return frame;
}

std::string WriteHeartbeatFrame(std::string_view ref) {
  return "[null," + engine::json::QuoteJsonString(ref) + ",\"phoenix\",\"heartbeat\",{}]";
}

// Element strips quotes but undoes no escapes, and Parse cuts at commas even inside quotes: a
// topic "a,b" would end at "a" and shift the event and payload by one element.
bool IsFrameSafe(std::string_view text) {
  for (char c : text)
    if (c == '"' || c == '\\' || c == ',' || static_cast<unsigned char>(c) < 0x20) return false;
  return true;
}

}  // namespace Orvane::Phoenix
