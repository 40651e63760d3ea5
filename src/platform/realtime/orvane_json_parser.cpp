#include "platform/realtime/orvane_json_parser.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace Orvane::Realtime {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The index of the closing quote of the string literal that opens at `open`; a string that runs to the end of
// the text ends at its last character (also when that is a backslash).
std::size_t StringEnd(std::string_view text, std::size_t open) {
  std::size_t i = open + 1;
  while (i < text.size()) {
    char c = text[i];
    if (c == '\\') {
      i += 2;
      continue;
    }
    if (c == '"') return i;
    ++i;
  }
  return text.size() - 1;
}

// The one scratch buffer of the parser (see the header: main thread only).
std::string& Scratch() {
  static std::string buffer;
  return buffer;
}

// Copies the text from its first "[" outside strings, without white space outside strings. With
// `firstArrayOnly`, stops after the bracket that closes that first array. False when there is no "[".
bool Clean(std::string_view text, bool firstArrayOnly, std::string& out) {
  out.clear();
  bool seen = false;
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') {
      std::size_t end = StringEnd(text, i);
      if (seen) out.append(text.substr(i, end - i + 1));
      i = end;
      continue;
    }
    if (IsBlank(c)) continue;
    if (!seen) {
      if (c == '[') {
        seen = true;
        out += '[';
        depth = 1;
      }
      continue;
    }
    out += c;
    if (firstArrayOnly) {
      if (c == '[') {
        ++depth;
      } else if (c == ']' && --depth == 0) {
        break;
      }
    }
  }
  return seen;
}

bool HasBlank(std::string_view text) { return std::any_of(text.begin(), text.end(), IsBlank); }

// The index of the first "[" outside strings, or npos.
std::size_t FirstArray(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') {
      i = StringEnd(text, i);
    } else if (text[i] == '[') {
      return i;
    }
  }
  return std::string_view::npos;
}

// Calls `part` for each top-level element, as Split; `part` returns false to stop early.
template <class F>
void ForEachPart(std::string_view text, F&& part) {
  std::size_t n = text.size();
  if (n == 2) return;
  if (n < 2) {
    part(std::string_view());
    return;
  }
  std::size_t start = 1;
  std::size_t end = n - 1;
  std::size_t i = 1;
  int depth = 0;
  while (i < end) {
    char c = text[i];
    if (c == '"') {
      i = StringEnd(text, i) + 1;
      continue;
    }
    if ((c == ',' || c == ':') && depth == 0) {
      if (!part(text.substr(start, i - start))) return;
      start = i + 1;
    } else if (c == '[' || c == '{') {
      ++depth;
    } else if (c == ']' || c == '}') {
      --depth;
    }
    ++i;
  }
  std::size_t stop = std::max(i, end);
  part(start <= stop ? text.substr(start, stop - start) : std::string_view());
}

std::string WithoutQuotes(std::string_view text) {
  // The usual case, a plain string literal, in one copy.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"' &&
      !std::memchr(text.data() + 1, '"', text.size() - 2))
    return std::string(text.substr(1, text.size() - 2));
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != '"') out += c;
  return out;
}

// `text` without its quotes, built in place in `out`: no string made and then moved in.
void SetWithoutQuotes(std::optional<std::string>& out, std::string_view text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"' &&
      !std::memchr(text.data() + 1, '"', text.size() - 2)) {
    out.emplace(text.substr(1, text.size() - 2));
    return;
  }
  out = WithoutQuotes(text);
}

std::int64_t ParseAt(std::string_view text) {
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
      (digits.front() == '-' && digits.size() == 1))
    throw TickFormatError("tick event time is not a decimal integer: " + std::string(text.substr(0, 40)));
  return value;
}

void FillEventPart(RawEvent& event, int index, std::string_view part) {
  switch (index) {
    case 0:
      event.At = ParseAt(part);
      break;
    case 1:
      SetWithoutQuotes(event.Ctx, part);
      break;
    case 2:
      SetWithoutQuotes(event.Type, part);
      break;
    case 3:
      SetWithoutQuotes(event.Name, part);
      break;
    case 4:
      event.BodyStr.emplace(part);
      break;
    default:
      break;
  }
}

// One pass over an event array as the server writes it: no blanks outside strings, every element an array.
// Gives the same records as the two-stage cut; false (with `events` to be discarded) for anything else.
bool CutCompactEvents(std::string_view array, std::vector<RawEvent>& events) {
  std::size_t n = array.size();
  if (n < 2 || array.front() != '[' || array.back() != ']') return false;
  std::size_t last = n - 1;
  std::size_t i = 1;
  if (n == 2) return true;
  while (i < last) {
    if (array[i] != '[') return false;
    RawEvent& event = events.emplace_back();
    std::size_t elementStart = i;
    std::size_t partStart = ++i;
    int part = 0;
    int depth = 1;
    for (;;) {
      if (i >= last) return false;
      char c = array[i];
      if (c == '"') {
        i = StringEnd(array, i) + 1;
        continue;
      }
      if (IsBlank(c)) return false;
      if (depth == 1 && (c == ',' || c == ':')) {
        FillEventPart(event, part++, array.substr(partStart, i - partStart));
        partStart = i + 1;
      } else if (c == '[' || c == '{') {
        ++depth;
      } else if (c == ']' || c == '}') {
        if (--depth == 0) {
          if (i - elementStart > 1) FillEventPart(event, part, array.substr(partStart, i - partStart));
          ++i;
          break;
        }
      }
      ++i;
    }
    if (i == last) break;
    // A comma must be followed by another element; a trailing one leaves an empty element.
    if (array[i] != ',' || ++i == last) return false;
  }
  return true;
}

}  // namespace

std::vector<std::string_view> OrvaneJsonParser::Split(std::string_view text) {
  std::vector<std::string_view> parts;
  ForEachPart(text, [&](std::string_view part) {
    parts.push_back(part);
    return true;
  });
  return parts;
}

std::optional<std::vector<RawEvent>> OrvaneJsonParser::RawEventsFromJson(std::string_view payload) {
  // The server writes compact frames: then the payload itself is the cleaned text, cut in one pass.
  std::size_t open = FirstArray(payload);
  if (open == std::string_view::npos) return std::nullopt;
  std::vector<RawEvent> events;
  events.reserve(8);
  if (CutCompactEvents(payload.substr(open, payload.size() - open - 1), events)) return events;
  if (!HasBlank(payload)) return ParseEventArray(payload.substr(open, payload.size() - open - 1));
  std::string& clean = Scratch();
  if (!Clean(payload, false, clean) || clean.empty()) return std::nullopt;
  clean.pop_back();
  return ParseEventArray(clean);
}

std::optional<std::vector<RawEvent>> OrvaneJsonParser::ParseEventArray(std::string_view array) {
  if (array.empty() || array.front() != '[' || array.back() != ']') return std::nullopt;
  std::vector<RawEvent> events;
  events.reserve(8);
  ForEachPart(array, [&](std::string_view element) {
    RawEvent& event = events.emplace_back();
    int index = 0;
    ForEachPart(element, [&](std::string_view part) {
      switch (index++) {
        case 0:
          event.At = ParseAt(part);
          return true;
        case 1:
          event.Ctx = WithoutQuotes(part);
          return true;
        case 2:
          event.Type = WithoutQuotes(part);
          return true;
        case 3:
          event.Name = WithoutQuotes(part);
          return true;
        default:
          event.BodyStr = std::string(part);
          return false;
      }
    });
    return true;
  });
  return events;
}

std::vector<RawEntity> OrvaneJsonParser::RawEntitiesFromJson(std::string_view payload) {
  std::string& clean = Scratch();
  if (!Clean(payload, true, clean)) return {};
  return ParseEntityArray(clean);
}

std::vector<RawEntity> OrvaneJsonParser::ParseEntityArray(std::string_view array) {
  std::vector<RawEntity> rows;
  ForEachPart(array, [&](std::string_view row) {
    RawEntity& entity = rows.emplace_back();
    int index = 0;
    ForEachPart(row, [&](std::string_view part) {
      switch (index++) {
        case 0:
          entity.Id = WithoutQuotes(part);
          return true;
        case 1:
          entity.Parent = WithoutQuotes(part);
          return true;
        case 2:
          entity.Type = WithoutQuotes(part);
          return true;
        default:
          entity.DataStr = std::string(part);
          return false;
      }
    });
    return true;
  });
  return rows;
}

}  // namespace Orvane::Realtime
