#pragma once
// Records to and from JSON by field name (see record.h for declaring them). Heavy: include only in the .cpp
// files that serialize.
//
// Writing: no blanks, one key per field in field order, an absent text as "", an absent list as [], an empty
// optional or shared pointer as null, enumerations as their integer, numbers in their shortest exact form
// (1.5, not 1.5E0). Reading: keys matched by exact name, unknown keys ignored, a missing key or a null keeps
// the field's default (an optional or a shared pointer becomes empty; a shared pointer is read into a new
// object). Malformed text, the wrong kind of value, a fraction or an out-of-range number for an integer field
// throw JsonError naming the key.
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/record.h"

namespace engine::json {

// The text as a JSON string literal, quotes included; UTF-8 is kept, quotes, backslashes and control
// characters are escaped.
std::string QuoteJsonString(std::string_view text);

// Whether the text is one well-formed JSON value.
bool IsValidJson(std::string_view text);

// The source text of a top-level member of a JSON object; empty when the text is not an object or lacks the
// key.
std::optional<RawJson> FindMember(std::string_view objectText, std::string_view key);
// A top-level string member, decoded; empty when absent or not a string.
std::optional<std::string> GetString(std::string_view objectText, std::string_view key);

namespace detail {

enum class Kind { Object, Array, String, Number, Bool, Null };

// Checks the whole text and returns it without surrounding blanks; throws JsonError.
std::string_view CheckDocument(std::string_view text);
Kind KindOf(std::string_view value);
[[noreturn]] void ThrowMismatch(std::string_view value, const char* expected);

// Steps through the members of an object, or the elements of an array, of already checked text.
class Walker {
 public:
  explicit Walker(std::string_view container) : text_(container) {}
  bool NextMember(std::string& key, std::string_view& value);
  bool NextElement(std::string_view& value);

 private:
  std::string_view text_;
  std::size_t pos_ = 1;
};

std::string DecodeString(std::string_view literal);
std::int64_t DecodeSigned(std::string_view number, std::int64_t min, std::int64_t max);
std::uint64_t DecodeUnsigned(std::string_view number, std::uint64_t max);
double DecodeDouble(std::string_view number);
float DecodeFloat(std::string_view number);

void AppendQuoted(std::string& out, std::string_view text);
void AppendSigned(std::string& out, std::int64_t value);
void AppendUnsigned(std::string& out, std::uint64_t value);
void AppendDouble(std::string& out, double value);
void AppendFloat(std::string& out, float value);

template <class T>
using Fields =
    boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

template <class T>
inline constexpr bool kIsRecord = boost::describe::has_describe_members<T>::value;

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class T>
constexpr bool HasRenames() {
  return requires { PfJsonKeyTable(static_cast<const T*>(nullptr)); };
}

// The JSON key of every field, in field order.
template <class T>
constexpr auto KeysOf() {
  std::array<std::string_view, boost::mp11::mp_size<Fields<T>>::value> keys{};
  std::size_t i = 0;
  boost::mp11::mp_for_each<Fields<T>>([&](auto field) {
    std::string_view key = decltype(field)::name;
    if constexpr (HasRenames<T>()) {
      for (const KeyRename& rename : PfJsonKeyTable(static_cast<const T*>(nullptr)))
        if (rename.member == key) key = rename.key;
    }
    keys[i++] = key;
  });
  return keys;
}

// Catches a rename table entry that names no field (a typo would otherwise silently keep the old key).
template <class T>
constexpr bool RenamesNameFields() {
  if constexpr (HasRenames<T>()) {
    for (const KeyRename& rename : PfJsonKeyTable(static_cast<const T*>(nullptr))) {
      bool found = false;
      boost::mp11::mp_for_each<Fields<T>>(
          [&](auto field) { found = found || decltype(field)::name == rename.member; });
      if (!found) return false;
    }
  }
  return true;
}

template <class T>
void Read(std::string_view value, T& out);

template <class T>
void ReadRecord(std::string_view value, T& out) {
  static_assert(RenamesNameFields<T>(), "PF_RECORD_KEYS names a member that is not a field of the record");
  static constexpr auto kKeys = KeysOf<T>();
  if (KindOf(value) != Kind::Object) ThrowMismatch(value, "an object");
  Walker walker(value);
  std::string key;
  std::string_view member;
  while (walker.NextMember(key, member)) {
    std::size_t i = 0;
    bool matched = false;
    boost::mp11::mp_for_each<Fields<T>>([&](auto field) {
      if (!matched && kKeys[i] == key) {
        matched = true;
        try {
          Read(member, out.*decltype(field)::pointer);
        } catch (const JsonError& error) {
          throw error.Within(key);
        }
      }
      ++i;
    });
  }
}

template <class T>
void Read(std::string_view value, T& out) {
  if constexpr (std::is_same_v<T, RawJson>) {
    out.text = std::string(value);
  } else if (KindOf(value) == Kind::Null) {
    if constexpr (IsOptional<T>::value || IsShared<T>::value) out.reset();
  } else if constexpr (IsOptional<T>::value) {
    Read(value, out.emplace());
  } else if constexpr (IsShared<T>::value) {
    auto made = std::make_shared<typename T::element_type>();
    Read(value, *made);
    out = std::move(made);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (KindOf(value) != Kind::Bool) ThrowMismatch(value, "true or false");
    out = value.front() == 't';
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (KindOf(value) != Kind::String) ThrowMismatch(value, "a string");
    out = DecodeString(value);
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    Read(value, number);
    out = static_cast<T>(number);
  } else if constexpr (std::is_integral_v<T>) {
    if (KindOf(value) != Kind::Number) ThrowMismatch(value, "a number");
    if constexpr (std::is_signed_v<T>) {
      out = static_cast<T>(DecodeSigned(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else {
      out = static_cast<T>(DecodeUnsigned(value, std::numeric_limits<T>::max()));
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    if (KindOf(value) != Kind::Number) ThrowMismatch(value, "a number");
    if constexpr (std::is_same_v<T, float>) {
      out = DecodeFloat(value);
    } else {
      out = static_cast<T>(DecodeDouble(value));
    }
  } else if constexpr (IsVector<T>::value) {
    if (KindOf(value) != Kind::Array) ThrowMismatch(value, "an array");
    out.clear();
    Walker walker(value);
    std::string_view element;
    while (walker.NextElement(element)) {
      try {
        Read(element, out.emplace_back());
      } catch (const JsonError& error) {
        throw error.Within("[" + std::to_string(out.size() - 1) + "]");
      }
    }
  } else if constexpr (IsStringMap<T>::value) {
    if (KindOf(value) != Kind::Object) ThrowMismatch(value, "an object");
    out.clear();
    Walker walker(value);
    std::string key;
    std::string_view member;
    while (walker.NextMember(key, member)) {
      try {
        Read(member, out[key]);
      } catch (const JsonError& error) {
        throw error.Within(key);
      }
    }
  } else if constexpr (kIsRecord<T>) {
    ReadRecord(value, out);
  } else {
    static_assert(kIsRecord<T>, "this type has no JSON form: declare it with PF_RECORD");
  }
}

template <class T>
void Write(std::string& out, const T& value) {
  if constexpr (std::is_same_v<T, RawJson>) {
    out += value.text.empty() ? std::string_view("null") : std::string_view(value.text);
  } else if constexpr (IsOptional<T>::value || IsShared<T>::value) {
    if (value) {
      Write(out, *value);
    } else {
      out += "null";
    }
  } else if constexpr (std::is_same_v<T, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::is_same_v<T, std::string>) {
    AppendQuoted(out, value);
  } else if constexpr (std::is_enum_v<T>) {
    Write(out, static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_integral_v<T>) {
    if constexpr (std::is_signed_v<T>) {
      AppendSigned(out, value);
    } else {
      AppendUnsigned(out, value);
    }
  } else if constexpr (std::is_same_v<T, float>) {
    AppendFloat(out, value);
  } else if constexpr (std::is_floating_point_v<T>) {
    AppendDouble(out, static_cast<double>(value));
  } else if constexpr (IsVector<T>::value) {
    out += '[';
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (i) out += ',';
      Write(out, value[i]);
    }
    out += ']';
  } else if constexpr (IsStringMap<T>::value) {
    out += '{';
    bool first = true;
    for (const auto& [key, member] : value) {
      if (!first) out += ',';
      first = false;
      AppendQuoted(out, key);
      out += ':';
      Write(out, member);
    }
    out += '}';
  } else if constexpr (kIsRecord<T>) {
    static_assert(RenamesNameFields<T>(), "PF_RECORD_KEYS names a member that is not a field of the record");
    static constexpr auto kKeys = KeysOf<T>();
    out += '{';
    std::size_t i = 0;
    boost::mp11::mp_for_each<Fields<T>>([&](auto field) {
      if (i) out += ',';
      AppendQuoted(out, kKeys[i++]);
      out += ':';
      Write(out, value.*decltype(field)::pointer);
    });
    out += '}';
  } else {
    static_assert(kIsRecord<T>, "this type has no JSON form: declare it with PF_RECORD");
  }
}

}  // namespace detail

// Reads a record (the text must hold an object), a list (an array) or any other supported type.
template <class T>
T FromJson(std::string_view text) {
  std::string_view document = detail::CheckDocument(text);
  if constexpr (!detail::IsOptional<T>::value && !detail::IsShared<T>::value && !std::is_same_v<T, RawJson>) {
    if (detail::KindOf(document) == detail::Kind::Null) {
      detail::ThrowMismatch(document, detail::kIsRecord<T>         ? "an object"
                                      : detail::IsVector<T>::value ? "an array"
                                                                   : "a value");
    }
  }
  T out{};
  detail::Read(document, out);
  return out;
}

// Reads a top-level array of records.
template <class T>
std::vector<T> FromJsonList(std::string_view text) {
  return FromJson<std::vector<T>>(text);
}

template <class T>
std::string ToJson(const T& value) {
  std::string out;
  detail::Write(out, value);
  return out;
}

}  // namespace engine::json
