#pragma once
// The floodlit ground at night, back to front: the sky, the floodlight towers, the striped outfield with the
// pitch strip and its creases, the stands full of crowd, the boards and sight screens at the rope, and the
// glare of the lamps. The ground's shapes are laid out in the stage's space once and go to the renderer as
// kept polygons, which it cuts and projects with the frame's camera itself; the seated crowd goes to it as
// kept seats, which it projects and stamps a spectator at.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "match/cutscene/pitch_camera.h"

namespace Tessaro::Pitchfall {

class StadiumGraphic final : public PitchGraphic {
 public:
  void Paint(PitchPainter& painter) override;

  // A spectator as the renderer stamps it at its seat, `size` across: a square in the shirt's colour, and
  // with `head` a face above it.
  static std::shared_ptr<const engine::Stamp> SpectatorStamp(bool head);
  // A floodlight tower's lamp, a disc of the stamp's size, in the point's colour.
  static std::shared_ptr<const engine::Stamp> TowerLampStamp();
  // A lamp under the roof: two glows round a bar of light, the stamp's size being the bar's half width.
  static std::shared_ptr<const engine::Stamp> RoofLampStamp();

 private:
  void Sky(PitchPainter& p);
  void Stars(PitchPainter& p);
  // The crowd's flashes of `flashTick` are painted in place.
  void Stands(PitchPainter& p, std::uint32_t flashTick);
  // Everything below the sky but the stars.
  void PaintGround(PitchPainter& p, std::uint32_t flashTick);

  // The crowd of one tier of one stand, seated `seats` across and `rows` up: as many as the distance lets
  // show, so it is seated again only when the camera comes near enough or goes far enough to change that.
  // The seats go to the renderer, which stamps a spectator at each; a seated crowd is never changed, as
  // frames drawn before may still name it, but seated afresh.
  struct Crowd {
    int seats = 0, rows = 0;
    std::shared_ptr<const std::vector<engine::StampPoint>> seated;
    std::vector<std::uint32_t> hashes;  // a seat's own, for its flashes
    // The seats that flash at `flashTick`, in order.
    std::uint32_t flashTick = 0;
    bool flashesValid = false;
    std::vector<std::size_t> flashing;
  };
  std::vector<Crowd> crowds_;
  // What was painted last, the sky's triangles and then the ground's with the flashes of `flashTick`, kept
  // for as long as the camera, the alpha and the tick stay the same. While the camera moves, the ground
  // is painted straight into each frame and nothing is kept (`valid` false) but the lens, which tells when
  // it stands still again.
  struct Painted {
    bool valid = false;
    bool seen = false;  // `lens` and `alpha` are those of the last frame
    Lens lens;
    float alpha = 0;
    std::uint32_t flashTick = 0;
    std::vector<engine::Vertex> sky;
    std::vector<engine::Vertex> ground;
    std::vector<PitchPainter::RunAt> runs;  // the crowd and the kept shapes among the ground's triangles
  } painted_;
};

}  // namespace Tessaro::Pitchfall
