#pragma once
// The current ball's calls: bowler and batsman, the two played cards' names, the played-card views in their
// slots, and the card the server played for the local player when the turn ran out.
#include <functional>
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "foundation/events/game_events.h"
#include "match/model/pitchfall_records.h"
#include "platform/realtime/game_state.h"

namespace Tessaro::Pitchfall {

class SlotCards;

class CallPanelScript : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> Bowler, Batsman, BowlerCard, BatsmanCard, Hint;
  engine::Ref<Tessaro::Pitchfall::SlotCards> slotCards;
  engine::Ref<engine::Node> PlayerDropPos, OpponentDropPos;
  bool isBowling = false;
  bool playedCard = false;

  void Refresh(const InningsData& innings);
  void Refresh(const CallData& call);
  void Reset();
  void CardPlayed(const foundation::PlayedCardEvent&) { playedCard = true; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace Tessaro::Pitchfall
