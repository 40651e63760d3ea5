/*
 * Reads and writes JSON directly on text, without building a tree. Incoming text is first checked
 * in full by a Boost parser whose handler ignores everything. After that, the walker and the
 * skipping helpers cut it into views of keys and values, and the decoders turn those views into
 * strings and numbers. These later steps index without bounds checks and rely on the check having
 * passed, so it must come first. The append functions go the other way, each adding one value to
 * the end of a growing string.
 */
#include "engine/json/codec.h"

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/parse.hpp>

#include <charconv>
#include <cmath>

namespace engine::json {
namespace {

// Checks JSON text without building anything.
struct NullHandler {
  using error_code = boost::json::error_code;
  using string_view = boost::json::string_view;
  // -1 converts to the largest size_t, so the handler sets no size limit of its own.
  static constexpr std::size_t max_array_size = -1;
  static constexpr std::size_t max_object_size = -1;
  static constexpr std::size_t max_string_size = -1;
  static constexpr std::size_t max_key_size = -1;
  // Returning true tells the parser to go on, so only its own syntax and depth errors can stop it.
  bool on_document_begin(error_code&) { return true; }
  bool on_document_end(error_code&) { return true; }
  bool on_array_begin(error_code&) { return true; }
  bool on_array_end(std::size_t, error_code&) { return true; }
  bool on_object_begin(error_code&) { return true; }
  bool on_object_end(std::size_t, error_code&) { return true; }
  bool on_string_part(string_view, std::size_t, error_code&) { return true; }
  bool on_string(string_view, std::size_t, error_code&) { return true; }
  bool on_key_part(string_view, std::size_t, error_code&) { return true; }
  bool on_key(string_view, std::size_t, error_code&) { return true; }
  bool on_number_part(string_view, error_code&) { return true; }
  bool on_int64(std::int64_t, string_view, error_code&) { return true; }
  bool on_uint64(std::uint64_t, string_view, error_code&) { return true; }
  bool on_double(double, string_view, error_code&) { return true; }
  bool on_bool(bool, error_code&) { return true; }
  bool on_null(error_code&) { return true; }
  bool on_comment_part(string_view, error_code&) { return true; }
  bool on_comment(string_view, error_code&) { return true; }
};

// Exactly the four blanks JSON allows; std::isspace would accept more and depend on the locale.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Returns an error text, or empty when the text is one JSON value.
std::string Check(std::string_view text) {
  boost::json::parse_options options;
  // Nesting deeper than 64 levels is reported as an error, like bad syntax.
  options.max_depth = 64;
  boost::json::basic_parser<NullHandler> parser(options);
  boost::json::error_code error;
  // The false says that no more input follows, so a value cut short is an error rather than a
  // pause. The parser may stop after the first value, hence the separate look at what is left.
  std::size_t used = parser.write_some(false, text.data(), text.size(), error);
  if (error) return error.message() + " at offset " + std::to_string(used);
  if (!Trim(text.substr(used)).empty()) return "text after the JSON value at offset " + std::to_string(used);
  return {};
}

// The end of the value that starts at `pos` in checked text.
std::size_t SkipValue(std::string_view text, std::size_t pos) {
  char first = text[pos];
  if (first == '"') {
    for (++pos; text[pos] != '"'; ++pos)
      if (text[pos] == '\\') ++pos;
    return pos + 1;
  }
  if (first == '{' || first == '[') {
    // Counts both bracket kinds with one depth, which works because checked text pairs them
    // correctly.
    int depth = 0;
    for (; pos < text.size(); ++pos) {
      char c = text[pos];
      if (c == '"') {
        // Strings are jumped over whole so that brackets inside them aren't counted. The -1 lands
        // on the closing quote, and the loop's ++pos then moves past it.
        pos = SkipValue(text, pos) - 1;
      } else if (c == '{' || c == '[') {
        ++depth;
      } else if (c == '}' || c == ']') {
        if (--depth == 0) return pos + 1;
      }
    }
    return pos;
  }
  // Numbers, true, false and null run up to a separator, a closing bracket, a blank or the end of
  // the text.
  while (pos < text.size() && text[pos] != ',' && text[pos] != '}' && text[pos] != ']' && !IsBlank(text[pos]))
    ++pos;
  return pos;
}

std::size_t SkipBlanks(std::string_view text, std::size_t pos) {
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  return pos;
}

const char* KindName(detail::Kind kind) {
  switch (kind) {
    case detail::Kind::Object:
      return "an object";
    case detail::Kind::Array:
      return "an array";
    case detail::Kind::String:
      return "a string";
    case detail::Kind::Number:
      return "a number";
    case detail::Kind::Bool:
      return "true or false";
    case detail::Kind::Null:
      return "null";
  }
  return "?";
}

[[noreturn]] void ThrowBadNumber(std::string_view number, const char* why) {
  throw JsonError(std::string(why) + ", found " + std::string(number));
}

}  // namespace

namespace detail {

// The result is a view into the caller's text, so that text must outlive it and every value cut
// from it.
std::string_view CheckDocument(std::string_view text) {
  if (std::string error = Check(text); !error.empty()) throw JsonError("not JSON: " + error);
  return Trim(text);
}

// In checked text the first character settles the kind; what remains for the default is a digit or
// a minus sign. The value must not be empty or start with a blank.
Kind KindOf(std::string_view value) {
  switch (value.front()) {
    case '{':
      return Kind::Object;
    case '[':
      return Kind::Array;
    case '"':
      return Kind::String;
    case 't':
    case 'f':
      return Kind::Bool;
    case 'n':
      return Kind::Null;
    default:
      return Kind::Number;
  }
}

void ThrowMismatch(std::string_view value, const char* expected) {
  throw JsonError(std::string("expected ") + expected + ", found " + KindName(KindOf(value)));
}

// Each call starts at a key or at the closing brace and leaves pos_ at the next one. In {"a": 1}
// the key spans offsets 1 to 4, the colon is at 4, the value is at 6 and pos_ ends at 7, on the
// brace. The key is decoded into a copy, while the value stays a raw view into the text.
bool Walker::NextMember(std::string& key, std::string_view& value) {
  pos_ = SkipBlanks(text_, pos_);
  if (text_[pos_] == '}') return false;
  std::size_t keyEnd = SkipValue(text_, pos_);
  key = DecodeString(text_.substr(pos_, keyEnd - pos_));
  std::size_t start = SkipBlanks(text_, SkipBlanks(text_, keyEnd) + 1);  // past the colon
  std::size_t end = SkipValue(text_, start);
  value = text_.substr(start, end - start);
  pos_ = SkipBlanks(text_, end);
  // The comma is optional here because the last member has none; the next call then finds the
  // closing brace.
  if (text_[pos_] == ',') ++pos_;
  return true;
}

// Works like NextMember without the key; for [] the first call already returns false.
bool Walker::NextElement(std::string_view& value) {
  pos_ = SkipBlanks(text_, pos_);
  if (text_[pos_] == ']') return false;
  std::size_t end = SkipValue(text_, pos_);
  value = text_.substr(pos_, end - pos_);
  pos_ = SkipBlanks(text_, end);
  if (text_[pos_] == ',') ++pos_;
  return true;
}

std::string DecodeString(std::string_view literal) {
  std::string_view inner = literal.substr(1, literal.size() - 2);
  // Without a backslash the characters between the quotes are already the text, so a plain copy
  // does. Otherwise Boost decodes the literal, which it needs with its quotes on.
  if (inner.find('\\') == std::string_view::npos) return std::string(inner);
  return std::string(
      boost::json::parse(boost::json::string_view(literal.data(), literal.size())).as_string());
}

// Tries an exact integer parse first, because a double holds every whole number only up to 2^53:
// 9007199254740993 would come back as 9007199254740992. Only text that isn't a plain integer, or
// doesn't fit 64 bits, goes on to the double.
std::int64_t DecodeSigned(std::string_view number, std::int64_t min, std::int64_t max) {
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc() && end == number.data() + number.size()) {
    if (value < min || value > max) ThrowBadNumber(number, "number out of range");
    return value;
  }
  // 3.0 and 1e2 are whole numbers too.
  double whole = DecodeDouble(number);
  if (whole != std::trunc(whole)) ThrowBadNumber(number, "expected a whole number");
  // The order matters: converting a double outside the int64 range is undefined, so both ends are
  // tested before the cast in the last test. The upper end is written as -min, exactly 2^63,
  // because the int64 maximum itself has no exact double.
  if (whole < static_cast<double>(min) ||
      whole >= -static_cast<double>(std::numeric_limits<std::int64_t>::min()) ||
      static_cast<std::int64_t>(whole) > max)
    ThrowBadNumber(number, "number out of range");
  return static_cast<std::int64_t>(whole);
}

std::uint64_t DecodeUnsigned(std::string_view number, std::uint64_t max) {
  std::uint64_t value = 0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc() && end == number.data() + number.size()) {
    if (value > max) ThrowBadNumber(number, "number out of range");
    return value;
  }
  // A minus sign also ends up here, since from_chars takes none for unsigned types: -0 reads as 0
  // and -1 is refused below.
  double whole = DecodeDouble(number);
  if (whole != std::trunc(whole)) ThrowBadNumber(number, "expected a whole number");
  // 2^64 is the first value that no longer fits, and it must be ruled out before the cast.
  if (whole < 0 || whole >= 18446744073709551616.0 || static_cast<std::uint64_t>(whole) > max)
    ThrowBadNumber(number, "number out of range");
  return static_cast<std::uint64_t>(whole);
}

double DecodeDouble(std::string_view number) {
  double value = 0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // Text such as 1e400, which is valid JSON but too large for a double, throws instead of becoming
  // infinity.
  if (error != std::errc() || end != number.data() + number.size())
    ThrowBadNumber(number, "number out of range");
  return value;
}

// Parses straight to float; going through double would round twice and could land on a
// neighbouring value.
float DecodeFloat(std::string_view number) {
  float value = 0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc() || end != number.data() + number.size())
    ThrowBadNumber(number, "number out of range");
  return value;
}

void AppendQuoted(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += "\\u00";
          out += kHex[(c >> 4) & 0xF];
          out += kHex[c & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

void AppendSigned(std::string& out, std::int64_t value) {
  // The longest 64-bit integers take 20 characters, sign included, so to_chars can't run out of
  // room and its error code needs no check.
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

void AppendUnsigned(std::string& out, std::uint64_t value) {
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

// JSON has no infinities or NaN; null is what other writers put there too.
void AppendDouble(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char buffer[32];
  // Without a precision, to_chars writes the shortest text that reads back as the same double, at
  // most 24 characters.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

// Has its own overload because the shortest text depends on the type: 0.1f is written as 0.1, but
// widened to double it would be 0.10000000149011612.
void AppendFloat(std::string& out, float value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

}  // namespace detail

std::string QuoteJsonString(std::string_view text) {
  std::string out;
  detail::AppendQuoted(out, text);
  return out;
}

bool IsValidJson(std::string_view text) { return Check(text).empty(); }

std::optional<RawJson> FindMember(std::string_view objectText, std::string_view key) {
  // The walker trusts its text, so malformed input has to be turned away here. The whole text is
  // parsed again on each call, which counts when looking up many keys.
  if (!IsValidJson(objectText)) return std::nullopt;
  std::string_view object = Trim(objectText);
  if (detail::KindOf(object) != detail::Kind::Object) return std::nullopt;
  detail::Walker walker(object);
  std::string name;
  std::string_view value;
  std::optional<RawJson> found;
  while (walker.NextMember(name, value))  // the last of repeated keys wins, as when reading records
    if (name == key) found = RawJson{std::string(value)};
  return found;
}

std::optional<std::string> GetString(std::string_view objectText, std::string_view key) {
  std::optional<RawJson> member = FindMember(objectText, key);
  // A member that holds null gives an empty result too, just like a missing one.
  if (!member || detail::KindOf(member->text) != detail::Kind::String) return std::nullopt;
  return detail::DecodeString(member->text);
}

}  // namespace engine::json
