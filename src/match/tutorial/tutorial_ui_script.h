#pragma once
// The in-match tutorial overlay: a dimmed background, a popup with one sentence, and pointers at the hand,
// the turn timer and the scorecard. Each step shows once per device; the stored flag is set when the player
// acts on it. Which step shows is decided by the phase director and the innings panel.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "foundation/events/game_events.h"

namespace Tessaro::Pitchfall {

class TutorialUIScript : public engine::Component {
 public:
  engine::Ref<engine::Node> tutorialBGPanel, tutorialPopup;
  engine::Ref<engine::ui::Text> tutorialDescription;
  engine::Ref<engine::Node> PlayCardHandObject, ScoreCardPointer, TimerPointer;
  std::string bat = "bat", bowl = "bowl";

  void HideAll();
  void FirstTutorial(const std::string& turn);
  void SecondTutorial();
  void ThirdTutorial();
  void SecondInningsTutorial(const std::string& turn, int targetScore);

  void CardPlayed(const foundation::PlayCardTutorialEvent&);
  void TimerShown(const foundation::TimerTutorialEvent&);
  void ScoreboardShown(const foundation::ScoreboardTutorialEvent&);
  void OnSecondInnings(const foundation::TutorialSecondInningsEvent&);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowPopup();
};

}  // namespace Tessaro::Pitchfall
