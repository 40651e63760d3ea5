#pragma once
// Small helpers over Boost.JSON. Objects keep the order in which keys are added, and that order is the
// order on the wire: where a reader relies on a key being last ("status", the event list), the builders
// add it last.
#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pfserver::json {

using boost::json::array;
using boost::json::object;
using boost::json::value;

std::optional<value> Parse(std::string_view text);
std::optional<object> ParseObject(std::string_view text);
std::string Write(const value& v);

// Readers that never throw: a missing key or a value of another type gives the fallback.
std::string Str(const object& o, std::string_view key, std::string_view fallback = "");
int64_t Int(const object& o, std::string_view key, int64_t fallback = 0);
bool Bool(const object& o, std::string_view key, bool fallback = false);
const object* Obj(const object& o, std::string_view key);
const array* Arr(const object& o, std::string_view key);
std::vector<std::string> StrList(const object& o, std::string_view key);

array ToArray(const std::vector<std::string>& items);

}  // namespace pfserver::json
