#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/ui.h"
#include "foundation/navigation/application_handler.h"
#include "foundation/navigation/ui_instance_tracker.h"
#include "foundation/preferences/session_preferences.h"
#include "foundation/theme/theme.h"
#include "foundation/wheel/fortune_wheel_manager.h"

namespace foundation {

using engine::Node;
namespace ui = engine::ui;

namespace {

Node& Centred(Node& parent, std::string name, engine::Vec2 size, engine::Vec2 at) {
  Node& n = parent.AddChild(std::move(name));
  n.SetSize(size);
  n.anchoredPosition = at;
  return n;
}

ui::Image& Art(Node& node, std::string_view path) {
  auto& image = node.Add<ui::Image>();
  theme::SetSprite(image, path);
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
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

  Node& stage = Centred(page, "Stage", {780, 780}, {0, 110});
  Art(Centred(stage, "Rim", {780, 780}, {}), "UI/Wheel/WheelRim");
  Node& circle = Centred(stage, "Circle", {720, 720}, {});
  Art(circle, "UI/Wheel/WheelFace");
  wheel.Circle = circle;
  const int count = static_cast<int>(values.size());
  for (int i = 0; i < count; ++i) {
    // The wheel turns by the sector's angle to bring it under the pointer at the top, so the label starts
    // that far before the top.
    float degrees = 90.f - static_cast<float>(FortuneWheelManager::SectorAngle(i, count));
    float radians = degrees * 3.14159265f / 180.f;
    Node& label = Centred(circle, "Sector" + std::to_string(i), {220, 80},
                          {250 * std::cos(radians), 250 * std::sin(radians)});
    label.localEuler.z = degrees - 90;
    auto& text = label.Add<ui::Text>();
    text.face = engine::FontFace::Display;
    text.fontSize = 64;
    text.color = theme::color::Text;
    text.overflow = ui::TextOverflow::Shrink;
    text.wrap = false;
    text.raycastTarget = false;
    FortuneWheelSector sector;
    sector.ValueTextObject = label;
    sector.RewardValue = std::to_string(values[i]);
    sector.Probability = i < static_cast<int>(weights.size()) ? weights[i] : 0;
    int amount = values[i];
    engine::Ref<FortuneWheelManager> self(wheel);
    sector.RewardCallback.Add(wheel, [self, amount] { self->RewardCoins(amount); });
    wheel.Sectors.push_back(std::move(sector));
  }
  Art(Centred(stage, "Hub", {180, 180}, {}), "UI/Wheel/WheelHub");
  Art(Centred(stage, "Pointer", {120, 150}, {0, 372}), "UI/Wheel/WheelPointer");

  Node& delta = Centred(page, "DeltaCoinsText", {600, 120}, {0, -400});
  auto& deltaText = delta.Add<ui::Text>("+0");
  deltaText.face = engine::FontFace::Display;
  deltaText.fontSize = theme::size::Title;
  deltaText.color = theme::color::Gold;
  deltaText.raycastTarget = false;
  wheel.DeltaCoinsText = deltaText;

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
