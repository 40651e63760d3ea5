#pragma once
// The floodlit ground at night, back to front: the sky, the floodlight towers, the striped outfield with the
// pitch strip and its creases, the stands full of crowd, the boards and sight screens at the rope, and the
// glare of the lamps.
#include "match/cutscene/pitch_camera.h"

namespace Tessaro::Pitchfall {

class StadiumGraphic final : public PitchGraphic {
 public:
  void Paint(PitchPainter& painter) override;

 private:
  void Sky(PitchPainter& p);
  void Towers(PitchPainter& p, bool glare);
  void Outfield(PitchPainter& p);
  void Strip(PitchPainter& p);
  void Stands(PitchPainter& p);
  void Boards(PitchPainter& p);
  void RoofLights(PitchPainter& p);
};

}  // namespace Tessaro::Pitchfall
