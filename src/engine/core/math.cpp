/*
 * Parses hex colour text two digits at a time, falling back to white on a wrong length or a bad
 * digit.
 */
#include "engine/core/math.h"

namespace engine {

Color Color::Hex(std::string_view hex) {
  if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return White();
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  // Alpha starts at 1 for the six-digit form: "#FF8000" gives 1, 128/255 = 0.502, 0 and alpha 1.
  float parts[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < hex.size() / 2; ++i) {
    int hi = nibble(hex[2 * i]), lo = nibble(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) return White();
    parts[i] = static_cast<float>(hi * 16 + lo) / 255.f;
  }
  return {parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace engine
