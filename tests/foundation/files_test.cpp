/*
 * Checks encryption, Base64, file access, JSON records and resource reading, against known values
 * or by writing something and reading it back. Files live in temporary folders or the fixture's
 * own folders. Much of it pins down how each helper reports failure, as they differ: some return
 * an empty string, null or no value, others throw.
 */
#include <gtest/gtest.h>

#include "engine/crypto/cipher.h"
#include "engine/json/record.h"
#include "foundation/files/file_io.h"
#include "foundation/files/global_utilities.h"
#include "foundation_fixture.h"

namespace files_test {
struct Innings {
  int runs = 0;
  std::vector<std::string> batters;
};
// The fields appear in the JSON in the order given here, as the expected text in RecordsAsJson
// shows.
PF_RECORD(Innings, runs, batters)
}  // namespace files_test

namespace {

using com::tessarogames::common::FileIO;
using files_test::Innings;
using TessaroLabs::Global::Utilities::AES;
using TessaroLabs::Global::Utilities::GlobalUtilities;
namespace crypto = engine::crypto;

// Turns each pair of hex digits into one byte, so "2b7e" gives the two bytes 0x2b and 0x7e. An odd
// last digit is dropped, and a pair that doesn't start like a number makes std::stoi throw.
std::string Hex(std::string_view hex) {
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  return out;
}

// NIST SP 800-38A, F.2.1 and F.2.2: CBC-AES128.
const std::string kKey = Hex("2b7e151628aed2a6abf7158809cf4f3c");
const std::string kIv = Hex("000102030405060708090a0b0c0d0e0f");
// 64 bytes, exactly four AES blocks. The padding therefore needs a block of its own, and the
// encrypted result is 64 + 16 = 80 bytes long.
const std::string kPlain =
    Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
const std::string kCipher =
    Hex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
        "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");

TEST(Aes, MatchesThePublishedCbcVector) {
  auto out = crypto::Aes128CbcEncrypt(kKey, kIv, kPlain);
  ASSERT_TRUE(out);
  ASSERT_EQ(out->size(), kCipher.size() + 16);  // a whole block of padding follows
  // Only the first 64 bytes are compared, since the published vector has no padding block.
  EXPECT_EQ(out->substr(0, kCipher.size()), kCipher);
  // The helper's form is Base64 of the vector followed by the cipher text, under the key's bytes.
  EXPECT_EQ(AES::Decrypt(crypto::Base64Encode(kIv + *out), kKey), kPlain);
}

TEST(Aes, RoundTripsWithFreshVectorsAndItsKeyRules) {
  // The lengths sit around the 16-byte block: nothing, less than one block, and 33 bytes, which is
  // two blocks and one byte over. The last text holds a two-byte UTF-8 character.
  for (const std::string& text :
       std::vector<std::string>{"", "a", "hello, pitch", std::string(33, 'x'), "na\xC3\xAFve"}) {
    std::string once = AES::Encrypt(text, "key");
    EXPECT_EQ(AES::Decrypt(once, "key"), text);
    // Each call uses a new initialization vector, so the same text and key give different output.
    // The empty text is left out of this comparison.
    if (!text.empty()) EXPECT_NE(AES::Encrypt(text, "key"), once);
  }
  std::string sealed = AES::Encrypt("secret", "0123456789abcdefTAIL");
  EXPECT_EQ(AES::Decrypt(sealed, "0123456789abcdefOTHER"), "secret");  // only 16 bytes count
  // A short key is filled up with zero bytes, so "k" and "k" plus a zero byte are the same key.
  // The explicit length of 2 is needed, as a plain C string would end at the zero.
  EXPECT_EQ(AES::Decrypt(AES::Encrypt("x", "k"), std::string("k\0", 2)), "x");
  // Another key never opens it; what it gives is usually refused padding (""), but with a fresh vector
  // each run the garbage ends in valid padding now and then.
  EXPECT_NE(AES::Decrypt(sealed, "another key"), "secret");
  EXPECT_EQ(AES::Decrypt("not base64!", "key"), "");
  // Valid Base64, but of 20 bytes: after the 16-byte vector only 4 remain, which is not a whole
  // block, so the result is empty.
  EXPECT_EQ(AES::Decrypt(crypto::Base64Encode(std::string(20, 'a')), "key"), "");
}

TEST(Base64, StandardVectorsAndStrictDecoding) {
  const std::pair<const char*, const char*> vectors[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {"foob", "Zm9vYg=="},
                                                         {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"}};
  for (auto [plain, encoded] : vectors) {
    EXPECT_EQ(crypto::Base64Encode(plain), encoded);
    // Decoding gives an optional, so the empty input, which is valid and decodes to an empty
    // string, can be told from a refusal.
    EXPECT_EQ(crypto::Base64Decode(encoded), std::string(plain));
  }
  // In order: a length that is no multiple of four, too much padding, padding in the middle, a
  // stray character at the end, and a letter after the padding sign.
  for (const char* bad : {"Zg=", "Z===", "Zg==Zg==", "Zm9v!", "Zm=v"})
    EXPECT_FALSE(crypto::Base64Decode(bad)) << bad;
}

TEST(FileIO, CreatesReadsAndWritesOnlyWhereItShould) {
  pf::test::TempFolder folder("fileio");
  auto missing = folder.path / "missing";
  // Write only changes a file that exists; creating one takes CreateAndWrite or CreateEmptyFile,
  // and neither of those creates a missing folder.
  FileIO::Write(folder.path, "none.txt", "text");
  EXPECT_FALSE(std::filesystem::exists(folder.path / "none.txt"));
  FileIO::CreateAndWrite(missing, "a.txt", "text");
  FileIO::CreateEmptyFile(missing, "a.txt");
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_EQ(FileIO::ReadFileAsString(folder.path, "none.txt"), "");
  EXPECT_EQ(FileIO::ReadFileAsStream(folder.path, "none.txt"), nullptr);

  FileIO::CreateAndWrite(folder.path, "a.txt", "first");
  FileIO::Write(folder.path, "a.txt", "second, longer");
  // No value means no write, so the text from the call before stays. An empty file comes from
  // CreateEmptyFile, which also clears one that has content.
  FileIO::Write(folder.path, "a.txt", std::nullopt);
  EXPECT_EQ(FileIO::ReadFileAsString(folder.path / "a.txt"), "second, longer");
  FileIO::CreateEmptyFile(folder.path, "a.txt");
  EXPECT_EQ(FileIO::ReadFileAsString(folder.path, "a.txt"), "");
  FileIO::CreateAndWrite(folder.path, "a.txt", "streamed");
  auto stream = FileIO::ReadFileAsStream(folder.path, "a.txt");
  ASSERT_TRUE(stream);
  // The extra parentheses around the first iterator keep the line from being parsed as a function
  // declaration.
  std::string all((std::istreambuf_iterator<char>(*stream)), std::istreambuf_iterator<char>());
  EXPECT_EQ(all, "streamed");
}

TEST(FileIO, RecordsAsJson) {
  pf::test::TempFolder folder("json");
  EXPECT_EQ(FileIO::SerializeToString<Innings>(nullptr), "");
  Innings innings{120, {"Ann", "Ravi"}};
  EXPECT_EQ(FileIO::SerializeToString(&innings), R"({"runs":120,"batters":["Ann","Ravi"]})");
  FileIO::SerializeToStream(innings, folder.path, "innings.json");
  FileIO::SerializeToStream(innings, folder.path / "missing", "innings.json");  // no folder: no error
  auto back = FileIO::DeserializeWithStream<Innings>(FileIO::ReadFileAsStream(folder.path, "innings.json"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->batters, (std::vector<std::string>{"Ann", "Ravi"}));
  // Both objects lack "batters", and they are still accepted: a missing field is no error.
  EXPECT_EQ(FileIO::DeserializeListWithString<Innings>(R"([{"runs":1},{"runs":2}])").size(), 2u);
  // Bad JSON in a string throws, while the stream form further down returns no value instead.
  EXPECT_THROW(FileIO::DeserializeWithString<Innings>("{runs"), engine::json::JsonError);

  FileIO::CreateAndWrite(folder.path, "bad.json", "not json");
  // A stream that reports its own destruction through the flag. It shows that
  // DeserializeWithStream, which takes ownership, closes the stream even when parsing fails.
  struct Probe : std::istringstream {
    bool* closed;
    Probe(std::string s, bool* c) : std::istringstream(std::move(s)), closed(c) {}
    ~Probe() override { *closed = true; }
  };
  bool closed = false;
  EXPECT_FALSE(FileIO::DeserializeWithStream<Innings>(std::make_unique<Probe>("not json", &closed)));
  EXPECT_TRUE(closed);
}

struct Resources : pf::test::FoundationFixture {};

// Resource names are given without their extension, and the map for a folder uses those bare names
// as keys. "Twice" holds Same.txt and Same.json, which would share the key "Same", so reading it
// throws. A folder with no readable text, like "Art" with its one svg, gives the same empty result
// as a folder that doesn't exist.
TEST_F(Resources, GlobalUtilitiesReadResourcesAndFiles) {
  assetsFolder.Write("Texts/Rules.txt", "Play one card a ball.");
  assetsFolder.Write("Texts/Tips.json", "[\"a\",\"b\"]");
  assetsFolder.Write("Twice/Same.txt", "1");
  assetsFolder.Write("Twice/Same.json", "2");
  assetsFolder.Write("Art/Only.svg", "<svg/>");
  EXPECT_EQ(GlobalUtilities::ReadFileFromResources("Texts/Rules"), "Play one card a ball.");
  EXPECT_EQ(GlobalUtilities::ReadFileFromResources("Texts/None"), std::nullopt);
  auto texts = GlobalUtilities::ReadFilesFromResources("Texts");
  ASSERT_TRUE(texts);
  EXPECT_EQ(texts->size(), 2u);
  EXPECT_EQ(GlobalUtilities::StringToJsonList(texts->at("Tips")), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(GlobalUtilities::ReadFilesFromResources("Art"), std::nullopt);
  EXPECT_EQ(GlobalUtilities::ReadFilesFromResources("Nowhere"), std::nullopt);
  EXPECT_THROW(GlobalUtilities::ReadFilesFromResources("Twice"), std::invalid_argument);

  auto file = data.path / "note.txt";
  EXPECT_TRUE(GlobalUtilities::CreateAndWriteFile(file, "kept"));
  EXPECT_EQ(GlobalUtilities::ReadFileFromLocal(file), "kept");
  // A missing local file reads as an empty string, unlike a missing resource, which gives no
  // value.
  EXPECT_EQ(GlobalUtilities::ReadFileFromLocal(data.path / "none"), "");
  EXPECT_EQ(GlobalUtilities::ReadFileToStream(data.path / "none"), nullptr);
  pf::test::LogLines log;
  EXPECT_FALSE(GlobalUtilities::CreateAndWriteFile(data.path / "no" / "such" / "x.txt", "lost"));
  // The file still holds "kept", which is not JSON. This Deserialize lets the error out, where the
  // stream form in FileIO swallows it.
  EXPECT_THROW(GlobalUtilities::Deserialize<Innings>(GlobalUtilities::ReadFileToStream(file)),
               engine::json::JsonError);
  GlobalUtilities::CreateAndWriteFile(file, R"({"runs":7})");
  EXPECT_EQ(GlobalUtilities::Deserialize<Innings>(GlobalUtilities::ReadFileToStream(file)).runs, 7);
  EXPECT_EQ(GlobalUtilities::StringToJsonGenericModel<Innings>(R"({"runs":9})").runs, 9);
  EXPECT_EQ(GlobalUtilities::CombinePath("a/b", "c.txt"), "a/b/c.txt");
  EXPECT_EQ(GlobalUtilities::StringBuilder("over", "s"), "overs");
  EXPECT_EQ(GlobalUtilities::StringBuilder("x").str(), "x");
  EXPECT_EQ(GlobalUtilities::GetPlatformName(), "IOS");
}

}  // namespace
