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
  // The ground behind the sky, painted with no flash in the crowd, into `painted_`.
  void PaintGround(const Lens& lens, float alpha);
  // The kept ground with the crowd's flashes of `flashTick` in place.
  void AppendGround(PitchPainter& p, std::uint32_t flashTick);
  void Boards(PitchPainter& p);
  void RoofLights(PitchPainter& p);

  // One spectator as painted: where its dot's triangles start among the ground's, and what a flash needs.
  struct Spectator {
    std::size_t at;
    std::uint32_t hash;
    engine::Vec2 canvas;
    float size;
  };
  // What was painted last, the sky's triangles (the first `sky`) and then the ground's without a flash,
  // kept for as long as the camera and the alpha stay the same; a flash of the crowd moves on a few times a
  // second without the ground being painted again.
  struct Painted {
    bool valid = false;
    Lens lens;
    float alpha = 0;
    std::size_t sky = 0;
    std::vector<engine::Vertex> vertices;
    std::vector<Spectator> crowd;
    // The flashing spectators of `flashTick`, and their glow and dot in their place.
    std::uint32_t flashTick = 0;
    bool flashesValid = false;
    std::vector<std::pair<std::size_t, std::vector<engine::Vertex>>> flashes;
  } painted_;
};

}  // namespace Tessaro::Pitchfall
