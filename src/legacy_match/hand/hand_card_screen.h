#pragma once
#include <string>

#include "legacy_match/hand/game_play_card_view.h"

namespace com::tessarogames::game::v2 {

// The face of a card as the hand and the rewards show it: the level background and top strip, picture,
// shot icon, name and level name.
struct CardFace {
  engine::Node* card = nullptr;
  engine::ui::Image *background = nullptr, *typeStrip = nullptr, *icon = nullptr, *shotType = nullptr;
  engine::ui::Text *name = nullptr, *level = nullptr;
};
CardFace BuildCardFace(engine::Node& parent, std::string name);

// Adds a card view of `View` (the hand's or the rewards') to the face and hands it the face's parts.
template <class View>
View& AddCardView(const CardFace& face) {
  auto& view = face.card->Add<View>();
  view.m_cardBGImage = face.background;
  view.m_cardTypeImage = face.typeStrip;
  view.m_icon = face.icon;
  view.m_shotTypeImage = face.shotType;
  view.m_cardNameText = face.name;
  view.m_cardTypeText = face.level;
  return view;
}

// One hand card: the card face with its pointer input. A template: each call builds a new card under
// `parent`.
GamePlayCardView& BuildHandCard(engine::Node& parent);

}  // namespace com::tessarogames::game::v2
