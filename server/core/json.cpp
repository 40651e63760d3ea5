/*
 * Wraps Boost.JSON so that bad input reaches callers as an empty optional, a null pointer or a
 * fallback instead of an exception. Text enters through Parse; the readers look a key up in an
 * object and check the stored kind before converting, and Write turns a value back into text. Obj
 * and Arr return pointers into the object they are given, so it must outlive them.
 */
#include "server/core/json.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace pfserver::json {

std::optional<value> Parse(std::string_view text) {
  boost::system::error_code ec;
  value v = boost::json::parse(text, ec);
  if (ec) return std::nullopt;
  return v;
}

std::optional<object> ParseObject(std::string_view text) {
  auto v = Parse(text);
  if (!v || !v->is_object()) return std::nullopt;
  return std::move(v->as_object());
}

std::string Write(const value& v) { return boost::json::serialize(v); }

std::string Str(const object& o, std::string_view key, std::string_view fallback) {
  auto it = o.find(key);
  if (it == o.end() || !it->value().is_string()) return std::string(fallback);
  return std::string(it->value().as_string());
}

int64_t Int(const object& o, std::string_view key, int64_t fallback) {
  auto it = o.find(key);
  if (it == o.end()) return fallback;
  const value& v = it->value();
  if (v.is_int64()) return v.as_int64();
  // Boost.JSON's parser stores integers as int64 when they fit, so a parsed uint64 is too large
  // and gives the fallback; a small one comes from code. Doubles, even 5.0, give the fallback as
  // well.
  if (v.is_uint64() && v.as_uint64() <= static_cast<uint64_t>(INT64_MAX))
    return static_cast<int64_t>(v.as_uint64());
  return fallback;
}

bool Bool(const object& o, std::string_view key, bool fallback) {
  auto it = o.find(key);
  if (it == o.end() || !it->value().is_bool()) return fallback;
  return it->value().as_bool();
}

const object* Obj(const object& o, std::string_view key) {
  auto it = o.find(key);
  if (it == o.end() || !it->value().is_object()) return nullptr;
  return &it->value().as_object();
}

const array* Arr(const object& o, std::string_view key) {
  auto it = o.find(key);
  if (it == o.end() || !it->value().is_array()) return nullptr;
  return &it->value().as_array();
}

std::vector<std::string> StrList(const object& o, std::string_view key) {
  std::vector<std::string> out;
  if (const array* a = Arr(o, key)) {
    for (const value& v : *a) {
      // Other kinds are skipped, so ["a", 1, "b"] yields two strings.
      if (v.is_string()) out.emplace_back(v.as_string());
    }
  }
  return out;
}

array ToArray(const std::vector<std::string>& items) {
  array a;
  for (const auto& s : items) a.emplace_back(s);
  return a;
}

}  // namespace pfserver::json
