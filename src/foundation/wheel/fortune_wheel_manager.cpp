#include "foundation/wheel/fortune_wheel_manager.h"

#include <cmath>
#include <random>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/ui.h"
#include "foundation/preferences/session_preferences.h"

namespace foundation {

namespace {

int UniformDraw(int total) {
  static std::mt19937 random{std::random_device{}()};
  return std::uniform_int_distribution<int>(1, total)(random);
}

float Ease(float t) { return engine::Clamp01(t * t * t * (t * (6 * t - 15) + 10)); }

}  // namespace

void FortuneWheelManager::OnCreate() {
  _previousCoinsAmount = _currentCoinsAmount;
  if (CurrentCoinsText) CurrentCoinsText->text = std::to_string(_currentCoinsAmount);
  for (auto& sector : Sectors) {
    if (sector.ValueTextObject)
      if (auto* text = sector.ValueTextObject->Get<engine::ui::Text>()) text->text = sector.RewardValue;
  }
}

void FortuneWheelManager::OnEnable() {
  if (DeltaCoinsText) DeltaCoinsText->node().SetActive(false);
}

bool FortuneWheelManager::TurnWheel() {
  long long total = 0;
  for (const auto& sector : Sectors) total += sector.Probability;
  if (Sectors.empty() || total <= 0) {
    engine::log::Warn("prize wheel: nothing to draw ({} sectors, weight {})", Sectors.size(), total);
    return false;
  }
  _currentLerpRotationTime = 0;
  const int count = static_cast<int>(Sectors.size());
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
  _finalAngle = static_cast<float>(SectorAngle(_finalSector, count) + 1800);
  _isStarted = true;
  _previousCoinsAmount = _currentCoinsAmount;
  _currentCoinsAmount -= TurnCost;
  StartRoutine(HideCoinsDelta());
  StartRoutine(UpdateCoinsAmount());
  return true;
}

void FortuneWheelManager::OnUpdate() {
  ShowTurnButtons();
  if (!_isStarted) return;
  _currentLerpRotationTime += DeltaTime();
  float z = Circle ? Circle->localEuler.z : _finalAngle;
  if (_currentLerpRotationTime > kSpinSeconds || z == _finalAngle) {
    _currentLerpRotationTime = kSpinSeconds;
    _isStarted = false;
    _startAngle = std::fmod(_finalAngle, 360.f);
    if (_finalSector >= 0 && _finalSector < static_cast<int>(Sectors.size()))
      Sectors[_finalSector].RewardCallback.Invoke();
    StartRoutine(HideCoinsDelta());
    return;
  }
  float t = Ease(_currentLerpRotationTime / kSpinSeconds);
  if (Circle) Circle->localEuler = {0, 0, _startAngle + (_finalAngle - _startAngle) * t};
}

void FortuneWheelManager::RewardCoins(int amount) {
  _currentCoinsAmount += amount;
  if (DeltaCoinsText) {
    DeltaCoinsText->text = "+" + std::to_string(amount);
    DeltaCoinsText->node().SetActive(true);
  }
  StartRoutine(UpdateCoinsAmount());
  Orvane::SessionPreferences::SetChips(Orvane::SessionPreferences::Chips() + amount);
  if (HudChips) HudChips->text = std::to_string(Orvane::SessionPreferences::Chips());
}

void FortuneWheelManager::ShowTurnButtons() {
  if (PaidTurnButton)
    PaidTurnButton->interactable = !_isStarted && Orvane::SessionPreferences::Chips() >= TurnCost;
}

void FortuneWheelManager::EnableButton(engine::ui::Button& button) {
  button.interactable = true;
  if (auto* image = button.node().Get<engine::ui::Image>()) image->color = engine::Color::White();
}

engine::Routine FortuneWheelManager::HideCoinsDelta() {
  co_await engine::Seconds{1};
  if (DeltaCoinsText) DeltaCoinsText->node().SetActive(false);
}

engine::Routine FortuneWheelManager::UpdateCoinsAmount() {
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
  _previousCoinsAmount = _currentCoinsAmount;
  if (CurrentCoinsText) CurrentCoinsText->text = std::to_string(_currentCoinsAmount);
}

}  // namespace foundation
