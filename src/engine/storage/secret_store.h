#pragma once
// Secrets (session tokens) kept apart from the preferences: one file encrypted with AES-256-GCM under a
// random key made on first use and kept in its own file beside it, both readable by the owner only. This
// keeps tokens out of backups, logs and casual copies of the preferences; it does not protect them from the
// player's own account, which can read the key.
//
// Main thread only, like Preferences: changes are written by Flush(), which the frame loop calls every frame.
// A store that fails authentication or can't be parsed is set aside (logged, without any value) and starts
// empty. Values are never logged.
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class SecretStore {
 public:
  static constexpr std::string_view kFileName = "secrets.bin";
  static constexpr std::string_view kKeyFileName = "secrets.key";

  // Opens the store in `folder`, making the install key when there is none (a store left without its key is
  // set aside). Throws std::system_error when the key file can't be read or a new one can't be written.
  explicit SecretStore(const std::filesystem::path& folder);
  ~SecretStore();
  SecretStore(const SecretStore&) = delete;
  SecretStore& operator=(const SecretStore&) = delete;

  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // As Preferences::Flush: writes only when something changed, by write, sync and rename.
  bool Flush();

  int WriteCount() const { return writes_; }

 private:
  void LoadKey();
  void LoadValues();

  std::filesystem::path file_;
  std::filesystem::path keyFile_;
  std::array<unsigned char, 32> key_{};
  std::map<std::string, std::string, std::less<>> values_;
  bool dirty_ = false;
  bool failing_ = false;
  int writes_ = 0;
};

}  // namespace engine
