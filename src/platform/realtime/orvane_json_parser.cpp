#include "platform/realtime/orvane_json_parser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "engine/core/json_scan.h"

namespace Orvane::Realtime {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

using engine::json_scan::NextQuoteOrEscape;

// The index of the closing quote of the string literal that opens at `open`; a string that runs to the end of
// the text ends at its last character (also when that is a backslash).
std::size_t StringEnd(std::string_view text, std::size_t open) {
  std::size_t i = open + 1;
  for (;;) {
    i = NextQuoteOrEscape(text.data(), i, text.size());
    if (i >= text.size()) return text.size() - 1;
    if (text[i] == '"') return i;
    i += 2;
  }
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

// What the scan of a body stops at; everything else is copied as it stands.
enum : unsigned char { kPlain, kQuote, kOpen, kClose, kBlank };

constexpr auto kBodyClass = [] {
  std::array<unsigned char, 256> table{};
  table['"'] = kQuote;
  table['['] = table['{'] = kOpen;
  table[']'] = table['}'] = kClose;
  for (char c : {' ', '\t', '\n', '\r', '\v', '\f'}) table[static_cast<unsigned char>(c)] = kBlank;
  return table;
}();

// The index of the bracket that closes the value whose opening bracket is at `open`, scanning no further than
// `last`; npos when it does not close before `last` or holds a blank outside strings.
std::size_t ValueEnd(const char* text, std::size_t open, std::size_t last) {
  int depth = 1;
  bool inString = false;
  std::size_t i = open + 1;
  // 64 characters at a time while they hold no backslash: the strings' extent follows from the quotes alone.
  for (; i + 64 <= last; i += 64) {
    engine::json_scan::Block w(text + i);
    if (w.escapes) break;
    std::uint64_t inside = engine::json_scan::PrefixXor(w.quotes) ^ (inString ? ~std::uint64_t(0) : 0);
    inString = inside >> 63;
    std::uint64_t outside = ~inside & ~w.quotes;
    std::uint64_t blanks = w.blanks & outside;
    std::uint64_t brackets =
        (w.opens | w.closes) & outside & (blanks ? (blanks & -blanks) - 1 : ~std::uint64_t(0));
    for (; brackets; brackets &= brackets - 1) {
      int at = __builtin_ctzll(brackets);
      if (!(w.closes >> at & 1)) {
        ++depth;
      } else if (--depth == 0) {
        return i + static_cast<std::size_t>(at);
      }
    }
    if (blanks) return std::string_view::npos;
  }
  for (; i < last; ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (kBodyClass[static_cast<unsigned char>(c)]) {
      case kQuote:
        inString = true;
        break;
      case kOpen:
        ++depth;
        break;
      case kClose:
        if (--depth == 0) return i;
        break;
      case kBlank:
        return std::string_view::npos;
      default:
        break;
    }
  }
  return std::string_view::npos;
}

// The event that opens at `open` when it has the shape the server writes, `[at,"ctx","type","name",body]`
// with a decimal time, strings without quotes or escapes inside and a body that is an object or array
// followed by the event's "]"; the index after that "]". Filled exactly as the general cut would fill it.
// npos, with `event` to be discarded, for any other shape.
std::size_t CutPlainEvent(std::string_view array, std::size_t open, std::size_t last, RawEvent& event) {
  const char* text = array.data();
  std::size_t i = open + 1;
  std::size_t digits = i;
  while (i < last && ((text[i] >= '0' && text[i] <= '9') || text[i] == '-' || text[i] == '+')) ++i;
  if (i == digits || i >= last || text[i] != ',') return std::string_view::npos;
  event.At = ParseAt(array.substr(digits, i - digits));
  std::optional<std::string>* strings[] = {&event.Ctx, &event.Type, &event.Name};
  for (auto* field : strings) {
    if (++i >= last || text[i] != '"') return std::string_view::npos;
    std::size_t end = NextQuoteOrEscape(text, i + 1, last);
    if (end + 1 >= last || text[end] != '"' || text[end + 1] != ',') return std::string_view::npos;
    field->emplace(text + i + 1, end - i - 1);
    i = end + 1;
  }
  std::size_t body = ++i;
  if (i >= last || kBodyClass[static_cast<unsigned char>(text[i])] != kOpen) return std::string_view::npos;
  std::size_t end = ValueEnd(text, body, last);
  if (end == std::string_view::npos || end + 1 >= last || text[end + 1] != ']') return std::string_view::npos;
  event.BodyStr.emplace(text + body, end + 1 - body);
  return end + 2;
}

// The event that opens at `open`, in any shape without blanks outside strings; the index after its closing
// bracket, or npos (with `event` to be discarded) when it has a blank or does not close before `last`.
std::size_t CutEvent(std::string_view array, std::size_t open, std::size_t last, RawEvent& event) {
  std::size_t i = open;
  std::size_t partStart = ++i;
  int part = 0;
  int depth = 1;
  for (;;) {
    if (i >= last) return std::string_view::npos;
    char c = array[i];
    if (c == '"') {
      i = StringEnd(array, i) + 1;
      continue;
    }
    if (IsBlank(c)) return std::string_view::npos;
    if (depth == 1 && (c == ',' || c == ':')) {
      FillEventPart(event, part++, array.substr(partStart, i - partStart));
      partStart = i + 1;
    } else if (c == '[' || c == '{') {
      ++depth;
    } else if (c == ']' || c == '}') {
      if (--depth == 0) {
        if (i - open > 1) FillEventPart(event, part, array.substr(partStart, i - partStart));
        return i + 1;
      }
    }
    ++i;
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
    if (std::size_t next = CutPlainEvent(array, i, last, event); next != std::string_view::npos) {
      i = next;
    } else {
      event = RawEvent();
      i = CutEvent(array, i, last, event);
      if (i == std::string_view::npos) return false;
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
