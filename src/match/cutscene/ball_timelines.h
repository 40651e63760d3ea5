#pragma once
// The ball cut-scenes, made at run time from a few motions: a bowling card's delivery (pace or spin, line,
// length, swing, turn), a batting card's shot (its poses and the direction it sends the ball) and the flight
// that shows the outcome: a block or a ball into the keeper's gloves, runs into the outfield, four along the
// ground to the rope, six into the stands, or out (the stumps flying, or a catch behind). Each card's
// name shapes its motion, so every pair of cards plays differently.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/timeline.h"
#include "engine/core/math.h"

namespace Tessaro::Pitchfall {

// The names a ball timeline binds to, and its signals.
namespace Cutscene {
inline constexpr std::string_view kCamera = "Camera";
inline constexpr std::string_view kBowler = "Bowler";
inline constexpr std::string_view kBatsman = "Batsman";
inline constexpr std::string_view kKeeper = "Keeper";
inline constexpr std::string_view kBall = "Ball";
inline constexpr std::string_view kWicket = "Wicket";  // stump_01, stump_02, stump_03, bridge_01, bridge_02
inline constexpr const char* kStumpPieces[] = {"stump_01", "stump_02", "stump_03", "bridge_01", "bridge_02"};
// Raised when the bat meets (or misses) the ball.
inline constexpr std::string_view kShotCompleted = "ShotCompleted";
}  // namespace Cutscene

// A pose of the stage: position (x, y, and z as depth) and rotation in degrees.
struct StagePose {
  engine::Vec3 position;
  engine::Vec3 euler;
};

// Where everything stands between balls.
struct RestLayout {
  StagePose camera;
  float cameraZoom = 1;
  StagePose bowler, batsman, keeper;
  // The five pieces of a wicket relative to its node (stumps, then bails).
  StagePose pieces[5];
};
const RestLayout& Rest();

struct DeliveryMotion {
  bool spin = false;
  float runUp = 14;          // metres
  float flightTime = 0.75f;  // from the hand to the bat, seconds of the cut-scene
  float releaseHeight = 2.2f;
  float line = 0.05f;         // x where it pitches
  float length = 15;          // z where it pitches; the batsman's stumps stand at 20.12
  float arriveHeight = 0.8f;  // height at the bat
  float loop = 0.1f;          // rise of the arc before it pitches
  float swing = 0;            // drift across in the air
  float turn = 0;             // drift across after pitching
  bool fullToss = false;
};

enum class ShotFamily { Block, Drive, Cover, Square, Cut, Pull, Hook, Sweep, Flick, Loft };

struct ShotMotion {
  ShotFamily family = ShotFamily::Drive;
  float direction = 0;  // degrees from straight back past the bowler; positive to the off side (-x)
  bool aerial = false;  // in the air even when it doesn't go for six
};

DeliveryMotion DeliveryFor(std::string_view bowlingCard);
ShotMotion ShotFor(std::string_view battingCard);

enum class BallOutcome { Dot, Runs, Four, Six, Out };

// A path through time made of pieces; sampled into keys, with a key at every join (bounces stay crisp).
class BallPath {
 public:
  using Piece = std::function<engine::Vec3(float u)>;
  void Add(float from, float to, Piece piece);
  float End() const;
  engine::Vec3 At(float t) const;
  void Write(engine::TimelineTrack& track, float rate) const;

 private:
  struct Entry {
    float from, to;
    Piece piece;
  };
  std::vector<Entry> pieces_;
};

// One ball worked out once from its two motions and its outcome: when things happen, where the ball goes and
// how long the cut-scene lasts. Every track of the ball's timeline is drawn from it.
struct BallFlight {
  BallOutcome outcome = BallOutcome::Dot;
  DeliveryMotion delivery;
  ShotMotion shot;            // as played: a block that goes for four or six is punched or lifted
  engine::Vec3 heading;       // the shot's direction along the ground
  bool caughtBehind = false;  // out to an edge into the keeper's gloves rather than bowled
  bool leaves = false;        // a dot ball the batsman leaves or ducks under
  float diveSide = 1;         // the side the keeper dives to for an edge: +1 or -1 in x
  float stride = 0;           // seconds of one stride of the run-up
  float runTime = 0;          // the run-up, up to the gather
  float release = 0;          // the ball leaves the hand
  float contact = 0;          // it reaches the bat
  engine::Vec3 hand, bat;     // where it is released and where it meets (or passes) the bat
  engine::Vec3 onward;        // its velocity after pitching
  BallPath path;              // the ball from the hand until it comes to rest
  float impact = -1;          // it hits the stumps; -1 when it doesn't
  float landed = -1;          // it lands in the stands; -1 when it doesn't
  float end = 0;              // the cut-scene's length
};
BallFlight FlightOf(const DeliveryMotion& delivery, const ShotMotion& shot, BallOutcome outcome);

// The tracks of a ball's timeline, each added to `asset` from the flight alone.
namespace BallTracks {
void Batsman(engine::TimelineAsset& asset, const BallFlight& flight);
void Bowler(engine::TimelineAsset& asset, const BallFlight& flight);
void Keeper(engine::TimelineAsset& asset, const BallFlight& flight);
void Ball(engine::TimelineAsset& asset, const BallFlight& flight);  // shown from the release, and its path
void Stumps(engine::TimelineAsset& asset, const BallFlight& flight);
void Camera(engine::TimelineAsset& asset, const BallFlight& flight);
// The figures back where they stand between balls, and the signals: the shot and the end.
void Reset(engine::TimelineAsset& asset, const BallFlight& flight);
}  // namespace BallTracks

std::shared_ptr<engine::TimelineAsset> BuildBallTimeline(std::string name, const DeliveryMotion& delivery,
                                                         const ShotMotion& shot, BallOutcome outcome);

// For every batting card and bowling card, the five timelines named bat + " + " + bowl (each name title-cased
// as the showdown writes it) followed by
// " + Out", " + 6", " + 4", " + 0", and by nothing (two or three runs). The 25th entry is always the
// backup, a plain defensive ball; when there are few cards, practice balls fill the list up to it.
std::vector<std::shared_ptr<const engine::TimelineAsset>> BuildBallTimelines(
    const std::vector<std::string>& battingCards, const std::vector<std::string>& bowlingCards);

// The same list, built once for a pair of card lists and then handed out again: every match with the same
// deck plays the same timelines, so the few thousand keys behind them are made once rather than each time
// a match loads (where they would sit among the match's own memory and keep its pages in use after it).
// The lists of the last deck alone are kept; a new deck's replace them. Safe from any thread.
std::vector<std::shared_ptr<const engine::TimelineAsset>> SharedBallTimelines(
    const std::vector<std::string>& battingCards, const std::vector<std::string>& bowlingCards);
inline constexpr int kBackupIndex = 24;

// The cards of the game's art set, for a pitch built before the card catalog is at hand.
const std::vector<std::string>& DefaultBattingCards();
const std::vector<std::string>& DefaultBowlingCards();

}  // namespace Tessaro::Pitchfall
