// The pitch camera's projection: what is straight ahead lands on the stage's centre, further things come out
// smaller and higher on the screen, turning and tilting move them the right way, and what lies behind the
// eye is cut away.
#include "match/cutscene/pitch_camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/scene/runtime.h"
#include "match/cutscene/stadium.h"

namespace Tessaro::Pitchfall {
namespace {

struct CameraFixture : ::testing::Test {
  engine::ManualClock clock;
  engine::Runtime runtime{engine::RuntimeOptions{.clock = &clock, .poolThreads = 1}};
  engine::Node* stage = nullptr;
  engine::Node* eye = nullptr;
  PitchCamera* camera = nullptr;
  void SetUp() override {
    runtime.Scenes().Register("S", [this](engine::Scene& s) {
      stage = &s.Root().AddChild("Stage");
      stage->Stretch();
      eye = &stage->AddChild("Camera");
      camera = &eye->Add<PitchCamera>();
      camera->focalLength = 1000;
    });
    runtime.Scenes().LoadNow("S");
  }
};

TEST_F(CameraFixture, ProjectsWithAPerspectiveDivide) {
  const engine::Vec2 centre{540, 960};
  Projection ahead = camera->Project({0, 0, 10});
  EXPECT_TRUE(ahead.visible);
  EXPECT_NEAR(ahead.canvas.x, centre.x, 1e-3);
  EXPECT_NEAR(ahead.canvas.y, centre.y, 1e-3);
  EXPECT_NEAR(ahead.scale, 100, 1e-3);  // canvas units per metre at 10 m

  Projection right = camera->Project({1, 2, 10});
  EXPECT_NEAR(right.canvas.x, centre.x + 100, 1e-3);
  EXPECT_NEAR(right.canvas.y, centre.y + 200, 1e-3);
  Projection far = camera->Project({1, 2, 20});
  EXPECT_NEAR(far.canvas.x, centre.x + 50, 1e-3);
  EXPECT_NEAR(far.scale, 50, 1e-3);
  EXPECT_FALSE(camera->Project({0, 0, -5}).visible);

  // Raised and tilted down onto a point on the ground: the point comes to the centre; zoom doubles sizes.
  eye->anchoredPosition = {0, 10};
  eye->localEuler = {45, 0, 0};
  Projection ground = camera->Project({0, 0, 10});
  EXPECT_NEAR(ground.canvas.y, centre.y, 1e-2);
  EXPECT_GT(camera->Project({0, 0, 30}).canvas.y, centre.y);  // further along the ground is higher up
  eye->localScale = {2, 2, 2};
  EXPECT_NEAR(camera->Project({0, 0, 10}).scale, 2 * 1000 / std::sqrt(200.f), 1e-2);

  // Turned towards +x, a point on +x comes to the centre.
  eye->anchoredPosition = {0, 0};
  eye->localEuler = {0, 90, 0};
  eye->localScale = {1, 1, 1};
  Projection side = camera->Project({10, 0, 0});
  EXPECT_TRUE(side.visible);
  EXPECT_NEAR(side.canvas.x, centre.x, 1e-2);
  EXPECT_FALSE(camera->Project({0, 0, 10}).visible);
}

// What a painter's triangles, stamps and kept polygons come to, in the order the renderer draws them.
std::vector<engine::Vertex> Drawn(PitchPainter& painter) {
  engine::DrawList list;
  painter.Flush(list);
  std::vector<engine::Vertex> out;
  for (const engine::DrawCommand& c : list) {
    if (c.kind == engine::DrawCommand::Kind::Stamps) {
      engine::ExpandStamps(*c.stamps, out);
    } else if (c.kind == engine::DrawCommand::Kind::Polygons) {
      engine::ExpandPolygons(*c.polygons, out);
    } else {
      out.insert(out.end(), c.vertices.begin(), c.vertices.end());
    }
  }
  return out;
}

// The renderer stamps the crowd at the seats the stadium hands it, to the bit where the painter would have
// painted each dot and face itself: rolled and faded, near and far, with the seats behind the eye left
// out, and between triangles painted before and after.
TEST_F(CameraFixture, TheCrowdStampedIsTheCrowdPainted) {
  eye->anchoredPosition = {1.5f, 7};
  eye->depth = -20;
  eye->localEuler = {12, 8, 3.5f};
  eye->localScale = {1.3f, 1.3f, 1.3f};
  const Lens lens = camera->Snapshot();
  auto seats = std::make_shared<std::vector<engine::StampPoint>>();
  for (int i = 0; i < 40; ++i) {
    const float f = static_cast<float>(i);
    seats->push_back({{-30 + 1.7f * f, 2 + 0.3f * f, 60 - 1.2f * f}, Color{0.1f * f / 4, 0.5f, 0.9f, 1}});
  }
  seats->push_back({{0, 7, -40}, Color::White()});  // behind the eye
  for (bool faces : {false, true}) {
    SCOPED_TRACE(faces);
    const float half = faces ? 4.5f : 1.25f;
    PitchPainter painted(lens, 0.6f), stamped(lens, 0.6f);
    for (PitchPainter* p : {&painted, &stamped}) p->Triangle({0, 0}, {10, 0}, {0, 10}, Color::White());
    for (const engine::StampPoint& seat : *seats) {
      const Projection q = painted.Project(seat.at);
      if (!q.visible) continue;
      painted.Quad(q.canvas + Vec2{-half, -half}, q.canvas + Vec2{-half, half}, q.canvas + Vec2{half, half},
                   q.canvas + Vec2{half, -half}, seat.color);
      if (faces) painted.Disc(q.canvas + Vec2{0, half * 1.35f}, half * 0.6f, Color::Hex("#C98E62"), 8);
    }
    stamped.Stamps(seats, 0, 25, StadiumGraphic::SpectatorStamp(faces), half);
    stamped.Stamps(seats, 25, seats->size() - 25, StadiumGraphic::SpectatorStamp(faces), half);
    for (PitchPainter* p : {&painted, &stamped}) p->Triangle({5, 5}, {10, 0}, {0, 10}, Color::White());
    const std::vector<engine::Vertex> want = Drawn(painted);
    ASSERT_EQ(want.size(), 6 + 40 * (faces ? 30 : 6));
    EXPECT_TRUE(Drawn(stamped) == want);
  }
}

// The floodlights' lamps the renderer stamps, sized by their distance, are the lamps the painter would have
// painted: near ones big, far ones at their least size, the roof's within their bounds.
TEST_F(CameraFixture, TheLampsStampedAreTheLampsPainted) {
  eye->anchoredPosition = {1.5f, 7};
  eye->depth = -20;
  eye->localEuler = {-12, 8, 3.5f};
  const Lens lens = camera->Snapshot();
  const Color lamp = Color::Hex("#FFF4C8");
  auto lamps = std::make_shared<std::vector<engine::StampPoint>>();
  for (float z : {-25.f, -19.f, -10.f, 20.f, 80.f, 400.f, 3000.f}) lamps->push_back({{2, 20, z}, lamp});
  PitchPainter painted(lens, 0.7f), stamped(lens, 0.7f);
  for (const engine::StampPoint& l : *lamps) {
    const Projection q = painted.Project(l.at);
    if (!q.visible) continue;
    painted.Disc(q.canvas, std::max(1.5f, q.scale * 0.8f), lamp, 8);
  }
  for (const engine::StampPoint& l : *lamps) {
    const Projection q = painted.Project(l.at);
    if (!q.visible) continue;
    const float size = std::clamp(q.scale * 2.2f, 3.f, 60.f);
    painted.Glow(q.canvas, size * 14, lamp.WithAlpha(0.2f), 20);
    painted.Glow(q.canvas, size * 4, lamp.WithAlpha(0.45f), 16);
    painted.Quad(q.canvas + Vec2{-size, -size * 0.35f}, q.canvas + Vec2{-size, size * 0.35f},
                 q.canvas + Vec2{size, size * 0.35f}, q.canvas + Vec2{size, -size * 0.35f}, lamp);
  }
  stamped.ScaledStamps(lamps, 0, lamps->size(), StadiumGraphic::TowerLampStamp(), 0.8f, 1.5f, 1e30f);
  stamped.ScaledStamps(lamps, 0, lamps->size(), StadiumGraphic::RoofLampStamp(), 2.2f, 3, 60);
  const std::vector<engine::Vertex> want = Drawn(painted);
  ASSERT_EQ(want.size(), 6u * (8 * 3 + (20 + 16 + 2) * 3));  // one lamp behind the eye
  EXPECT_TRUE(Drawn(stamped) == want);
}

// The renderer cuts and projects the kept polygons the stadium hands it to the bit where the painter would
// have painted them: rolled and faded, cut at the near plane, left out behind the eye or where clear, in
// their turn between triangles painted before and after.
TEST_F(CameraFixture, TheKeptPolygonsDrawnAreThePolygonsPainted) {
  eye->anchoredPosition = {1.5f, 7};
  eye->depth = -20;
  eye->localEuler = {12, 8, 3.5f};
  eye->localScale = {1.3f, 1.3f, 1.3f};
  const Lens lens = camera->Snapshot();
  const Color red = Color::Hex("#E5484D"), clear = red.WithAlpha(0);
  struct Shape {
    std::vector<Vec3> corners;
    std::vector<Color> colors;  // one for all, or one a corner
  };
  const Shape shapes[] = {
      {{{-10, 0, 10}, {10, 0, 10}, {10, 0, 40}, {-10, 0, 40}}, {red}},  // ahead
      {{{-4, 0, -30}, {4, 0, -30}, {4, 0, 5}, {-4, 0, 5}},
       {red, Color::White(), red, red}},                            // across the eye
      {{{0, 2, -40}, {3, 2, -40}, {0, 5, -40}}, {Color::White()}},  // behind it
      {{{0, 2, 30}, {3, 2, 30}, {0, 5, 30}, {-2, 4, 30}, {-3, 3, 30}}, {clear, red, clear, clear, clear}},
      {{{0, 2, 30}, {3, 2, 30}, {0, 5, 30}}, {clear}},  // clear all over
  };
  auto set = std::make_shared<engine::PolygonSet>();
  for (const Shape& s : shapes) {
    if (s.colors.size() == 1) set->Add(s.corners, s.colors[0]);
    if (s.colors.size() > 1) set->Add(s.corners, s.colors);
  }
  PitchPainter painted(lens, 0.6f), kept(lens, 0.6f);
  auto paint = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      const Shape& s = shapes[i];
      if (s.colors.size() == 1) painted.Polygon(s.corners, s.colors[0]);
      if (s.colors.size() > 1) painted.Polygon(s.corners, s.colors);
    }
    kept.Polygons(set, from, to - from);
  };
  for (PitchPainter* p : {&painted, &kept}) p->Triangle({0, 0}, {10, 0}, {0, 10}, Color::White());
  paint(0, 2);
  for (PitchPainter* p : {&painted, &kept}) p->Triangle({5, 5}, {10, 0}, {0, 10}, Color::White());
  paint(2, std::size(shapes));
  for (PitchPainter* p : {&painted, &kept}) p->Triangle({0, 0}, {10, 0}, {5, 5}, Color::White());
  const std::vector<engine::Vertex> want = Drawn(painted);
  // Two triangles for each quad (the one across the eye cut to a quad), and one of the pentagon's three.
  ASSERT_EQ(want.size(), 3u * (3 + 2 + 2 + 1));
  EXPECT_TRUE(Drawn(kept) == want);
}

// The stadium keeps what it painted while the camera stands still; whatever moves (the camera, the clock of
// the stars and the crowd's flashes), it paints what a stadium painted afresh paints.
TEST_F(CameraFixture, TheStadiumPaintedAgainIsTheStadiumPaintedAfresh) {
  eye->anchoredPosition = {0, 9};
  eye->depth = -25;
  eye->localEuler = {14, 0, 0};
  auto& kept = stage->AddChild("Kept").Add<StadiumGraphic>();
  auto paint = [&](StadiumGraphic& g) {
    Lens lens = camera->Snapshot();
    PitchPainter painter(lens, 1);
    g.Paint(painter);
    return Drawn(painter);
  };
  const std::vector<engine::Vertex> first = paint(kept);
  ASSERT_GT(first.size(), 1000u);
  const std::function<void()> steps[] = {
      [] {},
      [&] {
        eye->localEuler = {10, 20, 0};
      },
      [&] { runtime.Advance(0.05); },
      [&] { runtime.Advance(0.4); },
      [&] {
        eye->anchoredPosition = {4, 6};
      },
      [] {},
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    steps[i]();
    auto& fresh = stage->AddChild("Fresh").Add<StadiumGraphic>();
    EXPECT_TRUE(paint(kept) == paint(fresh)) << "step " << i;
    fresh.node().SetActive(false);
  }
}

TEST_F(CameraFixture, NodesStandWhereTheirParentsPutThem) {
  engine::Node& group = stage->AddChild("Group");
  group.anchoredPosition = {1, 0};
  group.depth = 20;
  engine::Node& child = group.AddChild("Child");
  child.anchoredPosition = {0.5f, 2};
  child.depth = 1;
  const Vec3 p = PitchCamera::StagePosition(child, *stage);
  EXPECT_EQ(p, (Vec3{1.5f, 2, 21}));
  EXPECT_EQ(PitchCamera::Find(child), camera);
}

TEST_F(CameraFixture, APolygonAcrossTheEyeIsCutAtTheNearPlane) {
  const Lens lens = camera->Snapshot();
  PitchPainter painter(lens, 1);
  const Vec3 quad[] = {{-1, -1, -5}, {1, -1, -5}, {1, -1, 5}, {-1, -1, 5}};
  painter.Polygon(quad, Color::White());
  engine::DrawList out;
  painter.Flush(out);
  ASSERT_EQ(out.size(), 1u);
  for (const auto& v : out[0].vertices) {
    EXPECT_LT(v.position.y, 960);  // all of it below the eye, none of it flipped above
    EXPECT_TRUE(std::isfinite(v.position.x));
  }
}

}  // namespace
}  // namespace Tessaro::Pitchfall
