#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace pfserver {

std::string Base64UrlEncode(std::string_view bytes);  // no padding
// Only the canonical spelling: no padding, unused bits zero.
std::optional<std::string> Base64UrlDecode(std::string_view text);
std::string Base64Encode(std::string_view bytes);
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace pfserver
