// The generated ball timelines: one under every name the cut-scene looks for, the backup in its place, each
// one well formed (bound to the pitch, ending with its signal, using known poses), and cards that differ
// playing differently. Then one ball at a time: its flight, and the key frames of each of its tracks.
#include "match/cutscene/ball_timelines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "match/cutscene/pitch_geometry.h"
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
        for (const auto& k : track.keys) EXPECT_TRUE(poses.count(std::string(k.state.view()))) << k.state;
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

// A deck's timelines are built once and handed out again while the deck stays the same; another deck gets
// its own, built afresh.
TEST(BallTimelines, TheSameDeckSharesItsTimelines) {
  const std::vector<std::string> bat{"Pull Shot", "Sweep"}, bowl{"Leg Spin"}, other{"Yorker"};
  const auto first = SharedBallTimelines(bat, bowl);
  const auto again = SharedBallTimelines(bat, bowl);
  ASSERT_EQ(first.size(), 25u);
  ASSERT_EQ(again.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(again[i].get(), first[i].get()) << i;
  const auto built = BuildBallTimelines(bat, bowl);
  for (std::size_t i = 0; i < built.size(); ++i) EXPECT_EQ(first[i]->name, built[i]->name) << i;

  const auto changed = SharedBallTimelines(bat, other);
  EXPECT_EQ(changed[0]->name, "Pull Shot + Yorker + Out");
  EXPECT_NE(changed[0].get(), first[0].get());
  EXPECT_EQ(first[0]->name, "Pull Shot + Leg Spin + Out");  // what a match still holds stays whole
  EXPECT_EQ(SharedBallTimelines(bat, bowl)[0]->name, "Pull Shot + Leg Spin + Out");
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

// --- One ball, track by track ------------------------------------------------------------------------------

struct Ball {
  const char* bat;
  const char* bowl;
  BallOutcome outcome;
};

std::string Describe(const Ball& b) {
  static const char* outcomes[] = {"dot", "runs", "four", "six", "out"};
  return std::string(b.bat) + " + " + b.bowl + " + " + outcomes[static_cast<int>(b.outcome)];
}

BallFlight Fly(const Ball& b) { return FlightOf(DeliveryFor(b.bowl), ShotFor(b.bat), b.outcome); }

// The moments a key frame is placed from.
enum class From { Start, RunUp, Release, Contact, Impact, End };

float TimeOf(const BallFlight& f, From from, float offset) {
  switch (from) {
    case From::Start:
      return offset;
    case From::RunUp:
      return f.runTime + offset;
    case From::Release:
      return f.release + offset;
    case From::Contact:
      return f.contact + offset;
    case From::Impact:
      return f.impact + offset;
    case From::End:
      return f.end + offset;
  }
  return offset;
}

// The last key placed at `time` (a later key at the same time is the one that shows).
const engine::TimelineKey* KeyAt(const engine::TimelineTrack* track, float time) {
  const engine::TimelineKey* found = nullptr;
  if (track)
    for (const auto& k : track->keys)
      if (std::abs(k.time - time) < 1e-4f) found = &k;
  return found;
}

void ExpectNear(engine::Vec3 got, engine::Vec3 want, float tolerance = 0.02f) {
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
  EXPECT_NEAR(got.z, want.z, tolerance);
}

std::set<std::string> Bindings(const TimelineAsset& a) {
  std::set<std::string> out;
  for (const auto& t : a.tracks) out.insert(t.binding);
  return out;
}

// A figure's key frame: the pose it takes at a moment and, where given, where it stands.
struct FigureKey {
  Ball ball;
  From from;
  float offset;
  const char* pose;  // nullptr: no pose key checked
  std::optional<engine::Vec3> at = std::nullopt;
  std::optional<float> yaw = std::nullopt;
};

void CheckFigure(std::string_view binding, void (*track)(TimelineAsset&, const BallFlight&),
                 const std::vector<FigureKey>& rows) {
  for (const FigureKey& row : rows) {
    const BallFlight f = Fly(row.ball);
    const float t = TimeOf(f, row.from, row.offset);
    SCOPED_TRACE(Describe(row.ball) + " at " + std::to_string(t));
    TimelineAsset a;
    track(a, f);
    EXPECT_EQ(Bindings(a), std::set<std::string>{std::string(binding)});
    if (row.pose) {
      const auto* k = KeyAt(Track(a, binding, TrackProperty::Blend), t);
      ASSERT_NE(k, nullptr);
      EXPECT_EQ(k->state, row.pose);
    }
    if (row.at) {
      const auto* k = KeyAt(Track(a, binding, TrackProperty::Position), t);
      ASSERT_NE(k, nullptr);
      ExpectNear(k->AsVec3(), *row.at);
    }
    if (row.yaw) {
      const auto* k = KeyAt(Track(a, binding, TrackProperty::Euler), t);
      ASSERT_NE(k, nullptr);
      EXPECT_NEAR(k->value[1], *row.yaw, 1e-3f);
    }
  }
}

TEST(BallFlightOf, TimingAndWhereTheBallGoes) {
  using namespace Ground;
  const engine::Vec3 gloves = Rest().keeper.position + engine::Vec3{0.15f, 0.75f, -0.45f};
  const engine::Vec3 behindTheStumps{0.45f, 0, kBatsmanStumps + 3};
  enum class Fate { Played, Left, Bowled, Caught, InTheStands };
  struct Row {
    Ball ball;
    float release, contact;  // seconds into the cut-scene
    float length;            // after the contact
    Fate fate;
    float heightAtBat;
    std::optional<engine::Vec3> finish;  // where the ball's path ends
  };
  const Ball yorker{"Straight Drive", "Yorker", BallOutcome::Dot};
  const Ball spin{"Straight Drive", "Leg Spin", BallOutcome::Dot};
  const Ball bouncer{"Straight Drive", "Bouncer", BallOutcome::Dot};
  const Ball fullToss{"Straight Drive", "Full Toss", BallOutcome::Dot};
  const Ball runs{"Cover Drive", "Outswinger", BallOutcome::Runs};
  const Ball four{"Cover Drive", "Outswinger", BallOutcome::Four};
  const Ball six{"Lofted Drive", "Slow", BallOutcome::Six};
  const Ball bowledYorker{"Cover Drive", "Yorker", BallOutcome::Out};
  const Ball bowledLength{"Cover Drive", "Outswinger", BallOutcome::Out};
  const Ball hooked{"Hook Shot", "Yorker", BallOutcome::Out};
  const Ball cut{"Cut Shot", "Inswinger", BallOutcome::Out};
  const Ball edgedBouncer{"Straight Drive", "Bouncer", BallOutcome::Out};
  const Row rows[] = {
      // Pace: seven strides of 0.19 s and half a second to bowl; spin: four of 0.27 s and 0.42 s.
      {yorker, 1.83f, 2.53f, 2.3f, Fate::Played, 0, std::nullopt},
      {spin, 1.5f, 2.45f, 2.3f, Fate::Played, 0.55f, std::nullopt},
      // A bouncer at the head is left to the keeper.
      {bouncer, 1.83f, 2.57f, 2.3f, Fate::Left, 1.85f, gloves + engine::Vec3{0, 0.85f, 0}},
      {fullToss, 1.83f, 2.55f, 2.3f, Fate::Played, 0.95f, std::nullopt},
      // Two runs last until the batsman is home: off at +0.5 s, 1.35 s each way, a second to settle.
      {runs, 1.83f, 2.58f, 4.2f, Fate::Played, 0.8f, std::nullopt},
      {four, 1.83f, 2.58f, 3.4f, Fate::Played, 0.8f, std::nullopt},
      {six, 1.64f, 2.69f, 3.8f, Fate::InTheStands, 0.7f, std::nullopt},
      // Bowled: on into the stumps, long enough for the bails to come down. A yorker is at the feet and
      // trickles on; a good length ball carries straight through.
      {bowledYorker, 1.83f, 2.53f, 1.77f + 2.1f, Fate::Bowled, 0, behindTheStumps},
      {bowledLength, 1.83f, 2.58f, 2.9f, Fate::Bowled, 0.8f, behindTheStumps},
      // An edge off a hook, a cut or a bouncer carries to the keeper, who throws it up.
      {hooked, 1.83f, 2.53f, 2.9f, Fate::Caught, 0.1f, Rest().keeper.position + engine::Vec3{0.1f, 2.05f, 0}},
      {cut, 1.83f, 2.58f, 2.9f, Fate::Caught, 0.8f, std::nullopt},
      {edgedBouncer, 1.83f, 2.57f, 2.9f, Fate::Caught, 1.85f, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(Describe(row.ball));
    const BallFlight f = Fly(row.ball);
    EXPECT_NEAR(f.release, row.release, 1e-4f);
    EXPECT_NEAR(f.contact, row.contact, 1e-4f);
    EXPECT_NEAR(f.end - f.contact, row.length, 1e-4f);
    EXPECT_EQ(f.impact > 0, row.fate == Fate::Bowled);
    EXPECT_EQ(f.caughtBehind, row.fate == Fate::Caught);
    EXPECT_EQ(f.leaves, row.fate == Fate::Left);
    EXPECT_EQ(f.landed > 0, row.fate == Fate::InTheStands);
    ExpectNear(f.path.At(f.release), f.hand, 1e-4f);
    EXPECT_NEAR(f.path.At(f.contact).y, row.heightAtBat, 0.02f);
    if (row.finish) ExpectNear(f.path.At(f.path.End()), *row.finish);
    EXPECT_LE(f.path.End() + 0.1f, f.end + 1e-4f);
    if (row.fate == Fate::Bowled) {
      EXPECT_GT(f.impact, f.contact);
      ExpectNear(f.path.At(f.impact), {0.02f, 0.32f, kBatsmanStumps - 0.05f}, 1e-3f);
    }
    if (row.fate == Fate::InTheStands) {
      EXPECT_NEAR(f.landed, f.contact + 3, 1e-4f);
      EXPECT_GT(f.path.At(f.landed).y, 1);  // on a seat, not the grass
    }
  }
  // The ball bounces once on the way down unless it is a full toss.
  auto lowest = [](const BallFlight& f) {
    float y = 10;
    for (float t = f.release; t < f.contact; t += 0.002f) y = std::min(y, f.path.At(t).y);
    return y;
  };
  EXPECT_LT(lowest(Fly({"Straight Drive", "Outswinger", BallOutcome::Dot})), 0.02f);
  EXPECT_GT(lowest(Fly({"Straight Drive", "Full Toss", BallOutcome::Dot})), 0.5f);
}

TEST(BallFlightOf, ABlockThatScoresIsPlayedAsAStroke) {
  struct Row {
    BallOutcome outcome;
    ShotFamily family;
    float direction;
  };
  const Row rows[] = {{BallOutcome::Dot, ShotFamily::Block, 0},
                      {BallOutcome::Runs, ShotFamily::Block, 24},
                      {BallOutcome::Four, ShotFamily::Drive, 0},
                      {BallOutcome::Six, ShotFamily::Loft, 0},
                      {BallOutcome::Out, ShotFamily::Block, 0}};
  for (const Row& row : rows) {
    const BallFlight f = Fly({"Defensive Block", "Outswinger", row.outcome});
    EXPECT_EQ(f.shot.family, row.family) << static_cast<int>(row.outcome);
    EXPECT_EQ(f.shot.direction, row.direction) << static_cast<int>(row.outcome);
  }
}

TEST(BallTracks, Batsman) {
  using namespace Ground;
  const engine::Vec3 base = Rest().batsman.position;
  const engine::Vec3 frontFoot = base + engine::Vec3{0, 0, -0.35f};
  const engine::Vec3 backFoot = base + engine::Vec3{0, 0, 0.25f};
  const engine::Vec3 farCrease{base.x - 0.4f, 0, kBowlerStumps + kPopping - 0.35f};
  const Ball drive{"Straight Drive", "Outswinger", BallOutcome::Dot};
  const Ball block{"Defensive Block", "Slow", BallOutcome::Dot};
  const Ball bouncer{"Straight Drive", "Bouncer", BallOutcome::Dot};
  const Ball bowled{"Cover Drive", "Yorker", BallOutcome::Out};
  const Ball caught{"Hook Shot", "Yorker", BallOutcome::Out};
  const Ball blockedSix{"Defensive Block", "Slow", BallOutcome::Six};
  const Ball six{"Lofted Drive", "Slow", BallOutcome::Six};
  const Ball four{"Pull Shot", "Off Spin", BallOutcome::Four};
  const Ball runs{"Sweep", "Off Spin", BallOutcome::Runs};
  const float turnAtTheFarEnd = 0.5f + 1.35f;
  CheckFigure(Cutscene::kBatsman, BallTracks::Batsman,
              {
                  {drive, From::Start, 0, "bat.stance", base, 180.f},
                  {drive, From::Release, 0.2f, "bat.backlift"},
                  {drive, From::Contact, -0.05f, nullptr, frontFoot},
                  // A dot ball holds the stroke rather than following through.
                  {drive, From::Contact, 0, "bat.drive"},
                  {drive, From::Contact, 0.3f, "bat.drive"},
                  {drive, From::Contact, 1.6f, "bat.stance"},
                  {block, From::Contact, 0, "bat.block"},
                  // A bouncer is left alone: no backlift, and a duck.
                  {bouncer, From::Release, 0.2f, "bat.stance"},
                  {bouncer, From::Contact, 0, "bat.duck"},
                  {bowled, From::Contact, 0, "bat.miss"},
                  {bowled, From::Contact, 1.4f, "bat.walk"},
                  {caught, From::Contact, -0.05f, nullptr, backFoot},
                  {caught, From::Contact, 0, "bat.pull_hit"},
                  {caught, From::Contact, 0.3f, "bat.hook"},
                  {caught, From::Contact, 1.4f, "bat.walk"},
                  {blockedSix, From::Contact, 0, "bat.loft"},
                  {six, From::Contact, 1.7f, "bat.celebrate"},
                  {four, From::Contact, 0.3f, "bat.pull"},
                  {four, From::Contact, 2.0f, "bat.stance"},
                  // Two runs: grounds the bat at the far crease, turns, and is home facing the bowler.
                  {runs, From::Contact, 0, "bat.sweep"},
                  {runs, From::Contact, turnAtTheFarEnd, "bat.drive", farCrease, 180.f},
                  {runs, From::Contact, turnAtTheFarEnd + 0.2f, nullptr, std::nullopt, 0.f},
                  {runs, From::End, -0.3f, nullptr, std::nullopt, 180.f},
              });
}

TEST(BallTracks, Bowler) {
  const engine::Vec3 watchAt{-2.65f, 0, 4.6f};
  const Ball pace{"Straight Drive", "Yorker", BallOutcome::Dot};
  const Ball spin{"Straight Drive", "Leg Spin", BallOutcome::Dot};
  const Ball bowledLength{"Cover Drive", "Outswinger", BallOutcome::Out};
  const Ball bowledYorker{"Cover Drive", "Yorker", BallOutcome::Out};
  const Ball six{"Lofted Drive", "Slow", BallOutcome::Six};
  const Ball four{"Pull Shot", "Slow", BallOutcome::Four};
  const Ball offSideRuns{"Cover Drive", "Slow", BallOutcome::Runs};
  const Ball legSideRuns{"Pull Shot", "Slow", BallOutcome::Runs};
  CheckFigure(Cutscene::kBowler, BallTracks::Bowler,
              {
                  {pace, From::Start, 0, "bowl.run1", engine::Vec3{-1.6f, 0, -15.2f}, 0.f},
                  {pace, From::RunUp, 0, "bowl.gather"},
                  {pace, From::Release, 0, "bowl.release", engine::Vec3{-0.85f, 0, 0.7f}},
                  {pace, From::Release, 1.2f, nullptr, watchAt},
                  {pace, From::Release, 1.3f, "bowl.watch"},
                  // A spinner comes in off five metres and spins it out of the hand.
                  {spin, From::Start, 0, "bowl.run1", engine::Vec3{-1.6f, 0, -6.2f}},
                  {spin, From::Release, 0, "bowl.spin"},
                  // A wicket: celebrates once he has watched the ball, or a quarter second after the
                  // stumps go when that is later, and walks down the pitch.
                  {bowledLength, From::Release, 1.3f, "bowl.celebrate"},
                  {bowledYorker, From::Impact, 0.25f, "bowl.celebrate"},
                  {bowledYorker, From::End, -0.4f, nullptr, watchAt + engine::Vec3{0.3f, 0, 1.5f}},
                  {six, From::Contact, 2.1f, "bowl.despair"},
                  {four, From::Contact, 2.1f, "bowl.despair"},
                  // Two runs: turns to watch the ball go, to the side it went.
                  {offSideRuns, From::Contact, 1.1f, nullptr, std::nullopt, -60.f},
                  {legSideRuns, From::Contact, 1.1f, nullptr, std::nullopt, 60.f},
              });
}

TEST(BallTracks, Keeper) {
  using namespace Ground;
  const engine::Vec3 home = Rest().keeper.position;
  const Ball caught{"Hook Shot", "Yorker", BallOutcome::Out};  // the ball drifts to leg: he dives that way
  const Ball bowled{"Cover Drive", "Yorker", BallOutcome::Out};
  const Ball left{"Straight Drive", "Bouncer", BallOutcome::Dot};
  const Ball runs{"Cover Drive", "Outswinger", BallOutcome::Runs};
  const Ball dot{"Straight Drive", "Outswinger", BallOutcome::Dot};
  CheckFigure(Cutscene::kKeeper, BallTracks::Keeper,
              {
                  {caught, From::Start, 0, "keep.crouch", home, 180.f},
                  {caught, From::Contact, -0.2f, "keep.crouch", home},
                  {caught, From::Contact, 0.3f, "keep.dive", home + engine::Vec3{1.3f, 0, 0.1f}},
                  {caught, From::Contact, 1.3f, "keep.celebrate"},
                  {bowled, From::Contact, 0.15f, "keep.rise"},
                  {bowled, From::Impact, 0.45f, "keep.celebrate"},
                  {left, From::Contact, 0.32f, "keep.catch"},
                  {left, From::Contact, 1.6f, "keep.rise"},
                  // Two runs: up to the stumps for the return.
                  {runs, From::Contact, 1.6f, "keep.catch", engine::Vec3{0.95f, 0, kBatsmanStumps + 0.5f}},
                  {dot, From::Contact, 0.15f, "keep.rise"},
              });
  EXPECT_EQ(Fly(caught).diveSide, 1.f);
  EXPECT_EQ(Fly({"Cut Shot", "Outswinger", BallOutcome::Out}).diveSide, 1.f);
  EXPECT_EQ(Fly({"Cut Shot", "Inswinger", BallOutcome::Out}).diveSide, -1.f);
}

TEST(BallTracks, BallIsShownFromTheReleaseAndFollowsItsPath) {
  struct Row {
    Ball ball;
    std::vector<std::pair<From, float>> shown;  // when the ball appears (1) or goes (0), in order
  };
  const Row rows[] = {
      {{"Straight Drive", "Yorker", BallOutcome::Dot},
       {{From::Start, 0}, {From::Release, 1}, {From::End, 0}}},
      {{"Cover Drive", "Yorker", BallOutcome::Out}, {{From::Start, 0}, {From::Release, 1}, {From::End, 0}}},
      // A six is gone a quarter second after it lands in the stands.
      {{"Lofted Drive", "Slow", BallOutcome::Six},
       {{From::Start, 0}, {From::Release, 1}, {From::Contact, 0}, {From::End, 0}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(Describe(row.ball));
    const BallFlight f = Fly(row.ball);
    TimelineAsset a;
    BallTracks::Ball(a, f);
    EXPECT_EQ(Bindings(a), std::set<std::string>{"Ball"});
    const auto* shown = Track(a, Cutscene::kBall, TrackProperty::Active);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->keys.size(), row.shown.size());
    for (std::size_t i = 0; i < row.shown.size(); ++i) {
      // The six's vanishing is placed from its landing: three seconds and a quarter after the contact.
      const float offset = row.shown[i].first == From::Contact ? 3.25f : 0;
      EXPECT_NEAR(shown->keys[i].time, TimeOf(f, row.shown[i].first, offset), 1e-4f) << i;
      EXPECT_EQ(shown->keys[i].value[0], row.shown[i].second) << i;
    }
    const auto* pos = Track(a, Cutscene::kBall, TrackProperty::Position);
    ASSERT_NE(pos, nullptr);
    ExpectNear(pos->keys.front().AsVec3(), f.hand, 1e-4f);
    ExpectNear(KeyAt(pos, f.contact)->AsVec3(), f.bat, 1e-4f);
    EXPECT_NEAR(pos->keys.back().time, f.path.End(), 1e-4f);
    for (float t = f.release; t < f.path.End(); t += 0.1f) ExpectNear(BallAt(a, t), f.path.At(t), 0.05f);
  }
}

TEST(BallTracks, StumpsFlyOnlyWhenBowled) {
  const RestLayout& rest = Rest();
  for (const Ball& ball :
       {Ball{"Cover Drive", "Yorker", BallOutcome::Out}, Ball{"Hook Shot", "Yorker", BallOutcome::Out},
        Ball{"Lofted Drive", "Slow", BallOutcome::Six}}) {
    SCOPED_TRACE(Describe(ball));
    const BallFlight f = Fly(ball);
    TimelineAsset a;
    BallTracks::Stumps(a, f);
    EXPECT_EQ(Bindings(a), std::set<std::string>{"Wicket"});
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(Cutscene::kStumpPieces[i]);
      const auto* pos = Track(a, Cutscene::kWicket, TrackProperty::Position, Cutscene::kStumpPieces[i]);
      const auto* rot = Track(a, Cutscene::kWicket, TrackProperty::Euler, Cutscene::kStumpPieces[i]);
      ASSERT_TRUE(pos && rot);
      ExpectNear(pos->keys.front().AsVec3(), rest.pieces[i].position, 1e-5f);
      if (f.impact < 0) {
        EXPECT_EQ(pos->keys.size(), 1u);
        EXPECT_EQ(rot->keys.size(), 1u);
        continue;
      }
      // At rest until the ball arrives, then knocked back and down onto the grass before the end.
      ExpectNear(KeyAt(pos, f.impact)->AsVec3(), rest.pieces[i].position, 1e-5f);
      const engine::Vec3 landed = pos->keys.back().AsVec3();
      EXPECT_LT(landed.y, 0.05f);
      EXPECT_GT(landed.z, rest.pieces[i].position.z + 0.1f);
      EXPECT_LE(pos->keys.back().time, f.end + 1e-4f);
      EXPECT_GT(rot->keys.size(), 2u);
    }
  }
}

TEST(BallTracks, CameraStartsAtRestAndFindsTheAction) {
  using namespace Ground;
  const RestLayout& rest = Rest();
  const engine::Vec3 closeEye = rest.camera.position + engine::Vec3{0.6f, -1.4f, 6.5f};
  struct Row {
    Ball ball;
    From from;
    float offset;
    engine::Vec3 eye;
    float zoom;
  };
  const Row rows[] = {
      // Close on the batsman for the delivery; a dot ball stays there.
      {{"Straight Drive", "Outswinger", BallOutcome::Dot}, From::Contact, 0.01f, closeEye, 3.3f},
      // Out: low and square of the wicket, for the stumps or the keeper's catch.
      {{"Cover Drive", "Yorker", BallOutcome::Out}, From::Impact, -0.12f, {-4.6f, 1.25f, 18.7f}, 1.5f},
      {{"Hook Shot", "Yorker", BallOutcome::Out}, From::Contact, 0.06f, {-6.5f, 1.9f, 21.2f}, 1.5f},
      // Two runs: high behind the batsman's end.
      {{"Cover Drive", "Outswinger", BallOutcome::Runs},
       From::Contact,
       1.7f,
       {2.4f, 7.5f, kBatsmanStumps + 12},
       1.35f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(Describe(row.ball));
    const BallFlight f = Fly(row.ball);
    TimelineAsset a;
    BallTracks::Camera(a, f);
    EXPECT_EQ(Bindings(a), std::set<std::string>{"Camera"});
    const auto* pos = Track(a, Cutscene::kCamera, TrackProperty::Position);
    const auto* rot = Track(a, Cutscene::kCamera, TrackProperty::Euler);
    const auto* zoom = Track(a, Cutscene::kCamera, TrackProperty::Scale);
    ASSERT_TRUE(pos && rot && zoom);
    ExpectNear(pos->keys.front().AsVec3(), rest.camera.position, 1e-4f);
    ExpectNear(rot->keys.front().AsVec3(), rest.camera.euler, 1e-3f);
    EXPECT_NEAR(zoom->keys.front().value[0], rest.cameraZoom, 1e-5f);
    EXPECT_NEAR(pos->keys.back().time, f.end, 1e-4f);
    const float t = TimeOf(f, row.from, row.offset);
    const auto* eye = KeyAt(pos, t);
    ASSERT_NE(eye, nullptr);
    ExpectNear(eye->AsVec3(), row.eye, 0.05f);
    EXPECT_NEAR(KeyAt(zoom, t)->value[0], row.zoom, 0.01f);
    // It never spins the long way round between two keys.
    for (std::size_t i = 1; i < rot->keys.size(); ++i)
      EXPECT_LE(std::abs(rot->keys[i].value[1] - rot->keys[i - 1].value[1]), 180.f) << rot->keys[i].time;
  }
  // Runs, fours and sixes: from behind the batsman, looking out along the shot.
  for (const Ball& ball : {Ball{"Pull Shot", "Outswinger", BallOutcome::Four},
                           Ball{"Cover Drive", "Outswinger", BallOutcome::Six}}) {
    SCOPED_TRACE(Describe(ball));
    const BallFlight f = Fly(ball);
    TimelineAsset a;
    BallTracks::Camera(a, f);
    const auto* eye = KeyAt(Track(a, Cutscene::kCamera, TrackProperty::Position), f.contact + 0.12f);
    ASSERT_NE(eye, nullptr);
    const engine::Vec3 back = engine::Vec3{f.bat.x, 0, f.bat.z} - eye->AsVec3();
    EXPECT_GT(back.x * f.heading.x + back.z * f.heading.z, 8);  // the camera stands behind, the shot goes on
  }
}

TEST(BallTracks, ResetSendsEveryFigureBackAndSignals) {
  const RestLayout& rest = Rest();
  const BallFlight f = Fly({"Cover Drive", "Outswinger", BallOutcome::Runs});
  TimelineAsset a;
  BallTracks::Batsman(a, f);
  BallTracks::Bowler(a, f);
  BallTracks::Keeper(a, f);
  BallTracks::Reset(a, f);
  struct Row {
    std::string_view binding;
    const StagePose& pose;
    const char* state;
  };
  const Row rows[] = {{Cutscene::kBatsman, rest.batsman, "bat.stance"},
                      {Cutscene::kBowler, rest.bowler, "bowl.stand"},
                      {Cutscene::kKeeper, rest.keeper, "keep.crouch"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.binding);
    for (TrackProperty p : {TrackProperty::Position, TrackProperty::Euler, TrackProperty::Blend}) {
      const auto* track = Track(a, row.binding, p);
      ASSERT_NE(track, nullptr);
      ASSERT_GE(track->keys.size(), 2u);
      const auto& last = track->keys.back();
      EXPECT_NEAR(last.time, f.end, 1e-5f);
      // The figure holds its last move until then rather than drifting home.
      EXPECT_TRUE(track->keys[track->keys.size() - 2].hold);
      if (p == TrackProperty::Position) ExpectNear(last.AsVec3(), row.pose.position, 1e-5f);
      if (p == TrackProperty::Euler) ExpectNear(last.AsVec3(), row.pose.euler, 1e-5f);
      if (p == TrackProperty::Blend) EXPECT_EQ(last.state, row.state);
    }
  }
  const auto markers = a.SortedMarkers();
  ASSERT_EQ(markers.size(), 2u);
  EXPECT_EQ(markers[0].name, Cutscene::kShotCompleted);
  EXPECT_NEAR(markers[0].time, f.contact, 1e-5f);
  EXPECT_EQ(markers[1].name, TimelineAsset::kEndSignal);
  EXPECT_NEAR(markers[1].time, f.end, 1e-5f);
}

}  // namespace
}  // namespace Tessaro::Pitchfall
