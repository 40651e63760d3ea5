/*
 * Shows the calls of a ball and notices when the local player's card was not played by hand. The
 * innings must be refreshed before the calls, since it decides which side is the player's own. A
 * PlayedCardEvent raises a flag, and an own call that finds it down is announced as an automatic
 * play.
 */
#include "match/gameplay/call_panel_script.h"

#include "foundation/theme/kit.h"
#include "match/match_players.h"
#include "match/widgets/slot_cards.h"

namespace Tessaro::Pitchfall {

using foundation::EventManager;

void CallPanelScript::OnCreate() {
  EventManager::Instance().AddListener(*this, &CallPanelScript::CardPlayed);
}

void CallPanelScript::OnDestroy() {
  EventManager::Instance().RemoveListener(*this, &CallPanelScript::CardPlayed);
}

void CallPanelScript::Refresh(const InningsData& innings) {
  theme::SetText(Bowler, "Bowler : " + PlayerName(innings.bowler_id));
  theme::SetText(Batsman, "Batsman : " + PlayerName(innings.batsman_id));
  auto local = LocalPlayer();
  // Stays false when the local player or the bowler is unknown, so batting is the default side.
  isBowling = local && FindPlayer(innings.bowler_id) && local->Id == innings.bowler_id;
}

void CallPanelScript::Refresh(const CallData& call) {
  if (call.name.empty() || call.id.empty() || call.type.empty()) return;
  if (call.IsBowlingCard()) theme::SetText(BowlerCard, call.name);
  if (call.IsBattingCard()) theme::SetText(BatsmanCard, call.name);
  bool own = (call.IsBowlingCard() && isBowling) || (call.IsBattingCard() && !isBowling);
  if (slotCards) {
    if (own) {
      int slot = slotCards->GetSlot(call.name);
      slotCards->Init(slot, PlayerDropPos, call);
      slotCards->UpdateSlot(call.name, call.type);
    } else {
      slotCards->Init(0, OpponentDropPos, call);
    }
  }
  // Both events carry the card's name, the general one first and then the automatic one.
  if (own && !playedCard) {
    foundation::CardPlayedEvent played;
    played.CardName = call.name;
    EventManager::Instance().TriggerEvent(played);
    EventManager::Instance().TriggerEvent(foundation::AutoPlayedCardEvent(call.name));
  }
  playedCard = false;
}

void CallPanelScript::Reset() {
  theme::SetText(BowlerCard, "");
  theme::SetText(BatsmanCard, "");
}

}  // namespace Tessaro::Pitchfall
