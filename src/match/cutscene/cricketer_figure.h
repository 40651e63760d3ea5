#pragma once
// A cricketer on the pitch, drawn like the card art: limbs as thick round strokes with a dark outline, a
// helmeted head (a cap for the bowler), pads for the batsman and the keeper, and the batsman's bat. The
// figure stands where its node is, side-on to the camera and sized by its distance; the node's euler y
// is the way it faces (0 towards the far end), which picks the side it is drawn facing. Timelines move it
// by blending named poses (poses.h).
#include <string>
#include <string_view>

#include "engine/animation/timeline.h"
#include "match/cutscene/pitch_camera.h"
#include "match/cutscene/poses.h"

namespace Tessaro::Pitchfall {

enum class FigureRole { Batsman, Bowler, Keeper };

// A side's colours.
struct Kit {
  Color shirt;
  Color trousers;
  Color trim;  // helmet or cap, and the stripe down the shirt
  bool operator==(const Kit&) const = default;
};

class CricketerFigure final : public PitchGraphic, public engine::Blendable {
 public:
  FigureRole role = FigureRole::Batsman;
  Kit shirtKit;  // the shirt and its trim
  Kit pantKit;   // the trousers
  float heightScale = 1;

  void Blend(std::string_view from, std::string_view to, float t) override;
  // Shows one named pose; an unknown name keeps the pose shown.
  void SetPose(std::string_view name);
  const Pose& CurrentPose() const { return pose_; }
  // The last side it was drawn facing: 1 to the right, -1 to the left.
  float Facing() const { return facing_; }

  void Paint(PitchPainter& painter) override;

 private:
  Pose pose_ = *FindPose("bat.stance");
  float facing_ = 1;
};

}  // namespace Tessaro::Pitchfall
