#pragma once
// The local account record of the legacy stack and the routine that keeps it in one file of the data folder.
// The password never reaches the file in the clear: it is enciphered under a key kept in the device's
// secret store.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/record.h"

namespace com::tessarogames::data {

struct PlayerData {
  std::string userName;
  std::string email;
  std::string password;
  std::string pushRegId;
  bool newPlayer = false;
  bool dailyBonusAvailable = false;
  bool tutorialAvailable = false;
  bool isCongratulated = false;
  bool sfxEnable = false;
  bool musicEnable = false;
  bool guestPlayer = false;
  float music_volume = 0;
  float sfx_volume = 0;

  // Clears the account and volumes; the two sound switches stay.
  void Reset();
};
PF_RECORD(PlayerData, userName, email, password, pushRegId, newPlayer, dailyBonusAvailable, tutorialAvailable,
          isCongratulated, sfxEnable, musicEnable, guestPlayer, music_volume, sfx_volume)

}  // namespace com::tessarogames::data

namespace Utitlity {

class SaveSystem {
 public:
  static constexpr std::string_view kFileName = "credentials.ucc";
  // The secret-store entry holding the password key.
  static constexpr std::string_view kKeyEntry = "legacy.credentials.key";

  // The save file: the data folder (the one the device storage lives in) and kFileName, fixed on first use.
  static const std::filesystem::path& FullPath();
  // Puts the save file in `folder` from now on (the application's data folder, or a test's).
  static void UseFolder(const std::filesystem::path& folder);

  static bool IsCredentialsFileExist();
  // Replaces the file by write, sync and rename. Needs the device storage for the password key. Throws on a
  // write failure.
  static void SavePlayer(const com::tessarogames::data::PlayerData& data);
  // Empty when there is no file or it holds no account record. Throws when the file can't be read.
  static std::optional<com::tessarogames::data::PlayerData> LoadPlayer();
  static void Clear();
  // Deletes the files directly in the data folder whose names match `pattern` ("*" and "?" wildcards, as
  // "*.ucc"). A pattern that names a folder or climbs out of it deletes nothing. Returns how many went.
  static int DeleteFilesWithExtension(std::string_view pattern);

  // The stored form of a password, and back. A text without the protected mark is taken as it is: an older
  // file with the password in the clear still reads, and the next save protects it.
  static std::string ProtectPassword(std::string_view password);
  static std::string UnprotectPassword(std::string_view stored);

 private:
  static std::filesystem::path& Folder();
};

}  // namespace Utitlity
