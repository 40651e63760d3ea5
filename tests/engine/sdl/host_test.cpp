// The desktop host under SDL's offscreen video driver (Mesa's EGL): real pixels, no display.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/input/input_events.h"
#include "engine/render/draw_source.h"
#include "engine/scene/runtime.h"
#include "engine/sdl/first_frame.h"
#include "engine/sdl/sdl_host.h"
#include "engine/sdl/sdl_system.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path DataRoot() {
  const char* src = std::getenv("PF_SOURCE_DIR");
  return fs::path(src ? src : ".") / "tests/data/engine";
}

struct ListSource : DrawSource {
  DrawList list;
  Color clear = Color::Hex("#102030");
  void BuildDrawList(DrawList& out) override { out = list; }
  Color ClearColor() const override { return clear; }
};

struct RecordingSink : InputSink {
  std::vector<PointerEvent> pointers;
  std::vector<WheelEvent> wheels;
  std::vector<KeyEvent> keys;
  std::vector<std::string> texts;
  void OnPointer(const PointerEvent& e) override { pointers.push_back(e); }
  void OnWheel(const WheelEvent& e) override { wheels.push_back(e); }
  void OnKey(const KeyEvent& e) override { keys.push_back(e); }
  void OnText(const TextEvent& e) override { texts.push_back(e.utf8); }
};

DrawCommand QuadAt(Vec2 bl, Vec2 tl, Vec2 tr, Vec2 br, Color color, TexturePtr texture = nullptr) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Quad;
  c.corners[0] = bl;
  c.corners[1] = tl;
  c.corners[2] = tr;
  c.corners[3] = br;
  c.color = color;
  c.texture = std::move(texture);
  return c;
}

DrawCommand Box(Rect r, Color color, TexturePtr texture = nullptr) {
  return QuadAt({r.x, r.y}, {r.x, r.Top()}, {r.Right(), r.Top()}, {r.Right(), r.y}, color,
                std::move(texture));
}

DrawCommand Words(const std::string& words, float size, Vec2 at) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Text;
  c.text = words;
  c.size = size;
  c.color = Color::White();
  c.corners[0] = at;
  return c;
}

DrawCommand Clip(Rect r) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::PushClip;
  c.clip = r;
  return c;
}

DrawCommand Unclip() {
  DrawCommand c;
  c.kind = DrawCommand::Kind::PopClip;
  return c;
}

struct Rgb {
  int r, g, b;
};

Rgb At(const Image& img, int x, int y) {
  const auto* p = &img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4];
  return {p[0], p[1], p[2]};
}

::testing::AssertionResult Near(const Image& img, int x, int y, Color want, int tolerance = 6) {
  Rgb got = At(img, x, y);
  int wr = static_cast<int>(want.r * 255 + 0.5f), wg = static_cast<int>(want.g * 255 + 0.5f),
      wb = static_cast<int>(want.b * 255 + 0.5f);
  if (std::abs(got.r - wr) <= tolerance && std::abs(got.g - wg) <= tolerance &&
      std::abs(got.b - wb) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is " << got.r << "," << got.g
                                       << "," << got.b << ", expected " << wr << "," << wg << "," << wb;
}

// A 540x1080 window: the canvas is drawn at half size, 540x960, with 60-pixel bars above and below. Canvas
// point (x, y) lands on pixel (x / 2, 60 + (1920 - y) / 2).
class HostTest : public ::testing::Test {
 protected:
  HostTest() : host(runtime, Options()) {
    runtime.Provide<DrawSource>(&source);
    runtime.Provide<InputSink>(&sink);
  }
  static HostOptions Options() {
    HostOptions o;
    o.offscreen = true;
    o.width = 540;
    o.height = 1080;
    o.assetsRoot = DataRoot();
    return o;
  }
  Image Frame() {
    host.Step(runtime);
    return host.Renderer().ReadPixels();
  }

  Runtime runtime;
  ListSource source;
  RecordingSink sink;
  SdlHost host;
};

const Color kClear = Color::Hex("#102030");
const Color kRed = Color::Hex("#FF0000"), kGreen = Color::Hex("#00FF00"), kBlue = Color::Hex("#0000FF"),
            kYellow = Color::Hex("#FFFF00"), kCyan = Color::Hex("#00FFFF"), kBlack = Color::Hex("#000000");

TEST_F(HostTest, DrawsQuadsSpritesAndTextOnAYUpLetterboxedCanvas) {
  ASSERT_EQ(host.Renderer().DriverName(), "opengl");
  EXPECT_FLOAT_EQ(host.Renderer().PixelsPerUnit(), 0.5f);
  SpritePtr quadrants = host.Assets().LoadSprite("Sprites/Quadrants");
  SpritePtr tiles = host.Assets().LoadSprite("Sprites/Tiles");
  ASSERT_TRUE(quadrants && tiles);
  EXPECT_EQ(quadrants->texture->Width(), 60);  // 120 units at half scale

  source.list = {
      Box({0, 0, 200, 200}, kRed),
      Box({0, 1800, 1080, 400}, kGreen),  // overhangs the top of the canvas into the bar
      // Turned a quarter counter-clockwise about (540, 960): the sprite's top edge is now its left edge.
      QuadAt({640, 760}, {440, 760}, {440, 1160}, {640, 1160}, Color::White(), quadrants->texture),
      // Mirrored left to right.
      QuadAt({740, 300}, {740, 500}, {340, 500}, {340, 300}, Color::White(), quadrants->texture),
      Box({800, 1300, 200, 200}, Color::White(), tiles->texture),
  };
  DrawCommand text;
  text.kind = DrawCommand::Kind::Text;
  text.text = "HI";
  text.face = FontFace::Display;
  text.size = 200;
  text.corners[0] = {100, 1600};
  source.list.push_back(text);
  DrawCommand fan;
  fan.kind = DrawCommand::Kind::Triangles;
  const Color magenta = Color::Hex("#FF00FF");
  fan.vertices = {{{100, 400}, {}, magenta}, {{300, 400}, {}, magenta}, {{100, 600}, {}, magenta}};
  source.list.push_back(fan);

  Image img = Frame();
  ASSERT_EQ(img.width, 540);
  ASSERT_EQ(img.height, 1080);

  EXPECT_TRUE(Near(img, 50, 970, kRed));     // bottom-left of the canvas
  EXPECT_TRUE(Near(img, 50, 900, kClear));   // just above the red quad
  EXPECT_TRUE(Near(img, 50, 1050, kClear));  // bottom bar
  EXPECT_TRUE(Near(img, 270, 90, kGreen));   // top of the canvas
  EXPECT_TRUE(Near(img, 270, 30, kClear));   // top bar: the overhang is clipped off

  // Rotated sprite: top-left red goes to the bottom left, top-right green to the top left.
  EXPECT_TRUE(Near(img, 245, 590, kRed));
  EXPECT_TRUE(Near(img, 245, 490, kGreen));
  EXPECT_TRUE(Near(img, 295, 590, kBlue));
  EXPECT_TRUE(Near(img, 295, 490, kYellow));
  // Mirrored sprite: red on the right, green on the left.
  EXPECT_TRUE(Near(img, 320, 795, kRed));
  EXPECT_TRUE(Near(img, 220, 795, kGreen));
  EXPECT_TRUE(Near(img, 320, 845, kBlue));
  // Stretched PNG: cyan top left, black bottom right.
  EXPECT_TRUE(Near(img, 425, 295, kCyan));
  EXPECT_TRUE(Near(img, 475, 345, kBlack));

  // The triangle's right angle is at the bottom left.
  EXPECT_TRUE(Near(img, 60, 810, Color::Hex("#FF00FF")));
  EXPECT_TRUE(Near(img, 140, 730, kClear));

  // Text: ink sits on the baseline (pixel row 220), starts at x = 50 and fits the measured width.
  int left = 1000, right = -1, top = 1000, bottom = -1;
  for (int y = 100; y < 260; ++y) {
    for (int x = 30; x < 250; ++x) {
      if (At(img, x, y).r > 200 && At(img, x, y).g > 200) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
  }
  ASSERT_GE(right, 0) << "no text drawn";
  const float measured = host.Renderer().MeasureText("HI", FontFace::Display, 200) * 0.5f;
  EXPECT_NEAR(bottom, 219, 2);
  EXPECT_NEAR(left, 50, 6);
  EXPECT_LE(right, 50 + measured + 1);
  EXPECT_GT(right - left, measured * 0.5f);
  const FontMetrics m = host.Renderer().Metrics(FontFace::Display);
  EXPECT_GE(top, 220 - m.ascent * 100 - 1);  // caps stay under the ascent
  EXPECT_LT(top, 220 - 40);
}

// A coloured word in a line drawn at a third of the canvas's size: runs are laid out at the reference
// size's widths and rasterised at a whole pixel size, and each is drawn as wide as it was laid out, so the
// spaces on both sides of the word stay at every size and the line ends where it was measured to.
TEST_F(HostTest, ColouredRunsKeepTheirSpacesAtSmallScales) {
  host.ResizeWindow(360, 640);
  ASSERT_FLOAT_EQ(host.Renderer().PixelsPerUnit(), 1.f / 3);
  ui::EventSystem events(runtime);
  events.Install();
  Node& n = runtime.Scenes().Persistent().Root().AddChild("Line");
  n.sizeDelta = {1000, 100};
  auto& t = n.Add<ui::Text>("Lofted Drive <color=#FF0000>clears</color> the ropes");
  t.richText = true;
  t.alignment = ui::TextAnchor::MiddleLeft;
  t.color = Color::White();
  for (FontFace face : {FontFace::Body, FontFace::BodyBold})
    for (int size = 20; size <= 60; size += 3) {
      t.face = face;
      t.fontSize = static_cast<float>(size);
      Image img = Frame();
      // Ink columns of the line's band (canvas y 960 is pixel row 320): white letters and red ones.
      std::string row(360, ' ');
      for (int x = 0; x < 360; ++x)
        for (int y = 290; y < 350; ++y) {
          Rgb p = At(img, x, y);
          if (p.r > 140 && p.g < 90 && p.b < 90) row[x] = 'r';
          if (p.r > 140 && p.g > 140 && p.b > 140 && row[x] != 'r') row[x] = 'w';
        }
      const std::string where =
          "face " + std::to_string(static_cast<int>(face)) + " size " + std::to_string(size) + "\n" + row;
      const auto firstRed = row.find('r'), lastRed = row.rfind('r');
      ASSERT_NE(firstRed, std::string::npos) << where;
      const auto whiteBefore = row.find_last_of('w', firstRed), whiteAfter = row.find('w', lastRed);
      ASSERT_NE(whiteBefore, std::string::npos) << where;
      ASSERT_NE(whiteAfter, std::string::npos) << where;
      // A space is a quarter of the size wide, 1.7 pixels and more here; side bearings only add to it.
      EXPECT_GE(firstRed - whiteBefore - 1, 2u) << where;
      EXPECT_GE(whiteAfter - lastRed - 1, 2u) << where;
      const float end = (1080 - 1000) / 2.f / 3 + t.CurrentLayout().width / 3;
      EXPECT_NEAR(static_cast<float>(row.find_last_not_of(' ')) + 1, end, 2.5f) << where;
    }
}

// Texts the cache lets go hand their textures on to new texts of their size: new words late in a session
// make no new textures, and a text drawn into a texture that held another shows exactly as it did in a
// texture of its own.
// A screen's first texts find every printable ASCII letter of each face measured: the frames before, which
// left time to spare, measured them ahead a few at a time.
TEST_F(HostTest, SpareFramesMeasureEveryFacesLettersAhead) {
  SdlRenderer& r = host.Renderer();
  long long last = -1;
  for (int i = 0, still = 0; i < 2000 && still < 10; ++i) {
    Frame();
    still = r.WidthsMeasured() == last ? still + 1 : 0;
    last = r.WidthsMeasured();
  }
  EXPECT_EQ(last, 3 * 95);
  EXPECT_TRUE(r.MeasureLettersAhead(std::chrono::microseconds(0)));
  for (FontFace face : {FontFace::Body, FontFace::BodyBold, FontFace::Display})
    for (std::string_view letter : {" ", "0", "Q", "a", "~", "!"}) {
      const float width = r.MeasureText(letter, face, 100);
      EXPECT_EQ(r.WidthsMeasured(), last) << letter;
      EXPECT_GT(width, 0) << letter;
    }
  // A word is still measured whole, once.
  const float word = r.MeasureText("Qa", FontFace::Body, 100);
  EXPECT_EQ(r.WidthsMeasured(), last + 1);
  EXPECT_FLOAT_EQ(r.MeasureText("Qa", FontFace::Body, 50), word / 2);
  EXPECT_EQ(r.WidthsMeasured(), last + 1);
}

// With no time to spare, each call still measures one letter more.
TEST_F(HostTest, MeasuringLettersAheadGoesOnALetterACall) {
  SdlRenderer& r = host.Renderer();
  int calls = 1;
  while (!r.MeasureLettersAhead(std::chrono::microseconds(0)) && calls < 1000) ++calls;
  EXPECT_EQ(calls, 3 * 95);
  EXPECT_EQ(r.WidthsMeasured(), 3 * 95);
}

TEST_F(HostTest, NewTextsTakeOverTheTexturesOfTextsTheCacheLetGo) {
  auto show = [&](const std::string& words) {
    DrawCommand text;
    text.kind = DrawCommand::Kind::Text;
    text.text = words;
    text.size = 48;
    text.color = Color::White();
    text.corners[0] = {100, 1000};
    source.list = {text};
    return Frame();
  };
  // Texts of one width: the digits of one number in every order.
  std::string digits = "1234567";
  auto next = [&] {
    std::next_permutation(digits.begin(), digits.end());
    return "Target " + digits;
  };
  const Image fresh = show("Target 7654321");
  for (int i = 0; i < 560; ++i) show(next());
  ASSERT_LE(host.Renderer().TextCacheSize(), 520);
  const long long made = host.Renderer().TextTexturesMade();
  const Image again = show("Target 7654321");  // let go long ago: drawn anew
  for (int i = 0; i < 40; ++i) show(next());
  EXPECT_EQ(host.Renderer().TextTexturesMade(), made);
  EXPECT_TRUE(again.rgba == fresh.rgba);
}

TEST_F(HostTest, NestedClipsIntersectAndEmptyClipsHideEverything) {
  source.list = {
      Clip({0, 0, 600, 1920}),
      Clip({300, 0, 780, 1920}),
      Box({0, 0, 1080, 1920}, kBlue),
      Unclip(),
      Unclip(),
      Clip({0, 0, 100, 100}),
      Clip({500, 500, 100, 100}),
      Box({0, 0, 1080, 1920}, kRed),
      Unclip(),
      Unclip(),
      Box({0, 0, 100, 100}, kGreen),
  };
  Image img = Frame();
  EXPECT_TRUE(Near(img, 100, 500, kClear));
  EXPECT_TRUE(Near(img, 200, 500, kBlue));
  EXPECT_TRUE(Near(img, 350, 500, kClear));
  EXPECT_TRUE(Near(img, 25, 1000, kGreen));  // drawn after the clips are gone
  EXPECT_TRUE(Near(img, 25, 900, kClear));
}

// The room a frame of many triangles needed is kept while frames go on needing it, and goes once the
// frames since the last look used far less; the next large frame draws as before.
TEST_F(HostTest, TriangleRoomShrinksOnceFramesNeedLess) {
  DrawCommand many;
  many.kind = DrawCommand::Kind::Triangles;
  for (int i = 0; i < 40000; ++i) {
    const float x = static_cast<float>(i % 200) * 5, y = static_cast<float>(i / 200) * 9;
    many.vertices.push_back({{x, y}, {}, kGreen});
    many.vertices.push_back({{x + 4, y}, {}, kGreen});
    many.vertices.push_back({{x, y + 8}, {}, kGreen});
  }
  const DrawCommand small = Box({0, 0, 100, 100}, kRed);
  SdlRenderer& r = host.Renderer();
  source.list = {many};
  const Image before = Frame();
  const std::size_t room = r.GeometryRoom();
  ASSERT_GE(room, many.vertices.size());
  r.ReleaseIdleGeometry();
  source.list[0].vertices[0].color = kBlue;  // drawn again, as large
  Frame();
  r.ReleaseIdleGeometry();
  EXPECT_EQ(r.GeometryRoom(), room) << "still needed";
  source.list = {small};
  Frame();
  r.ReleaseIdleGeometry();
  EXPECT_LT(r.GeometryRoom(), room / 4);
  source.list = {many};
  EXPECT_TRUE(Frame().rgba == before.rgba);
}

// Once no new text comes, the texts no longer on show give their textures back; those of the list on
// show stay, also where a partial redraw clipped them away, and show as before.
TEST_F(HostTest, TextsNoLongerShownGoOnceTheScreenSettles) {
  auto text = [](const std::string& words, Vec2 at) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.text = words;
    c.size = 60;
    c.color = Color::White();
    c.corners[0] = at;
    return c;
  };
  SdlRenderer& r = host.Renderer();
  source.list = {text("Sign in", {100, 1500}), text("Create account", {100, 1300})};
  Frame();
  ASSERT_EQ(r.TextCacheSize(), 2);
  // The next screen: a label in a clipped box, and a blinking quad far from it.
  source.list = {Clip({0, 0, 1080, 400}), text("Home", {100, 200}), Unclip(), Box({900, 1700, 40, 40}, kRed)};
  const Image before = Frame();
  EXPECT_EQ(r.TextCacheSize(), 3);
  EXPECT_EQ(r.ReleaseIdleTexts(std::chrono::hours(1)), 0) << "nothing has been idle that long";
  source.list[3].color = kBlue;  // redraws only the quad's corner, where the clip holds nothing
  const long long partial = r.PartialDraws();
  Frame();
  ASSERT_EQ(r.PartialDraws(), partial + 1);
  EXPECT_EQ(r.ReleaseIdleTexts(std::chrono::milliseconds(0)), 2);
  EXPECT_EQ(r.TextCacheSize(), 1);
  source.list[3].color = kRed;
  r.Invalidate();  // drawn whole
  const long long made = r.TextTexturesMade();
  const Image after = Frame();
  EXPECT_EQ(r.TextTexturesMade(), made) << "the label on show kept its texture";
  EXPECT_TRUE(after.rgba == before.rgba);
}

TEST_F(HostTest, DrawsOnlyWhenTheListChanges) {
  source.list = {Box({0, 0, 100, 100}, kRed)};
  host.Step(runtime);
  host.Step(runtime);
  EXPECT_EQ(host.FramesDrawn(), 1);
  source.list[0].color = kBlue;
  host.Step(runtime);
  EXPECT_EQ(host.FramesDrawn(), 2);
  source.clear = kRed;
  host.Step(runtime);
  EXPECT_EQ(host.FramesDrawn(), 3);
  host.Invalidate();
  host.Step(runtime);
  host.Step(runtime);
  EXPECT_EQ(host.FramesDrawn(), 4);
}

// A frame that changes a small part of the screen redraws only that part over the last frame (in the back
// buffer, or in the kept frame where the back buffer isn't kept): what shows is what a whole redraw shows,
// where a quad moved from and to, under and over what didn't change.
class PartialRedrawTest : public HostTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PartialRedrawTest, AFrameThatChangesLittleRedrawsOnlyThatPart) {
  if (GetParam()) host.Renderer().KeepFrameInTexture();
  DrawCommand label = Words("Over", 120, {380, 1000});
  source.list = {Box({0, 0, 1080, 1920}, Color::Hex("#203040")), Box({100, 100, 200, 200}, kRed),
                 Box({700, 1500, 200, 200}, kBlue), label};
  host.Step(runtime);
  const long long partial = host.Renderer().PartialDraws();
  // The red quad moves under the label; nothing else changes.
  source.list[1] = Box({400, 900, 200, 200}, kRed);
  Image moved = Frame();
  EXPECT_EQ(host.Renderer().PartialDraws(), partial + 1);
  EXPECT_TRUE(Near(moved, 100, 910, Color::Hex("#203040")));  // where it was
  EXPECT_TRUE(Near(moved, 210, 560, kRed));                   // where it is, below the label
  EXPECT_TRUE(Near(moved, 400, 260, kBlue));
  // The same frame drawn whole, after a resize to the same size has dropped the kept one.
  host.ResizeWindow(540, 1080);
  Image whole = Frame();
  ASSERT_EQ(whole.rgba.size(), moved.rgba.size());
  std::size_t differing = 0;
  for (std::size_t i = 0; i < whole.rgba.size(); ++i)
    differing += std::abs(whole.rgba[i] - moved.rgba[i]) > 2;
  EXPECT_EQ(differing, 0u);
  // A change over most of the screen draws it whole.
  const long long before = host.Renderer().PartialDraws();
  source.list[0].color = kGreen;
  Frame();
  EXPECT_EQ(host.Renderer().PartialDraws(), before);
}

INSTANTIATE_TEST_SUITE_P(BackBufferOrKeptFrame, PartialRedrawTest, ::testing::Bool());

std::size_t DifferingBytes(const Image& a, const Image& b) {
  if (a.rgba.size() != b.rgba.size()) return std::max(a.rgba.size(), b.rgba.size());
  std::size_t differing = 0;
  for (std::size_t i = 0; i < a.rgba.size(); ++i) differing += std::abs(a.rgba[i] - b.rgba[i]) > 2;
  return differing;
}

// The renderer projects a kept cloud's points itself and stamps each one: the frame is the one its
// triangles, painted out, would give; the same run again draws nothing new, and the cloud seen from
// another place draws again, moved.
TEST_F(HostTest, StampsAreDrawnAsTheTrianglesTheyStandFor) {
  auto points = std::make_shared<std::vector<StampPoint>>();
  for (int i = 0; i < 5; ++i) points->push_back({{static_cast<float>(i) - 2, 1, 10}, i % 2 ? kRed : kBlue});
  points->push_back({{0, 0, -4}, kGreen});  // behind the eye
  auto stamp = std::make_shared<Stamp>();
  for (Vec2 d : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{-1, -1}, Vec2{1, 1}, Vec2{1, -1}})
    stamp->push_back({{0, 0}, 1, d, false, {}});
  stamp->push_back({{0, 2}, 0, {}, true, kYellow});  // a triangle of its own colour over the square
  stamp->push_back({{0, 2}, 1, {1, 0}, true, kYellow});
  stamp->push_back({{0, 2}, 1, {0, 1}, true, kYellow});
  auto run = std::make_shared<StampRun>();
  run->points = points;
  run->count = points->size();
  run->stamp = stamp;
  run->size = 30;
  run->perspective.focal = 1000;
  run->perspective.centre = {540, 960};
  DrawCommand stamps;
  stamps.kind = DrawCommand::Kind::Stamps;
  stamps.stamps = run;
  source.list = {stamps};
  const Image stamped = Frame();
  EXPECT_TRUE(Near(stamped, 270, 490, kBlue));  // the middle point, 100 units above the centre
  EXPECT_TRUE(Near(stamped, 320, 490, kRed));
  EXPECT_TRUE(Near(stamped, 273, 457, kYellow));

  DrawCommand painted;
  painted.kind = DrawCommand::Kind::Triangles;
  ExpandStamps(*run, painted.vertices);
  EXPECT_EQ(painted.vertices.size(), 5u * 9);
  source.list = {painted};
  EXPECT_EQ(DifferingBytes(stamped, Frame()), 0u);

  source.list = {stamps};
  Frame();
  const long long drawn = host.FramesDrawn();
  auto same = std::make_shared<StampRun>(*run);
  source.list[0].stamps = same;
  host.Step(runtime);
  EXPECT_EQ(host.FramesDrawn(), drawn);
  auto moved = std::make_shared<StampRun>(*run);
  moved->perspective.eye = {1, 0, 0};
  source.list[0].stamps = moved;
  const Image after = Frame();
  EXPECT_EQ(host.FramesDrawn(), drawn + 1);
  EXPECT_TRUE(Near(after, 270, 490, kRed));  // the point left of the middle comes to the middle
}

// The renderer cuts and projects a kept model's polygons itself: the frame is the one their triangles,
// painted out, would give, with what lies behind the eye cut away; the same run again draws nothing new,
// and the model seen from another place draws again, moved.
TEST_F(HostTest, KeptPolygonsAreDrawnAsTheTrianglesTheyStandFor) {
  auto set = std::make_shared<PolygonSet>();
  const Vec3 floor[] = {{-3, -2, -5}, {-3, -2, 10}, {3, -2, 10}, {3, -2, -5}};  // reaches behind the eye
  set->Add(floor, kRed);
  const Vec3 upright[] = {{-1, 1, 10}, {1, 1, 10}, {0, 3, 10}};
  const Color corners[] = {kGreen, kGreen, kYellow};
  set->Add(upright, corners);
  const Vec3 behind[] = {{-1, 0, -4}, {1, 0, -4}, {0, 2, -4}};
  set->Add(behind, kBlue);
  auto run = std::make_shared<PolygonRun>();
  run->polygons = set;
  run->count = set->shapes.size();
  run->perspective.focal = 1000;
  run->perspective.centre = {540, 960};
  DrawCommand polygons;
  polygons.kind = DrawCommand::Kind::Polygons;
  polygons.polygons = run;
  source.list = {polygons};
  const Image drawn = Frame();
  EXPECT_TRUE(Near(drawn, 270, 670, kRed));  // the floor, below the centre, up to 10 m ahead
  EXPECT_TRUE(Near(drawn, 270, 620, kClear));
  EXPECT_TRUE(Near(drawn, 270, 485, kGreen, 20));  // the upright triangle's foot, 100 units above the centre
  EXPECT_TRUE(Near(drawn, 270, 535, kClear));

  DrawCommand painted;
  painted.kind = DrawCommand::Kind::Triangles;
  ExpandPolygons(*run, painted.vertices);
  EXPECT_EQ(painted.vertices.size(), 2u * 3 + 3);  // the floor cut to a quad; nothing behind the eye
  source.list = {painted};
  EXPECT_EQ(DifferingBytes(drawn, Frame()), 0u);

  source.list = {polygons};
  Frame();
  const long long frames = host.FramesDrawn();
  source.list[0].polygons = std::make_shared<PolygonRun>(*run);
  host.Step(runtime);
  EXPECT_EQ(host.FramesDrawn(), frames);
  auto moved = std::make_shared<PolygonRun>(*run);
  moved->perspective.eye = {0, 1, 0};
  source.list[0].polygons = moved;
  const Image after = Frame();
  EXPECT_EQ(host.FramesDrawn(), frames + 1);
  EXPECT_TRUE(Near(after, 270, 535, kGreen, 20));  // the triangle came down by 100 units
}

// The offscreen surface keeps its back buffer, so a frame draws into it only what changed, and the window
// still shows what a whole redraw shows: after moves, after an exposure (drawn whole), and after a change
// over most of the screen.
TEST_F(HostTest, TheWindowGetsOnlyWhatChangedAndShowsTheWholeFrame) {
  source.list = {Box({0, 0, 1080, 1920}, Color::Hex("#203040")), Box({100, 100, 200, 200}, kRed),
                 Box({700, 1500, 200, 200}, kBlue)};
  host.Step(runtime);
  const long long copies = host.Renderer().PartialCopies();
  for (float x : {300.f, 500.f, 800.f}) {
    source.list[1] = Box({x, 100 + x, 200, 200}, kRed);
    host.Step(runtime);
  }
  EXPECT_EQ(host.Renderer().PartialCopies(), copies + 3);
  Image window = host.Renderer().ReadWindow();
  EXPECT_TRUE(Near(window, 100, 920, Color::Hex("#203040")));  // where the quad first was
  EXPECT_TRUE(Near(window, 450, 515, kRed));

  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  SDL_PushEvent(&exposed);
  host.Step(runtime);
  EXPECT_EQ(host.Renderer().PartialCopies(), copies + 3);
  EXPECT_EQ(DifferingBytes(host.Renderer().ReadWindow(), window), 0u);

  source.list[0].color = kGreen;  // most of the screen: drawn whole
  host.Step(runtime);
  EXPECT_EQ(host.Renderer().PartialCopies(), copies + 3);
  EXPECT_TRUE(Near(host.Renderer().ReadWindow(), 100, 920, kGreen));
  EXPECT_EQ(DifferingBytes(host.Renderer().ReadWindow(), host.Renderer().ReadPixels()), 0u);
}

TEST_F(HostTest, TranslatesSdlEventsToCanvasInput) {
  auto push = [](SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); };
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 270;
  e.button.y = 540;
  push(e);
  e.button.which = SDL_TOUCH_MOUSEID;  // SDL's copy of a touch: ignored
  push(e);
  e = {};
  e.type = SDL_FINGERDOWN;
  e.tfinger.fingerId = 77;
  e.tfinger.x = 0.0f;
  e.tfinger.y = 60.f / 1080.f;
  push(e);
  e.type = SDL_FINGERUP;
  push(e);
  e = {};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseY = 1;
  push(e);
  auto key = [&](SDL_Keycode sym, Uint16 mod) {
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = sym;
    k.key.keysym.mod = mod;
    push(k);
  };
  key(SDLK_ESCAPE, 0);
  SDL_Event held{};  // the back key held down: its repeats are not new presses
  held.type = SDL_KEYDOWN;
  held.key.keysym.sym = SDLK_ESCAPE;
  held.key.repeat = 1;
  push(held);
  push(held);
  key(SDLK_AC_BACK, 0);
  key(SDLK_v, KMOD_LCTRL);
  key(SDLK_v, 0);  // plain letters arrive as text, not keys
  key(SDLK_a, KMOD_RCTRL);
  key(SDLK_TAB, KMOD_LSHIFT);
  key(SDLK_KP_ENTER, 0);
  e = {};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, "\xC3\xA9", sizeof e.text.text);
  push(e);

  host.Step(runtime);

  ASSERT_EQ(sink.pointers.size(), 3u);
  EXPECT_EQ(sink.pointers[0].type, PointerEvent::Type::Down);
  EXPECT_EQ(sink.pointers[0].id, 0);
  EXPECT_FLOAT_EQ(sink.pointers[0].position.x, 540);
  EXPECT_FLOAT_EQ(sink.pointers[0].position.y, 960);
  EXPECT_EQ(sink.pointers[1].id, 1);  // the first finger
  EXPECT_NEAR(sink.pointers[1].position.x, 0, 0.01);
  EXPECT_NEAR(sink.pointers[1].position.y, 1920, 0.01);  // top edge of the canvas
  EXPECT_EQ(sink.pointers[2].type, PointerEvent::Type::Up);
  EXPECT_EQ(sink.pointers[2].id, 1);
  ASSERT_EQ(sink.wheels.size(), 1u);
  EXPECT_GT(sink.wheels[0].delta.y, 0);
  EXPECT_EQ(sink.wheels[0].position, (Vec2{540, 960}));
  std::vector<Key> keys;
  keys.reserve(sink.keys.size());
  for (auto& k : sink.keys) keys.push_back(k.key);
  EXPECT_EQ(keys, (std::vector<Key>{Key::Back, Key::Back, Key::Paste, Key::SelectAll, Key::Tab, Key::Enter}));
  EXPECT_TRUE(sink.keys[4].shift);
  EXPECT_EQ(sink.texts, (std::vector<std::string>{"\xC3\xA9"}));
}

TEST_F(HostTest, ResizeRescalesVectorSpritesInPlaceAndMovesTheBars) {
  SpritePtr quadrants = host.Assets().LoadSprite("Sprites/Quadrants");
  ASSERT_TRUE(quadrants);
  TexturePtr before = quadrants->texture;
  host.ResizeWindow(1080, 2160);
  EXPECT_FLOAT_EQ(host.Renderer().PixelsPerUnit(), 1.0f);
  EXPECT_EQ(host.Assets().LoadSprite("Sprites/Quadrants"), quadrants);
  EXPECT_NE(quadrants->texture, before);
  EXPECT_EQ(quadrants->texture->Width(), 120);

  // The offscreen driver's surface keeps its first size, so bars are checked on a smaller window: 540x480
  // shows the canvas at a quarter, 270 pixels wide, from x = 135.
  host.ResizeWindow(540, 480);
  source.list = {Box({0, 0, 1080, 1920}, kRed)};
  Image img = Frame();
  ASSERT_EQ(img.width, 540);
  ASSERT_EQ(img.height, 480);
  EXPECT_TRUE(Near(img, 130, 240, kClear));
  EXPECT_TRUE(Near(img, 140, 240, kRed));
  EXPECT_TRUE(Near(img, 400, 240, kRed));
  EXPECT_TRUE(Near(img, 410, 240, kClear));
}

TEST_F(HostTest, SavesAScreenshot) {
  source.list = {Box({0, 0, 200, 200}, kRed)};
  fs::path file = fs::temp_directory_path() / ("pf_host_shot_" + std::to_string(::getpid())) / "shot.png";
  ASSERT_TRUE(host.SaveScreenshot(file));
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  ASSERT_TRUE(loaded);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  EXPECT_EQ(rgba->w, 540);
  EXPECT_EQ(rgba->h, 1080);
  const auto* p = static_cast<const Uint8*>(rgba->pixels) + 970 * rgba->pitch + 50 * 4;
  EXPECT_EQ(p[0], 255);
  EXPECT_EQ(p[1], 0);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(loaded);
  fs::remove_all(file.parent_path());
}

TEST_F(HostTest, RunEndsWhenQuitIsRequested) {
  int frames = 0;
  runtime.AddFrameHook([&] {
    if (++frames == 3) host.RequestQuit();
  });
  EXPECT_EQ(host.Run(runtime), 0);
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(runtime.Service<Renderer>(), &host.Renderer());
}

TEST(HostStartTest, AMissingOrBrokenFontIsOneClearErrorAndLeavesNoServices) {
  Runtime runtime;
  const auto dir = std::filesystem::temp_directory_path() / ("pf-fonts-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "Empty.otf").flush();
  std::ofstream(dir / "Garbage.otf") << "not a font at all";
  for (const std::filesystem::path& bad :
       {std::filesystem::path("/nonexistent/Display.otf"), dir / "Empty.otf", dir / "Garbage.otf"}) {
    HostOptions o;
    o.offscreen = true;
    o.fonts.display = bad;
    try {
      SdlHost host(runtime, o);
      ADD_FAILURE() << "expected HostError for " << bad;
    } catch (const HostError& e) {
      EXPECT_NE(std::string(e.what()).find(bad.string()), std::string::npos) << e.what();
    }
    EXPECT_EQ(runtime.Service<Renderer>(), nullptr);
  }
  std::filesystem::remove_all(dir);
  // SDL is left clean enough to start again, and art may outlive the host that made it.
  HostOptions ok;
  ok.offscreen = true;
  ok.assetsRoot = DataRoot();
  SpritePtr kept;
  {
    SdlHost host(runtime, ok);
    EXPECT_EQ(runtime.Service<Renderer>(), &host.Renderer());
    kept = host.Assets().LoadSprite("Sprites/Quadrants");
    ASSERT_TRUE(kept);
  }
  EXPECT_EQ(runtime.Service<Renderer>(), nullptr);
  kept.reset();
}

TEST_F(HostTest, ClipboardRoundTrips) {
  host.System().SetClipboard("PF-1234");
  EXPECT_EQ(host.System().Clipboard(), "PF-1234");
  EXPECT_TRUE(host.System().NetworkReachable());
}

// Letters a face lacks come from the next font that has them: Greek in the display face from the bold body
// face, Chinese from the fallback font, all on one baseline; without the fallback they are the face's boxes.
TEST_F(HostTest, LettersAFaceLacksComeFromTheFallbackFonts) {
  Renderer& r = host.Renderer();
  // CJK letters are one em wide in the fallback font.
  EXPECT_NEAR(r.MeasureText("山田", FontFace::Body, 100), 200, 4);
  EXPECT_FLOAT_EQ(r.MeasureText("Zoë 山田", FontFace::Body, 100),
                  r.MeasureText("Zoë ", FontFace::Body, 100) + r.MeasureText("山田", FontFace::Body, 100));
  EXPECT_FLOAT_EQ(r.MeasureText("Ωμέγα", FontFace::Display, 100),
                  r.MeasureText("Ωμέγα", FontFace::BodyBold, 100));

  DrawCommand text;
  text.kind = DrawCommand::Kind::Text;
  text.text = "AB 山田";
  text.face = FontFace::Display;
  text.size = 200;
  text.corners[0] = {100, 1600};
  source.list = {text};
  Image img = Frame();
  const float latin = r.MeasureText("AB", FontFace::Display, 200) * 0.5f;
  const float measured = r.MeasureText(text.text, FontFace::Display, 200) * 0.5f;
  int left = 1000, right = -1, latinBottom = -1;
  for (int y = 100; y < 260; ++y) {
    for (int x = 30; x < 540; ++x) {
      if (At(img, x, y).r > 200) {
        left = std::min(left, x), right = std::max(right, x);
        if (x < 50 + latin) latinBottom = std::max(latinBottom, y);
      }
    }
  }
  ASSERT_GE(right, 0) << "no text drawn";
  EXPECT_NEAR(left, 50, 6);
  EXPECT_NEAR(latinBottom, 219, 2);           // the face's letters keep their baseline
  EXPECT_GT(right - left, measured * 0.85f);  // and the Chinese ones are drawn after them
  EXPECT_LE(right, 50 + measured + 2);
}

// A launch notes the art and texts its first frame made; the next makes them before its first frame, which
// then draws the same pixels. A damaged or hostile record costs nothing and is written over.
TEST(HostStartTest, TheFirstFrameIsMadeAheadFromTheLastLaunchsRecord) {
  const auto dir = fs::temp_directory_path() / ("pf-first-frame-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  const fs::path assets = dir / "assets", cache = dir / "ArtCache", record = cache / FirstFrame::kFileName;
  fs::create_directories(assets / "Sprites");
  fs::copy_file(DataRoot() / "Sprites/Quadrants.svg", assets / "Sprites/Quadrants.svg");
  // Between the host's start and the first draw, `meanwhile` may change the art on disk: art made ahead
  // shows what the file held when the host started.
  auto launch = [&](const std::function<void()>& meanwhile) {
    Runtime runtime;
    ListSource source;
    runtime.Provide<DrawSource>(&source);
    HostOptions o;
    o.offscreen = true;
    o.assetsRoot = assets;
    o.rasterCache = cache;
    SdlHost host(runtime, o);
    meanwhile();
    SpritePtr art = host.Assets().LoadSprite("Sprites/Quadrants");
    source.list = {Box({100, 100, 600, 600}, Color::White(), art->texture),
                   Words("Sign in", 120, {100, 1500})};
    host.Step(runtime);
    return host.Renderer().ReadPixels();
  };
  const Image first = launch([] {});
  const FirstFrame noted = FirstFrame::Read(record);
  ASSERT_EQ(noted.art.size(), 1u);
  EXPECT_EQ(noted.art[0].path, "Sprites/Quadrants.svg");
  ASSERT_EQ(noted.texts.size(), 1u);
  EXPECT_EQ(noted.texts[0].text, "Sign in");
  const std::string black =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="60"><rect width="120" height="60"/></svg>)";
  Image second = launch([&] { std::ofstream(assets / "Sprites/Quadrants.svg") << black; });
  EXPECT_EQ(second.rgba, first.rgba) << "made ahead, the frame is the same";
  EXPECT_TRUE(Near(second, 100, 700, kRed)) << "the art was made before the file changed";
  EXPECT_TRUE(Near(launch([] {}), 100, 700, kBlack)) << "and the next launch draws the file as it is";

  // Outside the assets, absurd sizes, wrong kinds, broken escapes, texts in sizes no frame asks for.
  std::ofstream(record) << "art\t540\t960\t../../../../etc/passwd\nart\t99999\t1\tSprites/Quadrants.svg\n"
                        << "art\t1\t1\tSprites/Tiles.png\ntext\t7\t20\tx\ntext\t0\t0\tx\n"
                        << "text\t0\t20\tbad\\q\ntext\t1\t33\tSign in\ngarbage\n\n"
                        << std::string(300, 'z');
  EXPECT_TRUE(Near(launch([] {}), 100, 700, kBlack));
  EXPECT_EQ(FirstFrame::Read(record), noted) << "the record is written over with what the frame made";
  fs::remove_all(dir);
}

TEST(FirstFrameTest, RecordsRoundTripWithinTheirLimits) {
  const auto file = fs::temp_directory_path() / ("pf-first-frame-" + std::to_string(::getpid()) + ".txt");
  FirstFrame r;
  r.art = {{"UI/Panel.svg", 60, 60}, {"Odd\tname\\with\nbreaks.svg", 1, 4096}};
  r.texts = {{"Tab\there", FontFace::Display, 84}, {"Back\\slash", FontFace::BodyBold, 1}};
  ASSERT_TRUE(r.Write(file));
  EXPECT_EQ(FirstFrame::Read(file), r);
  FirstFrame many;
  for (std::size_t i = 0; i < FirstFrame::kMaxEntries + 5; ++i)
    many.texts.push_back({"w" + std::to_string(i), FontFace::Body, 20});
  ASSERT_TRUE(many.Write(file));
  EXPECT_EQ(FirstFrame::Read(file).texts.size(), FirstFrame::kMaxEntries);
  // However long the record, it asks for a bounded number of pixels.
  FirstFrame huge;
  for (int i = 0; i < 10; ++i) {
    huge.art.push_back({"UI/Huge" + std::to_string(i) + ".svg", 4096, 4096 - i});
    huge.texts.push_back({std::string(FirstFrame::kMaxText, 'W'), FontFace::Display, 1024 - i});
  }
  huge.art.push_back({"UI/Small.svg", 10, 10});
  huge.texts.push_back({"Small", FontFace::Body, 20});
  ASSERT_TRUE(huge.Write(file));
  const FirstFrame bounded = FirstFrame::Read(file);
  ASSERT_FALSE(bounded.art.empty());
  EXPECT_EQ(bounded.art.back().path, "UI/Small.svg") << "what fits after what did not is kept";
  ASSERT_FALSE(bounded.texts.empty());
  EXPECT_EQ(bounded.texts.back().text, "Small");
  long long art = 0, text = 0;
  for (const ArtKey& a : bounded.art) art += static_cast<long long>(a.width) * a.height;
  for (const TextUse& t : bounded.texts) text += static_cast<long long>(t.text.size()) * t.px * t.px;
  EXPECT_LE(art, FirstFrame::kMaxArtPixels);
  EXPECT_LE(text, FirstFrame::kMaxTextPixels);
  fs::remove(file);
  EXPECT_EQ(FirstFrame::Read(file), FirstFrame{});
}

TEST(HostStartTest, WithoutTheFallbackFontTextStillDraws) {
  Runtime runtime;
  HostOptions o;
  o.offscreen = true;
  o.fonts.fallback = "/nonexistent/Fallback.ttf";
  SdlHost host(runtime, o);
  EXPECT_GT(host.Renderer().MeasureText("山田", FontFace::Body, 100), 0);  // the face's own boxes
  EXPECT_FLOAT_EQ(host.Renderer().MeasureText("Ωμέγα", FontFace::Display, 100),
                  host.Renderer().MeasureText("Ωμέγα", FontFace::BodyBold, 100));
}

// Emoji in a name come from the emoji face, not the body face's boxes; a presentation selector or a joiner
// draws nothing of its own.
TEST(HostStartTest, EmojiComeFromTheEmojiFace) {
  auto width = [](const char* emojiFont, const std::string& text) {
    Runtime runtime;
    HostOptions o;
    o.offscreen = true;
    if (emojiFont) o.fonts.emoji = emojiFont;
    SdlHost host(runtime, o);
    return host.Renderer().MeasureText(text, FontFace::Body, 100);
  };
  const float box = width("/nonexistent/Emoji.ttf", "😀");
  const float face = width(nullptr, "😀");
  EXPECT_GT(face, 0);
  EXPECT_GT(std::abs(face - box), 5) << "the same width as the missing-glyph box";
  EXPECT_FLOAT_EQ(width(nullptr, "Ann ❤️"), width(nullptr, "Ann ❤"));
}

}  // namespace
}  // namespace engine
