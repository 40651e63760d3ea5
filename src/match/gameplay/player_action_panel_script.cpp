/*
 * Deals a shuffled hand of cards to a fixed row of buttons, shows the ones that fit the current
 * turn, and sends the player's toss and card choices to the game manager. A tap goes from the
 * button to its hand, which holds the card as waiting in `sent_` and locks the row before the
 * message leaves. The wait ends when `OnCall` gets the same card id, when `OnRefused` gives the
 * card back, or when `Refresh` opens a turn. Events on the shared bus mark cards as played and
 * drive the tutorial.
 */
#include "match/gameplay/player_action_panel_script.h"

#include "engine/core/log.h"
#include "foundation/preferences/session_preferences.h"
#include "foundation/theme/kit.h"
#include "foundation/utils/utils.h"
#include "match/cards/extension_methods.h"
#include "match/cards/resource_provide.h"
#include "match/diagnostics.h"
#include "match/pitchfall_game_manager.h"

namespace Tessaro::Pitchfall {

using foundation::EventManager;
using foundation::Utils;
using Orvane::SessionPreferences;

void PlayerCardButtonScript::OnEnable() {
  EventManager::Instance().AddListener(*this, &PlayerCardButtonScript::HandleAutoPlayEvent);
}

void PlayerCardButtonScript::OnDisable() {
  EventManager::Instance().RemoveListener(*this, &PlayerCardButtonScript::HandleAutoPlayEvent);
}

void PlayerCardButtonScript::Setup(const CardItem& item) {
  theme::SetText(Text, item.name);
  Item = item;
  // The level the stored inventory holds, or the card's own where it can't be read: a hand is dealt
  // without asking the platform anything.
  int level = item.level;
  try {
    // A throw here skips the assignment, so `level` keeps the card's own value and the rest of the
    // setup still runs.
    level = ResourceProvide::GetCardLevelById(item.id);
  } catch (const std::exception& e) {
    engine::log::Warn("stored inventory unreadable, the hand shows the card's level: {}", e.what());
  }
  levelName = ResourceProvide::GetCardFromLevel(level);
  theme::SetText(Type, ResourceProvide::DisplayLevel(level));
  std::string plain = Utils::ToTitleCaseNoSpace(item.name);
  // Only the shown text and the icon key change; `Item.name` stays "Slow", which is the name sent
  // and matched later.
  if (plain == "Slow") {
    theme::SetText(Text, "Slower Ball");
    plain = Utils::ToTitleCaseNoSpace("Slower Ball");
  }
  ResourceProvide::AddSpriteSheet("UI_Gameplay", ResourceProvide::defaultPath);
  if (m_shotTypeImage) {
    ExtensionMethods::SetSprite(*m_shotTypeImage, "UI_Gameplay",
                                item.type != 0 ? "Scoreboard-SPR_BatIcon" : "Scoreboard-SPR_BallIcon");
  }
  // "Flight" has its icon looked up under "Pace"; other cards use their own name.
  if (m_icon)
    ExtensionMethods::SetSpriteWithLevel(*m_icon, levelName, plain == "Flight" ? "Pace" : plain, "TP_Atlas/");
  if (m_cardBGImage)
    if (auto sprite = ResourceProvide::GetCardTypeBG(level)) m_cardBGImage->sprite = sprite;
  if (m_cardTypeImage)
    if (auto sprite = ResourceProvide::GetCardTypeTop(levelName)) m_cardTypeImage->sprite = sprite;
}

void PlayerCardButtonScript::Refresh(bool state) {
  bool shown = state && !hasPlayed;
  if (Button) Button->interactable = shown;
  node().SetActive(shown);
}

void PlayerCardButtonScript::SendActionMessage() {
  // The hand must accept the tap before anything is announced, or a second tap during the wait
  // would send another card. A button without a hand sends unchecked.
  if (Hand && !Hand->TakeTap(*this)) return;
  EventManager::Instance().TriggerEvent(foundation::PlayedCardEvent{});
  if (auto manager = PitchfallGameManager::Instance) manager->SendCallActionMessage(Item);
  TutorialCalls();
}

// Raises at most one event per call, for the first tutorial screen whose preference is still
// unset. Nothing is stored here, so repeated calls raise the same event until that preference
// changes elsewhere.
void PlayerCardButtonScript::TutorialCalls() {
  auto& bus = EventManager::Instance();
  if (!SessionPreferences::TutorialFirstScreen()) {
    bus.TriggerEvent(foundation::PlayCardTutorialEvent{});
  } else if (!SessionPreferences::TutorialSecondScreen()) {
    bus.TriggerEvent(foundation::TimerTutorialEvent{});
  } else if (!SessionPreferences::TutorialThirdScreen()) {
    bus.TriggerEvent(foundation::ScoreboardTutorialEvent{});
  } else if (!SessionPreferences::TutorialBattingScreen()) {
    bus.TriggerEvent(foundation::TutorialSecondInningsEvent{});
  }
}

void PlayerCardButtonScript::HandleAutoPlayEvent(const foundation::AutoPlayedCardEvent& e) {
  if (Item.name == e.CardName) TutorialCalls();
}

void PlayerCardActionPanelScript::OnCreate() {
  EventManager::Instance().AddListener(*this, &PlayerCardActionPanelScript::OnCardPlayed);
  for (auto& button : CardButtons)
    if (button) button->Hand = *this;
}

void PlayerCardActionPanelScript::OnDestroy() {
  EventManager::Instance().RemoveListener(*this, &PlayerCardActionPanelScript::OnCardPlayed);
}

void PlayerCardActionPanelScript::Setup(const std::vector<CardItem>& items) {
  Diagnose("player_card_action_panel_script", "cards_count", std::to_string(items.size()));
  // Stops at the shorter list: with 8 items and 6 buttons the last two are not dealt, and with 4
  // items the last two buttons keep what they held.
  for (std::size_t i = 0; i < items.size() && i < CardButtons.size(); ++i) {
    engine::log::Info("item - {}, Type{}", items[i].name, items[i].type);
    if (CardButtons[i]) {
      CardButtons[i]->Hand = *this;
      CardButtons[i]->Setup(items[i]);
    }
  }
}

// Disables the buttons but leaves their nodes visible, so the hand can still be seen while a card
// waits.
void PlayerCardActionPanelScript::HideCards() {
  for (auto& button : CardButtons)
    if (button && button->Button) button->Button->interactable = false;
}

void PlayerCardActionPanelScript::Refresh(bool bowlingActions) {
  // A new turn: whatever was sent before has had its answer.
  sent_.Reset();
  bowlingTurn_ = bowlingActions;
  theme::Show(Frame);
  theme::Hide(FrameText);
  theme::SetText(Title, bowlingActions ? "Play a  bowling card !!!" : "Play a  batting card !!!");
  for (auto& button : CardButtons) {
    if (!button) continue;
    if (button->Item.type == 0) {
      // Slot numbers are given once per button and survive later turns through `hasCounted`. The
      // counter wraps before use: after the sixth card it stands at 7, so a seventh would get slot
      // 1.
      if (bowlcount > 6) bowlcount = 1;
      if (!button->hasCounted) {
        button->slotcount = bowlcount++;
        button->hasCounted = true;
      }
      button->Refresh(bowlingActions);
    } else if (button->Item.type == 1) {
      if (batcount > 6) batcount = 1;
      if (!button->hasCounted) {
        button->slotcount = batcount++;
        button->hasCounted = true;
      }
      button->Refresh(!bowlingActions);
    } else {
      // Any other type is shown on batting turns and gets no slot number.
      button->Refresh(!bowlingActions);
    }
    if (button->Button && !button->hasPlayed) button->Button->interactable = true;
  }
  theme::Show(ItemsRoot);
}

void PlayerCardActionPanelScript::OnCardPlayed(const foundation::CardPlayedEvent& e) {
  // The card's own name counts as well as the shown one, so a card shown as "Slower Ball" leaves too.
  std::string played = Utils::ToTitleCase(e.CardName);
  // Sets the flag only; the button leaves the row at the next `Refresh`.
  for (auto& button : CardButtons) {
    if (button && (button->ShownText() == played || Utils::ToTitleCase(button->Item.name) == played))
      button->hasPlayed = true;
  }
}

bool PlayerCardActionPanelScript::TakeTap(PlayerCardButtonScript& button) {
  if (sent_) return false;
  sent_ = button;
  HideCards();
  theme::SetText(Title, "Sending your card\u2026");
  return true;
}

void PlayerCardActionPanelScript::OnCall(const CallData& call) {
  // A call for a different card id leaves the wait in place. The buttons stay disabled even on a
  // match, until `Refresh` enables them.
  if (sent_ && sent_->Item.id == call.id) sent_.Reset();
}

// An active `ItemsRoot` stands for an open turn, since `Refresh` shows it and `HideAll` hides it.
// `hasPlayed` must be cleared first, or that `Refresh` would keep the card hidden.
void PlayerCardActionPanelScript::OnRefused(const std::string& code) {
  if (!sent_) return;
  engine::log::Warn("the server refused the card {}: {}", sent_->Item.name, code);
  sent_->hasPlayed = false;
  sent_.Reset();
  // Back in the hand; while the turn is still open it can be played again.
  if (ItemsRoot && ItemsRoot->ActiveSelf()) Refresh(bowlingTurn_);
}

void PlayerActionPanelScript::SetupPlayerCards(std::vector<CardItem> items) {
  // Works on the by-value copy, so the caller's order is untouched. The shuffle also decides which
  // cards are dealt when there are more than buttons.
  ResourceProvide::Shuffle(items);
  if (PlayerCardActionPanelScript) PlayerCardActionPanelScript->Setup(items);
}

// Leaves `CallActionsPanel` alone, so the toss screens hide it themselves.
void PlayerActionPanelScript::HideAll() {
  if (PlayerCardActionPanelScript) {
    if (auto& text = PlayerCardActionPanelScript->FrameText) {
      text->text = "opponent's turn";
      text->node().SetActive(true);
    }
    // The call to play belongs to the player's own turn only.
    theme::SetText(PlayerCardActionPanelScript->Title, "");
    theme::Hide(PlayerCardActionPanelScript->ItemsRoot);
  }
  theme::Hide(TossActionsPanel);
  theme::Hide(TossChoiceActionsPanel);
}

void PlayerActionPanelScript::ShowTossActions() {
  HideAll();
  theme::Show(TossActionsPanel);
  theme::Hide(CallActionsPanel);
  // Taken from the latch, so showing the panel again after a call does not reopen the toss.
  for (auto& button : TossButtons)
    if (button) button->interactable = !tossCalled_;
}

void PlayerActionPanelScript::CallToss(bool heads) {
  if (tossCalled_) return;
  // Set before the message goes out, so a repeated call returns above without sending.
  tossCalled_ = true;
  for (auto& button : TossButtons)
    if (button) button->interactable = false;
  if (auto manager = PitchfallGameManager::Instance) {
    if (heads) {
      manager->HeadsActionMessage();
    } else {
      manager->TailsActionMessage();
    }
  }
}

void PlayerActionPanelScript::NewToss() {
  // Enabling the buttons is not enough: with the latch still set, `CallToss` would return at once.
  tossCalled_ = false;
  for (auto& button : TossButtons)
    if (button) button->interactable = true;
}

void PlayerActionPanelScript::ShowTossResultActions() {
  HideAll();
  theme::Show(TossChoiceActionsPanel);
  theme::Hide(CallActionsPanel);
}

void PlayerActionPanelScript::ShowCallActions() {
  // Hides `ItemsRoot` too, so `RefreshCallActions` has to come after this method for the cards to
  // appear.
  HideAll();
  if (PlayerCardActionPanelScript) PlayerCardActionPanelScript->HideCards();
  theme::Show(CallActionsPanel);
}

void PlayerActionPanelScript::RefreshCallActions(bool bowlingActions) {
  if (PlayerCardActionPanelScript) PlayerCardActionPanelScript->Refresh(bowlingActions);
}

}  // namespace Tessaro::Pitchfall
