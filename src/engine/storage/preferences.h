#pragma once
// The player's settings and small remembered values, kept in one JSON file in the data folder. Secrets
// (tokens) go in SecretStore instead.
//
// Main thread only: no locks. Changes stay in memory until Flush(), which the frame loop calls at the end of
// every frame, so every change is on disk by the end of its frame; Flush writes only when something changed.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Preferences {
 public:
  static constexpr std::string_view kFileName = "preferences.json";

  // Loads the file when there is one. A file that can't be parsed is set aside (logged) and the store starts
  // empty; it never throws for a bad file.
  explicit Preferences(std::filesystem::path file);
  // Flushes what is still pending.
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  // A key holding a value of another type reads as the fallback.
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  // Setting the value a key already holds, with the same type, changes nothing and writes nothing.
  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the file now if anything changed since the last write (write, sync, rename). Returns whether the
  // file is up to date; a failure is logged and retried by the next call.
  bool Flush();
  // The same as Flush, under the name game code knows.
  bool Save() { return Flush(); }

  bool HasPendingChanges() const { return dirty_; }
  // How many times the file has been written by this object.
  int WriteCount() const { return writes_; }
  const std::filesystem::path& File() const { return file_; }

 private:
  using Value = std::variant<std::string, int, float>;
  void Set(std::string_view key, Value value);

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  bool dirty_ = false;
  bool failing_ = false;
  int writes_ = 0;
};

}  // namespace engine
