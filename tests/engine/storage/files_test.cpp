/*
 * Checks that a write replaces a whole file, that a relative path can't be joined to a place
 * outside its base, and that the data folder follows the environment. Tests that write do so
 * inside the fixture's per-test `folder`. The data folder test changes variables of the whole
 * process, so it saves them first and puts them back at its end.
 */
#include "engine/storage/files.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/storage/storage_fixture.h"

namespace engine {
namespace {

using FilesTest = test::StorageTest;

TEST_F(FilesTest, AtomicWriteReplacesTheFileWithTheGivenMode) {
  const auto file = folder / "save.json";
  WriteFileAtomically(file, "old", std::filesystem::perms::all);
  // The old file is now readable by others, so the 0600 expected below must come from the second
  // write's default mode and not from the file it replaces.
  std::filesystem::permissions(file, std::filesystem::perms(0644));
  WriteFileAtomically(file, std::string("new\0bytes", 9));
  EXPECT_EQ(ReadWholeFile(file), std::string("new\0bytes", 9));
  EXPECT_EQ(ModeOf(file), 0600u);
  EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"save.json"});
  EXPECT_EQ(ReadWholeFile(folder / "missing"), std::nullopt);
  EXPECT_THROW(WriteFileAtomically(folder / "no" / "such" / "folder", "x"), std::system_error);
}

TEST(SafeJoin, RefusesPathsThatLeaveTheBase) {
  const std::filesystem::path base = "/data/assets";
  struct Case {
    std::string relative;
    std::optional<std::string> joined;
  };
  // What counts is where the path ends up, not whether it holds "..": "a/./b/../c.png" stays
  // inside, while "a/b/../../../x" goes down two and up three. "../assets2/x" ends in
  // /data/assets2, which a plain comparison of leading text would take for the base. The last case
  // passes its length, 6 + 1 + 8 = 15, to keep the zero byte.
  for (const auto& [relative, joined] : std::vector<Case>{
           {"avatars/face3.png", "/data/assets/avatars/face3.png"},
           {"a/./b/../c.png", "/data/assets/a/c.png"},
           {"a/..", "/data/assets"},
           {"", "/data/assets"},
           {"..x/y", "/data/assets/..x/y"},
           {"a\\..\\..\\b", "/data/assets/a\\..\\..\\b"},  // a backslash is part of a name here
           {"..", std::nullopt},
           {"../assets2/x", std::nullopt},
           {"a/../../x", std::nullopt},
           {"a/b/../../../x", std::nullopt},
           {"/etc/passwd", std::nullopt},
           {"//server/share", std::nullopt},
           {std::string("ok.png\0/../../x", 15), std::nullopt},
       }) {
    auto result = SafeJoin(base, relative);
    EXPECT_EQ(result ? std::optional<std::string>(result->string()) : std::nullopt, joined) << relative;
  }
}

TEST_F(FilesTest, DataFolderFollowsXdgThenHomeAndHonoursAnOverride) {
  // The values are copied before the first setenv, which may invalidate these pointers; later the
  // pointers only tell an unset variable from a set one.
  const char* savedXdg = std::getenv("XDG_DATA_HOME");
  const char* savedHome = std::getenv("HOME");
  std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";

  ::setenv("XDG_DATA_HOME", (folder / "xdg").c_str(), 1);
  EXPECT_EQ(DataFolder::DefaultPath(), folder / "xdg" / "pitchfall");
  DataFolder made;
  EXPECT_TRUE(std::filesystem::is_directory(made.Path()));

  ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
  ::setenv("HOME", folder.c_str(), 1);
  EXPECT_EQ(DataFolder::DefaultPath(), folder / ".local" / "share" / "pitchfall");
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(DataFolder::DefaultPath(), folder / ".local" / "share" / "pitchfall");

  DataFolder given(folder / "given" / "deep");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "given" / "deep"));
  EXPECT_EQ(given.Resolve("Cassettes/a.cassette"), folder / "given" / "deep" / "Cassettes" / "a.cassette");
  EXPECT_EQ(given.Resolve("../escape"), std::nullopt);

  savedXdg ? ::setenv("XDG_DATA_HOME", xdg.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
  savedHome ? ::setenv("HOME", home.c_str(), 1) : ::unsetenv("HOME");
}

}  // namespace
}  // namespace engine
