#include "legacy_match/records/save_system.h"

#include <system_error>

#include "engine/core/log.h"
#include "engine/crypto/cipher.h"
#include "engine/json/codec.h"
#include "engine/storage/device_storage.h"
#include "engine/storage/files.h"

namespace com::tessarogames::data {

void PlayerData::Reset() {
  guestPlayer = newPlayer = dailyBonusAvailable = tutorialAvailable = isCongratulated = false;
  music_volume = sfx_volume = 0;
  userName.clear();
  email.clear();
  password.clear();
  pushRegId.clear();
}

}  // namespace com::tessarogames::data

namespace Utitlity {
namespace {

namespace fs = std::filesystem;
using com::tessarogames::data::PlayerData;

constexpr std::string_view kProtectedMark = "protected:aes128:";

std::string PasswordKey() {
  engine::SecretStore& secrets = engine::DeviceStorage::Secrets();
  if (auto key = engine::crypto::Base64Decode(secrets.GetString(SaveSystem::kKeyEntry));
      key && key->size() == 16)
    return *key;
  std::string key = engine::crypto::RandomBytes(16);
  secrets.SetString(SaveSystem::kKeyEntry, engine::crypto::Base64Encode(key));
  // A key lost to a crash would make the saved password unreadable.
  if (!secrets.Flush()) throw std::runtime_error("the password key could not be stored");
  return key;
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  std::size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

fs::path& SaveSystem::Folder() {
  static fs::path folder;
  return folder;
}

const fs::path& SaveSystem::FullPath() {
  static fs::path path;
  if (path.empty() || path.parent_path() != Folder()) {
    if (Folder().empty()) {
      Folder() = engine::DeviceStorage::Installed() ? engine::DeviceStorage::Prefs().File().parent_path()
                                                    : engine::DataFolder::DefaultPath();
    }
    path = Folder() / kFileName;
  }
  return path;
}

void SaveSystem::UseFolder(const fs::path& folder) { Folder() = folder; }

bool SaveSystem::IsCredentialsFileExist() {
  std::error_code ec;
  return fs::is_regular_file(FullPath(), ec);
}

std::string SaveSystem::ProtectPassword(std::string_view password) {
  std::string iv = engine::crypto::RandomBytes(engine::crypto::kAesBlock);
  auto sealed = engine::crypto::Aes128CbcEncrypt(PasswordKey(), iv, password);
  if (!sealed) throw std::runtime_error("the password could not be protected");
  return std::string(kProtectedMark) + engine::crypto::Base64Encode(iv + *sealed);
}

std::string SaveSystem::UnprotectPassword(std::string_view stored) {
  if (!stored.starts_with(kProtectedMark)) return std::string(stored);
  auto bytes = engine::crypto::Base64Decode(stored.substr(kProtectedMark.size()));
  std::optional<std::string> plain;
  if (bytes && bytes->size() > engine::crypto::kAesBlock) {
    plain = engine::crypto::Aes128CbcDecrypt(PasswordKey(), bytes->substr(0, engine::crypto::kAesBlock),
                                             bytes->substr(engine::crypto::kAesBlock));
  }
  if (!plain) {
    engine::log::Warn("SaveSystem: the saved password can't be read with this device's key; it is dropped");
    return {};
  }
  return *plain;
}

void SaveSystem::SavePlayer(const PlayerData& data) {
  PlayerData stored = data;
  stored.password = ProtectPassword(data.password);
  engine::WriteFileAtomically(FullPath(), engine::json::ToJson(stored));
}

std::optional<PlayerData> SaveSystem::LoadPlayer() {
  auto text = engine::ReadWholeFile(FullPath());
  if (!text) return std::nullopt;
  PlayerData data;
  try {
    data = engine::json::FromJson<PlayerData>(*text);
  } catch (const engine::json::JsonError& e) {
    engine::log::Warn("SaveSystem: {} holds no account record ({})", FullPath().string(), e.what());
    return std::nullopt;
  }
  data.password = UnprotectPassword(data.password);
  return data;
}

void SaveSystem::Clear() {
  std::error_code ec;
  if (fs::exists(FullPath(), ec)) fs::remove(FullPath());
}

int SaveSystem::DeleteFilesWithExtension(std::string_view pattern) {
  if (pattern.empty() || pattern.find_first_of("/\\") != std::string_view::npos ||
      pattern.find('\0') != std::string_view::npos || pattern == "." || pattern == "..") {
    engine::log::Warn("SaveSystem: \"{}\" is not a file name pattern; nothing deleted", pattern);
    return 0;
  }
  const fs::path folder = FullPath().parent_path();
  int deleted = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::directory_entry& entry = *it;
    std::string name = entry.path().filename().string();
    std::error_code fileError;
    // Folders are never taken, and a link goes as a link: nothing outside the folder is touched.
    if (entry.is_directory(fileError) && !entry.is_symlink(fileError)) continue;
    if (!MatchesPattern(name, pattern)) continue;
    if (!entry.is_symlink(fileError)) {
      fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add,
                      fileError);
    }
    if (fs::remove(entry.path(), fileError)) ++deleted;
  }
  return deleted;
}

}  // namespace Utitlity
