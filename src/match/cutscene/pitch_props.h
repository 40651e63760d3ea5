#pragma once
// The things on the pitch that move: stumps and bails, the ball with its streak, and the ball's shadow.
#include <deque>

#include "match/cutscene/pitch_camera.h"

namespace Tessaro::Pitchfall {

// One stump or bail. A stump stands up from its node; a bail lies across it, centred on its node. The node's
// euler turns it (x tips it towards the far end, z sideways, y about the vertical).
class StumpPiece final : public PitchGraphic {
 public:
  enum class Kind { Stump, Bail };
  Kind kind = Kind::Stump;
  float length = 0.71f;
  float thickness = 0.045f;

  void Paint(PitchPainter& painter) override;
  // The piece's two ends in the stage's space.
  void Ends(Vec3& a, Vec3& b) const;
};

// The ball: a red disc, never smaller than a few canvas units, with a fading streak behind it.
class BallGraphic final : public PitchGraphic {
 public:
  float radius = 0.036f;
  float minimumRadius = 13;  // canvas units
  float streakSeconds = 0.16f;

  void Paint(PitchPainter& painter) override;

 protected:
  void OnEnable() override { trail_.clear(); }
  void OnLateUpdate() override;

 private:
  struct Sample {
    Vec3 position;
    double time;
  };
  std::deque<Sample> trail_;
};

// The ball's shadow on the grass, fainter the higher the ball is; nothing while the ball is hidden.
class BallShadow final : public PitchGraphic {
 public:
  engine::Ref<engine::Node> ball;
  void Paint(PitchPainter& painter) override;
};

}  // namespace Tessaro::Pitchfall
