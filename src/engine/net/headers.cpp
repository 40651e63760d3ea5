/*
 * Compares header names and looks them up by linear search.
 */
#include "engine/net/headers.h"

#include <algorithm>
#include <cctype>

namespace engine::net {

bool HeaderNameEquals(std::string_view a, std::string_view b) {
  // The unsigned char parameters matter: std::tolower is undefined for negative values other than
  // EOF.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

const std::string* FindHeader(const Headers& headers, std::string_view name) {
  for (const auto& [key, value] : headers) {
    if (HeaderNameEquals(key, name)) return &value;
  }
  return nullptr;
}

}  // namespace engine::net
