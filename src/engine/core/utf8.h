#pragma once
// UTF-8 decoding, the one for all text: layout, editing, font fallback and measuring. Positions are byte
// offsets that always sit on a code point boundary. Malformed input never swallows the text after it: a
// stray continuation byte, a lead byte cut short, an overlong form, a surrogate or a value past U+10FFFF
// reads as one U+FFFD for each maximal ill-formed part (the longest start of a valid sequence), so the next
// well-formed character reads as itself.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

struct Decoded {
  char32_t codePoint;
  std::size_t length;  // bytes, at least 1 (0 only at the end of the text)
};

// The code point that starts at byte `at` of `s`.
inline Decoded DecodeAt(std::string_view s, std::size_t at) {
  if (at >= s.size()) return {kReplacement, 0};
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return {lead, 1};
  // The continuation bytes a lead byte wants, and the range its first one must fall in (which rules out
  // overlong forms, surrogates and values past U+10FFFF).
  std::size_t extra = 0;
  unsigned char lo = 0x80, hi = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2;
    if (lead == 0xE0) lo = 0xA0;
    if (lead == 0xED) hi = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3;
    if (lead == 0xF0) lo = 0x90;
    if (lead == 0xF4) hi = 0x8F;
  } else {
    return {kReplacement, 1};
  }
  char32_t cp = lead & (0x3F >> extra);
  for (std::size_t k = 1; k <= extra; ++k) {
    if (at + k >= s.size()) return {kReplacement, k};
    const unsigned char b = byte(at + k);
    if (b < (k == 1 ? lo : 0x80) || b > (k == 1 ? hi : 0xBF)) return {kReplacement, k};
    cp = (cp << 6) | (b & 0x3F);
  }
  return {cp, extra + 1};
}

// The code point at `at`, moving `at` past it.
inline char32_t Next(std::string_view s, std::size_t& at) {
  Decoded d = DecodeAt(s, at);
  at += d.length;
  return d.codePoint;
}

inline std::u32string Decode(std::string_view s) {
  std::u32string out;
  for (std::size_t at = 0; at < s.size();) out += Next(s, at);
  return out;
}

// The byte length of the code point (or of the ill-formed part) that starts at `at`.
inline std::size_t SequenceLength(std::string_view s, std::size_t at) { return DecodeAt(s, at).length; }

// Byte offsets of every code point, plus the end.
inline std::vector<std::size_t> Boundaries(std::string_view s) {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < s.size(); i += SequenceLength(s, i)) out.push_back(i);
  out.push_back(s.size());
  return out;
}

inline int CodePointCount(std::string_view s) {
  int n = 0;
  for (std::size_t i = 0; i < s.size(); i += SequenceLength(s, i)) ++n;
  return n;
}

// Byte offset of code point `index` (clamped to the end).
inline std::size_t OffsetOf(std::string_view s, int index) {
  std::size_t i = 0;
  for (int n = 0; n < index && i < s.size(); ++n) i += SequenceLength(s, i);
  return i;
}

// Writes `cp`; a surrogate or a value past U+10FFFF, which UTF-8 can't carry, is written as U+FFFD.
inline void Append(std::string& out, char32_t cp) {
  if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacement;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

inline std::string Encode(std::u32string_view s) {
  std::string out;
  for (char32_t c : s) Append(out, c);
  return out;
}

inline constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // …
inline constexpr std::string_view kBullet = "\xE2\x80\xA2";    // •

}  // namespace engine::utf8
