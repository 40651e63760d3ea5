/*
 * Shows the steps of the match tutorial and clears them when the matching event arrives. The step
 * methods raise the popup with a sentence, two of them with a pointer as well. The event handlers
 * store the step's flag in SessionPreferences and then hide everything. Showing a step doesn't
 * take down an earlier one's pointer, so HideAll has to run in between.
 */
#include "match/tutorial/tutorial_ui_script.h"

#include "foundation/preferences/session_preferences.h"
#include "foundation/theme/kit.h"

namespace Tessaro::Pitchfall {

using foundation::EventManager;
using Orvane::SessionPreferences;

void TutorialUIScript::OnEnable() {
  auto& bus = EventManager::Instance();
  bus.AddListener(*this, &TutorialUIScript::CardPlayed);
  bus.AddListener(*this, &TutorialUIScript::ScoreboardShown);
  bus.AddListener(*this, &TutorialUIScript::TimerShown);
  bus.AddListener(*this, &TutorialUIScript::OnSecondInnings);
}

// Mirrors OnEnable pair by pair: a handler added there needs its removal here, or it stays
// subscribed while the component is disabled.
void TutorialUIScript::OnDisable() {
  auto& bus = EventManager::Instance();
  bus.RemoveListener(*this, &TutorialUIScript::CardPlayed);
  bus.RemoveListener(*this, &TutorialUIScript::ScoreboardShown);
  bus.RemoveListener(*this, &TutorialUIScript::TimerShown);
  bus.RemoveListener(*this, &TutorialUIScript::OnSecondInnings);
}

// Clears the pieces of every step at once, so the handlers needn't know which step is showing.
void TutorialUIScript::HideAll() {
  for (auto* n : {&tutorialBGPanel, &tutorialPopup, &PlayCardHandObject, &ScoreCardPointer, &TimerPointer})
    theme::Hide(*n);
}

void TutorialUIScript::ShowPopup() {
  theme::Show(tutorialBGPanel);
  theme::Show(tutorialPopup);
}

void TutorialUIScript::FirstTutorial(const std::string& turn) {
  ShowPopup();
  if (turn == bat || turn == bowl)
    theme::SetText(tutorialDescription, "It's your turn, tap to play the card");
}

void TutorialUIScript::SecondTutorial() {
  ShowPopup();
  theme::SetText(tutorialDescription, " You have 10 seconds \n to drop the card");
  theme::Show(TimerPointer);
}

void TutorialUIScript::ThirdTutorial() {
  ShowPopup();
  theme::SetText(tutorialDescription, "Each innings has a maximum of 6 balls");
  theme::Show(ScoreCardPointer);
}

void TutorialUIScript::SecondInningsTutorial(const std::string& turn, int targetScore) {
  ShowPopup();
  std::string text;
  if (turn == bat) {
    text = "Need to Score %x runs for win the match";
  } else if (turn == bowl) {
    text = "Need to defend %x runs for win the match";
  }
  // Puts the target in place of each %x: with 37 the batting side reads "Need to Score 37 runs for
  // win the match". The loop ends because the digits put in never contain %x.
  for (std::size_t at = text.find("%x"); at != std::string::npos; at = text.find("%x", at))
    text.replace(at, 2, std::to_string(targetScore));
  theme::SetText(tutorialDescription, text);
}

void TutorialUIScript::CardPlayed(const foundation::PlayCardTutorialEvent&) {
  SessionPreferences::SetTutorialFirstScreen(true);
  HideAll();
}

void TutorialUIScript::TimerShown(const foundation::TimerTutorialEvent&) {
  SessionPreferences::SetTutorialSecondScreen(true);
  HideAll();
}

void TutorialUIScript::ScoreboardShown(const foundation::ScoreboardTutorialEvent&) {
  SessionPreferences::SetTutorialThirdScreen(true);
  HideAll();
}

void TutorialUIScript::OnSecondInnings(const foundation::TutorialSecondInningsEvent&) {
  // One flag covers both sentences of SecondInningsTutorial, the batting side's and the bowling
  // side's.
  SessionPreferences::SetTutorialBattingScreen(true);
  HideAll();
}

}  // namespace Tessaro::Pitchfall
