// Text layout with the fake metrics (every code point 0.55 of the size wide; at size 40 that is 22 units,
// and lines are 48 apart), the markup reader and literal escaping.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/markup.h"
#include "engine/ui/text.h"
#include "support/ui_fixture.h"

namespace engine::ui {
namespace {

struct TextTest : pf::test::UiFixture {
  Text& Label(std::string text, Vec2 size) {
    Node& n = runtime.Scenes().Persistent().Root().AddChild("Label");
    n.sizeDelta = size;
    auto& t = n.Add<Text>(std::move(text));
    t.fontSize = 40;
    return t;
  }
};

TEST_F(TextTest, FitsTheRectangleByWrappingCuttingOrShrinking) {
  struct Case {
    const char* text;
    Vec2 size;
    TextOverflow overflow;
    bool wrap;
    const char* shown;
    float fontSize;
  };
  const Case cases[] = {
      {"the quick brown fox jumps", {220, 300}, TextOverflow::Wrap, true, "the quick\nbrown fox\njumps", 40},
      {"abcdefghijklmnop", {220, 300}, TextOverflow::Wrap, true, "abcdefghij\nklmnop", 40},
      {"a\n\nb", {220, 300}, TextOverflow::Wrap, true, "a\n\nb", 40},
      {"the quick brown fox", {220, 300}, TextOverflow::Wrap, false, "the quick brown fox", 40},
      // One line tall: the second line goes, the first ends in an ellipsis.
      {"the quick brown fox", {220, 48}, TextOverflow::Ellipsis, true, "the quick\xE2\x80\xA6", 40},
      {"Alexandria Ocasio", {220, 48}, TextOverflow::Ellipsis, false, "Alexandri\xE2\x80\xA6", 40},
      // A space before the cut doesn't stay in front of the ellipsis.
      {"abcdefgh ijkl", {220, 48}, TextOverflow::Ellipsis, false, "abcdefgh\xE2\x80\xA6", 40},
      {"Alexandria", {220, 48}, TextOverflow::Ellipsis, false, "Alexandria", 40},
      {"Alexandria", {220, 48}, TextOverflow::Shrink, false, "Alexandria", 40},
      {"Alexandria Ocasio", {220, 48}, TextOverflow::Shrink, false, "Alexandria Ocasio", 23},
      {"Alexandria Ocasio", {220, 96}, TextOverflow::Shrink, true, "Alexandria\nOcasio", 40},
      // Still too long at the smallest size: it ends in an ellipsis there.
      {"a very long name indeed that never fits",
       {220, 48},
       TextOverflow::Shrink,
       false,
       "a very long name in\xE2\x80\xA6",
       20},
  };
  for (const Case& c : cases) {
    Text& t = Label(c.text, c.size);
    t.overflow = c.overflow;
    t.wrap = c.wrap;
    t.minFontSize = 20;
    EXPECT_EQ(t.ShownText(), c.shown) << c.text;
    EXPECT_EQ(t.ShownFontSize(), c.fontSize) << c.text;
  }
}

// A broken or hostile server's 20,000-letter name: every way of fitting it measures each letter a bounded
// number of times, and what shows is its start, cut to the box.
TEST_F(TextTest, AHugeTextIsLaidOutInTimeLinearInItsLength) {
  std::string name;
  for (int i = 0; i < 20000; ++i) name += static_cast<char>('a' + i % 26);
  name[9000] = ' ';
  struct Case {
    TextOverflow overflow;
    bool wrap;
    Vec2 size;
  };
  const Case cases[] = {{TextOverflow::Ellipsis, false, {600, 48}},
                        {TextOverflow::Ellipsis, true, {600, 96}},
                        {TextOverflow::Shrink, false, {600, 48}},
                        {TextOverflow::Shrink, true, {600, 200}},
                        {TextOverflow::Wrap, true, {600, 48}}};
  for (const Case& c : cases) {
    Text& t = Label(name, c.size);
    t.overflow = c.overflow;
    t.wrap = c.wrap;
    t.minFontSize = 20;
    renderer.measured = 0;
    const Text::Layout& layout = t.CurrentLayout();
    EXPECT_LT(renderer.measured, 5 * 20000) << static_cast<int>(c.overflow) << c.wrap;
    ASSERT_FALSE(layout.lines.empty());
    EXPECT_LE(layout.width, 600.01f);
    std::string shown = t.ShownText();
    EXPECT_EQ(shown.substr(0, 26), name.substr(0, 26));
    if (c.overflow != TextOverflow::Wrap) {
      EXPECT_TRUE(layout.truncated);
      EXPECT_EQ(shown.substr(shown.size() - 3), "\xE2\x80\xA6");
      EXPECT_LE(layout.height, c.size.y + 0.01f);
    }
    t.node().Destroy();
  }
  // Wrapped and left to run on, it shows the lines that fill two screens (1920 / 48 each), all of them
  // full, from its start.
  Text& all = Label(name, {600, 48});
  std::string shown = all.ShownText();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n') + 1, 80);
  shown.erase(std::remove(shown.begin(), shown.end(), '\n'), shown.end());
  EXPECT_EQ(shown, name.substr(0, 80 * 27));
}

TEST_F(TextTest, PreferredSizeIsTheLongestLineAndTheWrappedHeight) {
  Text& t = Label("the quick brown fox jumps", {220, 10});
  EXPECT_FLOAT_EQ(t.PreferredWidth(), 25 * 22);
  EXPECT_FLOAT_EQ(t.PreferredHeight(), 3 * 48);
  t.text = "short\nand a longer line";
  EXPECT_FLOAT_EQ(t.PreferredWidth(), 17 * 22);
}

TEST_F(TextTest, DrawsRunsAlignedInTheRectangle) {
  Text& t = Label("abcd", {400, 100});
  t.color = Color::Hex("#FF7A1A");
  DrawList list = Draw();
  ASSERT_EQ(list.size(), 1u);
  const DrawCommand& cmd = list[0];
  EXPECT_EQ(cmd.kind, DrawCommand::Kind::Text);
  EXPECT_EQ(cmd.text, "abcd");
  EXPECT_EQ(cmd.size, 40);
  EXPECT_EQ(cmd.color, Color::Hex("#FF7A1A"));
  // Centred: the line is 88 wide; the block is one 48-unit line around the centre, baseline 36 below its top.
  EXPECT_FLOAT_EQ(cmd.corners[0].x, 540 - 44);
  EXPECT_FLOAT_EQ(cmd.corners[0].y, 960 + 24 - 36);

  t.alignment = TextAnchor::LowerRight;
  list = Draw();
  EXPECT_FLOAT_EQ(list[0].corners[0].x, 540 + 200 - 88);
  EXPECT_FLOAT_EQ(list[0].corners[0].y, 960 - 50 + 48 - 36);
}

// A text drawn once keeps its layout; every setting it was laid out with, changed afterwards, must draw
// what a fresh text with that setting draws.
TEST_F(TextTest, AChangedSettingIsNeverDrawnFromTheKeptLayout) {
  struct Case {
    const char* what;
    void (*change)(Text&);
  };
  const Case cases[] = {
      {"words", [](Text& t) { t.text = "abcd efgh ijkl mnop qrst"; }},
      {"size", [](Text& t) { t.fontSize = 20; }},
      {"face", [](Text& t) { t.face = FontFace::Display; }},
      {"width", [](Text& t) { t.node().sizeDelta.x = 120; }},
      {"cut",
       [](Text& t) {
         t.node().sizeDelta = {120, 48};
         t.overflow = TextOverflow::Ellipsis;
       }},
      {"shrink",
       [](Text& t) {
         t.node().sizeDelta = {120, 48};
         t.overflow = TextOverflow::Shrink;
         t.minFontSize = 10;
       }},
      {"no wrap",
       [](Text& t) {
         t.node().sizeDelta.x = 120;
         t.wrap = false;
       }},
      {"spacing",
       [](Text& t) {
         t.node().sizeDelta.x = 120;
         t.lineSpacing = 2;
       }},
      {"markup",
       [](Text& t) {
         t.text = "abcd <b>efgh</b>";
         t.richText = true;
       }},
  };
  for (const Case& c : cases) {
    Text& kept = Label("abcd efgh", {400, 200});
    Draw();
    c.change(kept);
    const DrawList fromKept = Draw();
    kept.node().Destroy();
    Frames(1);
    Text& fresh = Label("abcd efgh", {400, 200});
    c.change(fresh);
    EXPECT_EQ(fromKept, Draw()) << c.what;
    fresh.node().Destroy();
    Frames(1);
  }
}

TEST_F(TextTest, RichTextChangesFaceAndColourPerRunOnlyWhenOn) {
  Text& t = Label("<b>Hi</b> <color=#FF0000>you</color>", {1000, 100});
  t.alignment = TextAnchor::MiddleLeft;
  EXPECT_EQ(t.ShownText(), "<b>Hi</b> <color=#FF0000>you</color>");

  t.richText = true;
  EXPECT_EQ(t.ShownText(), "Hi you");
  DrawList list = Draw();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].text, "Hi");
  EXPECT_EQ(list[0].face, FontFace::BodyBold);
  EXPECT_EQ(list[1].text, "you");
  EXPECT_EQ(list[1].face, FontFace::Body);
  EXPECT_EQ(list[1].color, Color::Hex("#FF0000"));
  EXPECT_FLOAT_EQ(list[1].corners[0].x - list[0].corners[0].x, 3 * 22);
}

TEST(Markup, ParsesKnownTagsAndKeepsEverythingElseAsTyped) {
  auto spans = ParseMarkup("Hi <b>Bo</b> <color=#FF0000>red <b>bold</b></color>!");
  ASSERT_EQ(spans.size(), 6u);
  EXPECT_EQ(spans[0], (TextSpan{"Hi "}));
  EXPECT_EQ(spans[1], (TextSpan{"Bo", true}));
  EXPECT_EQ(spans[2], (TextSpan{" "}));
  EXPECT_EQ(spans[3], (TextSpan{"red ", false, true, Color::Hex("#FF0000")}));
  EXPECT_EQ(spans[4], (TextSpan{"bold", true, true, Color::Hex("#FF0000")}));
  EXPECT_EQ(spans[5], (TextSpan{"!"}));

  for (const char* typed :
       {"<i>x</i>", "a < b > c", "</b>", "<color=red>x</color>", "<color=#12345>", "1 & 2"}) {
    auto plain = ParseMarkup(typed);
    ASSERT_EQ(plain.size(), 1u) << typed;
    EXPECT_EQ(plain[0], (TextSpan{typed})) << typed;
  }
  // An unclosed tag runs to the end.
  EXPECT_EQ(ParseMarkup("<b>open"), (std::vector<TextSpan>{{"open", true}}));
}

TEST(Markup, LiteralShowsAPlayersTextAsTypedInsideMarkup) {
  for (std::string name : {"<b>Ann</b>", "&lt;", "Tom & Jerry", "<color=#FF0000>x", "plain"}) {
    auto spans = ParseMarkup("<color=#F9DF74>" + Literal(name) + "</color> won");
    ASSERT_EQ(spans.size(), 2u) << name;
    EXPECT_EQ(spans[0].text, name);
    EXPECT_TRUE(spans[0].hasColor);
    EXPECT_FALSE(spans[0].bold);
    EXPECT_EQ(spans[1].text, " won");
  }
}

}  // namespace
}  // namespace engine::ui
