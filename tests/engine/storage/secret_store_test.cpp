/*
 * Checks that secrets are unreadable on disk, that each folder gets a key of its own, and that a
 * store whose file or key can't be used starts empty and works again. The tests compare the raw
 * bytes of the two files with what a newly opened store returns. Opening a store already creates
 * the key and sets bad files aside; values are written by Flush or when the store closes.
 */
#include "engine/storage/secret_store.h"

#include <gtest/gtest.h>

#include "engine/storage/files.h"
#include "engine/storage/storage_fixture.h"

namespace engine {
namespace {

using SecretStoreTest = test::StorageTest;

constexpr const char* kToken = "eyJhbGciOiJIUzI1NiJ9.c2VjcmV0LXRva2VuLXZhbHVl.sig";

// A missing file reads as empty here, so tests that care about the difference ask for existence
// separately.
std::string Read(const std::filesystem::path& path) { return ReadWholeFile(path).value_or(""); }

TEST_F(SecretStoreTest, KeepsSecretsEncryptedInOwnerOnlyFiles) {
  {
    SecretStore store(folder);
    store.SetString("access_token", kToken);
    EXPECT_TRUE(store.Flush());
  }
  const auto file = folder / SecretStore::kFileName;
  const auto keyFile = folder / SecretStore::kKeyFileName;
  EXPECT_EQ(ModeOf(file), 0600u);
  EXPECT_EQ(ModeOf(keyFile), 0600u);
  std::string sealed = Read(file);
  EXPECT_EQ(sealed.find(kToken), std::string::npos);
  EXPECT_EQ(sealed.find("access_token"), std::string::npos);
  // The start of the token's middle part, looked for on its own: a piece of the token could be in
  // the file even where the whole is not.
  EXPECT_EQ(sealed.find("c2VjcmV0"), std::string::npos);

  SecretStore store(folder);
  EXPECT_EQ(store.GetString("access_token"), kToken);
  // Each write seals afresh, under a new nonce.
  store.SetString("refresh_token", "r");
  store.Flush();
  // With a repeated nonce the leading bytes of both files would be equal, whatever secrets were
  // added behind them.
  EXPECT_NE(Read(file).substr(0, 16), sealed.substr(0, 16));
  EXPECT_EQ(SecretStore(folder).GetString("refresh_token"), "r");
  EXPECT_EQ(Logged().find(kToken), std::string::npos);
}

TEST_F(SecretStoreTest, EachInstallGetsItsOwnKey) {
  std::filesystem::create_directories(folder / "a");
  std::filesystem::create_directories(folder / "b");
  SecretStore first(folder / "a"), second(folder / "b");
  std::string keyA = Read(folder / "a" / SecretStore::kKeyFileName);
  // Neither store was given a value or flushed, so the key file was written on opening.
  EXPECT_EQ(keyA.size(), 32u);
  EXPECT_NE(keyA, Read(folder / "b" / SecretStore::kKeyFileName));
  // The key stays the same across runs.
  SecretStore again(folder / "a");
  EXPECT_EQ(Read(folder / "a" / SecretStore::kKeyFileName), keyA);
}

TEST_F(SecretStoreTest, AStoreThatFailsAuthenticationIsSetAsideWithoutLoggingSecrets) {
  const auto file = folder / SecretStore::kFileName;
  {
    SecretStore store(folder);
    // No Flush: closing the store at the end of this block writes the file that is read next.
    store.SetString("access_token", kToken);
  }
  const std::string sealed = Read(file);
  struct Case {
    const char* what;
    std::string bytes;
  };
  std::string flipped = sealed;
  // Flips a single bit in the middle of the file, the smallest damage there is; authentication has
  // to refuse the whole store for it.
  flipped[flipped.size() / 2] ^= 0x01;
  std::string otherMagic = sealed;
  otherMagic[3] = '2';
  for (const auto& [what, bytes] :
       {Case{"flipped bit", flipped}, Case{"truncated", sealed.substr(0, 20)},
        Case{"other version", otherMagic}, Case{"plain text", R"({"a":"b"})"}, Case{"empty", ""}}) {
    lines.clear();
    // Only the secrets file is replaced. The key stays valid, so a refusal can only be due to
    // these bytes.
    WriteFileAtomically(file, bytes);
    SecretStore store(folder);
    EXPECT_FALSE(store.HasKey("access_token")) << what;
    EXPECT_FALSE(std::filesystem::exists(file)) << what;
    EXPECT_NE(Logged().find("set aside"), std::string::npos) << what;
    EXPECT_EQ(Logged().find(kToken), std::string::npos) << what;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().filename().string().starts_with("secrets.bin.damaged-"))
        std::filesystem::remove(entry);
    }

    // The same store object must be usable after setting the file aside, and its new file must
    // open under the key that was kept.
    store.SetString("access_token", "fresh");
    store.Flush();
    EXPECT_EQ(SecretStore(folder).GetString("access_token"), "fresh") << what;
  }
}

TEST_F(SecretStoreTest, SecretsWhoseKeyIsLostOrDamagedAreSetAside) {
  for (const char* keyBytes : {"", "short"}) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
      SecretStore store(folder);
      store.SetString("access_token", kToken);
    }
    // Either overwrites the key with 5 bytes instead of 32 or deletes it. In both cases the
    // secrets file itself is intact but can no longer be opened.
    if (*keyBytes) {
      WriteFileAtomically(folder / SecretStore::kKeyFileName, keyBytes);
    } else {
      std::filesystem::remove(folder / SecretStore::kKeyFileName);
    }

    SecretStore store(folder);
    EXPECT_FALSE(store.HasKey("access_token"));
    // The replacement key is on disk right after opening, before anything is saved under it.
    EXPECT_EQ(Read(folder / SecretStore::kKeyFileName).size(), 32u);
    EXPECT_FALSE(std::filesystem::exists(folder / SecretStore::kFileName));
    store.SetString("access_token", "fresh");
    store.Flush();
    EXPECT_EQ(SecretStore(folder).GetString("access_token"), "fresh");
  }
}

TEST_F(SecretStoreTest, ChangesAndDeletesWriteOnlyWhenSomethingChanged) {
  SecretStore store(folder);
  store.SetString("a", "1");
  store.SetString("b", "2");
  store.Flush();
  store.SetString("a", "1");
  store.DeleteKey("missing");
  store.Flush();
  // Setting the same value and deleting a missing key leave nothing to write, so the second Flush
  // adds no write.
  EXPECT_EQ(store.WriteCount(), 1);
  store.DeleteKey("a");
  store.Flush();
  EXPECT_EQ(store.WriteCount(), 2);
  EXPECT_FALSE(SecretStore(folder).HasKey("a"));
  EXPECT_EQ(SecretStore(folder).GetString("b"), "2");
  store.DeleteAll();
  store.Flush();
  EXPECT_FALSE(SecretStore(folder).HasKey("b"));
  // The open store gives the fallback as well, so the delete reached its memory and not just the
  // file.
  EXPECT_EQ(store.GetString("b", "gone"), "gone");
}

}  // namespace
}  // namespace engine
