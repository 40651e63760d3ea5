#pragma once
// The three toss panels: who called heads and tails, the outcome and whose choice is awaited, and which side
// chose to bat or to bowl first. They only display what the toss entity says; the calls are sent from the
// action groups of the player action panel.
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "match/model/pitchfall_records.h"

namespace Tessaro::Pitchfall {

class TossPanelScript : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> Hint, PlayerOne, TossCallOne, PlayerTwo, TossCallTwo;
  void Refresh(const TossData& data);
};

class TossResultPanelScript : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> Hint, Result, Winner;
  void Refresh(const TossData& data);
};

class TossChoicePanelScript : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> PlayerName;
  engine::Ref<engine::Node> BattingSelected, BowlingSelected;
  engine::Ref<engine::ui::Text> bottomText;
  engine::Ref<engine::Node> BattingSelected_Bottom, BowlingSelected_Bottom;
  void Refresh(const TossData& data);
};

}  // namespace Tessaro::Pitchfall
