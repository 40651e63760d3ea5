// Keyframed timelines on a hand-stepped clock: values between keys, markers raised once in the frame that
// reaches them, restarting, stopping, and nodes that go away while a timeline plays.
#include "engine/animation/timeline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/runtime.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

// Keeps the arguments of the latest Blend call. The initial t of -1 lies outside the blend range,
// so a probe that was never driven cannot pass for one blended at 0.
struct PoseProbe : Component, Blendable {
  std::string from, to;
  float t = -1;
  void Blend(std::string_view f, std::string_view o, float u) override {
    from = f;
    to = o;
    t = u;
  }
};

// Gives each test a ball with an image, a figure with a probe two levels down, and a player bound
// to both. The player's node starts inactive so that a test can set the asset first and then start
// playing by activating it; tests that call Evaluate() pose the nodes without playing at all.
struct TimelineFixture : ::testing::Test {
  ManualClock clock;
  Runtime runtime{RuntimeOptions{.clock = &clock, .poolThreads = 1}};
  Node* root = nullptr;
  Node* ball = nullptr;
  Node* arm = nullptr;
  Node* playerNode = nullptr;
  TimelinePlayer* player = nullptr;
  std::vector<std::pair<std::string, long long>> raised;  // signal and the frame it came in

  void SetUp() override {
    runtime.Scenes().Register("T", [this](Scene& s) {
      root = &s.Root();
      ball = &root->AddChild("Ball");
      ball->Add<ui::Image>(Color::White());
      Node& figure = root->AddChild("Figure");
      arm = &figure.AddChild("Body").AddChild("Arm");
      arm->Add<PoseProbe>();
      playerNode = &root->AddChild("Timeline");
      player = &playerNode->Add<TimelinePlayer>();
      player->bindings["Ball"] = ball;
      player->bindings["Figure"] = &figure;
      playerNode->SetActive(false);
    });
    // Loading runs the builder above, which fills the node pointers, so it has to come before the
    // player is used.
    runtime.Scenes().LoadNow("T");
    Step();  // the clock's first frame has no length
    player->signalRaised.AddListener(
        [this](const std::string& s) { raised.emplace_back(s, runtime.frameCount); });
  }

  // One frame of `dt` seconds.
  void Step(double dt = 0.1) { runtime.Advance(dt, dt); }

  // A one-second move with three markers. They are added latest first, so the order Start, Half,
  // End in the tests can only come from their times.
  static std::shared_ptr<TimelineAsset> Asset() {
    auto a = std::make_shared<TimelineAsset>("Ball", 1.0f);
    a->AddTrack("Ball", "", TrackProperty::Position).Key(0, Vec3{0, 0, 0}).Key(1, Vec3{10, 20, 30});
    a->AddMarker(1, std::string(TimelineAsset::kEndSignal));
    a->AddMarker(0.5f, "Half");
    a->AddMarker(0, "Start");
    return a;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    out.reserve(raised.size());
    for (auto& [n, f] : raised) out.push_back(n);
    return out;
  }
};

TEST_F(TimelineFixture, KeysInterpolateByTheirSegmentEasing) {
  auto a = std::make_shared<TimelineAsset>("Keys", 4.0f);
  a->AddTrack("Ball", "", TrackProperty::Position)
      .Key(1, Vec3{0, 0, 0})
      .Key(2, Vec3{10, 10, 10}, Ease::InQuad)
      .Key(3, Vec3{20, 20, 20})
      .Hold()
      .Key(4, Vec3{40, 40, 40});
  a->AddTrack("Ball", "", TrackProperty::Euler).Key(0, Vec3{0, 0, 0}).Key(4, Vec3{0, 0, 360});
  a->AddTrack("Ball", "", TrackProperty::Scale).Key(0, Vec3{1, 1, 1}).Key(4, Vec3{3, 3, 3});
  a->AddTrack("Ball", "", TrackProperty::Color).Key(0, Color{0, 0, 0, 1}).Key(4, Color{1, 1, 1, 1});
  // This track also writes the image's alpha, which the colour track before it holds at 1. The
  // table expects this track's value, for example 0.25 at 1.5 s.
  a->AddTrack("Ball", "", TrackProperty::Alpha).Key(0, 1.f).Key(2, 0.f);
  a->AddTrack("Figure", "Body/Arm", TrackProperty::Blend).Key(0, "stance", Ease::OutQuad).Key(2, "drive");
  // No such child exists under the figure. The track must be passed over without disturbing the
  // others.
  a->AddTrack("Figure", "Missing/Path", TrackProperty::Position).Key(0, Vec3{}).Key(1, Vec3{1, 1, 1});
  player->asset = a;
  auto& img = *ball->Get<ui::Image>();
  auto& pose = *arm->Get<PoseProbe>();

  struct Case {
    double at;
    Vec3 position;
    float spin, scale, grey, alpha, poseT;
    const char* poseTo;
  };
  // Worked for 1.5 s: the position is halfway between its keys at 1 and 2, so 5; the spin is 360 *
  // 1.5 / 4 = 135; the pose is 0.75 of the way to its key at 2, and OutQuad gives 1 - 0.25 * 0.25
  // = 0.9375. From its last key on, the pose names that state as the target with t at 0.
  const Case cases[] = {
      {0.0, {0, 0, 0}, 0, 1, 0, 1, 0, "drive"},  // before the first key: its value
      {1.5, {5, 5, 5}, 135, 1.75f, 0.375f, 0.25f, 0.9375f, "drive"},
      {2.5, {12.5f, 12.5f, 12.5f}, 225, 2.25f, 0.625f, 0, 0, "drive"},  // the previous key's InQuad
      {3.5, {20, 20, 20}, 315, 2.75f, 0.875f, 0, 0, "drive"},           // held
      {9.0, {40, 40, 40}, 360, 3, 1, 0, 0, "drive"},                    // after the last key
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    player->Evaluate(c.at);
    EXPECT_NEAR(ball->anchoredPosition.x, c.position.x, 1e-4);
    EXPECT_NEAR(ball->anchoredPosition.y, c.position.y, 1e-4);
    EXPECT_NEAR(ball->depth, c.position.z, 1e-4);
    EXPECT_NEAR(ball->localEuler.z, c.spin, 1e-3);
    EXPECT_NEAR(ball->localScale.x, c.scale, 1e-4);
    EXPECT_NEAR(img.color.r, c.grey, 1e-4);
    EXPECT_NEAR(img.color.a, c.alpha, 1e-4);
    EXPECT_EQ(pose.to, c.poseTo);
    EXPECT_NEAR(pose.t, c.poseT, 1e-4);
  }
  // Checked between the two pose keys, where the state being left is still the first one.
  player->Evaluate(1.0);
  EXPECT_EQ(pose.from, "stance");

  // A curve on a key shapes its segment in place of the easing.
  TimelineTrack track;
  // The segment runs from 0 to 2, so time 1 is halfway. The curve rises only to 0.5 and gives 0.25
  // there, where linear easing would give 0.5.
  TimelineKey curved;
  curved.curve = AnimationCurve::Linear(0, 0, 1, 0.5f);
  track.Key(curved).Key(2, Vec3{4, 4, 4});
  EXPECT_NEAR(track.At(1).t, 0.25f, 1e-5);
}

TEST_F(TimelineFixture, ActiveFlagStepsAndAKeyOutOfOrderFindsItsPlace) {
  auto a = std::make_shared<TimelineAsset>("Flags", 3.0f);
  // Sorted by time the flags read off at 0, on at 1, off at 1.5 and on at 2. Each value holds
  // until the next key: 1.49 is still on, and 0.5 is off rather than something in between.
  a->AddTrack("Ball", "", TrackProperty::Active).Key(2, 1.f).Key(0, 0.f).Key(1, 1.f).Key(1.5f, 0.f);
  ASSERT_EQ(a->tracks[0].keys[1].time, 1);
  player->asset = a;
  for (auto [at, on] : {std::pair{0.5, false}, {1.0, true}, {1.49, true}, {1.7, false}, {2.5, true}}) {
    player->Evaluate(at);
    EXPECT_EQ(ball->ActiveSelf(), on) << at;
  }
}

TEST_F(TimelineFixture, ActivationPlaysFromTheStartAndEachMarkerComesOnceInItsFrame) {
  player->asset = Asset();
  playerNode->SetActive(true);
  // Taken right after activation, so a marker's expected frame is this count plus the number of
  // steps to its time.
  const long long started = runtime.frameCount;
  EXPECT_TRUE(player->Playing());
  EXPECT_TRUE(raised.empty());  // the first frame shows, the markers come with the next update
  Step();                       // 0.1
  EXPECT_EQ(raised, (decltype(raised){{"Start", started + 1}}));
  for (int i = 0; i < 3; ++i) Step();  // 0.4
  EXPECT_EQ(raised.size(), 1u);
  Step();  // 0.5 exactly
  ASSERT_EQ(raised.size(), 2u);
  EXPECT_EQ(raised[1], (std::pair<std::string, long long>{"Half", started + 5}));
  EXPECT_NEAR(ball->anchoredPosition.x, 5, 1e-3);
  // The end comes at the tenth frame; the three frames after it would reveal a marker raised
  // twice.
  for (int i = 0; i < 8; ++i) Step();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Start", "Half", "End"}));
  EXPECT_EQ(raised[2].second, started + 10);
  EXPECT_FALSE(player->Playing());
  EXPECT_EQ(ball->anchoredPosition, (Vec2{10, 20}));  // the last frame holds

  // Once over, nothing repeats and nothing is applied again.
  ball->anchoredPosition = {1, 1};
  // The hand-set position has to survive these frames, which shows that a finished player no
  // longer writes to its nodes.
  Step();
  Step();
  EXPECT_EQ(raised.size(), 3u);
  EXPECT_EQ(ball->anchoredPosition, (Vec2{1, 1}));
}

TEST_F(TimelineFixture, ALongFrameRaisesEveryMarkerItPassesInOrder) {
  auto a = Asset();
  // Mid is added after Half but lies earlier, so raising markers in the order they were added
  // would fail below.
  a->AddMarker(0.4f, "Mid");
  player->asset = a;
  playerNode->SetActive(true);
  Step(0.25);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Start"}));
  Step(0.25);  // 0.5: past two markers
  EXPECT_EQ(Names(), (std::vector<std::string>{"Start", "Mid", "Half"}));
  EXPECT_EQ(raised[1].second, raised[2].second);
}

TEST_F(TimelineFixture, PlayAndReactivationRestartButDeactivationStops) {
  player->asset = Asset();
  playerNode->SetActive(true);
  for (int i = 0; i < 6; ++i) Step();  // 0.6: Start and Half
  ASSERT_EQ(raised.size(), 2u);

  // The ball is back at the first key at once, before any frame has run, while the Start marker
  // waits for the next step.
  player->Play();  // replay from the start
  EXPECT_EQ(ball->anchoredPosition, (Vec2{0, 0}));
  Step();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Start", "Half", "Start"}));

  playerNode->SetActive(false);
  EXPECT_FALSE(player->Playing());
  const Vec2 held = ball->anchoredPosition;
  // Two seconds, twice the timeline's length, so a player that was still running would raise the
  // rest and move the ball.
  for (int i = 0; i < 20; ++i) Step();
  EXPECT_EQ(raised.size(), 3u);
  EXPECT_EQ(ball->anchoredPosition, held);

  playerNode->SetActive(true);
  // Eleven steps pass the end once. The second Start in a row shows that activation begins again
  // at 0 instead of resuming at 0.1.
  for (int i = 0; i < 11; ++i) Step();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Start", "Half", "Start", "Start", "Half", "End"}));

  // Stop() alone keeps the object on but ends the playing.
  player->Play();
  // Stop() comes before the next update, so not even the Start marker of this run is raised.
  player->Stop();
  for (int i = 0; i < 12; ++i) Step();
  EXPECT_EQ(raised.size(), 6u);
}

TEST_F(TimelineFixture, AListenerThatSwitchesThePlayerOffEndsTheRaise) {
  auto a = Asset();
  // Shares its time with Half and is added later, so it is next in line when the listener below
  // switches the player off.
  a->AddMarker(0.5f, "AlsoHalf");
  player->asset = a;
  player->signalRaised.AddListener([this](const std::string& s) {
    if (s == "Half") playerNode->SetActive(false);
  });
  playerNode->SetActive(true);
  // Twelve frames of 0.25 s, well past the end: neither AlsoHalf nor End may follow once the node
  // is off.
  runtime.Advance(3.0, 0.25);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Start", "Half"}));
}

TEST_F(TimelineFixture, TimeScaleSpeedsThePlayerAlongWithTheGame) {
  player->asset = Asset();
  // The two scales multiply to 1, so each step moves the timeline by 0.1 and End comes at the
  // tenth. With the player's scale alone it would come at the fifth, and with the game's alone
  // nine steps would reach only 0.45, short of Half.
  player->timeScale = 2;
  runtime.timeScale = 0.5f;
  playerNode->SetActive(true);
  for (int i = 0; i < 9; ++i) Step();
  EXPECT_EQ(raised.size(), 2u);
  Step();
  EXPECT_EQ(Names().back(), "End");
}

TEST_F(TimelineFixture, DestroyingABoundNodeMidPlayIsSafe) {
  auto a = Asset();
  a->AddTrack("Figure", "Body/Arm", TrackProperty::Blend).Key(0, "a").Key(1, "b");
  a->AddTrack("Ball", "", TrackProperty::Color).Key(0, Color{0, 0, 0, 1}).Key(1, Color{1, 1, 1, 1});
  player->asset = a;
  playerNode->SetActive(true);
  Step();
  Step();
  // The ball has two tracks, position and colour, and both lose their target in mid-play. The
  // markers and the figure's blend must still run to the end.
  ball->Destroy();
  Step();  // destroyed at the end of this frame
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Start", "Half", "End"}));
  EXPECT_EQ(arm->Get<PoseProbe>()->to, "b");

  // A binding that is gone when the player starts is skipped too.
  raised.clear();
  // The "Ball" entry is still in the bindings, but its node no longer exists.
  player->Play();
  for (int i = 0; i < 11; ++i) Step();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Start", "Half", "End"}));
}

TEST_F(TimelineFixture, NoAssetPlaysNothing) {
  playerNode->SetActive(true);
  // Activation alone does not count as playing when there is nothing to play.
  EXPECT_FALSE(player->Playing());
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_TRUE(raised.empty());
}

// A state's name is kept once: keys naming the same state share it, and it outlives the text it came from.
TEST(StateName, SameNameSharesOneCopyThatOutlivesItsSource) {
  TimelineTrack track;
  {
    std::string name = "pose.that_no_other_test_uses";
    track.Key(0, std::string_view(name)).Key(1, std::string_view(name));
    // Overwrites the characters at the same length, so a key that merely pointed into this string
    // would now read as x's.
    name.assign(name.size(), 'x');  // the keys keep their own copy
  }
  ASSERT_EQ(track.keys.size(), 2u);
  EXPECT_EQ(track.keys[0].state, "pose.that_no_other_test_uses");
  // Compares addresses, not text: equal pointers prove that both keys use one stored copy.
  EXPECT_EQ(track.keys[0].state.view().data(), track.keys[1].state.view().data());
  // Built from a temporary string that is gone after this statement, yet it must find the copy
  // already stored.
  const StateName again = std::string("pose.that_no_other_test_uses");
  EXPECT_EQ(again.view().data(), track.keys[0].state.view().data());
  // The shorter text is a prefix of the stored name, so the comparison has to take the length into
  // account.
  EXPECT_FALSE(track.keys[0].state == "pose.that_no_other");
  EXPECT_TRUE(StateName().empty());
  EXPECT_TRUE(StateName("").empty());
}

}  // namespace
}  // namespace engine
