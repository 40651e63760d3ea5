// Assets without a window: resolving paths safely, caching, SVG sizes and rescaling.
#include "engine/assets/assets.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <memory>

#include "engine/render/headless_renderer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Falls back to the current directory when PF_SOURCE_DIR is unset, so the tests then have to be
// started from the top of the source tree.
fs::path DataRoot() {
  const char* src = std::getenv("PF_SOURCE_DIR");
  return fs::path(src ? src : ".") / "tests/data/engine";
}

// The base need not exist: the cases work on the text of the path alone. A ".." may undo a folder
// named earlier in the same path but may not climb past the base: "a/b/../../c" goes two down and
// two up and gives base/c, while "a/b/../../../x" goes up once more and is refused.
TEST(SafeResourcePathTest, StaysInsideTheBase) {
  const fs::path base = "/game/assets";
  struct Case {
    std::string_view relative;
    std::optional<fs::path> expected;
  };
  // The last row passes its length, 14, because a string_view made from the bare literal would end
  // at the NUL after "Cards" and the rest would go untested.
  const Case cases[] = {
      {"Cards/Flick_3.svg", base / "Cards/Flick_3.svg"},
      {"Avatars/./Face 1.png", base / "Avatars/Face 1.png"},
      {"Cards/../Logos/Club.svg", base / "Logos/Club.svg"},
      {"a/b/../../c", base / "c"},
      {"..\\..\\etc", base / "..\\..\\etc"},  // a backslash is an ordinary character here
      {"", std::nullopt},
      {"/etc/passwd", std::nullopt},
      {"../secret", std::nullopt},
      {"Cards/../../secret", std::nullopt},
      {"a/b/../../../x", std::nullopt},
      {"..", std::nullopt},
      {std::string_view("Cards\0/../../x", 14), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(SafeResourcePath(base, c.relative), c.expected) << c.relative;
}

// Width and height win when both are plain numbers or px. A percentage counts as absent and leaves
// the size to the viewBox. With one of them given, the other follows the viewBox's proportions:
// width 200 with a 40 by 80 box gives 200 * 80 / 40 = 400.
TEST(SvgNaturalSizeTest, ReadsWidthHeightOrViewBox) {
  struct Case {
    std::string_view svg;
    std::optional<Vec2> expected;
  };
  // Attribute names have to match whole, so stroke-width, data-height and the word "width" inside
  // a class value don't count, and neither does a tag that merely starts with "svg". Sizes on a
  // child such as rect are never taken for the picture's own, and a tag cut off in the middle
  // gives nothing.
  const Case cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="60.5">)", Vec2{120, 60.5f}},
      {R"(<?xml version="1.0"?><svg width='30px' height='40px' viewBox="0 0 3 4">)", Vec2{30, 40}},
      {R"(<svg viewBox="0 0 1080 1920"><rect width="5" height="5"/></svg>)", Vec2{1080, 1920}},
      {R"(<svg width="100%" height="100%" viewBox="0,0,40,80">)", Vec2{40, 80}},
      {R"(<svg width="200" viewBox="0 0 40 80">)", Vec2{200, 400}},
      {R"(<svg stroke-width="3" viewBox="0 0 10 20">)", Vec2{10, 20}},
      {"<svg\n\twidth=\"10\"\n\theight = '20'>", Vec2{10, 20}},
      {R"(<svg class="wide width" data-height="9" width="7" height="8">)", Vec2{7, 8}},
      {R"(<svgx width="1" height="2"><svg width="3" height="4">)", Vec2{3, 4}},
      {R"(<svg width="3" height=)", std::nullopt},
      {R"(<svg><rect width="5" height="5"/></svg>)", std::nullopt},
      {"not svg", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(SvgNaturalSize(c.svg), c.expected) << c.svg;
}

// Gives each test a small resource tree of its own on disk, removed afterwards. The process id in
// its name keeps test processes that run at the same time out of each other's files.
class AssetsTest : public ::testing::Test {
 protected:
  AssetsTest() : root(fs::temp_directory_path() / ("pf_assets_" + std::to_string(::getpid()))) {
    // Coin states its size and Ball has only a viewBox, so both ways of finding a size are loaded
    // from disk.
    Write("Icons/Coin.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="24"></svg>)");
    Write("Icons/Ball.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"></svg>)");
    // copy_file creates no folders: this works because the writes above have already made Icons.
    fs::copy_file(DataRoot() / "Sprites/Tiles.png", root / "Icons/Tile.png");
    Write("Icons/readme.txt", "not a sprite");
    Write("Languages/English.txt", "hello=Hello");
    // Only the names of the sound files matter here: the tests ask where a sound is and never
    // decode it. Crowd exists in both formats to show which one is preferred.
    Write("Sounds/Click.wav", "RIFF");
    Write("Sounds/Crowd.ogg", "OggS");
    Write("Sounds/Crowd.wav", "RIFF");
    // Lies beside Icons, not in it, and is a valid picture, so when an Assets rooted at Icons
    // returns null for it, the path was refused and not the content.
    Write("secret.svg", R"(<svg width="1" height="1"></svg>)");
  }
  ~AssetsTest() override { fs::remove_all(root); }
  // Makes the parent folders first, since an ofstream doesn't. The stream is a temporary, closed
  // at the end of its statement, so the file is complete on return.
  void Write(const std::string& rel, std::string_view text) {
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel, std::ios::binary) << text;
  }
  fs::path root;
};

TEST_F(AssetsTest, CachesSpritesAndRefusesMissingOrEscapingPaths) {
  // Appending an empty path leaves a trailing separator on the base, which must not upset the
  // check that paths stay inside it. There is no renderer, yet sizes are still known.
  Assets assets(root / "", nullptr);
  SpritePtr coin = assets.LoadSprite("Icons/Coin");
  ASSERT_TRUE(coin);
  EXPECT_EQ(assets.LoadSprite("Icons/Coin"), coin);
  EXPECT_EQ(coin->name, "Coin");
  EXPECT_EQ(coin->path, "Icons/Coin");
  EXPECT_EQ(coin->size, (Vec2{48, 24}));
  // Without a renderer, one unit counts as one pixel.
  EXPECT_EQ(coin->texture->Width(), 48);
  SpritePtr tile = assets.LoadSprite("Icons/Tile");
  ASSERT_TRUE(tile);
  EXPECT_EQ(tile->size, (Vec2{2, 2}));  // a PNG is as large as its pixels
  EXPECT_EQ(assets.LoadSprite("Icons/Missing"), nullptr);
  // A file of that name exists, but .txt is not among the sprite extensions that are tried.
  EXPECT_EQ(assets.LoadSprite("Icons/readme"), nullptr);

  Assets nested(root / "Icons", nullptr);
  EXPECT_EQ(nested.LoadSprite("../secret"), nullptr);
  // In std::filesystem, joining an absolute path to a base discards the base, so absolute names
  // have to be refused before any join.
  EXPECT_EQ(nested.LoadSprite((root / "secret").string()), nullptr);
  EXPECT_FALSE(nested.LoadText("../Languages/English.txt"));
}

TEST_F(AssetsTest, LoadsFoldersTextsAndSounds) {
  Assets assets(root, nullptr);
  std::vector<std::string> names;
  // The names are expected sorted, although a directory is listed in no particular order, and
  // readme.txt is left out.
  for (const SpritePtr& s : assets.LoadAllSprites("Icons")) names.push_back(s->name);
  EXPECT_EQ(names, (std::vector<std::string>{"Ball", "Coin", "Tile"}));
  // A trailing slash names the same folder, and both ways of loading share one cache: Ball, first
  // by name, is the same object.
  EXPECT_EQ(assets.LoadSprite("Icons/Ball"), assets.LoadAllSprites("Icons/")[0]);
  EXPECT_TRUE(assets.LoadAllSprites("Nowhere").empty());

  EXPECT_EQ(assets.LoadText("Languages/English.txt"), "hello=Hello");
  EXPECT_FALSE(assets.LoadText("Languages/French.txt"));
  EXPECT_EQ(assets.ResolveSound("Click"), root / "Sounds/Click.wav");
  EXPECT_EQ(assets.ResolveSound("Crowd"), root / "Sounds/Crowd.ogg");  // ogg first
  EXPECT_FALSE(assets.ResolveSound("../secret"));
  EXPECT_FALSE(assets.ResolveSound("Missing"));
}

TEST_F(AssetsTest, ReleasesOnlySpritesNobodyHolds) {
  Assets assets(root, nullptr);
  SpritePtr held = assets.LoadSprite("Icons/Coin");
  // The returned pointer dies with this statement, which leaves the cache as Ball's only holder.
  ASSERT_TRUE(assets.LoadSprite("Icons/Ball"));
  EXPECT_EQ(assets.ReleaseUnused(), 1);
  EXPECT_EQ(assets.LoadSprite("Icons/Coin"), held);
  SpritePtr ball = assets.LoadSprite("Icons/Ball");  // loaded afresh
  ASSERT_TRUE(ball);
  EXPECT_EQ(assets.ReleaseUnused(), 0);
  ball.reset();
  // Ball is free again after the reset, while Coin is still held by the test: one sprite goes, not
  // two.
  EXPECT_EQ(assets.ReleaseUnused(), 1);
}

// Art kept past its renderer (a cache that outlives a restart of the window) is never drawn by the dead one.
TEST_F(AssetsTest, ArtThatOutlivesItsRendererIsNotMadeByIt) {
  // Declared outside the block to outlive both the assets and the renderer. Its texture is not
  // asked for inside, so it is still unmade when the renderer goes.
  SpritePtr kept;
  {
    auto renderer = std::make_unique<HeadlessRenderer>(0.5f);
    Assets assets(DataRoot(), renderer.get());
    kept = assets.LoadSprite("Sprites/Quadrants");
    ASSERT_TRUE(kept);
  }
  EXPECT_EQ(kept->texture->Ready(), nullptr);
}

TEST_F(AssetsTest, RasterisesSvgAtDisplayScaleAndRescalesInPlace) {
  HeadlessRenderer renderer(0.5f);
  Assets assets(DataRoot(), &renderer);
  SpritePtr q = assets.LoadSprite("Sprites/Quadrants");
  ASSERT_TRUE(q);
  EXPECT_EQ(q->size, (Vec2{120, 60}));
  // Size stays in units and the texture is in pixels: 120 by 60 units at 0.5 pixels per unit make
  // 60 by 30.
  EXPECT_EQ(q->texture->Width(), 60);
  EXPECT_EQ(q->texture->Height(), 30);
  // Vector art is rasterised when first drawn, by the real rasteriser, at the size it was planned.
  auto* deferred = dynamic_cast<DeferredTexture*>(q->texture.get());
  ASSERT_TRUE(deferred);
  EXPECT_FALSE(deferred->Made());
  Texture* made = q->texture->Ready();
  ASSERT_TRUE(made);
  EXPECT_NE(made, q->texture.get());
  EXPECT_EQ(made->Width(), 60);
  EXPECT_EQ(made->Height(), 30);
  EXPECT_EQ(q->texture->Ready(), made);
  SpritePtr png = assets.LoadSprite("Sprites/Tiles");
  ASSERT_TRUE(png);
  TexturePtr pngTexture = png->texture;

  TexturePtr first = q->texture;
  // At 0.55 the art would be 66 pixels wide instead of 60, too little a difference to be worth
  // rasterising again.
  assets.SetPixelsPerUnit(0.55f);  // a small change keeps the texture
  EXPECT_EQ(q->texture, first);
  assets.SetPixelsPerUnit(1.5f);
  // Rescaling swaps the texture inside the same sprite, so whoever already holds the sprite gets
  // the sharper art: 120 * 1.5 = 180 pixels, with the size in units unchanged.
  EXPECT_EQ(assets.LoadSprite("Sprites/Quadrants"), q);
  EXPECT_EQ(q->texture->Width(), 180);
  EXPECT_EQ(q->texture->Height(), 90);
  EXPECT_EQ(q->size, (Vec2{120, 60}));
  EXPECT_EQ(png->texture, pngTexture);  // pixel art is not redrawn

  // Later loads use the new scale.
  Assets later(DataRoot(), &renderer);
  later.SetPixelsPerUnit(2);
  EXPECT_EQ(later.LoadSprite("Sprites/Quadrants")->texture->Width(), 240);
}

// Keeps the pixels it is handed, for looking at what the assets rasterised or read back.
class PixelRenderer final : public Renderer {
 public:
  TexturePtr CreateTexture(const Image& image) override {
    images.push_back(image);
    return std::make_shared<SizedTexture>(image.width, image.height);
  }
  void Draw(const DrawList&, Color) override {}
  Image ReadPixels() override { return {}; }
  // At one pixel per unit, art is rasterised at its natural size, which the file size expected
  // below relies on.
  float PixelsPerUnit() const override { return 1; }
  Vec2 OutputSizePixels() const override { return {1080, 1920}; }
  float MeasureText(std::string_view, FontFace, float) override { return 0; }
  FontMetrics Metrics(FontFace) override { return {}; }
  std::vector<Image> images;
};

TEST_F(AssetsTest, KeepsLargeVectorArtRasterisedForLaterRuns) {
  Write("Art/Big.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256">)"
                       R"(<rect width="256" height="256" fill="#FF0000"/></svg>)");
  Write("Art/Small.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)"
                         R"(<rect width="64" height="64" fill="#FF0000"/></svg>)");
  const fs::path cache = root / "cache";
  PixelRenderer renderer;
  // Each call stands for one launch: a new Assets with an empty memory over the same cache folder.
  // Big is made last, so the last image the renderer received is Big's.
  auto run = [&] {
    Assets assets(root, &renderer);
    assets.SetRasterCache(cache);
    EXPECT_TRUE(assets.LoadSprite("Art/Small")->texture->Ready());
    EXPECT_TRUE(assets.LoadSprite("Art/Big")->texture->Ready());
    return renderer.images.back();
  };
  auto kept = [&] {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(cache)) files.push_back(e.path());
    return files;
  };
  EXPECT_EQ(run().rgba[0], 255);  // rasterised: red
  ASSERT_EQ(kept().size(), 1u);   // the small art is quick to rasterise again
  const fs::path file = kept()[0];
  // A 16-byte header and four bytes a pixel: 16 + 262144 = 262160 bytes.
  const std::size_t header = 16, bytes = header + 256 * 256 * 4;
  ASSERT_EQ(fs::file_size(file), bytes);

  // The next run reads the kept pixels: painted blue in the file, blue arrives.
  {
    // Opening for both reading and writing keeps the contents; writing alone would empty the file.
    // The block closes the stream, so the change is on disk before the next run.
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(header);
    // Overwrites the first pixel only, with opaque blue. The length is explicit because the bytes
    // begin with NULs.
    f.write("\0\0\xFF\xFF", 4);
  }
  Image read = run();
  EXPECT_EQ(read.rgba[0], 0);
  EXPECT_EQ(read.rgba[2], 255);

  // A damaged file is rasterised again and replaced.
  fs::resize_file(file, 100);
  EXPECT_EQ(run().rgba[0], 255);
  // Back at full length, so the fresh pixels were written to the file as well as returned.
  EXPECT_EQ(fs::file_size(file), bytes);
}

}  // namespace
}  // namespace engine
