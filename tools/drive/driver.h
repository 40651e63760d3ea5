#pragma once
// Carries out drive commands on a running application: finds visible controls by node name or text, taps
// them through the real hit test, types, presses back, waits for texts and takes screenshots.
#include <iosfwd>
#include <string>
#include <vector>

#include "command_line.h"
#include "engine/core/math.h"

namespace app {
class Application;
}
namespace engine {
class Node;
}

namespace drive {

class Driver {
 public:
  Driver(app::Application& app, std::ostream& out);
  // Runs one command; false (with `error` set) when it failed.
  bool Run(const Command& command, std::string& error);
  // Runs frames for `seconds` of real time.
  void Pump(double seconds);

 private:
  bool Tap(const std::string& target, std::string& error);
  bool TapWhen(const std::string& target, double seconds, std::string& error);
  bool TapUntil(const std::string& prefix, const std::string& text, double seconds, std::string& error);
  bool Type(const std::string& field, const std::string& text, std::string& error);
  // With `under`, only the texts below a node of that name count.
  bool Wait(const std::string& text, double seconds, std::string& error, const std::string& under = {});
  bool Gone(const std::string& text, double seconds, std::string& error);
  // A new player's road from the sign-in page to the hub: the sign-up form, the avatar and the welcome.
  bool SignUp(const std::vector<std::string>& args, std::string& error);
  // Waits until a shown text named `target` (or at the end of a "row/name" path) reads exactly `text`, or,
  // with "!TEXT", reads anything but TEXT.
  bool Reads(const std::string& target, const std::string& text, double seconds, std::string& error);
  bool Drag(const std::string& target, float dx, float dy, std::string& error);
  bool Scroll(const std::string& target, float dy, std::string& error);
  void Texts();
  void Tree(engine::Node& node, int depth);
  // Visible texts, in draw order.
  std::vector<std::string> VisibleTexts(const std::string& under = {});
  std::string NotSeen(const std::string& text, double seconds);
  // Controls matching the target by node name, or by a visible text inside them; tappable ones first.
  engine::Node* FindTappable(const std::string& target, std::string& why);
  engine::Node* FindByName(const std::string& target, std::string& error);
  void Step();

  app::Application& app_;
  // The drive has no display, and such a window keeps the surface it was made with: it can shrink, not grow.
  engine::Vec2 firstSize_;
  std::ostream& out_;
  // Where and when (in the game's unscaled time) the last tap went.
  engine::Vec2 lastTapAt_;
  double lastTapTime_ = -1;
};

}  // namespace drive
