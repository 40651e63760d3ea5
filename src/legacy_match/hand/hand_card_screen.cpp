/*
 * Builds the visual parts of a card and, for the hand, adds the components that make it draggable.
 * BuildCardFace returns pointers to the parts, and AddCardView copies them into the view.
 */
#include "legacy_match/hand/hand_card_screen.h"

#include "engine/ui/graphic.h"
#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"

namespace com::tessarogames::game::v2 {

CardFace BuildCardFace(engine::Node& parent, std::string name) {
  constexpr theme::TextStyle kCardText = theme::style::Body.Sized(32);
  CardFace face;
  // The background image sits on the card's root node, so the other parts, placed under that node,
  // move and scale with it.
  face.background = &theme::Place(parent, std::move(name), theme::Size{216, 312})
                         .Add<engine::ui::Image>(theme::color::Panel);
  engine::Node& card = face.background->node();
  face.card = &card;
  // An offset of 132 plus half the strip's height of 48 gives 156, half of the card's 312, which
  // puts the strip flush with the top edge.
  face.typeStrip = &theme::Decoration(
      theme::Place(card, "CardTypeImage", theme::Size{216, 48}, theme::At{0, 132}), {}, theme::color::Gold);
  face.icon = &theme::Decoration(theme::Place(card, "Icon", theme::Size{168, 168}, theme::At{0, 12}));
  face.shotType =
      &theme::Decoration(theme::Place(card, "ShotTypeImage", theme::Size{48, 48}, theme::At{72, 132}));
  face.name =
      &theme::TextOn(theme::Place(card, "CardName", theme::Size{200, 48}, theme::At{0, -96}), "", kCardText);
  face.level =
      &theme::TextOn(theme::Place(card, "CardType", theme::Size{200, 40}, theme::At{0, -132}), "", kCardText);
  return face;
}

GamePlayCardView& BuildHandCard(engine::Node& parent) {
  CardFace face = BuildCardFace(parent, "HandCard");
  engine::Node& card = *face.card;
  card.Add<engine::ui::CanvasGroup>();
  // Added before the card view, so that GamePlayCardView::Input finds this component instead of
  // adding another.
  card.Add<StandalonePointer::StandalonePointerInput>();
  return AddCardView<GamePlayCardView>(face);
}

}  // namespace com::tessarogames::game::v2
