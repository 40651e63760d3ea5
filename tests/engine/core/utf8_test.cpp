/*
 * Runs a table of byte strings through decoding, counting, walking and offset lookup, and requires
 * the four to agree on where each code point starts. A second test goes the other way, from code
 * points to bytes.
 */
#include "engine/core/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::utf8 {
namespace {

constexpr char32_t R = kReplacement;

TEST(Utf8, DecodesWellFormedTextAndReplacesEachIllFormedPartOnce) {
  struct Case {
    const char* what;
    std::string bytes;
    std::u32string codePoints;
  };
  // A lead and the continuations that could still follow it count as one part: E2 82 cut short
  // gives one R. When the second byte is not allowed after the lead, each byte stands alone, so E0
  // 80 AF gives three.
  const Case cases[] = {
      {"empty", "", U""},
      {"one to four bytes", "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"A\u00E9\u20AC\U0001F600"},
      {"the edges", "\x7F\xC2\x80\xEF\xBF\xBF\xF4\x8F\xBF\xBF", {0x7F, 0x80, 0xFFFF, 0x10FFFF}},
      {"stray continuation bytes",
       "\x80"
       "A\xBF\xBF",
       {R, U'A', R, R}},
      {"leads that start nothing",
       "\xC0\xC1\xF5\xFF"
       "B",
       {R, R, R, R, U'B'}},
      {"overlong two bytes", "\xC0\xAF", {R, R}},
      {"overlong three bytes", "\xE0\x80\xAF", {R, R, R}},
      {"overlong four bytes", "\xF0\x8F\xBF\xBF", {R, R, R, R}},
      {"surrogates", "\xED\xA0\x80\xED\xBF\xBF", {R, R, R, R, R, R}},
      {"past U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
      {"cut short at the end", "x\xE2\x82", {U'x', R}},
      {"cut short before text",
       "\xE2\x82"
       "AB\xF0\x9F\x98"
       "C\xC3",
       {R, U'A', U'B', R, U'C', R}},
      {"a lead where a continuation belongs", "\xE2\xC3\xA9", {R, U'\u00E9'}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Decode(c.bytes), c.codePoints);
    // Walking, counting and cutting agree with decoding, and the parts cover every byte.
    EXPECT_EQ(CodePointCount(c.bytes), static_cast<int>(c.codePoints.size()));
    auto bounds = Boundaries(c.bytes);
    // One start per code point plus the end offset: "x" followed by E2 82 has bounds 0, 1 and 3.
    ASSERT_EQ(bounds.size(), c.codePoints.size() + 1);
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
      EXPECT_EQ(OffsetOf(c.bytes, static_cast<int>(i)), bounds[i]);
      std::size_t at = bounds[i];
      EXPECT_EQ(Next(c.bytes, at), c.codePoints[i]);
      EXPECT_EQ(at, bounds[i + 1]);
    }
    EXPECT_EQ(bounds.back(), c.bytes.size());
    // An index past the last code point is clamped to the byte length.
    EXPECT_EQ(OffsetOf(c.bytes, 1000), c.bytes.size());
  }
}

TEST(Utf8, EncodesWhatItDecodesAndNothingUtf8CannotCarry) {
  const std::string text = "Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x98\x80";
  EXPECT_EQ(Encode(Decode(text)), text);
  EXPECT_EQ(Encode(U"\U0010FFFF"), "\xF4\x8F\xBF\xBF");
  const std::string replacement = "\xEF\xBF\xBD";
  // A surrogate and a value above U+10FFFF each become EF BF BD.
  EXPECT_EQ(Encode(std::u32string{char32_t{0xD800}, char32_t{0x110000}}), replacement + replacement);
}

}  // namespace
}  // namespace engine::utf8
