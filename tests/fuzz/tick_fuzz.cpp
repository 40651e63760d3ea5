// Any text as a tick, action or state payload: events, entity rows and the state record, or a clean refusal.
// A compact payload is also cut by the plain two-stage procedure, and both must agree.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/json/codec.h"
#include "platform/realtime/orvane_json_parser.h"

namespace {

using Orvane::Realtime::OrvaneJsonParser;
using Orvane::Realtime::RawEvent;
using Orvane::Realtime::TickFormatError;

std::optional<std::vector<RawEvent>> Events(std::string_view text, bool& failed) {
  try {
    return OrvaneJsonParser::RawEventsFromJson(text);
  } catch (const TickFormatError&) {
    failed = true;
    return std::nullopt;
  }
}

// The payload's event array as the two-stage cut sees it, for a payload without blanks.
std::optional<std::vector<RawEvent>> TwoStage(std::string_view text, bool& failed) {
  for (char c : text)
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') return std::nullopt;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') {
      std::size_t j = i + 1;
      while (j < text.size() && text[j] != '"') j += text[j] == '\\' ? 2 : 1;
      i = j < text.size() ? j : text.size() - 1;
    } else if (text[i] == '[') {
      try {
        return OrvaneJsonParser::ParseEventArray(text.substr(i, text.size() - i - 1));
      } catch (const TickFormatError&) {
        failed = true;
        return std::nullopt;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  bool failed = false;
  auto events = Events(text, failed);
  bool compact = true;
  for (char c : text)
    compact = compact && c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f';
  // On malformed text the two procedures may refuse at different points; on well-formed JSON they must agree.
  if (compact && engine::json::IsValidJson(text)) {
    bool plainFailed = false;
    auto plain = TwoStage(text, plainFailed);
    if (failed != plainFailed || (!failed && events != plain)) std::abort();
  }
  (void)OrvaneJsonParser::RawEntitiesFromJson(text);
  (void)OrvaneJsonParser::Split(text);
  try {
    (void)engine::json::FromJson<Orvane::Realtime::GameStateMessage>(text);
  } catch (const engine::json::JsonError&) {
  }
  return 0;
}
