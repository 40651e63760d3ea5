#pragma once
// A spinning prize wheel: a spin costs TurnCost, turns for 4 s to a sector and raises that sector's reward.
// Its counter is the player's coin balance. Wired to the platform (AskSpin), the platform draws the sector,
// takes the price and pays the prize, and the balance shown comes from the platform again after the reward;
// the device never adds coins of its own. Without it the wheel draws by weight and only its counter moves.
// A wheel without sectors, or whose weights add up to nothing, doesn't spin and costs nothing.
#include <functional>
#include <optional>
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

// The wheel as the platform offers it: the price, the spins left today (-1 when it sets no limit) and the
// coins of each sector in wheel order; or why it can't be played.
struct WheelOffer {
  bool open = false;
  int cost = 0;
  int spinsLeft = -1;
  std::vector<int> prizes;
  std::string refusal;
};

// The platform's answer to a spin: the sector it drew and the coins it paid, or why not.
struct WheelSpinGrant {
  bool granted = false;
  int sector = 0;
  int prize = 0;
  int spinsLeft = -1;
  std::string refusal;
};

class FortuneWheelManager : public engine::Component {
 public:
  static constexpr float kSpinSeconds = 4;

  engine::Ref<engine::ui::Button> PaidTurnButton;
  engine::Ref<engine::Node> Circle;
  engine::Ref<engine::ui::Text> DeltaCoinsText;
  engine::Ref<engine::ui::Text> CurrentCoinsText;
  engine::Ref<engine::ui::Text> HudChips;
  // The spin button's price, a win, the spins left or why the wheel can't spin.
  engine::Ref<engine::ui::Text> TurnCostText, StatusText;
  int TurnCost = 100;
  std::vector<FortuneWheelSector> Sectors;
  // Draws a whole number from 1 to `total`; uniform unless a test replaces it.
  std::function<int(int total)> Draw;
  // The platform's side, asked each time the wheel shows (LoadOffer) and for every spin (AskSpin);
  // AfterReward brings the balances from the platform once the prize is shown.
  std::function<WheelOffer()> LoadOffer;
  std::function<WheelSpinGrant()> AskSpin;
  std::function<void()> AfterReward;

  // Starts a spin; false when the wheel can't spin (no sectors, no weight).
  bool TurnWheel();
  void TurnWheelForCoins() { TurnWheel(); }
  void TurnWheelButtonClick() { TurnWheel(); }
  void RewardCoins(int amount);
  // The spin button can be pressed only while no spin runs and the stored balance covers a spin.
  void ShowTurnButtons();
  static void EnableButton(engine::ui::Button& button);

  bool Spinning() const { return _isStarted; }
  int SpinsLeft() const { return spinsLeft_; }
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
  void OnDisable() override;
  void OnUpdate() override;

 private:
  engine::Routine HideCoinsDelta();
  engine::Routine UpdateCoinsAmount();
  void ApplyOffer(const WheelOffer& offer);
  void ShowSpinsLeft();
  void ShowBalance(int coins);
  void SetStatus(const std::string& text);

  bool _isStarted = false;
  float _finalAngle = 0;
  float _startAngle = 0;
  float _currentLerpRotationTime = 0;
  int _currentCoinsAmount = 1000;
  int _previousCoinsAmount = 0;
  int _finalSector = -1;
  // The platform's prize for the spin under way, paid when the wheel stops.
  std::optional<int> pendingPrize_;
  bool counting_ = false;
  bool offerOpen_ = true;
  int spinsLeft_ = -1;
};

// The wheel's screen: a header with a way back, the balance and the wheel's counter, the wheel with its
// sector values, and the spin button. `values` and `weights` give one sector each; coin sectors pay their
// value.
FortuneWheelManager& BuildPrizeWheel(engine::Node& parent, const std::vector<int>& values,
                                     const std::vector<int>& weights, int turnCost = 100);

}  // namespace foundation
