/*
 * Converts between raw bytes and Base64 text through one shared encoder and one shared decoder.
 * The four public functions only pick the alphabet and the strictness: the URL form is written
 * without padding and must be read back in its canonical spelling, while the standard form is
 * padded and read leniently. Malformed text gives an empty optional, which is distinct from the
 * valid empty string that empty input decodes to.
 */
#include "server/auth/base64url.h"

#include <array>

namespace pfserver {
namespace {

constexpr char kStd[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kUrl[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string Encode(std::string_view in, const char* alphabet, bool pad) {
  std::string out;
  size_t i = 0;
  while (i + 2 < in.size()) {
    // Three bytes make a 24-bit number, read out as four 6-bit indexes: "Man" (77, 97, 110) gives
    // 19, 22, 5, 46, or "TWFu". The uint8_t casts stop bytes above 127 from sign-extending over
    // their neighbours.
    uint32_t n = (uint8_t(in[i]) << 16) | (uint8_t(in[i + 1]) << 8) | uint8_t(in[i + 2]);
    out += alphabet[(n >> 18) & 63];
    out += alphabet[(n >> 12) & 63];
    out += alphabet[(n >> 6) & 63];
    out += alphabet[n & 63];
    i += 3;
  }
  size_t rest = in.size() - i;
  if (rest == 1) {
    uint32_t n = uint8_t(in[i]) << 16;
    out += alphabet[(n >> 18) & 63];
    out += alphabet[(n >> 12) & 63];
    if (pad) out += "==";
  } else if (rest == 2) {
    uint32_t n = (uint8_t(in[i]) << 16) | (uint8_t(in[i + 1]) << 8);
    out += alphabet[(n >> 18) & 63];
    out += alphabet[(n >> 12) & 63];
    out += alphabet[(n >> 6) & 63];
    if (pad) out += '=';
  }
  return out;
}

// `canonical`: no padding, and the bits past the last whole byte are zero, so that one byte string has
// exactly one spelling (a token is compared as the text it is signed over).
std::optional<std::string> Decode(std::string_view in, const char* alphabet, bool canonical) {
  std::array<int, 256> map;
  map.fill(-1);
  for (int i = 0; i < 64; ++i) map[uint8_t(alphabet[i])] = i;
  if (!canonical) {
    while (!in.empty() && in.back() == '=') in.remove_suffix(1);
  }
  // A single leftover character carries 6 bits, too few for a byte, so no encoder produces that
  // length.
  if (in.size() % 4 == 1) return std::nullopt;
  std::string out;
  uint32_t acc = 0;
  int bits = 0;
  for (char c : in) {
    int v = map[uint8_t(c)];
    if (v < 0) return std::nullopt;
    acc = (acc << 6) | uint32_t(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += char((acc >> bits) & 0xFF);
    }
  }
  // "QQ" decodes to "A" with four zero bits left over; "QR" would give the same byte but leaves
  // 0001, so the canonical form refuses it.
  if (canonical && (acc & ((1u << bits) - 1)) != 0) return std::nullopt;
  return out;
}

}  // namespace

std::string Base64UrlEncode(std::string_view bytes) { return Encode(bytes, kUrl, false); }
std::optional<std::string> Base64UrlDecode(std::string_view text) { return Decode(text, kUrl, true); }
std::string Base64Encode(std::string_view bytes) { return Encode(bytes, kStd, true); }
std::optional<std::string> Base64Decode(std::string_view text) { return Decode(text, kStd, false); }

}  // namespace pfserver
