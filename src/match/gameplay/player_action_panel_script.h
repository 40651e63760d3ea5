#pragma once
// The local player's side of each ball: the three action groups (toss call, bat-or-bowl choice, card calls)
// and the hand, a fixed row of card buttons filtered by the turn's type, with slot numbers 1 to 6 per type
// and played cards taken out.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "foundation/events/game_events.h"
#include "match/cards/card_item.h"
#include "match/model/pitchfall_records.h"

namespace Tessaro::Pitchfall {

class PlayerCardActionPanelScript;

class PlayerCardButtonScript : public engine::Component {
 public:
  CardItem Item;
  engine::Ref<PlayerCardActionPanelScript> Hand;  // set by the hand, which lets one card a ball go out
  engine::Ref<engine::ui::Button> Button;
  engine::Ref<engine::ui::Text> Text;  // the card's name
  engine::Ref<engine::ui::Text> Type;  // its level
  int slotcount = 0;
  bool hasCounted = false;
  bool hasPlayed = false;
  engine::Ref<engine::ui::Image> m_icon, m_cardTypeImage, m_cardBGImage, m_shotTypeImage;
  std::string levelName = "Common";

  void Setup(const CardItem& item);
  // Shown and tappable while `state`; a played card stays hidden.
  void Refresh(bool state);
  void SendActionMessage();
  void TutorialCalls();
  void HandleAutoPlayEvent(const foundation::AutoPlayedCardEvent& e);
  std::string ShownText() const { return Text ? Text->text : std::string(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class PlayerCardActionPanelScript : public engine::Component {
 public:
  engine::Ref<engine::Node> ItemsRoot;
  std::vector<engine::Ref<PlayerCardButtonScript>> CardButtons;
  engine::Ref<engine::ui::Text> Title;
  engine::Ref<engine::Node> Frame;
  engine::Ref<engine::ui::Text> FrameText;
  int bowlcount = 1, batcount = 1;

  void Setup(const std::vector<CardItem>& items);
  void HideCards();
  void Refresh(bool bowlingActions);
  void OnCardPlayed(const foundation::CardPlayedEvent& e);

  // A tapped card waits for the server: until its call comes back or is refused, no other card goes out
  // and the hand says that it waits. False when a card is already waiting.
  bool TakeTap(PlayerCardButtonScript& button);
  bool Waiting() const { return static_cast<bool>(sent_); }
  // The server's call of a card: the waiting card, once echoed, is played for good.
  void OnCall(const CallData& call);
  // The server refused the waiting card: it comes back to the hand, tappable while the turn is open.
  void OnRefused(const std::string& code);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Ref<PlayerCardButtonScript> sent_;
  bool bowlingTurn_ = false;
};

class PlayerActionPanelScript : public engine::Component {
 public:
  engine::Ref<engine::Node> TossActionsPanel, TossChoiceActionsPanel, CallActionsPanel;
  engine::Ref<Tessaro::Pitchfall::PlayerCardActionPanelScript> PlayerCardActionPanelScript;
  std::vector<engine::Ref<engine::ui::Button>> TossButtons;  // heads and tails

  // Shuffles the cards, then deals them to the hand's buttons.
  void SetupPlayerCards(std::vector<CardItem> items);
  void HideAll();
  void ShowTossActions();
  // The toss is called once: both buttons stay disabled until the next toss begins (`NewToss`).
  void CallToss(bool heads);
  void NewToss();
  void ShowTossResultActions();
  void ShowCallActions();
  void RefreshCallActions(bool bowlingActions);

 private:
  bool tossCalled_ = false;
};

// The match screen's game panel; it has no behaviour of its own.
class GamePanelScript : public engine::Component {};

}  // namespace Tessaro::Pitchfall
