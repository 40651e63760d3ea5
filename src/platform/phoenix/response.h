#pragma once
// Channel frames: every message in either direction is one text frame holding a JSON array of five elements
// [join ref, ref, topic, event, payload]. Incoming frames are not run through a JSON parser: they are cut at
// their first four commas and at the frame's last "]", and the payload stays raw JSON text for its receiver.
#include <optional>
#include <string>
#include <string_view>

namespace Orvane::Phoenix {

// The parsed form of one incoming frame, a plain value.
struct Response {
  static constexpr std::string_view OK = "ok";
  static constexpr std::string_view ERROR = "error";
  static constexpr std::string_view TIMEOUT = "timeout";

  // The frame's ref is null: the server sent it by itself.
  bool ServerPush = false;
  // The join ref (element 1); absent when null.
  std::optional<std::string> ChannelId;
  // The ref (element 2); absent when null.
  std::optional<std::string> RequestId;
  std::string Topic;
  std::string Event;
  // Raw JSON: the whole fifth element of a server push, the "response" value of a reply.
  std::string Payload;
  // "ok", "error" or "timeout" for replies; absent otherwise.
  std::optional<std::string> Status;

  // Payload "{}", status "timeout": the outcome of a push that got no answer in time.
  static Response TimeoutResponse();
  static Response OkResponse(std::string id);

  // Cuts a frame. Empty text gives a record with every field absent. A frame that can't be cut (fewer than
  // four commas, a reply body without its inner object) is rejected as a whole: nullopt.
  static std::optional<Response> Parse(std::string_view frame);

  bool operator==(const Response&) const = default;
};

// Reserved event names.
inline constexpr std::string_view PHX_CLOSE = "phx_close";
inline constexpr std::string_view PHX_ERROR = "phx_error";
inline constexpr std::string_view PHX_JOIN = "phx_join";
inline constexpr std::string_view PHX_REPLY = "phx_reply";
inline constexpr std::string_view PHX_LEAVE = "phx_leave";
inline constexpr std::string_view HEARTBEAT = "heartbeat";
inline constexpr std::string_view PHOENIX_TOPIC = "phoenix";
inline constexpr std::string_view CHAN_REPLY_PREFIX = "chan_reply_";

// Whether the event is one of phx_close, phx_error, phx_join, phx_reply, phx_leave.
bool IsLifecycleEvent(std::string_view event);

// [<joinRef>,<ref>,<topic>,<event>,<payload>] with no blanks; an empty payload is written as {}. Join ref,
// ref, topic and event are written as JSON strings, escaped, so that a value from outside can't change the
// frame's shape; ordinary values keep their bytes. The payload must be JSON text and goes in unchanged.
std::string WritePushFrame(std::string_view joinRef, std::string_view ref, std::string_view topic,
                           std::string_view event, std::string_view payload);
// [null,"<ref>","phoenix","heartbeat",{}]
std::string WriteHeartbeatFrame(std::string_view ref);

// A text the frame reader can cut back out of an outgoing frame as it went in: no double quote, backslash,
// comma or control character.
bool IsFrameSafe(std::string_view text);

}  // namespace Orvane::Phoenix
