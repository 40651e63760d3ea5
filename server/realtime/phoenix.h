#pragma once
// Channel frames: JSON arrays [join_ref, ref, topic, event, payload] in both directions. Replies are
// {"response":...,"status":...} with "status" last, because the client cuts the status off the end.
#include <optional>
#include <string>
#include <string_view>

#include "server/core/json.h"

namespace pfserver::phoenix {

struct Frame {
  std::optional<std::string> joinRef, ref;
  std::string topic, event;
  json::value payload;
};

// A frame the client sent, or nothing when the text is not one.
std::optional<Frame> Parse(std::string_view text);

// A message the server sends by itself: its ref is null.
std::string Push(const std::optional<std::string>& joinRef, std::string_view topic, std::string_view event,
                 std::string_view payloadJson);
std::string Reply(const std::optional<std::string>& joinRef, const std::optional<std::string>& ref,
                  std::string_view topic, std::string_view status, std::string_view responseJson);

}  // namespace pfserver::phoenix
