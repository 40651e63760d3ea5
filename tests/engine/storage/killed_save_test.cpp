// A game killed in the middle of saving: a child process saves the sign-in tokens and the preferences as
// fast as it can and is killed at a random moment after its first whole save, again and again; every next
// launch finds a whole save of that round, still signed in, and nothing set aside as damaged.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <random>
#include <regex>

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/secret_store.h"
#include "engine/storage/storage_fixture.h"

namespace engine {
namespace {

using KilledSaveTest = test::StorageTest;

// What one save holds: the token names its round and its number, the preferences the same number and a
// card list long enough that its write takes a while.
std::string TokenOf(int round, long n) {
  return "eyJhbGciOiJIUzI1NiJ9." + std::to_string(round) + "." + std::to_string(n) + std::string(600, 'x');
}

// Tells `saved` once the first whole save of the round is on disk.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, int round, int saved) {
  Preferences preferences(folder / Preferences::kFileName);
  SecretStore secrets(folder);
  const std::string cards(64 * 1024, 'c');
  for (long n = 1;; ++n) {
    secrets.SetString("AccessToken", TokenOf(round, n));
    secrets.SetString("RefreshToken", "refresh-" + std::to_string(n));
    preferences.SetInt("saves", static_cast<int>(n));
    preferences.SetString("CardsList", cards + std::to_string(n));
    preferences.SetString("FirstVisit", "True");
    secrets.Flush();
    preferences.Flush();
    if (n == 1) {
      const char byte = 1;
      (void)!::write(saved, &byte, 1);
    }
  }
}

TEST_F(KilledSaveTest, EveryLaunchAfterAKillFindsTheLastWholeSave) {
  {
    Preferences preferences(folder / Preferences::kFileName);
    SecretStore secrets(folder);
    secrets.SetString("AccessToken", TokenOf(0, 0));
    preferences.SetString("FirstVisit", "True");
  }
  const std::regex token(R"(eyJhbGciOiJIUzI1NiJ9\.\d+\.\d+x{600})");
  std::mt19937 random(20240611);
  int killedAfterASave = 0;
  for (int round = 1; round <= 40; ++round) {
    int saved[2];
    ASSERT_EQ(::pipe(saved), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForever(folder, round, saved[1]);
    ::close(saved[1]);
    // However slow the machine, the kill comes after a whole save of this round, somewhere in the saves
    // that follow it.
    pollfd first{saved[0], POLLIN, 0};
    ASSERT_EQ(::poll(&first, 1, 60000), 1) << "the saving child saved nothing in a minute in round " << round;
    ::close(saved[0]);
    ::usleep(random() % 20000);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself in round " << round;

    // The next launch.
    Preferences preferences(folder / Preferences::kFileName);
    SecretStore secrets(folder);
    std::string access = secrets.GetString("AccessToken");
    ASSERT_TRUE(std::regex_match(access, token))
        << "round " << round << ": the token reads \"" << access.substr(0, 40);
    EXPECT_EQ(preferences.GetString("FirstVisit"), "True") << "round " << round;
    if (access.starts_with("eyJhbGciOiJIUzI1NiJ9." + std::to_string(round) + ".")) ++killedAfterASave;
    int saves = preferences.GetInt("saves", 0);
    if (saves > 0) {
      EXPECT_EQ(preferences.GetString("CardsList"), std::string(64 * 1024, 'c') + std::to_string(saves))
          << "round " << round;
    }
    for (const auto& name : FilesInFolder()) {
      EXPECT_EQ(name.find(".damaged-"), std::string::npos) << "round " << round << ": " << name;
      EXPECT_EQ(name.find(".tmp-"), std::string::npos)
          << "round " << round << ": a killed save's " << name << " is still there";
    }
  }
  EXPECT_EQ(killedAfterASave, 40) << "a launch found an older token than the round's whole save";
  EXPECT_EQ(Logged().find("eyJhbGciOiJIUzI1NiJ9."), std::string::npos) << "a token reached the log";
}

}  // namespace
}  // namespace engine
