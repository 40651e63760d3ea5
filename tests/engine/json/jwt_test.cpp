/*
 * Checks that the middle part of a token decodes to its exact JSON text, and that malformed input
 * gives nullopt instead of an exception. A token needs exactly three parts, and its payload must
 * be a JSON object.
 */
#include "engine/json/jwt.h"

#include <gtest/gtest.h>

namespace engine::json {
namespace {

// {"alg":"HS256","typ":"JWT"} and {"sub":"u1","exp":1700000000,"name":"Zoë"}, base64url without padding.
constexpr const char* kHeader = "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9";
// These 43 bytes take 58 characters. Dropping one leaves 57, one more than a multiple of four,
// which no byte string encodes to.
constexpr const char* kPayload = "eyJzdWIiOiJ1MSIsImV4cCI6MTcwMDAwMDAwMCwibmFtZSI6Ilpvw6sifQ";
constexpr const char* kClaims = R"({"sub":"u1","exp":1700000000,"name":"Zoë"})";

TEST(Jwt, DecodesThePayloadWithOrWithoutPadding) {
  std::string token = std::string(kHeader) + "." + kPayload + ".c2ln";
  EXPECT_EQ(DecodeJwtPayload(token), kClaims);
  EXPECT_EQ(DecodeJwtPayload(std::string(kHeader) + "." + kPayload + "=.c2ln"), kClaims);
  EXPECT_EQ(DecodeJwtPayload(std::string(kHeader) + "." + kPayload + "."), kClaims);  // unsigned token
}

TEST(Jwt, RefusesMalformedTokens) {
  std::string header(kHeader), payload(kPayload);
  for (const std::string& token :
       {std::string(), std::string("abc"), header + "." + payload, header + "." + payload + ".s.x",
        header + ".." + "s",
        header + "." + payload.substr(0, 10) + "+/" + ".s",           // standard, not url, alphabet
        header + "." + payload.substr(0, payload.size() - 1) + ".s",  // cut short
        header + ".bm90IGpzb24.s",                                    // "not json"
        header + ".WzEsMl0.s"}) {                                     // [1,2]
    EXPECT_EQ(DecodeJwtPayload(token), std::nullopt) << token;
  }
}

TEST(Jwt, Base64UrlTable) {
  EXPECT_EQ(DecodeBase64Url(""), "");
  EXPECT_EQ(DecodeBase64Url("Zg"), "f");
  EXPECT_EQ(DecodeBase64Url("Zg=="), "f");
  EXPECT_EQ(DecodeBase64Url("Zm8"), "fo");
  EXPECT_EQ(DecodeBase64Url("Zm9v"), "foo");
  // Here - is 62 and _ is 63; with 8 as 60 the bits make FB FF and two spare zeros.
  EXPECT_EQ(DecodeBase64Url("-_8"), "\xfb\xff");
  EXPECT_EQ(DecodeBase64Url("Z"), std::nullopt);
  // Two characters carry 12 bits, 8 of them data; the other four must be zero, and h sets the
  // lowest.
  EXPECT_EQ(DecodeBase64Url("Zh"), std::nullopt);  // stray low bits
  EXPECT_EQ(DecodeBase64Url("Zm 9v"), std::nullopt);
}

}  // namespace
}  // namespace engine::json
