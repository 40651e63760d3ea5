/*
 * Gives each storage test an empty folder and a record of the log lines written while it runs,
 * with helpers that turn modes, file names and log text into values to compare. SetUp makes the
 * folder before it starts listening to the log, and TearDown stops listening before it removes the
 * folder.
 */
#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace engine::test {

// A fresh folder per test, and the log lines written while the test runs.
class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("pf-storage-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The sink holds `this`, so it must be removed before the fixture is gone.
    sink = log::AddSink([this](log::Level, std::string_view line) { lines.emplace_back(line); });
  }
  void TearDown() override {
    log::RemoveSink(sink);
    std::filesystem::remove_all(folder);
  }

  static unsigned ModeOf(const std::filesystem::path& path) {
    // Zeroed, so a failed stat gives mode 0 besides the failed check.
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777;
  }
  std::vector<std::string> FilesInFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      names.push_back(entry.path().filename());
    // A directory is listed in no fixed order; sorting makes the names comparable.
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string Logged() const {
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
  }

  std::filesystem::path folder;
  std::vector<std::string> lines;
  int sink = 0;
};

}  // namespace engine::test
