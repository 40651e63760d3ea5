/*
 * Keeps the settings toggles, the stored preferences and the audio service in step, and moves the
 * menu tutorial forward after matches. Music, Sounds and Tutorial flip the stored value before
 * they apply it. Music and sounds are stored as muted flags, so true means silence and a switch
 * that is off. Turning tutorials off raises an event that MenuTutorialManager answers by marking
 * its progress done; SetupTutorial also reads the stored switch, so a manager that missed the
 * event reaches the same state.
 */
#include "hub/home/settings_manager_script.h"

#include <algorithm>
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "foundation/preferences/session_preferences.h"

namespace hub {

using Orvane::SessionPreferences;

namespace {
void SetAllTutorialSteps(bool seen) {
  SessionPreferences::SetTutorialWelcome(seen);
  SessionPreferences::SetTutorialFirstScreen(seen);
  SessionPreferences::SetTutorialSecondScreen(seen);
  SessionPreferences::SetTutorialThirdScreen(seen);
  SessionPreferences::SetTutorialBattingScreen(seen);
  SessionPreferences::SetTutorialCardSelection(seen);
}

// The accounts this device has signed in, newest last, as "id,id,...": few enough to stay a short text.
constexpr std::string_view kAccountsKey = "TutorialAccounts";
constexpr size_t kAccountsKept = 8;
}  // namespace

// Looks the account up in the stored list and adds it if it is new. With "a,b" stored and
// tutorials on, "c" resets the steps and leaves "a,b,c"; a second call for "c" changes nothing.
void TutorialsForAccount(const std::string& account) {
  // A comma would split the id in two when the list is read back, so such an account is left out,
  // as is an empty one.
  if (account.empty() || account.find(',') != std::string::npos) return;
  std::vector<std::string> seen;
  std::string stored = SessionPreferences::ReadText(kAccountsKey);
  for (size_t start = 0; start < stored.size();) {
    // The last id has no comma after it: find gives npos, min cuts that to the length, and start
    // then passes the end and stops the loop.
    size_t end = std::min(stored.find(',', start), stored.size());
    if (end > start) seen.push_back(stored.substr(start, end - start));
    start = end + 1;
  }
  if (std::find(seen.begin(), seen.end(), account) != seen.end()) return;
  if (!seen.empty() && !SessionPreferences::SkipTutorial()) {
    SetAllTutorialSteps(false);
    SessionPreferences::SetTutorialProgressMenu(0);
  }
  seen.push_back(account);
  // A ninth account pushes out the oldest, which counts as new if it signs in again.
  if (seen.size() > kAccountsKept) seen.erase(seen.begin(), seen.end() - kAccountsKept);
  std::string joined;
  for (const std::string& id : seen) joined += (joined.empty() ? "" : ",") + id;
  SessionPreferences::WriteText(kAccountsKey, joined);
}

// showOff is the stored muted or skipped flag, the reverse of the switch: a toggle that is on
// while showOff is true gets switched off. One that already agrees is left alone.
void SettingsManagerScript::Marks(const engine::Ref<engine::ui::Toggle>& toggle, bool showOff) {
  if (toggle && toggle->IsOn() == showOff) toggle->SetIsOn(!showOff, false);
}

void SettingsManagerScript::CheckSettings() {
  auto* audio = node().GetRuntime().Service<engine::Audio>();
  bool music = SessionPreferences::Music(), sounds = SessionPreferences::Sounds();
  if (audio) {
    audio->SetMusicMuted(music);
    audio->SetEffectsMuted(sounds);
  }
  Marks(musicToggle, music);
  Marks(soundsToggle, sounds);
  Marks(tutorialToggle, SessionPreferences::SkipTutorial());
}

void SettingsManagerScript::Music() {
  bool muted = !SessionPreferences::Music();
  SessionPreferences::SetMusic(muted);
  if (auto* audio = node().GetRuntime().Service<engine::Audio>()) audio->SetMusicMuted(muted);
  Marks(musicToggle, muted);
}

void SettingsManagerScript::Sounds() {
  bool muted = !SessionPreferences::Sounds();
  SessionPreferences::SetSounds(muted);
  if (auto* audio = node().GetRuntime().Service<engine::Audio>()) audio->SetEffectsMuted(muted);
  Marks(soundsToggle, muted);
}

void SettingsManagerScript::Tutorial() {
  if (!SessionPreferences::SkipTutorial()) {
    SessionPreferences::SetSkipTutorial(true);
    SetAllTutorialSteps(true);
    Marks(tutorialToggle, true);
    foundation::EventManager::Instance().TriggerEvent(foundation::SkipTutorialEvent{});
  } else {
    SessionPreferences::SetSkipTutorial(false);
    SetAllTutorialSteps(false);
    // With progress 0 the next SetupTutorial shows popup 1 again.
    SessionPreferences::SetTutorialProgressMenu(0);
    Marks(tutorialToggle, false);
  }
}

void MenuTutorialManager::OnEnable() {
  foundation::EventManager::Instance().AddListener(*this, &MenuTutorialManager::HandleSkipTutorial);
  foundation::EventManager::Instance().AddListener(*this, &MenuTutorialManager::HandleMatchPlayed);
}

void MenuTutorialManager::OnDisable() {
  foundation::EventManager::Instance().RemoveListener(*this, &MenuTutorialManager::HandleSkipTutorial);
  foundation::EventManager::Instance().RemoveListener(*this, &MenuTutorialManager::HandleMatchPlayed);
}

void MenuTutorialManager::HandleMatchPlayed(const foundation::MatchPlayedEvent& e) {
  playedOutcome_ = e.Outcome;
}

void MenuTutorialManager::AfterMatch() {
  // Takes the outcome out, so one match moves the tutorial one step at most: a second call finds
  // it empty and hides the popups. The clear is needed because a moved-from string may still hold
  // text.
  std::string outcome = std::move(playedOutcome_);
  playedOutcome_.clear();
  if (outcome.empty()) {
    SetTutorialPopup(0);
    return;
  }
  if (firstStepText) {
    firstStepText->text = outcome == "won"   ? "Well played! Every match moves your rank and level."
                          : outcome == "tie" ? "Honours even! Every match moves your rank and level."
                                             : "Hard luck. Every match still moves your rank and level.";
  }
  SetupTutorial();
}

void MenuTutorialManager::SetTutorialPopup(int index) {
  // Popups count from 1 and the vector from 0, so index 3 shows element 2, and 0 matches none.
  for (int i = 0; i < static_cast<int>(tutorialPopups.size()); ++i)
    if (tutorialPopups[i]) tutorialPopups[i]->SetActive(i + 1 == index);
}

void MenuTutorialManager::HandleSkipTutorial(const foundation::SkipTutorialEvent&) {
  SessionPreferences::SetTutorialProgressMenu(kDone);
  SetTutorialPopup(0);
}

// Each call shows one step and stores how far it got. Progress 0 shows popup 1 and stores 1, 7
// shows popup 8 and stores 8, and the call after that hides them all and stores kDone.
void MenuTutorialManager::SetupTutorial() {
  int progress = SessionPreferences::TutorialProgressMenu();
  if (SessionPreferences::SkipTutorial() || progress == kDone) {
    SetTutorialPopup(0);
    SessionPreferences::SetTutorialProgressMenu(kDone);
    return;
  }
  if (progress >= 0 && progress <= 7) {
    SetTutorialPopup(progress + 1);
    SessionPreferences::SetTutorialProgressMenu(progress + 1);
    return;
  }
  // Reached with 8 or with a value outside the steps, such as 9 or -1; only 8 is moved on to done.
  SetTutorialPopup(0);
  if (progress == 8) SessionPreferences::SetTutorialProgressMenu(kDone);
}

}  // namespace hub
