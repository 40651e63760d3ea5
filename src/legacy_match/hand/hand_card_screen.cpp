#include "legacy_match/hand/hand_card_screen.h"

#include "engine/ui/graphic.h"
#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"

namespace com::tessarogames::game::v2 {

GamePlayCardView& BuildHandCard(engine::Node& parent) {
  engine::ui::Image& background =
      theme::Place(parent, "HandCard", theme::Size{216, 312}).Add<engine::ui::Image>(theme::color::Panel);
  engine::Node& card = background.node();
  card.Add<engine::ui::CanvasGroup>();
  card.Add<StandalonePointer::StandalonePointerInput>();
  auto& view = card.Add<GamePlayCardView>();
  view.m_cardBGImage = &background;
  view.m_cardTypeImage = &theme::Decoration(
      theme::Place(card, "CardTypeImage", theme::Size{216, 48}, theme::At{0, 132}), {}, theme::color::Gold);
  view.m_icon = &theme::Decoration(theme::Place(card, "Icon", theme::Size{168, 168}, theme::At{0, 12}));
  view.m_shotTypeImage =
      &theme::Decoration(theme::Place(card, "ShotTypeImage", theme::Size{48, 48}, theme::At{72, 132}));
  view.m_cardNameText =
      &theme::TextOn(theme::Place(card, "CardName", theme::Size{200, 48}, theme::At{0, -96}), "",
                     theme::style::Body.Sized(32));
  view.m_cardTypeText =
      &theme::TextOn(theme::Place(card, "CardType", theme::Size{200, 40}, theme::At{0, -132}), "",
                     theme::style::Body.Sized(32));
  return view;
}

}  // namespace com::tessarogames::game::v2
