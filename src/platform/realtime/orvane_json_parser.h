#pragma once
// Cuts tick and state payloads into flat records with a hand-written character scan; bodies stay raw JSON for
// the receiver that handles them. Strings are copied whole with their quotes and escapes and never inspected,
// so brackets, commas, colons and blanks inside them change nothing. Main thread only: the scan reuses one
// buffer.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/realtime/game_state.h"

namespace Orvane::Realtime {

// An event whose first element is not a decimal integer; the whole payload is refused.
class TickFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class OrvaneJsonParser {
 public:
  // The events of a tick, action or presence payload: an object whose last member is the array of events.
  // Empty when the payload does not have that shape; throws TickFormatError for a bad time stamp.
  static std::optional<std::vector<RawEvent>> RawEventsFromJson(std::string_view payload);
  // The rows of the first array of a state payload (the entity list). Empty when there is no array.
  static std::vector<RawEntity> RawEntitiesFromJson(std::string_view payload);

  // Second stages, given the cleaned text of one array.
  static std::optional<std::vector<RawEvent>> ParseEventArray(std::string_view array);
  static std::vector<RawEntity> ParseEntityArray(std::string_view array);

  // The top-level elements of one array or object text, outer brackets included in the input; at depth zero
  // both commas and colons separate. The views point into `text`.
  static std::vector<std::string_view> Split(std::string_view text);
};

}  // namespace Orvane::Realtime
