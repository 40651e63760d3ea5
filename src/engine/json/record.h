#pragma once
// Declaring records that read and write themselves as JSON by field name. Light: game headers include this
// one and never a Boost header; the reading and writing live in codec.h.
//
//   struct ScoreBoard { int runs = 0; std::optional<int> wicketsInHand; };
//   PF_RECORD(ScoreBoard, runs, wicketsInHand)
//   PF_RECORD_KEYS(ScoreBoard, {"wicketsInHand", "wicketsRemaining"})
//
// Both macros go after the struct, in the struct's own namespace. Fields are written in the order listed; a
// field left out of the list is neither read nor written.
#include <boost/describe/class.hpp>

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace engine::json {

// One JSON value kept as its text: read as the exact source text of the value, written back verbatim. Holds a
// payload that another layer parses later. Empty means absent and is written as null.
struct RawJson {
  std::string text;

  bool operator==(const RawJson&) const = default;
};

// A member whose JSON key differs from its name.
struct KeyRename {
  std::string_view member;
  std::string_view key;
};

// Malformed JSON text, or a value of the wrong kind for the field that reads it.
class JsonError : public std::runtime_error {
 public:
  explicit JsonError(const std::string& message, std::string path = {})
      : std::runtime_error(path.empty() ? message : path + ": " + message),
        message_(message),
        path_(std::move(path)) {}

  // The same error seen from the enclosing value: `step` is a key or an "[index]".
  JsonError Within(std::string_view step) const {
    std::string path(step);
    if (!path_.empty()) path += (path_.front() == '[' ? "" : ".") + path_;
    return JsonError(message_, path);
  }

  // Where the fault is, as keys and indices from the top ("scoreCard.runs", "Events[3].Data"); empty at the
  // top.
  const std::string& Path() const { return path_; }

 private:
  std::string message_;
  std::string path_;
};

}  // namespace engine::json

#define PF_RECORD(Type, ...) BOOST_DESCRIBE_STRUCT(Type, (), (__VA_ARGS__))
// A record that starts with the fields of one record base; the base's fields come first.
#define PF_RECORD_EXTENDS(Type, Base, ...) BOOST_DESCRIBE_STRUCT(Type, (Base), (__VA_ARGS__))
// Renamed keys as {"member", "key"} pairs; found by argument-dependent lookup from the codec.
#define PF_RECORD_KEYS(Type, ...)                                   \
  [[maybe_unused]] constexpr auto PfJsonKeyTable(const Type*) {     \
    return std::to_array<::engine::json::KeyRename>({__VA_ARGS__}); \
  }
