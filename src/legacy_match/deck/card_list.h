#pragma once
// A row that shows a legacy card's name and can fill a list, and a horizontal strip of cards that glides to
// the card nearest the centre once a swipe has slowed down, telling the bus when the nearest card changes.
#include <functional>
#include <vector>

#include "engine/context/context.h"
#include "engine/core/math.h"
#include "engine/scene/ref.h"
#include "foundation/events/event_manager.h"
#include "legacy_match/models/game_models.h"

namespace engine::ui {
class Text;
class ScrollRect;
}  // namespace engine::ui

namespace com::tessarogames::gamemodels {

// Raised when the strip's nearest card changes; nothing fills in the card.
struct SendCardInfo : foundation::GameEvent {
  PF_GAME_EVENT(SendCardInfo)
  gamemodels::Card Card;
};

class CardItemView : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> Name;
  gamemodels::Card card;
  // Builds one row under the node given.
  std::function<CardItemView&(engine::Node&)> cardItemView;

  void Initialize(const gamemodels::Card& shown);
  // One new row per card, in order, under this row's node.
  void DisplayAllCards(const std::vector<gamemodels::Card>& cards);
};

class SnapScrollView : public engine::View {
 public:
  float snapSpeed = 5;  // 0 to 20
  std::vector<engine::Ref<engine::Node>> cards;
  engine::Ref<engine::Node> parentTransform;
  engine::Ref<engine::Node> contentRect;
  engine::Ref<engine::ui::ScrollRect> scrollRect;
  bool isScrolling = false;
  engine::Vec2 contentVector;
  int selectedGoID = 0;
  int previousSelectedGoID = 0;

  void Scrolling(bool scroll);
  void OnValueChanged();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFixedUpdate() override;
};

}  // namespace com::tessarogames::gamemodels
