// The saved account record: written by replacement, the password never in the clear, and deletion by
// pattern that stays inside the data folder.
#include "legacy_match/records/save_system.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/storage/device_storage.h"
#include "engine/storage/files.h"
#include "foundation/foundation_fixture.h"

namespace {

using com::tessarogames::data::PlayerData;
using Utitlity::SaveSystem;
namespace fs = std::filesystem;

// Exercises saving, loading and deleting the account record in a temporary folder, with a second
// folder standing for the disk beyond it. SaveSystem is used through static calls, so the fixture
// must install the device storage and point it at the folder before a test body runs, and
// uninstall the storage afterwards. The tests then read the raw file as well as the loaded record,
// since only the raw text shows how the password was stored.
struct SaveSystemTest : ::testing::Test {
  pf::test::TempFolder folder{"save"};
  pf::test::TempFolder outside{"outside"};
  // Declared after the folder because it is built from the folder's path; members are initialized
  // in declaration order and destroyed in reverse.
  engine::Preferences prefs{folder.path / "preferences.json"};
  engine::SecretStore secrets{folder.path};
  SaveSystemTest() {
    engine::DeviceStorage::Install(prefs, secrets);
    SaveSystem::UseFolder(folder.path);
  }
  // Runs before the members are destroyed, so the installed storage is withdrawn while the
  // preferences and secrets still exist.
  ~SaveSystemTest() override { engine::DeviceStorage::Uninstall(); }
  std::string FileText() { return engine::ReadWholeFile(SaveSystem::FullPath()).value_or(""); }
};

PlayerData Account() {
  PlayerData data;
  data.userName = "ann";
  data.email = "ann@example.com";
  data.password = "hunter2-secret";
  data.sfxEnable = true;
  data.music_volume = 0.5f;
  return data;
}

TEST_F(SaveSystemTest, SavesAndLoadsWithThePasswordProtected) {
  EXPECT_FALSE(SaveSystem::IsCredentialsFileExist());
  EXPECT_FALSE(SaveSystem::LoadPlayer().has_value());
  // Clearing with no file present must be harmless.
  SaveSystem::Clear();

  SaveSystem::SavePlayer(Account());
  EXPECT_EQ(SaveSystem::FullPath(), folder.path / "credentials.ucc");
  EXPECT_TRUE(SaveSystem::IsCredentialsFileExist());
  std::string text = FileText();
  // Searches for just a part of the password, so a partly readable one fails as well.
  EXPECT_EQ(text.find("hunter2"), std::string::npos);
  EXPECT_NE(text.find("\"userName\":\"ann\""), std::string::npos);
  EXPECT_NE(text.find("\"music_volume\":0.5"), std::string::npos);
  // The key lives in the secret store, already on disk.
  EXPECT_TRUE(engine::SecretStore(folder.path).HasKey(SaveSystem::kKeyEntry));

  auto loaded = SaveSystem::LoadPlayer();
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded.value().password, "hunter2-secret");
  EXPECT_EQ(loaded.value().email, "ann@example.com");
  EXPECT_TRUE(loaded.value().sfxEnable);
  // No temporary file may remain once the save has replaced the record.
  EXPECT_FALSE(fs::exists(folder.path / "credentials.ucc.tmp"));

  SaveSystem::Clear();
  EXPECT_FALSE(SaveSystem::IsCredentialsFileExist());
}

TEST_F(SaveSystemTest, AClearPasswordIsReadAndProtectedOnTheNextSave) {
  engine::WriteFileAtomically(SaveSystem::FullPath(), R"({"userName":"old","password":"plain-pass"})");
  auto loaded = SaveSystem::LoadPlayer();
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded.value().password, "plain-pass");
  SaveSystem::SavePlayer(*loaded);
  EXPECT_EQ(FileText().find("plain-pass"), std::string::npos);
  EXPECT_EQ(SaveSystem::LoadPlayer()->password, "plain-pass");

  engine::WriteFileAtomically(SaveSystem::FullPath(), "not json");
  EXPECT_FALSE(SaveSystem::LoadPlayer().has_value());
  // Valid JSON that isn't an object is treated like broken text: no record and no exception.
  engine::WriteFileAtomically(SaveSystem::FullPath(), "[1]");
  EXPECT_FALSE(SaveSystem::LoadPlayer().has_value());
}

TEST_F(SaveSystemTest, ResetKeepsTheSoundSwitches) {
  PlayerData data = Account();
  data.musicEnable = data.guestPlayer = data.newPlayer = true;
  data.Reset();
  EXPECT_TRUE(data.sfxEnable && data.musicEnable);
  EXPECT_FALSE(data.guestPlayer || data.newPlayer);
  EXPECT_EQ(data.password, "");
  // The volume goes from 0.5 to 0 although the switches beside it are kept.
  EXPECT_EQ(data.music_volume, 0);
}

TEST_F(SaveSystemTest, DeletesMatchingFilesOnlyInsideTheDataFolder) {
  folder.Write("a.ucc", "x");
  folder.Write("b.ucc", "x");
  folder.Write("keep.txt", "x");
  folder.Write("sub/c.ucc", "x");
  outside.Write("d.ucc", "x");
  fs::create_symlink(outside.path / "d.ucc", folder.path / "link.ucc");
  // A read-only file must be deleted and counted like the others.
  fs::permissions(folder.path / "b.ucc", fs::perms::owner_read);

  for (std::string_view bad : {"../*.ucc", "sub/*.ucc", "..", "", "/tmp/*.ucc"})
    EXPECT_EQ(SaveSystem::DeleteFilesWithExtension(bad), 0) << bad;
  // Counts a.ucc, b.ucc and the link; sub/c.ucc is not reached because the search doesn't descend.
  // Removing the link must leave its target in the outside folder.
  EXPECT_EQ(SaveSystem::DeleteFilesWithExtension("*.ucc"), 3);
  EXPECT_FALSE(fs::exists(folder.path / "a.ucc"));
  EXPECT_FALSE(fs::exists(folder.path / "b.ucc"));
  EXPECT_FALSE(fs::is_symlink(folder.path / "link.ucc"));
  EXPECT_TRUE(fs::exists(folder.path / "keep.txt"));
  EXPECT_TRUE(fs::exists(folder.path / "sub/c.ucc"));
  EXPECT_TRUE(fs::exists(outside.path / "d.ucc"));
  EXPECT_EQ(SaveSystem::DeleteFilesWithExtension("k??p.*"), 1);
}

}  // namespace
