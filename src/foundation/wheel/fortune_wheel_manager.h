#pragma once
// A spinning prize wheel: a spin costs TurnCost from the wheel's own coin counter, turns for 4 s to a sector
// drawn at random by weight, and raises that sector's reward; a coin reward adds to the stored coin balance
// and to the counters on screen. A wheel without sectors, or whose weights add up to nothing, doesn't spin
// and costs nothing.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/signal.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace foundation {

struct FortuneWheelSector {
  engine::Ref<engine::Node> ValueTextObject;  // its text shows RewardValue
  std::string RewardValue = "100";
  int Probability = 100;  // a weight; 0 is never drawn
  // Raised when the wheel stops here; a coin sector calls RewardCoins from it.
  engine::ui::Signal<> RewardCallback;
};

class FortuneWheelManager : public engine::Component {
 public:
  static constexpr float kSpinSeconds = 4;

  engine::Ref<engine::ui::Button> PaidTurnButton;
  engine::Ref<engine::Node> Circle;
  engine::Ref<engine::ui::Text> DeltaCoinsText;
  engine::Ref<engine::ui::Text> CurrentCoinsText;
  engine::Ref<engine::ui::Text> HudChips;
  int TurnCost = 100;
  std::vector<FortuneWheelSector> Sectors;
  // Draws a whole number from 1 to `total`; uniform unless a test replaces it.
  std::function<int(int total)> Draw;

  // Starts a spin; false when the wheel can't spin (no sectors, no weight).
  bool TurnWheel();
  void TurnWheelForCoins() { TurnWheel(); }
  void TurnWheelButtonClick() { TurnWheel(); }
  void RewardCoins(int amount);
  // The spin button can be pressed only while no spin runs and the stored balance covers a spin.
  void ShowTurnButtons();
  static void EnableButton(engine::ui::Button& button);

  bool Spinning() const { return _isStarted; }
  int CurrentCoins() const { return _currentCoinsAmount; }
  void SetCurrentCoins(int coins) { _currentCoinsAmount = _previousCoinsAmount = coins; }
  // The sector the last spin drew (-1 before the first).
  int FinalSector() const { return _finalSector; }
  float FinalAngle() const { return _finalAngle; }
  // Sector i sits at (360 div n) × (i + 1) whole degrees.
  static int SectorAngle(int index, int count) { return (360 / count) * (index + 1); }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  engine::Routine HideCoinsDelta();
  engine::Routine UpdateCoinsAmount();

  bool _isStarted = false;
  float _finalAngle = 0;
  float _startAngle = 0;
  float _currentLerpRotationTime = 0;
  int _currentCoinsAmount = 1000;
  int _previousCoinsAmount = 0;
  int _finalSector = -1;
};

// The wheel's screen: a header with a way back, the balance and the wheel's counter, the wheel with its
// sector values, and the spin button. `values` and `weights` give one sector each; coin sectors pay their
// value.
FortuneWheelManager& BuildPrizeWheel(engine::Node& parent, const std::vector<int>& values,
                                     const std::vector<int>& weights, int turnCost = 100);

}  // namespace foundation
