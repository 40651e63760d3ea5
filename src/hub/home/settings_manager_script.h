#pragma once
// The settings panel's three toggles: music, sound effects and tutorials. The stored preferences are the
// state, so the match scene sees the same values.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/ui.h"
#include "foundation/events/game_events.h"

namespace hub {

// The tutorial steps are stored once per device. An account that this device hasn't signed in before starts
// them again (unless tutorials are switched off), so a new player is welcomed where another played before.
// The first account on a device keeps the steps as they stand.
void TutorialsForAccount(const std::string& account);

class SettingsManagerScript final : public engine::Component {
 public:
  // The three switches: on shows music, sounds and tutorials playing.
  engine::Ref<engine::ui::Toggle> musicToggle, soundsToggle, tutorialToggle;

  void CheckSettings();
  void Music();
  void Sounds();
  void Tutorial();

 private:
  static void Marks(const engine::Ref<engine::ui::Toggle>& toggle, bool showOff);
};

// The hub tutorial: one popup per return from a match, eight steps, until done or switched off.
class MenuTutorialManager final : public engine::Component {
 public:
  static constexpr int kDone = 100;
  std::vector<engine::Ref<engine::Node>> tutorialPopups;
  engine::Ref<engine::ui::Text> firstStepText;  // the first step speaks to the result

  void SetupTutorial();
  // The coach after the match scene has gone: the next step, worded for the result, when a match was
  // played to its end; nothing when the player left without one.
  void AfterMatch();
  void HandleMatchPlayed(const foundation::MatchPlayedEvent& e);
  // Shows popup `index` (from 1) alone; any other index hides them all.
  void SetTutorialPopup(int index);
  void HandleSkipTutorial(const foundation::SkipTutorialEvent&);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string playedOutcome_;
};

}  // namespace hub
