/*
 * Runs a prize wheel from offer to payout. TurnWheel settles the winning sector before anything
 * moves, through AskSpin when it is set and otherwise by a weighted local draw. OnUpdate then
 * turns the circle toward _finalAngle and at the end invokes the sector's callback and pays any
 * pendingPrize_. _isStarted marks a turning wheel and counting_ a running coin count; while both
 * are clear, OnUpdate keeps the counter equal to the stored balance. Closing the wheel mid-spin
 * settles it in OnDisable.
 */
#include "foundation/wheel/fortune_wheel_manager.h"

#include <cmath>
#include <random>
#include "foundation/theme/kit.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/ui.h"
#include "foundation/preferences/session_preferences.h"

namespace foundation {

namespace {

// Draws from 1 to `total` inclusive, so `total` must be at least 1; TurnWheel checks that first.
// The generator is seeded once and kept between spins.
int UniformDraw(int total) {
  static std::mt19937 random{std::random_device{}()};
  return std::uniform_int_distribution<int>(1, total)(random);
}

// Rises from 0 to 1 with no speed at either end, so the wheel starts and stops gently; halfway
// through the time it is at exactly 0.5.
float Ease(float t) { return engine::Clamp01(t * t * t * (t * (6 * t - 15) + 10)); }

}  // namespace

void FortuneWheelManager::OnCreate() {
  _previousCoinsAmount = _currentCoinsAmount;
  theme::SetText(CurrentCoinsText, std::to_string(_currentCoinsAmount));
  for (auto& sector : Sectors) {
    if (sector.ValueTextObject)
      if (auto* text = sector.ValueTextObject->Get<engine::ui::Text>()) text->text = sector.RewardValue;
  }
}

void FortuneWheelManager::OnEnable() {
  theme::Hide(DeltaCoinsText);
  // The counter is the player's balance, never a figure of the wheel's own.
  SetCurrentCoins(Orvane::SessionPreferences::Chips());
  ShowBalance(_currentCoinsAmount);
  if (LoadOffer) ApplyOffer(LoadOffer());
}

void FortuneWheelManager::OnDisable() {
  // If closing cuts a count short, the routine can't clear this flag itself, and a flag left set
  // would keep OnUpdate from following the stored balance.
  counting_ = false;
  if (!_isStarted) return;
  // Closed mid-spin: the platform has paid already, so the balances are brought in line all the same.
  _isStarted = false;
  _startAngle = std::fmod(_finalAngle, 360.f);
  if (Circle) Circle->localEuler = {0, 0, _finalAngle};
  if (pendingPrize_) {
    // Cleared before AfterReward runs, so that a callback reaching this object again finds no
    // prize still pending.
    pendingPrize_.reset();
    if (AfterReward) AfterReward();
  }
}

void FortuneWheelManager::ApplyOffer(const WheelOffer& offer) {
  offerOpen_ = offer.open;
  // A refused offer leaves the earlier cost, prizes and spin count in place; the cleared
  // offerOpen_ is what disables the paid button.
  if (!offer.open) {
    SetStatus(offer.refusal);
    return;
  }
  TurnCost = offer.cost;
  theme::SetText(TurnCostText, "Spin for " + std::to_string(offer.cost));
  // Stops at the shorter list, so sectors beyond the offered prizes keep their old labels. Only
  // the shown values change, not the draw weights.
  for (size_t i = 0; i < Sectors.size() && i < offer.prizes.size(); ++i) {
    Sectors[i].RewardValue = std::to_string(offer.prizes[i]);
    if (Sectors[i].ValueTextObject)
      if (auto* text = Sectors[i].ValueTextObject->Get<engine::ui::Text>())
        text->text = Sectors[i].RewardValue;
  }
  spinsLeft_ = offer.spinsLeft;
  ShowSpinsLeft();
}

void FortuneWheelManager::ShowSpinsLeft() {
  // A negative count means there is no number to show, and the status text stays as it was.
  if (spinsLeft_ < 0) return;
  if (spinsLeft_ == 0) {
    SetStatus("No spins left today: come back tomorrow");
  } else {
    SetStatus(std::to_string(spinsLeft_) + (spinsLeft_ == 1 ? " spin" : " spins") + " left today");
  }
}

void FortuneWheelManager::ShowBalance(int coins) {
  theme::SetText(CurrentCoinsText, std::to_string(coins));
  theme::SetText(HudChips, std::to_string(coins));
}

void FortuneWheelManager::SetStatus(const std::string& text) { theme::SetText(StatusText, text); }

bool FortuneWheelManager::TurnWheel() {
  // A spin the platform pays never starts over one still turning: its prize would go unshown.
  if (_isStarted && AskSpin) return false;
  long long total = 0;
  for (const auto& sector : Sectors) total += sector.Probability;
  if (Sectors.empty() || total <= 0) {
    engine::log::Warn("prize wheel: nothing to draw ({} sectors, weight {})", Sectors.size(), total);
    return false;
  }
  const int count = static_cast<int>(Sectors.size());
  if (AskSpin) {
    WheelSpinGrant grant = AskSpin();
    // A refusal returns before the cost, the angle or _isStarted is touched, so the wheel stays as
    // it was.
    if (!grant.granted) {
      SetStatus(grant.refusal);
      return false;
    }
    // An index outside the wheel falls back to sector 0, which keeps later lookups in range; the
    // prize still comes from the grant.
    _finalSector = grant.sector >= 0 && grant.sector < count ? grant.sector : 0;
    pendingPrize_ = grant.prize;
    spinsLeft_ = grant.spinsLeft;
    SetStatus("");
  } else {
    // With weights 10, 30 and 60 the total is 100. A draw of 35 passes the running sum 10 and
    // stops at 40, choosing sector 1; draws 1 to 10 choose sector 0 and 41 to 100 sector 2. A
    // sector of weight 0 is not chosen.
    int r = (Draw ? Draw : UniformDraw)(static_cast<int>(total));
    _finalSector = 0;
    long long running = 0;
    for (int i = 0; i < count; ++i) {
      running += Sectors[i].Probability;
      if (running >= r) {
        _finalSector = i;
        break;
      }
    }
  }
  _currentLerpRotationTime = 0;
  // 1800 is five full turns, which don't change where the wheel stops. A sector angle of 90 gives
  // 1890, and fmod brings it back to 90 as the start of the next spin.
  _finalAngle = static_cast<float>(SectorAngle(_finalSector, count) + 1800);
  _isStarted = true;
  // The old amount is the starting point for UpdateCoinsAmount, so it must be saved before the
  // cost is taken off.
  _previousCoinsAmount = _currentCoinsAmount;
  _currentCoinsAmount -= TurnCost;
  StartRoutine(HideCoinsDelta());
  StartRoutine(UpdateCoinsAmount());
  return true;
}

void FortuneWheelManager::OnUpdate() {
  ShowTurnButtons();
  if (!_isStarted) {
    // Between spins the counter follows the stored balance, which the platform's replies keep.
    int stored = Orvane::SessionPreferences::Chips();
    if (!counting_ && stored != _currentCoinsAmount) {
      SetCurrentCoins(stored);
      ShowBalance(stored);
    }
    return;
  }
  _currentLerpRotationTime += DeltaTime();
  float z = Circle ? Circle->localEuler.z : _finalAngle;
  // Ends when the time is up or the circle already stands at the final angle. Without a Circle, z
  // equals _finalAngle, so the spin ends on its first update.
  if (_currentLerpRotationTime > kSpinSeconds || z == _finalAngle) {
    _currentLerpRotationTime = kSpinSeconds;
    _isStarted = false;
    _startAngle = std::fmod(_finalAngle, 360.f);
    if (_finalSector >= 0 && _finalSector < static_cast<int>(Sectors.size()))
      Sectors[_finalSector].RewardCallback.Invoke();
    // The platform's prize is paid whatever the sector's own reward did.
    if (pendingPrize_) RewardCoins(*pendingPrize_);
    StartRoutine(HideCoinsDelta());
    return;
  }
  float t = Ease(_currentLerpRotationTime / kSpinSeconds);
  if (Circle) Circle->localEuler = {0, 0, _startAngle + (_finalAngle - _startAngle) * t};
}

void FortuneWheelManager::RewardCoins(int amount) {
  // A spin the platform paid shows what the platform paid.
  bool paidByPlatform = pendingPrize_.has_value();
  // If a sector's callback calls this during a platform spin, its amount is replaced by the
  // pending prize. Clearing the prize then makes the later check in OnUpdate skip, so it is
  // counted once.
  if (paidByPlatform) amount = *pendingPrize_;
  pendingPrize_.reset();
  _currentCoinsAmount += amount;
  if (DeltaCoinsText) {
    DeltaCoinsText->text = "+" + std::to_string(amount);
    DeltaCoinsText->node().SetActive(true);
  }
  StartRoutine(UpdateCoinsAmount());
  std::string won = "You won " + std::to_string(amount) + (amount == 1 ? " coin!" : " coins!");
  if (spinsLeft_ >= 0)
    won += spinsLeft_ == 0
               ? " No spins left today."
               : " " + std::to_string(spinsLeft_) + (spinsLeft_ == 1 ? " spin" : " spins") + " left.";
  SetStatus(won);
  if (paidByPlatform && AfterReward) AfterReward();
}

// A negative spinsLeft_ passes the test, so a wheel without a spin count is limited only by the
// offer and the balance.
void FortuneWheelManager::ShowTurnButtons() {
  if (PaidTurnButton) {
    PaidTurnButton->interactable =
        !_isStarted && offerOpen_ && spinsLeft_ != 0 && Orvane::SessionPreferences::Chips() >= TurnCost;
  }
}

void FortuneWheelManager::EnableButton(engine::ui::Button& button) {
  button.interactable = true;
  if (auto* image = button.node().Get<engine::ui::Image>()) image->color = engine::Color::White();
}

engine::Routine FortuneWheelManager::HideCoinsDelta() {
  co_await engine::Seconds{1};
  theme::Hide(DeltaCoinsText);
}

// Counts the shown number to the new amount in half a second: from 500 to 450 it shows 475 after a
// quarter second. The target is read again each frame, so a change during the count is picked up.
engine::Routine FortuneWheelManager::UpdateCoinsAmount() {
  counting_ = true;
  double start = Time();
  while (Time() - start < 0.5) {
    float share = std::min(1.f, static_cast<float>((Time() - start) / 0.5));
    if (CurrentCoinsText) {
      CurrentCoinsText->text = std::to_string(static_cast<int>(
          std::floor(static_cast<float>(_previousCoinsAmount) +
                     static_cast<float>(_currentCoinsAmount - _previousCoinsAmount) * share)));
    }
    co_await engine::EndOfFrame{};
  }
  // The next count starts from the amount now on show.
  _previousCoinsAmount = _currentCoinsAmount;
  ShowBalance(_currentCoinsAmount);
  counting_ = false;
}

}  // namespace foundation
