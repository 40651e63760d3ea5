/*
 * Turns a batting card, a bowling card and an outcome into a timeline of keyed tracks for the
 * ball, the figures, the stumps and the camera. The card names are first turned into a delivery
 * and a shot, and FlightOf then fixes the key times and the ball's whole path. Each track writer
 * reads that finished flight and adds its own tracks; Reset has to come last, because it searches
 * the tracks the figures have added. The figures, the stumps and the camera take their places from
 * the one layout in Rest, so a ball ends where the next begins. The last full list built is kept
 * behind a mutex and shared between callers.
 */
#include "match/cutscene/ball_timelines.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <mutex>

#include "foundation/utils/utils.h"
#include "match/cutscene/pitch_geometry.h"

namespace Tessaro::Pitchfall {
namespace {

using engine::Ease;
using engine::TimelineAsset;
using engine::TimelineTrack;
using engine::TrackProperty;
using engine::Vec3;

constexpr float kPi = 3.14159265358979f;
// Degrees in one radian: multiply by it to get degrees, divide by it to get radians.
constexpr float kDegrees = 180.f / kPi;

// --- Names -----------------------------------------------------------------------------------------------

std::string Letters(std::string_view name) {
  // Keeps letters and digits and lowers their case, so "Leg Spin" and "leg-spin" both become
  // "legspin", the form the card tables are written in.
  std::string out;
  for (char c : name) {
    // The cast matters because isalnum and tolower are undefined for negative values, which a
    // plain char can hold outside ASCII.
    if (std::isalnum(static_cast<unsigned char>(c)))
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

// A 32-bit FNV-1a hash of the normalised name. Two spellings that Letters makes equal therefore
// get the same motion, on every run and platform. The multiplication is meant to wrap around.
std::uint32_t NameHash(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (char c : Letters(name)) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

// A number in [lo, hi] picked by the name and a salt.
float Pick(std::uint32_t h, std::uint32_t salt, float lo, float hi) {
  // The salt lets one hash supply several unrelated values: callers use a different salt for each
  // property of a ball. The low 16 bits are scaled by 65535, so both lo and hi can be reached.
  std::uint32_t x = h ^ (salt * 0x9E3779B9u);
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  return lo + (hi - lo) * static_cast<float>(x & 0xFFFF) / 65535.f;
}

// --- Poses of the stage ----------------------------------------------------------------------------------

Vec3 LookAt(Vec3 eye, Vec3 target) {
  // Gives Euler angles in degrees: x is positive when looking down, and y is 0 when looking along
  // +z. From the rest camera at (-2.2, 7.2, -21) to (0.4, 0.4, 12.5) the offset is (2.6, -6.8,
  // 33.5), which gives about 11.4 down and 4.4 to the side.
  const Vec3 d = target - eye;
  const float flat = std::sqrt(d.x * d.x + d.z * d.z);
  return {std::atan2(-d.y, flat) * kDegrees, std::atan2(d.x, d.z) * kDegrees, 0};
}

// Drops the height, for movement that must stay parallel to the ground.
Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

// The ground direction of a shot: 0 degrees straight back past the bowler, positive to the off side.
Vec3 Heading(float degrees) {
  // The result has length 1, so callers multiply it by metres. The off side is negative x: 42
  // degrees gives about (-0.67, 0, -0.74).
  const float a = degrees / kDegrees;
  return {-std::sin(a), 0, -std::cos(a)};
}

const Vec3 kBatsmanBase{0.32f, 0, 19.25f};

// Where the camera looks between balls.
Vec3 RestLook() { return {0.4f, 0.4f, 12.5f}; }

// --- Paths -----------------------------------------------------------------------------------------------

// Straight along the ground, rising `arch` in the middle.
BallPath::Piece Arc(Vec3 a, Vec3 b, float arch) {
  // The added height is zero at both ends, so neighbouring pieces still meet, and the factor 4
  // makes it exactly `arch` at u = 0.5. It comes on top of the straight line from a to b. Captures
  // are by value because the piece outlives the caller's locals.
  return [=](float u) {
    Vec3 p = engine::Lerp(a, b, u);
    p.y += 4 * arch * u * (1 - u);
    return p;
  };
}

// Along the ground from a to b, slowing down.
BallPath::Piece Roll(Vec3 a, Vec3 b, Ease ease) {
  return [=](float u) { return engine::Lerp(a, b, engine::ApplyEase(ease, u)); };
}

// --- The camera ------------------------------------------------------------------------------------------

struct Shot {
  Vec3 eye, target;
  // Written to all three axes of the camera's Scale track.
  float zoom = 1;
  float roll = 0;
};
using Camera = std::function<Shot(float t)>;

// Collects shots as functions of time and samples them into tracks. At least one shot must be
// added before Write, and the first should start at 0, since it also covers any time before the
// others begin.
class CameraPlan {
 public:
  void Cut(float at, Camera camera) { shots_.push_back({at, std::move(camera)}); }
  void Write(TimelineAsset& asset, float duration) const {
    auto& pos = asset.AddTrack(std::string(Cutscene::kCamera), "", TrackProperty::Position);
    auto& rot = asset.AddTrack(std::string(Cutscene::kCamera), "", TrackProperty::Euler);
    auto& zoom = asset.AddTrack(std::string(Cutscene::kCamera), "", TrackProperty::Scale);
    float lastYaw = 0;
    bool first = true;
    // Adds one key to each of the three tracks. It remembers the last yaw, so it has to be called
    // in order of time.
    auto key = [&](float t, const Shot& s) {
      Vec3 e = LookAt(s.eye, s.target);
      // Shifts the yaw by whole turns until it is within 180 degrees of the previous key, or the
      // interpolation would swing the long way round. After 170, a yaw of -175 is written as 185,
      // a turn of 15 degrees.
      if (!first) {
        while (e.y - lastYaw > 180) e.y -= 360;
        while (e.y - lastYaw < -180) e.y += 360;
      }
      first = false;
      lastYaw = e.y;
      e.z = s.roll;
      pos.Key(t, s.eye);
      rot.Key(t, e);
      zoom.Key(t, Vec3{s.zoom, s.zoom, s.zoom});
    };
    std::vector<float> times;
    // Samples every eighth of a second. Each time is multiplied out rather than summed, so
    // rounding doesn't build up. The loop stops short of the duration, which gets its own key: 0.3
    // s gives 0, 0.125, 0.25 and 0.3.
    for (int k = 0; 0.125f * static_cast<float>(k) < duration; ++k)
      times.push_back(0.125f * static_cast<float>(k));
    times.push_back(duration);
    for (std::size_t i = 1; i < shots_.size(); ++i) {
      // Two keys 2 ms apart, the old shot and then the new one, make the change look like a cut.
      // With the regular samples alone the camera would glide between the shots for up to 0.125 s.
      times.push_back(shots_[i].start - 0.002f);
      times.push_back(shots_[i].start);
    }
    // Cut times are appended after the regular ones, so they must be sorted before key and before
    // unique, which compares neighbours. The 0.1 ms tolerance drops a cut that falls on a regular
    // sample but keeps the 2 ms pairs.
    std::sort(times.begin(), times.end());
    times.erase(
        std::unique(times.begin(), times.end(), [](float a, float b) { return std::abs(a - b) < 1e-4f; }),
        times.end());
    for (float t : times) key(t, At(t));
  }

 private:
  Shot At(float t) const {
    // Of the shots that have started, the one added last wins, even if an earlier one has a later
    // start. The small tolerance makes the key written at the cut itself take the new shot despite
    // rounding.
    const Entry* e = &shots_.front();
    for (const auto& s : shots_)
      if (s.start <= t + 1e-5f) e = &s;
    return e->camera(t);
  }
  struct Entry {
    float start;
    Camera camera;
  };
  std::vector<Entry> shots_;
};

float Smooth(float a, float b, float t) {
  // Eases from 0 at a to 1 at b with no speed at either end, and stays flat outside. The two must
  // differ, as their distance is the divisor. Smooth(0, 2, 0.5) has u = 0.25 and gives about 0.16.
  const float u = std::clamp((t - a) / (b - a), 0.f, 1.f);
  return u * u * (3 - 2 * u);
}

// --- Figures ---------------------------------------------------------------------------------------------

class Figure {
 public:
  // The three tracks are held by pointer while other tracks are added, so the asset must outlive
  // the figure and must not move its tracks in memory.
  Figure(TimelineAsset& asset, std::string_view binding) {
    pos_ = &asset.AddTrack(std::string(binding), "", TrackProperty::Position);
    turn_ = &asset.AddTrack(std::string(binding), "", TrackProperty::Euler);
    pose_ = &asset.AddTrack(std::string(binding), "", TrackProperty::Blend);
  }
  Figure& Pose(float t, std::string_view name, Ease ease = Ease::InOutSine) {
    pose_->Key(t, name, ease);
    return *this;
  }
  Figure& At(float t, Vec3 p, Ease ease = Ease::InOutSine) {
    pos_->Key(t, p, ease);
    return *this;
  }
  // Turns about the vertical axis, in degrees: 0 faces +z, from bowler to batsman, and 180 faces
  // back.
  Figure& Face(float t, float yaw, Ease ease = Ease::InOutSine) {
    turn_->Key(t, Vec3{0, yaw, 0}, ease);
    return *this;
  }
  // Strides alternate two poses while the figure moves from a to b.
  Figure& Run(float from, float to, Vec3 a, Vec3 b, std::string_view poseA, std::string_view poseB,
              float stride) {
    // The position moves at an even speed, while the poses start with poseA and change every
    // `stride` seconds. The loop ends just before `to`, leaving that moment to the caller's next
    // pose. A run of 1.35 s at 0.17 s a stride sets eight poses, the last at 1.19 s. The stride
    // must be positive or the loop wouldn't end.
    At(from, a, Ease::Linear).At(to, b, Ease::Linear);
    bool left = true;
    for (int k = 0; from + stride * static_cast<float>(k) < to - 1e-3f; ++k) {
      Pose(from + stride * static_cast<float>(k), left ? poseA : poseB, Ease::Linear);
      left = !left;
    }
    return *this;
  }

 private:
  TimelineTrack* pos_;
  TimelineTrack* turn_;
  TimelineTrack* pose_;
};

// The pose at the moment of contact, the one that follows it, and the foot played from. The foot
// also decides where the ball is met, so changing it moves the ball's path as well as the batsman.
struct ShotPoses {
  const char* contact;
  const char* follow;
  bool frontFoot;
};

ShotPoses PosesOf(ShotFamily family) {
  switch (family) {
    case ShotFamily::Block:
      return {"bat.block", "bat.block", true};
    case ShotFamily::Drive:
      return {"bat.drive", "bat.drive_follow", true};
    case ShotFamily::Cover:
      return {"bat.drive", "bat.cover_follow", true};
    case ShotFamily::Square:
      return {"bat.square", "bat.drive_follow", false};
    case ShotFamily::Cut:
      return {"bat.cut", "bat.cut_follow", false};
    case ShotFamily::Pull:
      return {"bat.pull_hit", "bat.pull", false};
    case ShotFamily::Hook:
      return {"bat.pull_hit", "bat.hook", false};
    case ShotFamily::Sweep:
      return {"bat.sweep", "bat.sweep_follow", true};
    case ShotFamily::Flick:
      return {"bat.flick", "bat.flick_follow", true};
    case ShotFamily::Loft:
      return {"bat.loft", "bat.loft_follow", true};
  }
  // Reached for a value outside the enum, which is played as a drive.
  return {"bat.drive", "bat.drive_follow", true};
}

// The stumps knocked flying: each piece leaves its rest pose with a push and a spin and falls to the grass.
void FlyingStumps(TimelineAsset& asset, float impact, float duration, float slow) {
  const RestLayout& rest = Rest();
  struct Push {
    Vec3 velocity;  // m/s
    Vec3 spin;      // degrees a second
    float restY;    // height when lying on the grass
    Vec3 lying;     // its rotation when it lands
  };
  // The order must match both rest.pieces and kStumpPieces, because one index reads all three:
  // three stumps, then two bails.
  const Push pushes[5] = {
      {{-0.5f, 0.6f, 1.2f}, {60, 0, 40}, 0.02f, {38, 0, 22}},       // off stump: knocked back and over
      {{0.1f, 2.4f, 3.2f}, {420, 0, -60}, 0.03f, {90, 0, -10}},     // middle stump: cartwheels away
      {{0.45f, 0.5f, 0.9f}, {40, 0, -45}, 0.02f, {30, 0, -28}},     // leg stump: leans back
      {{-1.6f, 4.6f, 2.6f}, {200, 540, 720}, 0.02f, {0, 300, 90}},  // bails: high and spinning
      {{1.4f, 5.2f, 1.8f}, {-260, -480, -640}, 0.02f, {0, -210, -90}},
  };
  const float g = 9.81f;
  for (int i = 0; i < 5; ++i) {
    const std::string path = Cutscene::kStumpPieces[i];
    auto& pos = asset.AddTrack(std::string(Cutscene::kWicket), path, TrackProperty::Position);
    auto& rot = asset.AddTrack(std::string(Cutscene::kWicket), path, TrackProperty::Euler);
    const StagePose& r = rest.pieces[i];
    // The second key holds the piece still until the impact. Without it the piece would start
    // drifting from time 0.
    pos.Key(0, r.position).Key(impact, r.position);
    rot.Key(0, r.euler).Key(impact, r.euler);
    const Push& push = pushes[i];
    const bool stump = i < 3;
    // Stumps only tip over where they stand unless pushed up; everything lands when it comes down.
    const float vy = push.velocity.y;
    const float y0 = r.position.y;
    // The later root of the fall equation, in seconds of real flight. The first bail, pushed up at
    // 4.6 from 0.725, lands after about 1.07 s. Stumps start at height 0, below their lying
    // height, so max keeps that term at 0: for the off stump 0.36 - 0.39 under the root would
    // otherwise give NaN.
    const float land = (vy + std::sqrt(vy * vy + 2 * g * std::max(0.f, y0 - push.restY))) / g;
    const int steps = 12;
    for (int k = 1; k <= steps; ++k) {
      const float s = land * static_cast<float>(k) / steps;  // seconds of flight
      Vec3 p = r.position + Vec3{push.velocity.x * s, vy * s - g * s * s / 2, push.velocity.z * s};
      p.y = std::max(p.y, push.restY);
      const float u = static_cast<float>(k) / steps;
      Vec3 e = r.euler + push.spin * s;
      // A stump doesn't spin freely but tips towards its lying pose, quickly at first: after a
      // quarter of the flight the square root has it halfway over.
      if (stump) e = engine::Lerp(r.euler, push.lying, std::sqrt(u));
      // Free spin wouldn't end flat. The first bail would have turned about 214 degrees about x
      // when it lands, so the last step sets the lying rotation instead.
      if (k == steps) e = push.lying;
      // Only the key times are stretched by `slow`, not the physics, so the piece follows the same
      // curve in slow motion.
      pos.Key(impact + s * slow, p);
      rot.Key(impact + s * slow, e);
    }
    // A short skid on landing.
    const Vec3 landed =
        r.position + Vec3{push.velocity.x * land, push.restY - r.position.y, push.velocity.z * land};
    // Slides on in the direction of the push, along the ground: a twentieth of the speed for a
    // stump and 0.12 of it for a bail. A bail pushed sideways at 1.6 m/s skids about 0.19 m that
    // way.
    const Vec3 skid = landed + Flat(push.velocity) * (stump ? 0.05f : 0.12f);
    // A late landing must not put a key past the end of the timeline.
    pos.Key(std::min(duration, impact + land * slow + 0.25f), Vec3{skid.x, push.restY, skid.z},
            Ease::OutQuad);
  }
}

// Keys all five pieces even though nothing moves, so the timeline states the whole wicket itself
// and doesn't depend on how an earlier ball left it.
void StumpsAtRest(TimelineAsset& asset) {
  const RestLayout& rest = Rest();
  for (int i = 0; i < 5; ++i) {
    const std::string path = Cutscene::kStumpPieces[i];
    asset.AddTrack(std::string(Cutscene::kWicket), path, TrackProperty::Position)
        .Key(0, rest.pieces[i].position);
    asset.AddTrack(std::string(Cutscene::kWicket), path, TrackProperty::Euler).Key(0, rest.pieces[i].euler);
  }
}

}  // namespace

// --- Layout and motions ------------------------------------------------------------------------------------

const RestLayout& Rest() {
  // Built on the first call, which C++ makes thread-safe for a static local, and kept until the
  // program ends, so callers may hold references into it.
  static const RestLayout layout = [] {
    RestLayout l;
    l.camera.position = {-2.2f, 7.2f, -21};
    l.camera.euler = LookAt(l.camera.position, RestLook());
    l.cameraZoom = 1.3f;
    l.bowler = {{-1.2f, 0, -3.2f}, {0, 0, 0}};
    l.batsman = {kBatsmanBase, {0, 180, 0}};
    l.keeper = {{-0.5f, 0, 22.9f}, {0, 180, 0}};
    const float stumpGap = 0.114f;
    // Places are relative to the wicket. The x values are -0.114, 0 and 0.114, so the off stump
    // comes first, which is the order FlyingStumps relies on.
    for (int i = 0; i < 3; ++i) l.pieces[i] = {{stumpGap * static_cast<float>(i - 1), 0, 0}, {}};
    // Each bail sits midway between two stumps, at x -0.057 and 0.057.
    l.pieces[3] = {{-stumpGap / 2, 0.725f, 0}, {}};
    l.pieces[4] = {{stumpGap / 2, 0.725f, 0}, {}};
    return l;
  }();
  return layout;
}

DeliveryMotion DeliveryFor(std::string_view bowlingCard) {
  const std::string n = Letters(bowlingCard);
  const std::uint32_t h = NameHash(bowlingCard);
  DeliveryMotion d;
  // Sets the values that spin bowling shares. It overwrites fields, so a card with its own line or
  // arrival height must set it after this call, as the googly and the flighted ball do.
  auto spinner = [&](float flight, float loop, float length, float turn) {
    d.spin = true;
    d.runUp = 5;
    d.flightTime = flight;
    d.releaseHeight = 2.05f;
    d.loop = loop;
    d.length = length;
    d.turn = turn;
    d.arriveHeight = 0.55f;
  };
  // Names are compared in the form Letters returns, so a new entry must be lower case without
  // spaces or punctuation.
  if (n == "yorker") {
    d.length = 18.4f;
    d.arriveHeight = 0.1f;
    d.flightTime = 0.7f;
    d.swing = 0.12f;
  } else if (n == "bouncer") {
    d.length = 9.8f;
    d.arriveHeight = 1.85f;
    d.flightTime = 0.74f;
    d.loop = 0.05f;
  } else if (n == "inswinger") {
    d.line = 0.3f;
    d.swing = -0.45f;
    d.length = 15.5f;
  } else if (n == "outswinger") {
    d.line = -0.05f;
    d.swing = 0.5f;
    d.length = 15;
  } else if (n == "legspin") {
    spinner(0.95f, 0.55f, 16.2f, -0.5f);
  } else if (n == "offspin") {
    spinner(0.9f, 0.45f, 16, 0.45f);
  } else if (n == "googly") {
    spinner(0.95f, 0.6f, 16.4f, 0.55f);
    d.line = -0.2f;
  } else if (n == "fulltoss") {
    d.fullToss = true;
    d.arriveHeight = 0.95f;
    d.flightTime = 0.72f;
    d.loop = 0.3f;
  } else if (n == "slow" || n == "slowerball") {
    d.flightTime = 1.05f;
    d.loop = 0.45f;
    d.length = 15.5f;
    d.arriveHeight = 0.7f;
    d.runUp = 12;
  } else if (n == "flight") {
    spinner(1.1f, 1.0f, 17, -0.25f);
    d.arriveHeight = 0.5f;
  } else if (h % 3 == 0) {
    // An unknown card whose hash divides by 3 is bowled as spin and the rest as pace. The hash
    // depends on the name alone, so a card keeps its delivery between runs.
    spinner(Pick(h, 1, 0.85f, 1.1f), Pick(h, 2, 0.35f, 0.9f), Pick(h, 3, 15.5f, 17.2f),
            Pick(h, 4, -0.5f, 0.5f));
  } else {
    d.length = Pick(h, 1, 12, 17);
    d.swing = Pick(h, 2, -0.4f, 0.4f);
    d.flightTime = Pick(h, 3, 0.68f, 0.85f);
    // The shorter the ball, the higher it arrives: a length of 17 gives 0.5 and a length of 12
    // gives 1.25. That stays below the 1.5 above which FlightOf treats a ball as a bouncer.
    d.arriveHeight = 0.5f + (17 - d.length) * 0.15f;
  }
  return d;
}

ShotMotion ShotFor(std::string_view battingCard) {
  const std::string n = Letters(battingCard);
  const std::uint32_t h = NameHash(battingCard);
  struct Known {
    const char* name;
    ShotFamily family;
    float direction;
    bool aerial;
  };
  // The names are in normalised form, and some strokes are listed under both a long and a short
  // name. The direction is in the degrees that Heading takes, so the leg side is negative.
  static const Known known[] = {
      {"defensiveblock", ShotFamily::Block, 0, false},
      {"block", ShotFamily::Block, 0, false},
      {"straightdrive", ShotFamily::Drive, 4, false},
      {"coverdrive", ShotFamily::Cover, 42, false},
      {"squaredrive", ShotFamily::Square, 80, false},
      {"cutshot", ShotFamily::Cut, 105, false},
      {"cut", ShotFamily::Cut, 105, false},
      {"pullshot", ShotFamily::Pull, -80, false},
      {"pull", ShotFamily::Pull, -80, false},
      {"hookshot", ShotFamily::Hook, -125, true},
      {"hook", ShotFamily::Hook, -125, true},
      {"sweep", ShotFamily::Sweep, -98, false},
      {"flick", ShotFamily::Flick, -42, false},
      {"lofteddrive", ShotFamily::Loft, 12, true},
  };
  for (const Known& k : known)
    if (n == k.name) return {k.family, k.direction, k.aerial};
  // Any other card plays one of the strokes, its direction nudged by its name.
  static const Known families[] = {
      {"", ShotFamily::Drive, 4, false},   {"", ShotFamily::Cover, 42, false},
      {"", ShotFamily::Square, 80, false}, {"", ShotFamily::Cut, 105, false},
      {"", ShotFamily::Pull, -80, false},  {"", ShotFamily::Hook, -125, true},
      {"", ShotFamily::Sweep, -98, false}, {"", ShotFamily::Flick, -42, false},
      {"", ShotFamily::Loft, 12, true},
  };
  // The names in this table are never read. Blocks are missing from it, so an unknown card doesn't
  // get one. A cover drive picked here goes anywhere from 28 to 56 degrees.
  const Known& k = families[h % std::size(families)];
  return {k.family, k.direction + Pick(h, 7, -14, 14), k.aerial};
}

// --- The ball's path ---------------------------------------------------------------------------------------

void BallPath::Add(float from, float to, Piece piece) {
  // Pieces must be added in order of time, as At and End depend on it. Each lasts at least 1 ms,
  // which keeps At from dividing by zero.
  pieces_.push_back({from, std::max(to, from + 1e-3f), std::move(piece)});
}

float BallPath::End() const { return pieces_.empty() ? 0 : pieces_.back().to; }

// Takes the first piece that hasn't ended, so at a joint the earlier one answers. Times before the
// first piece are clamped to its start, the bowler's hand, and times after the last keep its end
// point. Sampling outside the flight is therefore allowed.
Vec3 BallPath::At(float t) const {
  if (pieces_.empty()) return {};
  for (const auto& p : pieces_)
    if (t <= p.to) return p.piece(std::clamp((t - p.from) / (p.to - p.from), 0.f, 1.f));
  return pieces_.back().piece(1);
}

void BallPath::Write(TimelineTrack& track, float rate) const {
  for (const auto& p : pieces_) {
    // At least two steps a piece, so even the 0.08 s hop to the stumps gets a middle key and keeps
    // its arch. At 20 keys a second a piece of 0.32 s gets seven steps, which is eight keys. Both
    // ends are written, so a joint is keyed twice.
    const int n = std::max(2, static_cast<int>(std::ceil((p.to - p.from) * rate)));
    for (int i = 0; i <= n; ++i) {
      const float u = static_cast<float>(i) / static_cast<float>(n);
      track.Key(p.from + (p.to - p.from) * u, p.piece(u));
    }
  }
}

// --- One ball's flight -------------------------------------------------------------------------------------

namespace {

// Two runs: the batsman sets off this long after the shot and takes this long over each length.
constexpr float kRunsSetOff = 0.5f;
// Batsman and the end of the cut-scene both use these two values. The scene ends 0.5 + 2 * 1.35 +
// 1.0 = 4.2 s after contact, and the batsman's last key is at 3.9 s. Lengthening a pause there
// needs more time at the end.
constexpr float kRunLength = 1.35f;

// The run-up, the release and the moment at the bat; then the ball from the hand up to the bat.
void Delivery(BallFlight& f) {
  // Reads the delivery and the shot family and fills in the times, the hand, the bat and the first
  // part of the path. AfterTheBat builds on all of these.
  const RestLayout& rest = Rest();
  const DeliveryMotion& delivery = f.delivery;
  f.stride = delivery.spin ? 0.27f : 0.19f;
  const float strideLength = delivery.spin ? 1.25f : 2.1f;
  // The run-up is rounded to whole strides, at least three, so that it ends on a footfall. A
  // spinner's 5 m makes 4 strides of 0.27 s, or 1.08 s.
  const int strides = std::max(3, static_cast<int>(std::lround(delivery.runUp / strideLength)));
  f.runTime = static_cast<float>(strides) * f.stride;
  // The bowler's last steps have to fit into this gap. For a spinner the leap peaks 0.16 s after
  // the run-up and the coil comes 0.24 s before release, which leaves 0.02 s between them. Below
  // 0.40 s those keys would change places.
  f.release = f.runTime + (delivery.spin ? 0.42f : 0.5f);
  f.contact = f.release + delivery.flightTime;
  const float release = f.release, contact = f.contact;

  const float releaseX = rest.bowler.position.x + 0.55f;
  // The hand is at x -0.65, z 0.9, which is 0.2 to the side and 0.2 in front of where Bowler puts
  // the figure at release. Move both together or the ball will leave from thin air.
  const Vec3 hand{releaseX, delivery.releaseHeight, 0.9f};
  const float contactZ = PosesOf(f.shot.family).frontFoot ? 18.3f : 18.65f;
  const float lateX = delivery.line + delivery.swing + delivery.turn;
  // A ball close to the middle counts as the negative side. The keeper's dive, the gloves and the
  // camera all use this sign, so they agree.
  f.diveSide = lateX >= 0.05f ? 1.f : -1.f;
  Vec3 bat{lateX, delivery.arriveHeight, contactZ};
  float pitchTime = contact;
  Vec3 pitched = bat;
  if (delivery.fullToss) {
    f.path.Add(release, contact, [=](float u) {
      Vec3 p = engine::Lerp(hand, bat, u);
      // The swing term is zero at both ends, so the ball still starts in the hand and arrives at
      // the bat. Halfway it bows out by a quarter of the swing.
      p.x += delivery.swing * u * u - delivery.swing * u;
      p.y += 4 * delivery.loop * u * (1 - u);
      return p;
    });
  } else {
    // A ball that would pitch less than 0.2 m before the bat, or beyond it, isn't given a bounce.
    // A yorker of length 18.4 reaches a front-foot shot, met at 18.3, in one piece, but still
    // bounces before a back-foot shot met at 18.65.
    const bool atTheFeet = delivery.length >= contactZ - 0.2f;
    pitched = {delivery.line + delivery.swing, 0, atTheFeet ? contactZ : delivery.length};
    if (atTheFeet) bat = {pitched.x, delivery.arriveHeight, contactZ};
    // Shares out the flight time as if the speed along the pitch were constant. Leg spin to a
    // front-foot shot covers 15.3 of 17.4 m before it pitches, so it bounces about 0.84 s into its
    // 0.95 s.
    pitchTime =
        atTheFeet ? contact : release + delivery.flightTime * (pitched.z - hand.z) / (contactZ - hand.z);
    const float swing = delivery.swing;
    f.path.Add(release, pitchTime, [=](float u) {
      // Aims beside the pitching point and lets the swing bring the ball back to it. As the swing
      // grows with u squared, a quarter of it has shown halfway and most of it comes late.
      Vec3 p{hand.x + (pitched.x - swing - hand.x) * u + swing * u * u, 0, hand.z + (pitched.z - hand.z) * u};
      p.y = hand.y * (1 - u) + pitched.y * u + 4 * delivery.loop * u * (1 - u);
      return p;
    });
    if (!atTheFeet) {
      f.path.Add(pitchTime, contact, [=](float u) {
        Vec3 p = engine::Lerp(pitched, bat, u);
        // Rises fast off the pitch and levels out at the bat: halfway there it has three quarters
        // of its final height.
        p.y = bat.y * (1 - (1 - u) * (1 - u));
        return p;
      });
    }
  }
  f.hand = hand;
  f.bat = bat;
  // The velocity from bounce to bat in metres a second. The 0.05 s floor prevents a division by
  // zero when there was no bounce; for a full toss the result is zero.
  f.onward = (bat - pitched) * (1.f / std::max(0.05f, contact - pitchTime));
}

// Where the outcome takes the ball from the bat, and how long the cut-scene lasts.
void AfterTheBat(BallFlight& f) {
  using namespace Ground;
  const RestLayout& rest = Rest();
  const float contact = f.contact;
  const Vec3 bat = f.bat, heading = f.heading;
  const Vec3 keeperHands = rest.keeper.position + Vec3{0.15f, 0.75f, -0.45f};
  BallPath& ball = f.path;
  float end = contact + 2.2f;
  switch (f.outcome) {
    case BallOutcome::Dot: {
      if (f.leaves) {
        // Raised well above the usual hands, to a height of 1.6, because the balls left alone are
        // bouncers.
        const Vec3 gloves = keeperHands + Vec3{0, 0.85f, 0};
        ball.Add(contact, contact + 0.32f, Arc(bat, gloves, 0.05f));
      } else {
        const Vec3 dropped = Vec3{bat.x, 0, bat.z} + heading * 1.4f;
        const Vec3 rolled = dropped + heading * (2.4f + std::abs(f.delivery.turn) * 2);
        ball.Add(contact, contact + 0.32f, Arc(bat, dropped, 0.12f));
        ball.Add(contact + 0.32f, contact + 1.4f, Roll(dropped, rolled, Ease::OutQuad));
      }
      end = contact + 2.3f;
      break;
    }
    case BallOutcome::Runs: {
      const Vec3 start{bat.x, 0, bat.z};
      // Everything is measured along the shot: bounces at 7 and 13 m, then a roll that stops at 31
      // m.
      const Vec3 hop1 = start + heading * 7.f, hop2 = hop1 + heading * 6.f, rest1 = start + heading * 31.f;
      ball.Add(contact, contact + 0.45f, Arc(bat, hop1, f.shot.aerial ? 2.4f : 1.1f));
      ball.Add(contact + 0.45f, contact + 0.8f, Arc(hop1, hop2, 0.4f));
      ball.Add(contact + 0.8f, contact + 2.4f, Roll(hop2, rest1, Ease::OutQuad));
      break;
    }
    case BallOutcome::Four: {
      const Vec3 start{bat.x, 0, bat.z};
      const float toBoards = DistanceTo(start, heading, kBoards - 0.25f);
      const Vec3 hop1 = start + heading * 8.f, hop2 = hop1 + heading * 7.f,
                 boards = start + heading * toBoards;
      const Vec3 back = boards - heading * 0.8f;
      ball.Add(contact, contact + 0.42f, Arc(bat, hop1, f.shot.aerial ? 2.6f : 1.0f));
      ball.Add(contact + 0.42f, contact + 0.72f, Arc(hop1, hop2, 0.35f));
      ball.Add(contact + 0.72f, contact + 2.5f, Roll(hop2, boards, Ease::OutSine));
      ball.Add(contact + 2.5f, contact + 2.9f, Arc(boards, back, 0.15f));
      end = contact + 3.4f;
      break;
    }
    case BallOutcome::Six: {
      const Vec3 start{bat.x, 0, bat.z};
      // Sixes land deeper to the side than straight: 13 m for a straight hit and up to 17 m
      // square. A lofted drive at 12 degrees gives about 13.8. The same figure sets the distance
      // and the height of the seat, so the two match.
      const float beyond = 13 + std::abs(std::sin(f.shot.direction / kDegrees)) * 4;
      const float reach = DistanceTo(start, heading, beyond);
      const Vec3 seat = start + heading * reach + Vec3{0, StandHeight(beyond) + 0.5f, 0};
      const float apex = 26;
      ball.Add(contact, contact + 3.0f, [=](float u) {
        Vec3 p = engine::Lerp(bat, seat, u);
        // The last term tops up the straight line so that the ball is at exactly `apex` halfway,
        // whatever the heights of the bat and the seat.
        p.y = bat.y * (1 - u) + seat.y * u + 4 * (apex - (bat.y + seat.y) / 2) * u * (1 - u);
        return p;
      });
      // Stays unset for other outcomes; Ball takes a value above zero as the sign to hide the ball
      // early.
      f.landed = contact + 3.0f;
      end = contact + 3.8f;
      break;
    }
    case BallOutcome::Out: {
      if (f.caughtBehind) {
        const Vec3 gloves = keeperHands + Vec3{f.diveSide * 1.25f, -0.2f, 0.1f};
        ball.Add(contact, contact + 0.3f, Arc(bat, gloves, 0.1f));
        // Keeps the ball still in the gloves while the keeper lies there. It is lifted as he rises
        // and is up at contact + 1.3, when his celebration pose is keyed.
        ball.Add(contact + 0.3f, contact + 0.9f, [=](float) { return gloves; });
        const Vec3 up = rest.keeper.position + Vec3{0.1f, 2.05f, 0};
        ball.Add(contact + 0.9f, contact + 1.3f, Arc(gloves, up, 0.2f));
      } else {
        // On past the bat into the stumps, then it drops behind them.
        const Vec3 stumps{0.02f, 0.32f, kBatsmanStumps - 0.05f};
        // Carries on at the speed the ball had after its bounce. The divisor is at least 1,
        // because a ball that didn't bounce has no onward speed, and the hop lasts at least 0.08 s
        // so that it can be seen.
        const float toStumps = std::max(0.08f, (stumps.z - bat.z) / std::max(1.f, f.onward.z));
        // A value above zero means the wicket is broken. Stumps, Bowler and Camera choose their
        // version of the dismissal by it.
        f.impact = contact + toStumps;
        const Vec3 behind{0.35f, 0, kBatsmanStumps + 1.6f};
        ball.Add(contact, f.impact, Arc(bat, stumps, 0.02f));
        ball.Add(f.impact, f.impact + 0.35f, Arc(stumps, behind, 0.25f));
        ball.Add(f.impact + 0.35f, f.impact + 1.2f,
                 Roll(behind, behind + Vec3{0.1f, 0, 1.4f}, Ease::OutQuad));
      }
      // Long enough for the bails to come down.
      end = std::max(contact + 2.9f, f.impact > 0 ? f.impact + 2.1f : 0.f);
      break;
    }
  }
  // Whatever the outcome asked for, the scene outlasts the ball's path by at least 0.1 s.
  end = std::max(end, ball.End() + 0.1f);
  // Two runs take the batsman to the far crease and back.
  if (f.outcome == BallOutcome::Runs) end = contact + kRunsSetOff + 2 * kRunLength + 1.0f;
  f.end = end;
}

}  // namespace

// The order matters. The family is settled first, because it decides where the ball is met, and
// the flags for a catch or a leave must be set before AfterTheBat chooses a path by them.
BallFlight FlightOf(const DeliveryMotion& delivery, const ShotMotion& shot, BallOutcome outcome) {
  BallFlight f;
  f.outcome = outcome;
  f.delivery = delivery;
  f.shot = shot;
  // A block that goes for four or six is punched or lifted.
  if (f.shot.family == ShotFamily::Block && outcome == BallOutcome::Four) f.shot.family = ShotFamily::Drive;
  if (f.shot.family == ShotFamily::Block && outcome == BallOutcome::Six) f.shot.family = ShotFamily::Loft;
  // The batsman still plays the block, but at its own 0 degrees the ball would run straight back
  // past the bowler.
  if (f.shot.family == ShotFamily::Block && outcome == BallOutcome::Runs) f.shot.direction = 24;
  f.heading = Heading(f.shot.direction);
  const bool bouncer = delivery.arriveHeight > 1.5f;
  // Any other dismissal is bowled. A bouncer can't be, since it arrives above 1.5 while the bails
  // sit at 0.725.
  f.caughtBehind =
      outcome == BallOutcome::Out && (f.shot.aerial || f.shot.family == ShotFamily::Cut || bouncer);
  f.leaves = outcome == BallOutcome::Dot && bouncer;
  Delivery(f);
  AfterTheBat(f);
  return f;
}

// --- One ball's tracks -------------------------------------------------------------------------------------

namespace BallTracks {

void Batsman(TimelineAsset& a, const BallFlight& f) {
  using namespace Ground;
  const float release = f.release, contact = f.contact;
  const ShotPoses poses = PosesOf(f.shot.family);
  const bool bowled = f.outcome == BallOutcome::Out && !f.caughtBehind;
  Figure batsman(a, Cutscene::kBatsman);
  // Towards the bowler is negative z, so a front-foot shot steps forward 0.35 and a back-foot shot
  // steps back 0.25.
  const Vec3 stepTo = kBatsmanBase + Vec3{0, 0, poses.frontFoot ? -0.35f : 0.25f};
  const char* contactPose = bowled ? "bat.miss" : poses.contact;
  const char* followPose = bowled ? "bat.miss" : poses.follow;
  // On a dot ball the bat stops at contact with no follow-through, to suit a ball that rolls just
  // a few metres.
  if (f.outcome == BallOutcome::Dot && f.shot.family != ShotFamily::Block) followPose = poses.contact;
  // This comes last so that it overrides the poses chosen above. A ball left alone arrives above
  // 1.5; beyond 1.7 he ducks, so the Bouncer card at 1.85 makes him duck.
  if (f.leaves) contactPose = followPose = f.delivery.arriveHeight > 1.7f ? "bat.duck" : "bat.leave";
  batsman.Face(0, 180).At(0, kBatsmanBase).At(release + 0.15f, kBatsmanBase).At(contact - 0.05f, stepTo);
  batsman.Pose(0, "bat.stance")
      .Pose(release - 0.15f, "bat.stance")
      .Pose(release + 0.2f, f.leaves ? "bat.stance" : "bat.backlift")
      .Pose(contact - 0.12f, f.leaves ? "bat.stance" : "bat.backlift", Ease::InQuad)
      .Pose(contact, contactPose, Ease::OutQuad)
      .Pose(contact + 0.3f, followPose);
  switch (f.outcome) {
    case BallOutcome::Runs: {
      // To the far crease, turn, and back.
      const float go = contact + kRunsSetOff, leg = kRunLength;
      const Vec3 far{kBatsmanBase.x - 0.4f, 0, kBowlerStumps + kPopping - 0.35f};
      const Vec3 home = kBatsmanBase + Vec3{0, 0, -0.3f};
      batsman.At(go, stepTo);
      batsman.Run(go, go + leg, stepTo, far, "bat.run1", "bat.run2", 0.17f);
      // Repeating 180 at the far crease keeps him facing forward until he gets there. Without that
      // key he would turn slowly during the whole run.
      batsman.Pose(go + leg, "bat.drive", Ease::OutQuad).Face(go + leg, 180).Face(go + leg + 0.2f, 0);
      // The extra 0.25 s gives him time to turn before the second run starts.
      batsman.Run(go + leg + 0.25f, go + 2 * leg + 0.25f, far, home, "bat.run1", "bat.run2", 0.17f);
      batsman.Pose(go + 2 * leg + 0.25f, "bat.drive", Ease::OutQuad).Pose(go + 2 * leg + 0.6f, "bat.stance");
      batsman.Face(go + 2 * leg + 0.3f, 0).Face(go + 2 * leg + 0.7f, 180);
      break;
    }
    case BallOutcome::Six:
      batsman.Pose(contact + 1.3f, followPose).Pose(contact + 1.7f, "bat.celebrate");
      break;
    case BallOutcome::Out:
      batsman.Pose(contact + 0.9f, followPose).Pose(contact + 1.4f, "bat.walk");
      break;
    case BallOutcome::Dot:
      batsman.Pose(contact + 1.1f, followPose).Pose(contact + 1.6f, "bat.stance");
      break;
    case BallOutcome::Four:
      batsman.Pose(contact + 1.5f, followPose).Pose(contact + 2.0f, "bat.stance");
      break;
  }
}

void Bowler(TimelineAsset& a, const BallFlight& f) {
  const RestLayout& rest = Rest();
  const float release = f.release, contact = f.contact;
  Figure bowler(a, Cutscene::kBowler);
  // The run starts further back for a longer run-up, but its time comes from the stride count in
  // Delivery. Both ends of the run and f.stride must fit together or the feet will seem to slide.
  const float startZ = -f.delivery.runUp - 1.2f;
  const Vec3 runFrom{rest.bowler.position.x - 0.4f, 0, startZ};
  const Vec3 gather{rest.bowler.position.x + 0.15f, 0, -1.9f};
  bowler.Face(0, 0);
  bowler.Run(0, f.runTime, runFrom, gather, "bowl.run1", "bowl.run2", f.stride);
  bowler.Pose(f.runTime, "bowl.gather")
      .At(f.runTime + 0.16f, gather + Vec3{0.05f, 0.28f, 0.9f}, Ease::OutQuad);
  // From here the keys are counted back from the release rather than on from the run-up, so the
  // arm comes over just as the ball leaves the hand.
  bowler.Pose(release - 0.24f, "bowl.coil")
      .At(release - 0.24f, Vec3{gather.x + 0.1f, 0, -0.4f}, Ease::InQuad);
  bowler.Pose(release - 0.1f, "bowl.arm_over", Ease::Linear)
      .At(release - 0.1f, Vec3{gather.x + 0.15f, 0, 0.3f});
  bowler.Pose(release, f.delivery.spin ? "bowl.spin" : "bowl.release")
      .At(release, Vec3{gather.x + 0.2f, 0, 0.7f});
  bowler.Pose(release + 0.32f, "bowl.follow")
      .At(release + 0.4f, Vec3{gather.x - 0.5f, 0, 2.4f}, Ease::OutQuad);
  const Vec3 watchAt{gather.x - 1.6f, 0, 4.6f};
  bowler.Pose(release + 0.9f, "bowl.follow").At(release + 1.2f, watchAt, Ease::OutQuad);
  bowler.Pose(release + 1.3f, "bowl.watch");
  switch (f.outcome) {
    case BallOutcome::Out:
      // Waits for the broken wicket, or for the catch when there is no impact, and never starts
      // before the watching pose just keyed.
      bowler.Pose(std::max(release + 1.3f, (f.impact > 0 ? f.impact : contact + 0.35f) + 0.25f),
                  "bowl.celebrate");
      bowler.At(f.end - 0.4f, watchAt + Vec3{0.3f, 0, 1.5f});
      break;
    case BallOutcome::Four:
    case BallOutcome::Six:
      bowler.Pose(contact + 1.6f, "bowl.watch").Pose(contact + 2.1f, "bowl.despair");
      break;
    case BallOutcome::Runs:
      // Turns him after the ball: a shot to the off side goes to negative x, which is a yaw of
      // -60. The key at 0.6 s keeps him facing the batsman until then.
      bowler.Face(contact + 0.6f, 0).Face(contact + 1.1f, f.shot.direction > 0 ? -60.f : 60.f);
      break;
    case BallOutcome::Dot:
      break;
  }
}

void Keeper(TimelineAsset& a, const BallFlight& f) {
  using namespace Ground;
  const RestLayout& rest = Rest();
  const float contact = f.contact;
  Figure keeper(a, Cutscene::kKeeper);
  keeper.Face(0, 180).At(0, rest.keeper.position).Pose(0, "keep.crouch").Pose(contact - 0.2f, "keep.crouch");
  keeper.At(contact - 0.2f, rest.keeper.position);
  if (f.outcome == BallOutcome::Out && f.caughtBehind) {
    // The dive takes the figure 1.3 to the side and the ball's path ends 1.25 to the side, both at
    // contact + 0.3. Change them together or he will miss the ball.
    const Vec3 dive = rest.keeper.position + Vec3{f.diveSide * 1.3f, 0, 0.1f};
    keeper.Pose(contact + 0.3f, "keep.dive", Ease::OutQuad).At(contact + 0.3f, dive, Ease::OutQuad);
    keeper.Pose(contact + 0.75f, "keep.dive").At(contact + 0.75f, dive);
    keeper.Pose(contact + 1.05f, "keep.rise")
        .At(contact + 1.05f, rest.keeper.position + Vec3{f.diveSide * 0.4f, 0, 0});
    keeper.Pose(contact + 1.3f, "keep.celebrate");
  } else if (f.outcome == BallOutcome::Out) {
    keeper.Pose(contact + 0.15f, "keep.rise").Pose(f.impact + 0.45f, "keep.celebrate");
  } else if (f.leaves) {
    // The catch pose is keyed at contact + 0.32, when the ball's path reaches the gloves.
    keeper.Pose(contact + 0.1f, "keep.rise").Pose(contact + 0.32f, "keep.catch", Ease::OutQuad);
    keeper.Pose(contact + 1.2f, "keep.catch").Pose(contact + 1.6f, "keep.rise");
  } else if (f.outcome == BallOutcome::Runs) {
    keeper.Pose(contact + 0.15f, "keep.rise").At(contact + 0.6f, rest.keeper.position);
    keeper.At(contact + 1.6f, Vec3{0.95f, 0, kBatsmanStumps + 0.5f}).Pose(contact + 1.6f, "keep.catch");
  } else {
    keeper.Pose(contact + 0.15f, "keep.rise");
  }
}

// Hidden in the bowler's hand, shown from the release; gone once it lands in the stands.
void Ball(TimelineAsset& a, const BallFlight& f) {
  auto& shown = a.AddTrack(std::string(Cutscene::kBall), "", TrackProperty::Active);
  shown.Key(0, 0.f).Key(f.release, 1.f);
  if (f.landed > 0) shown.Key(f.landed + 0.25f, 0.f);
  shown.Key(f.end, 0.f);
  auto& ballPos = a.AddTrack(std::string(Cutscene::kBall), "", TrackProperty::Position);
  // The path begins with the same point at the release, so the hidden ball waits in place instead
  // of moving during the run-up.
  ballPos.Key(0, f.hand);
  f.path.Write(ballPos, 20);
}

void Stumps(TimelineAsset& a, const BallFlight& f) {
  if (f.impact > 0) {
    // Stretches the flight of the pieces 1.6 times: the higher bail's 1.18 s in the air takes
    // about 1.9 s on screen.
    FlyingStumps(a, f.impact, f.end, 1.6f);
  } else {
    StumpsAtRest(a);
  }
}

// Behind the bowler for the run-up, closing on the batsman for the delivery, then with the ball.
void Camera(TimelineAsset& a, const BallFlight& f) {
  using namespace Ground;
  const RestLayout& rest = Rest();
  const float release = f.release, contact = f.contact, impact = f.impact, end = f.end;
  const Vec3 bat = f.bat, heading = f.heading;
  const BallPath& ball = f.path;
  CameraPlan camera;
  const Vec3 restEye = rest.camera.position;
  const Vec3 restLook = RestLook();
  const Vec3 closeEye = restEye + Vec3{0.6f, -1.4f, 6.5f};
  const Vec3 batsmanLook = kBatsmanBase + Vec3{0, 0.95f, -0.3f};
  const float closeZoom = 3.3f;
  // Averages six positions over the last quarter of a second, which rounds off the corners at
  // bounces and lets the camera trail slightly. It refers to the ball's path by reference, which
  // is fine because the plan is written out before this function returns.
  auto ballSmoothed = [&ball](float t) {
    Vec3 sum{};
    for (int i = 0; i < 6; ++i) sum += ball.At(t - 0.05f * static_cast<float>(i));
    return sum * (1.f / 6);
  };
  camera.Cut(0, [=](float t) {
    Shot c;
    c.eye = engine::Lerp(restEye, closeEye, Smooth(0, contact, t));
    c.target = engine::Lerp(restLook, batsmanLook, Smooth(release - 0.5f, contact - 0.1f, t));
    c.zoom = rest.cameraZoom + (closeZoom - rest.cameraZoom) * Smooth(release - 0.35f, contact, t);
    return c;
  });
  switch (f.outcome) {
    case BallOutcome::Dot: {
      // Starts from the same eye, target and zoom that the first shot has reached at contact, so
      // the change can't be seen. It then looks halfway between batsman and ball.
      camera.Cut(contact + 0.01f, [=](float t) {
        Shot c;
        c.eye = closeEye;
        c.target = engine::Lerp(batsmanLook, (ballSmoothed(t) + batsmanLook) * 0.5f,
                                Smooth(contact, contact + 0.5f, t));
        c.zoom = closeZoom + 0.35f * Smooth(contact, end, t);
        return c;
      });
      break;
    }
    case BallOutcome::Out: {
      // Close on the batsman as the ball arrives, then a low camera square of the wicket for the stumps
      // flying or the keeper's catch.
      const float hit = impact > 0 ? impact : contact + 0.3f;
      // When the ball needs just 0.08 s to reach the stumps, this falls at contact - 0.04, before
      // the close shot below begins. As the side view is added later it takes over at once, and
      // the close shot is skipped.
      const float cut = impact > 0 ? impact - 0.12f : contact + 0.06f;
      camera.Cut(contact + 0.01f, [=](float) {
        Shot c;
        c.eye = closeEye;
        c.target = batsmanLook;
        c.zoom = closeZoom;
        return c;
      });
      const Vec3 focus = f.caughtBehind ? rest.keeper.position + Vec3{f.diveSide * 0.9f, 0.55f, 0}
                                        : Vec3{0, 0.45f, kBatsmanStumps + 0.25f};
      const Vec3 side = f.caughtBehind ? Vec3{-6.5f, 1.9f, 21.2f} : Vec3{-4.6f, 1.25f, 18.7f};
      camera.Cut(cut, [=](float t) {
        Shot c;
        c.eye = side + Vec3{-0.6f, 0.25f, -0.4f} * Smooth(hit, end, t);
        c.target = focus + Vec3{0, 0.35f, 0.4f} * Smooth(hit, hit + 0.8f, t);
        c.zoom = 1.5f - 0.2f * Smooth(hit + 0.6f, end, t);
        const float since = t - hit;
        // A camera shake of up to 2 degrees that fades to nothing within half a second of the hit.
        if (since > 0 && since < 0.5f) c.roll = std::sin(since * 55) * 2.f * (1 - since / 0.5f);
        return c;
      });
      break;
    }
    case BallOutcome::Runs:
    case BallOutcome::Four:
    case BallOutcome::Six: {
      // From behind the batsman, looking out along the shot and following the ball.
      const bool six = f.outcome == BallOutcome::Six;
      const Vec3 origin = Vec3{bat.x, 0, bat.z};
      const Vec3 behind = origin - heading * (six ? 12.f : 9.f) + Vec3{0, six ? 4.5f : 4.f, 0};
      // The eye moves along with this share of the ball's distance. For a ball that has gone 31 m
      // the camera has moved about 19 m, so it follows while the ball still draws away.
      const float follow = six ? 0.4f : 0.62f;
      const Vec3 landing = ball.At(ball.End());
      camera.Cut(contact + 0.12f, [=](float t) {
        Shot c;
        const Vec3 b = ballSmoothed(t);
        c.eye = behind + Flat(b - origin) * follow;
        Vec3 look = b;
        if (six) {
          // Looks partly at the landing place from the start and takes only about half of the
          // ball's height. At 26 m up it aims at 16.3 m, so the stands stay in view.
          look =
              Vec3{b.x, 0, b.z} * 0.7f + Vec3{landing.x, 0, landing.z} * 0.3f + Vec3{0, 2 + b.y * 0.55f, 0};
        }
        // Begins with a look 6 m along the shot and moves to the ball within 0.4 s, because a ball
        // so close to the bat would whip the camera round.
        c.target = engine::Lerp(origin + heading * 6.f + Vec3{0, 1, 0}, look,
                                Smooth(contact + 0.1f, contact + 0.5f, t));
        c.zoom = six ? 1.15f : 1.5f;
        return c;
      });
      if (f.outcome == BallOutcome::Runs) {
        // The batsman's two runs, from high behind his end.
        camera.Cut(contact + 1.7f, [=](float t) {
          Shot c;
          c.eye = {2.4f, 7.5f, kBatsmanStumps + 12};
          c.target = engine::Lerp(Vec3{0, 0.8f, 10.5f}, Vec3{0, 0.6f, 9}, Smooth(contact + 1.7f, end, t));
          c.zoom = 1.35f;
          return c;
        });
      }
      break;
    }
  }
  camera.Write(a, end);
}

void Reset(TimelineAsset& a, const BallFlight& f) {
  const RestLayout& rest = Rest();
  struct Standing {
    std::string_view binding;
    const StagePose& pose;
    std::string_view state;
  };
  const Standing figures[] = {{Cutscene::kBatsman, rest.batsman, "bat.stance"},
                              {Cutscene::kBowler, rest.bowler, "bowl.stand"},
                              {Cutscene::kKeeper, rest.keeper, "keep.crouch"}};
  // Each figure holds its last key, then stands where it does between balls.
  for (const Standing& s : figures) {
    for (auto& track : a.tracks) {
      // Takes the figure's own tracks; one with a path belongs to a part of it. Tracks that don't
      // exist yet would be missed, which is why Reset runs after the figures.
      if (track.binding != s.binding || !track.path.empty()) continue;
      if (track.property == TrackProperty::Position) track.Hold().Key(f.end, s.pose.position);
      if (track.property == TrackProperty::Euler) track.Hold().Key(f.end, s.pose.euler);
      if (track.property == TrackProperty::Blend) track.Hold().Key(f.end, s.state);
    }
  }
  a.AddMarker(f.contact, std::string(Cutscene::kShotCompleted));
  a.AddMarker(f.end, std::string(TimelineAsset::kEndSignal));
}

}  // namespace BallTracks

std::shared_ptr<TimelineAsset> BuildBallTimeline(std::string name, const DeliveryMotion& delivery,
                                                 const ShotMotion& shot, BallOutcome outcome) {
  // Comes before the asset is made, because the asset needs the length of the scene.
  const BallFlight flight = FlightOf(delivery, shot, outcome);
  auto asset = std::make_shared<TimelineAsset>(std::move(name), flight.end);
  BallTracks::Batsman(*asset, flight);
  BallTracks::Bowler(*asset, flight);
  BallTracks::Keeper(*asset, flight);
  BallTracks::Ball(*asset, flight);
  BallTracks::Stumps(*asset, flight);
  BallTracks::Camera(*asset, flight);
  BallTracks::Reset(*asset, flight);
  // The keys are added one by one; the finished tracks keep no room to spare.
  for (TimelineTrack& track : asset->tracks) track.keys.shrink_to_fit();
  return asset;
}

// --- Every ball -----------------------------------------------------------------------------------------

std::vector<std::shared_ptr<const TimelineAsset>> BuildBallTimelines(
    const std::vector<std::string>& battingCards, const std::vector<std::string>& bowlingCards) {
  struct Kind {
    const char* suffix;
    BallOutcome outcome;
  };
  // The order fixes each timeline's place: pairs run through the bowling cards within each batting
  // card, with these five for each pair.
  static const Kind kinds[] = {{" + Out", BallOutcome::Out},
                               {" + 6", BallOutcome::Six},
                               {" + 4", BallOutcome::Four},
                               {" + 0", BallOutcome::Dot},
                               {"", BallOutcome::Runs}};
  std::vector<std::shared_ptr<const TimelineAsset>> out;
  // Room for every pair, a full set of practice balls and the backup, so the list never has to
  // grow while it is filled.
  out.reserve(battingCards.size() * bowlingCards.size() * 5 + kBackupIndex + 1);
  for (const std::string& bat : battingCards) {
    const std::string batTitle = foundation::Utils::ToTitleCase(bat);
    const ShotMotion shot = ShotFor(bat);
    for (const std::string& bowl : bowlingCards) {
      const std::string pair = batTitle + " + " + foundation::Utils::ToTitleCase(bowl);
      const DeliveryMotion delivery = DeliveryFor(bowl);
      for (const Kind& k : kinds)
        out.push_back(BuildBallTimeline(pair + k.suffix, delivery, shot, k.outcome));
    }
  }
  // Practice balls make up a short list; the backup always sits at its own place.
  for (int i = static_cast<int>(out.size()); i < kBackupIndex; ++i) {
    // Counts from 1 and pads to two digits, as in "Practice 01".
    const std::string n = std::to_string(i + 1);
    out.push_back(BuildBallTimeline("Practice " + std::string(n.size() < 2 ? "0" : "") + n,
                                    DeliveryFor(DefaultBowlingCards()[static_cast<std::size_t>(i) % 10]),
                                    ShotFor(DefaultBattingCards()[static_cast<std::size_t>(i) % 10]),
                                    BallOutcome::Dot));
  }
  // The loop above has made the list at least this long, so the position is valid. Timelines from
  // this place on move up by one.
  out.insert(out.begin() + kBackupIndex,
             BuildBallTimeline("Backup", DeliveryFor("Slow"), ShotFor("Defensive Block"), BallOutcome::Dot));
  return out;
}

std::vector<std::shared_ptr<const TimelineAsset>> SharedBallTimelines(
    const std::vector<std::string>& battingCards, const std::vector<std::string>& bowlingCards) {
  struct Built {
    std::vector<std::string> batting, bowling;
    std::vector<std::shared_ptr<const TimelineAsset>> timelines;
  };
  static std::mutex mutex;
  static Built last;
  // Held during the build as well, so a second caller waits and receives the finished list instead
  // of building its own.
  std::lock_guard lock(mutex);
  // The lists are compared exactly, so another order or spelling means a rebuild; the order also
  // decides the places in the result.
  if (last.timelines.empty() || last.batting != battingCards || last.bowling != bowlingCards) {
    // The old lists go first, so that the new ones can take their place in memory.
    last = {};
    // The card names are stored after the build. If it throws, the kept list is empty and the next
    // call tries again.
    last.timelines = BuildBallTimelines(battingCards, bowlingCards);
    last.batting = battingCards;
    last.bowling = bowlingCards;
  }
  // Returns a copy of the pointers, so a caller keeps its timelines even after another call
  // replaces the kept list.
  return last.timelines;
}

// Each name matches an entry in ShotFor's table. The practice balls pick by index modulo 10, so
// there must be at least ten.
const std::vector<std::string>& DefaultBattingCards() {
  static const std::vector<std::string> cards{
      "Defensive Block", "Straight Drive", "Cover Drive", "Square Drive", "Pull Shot",
      "Hook Shot",       "Cut Shot",       "Sweep",       "Flick",        "Lofted Drive"};
  return cards;
}

// Each name has its own branch in DeliveryFor, and here too the practice balls count on ten
// entries.
const std::vector<std::string>& DefaultBowlingCards() {
  static const std::vector<std::string> cards{"Yorker",   "Bouncer", "Inswinger", "Outswinger", "Leg Spin",
                                              "Off Spin", "Googly",  "Full Toss", "Slow",       "Flight"};
  return cards;
}

}  // namespace Tessaro::Pitchfall
