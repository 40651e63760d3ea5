/*
 * Fills a hand card from its data and passes touch, drag and fade requests to the pointer input on
 * the same node. InitializeCard settles the level name first, because the texts and pictures are
 * chosen from it. Slots keep no occupancy flag: a slot is free when its node has no children, so
 * moving a card between parents is what fills and empties it.
 */
#include "legacy_match/hand/game_play_card_view.h"

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/theme/kit.h"
#include "legacy_match/resources/card_sprites.h"

namespace com::tessarogames::game::v2 {

using common::CardSprites;

// Finds the pointer input on the node or adds one, then keeps the reference, so callers get a
// valid input whether or not the card was built with it.
StandalonePointer::StandalonePointerInput& GamePlayCardView::Input() {
  if (!input_) {
    auto* input = node().Get<StandalonePointer::StandalonePointerInput>();
    input_ = input ? input : &node().Add<StandalonePointer::StandalonePointerInput>();
  }
  return *input_;
}

void GamePlayCardView::OnCreate() {
  // Makes this card the input's listener; the card's own handlers are empty.
  Input().Listener = this;
  m_instanceId = InstanceId();
}

void GamePlayCardView::InitializeCard(const data::ICard& card, bool cardRestriction,
                                      const std::string& levelname, int maximumLevel,
                                      const std::string& maximumCardsLevel) {
  CardSprites::AddSpriteSheet("UI_Gameplay", CardSprites::kAtlas);
  cardName = card.Name();
  // Under a card restriction a given level name wins, else a card above the maximum level shows the
  // maximum's name; otherwise the card's own.
  LevelName = card.LevelName();
  // With a restriction and no given name, a maximum of 3 turns a level 5 card's label into
  // maximumCardsLevel, while a level 3 card keeps its own. A maximum of 0 or below, such as the
  // default -1, sets no cap.
  if (cardRestriction && !levelname.empty()) {
    LevelName = levelname;
  } else if (cardRestriction && maximumLevel > 0 && card.Level() > maximumLevel) {
    LevelName = maximumCardsLevel;
  }
  theme::SetText(m_cardNameText, cardName);
  theme::SetText(m_cardTypeText, LevelName);
  if (m_shotTypeImage) {
    CardSprites::SetSprite(*m_shotTypeImage, "UI_Gameplay",
                           card.GetCardType() == common::CardType::BATTING ? "Scoreboard-SPR_BatIcon"
                                                                           : "Scoreboard-SPR_BallIcon");
  }
  // The art follows LevelName and not the card's real level, so a capped card also looks like the
  // capped level.
  if (m_icon) CardSprites::SetSpriteWithLevel(*m_icon, LevelName, cardName);
  if (m_cardBGImage) CardSprites::Apply(*m_cardBGImage, CardSprites::GetCardTypeBG(node(), LevelName));
  if (m_cardTypeImage) CardSprites::Apply(*m_cardTypeImage, CardSprites::GetCardTypeTop(node(), LevelName));
}

void GamePlayCardView::EnableCard(bool show) { node().SetActive(show); }

void GamePlayCardView::SetAlpha(float value) {
  engine::ui::CanvasGroup* group = &Input().Group();
  // The tween may outlast the card, so its getter and setter go through a reference and test it on
  // every step.
  engine::Ref<engine::ui::CanvasGroup> ref(group);
  engine::tween::To(
      *group, [ref] { return ref ? ref->alpha : 0.f; },
      [ref](float a) {
        if (ref) ref->alpha = a;
      },
      value, 0.15f);
}

void GamePlayCardView::EnableRayCast(bool enable) { Input().Group().blocksRaycasts = enable; }

void GamePlayCardView::AutoPlay() {
  Input().AutoDrop();
  engine::log::Info("Autodeployed Card");
  isAutoPlayedCard = true;
}

void GamePlayCardView::Reset() {
  Input().Reset();
  // Emptied so that a reused view no longer answers to the name of the card it showed before.
  cardName.clear();
}

bool CardSlotView::IsFree() const { return node().ChildCount() == 0; }

// World coordinates without the depth; callers supply their own z.
engine::Vec2 CardSlotView::SlotPosition() const { return node().WorldPosition().XY(); }

}  // namespace com::tessarogames::game::v2
