// The draw list the tree makes: image kinds (sliced, filled, radial), groups and masks, what is skipped, that
// an unchanged screen gives an equal list, and particles that repeat for a seed.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/ui.h"
#include "support/ui_fixture.h"

namespace engine::ui {
namespace {

struct DrawingTest : pf::test::UiFixture {
  Node& Root() { return runtime.Scenes().Persistent().Root(); }
  Node& Square(std::string name = "Square", Vec2 size = {200, 200}) {
    Node& n = Root().AddChild(std::move(name));
    n.sizeDelta = size;
    return n;
  }
  static SpritePtr Sprite(Vec2 size, float border = 0) {
    auto s = std::make_shared<engine::Sprite>();
    s->texture = std::make_shared<SizedTexture>(static_cast<int>(size.x), static_cast<int>(size.y));
    s->size = size;
    for (float& b : s->border) b = border;
    return s;
  }
};

TEST_F(DrawingTest, RadialFillIsAFanOfTrianglesFromTheCentre) {
  auto& image = Square().Add<Image>(Sprite({200, 200}));
  image.type = Image::Type::Filled;
  image.fillMethod = Image::FillMethod::Radial360;
  image.fillOrigin = Image::RadialTop;
  image.fillAmount = 0.25f;  // clockwise from twelve to three o'clock
  DrawList list = Draw();
  ASSERT_EQ(list.size(), 1u);
  ASSERT_EQ(list[0].kind, DrawCommand::Kind::Triangles);
  auto& v = list[0].vertices;
  ASSERT_EQ(v.size(), 6u);
  auto near = [](Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f; };
  Vec2 c{540, 960};
  EXPECT_TRUE(near(v[0].position, c));
  EXPECT_TRUE(near(v[1].position, c + Vec2{0, 100}));    // top middle
  EXPECT_TRUE(near(v[2].position, c + Vec2{100, 100}));  // top-right corner
  EXPECT_TRUE(near(v[5].position, c + Vec2{100, 0}));    // right middle
  EXPECT_TRUE(near(v[2].uv, {1, 0}));

  image.fillAmount = 1;
  EXPECT_EQ(Draw()[0].vertices.size(), 5u * 3);
  image.fillClockwise = false;
  image.fillAmount = 0.125f;
  list = Draw();
  ASSERT_EQ(list[0].vertices.size(), 3u);
  EXPECT_TRUE(near(list[0].vertices[2].position, c + Vec2{-100, 100}));
  image.fillAmount = 0;
  EXPECT_TRUE(Draw().empty());
}

TEST_F(DrawingTest, LinearFillsAndNineSlices) {
  auto& bar = Square("Bar", {400, 40}).Add<Image>(Sprite({400, 40}));
  bar.type = Image::Type::Filled;
  bar.fillAmount = 0.25f;
  DrawList list = Draw();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_FLOAT_EQ(list[0].corners[2].x - list[0].corners[0].x, 100);
  EXPECT_FLOAT_EQ(list[0].uv[2], 0.25f);
  bar.fillOrigin = Image::Right;
  EXPECT_FLOAT_EQ(Draw()[0].uv[0], 0.75f);
  bar.node().SetActive(false);

  auto& panel = Square("Panel", {300, 60}).Add<Image>(Sprite({100, 100}, 40));
  panel.type = Image::Type::Sliced;
  list = Draw();
  // Borders of 40 above and below don't fit in 60: they shrink to 30 each and the middle row vanishes.
  ASSERT_EQ(list.size(), 6u);
  EXPECT_FLOAT_EQ(list[0].corners[2].x - list[0].corners[0].x, 40);
  EXPECT_FLOAT_EQ(list[0].corners[1].y - list[0].corners[0].y, 30);
  EXPECT_FLOAT_EQ(list[0].uv[0], 0);
  EXPECT_FLOAT_EQ(list[0].uv[2], 0.4f);
  EXPECT_FLOAT_EQ(list[0].uv[3], 1);  // the bottom-left cell samples the bottom of the texture
  EXPECT_FLOAT_EQ(list[1].corners[2].x - list[1].corners[0].x, 220);
}

TEST_F(DrawingTest, GroupsFadeAndHideAndMasksClipTheSubtree) {
  Node& panel = Square("Panel");
  panel.Add<Image>(Color::Hex("#16264D"));
  auto& group = panel.Add<CanvasGroup>();
  group.alpha = 0.5f;
  panel.Add<RectMask>();
  Node& child = panel.AddChild("Child");
  child.Add<Image>(Color{1, 0, 0, 0.5f});
  Node& hidden = panel.AddChild("Hidden");
  hidden.Add<Image>();
  hidden.SetActive(false);
  Node& far = panel.AddChild("Far");  // wholly outside the mask
  far.anchoredPosition = {1000, 0};
  far.Add<Image>();

  DrawList list = Draw();
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].kind, DrawCommand::Kind::PushClip);
  EXPECT_EQ(list[0].clip, (Rect{440, 860, 200, 200}));
  EXPECT_FLOAT_EQ(list[1].color.a, 0.5f);
  EXPECT_EQ(list[2].color, (Color{1, 0, 0, 0.25f}));
  EXPECT_EQ(list[3].kind, DrawCommand::Kind::PopClip);

  group.alpha = 0;
  EXPECT_TRUE(Draw().empty());
}

// Walks skip nodes by the kinds of component they hold; a type derived from a drawn kind counts as that
// kind, also beside components of other kinds and when added after them.
TEST_F(DrawingTest, DerivedComponentsCountAsTheirBaseKinds) {
  struct Script : Component {};
  struct Swatch : Image {
    using Image::Image;
  };
  struct Dot : Graphic {
    void Populate(DrawList& out, const DrawContext& context) override {
      AddQuad(out, context, {0, 0, 1, 1}, DrawColor(context));
    }
  };
  Node& panel = Square("Panel");
  panel.Add<Script>();
  panel.Add<Swatch>(Color::Hex("#16264D"));
  panel.Add<Dot>();
  Node& faded = panel.AddChild("Faded");
  faded.Add<Script>();
  faded.Add<Dot>();
  faded.Add<CanvasGroup>().alpha = 0.5f;

  EXPECT_TRUE(panel.MayHold<Image>() && panel.MayHold<Graphic>() && panel.MayHold<Script>());
  EXPECT_FALSE(panel.MayHold<Text>() || panel.MayHold<CanvasGroup>() || faded.MayHold<Image>());
  EXPECT_EQ(panel.Get<Image>(), panel.Get<Swatch>());
  EXPECT_EQ(faded.Get<Graphic>(), faded.Get<Dot>());
  DrawList list = Draw();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].color, Color::Hex("#16264D"));
  EXPECT_FLOAT_EQ(list[1].color.a, 1);
  EXPECT_FLOAT_EQ(list[2].color.a, 0.5f);
}

// The walk hands each node's size down instead of working it out from the root: corners must still be those
// the node reports itself, through stretched anchors, pivots, turns and scales, and after a parent resizes.
// A masked subtree with nothing to draw is left out, clip and all.
TEST_F(DrawingTest, CornersFollowEveryLevelAndEmptySubtreesAreLeftOut) {
  Node& outer = Square("Outer", {600, 400});
  outer.pivot = {0.2f, 0.7f};
  outer.localEuler.z = 30;
  Node& band = outer.AddChild("Band");
  band.SetAnchors({0.1f, 0.25f}, {0.9f, 0.75f});
  band.sizeDelta = {-20, 10};
  band.anchoredPosition = {15, -5};
  band.localScale = {1.5f, 0.5f, 1};
  Node& empty = band.AddChild("Empty");
  empty.Stretch();
  empty.Add<RectMask>();
  empty.AddChild("Nothing");
  Node& leaf = band.AddChild("Leaf");
  leaf.SetAnchors({1, 0}, {1, 1});
  leaf.sizeDelta = {80, -30};
  leaf.pivot = {1, 0};
  leaf.anchoredPosition = {-10, 12};
  leaf.localEuler.z = -75;
  leaf.Add<Image>();
  outer.Add<Image>();

  auto expectCorners = [&](const DrawCommand& cmd, const Node& node) {
    ASSERT_EQ(cmd.kind, DrawCommand::Kind::Quad);
    Vec2 want[4];
    node.WorldCorners(want);
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(cmd.corners[i].x, want[i].x, 1e-3f) << node.name << " corner " << i;
      EXPECT_NEAR(cmd.corners[i].y, want[i].y, 1e-3f) << node.name << " corner " << i;
    }
  };
  for (Vec2 size : {Vec2{600, 400}, Vec2{250, 900}}) {
    outer.sizeDelta = size;
    DrawList list = Draw();
    ASSERT_EQ(list.size(), 2u);
    expectCorners(list[0], outer);
    expectCorners(list[1], leaf);
  }
}

TEST_F(DrawingTest, AnUnchangedScreenDrawsAnEqualList) {
  runtime.Scenes().Register("Below",
                            [](Scene& s) { s.Root().AddChild("Ground").Add<Image>(Color::Hex("#0B1630")); });
  runtime.Scenes().Register("Above", [](Scene& s) {
    Node& popup = s.Root().AddChild("Popup");
    popup.sizeDelta = {400, 100};
    popup.Add<Text>("hello");
  });
  runtime.Scenes().LoadNow("Below");
  runtime.Scenes().LoadNow("Above", LoadMode::Additive);
  Square("Toast").Add<Image>();
  Frames(2);
  DrawList first = Draw();
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0].kind, DrawCommand::Kind::Quad);  // oldest scene first, persistent last
  EXPECT_EQ(first[1].text, "hello");
  EXPECT_EQ(first[2].texture, nullptr);
  Frames(5);
  EXPECT_EQ(Draw(), first);

  Get<Text>("Popup").text = "hello!";
  EXPECT_NE(Draw(), first);
  Get<Text>("Popup").text = "hello";
  EXPECT_EQ(Draw(), first);
  Get("Toast").anchoredPosition.x += 1;
  EXPECT_NE(Draw(), first);
}

TEST_F(DrawingTest, ParticlesRepeatForASeed) {
  auto make = [&](std::uint32_t seed) -> ParticleSystem& {
    auto& p = Square("Sparks" + std::to_string(seed), {10, 10}).Add<ParticleSystem>();
    p.seed = seed;
    p.burst = 20;
    p.rate = 30;
    p.duration = 1;
    p.lifetime = 2;
    p.Play();
    return p;
  };
  auto& a = make(7);
  auto& b = make(7);
  auto& c = make(8);
  EXPECT_EQ(a.Count(), 20);
  Advance(0.5);
  EXPECT_NEAR(a.Count(), 35, 1);  // the burst and half a second at 30 a second
  Advance(2.6);                   // emission ended after a second, and every particle has lived out its two
  EXPECT_EQ(a.Count(), 0);
  EXPECT_FALSE(a.Playing());

  a.Play();
  b.Play();
  c.Play();
  Advance(0.3);
  auto drawn = [](ParticleSystem& p) {
    DrawList out;
    p.Populate(out, DrawContext{});
    return out;
  };
  EXPECT_EQ(drawn(a), drawn(b));
  EXPECT_NE(drawn(a), drawn(c));
  EXPECT_FALSE(drawn(a).empty());
}

}  // namespace
// A list that has been drawn hands its large vertex buffers on to the next frame's figures, emptied, and a
// buffer that no frame takes again is let go.
TEST(VertexBuffers, ALargeBufferOfADrawnListIsTakenAgainEmptyAndAnUnusedOneIsLetGo) {
  auto listWith = [](std::size_t vertices) {
    DrawList list(1);
    list[0].kind = DrawCommand::Kind::Triangles;
    list[0].vertices.resize(vertices);
    return list;
  };
  auto letAllGo = [] {
    DrawList none;
    for (int i = 0; i < 1000; ++i) ClearKeepingVertices(none);
  };
  letAllGo();
  DrawList big = listWith(20000);
  const Vertex* memory = big[0].vertices.data();
  ClearKeepingVertices(big);
  EXPECT_TRUE(big.empty());
  std::vector<Vertex> again = TakeVertexBuffer(18000);
  EXPECT_EQ(again.data(), memory);
  EXPECT_TRUE(again.empty());
  EXPECT_EQ(again.capacity(), 20000u);
  // Asked for more than any kept buffer holds, the largest grows to it.
  DrawList more = listWith(20000);
  ClearKeepingVertices(more);
  EXPECT_GE(TakeVertexBuffer(30000).capacity(), 30000u);

  DrawList old = listWith(20000);
  ClearKeepingVertices(old);
  letAllGo();
  EXPECT_EQ(TakeVertexBuffer(18000).capacity(), 18000u);  // a fresh buffer, not the kept one
}

// The host's now-and-then release lets go of the kept buffers that waited through a whole interval, and
// only those: one a frame took and gave back in the meantime stays, however few frames there were.
TEST(VertexBuffers, ARegularReleaseLetsGoOfTheBuffersNoFrameTookSinceTheLastOne) {
  auto keep = [](std::size_t vertices) {
    DrawList list(1);
    list[0].kind = DrawCommand::Kind::Triangles;
    list[0].vertices.resize(vertices);
    const Vertex* memory = list[0].vertices.data();
    ClearKeepingVertices(list);
    return memory;
  };
  ReleaseIdleVertexBuffers();
  ReleaseIdleVertexBuffers();  // nothing kept from earlier tests

  keep(30000);
  const Vertex* used = keep(20000);
  ReleaseIdleVertexBuffers();  // both were kept back only just now
  // A frame takes the smaller one and hands it back before the next release.
  std::vector<Vertex> taken = TakeVertexBuffer(20000);
  EXPECT_EQ(taken.data(), used);
  DrawList frame(1);
  frame[0].kind = DrawCommand::Kind::Triangles;
  frame[0].vertices = std::move(taken);
  ClearKeepingVertices(frame);
  ReleaseIdleVertexBuffers();  // the larger one waited the whole interval

  std::vector<Vertex> first = TakeVertexBuffer(20000), second = TakeVertexBuffer(20000);
  EXPECT_EQ(first.data(), used);
  EXPECT_EQ(second.capacity(), 20000u);  // fresh: the larger one, still kept, would have come first
}

}  // namespace engine::ui
