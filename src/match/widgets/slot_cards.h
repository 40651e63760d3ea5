#pragma once
// The played-card slots of the call panel: a played card is placed on one of three own slots or the
// opponent's, flies to its drop point, and the hand's slot numbers close the gap it leaves.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "match/model/pitchfall_records.h"
#include "platform/realtime/game_state.h"

namespace Tessaro::Pitchfall {

class CardItemScript;
class PlayerCardActionPanelScript;

class SlotCards : public engine::Component {
 public:
  std::optional<Orvane::Realtime::Player> mPlayer;
  engine::Ref<engine::Node> cardSlot1, cardSlot2, cardSlot3, opponentCardSlot;
  // Makes one played card's view.
  std::function<CardItemScript&(engine::Node&)> GameplayCard;
  engine::Ref<PlayerCardActionPanelScript> playerCardActionPanelScript;
  std::vector<engine::Ref<CardItemScript>> CardsList;
  engine::Vec3 scale = engine::Vec3::One();

  void Init(int slotcount, const engine::Ref<engine::Node>& dropPosition, const CallData& call);
  // 1 and 4 on the first own slot, 2 and 5 on the second, 3 and 6 on the third; anything else is the
  // opponent's.
  engine::Ref<engine::Node> GetSlotPosition(int slot) const;
  void MoveCard(engine::Node& card, const engine::Ref<engine::Node>& dropPosition);
  void MoveCardAndDestroy(CardItemScript& card, const engine::Ref<engine::Node>& dropPosition);
  int GetSlot(const std::string& cardName) const;
  void UpdateSlot(const std::string& cardName, const std::string& cardType);
  void UpdateSlot(const std::string& cardName);
};

}  // namespace Tessaro::Pitchfall
