#pragma once
// The floodlit ground at night, back to front: the sky, the floodlight towers, the striped outfield with the
// pitch strip and its creases, the stands full of crowd, the boards and sight screens at the rope, and the
// glare of the lamps. The ground's shapes are laid out in the stage's space once; a camera that moves only
// projects them again.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "match/cutscene/pitch_camera.h"

namespace Tessaro::Pitchfall {

class StadiumGraphic final : public PitchGraphic {
 public:
  void Paint(PitchPainter& painter) override;

 private:
  void Sky(PitchPainter& p);
  void Stars(PitchPainter& p);
  // With `flashTick`, the crowd's flashes of that tick are painted in place; without, every spectator is
  // painted plain and kept in `painted_.crowd` for the flashes to be put in later.
  void Stands(PitchPainter& p, std::optional<std::uint32_t> flashTick);
  // The ground behind the sky, painted with no flash in the crowd, into `painted_`.
  void PaintGround(const Lens& lens, float alpha);
  // The ground painted straight into the frame, the flashes of `flashTick` in place.
  void PaintGround(PitchPainter& p, std::optional<std::uint32_t> flashTick);
  // The kept ground with the crowd's flashes of `flashTick` in place.
  void AppendGround(PitchPainter& p, std::uint32_t flashTick);

  // One spectator as painted: where its dot's triangles start among the ground's, and what a flash needs.
  struct Spectator {
    std::size_t at;
    std::uint32_t hash;
    engine::Vec2 canvas;
    float size;
  };
  // One seated spectator in the stage's space, with the colour of its shirt.
  struct Seat {
    engine::Vec3 at;
    engine::Color color;
    std::uint32_t hash;
  };
  // The crowd of one tier of one stand, seated `seats` across and `rows` up: as many as the distance lets
  // show, so it is seated again only when the camera comes near enough or goes far enough to change that.
  struct Crowd {
    int seats = 0, rows = 0;
    std::vector<Seat> seated;
  };
  std::vector<Crowd> crowds_;
  // What was painted last, the sky's triangles and then the ground's without a flash, kept for as long as
  // the camera and the alpha stay the same; a flash of the crowd moves on a few times a second without the
  // ground being painted again. While the camera moves, the ground is painted straight into each frame and
  // nothing is kept (`valid` false) but the lens, which tells when it stands still again.
  struct Painted {
    bool valid = false;
    bool seen = false;  // `lens` and `alpha` are those of the last frame
    Lens lens;
    float alpha = 0;
    std::vector<engine::Vertex> sky;
    std::vector<engine::Vertex> ground;
    std::vector<Spectator> crowd;
    // The flashing spectators of `flashTick`, and their glow and dot in their place.
    std::uint32_t flashTick = 0;
    bool flashesValid = false;
    std::vector<std::pair<std::size_t, std::vector<engine::Vertex>>> flashes;
  } painted_;
};

}  // namespace Tessaro::Pitchfall
