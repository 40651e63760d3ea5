#pragma once
// The floodlit ground at night, back to front: the sky, the floodlight towers, the striped outfield with the
// pitch strip and its creases, the stands full of crowd, the boards and sight screens at the rope, and the
// glare of the lamps.
#include <cstdint>
#include <vector>

#include "match/cutscene/pitch_camera.h"

namespace Tessaro::Pitchfall {

class StadiumGraphic final : public PitchGraphic {
 public:
  void Paint(PitchPainter& painter) override;

 private:
  void Sky(PitchPainter& p);
  void Stars(PitchPainter& p);
  void Towers(PitchPainter& p, bool glare);
  void Outfield(PitchPainter& p);
  void Strip(PitchPainter& p);
  void Stands(PitchPainter& p);
  void Boards(PitchPainter& p);
  void RoofLights(PitchPainter& p);

  // What was painted last, the sky's triangles (the first `sky`) and then the ground's, kept for as long as
  // the camera and the alpha stay the same.
  struct Painted {
    bool valid = false;
    Lens lens;
    float alpha = 0;
    std::uint32_t flashTick = 0;
    std::size_t sky = 0;
    std::vector<engine::Vertex> vertices;
  } painted_;
};

}  // namespace Tessaro::Pitchfall
