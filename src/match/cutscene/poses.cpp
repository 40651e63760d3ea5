/*
 * Turns a table of hand-drawn sketches into poses in metres and serves them by name. The
 * conversion happens once, on the first lookup, and the resulting map is never changed afterwards,
 * so lookups can hand out pointers into it. Blending works on two finished poses and knows nothing
 * of the table. The drawing's y-down units therefore stay inside this code, and callers see only
 * metres and counter-clockwise angles.
 */
#include "match/cutscene/poses.h"

#include <cmath>
#include <map>

namespace Tessaro::Pitchfall {
namespace {

// Poses are drawn as in the card art: a frame 100 units tall with y down, the feet on y = 90 and the body
// around x = 50, facing right; the bat's angle is in the same y-down degrees. Joint order: head, neck, hip,
// front knee, front foot, back knee, back foot, front elbow, front hand, back elbow, back hand. The bowler's
// bowling arm is the front arm.
struct Sketch {
  // The key the pose is found by, role prefix included. If two rows shared a name, the later one
  // would replace the earlier in the map.
  const char* name;
  // Eleven x, y pairs in the order of the Joint enum, so a change to the enum means reordering
  // every row. A row with too few numbers still compiles: the rest become 0, which puts those
  // joints at (-1.025, 1.845) metres.
  float xy[kJointCount * 2];
  // Rows for the bowler and the keeper carry 0 here, so their poses hold 0 and not Pose's default
  // of -90.
  float bat;
};

// clang-format off
constexpr Sketch kSketches[] = {
    // Batsman.
    {"bat.stance",      {54,14, 52,26, 48,52, 56,70, 62,90, 42,70, 38,90, 56,40, 53,52, 50,40, 52,48}, 100},
    {"bat.backlift",    {54,14, 52,26, 48,52, 57,70, 63,90, 42,70, 38,90, 50,32, 44,28, 46,34, 44,30}, -125},
    {"bat.block",       {57,15, 55,27, 50,52, 66,68, 74,90, 44,70, 40,90, 63,37, 62,47, 58,37, 60,45}, 95},
    {"bat.drive",       {58,15, 55,27, 50,52, 66,68, 74,90, 42,70, 36,90, 62,38, 64,50, 58,38, 62,48}, 75},
    {"bat.drive_follow",{56,14, 54,26, 50,52, 66,68, 72,90, 44,70, 40,90, 62,22, 56,10, 48,24, 54,12}, -100},
    {"bat.cover_follow",{58,16, 55,28, 50,52, 70,66, 80,90, 44,70, 40,90, 64,24, 60,12, 50,26, 58,14}, -130},
    {"bat.square",      {54,14, 52,26, 50,52, 66,70, 74,90, 44,70, 40,90, 66,30, 76,30, 60,32, 72,32}, 10},
    {"bat.pull_hit",    {48,13, 48,25, 50,52, 58,68, 66,90, 40,70, 34,90, 58,30, 66,32, 54,32, 62,34}, -5},
    {"bat.pull",        {46,12, 47,24, 50,52, 58,68, 66,90, 40,70, 34,90, 36,30, 26,30, 40,34, 30,32}, 185},
    {"bat.hook",        {46,14, 48,26, 50,52, 56,70, 60,90, 44,70, 40,90, 38,18, 30,10, 42,22, 34,12}, -160},
    {"bat.cut",         {54,14, 52,26, 50,52, 56,70, 60,90, 40,68, 32,90, 64,34, 72,40, 58,36, 68,42}, 20},
    {"bat.cut_follow",  {54,14, 52,26, 50,52, 56,70, 60,90, 40,68, 32,90, 62,26, 68,20, 56,28, 64,22}, -30},
    {"bat.sweep",       {58,34, 55,44, 46,64, 64,72, 70,90, 40,86, 26,90, 66,52, 72,60, 60,54, 68,62}, 15},
    {"bat.sweep_follow",{58,34, 55,44, 46,64, 64,72, 70,90, 40,86, 26,90, 62,46, 56,40, 58,48, 54,42}, -150},
    {"bat.flick",       {52,13, 51,25, 50,52, 60,70, 66,90, 44,70, 40,90, 46,38, 38,46, 42,38, 36,48}, 130},
    {"bat.flick_follow",{52,13, 51,25, 50,52, 60,70, 66,90, 44,70, 40,90, 44,26, 38,18, 42,28, 36,20}, -150},
    {"bat.loft",        {56,15, 54,27, 50,52, 64,69, 70,90, 43,70, 38,90, 62,34, 66,42, 58,36, 64,42}, 40},
    {"bat.loft_follow", {54,14, 52,26, 50,52, 64,70, 70,90, 44,70, 40,90, 60,16, 52,4,  46,18, 50,6},  -70},
    {"bat.miss",        {57,16, 54,28, 50,53, 64,69, 70,90, 43,70, 38,90, 58,38, 56,50, 54,38, 55,48}, 110},
    {"bat.leave",       {50,14, 50,26, 48,52, 56,70, 62,90, 42,70, 38,90, 50,20, 48,10, 46,22, 46,12}, -95},
    {"bat.duck",        {58,42, 54,50, 46,62, 60,72, 64,90, 40,76, 36,90, 56,56, 50,62, 50,58, 50,60}, 100},
    {"bat.run1",        {58,14, 56,26, 50,52, 64,62, 62,80, 42,72, 30,84, 64,38, 70,46, 46,38, 44,48}, 40},
    {"bat.run2",        {58,14, 56,26, 50,52, 44,70, 34,84, 62,62, 60,80, 58,38, 62,48, 40,38, 38,46}, 55},
    {"bat.celebrate",   {52,12, 51,24, 50,52, 58,70, 64,90, 42,70, 36,90, 56,14, 58,2,  44,18, 42,8},  -80},
    {"bat.walk",        {55,17, 52,28, 50,52, 56,70, 60,90, 44,70, 38,90, 54,38, 54,50, 48,38, 48,50}, 95},
    // Bowler.
    {"bowl.stand",      {50,12, 50,24, 50,52, 54,70, 56,90, 46,70, 44,90, 56,38, 56,50, 44,38, 46,50}, 0},
    {"bowl.run1",       {56,13, 54,25, 50,52, 62,62, 60,80, 42,72, 30,84, 42,38, 44,50, 62,36, 68,28}, 0},
    {"bowl.run2",       {56,13, 54,25, 50,52, 44,72, 32,84, 62,62, 60,80, 62,36, 68,28, 42,38, 44,50}, 0},
    {"bowl.gather",     {54,10, 52,22, 50,48, 60,60, 58,76, 44,64, 38,80, 58,32, 56,22, 60,30, 58,22}, 0},
    {"bowl.coil",       {48,14, 48,26, 48,54, 60,68, 70,88, 40,68, 30,86, 38,40, 30,52, 56,14, 62,4},  0},
    {"bowl.arm_over",   {50,14, 50,26, 48,54, 62,70, 72,90, 38,68, 26,84, 58,12, 60,0,  62,38, 72,46}, 0},
    {"bowl.release",    {56,16, 54,28, 48,54, 64,70, 74,90, 38,66, 28,80, 64,22, 74,16, 44,40, 40,52}, 0},
    {"bowl.spin",       {50,14, 50,26, 50,54, 60,70, 68,90, 42,70, 34,90, 60,18, 66,8,  40,36, 36,46}, 0},
    {"bowl.follow",     {64,24, 61,34, 52,56, 64,72, 72,90, 42,70, 30,86, 64,50, 58,62, 46,44, 40,54}, 0},
    {"bowl.celebrate",  {50,12, 50,24, 50,52, 58,70, 64,90, 42,70, 36,90, 60,14, 66,2,  40,14, 34,2},  0},
    {"bowl.watch",      {52,12, 50,24, 50,52, 54,70, 58,90, 46,70, 42,90, 60,38, 54,50, 40,38, 46,50}, 0},
    {"bowl.despair",    {50,14, 50,26, 50,52, 54,70, 57,90, 46,70, 43,90, 62,18, 54,8,  40,18, 46,8},  0},
    // Keeper.
    {"keep.crouch",     {56,34, 53,45, 46,64, 60,70, 60,90, 40,72, 44,90, 60,60, 64,72, 56,62, 62,74}, 0},
    {"keep.rise",       {54,22, 52,34, 47,58, 58,72, 60,90, 40,72, 42,90, 60,44, 66,48, 56,46, 64,50}, 0},
    {"keep.catch",      {54,20, 52,32, 48,56, 58,72, 62,90, 42,72, 42,90, 62,32, 68,28, 58,34, 66,30}, 0},
    {"keep.dive",       {80,58, 70,62, 48,70, 36,74, 22,80, 38,80, 24,88, 84,52, 94,46, 80,56, 92,50}, 0},
    {"keep.celebrate",  {50,12, 50,24, 50,52, 56,70, 60,90, 44,70, 40,90, 60,14, 64,2,  40,14, 36,2},  0},
};
// clang-format on

constexpr float kMetresPerUnit = 0.0205f;

const std::map<std::string, Pose, std::less<>>& Table() {
  // Built on the first call and kept until the program ends. The transparent std::less<> lets
  // FindPose search with a string_view without making a string of it.
  static const std::map<std::string, Pose, std::less<>> table = [] {
    std::map<std::string, Pose, std::less<>> t;
    for (const Sketch& s : kSketches) {
      Pose p;
      for (int j = 0; j < kJointCount; ++j) {
        const std::size_t x = static_cast<std::size_t>(j) * 2;
        // Moves the origin to the ground under the body and flips y to point up. The head of
        // "bat.stance" at 54,14 becomes (4 * 0.0205, 76 * 0.0205) = (0.082, 1.558). A foot drawn
        // at y = 90 lands on height 0, and one at 84 is 0.123 m off the ground.
        p.joints[j] = {(s.xy[x] - 50) * kMetresPerUnit, (90 - s.xy[x + 1]) * kMetresPerUnit};
      }
      // Flipping y reverses the sense of rotation, so the angle changes sign: 100 in the sketch,
      // down and slightly back, becomes -100.
      p.batAngle = -s.bat;
      t[s.name] = p;
    }
    return t;
  }();
  return table;
}

}  // namespace

const Pose* FindPose(std::string_view name) {
  // The match is exact, with case and prefix. A found pose stays valid for the rest of the
  // program, since the map never changes.
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : &it->second;
}

Pose BlendPoses(const Pose& a, const Pose& b, float t) {
  Pose out;
  // Each joint is blended on its own and no limb length is kept, so between two very different
  // poses an arm or leg can look shorter midway.
  for (int j = 0; j < kJointCount; ++j) out.joints[j] = engine::Lerp(a.joints[j], b.joints[j], t);
  // The difference is brought within one turn, keeping its sign, and then folded into -180 to 180.
  // From "bat.backlift" at 125 to "bat.pull" at -185 it is -310, which becomes 50: halfway the bat
  // is at 150. Unfolded, it would swing 310 degrees the other way.
  float turn = std::fmod(b.batAngle - a.batAngle, 360.f);
  // A difference of exactly 180 or -180 is left alone and keeps its own direction.
  if (turn > 180) turn -= 360;
  if (turn < -180) turn += 360;
  // At t = 1 the number can differ from b's by whole turns, as 175 does from -185, though the bat
  // points the same way. Compare directions, not raw angles.
  out.batAngle = a.batAngle + turn * t;
  return out;
}

std::vector<std::string> PoseNames() {
  std::vector<std::string> out;
  // The names come out in the map's alphabetical order, not the sketches': "bat.backlift" is
  // first, although "bat.stance" heads the table.
  for (auto& [name, pose] : Table()) out.push_back(name);
  return out;
}

}  // namespace Tessaro::Pitchfall
