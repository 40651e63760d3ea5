/*
 * Holds typed values in one map in memory and mirrors them to a JSON file. The constructor fills
 * values_ from the file, the setters and deleters change it and raise dirty_, and Flush writes the
 * whole map back when dirty_ is set. Reads don't touch the disk after loading.
 */
#include "engine/storage/preferences.h"

#include <bit>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/json/codec.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

// One map per type, so that a float of 1.0 reads back as a float and not as an int.
struct PreferencesFile {
  std::map<std::string, std::string> strings;
  std::map<std::string, int> ints;
  std::map<std::string, float> floats;
};
PF_RECORD(PreferencesFile, strings, ints, floats)

// Bitwise, so that NaN equals itself and 0.0 differs from -0.0.
bool SameValue(const std::variant<std::string, int, float>& a,
               const std::variant<std::string, int, float>& b) {
  // The int 1 and the float 1.0 count as different, so setting one over the other changes the
  // stored type.
  if (a.index() != b.index()) return false;
  // With a plain comparison NaN would differ from itself, and setting it again every frame would
  // write the file every frame.
  if (const float* f = std::get_if<float>(&a))
    return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  return a == b;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
  RemoveStaleTemporaries(file_);
  std::optional<std::string> text;
  try {
    text = ReadWholeFile(file_);
  } catch (const std::exception& error) {
    log::Error("can't read preferences: {}", error.what());
    // The file stays where it is and the store starts empty; only content that fails to parse is
    // set aside.
    return;
  }
  if (!text) return;
  try {
    auto stored = json::FromJson<PreferencesFile>(*text);
    // Filled directly and not through Set, so loading leaves dirty_ clear. Should a key stand in
    // more than one map, the later one wins: floats over ints over strings.
    for (auto& [key, value] : stored.strings) values_[key] = std::move(value);
    for (auto& [key, value] : stored.ints) values_[key] = value;
    for (auto& [key, value] : stored.floats) values_[key] = value;
  } catch (const json::JsonError& error) {
    values_.clear();
    SetAsideDamagedFile(file_, error.what());
  }
}

// Nothing can retry after this call, and its result is dropped.
Preferences::~Preferences() { Flush(); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  // get_if gives null for another type, so a missing key and a mismatched one both end in the
  // fallback.
  const std::string* value = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
  return value ? *value : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  const int* value = it == values_.end() ? nullptr : std::get_if<int>(&it->second);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  const float* value = it == values_.end() ? nullptr : std::get_if<float>(&it->second);
  return value ? *value : fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }

void Preferences::Set(std::string_view key, Value value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else {
    // Returning before dirty_ is set is what spares the file a write when nothing changed.
    if (SameValue(it->second, value)) return;
    it->second = std::move(value);
  }
  dirty_ = true;
}

bool Preferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Preferences::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

void Preferences::DeleteAll() {
  if (values_.empty()) return;
  // Only memory is emptied here; the next Flush writes a file with three empty maps rather than
  // removing it.
  values_.clear();
  dirty_ = true;
}

bool Preferences::Flush() {
  if (!dirty_) return true;
  PreferencesFile stored;
  for (const auto& [key, value] : values_) {
    // A variant holds one type at a time, so exactly one of these three tests matches and each key
    // lands in one map.
    if (const auto* text = std::get_if<std::string>(&value)) stored.strings[key] = *text;
    if (const auto* number = std::get_if<int>(&value)) stored.ints[key] = *number;
    if (const auto* number = std::get_if<float>(&value)) stored.floats[key] = *number;
  }
  try {
    WriteFileAtomically(file_, json::ToJson(stored));
  } catch (const std::exception& error) {
    // Logged once per run of failures: the frame loop retries every frame.
    if (!failing_) log::Error("can't save preferences: {}", error.what());
    failing_ = true;
    return false;
  }
  if (failing_) log::Info("preferences saved again");
  failing_ = false;
  // Cleared only after a successful write; the failure path above returns with it still set, so
  // the next call tries again.
  dirty_ = false;
  ++writes_;
  return true;
}

}  // namespace engine
