#pragma once
// What the cut-scene needs from the rest of the match screen, which the match scene provides: the players of
// the game model and of the HUD's two player cards, the slide tweens of the hand and the score card, and the
// diagnostics channel.
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace Tessaro::Pitchfall {

struct RosterPlayer {
  std::string Id;
  std::string Name;
  std::string Avatar;  // the name of a picture under "ProfileIcons/"
};

class MatchRoster {
 public:
  virtual ~MatchRoster() = default;
  // Among the game model's players; nullptr when the id is not one of them.
  virtual const RosterPlayer* FindPlayer(std::string_view id) const = 0;
  // The players shown on the HUD's first (the local player) and second (the opponent) player cards;
  // nullptr while a card shows nobody.
  virtual const RosterPlayer* LocalPlayer() const = 0;
  virtual const RosterPlayer* Opponent() const = 0;
};

enum class SlideDirection { X = 0, Y = 1 };

// The match screen's slide tweens: each slide moves a rectangle's anchored position along one axis.
class SlideTweens {
 public:
  virtual ~SlideTweens() = default;
  virtual void Slide(engine::Node& rect, float howMuch, float delay, SlideDirection direction) = 0;
  virtual engine::Node* GetHandContainerRect() = 0;
  virtual engine::Node* GetScoreCardContainerRect() = 0;
};

// Reports missing data without showing anything: the screen's name in lower snake case, then the step
// and the code.
using DiagnosticSink =
    std::function<void(std::string_view screen, std::string_view step, std::string_view code)>;

}  // namespace Tessaro::Pitchfall
