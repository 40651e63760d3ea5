// The generated ball timelines: one under every name the cut-scene looks for, the backup in its place, each
// one well formed (bound to the pitch, ending with its signal, using known poses), and cards that differ
// playing differently.
#include "match/cutscene/ball_timelines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "match/cutscene/poses.h"

namespace Tessaro::Pitchfall {
namespace {

using engine::TimelineAsset;
using engine::TrackProperty;

const engine::TimelineTrack* Track(const TimelineAsset& a, std::string_view binding, TrackProperty property,
                                   std::string_view path = "") {
  for (const auto& t : a.tracks)
    if (t.binding == binding && t.property == property && t.path == path) return &t;
  return nullptr;
}

float MarkerTime(const TimelineAsset& a, std::string_view name) {
  for (const auto& m : a.markers)
    if (m.name == name) return m.time;
  return -1;
}

engine::Vec3 BallAt(const TimelineAsset& a, float t) {
  const auto s = Track(a, Cutscene::kBall, TrackProperty::Position)->At(t);
  return engine::Lerp(s.from->AsVec3(), s.to->AsVec3(), s.t);
}

TEST(BallTimelines, EveryPairHasEveryNameAndTheBackupIsTwentyFifth) {
  const auto& bats = DefaultBattingCards();
  const auto& bowls = DefaultBowlingCards();
  const auto all = BuildBallTimelines(bats, bowls);
  ASSERT_EQ(all.size(), bats.size() * bowls.size() * 5 + 1);
  EXPECT_EQ(all[kBackupIndex]->name, "Backup");

  std::map<std::string, int> names;
  for (const auto& t : all) ++names[t->name];
  for (const auto& bat : bats) {
    for (const auto& bowl : bowls) {
      for (const char* suffix : {" + Out", " + 6", " + 4", " + 0", ""})
        EXPECT_EQ(names[bat + " + " + bowl + suffix], 1) << bat << " + " << bowl << suffix;
    }
  }

  const std::set<std::string> poses = [] {
    auto names = PoseNames();
    return std::set<std::string>(names.begin(), names.end());
  }();
  const std::set<std::string> bindings{"Camera", "Bowler", "Batsman", "Keeper", "Ball", "Wicket"};
  for (const auto& t : all) {
    SCOPED_TRACE(t->name);
    EXPECT_GT(t->duration, 3);
    EXPECT_LT(t->duration, 9);
    EXPECT_FLOAT_EQ(MarkerTime(*t, TimelineAsset::kEndSignal), t->duration);
    const float shot = MarkerTime(*t, Cutscene::kShotCompleted);
    EXPECT_GT(shot, 1);
    EXPECT_LT(shot, t->duration);
    std::set<std::string> bound;
    for (const auto& track : t->tracks) {
      bound.insert(track.binding);
      ASSERT_FALSE(track.keys.empty());
      EXPECT_LE(track.keys.back().time, t->duration + 1e-4f);
      if (track.property == TrackProperty::Blend)
        for (const auto& k : track.keys) EXPECT_TRUE(poses.count(k.state)) << k.state;
    }
    EXPECT_EQ(bound, bindings);
  }
}

TEST(BallTimelines, AShortListIsFilledUpToTheBackup) {
  const auto few = BuildBallTimelines({"pull-shot"}, {"LEG SPIN"});
  ASSERT_EQ(few.size(), 25u);
  EXPECT_EQ(few[0]->name, "Pull Shot + Leg Spin + Out");
  EXPECT_EQ(few[4]->name, "Pull Shot + Leg Spin");
  EXPECT_EQ(few[5]->name, "Practice 06");
  EXPECT_EQ(few[24]->name, "Backup");
  EXPECT_EQ(BuildBallTimelines({}, {}).size(), 25u);
}

TEST(BallTimelines, EachCardShapesItsBall) {
  const ShotMotion drive = ShotFor("Straight Drive");
  auto at = [&](const char* bowl, BallOutcome o = BallOutcome::Dot,
                ShotMotion shot = ShotFor("Straight Drive")) {
    return BuildBallTimeline("t", DeliveryFor(bowl), shot, o);
  };
  // At the bat: a yorker at the toes, a bouncer at the head.
  auto yorker = at("Yorker"), bouncer = at("Bouncer"), spin = at("Leg Spin");
  EXPECT_LT(BallAt(*yorker, MarkerTime(*yorker, Cutscene::kShotCompleted)).y, 0.3f);
  EXPECT_GT(BallAt(*bouncer, MarkerTime(*bouncer, Cutscene::kShotCompleted)).y, 1.5f);
  // Spin comes slower and loops above the straight line from the hand.
  EXPECT_GT(MarkerTime(*spin, Cutscene::kShotCompleted) - 1.5f, 0);
  EXPECT_GT(DeliveryFor("Leg Spin").flightTime, DeliveryFor("Yorker").flightTime + 0.15f);
  EXPECT_LT(DeliveryFor("Leg Spin").turn * DeliveryFor("Googly").turn, 0);  // they turn opposite ways

  // The shot sends a four where the stroke goes: a pull to the leg side, a cover drive to the off side.
  auto pull = at("Outswinger", BallOutcome::Four, ShotFor("Pull Shot"));
  auto cover = at("Outswinger", BallOutcome::Four, ShotFor("Cover Drive"));
  EXPECT_GT(BallAt(*pull, pull->duration).x, 30);
  EXPECT_LT(BallAt(*cover, cover->duration).x, -20);
  // A six lands in the stands, high above the grass.
  auto six = at("Full Toss", BallOutcome::Six, drive);
  float highest = 0;
  for (float t = 0; t < six->duration; t += 0.1f) highest = std::max(highest, BallAt(*six, t).y);
  EXPECT_GT(highest, 20);

  // A sweep kneels for the ball.
  auto sweep = at("Off Spin", BallOutcome::Runs, ShotFor("Sweep"));
  const auto s = Track(*sweep, Cutscene::kBatsman, TrackProperty::Blend)
                     ->At(MarkerTime(*sweep, Cutscene::kShotCompleted));
  EXPECT_EQ(s.from->state, "bat.sweep");

  // Names the game doesn't know still get a stroke and a delivery of their own.
  EXPECT_NE(ShotFor("Reverse Scoop").direction, ShotFor("Switch Hit").direction);
  EXPECT_NE(DeliveryFor("Knuckle Ball").length, DeliveryFor("Carrom Ball").length);
}

TEST(BallTimelines, OnlyABowledBallMovesTheStumps) {
  auto moved = [](const TimelineAsset& a) {
    int n = 0;
    for (const char* piece : Cutscene::kStumpPieces) {
      const auto* rot = Track(a, Cutscene::kWicket, TrackProperty::Euler, piece);
      if (rot && rot->keys.size() > 1) ++n;
    }
    return n;
  };
  EXPECT_EQ(moved(*BuildBallTimeline("b", DeliveryFor("Yorker"), ShotFor("Cover Drive"), BallOutcome::Out)),
            5);
  // An edge off the hook is caught behind: the stumps stay.
  EXPECT_EQ(moved(*BuildBallTimeline("c", DeliveryFor("Yorker"), ShotFor("Hook Shot"), BallOutcome::Out)), 0);
  EXPECT_EQ(moved(*BuildBallTimeline("s", DeliveryFor("Yorker"), ShotFor("Cover Drive"), BallOutcome::Six)),
            0);
}

}  // namespace
}  // namespace Tessaro::Pitchfall
