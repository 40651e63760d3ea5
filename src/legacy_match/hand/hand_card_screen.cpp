#include "legacy_match/hand/hand_card_screen.h"

#include "engine/ui/graphic.h"
#include "foundation/theme/theme.h"
#include "legacy_match/context/screen_parts.h"

namespace com::tessarogames::game::v2 {

using namespace legacy_screen;

GamePlayCardView& BuildHandCard(engine::Node& parent) {
  engine::ui::Image& background = Box(parent, "HandCard", {}, {216, 312}, theme::color::Panel);
  engine::Node& card = background.node();
  card.Add<engine::ui::CanvasGroup>();
  card.Add<StandalonePointer::StandalonePointerInput>();
  auto& view = card.Add<GamePlayCardView>();
  view.m_cardBGImage = &background;
  view.m_cardTypeImage = &Box(card, "CardTypeImage", {0, 132}, {216, 48}, theme::color::Gold);
  view.m_icon = &Box(card, "Icon", {0, 12}, {168, 168}, engine::Color::White());
  view.m_shotTypeImage = &Box(card, "ShotTypeImage", {72, 132}, {48, 48}, engine::Color::White());
  view.m_cardNameText = &Label(card, "CardName", {0, -96}, {200, 48}, "", 32);
  view.m_cardTypeText = &Label(card, "CardType", {0, -132}, {200, 40}, "", 32);
  for (auto* image : {view.m_cardTypeImage.Get(), view.m_icon.Get(), view.m_shotTypeImage.Get()})
    image->raycastTarget = false;
  return view;
}

}  // namespace com::tessarogames::game::v2
