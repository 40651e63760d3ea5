#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/ui.h"
#include "foundation/navigation/application_handler.h"
#include "foundation/navigation/ui_instance_tracker.h"
#include "foundation/preferences/session_preferences.h"
#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"
#include "foundation/wheel/fortune_wheel_manager.h"

namespace foundation {

using engine::Node;
namespace ui = engine::ui;

namespace {

constexpr theme::Size kStage{780, 780};

// One sector's prize, written along its radius.
void Sector(Node& circle, FortuneWheelManager& wheel, int i, int count, int amount, int weight) {
  // The wheel turns by the sector's angle to bring it under the pointer at the top, so the label starts
  // that far before the top.
  float degrees = 90.f - static_cast<float>(FortuneWheelManager::SectorAngle(i, count));
  float radians = degrees * 3.14159265f / 180.f;
  Node& label = theme::Place(circle, "Sector" + std::to_string(i), theme::Size{220, 80},
                             theme::At{250 * std::cos(radians), 250 * std::sin(radians)});
  label.localEuler.z = degrees - 90;
  theme::TextOn(label, "", theme::style::Heading.Sized(64));
  FortuneWheelSector sector;
  sector.ValueTextObject = label;
  sector.RewardValue = std::to_string(amount);
  sector.Probability = weight;
  engine::Ref<FortuneWheelManager> self(wheel);
  sector.RewardCallback.Add(wheel, [self, amount] { self->RewardCoins(amount); });
  wheel.Sectors.push_back(std::move(sector));
}

}  // namespace

FortuneWheelManager& BuildPrizeWheel(Node& parent, const std::vector<int>& values,
                                     const std::vector<int>& weights, int turnCost) {
  Node& page = theme::Page(parent, "PrizeWheel");
  page.Add<UIInstanceTracker>();
  auto& wheel = page.Add<FortuneWheelManager>();
  wheel.TurnCost = turnCost;
  ui::Button* back = nullptr;
  theme::Header(page, "Prize Wheel", &back);
  back->OnClick([] { ApplicationHandler::GoBack(); });

  // One coin chip: the player's balance, which the wheel's counter counts down and up on.
  Node& chips = theme::Row(page, "Balances", theme::size::Gap, 88);
  chips.SetAnchors({0.5f, 1}, {0.5f, 1});
  chips.SetSize({264, 88});
  chips.anchoredPosition = {0, -264};
  wheel.HudChips = theme::CurrencyChip(chips, "HudChips", "Coin");
  wheel.HudChips->text = std::to_string(Orvane::SessionPreferences::Chips());
  wheel.CurrentCoinsText = wheel.HudChips;

  Node& stage = theme::Place(page, "Stage", kStage, theme::At{0, 110});
  theme::Decoration(theme::Place(stage, "Rim", kStage), "UI/Wheel/WheelRim", engine::Color::White(), true);
  Node& circle = theme::Place(stage, "Circle", theme::Size{720, 720});
  theme::Decoration(circle, "UI/Wheel/WheelFace", engine::Color::White(), true);
  wheel.Circle = circle;
  const int count = static_cast<int>(values.size());
  for (int i = 0; i < count; ++i)
    Sector(circle, wheel, i, count, values[i], i < static_cast<int>(weights.size()) ? weights[i] : 0);
  theme::Decoration(theme::Place(stage, "Hub", theme::Size{180, 180}), "UI/Wheel/WheelHub",
                    engine::Color::White(), true);
  theme::Decoration(theme::Place(stage, "Pointer", theme::Size{120, 150}, theme::At{0, 372}),
                    "UI/Wheel/WheelPointer", engine::Color::White(), true);

  wheel.DeltaCoinsText =
      theme::TextOn(theme::Place(page, "DeltaCoinsText", theme::Size{600, 120}, theme::At{0, -400}), "+0",
                    theme::style::GoldTitle.Overflowing(ui::TextOverflow::Wrap));

  Node& footer = theme::Column(page, "Footer");
  footer.SetAnchors({0.5f, 0}, {0.5f, 0});
  footer.pivot = {0.5f, 0};
  footer.SetSize({936, 300});
  footer.anchoredPosition = {0, 96};
  auto& status = theme::Label(footer, "StatusText", "", theme::size::Body, theme::color::Gold);
  status.overflow = ui::TextOverflow::Shrink;
  wheel.StatusText = status;
  auto& spin = theme::PrimaryButton(footer, "TurnWheelButtonClick", "Spin for " + std::to_string(turnCost));
  spin.OnClick(wheel, &FortuneWheelManager::TurnWheelButtonClick);
  wheel.PaidTurnButton = spin;
  if (ui::Text* label = theme::ButtonLabel(spin)) wheel.TurnCostText = *label;
  return wheel;
}

}  // namespace foundation
