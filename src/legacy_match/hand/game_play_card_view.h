#pragma once
// One card of the local player's hand on the legacy HUD: its name, level, shot type and level art. The
// pointer input on the same object moves it into the drop slot. The card slot is a place of the hand.
#include <string>

#include "engine/context/context.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "legacy_match/input/standalone_pointer_input.h"
#include "legacy_match/records/card.h"

namespace engine::ui {
class Text;
class Image;
}  // namespace engine::ui

namespace com::tessarogames::game::v2 {

class GamePlayCardView : public engine::Component, public StandalonePointer::IPointerListener {
 public:
  engine::Ref<engine::ui::Text> m_cardNameText;
  engine::Ref<engine::ui::Text> m_cardTypeText;  // the level name
  engine::Ref<engine::ui::Image> m_icon;
  engine::Ref<engine::ui::Image> m_cardTypeImage;
  engine::Ref<engine::ui::Image> m_cardBGImage;
  engine::Ref<engine::ui::Image> m_shotTypeImage;
  bool isAutoPlayedCard = false;
  std::string cardName;
  std::string LevelName;

  StandalonePointer::StandalonePointerInput& Input();
  bool selected() { return Input().selected(); }
  int instanceId() const { return m_instanceId; }

  // With a restriction, a given level name wins, else a card above `maximumLevel` (when that is above 0)
  // shows `maximumCardsLevel`.
  void InitializeCard(const data::ICard& card, bool cardRestriction, const std::string& levelname,
                      int maximumLevel, const std::string& maximumCardsLevel);
  void EnableCard(bool show);
  // Fades the card's group opacity over 0.15 s.
  void SetAlpha(float value);
  void EnableRayCast(bool enable);
  void AutoPlay();
  void Detach() { Input().Detach(); }
  // Empties the name; the level name and the pictures stay.
  void Reset();

  void OnPointerInitialize() override {}
  void OnBeginDrag() override {}
  void OnDrag() override {}
  void OnEndDrag() override {}
  void OnDropSuccess() override {}
  void OnDropFailed() override {}
  void OnMousePress() override {}
  void OnMouseLeave() override {}
  void OnMouseClick() override {}
  void OnMouseDoubleClick() override {}

 protected:
  void OnCreate() override;

 private:
  engine::Ref<StandalonePointer::StandalonePointerInput> input_;
  int m_instanceId = 0;
};

// The card's mediator in the context's bindings; the card never announces itself, so it is never made.
class GamePlayCardMediator : public engine::Mediator {};

class CardSlotView : public engine::Component {
 public:
  int m_slotId = 0;
  engine::Node& Rect() const { return node(); }
  bool IsFree() const;
  engine::Vec2 SlotPosition() const;
};

}  // namespace com::tessarogames::game::v2
