/*
 * Takes the middle part of a dotted three-part token and hands it back as the text of a JSON
 * object. DecodeJwtPayload locates the two dots and gives the text between them to
 * DecodeBase64Url, which turns each character into six bits through SextetOf. A refusal at either
 * step is an empty optional that carries no reason.
 */
#include "engine/json/jwt.h"

#include <cstdint>

#include "engine/json/codec.h"

namespace engine::json {
namespace {

int SextetOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '-') return 62;
  if (c == '_') return 63;
  return -1;
}

}  // namespace

std::optional<std::string> DecodeBase64Url(std::string_view text) {
  for (int i = 0; i < 2 && text.ends_with('='); ++i) text.remove_suffix(1);
  // Four characters carry three bytes, so one left over would bring 6 bits, too few for a byte.
  if (text.size() % 4 == 1) return std::nullopt;
  std::string out;
  out.reserve(text.size() * 3 / 4);
  std::uint32_t bits = 0;
  int count = 0;
  for (char c : text) {
    int sextet = SextetOf(c);
    if (sextet < 0) return std::nullopt;
    // For "TQ", 19 and 16 give 1232 with count 12; 1232 >> 4 is 77, 'M', and the 4 bits left are
    // zero.
    bits = (bits << 6) | static_cast<std::uint32_t>(sextet);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out += static_cast<char>((bits >> count) & 0xFF);
    }
  }
  // The bits left over must be zero, or two texts would decode to the same bytes.
  if ((bits & ((1u << count) - 1)) != 0) return std::nullopt;
  return out;
}

std::optional<std::string> DecodeJwtPayload(std::string_view token) {
  std::size_t first = token.find('.');
  if (first == std::string_view::npos) return std::nullopt;
  std::size_t second = token.find('.', first + 1);
  if (second == std::string_view::npos || token.find('.', second + 1) != std::string_view::npos)
    return std::nullopt;
  std::optional<std::string> payload = DecodeBase64Url(token.substr(first + 1, second - first - 1));
  if (!payload || payload->empty() || !IsValidJson(*payload)) return std::nullopt;
  std::size_t start = payload->find_first_not_of(" \t\r\n");
  if ((*payload)[start] != '{') return std::nullopt;
  return payload;
}

}  // namespace engine::json
