/*
 * Checks that a preferences store keeps typed values across runs, writes its file only after a
 * real change, sets a damaged file aside and retries a failed write. A restart is played by
 * opening another store on the same path, so what it returns has come from disk. WriteCount and
 * HasPendingChanges tell a skipped write from one that happened.
 */
#include "engine/storage/preferences.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/storage/files.h"
#include "engine/storage/storage_fixture.h"

namespace engine {
namespace {

using PreferencesTest = test::StorageTest;

TEST_F(PreferencesTest, ValuesSurviveARestartWithTheirTypes) {
  const auto file = folder / Preferences::kFileName;
  {
    Preferences prefs(file);
    prefs.SetString("name", "Zoë \"the wall\"");
    prefs.SetInt("volume", -3);
    // A whole number as a float: the file has to keep the type too, or the GetInt below would find
    // 1 instead of falling back to 42.
    prefs.SetFloat("speed", 1.0f);
    // 0.1f has no exact binary form, and the check after the restart is for exact equality, so the
    // written text must read back to the same float.
    prefs.SetFloat("ratio", 0.1f);
    EXPECT_TRUE(prefs.Flush());
  }
  Preferences prefs(file);
  EXPECT_EQ(prefs.GetString("name"), "Zoë \"the wall\"");
  EXPECT_EQ(prefs.GetInt("volume"), -3);
  EXPECT_EQ(prefs.GetFloat("speed"), 1.0f);
  EXPECT_EQ(prefs.GetFloat("ratio"), 0.1f);
  // A value of another type reads as the fallback.
  EXPECT_EQ(prefs.GetInt("speed", 42), 42);
  EXPECT_EQ(prefs.GetString("volume", "none"), "none");
  EXPECT_EQ(prefs.GetFloat("missing", 2.5f), 2.5f);
  EXPECT_EQ(ModeOf(file), 0600u);
  EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"preferences.json"});  // no temporary left behind
}

TEST_F(PreferencesTest, WritesOncePerChangedFrameAndNeverForAnUnchangedValue) {
  Preferences prefs(folder / Preferences::kFileName);
  // Flushing with nothing pending succeeds without creating the file.
  EXPECT_TRUE(prefs.Flush());
  EXPECT_EQ(prefs.WriteCount(), 0);
  EXPECT_FALSE(std::filesystem::exists(prefs.File()));

  prefs.SetInt("volume", 5);
  prefs.SetString("lang", "en");
  prefs.Flush();
  prefs.Flush();
  EXPECT_EQ(prefs.WriteCount(), 1);

  // Same values, a delete of a missing key and clearing nothing: not a change.
  prefs.SetInt("volume", 5);
  prefs.SetString("lang", "en");
  prefs.DeleteKey("missing");
  EXPECT_FALSE(prefs.HasPendingChanges());
  // NaN is unequal to itself, so a plain == would see a change at every set. The first set is
  // written, which makes the count 2; the second must count as the same value.
  prefs.SetFloat("nan", std::nanf(""));
  prefs.Flush();
  prefs.SetFloat("nan", std::nanf(""));
  EXPECT_FALSE(prefs.HasPendingChanges());
  EXPECT_EQ(prefs.WriteCount(), 2);

  // The same number under another type is a change.
  prefs.SetFloat("volume", 5);
  EXPECT_TRUE(prefs.HasPendingChanges());
  prefs.DeleteKey("lang");
  prefs.Flush();
  // The retyped "volume" and the deleted "lang" go out together as one write, from 2 to 3.
  EXPECT_EQ(prefs.WriteCount(), 3);
  EXPECT_FALSE(prefs.HasKey("lang"));

  prefs.DeleteAll();
  prefs.Flush();
  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasPendingChanges());
  EXPECT_EQ(prefs.WriteCount(), 4);
  EXPECT_FALSE(Preferences(prefs.File()).HasKey("volume"));
}

TEST_F(PreferencesTest, PendingChangesAreWrittenWhenTheStoreCloses) {
  { Preferences(folder / Preferences::kFileName).SetInt("coins", 12); }
  // The temporary store above ended with its statement and was never flushed by hand, so the 12
  // was written as it closed.
  EXPECT_EQ(Preferences(folder / Preferences::kFileName).GetInt("coins"), 12);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheStoreStartsEmpty) {
  const auto file = folder / Preferences::kFileName;
  for (const char* damaged : {R"({"ints":{"volume":3)", R"({"ints":{"volume":"loud"}})", "[]", ""}) {
    // Each round needs an empty folder and log, or the copy and message of the round before would
    // upset the checks for exactly one file and a new message.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    lines.clear();
    WriteFileAtomically(file, damaged);

    Preferences prefs(file);
    EXPECT_FALSE(prefs.HasKey("volume")) << damaged;
    auto names = FilesInFolder();
    ASSERT_EQ(names.size(), 1u) << damaged;
    EXPECT_TRUE(names[0].starts_with("preferences.json.damaged-")) << names[0];
    EXPECT_NE(Logged().find("set aside"), std::string::npos) << Logged();

    prefs.SetInt("volume", 4);
    prefs.Flush();
    EXPECT_EQ(Preferences(file).GetInt("volume"), 4);
  }
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedOnceAndRetried) {
  Preferences prefs(folder / "missing-folder" / Preferences::kFileName);
  prefs.SetInt("volume", 1);
  EXPECT_FALSE(prefs.Flush());
  // The second failure adds no log line, but the change stays pending, so the later Flush writes
  // it without another SetInt. Failed tries don't add to WriteCount.
  EXPECT_FALSE(prefs.Flush());
  EXPECT_EQ(lines.size(), 1u) << Logged();
  EXPECT_TRUE(prefs.HasPendingChanges());
  std::filesystem::create_directories(folder / "missing-folder");
  EXPECT_TRUE(prefs.Flush());
  EXPECT_EQ(prefs.WriteCount(), 1);
}

}  // namespace
}  // namespace engine
