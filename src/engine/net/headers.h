#pragma once
// Header lists shared by the HTTP and WebSocket clients. Names compare without regard to case, as HTTP wants.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::net {

using Headers = std::vector<std::pair<std::string, std::string>>;

bool HeaderNameEquals(std::string_view a, std::string_view b);
// The value of the first header called `name`, or nullptr.
const std::string* FindHeader(const Headers& headers, std::string_view name);

}  // namespace engine::net
