#pragma once
// Records to bytes and back, for keeping an object in memory or a cache as one blob. The bytes name the
// record type they hold, and reading accepts only the type the caller asks for: other bytes, truncated or
// altered bytes give nothing rather than an object of an unexpected type. Include only where it is used: it
// brings in the JSON codec.
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/json/codec.h"

namespace foundation {

namespace byte_form {
inline constexpr std::string_view kMagic = "PFOB1";
template <class T>
std::string TagOf() {
  return typeid(T).name();
}
}  // namespace byte_form

// A null object gives empty bytes.
template <class T>
std::string ObjectToByteArray(const T* obj) {
  if (!obj) return {};
  std::string tag = byte_form::TagOf<T>();
  std::string out(byte_form::kMagic);
  out += std::to_string(tag.size());
  out += ':';
  out += tag;
  out += engine::json::ToJson(*obj);
  return out;
}

// Empty for empty bytes and for anything that is not a T written by ObjectToByteArray.
template <class T>
std::optional<T> ByteArrayToObject(std::string_view bytes) {
  if (bytes.substr(0, byte_form::kMagic.size()) != byte_form::kMagic) return std::nullopt;
  bytes.remove_prefix(byte_form::kMagic.size());
  std::size_t colon = bytes.find(':');
  if (colon == std::string_view::npos || colon == 0 || colon > 6) return std::nullopt;
  std::size_t length = 0;
  for (char c : bytes.substr(0, colon)) {
    if (c < '0' || c > '9') return std::nullopt;
    length = length * 10 + static_cast<std::size_t>(c - '0');
  }
  bytes.remove_prefix(colon + 1);
  if (bytes.size() < length || bytes.substr(0, length) != byte_form::TagOf<T>()) return std::nullopt;
  bytes.remove_prefix(length);
  try {
    return engine::json::FromJson<T>(bytes);
  } catch (const engine::json::JsonError&) {
    return std::nullopt;
  }
}

}  // namespace foundation
