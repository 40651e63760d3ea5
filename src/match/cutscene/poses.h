#pragma once
// The cricketers' joint poses: a small table of joints for each named pose, seen side-on and facing +x, in
// metres above the feet. Names start with the role: "bat." for the batsman, "bowl." for the bowler and
// "keep." for the keeper ("bat.stance", "bowl.release", "keep.crouch").
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Tessaro::Pitchfall {

enum Joint { Head, Neck, Hip, KneeF, FootF, KneeB, FootB, ElbowF, HandF, ElbowB, HandB, kJointCount };

struct Pose {
  std::array<engine::Vec2, kJointCount> joints{};
  float batAngle = -90;  // degrees from the front hand, counter-clockwise from +x
};

// nullptr for a name that isn't in the table.
const Pose* FindPose(std::string_view name);
// Joints move in straight lines; the bat turns the short way round.
Pose BlendPoses(const Pose& a, const Pose& b, float t);
// Every pose name, for checks.
std::vector<std::string> PoseNames();

}  // namespace Tessaro::Pitchfall
