#pragma once
// UTF-8 walking for text layout and editing: positions are byte offsets that always sit on a code point
// boundary.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui::utf8 {

// The byte length of the code point that starts with `lead` (1 for a stray continuation byte).
inline std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

// Byte offsets of every code point, plus the end.
inline std::vector<std::size_t> Boundaries(std::string_view s) {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < s.size();) {
    out.push_back(i);
    i += SequenceLength(static_cast<unsigned char>(s[i]));
  }
  out.push_back(s.size());
  if (out.back() > s.size()) out.back() = s.size();
  return out;
}

inline int CodePointCount(std::string_view s) { return static_cast<int>(Boundaries(s).size()) - 1; }

// Byte offset of code point `index` (clamped to the end).
inline std::size_t OffsetOf(std::string_view s, int index) {
  std::size_t i = 0;
  for (int n = 0; n < index && i < s.size(); ++n) i += SequenceLength(static_cast<unsigned char>(s[i]));
  return i < s.size() ? i : s.size();
}

inline void Append(std::string& out, char32_t cp) {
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

inline constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // …
inline constexpr std::string_view kBullet = "\xE2\x80\xA2";    // •

}  // namespace engine::ui::utf8
