/*
 * Turns a settled ball into labels, a badge and the closing animation. The innings form of Refresh
 * sets the names and isBowling; the result form fills the score and card names, then triggers the
 * cut-scene event. OnCutseneEnd takes the outcome back from the Runs label and the card directions
 * from isBowling, so both Refresh forms need to have run before it.
 */
#include "match/gameplay/showdown_panel_script.h"

#include "engine/animation/tweens.h"
#include "foundation/theme/kit.h"
#include "foundation/utils/utils.h"
#include "match/cards/resource_provide.h"
#include "match/deck/card_item_script.h"
#include "match/match_players.h"
#include "match/sound.h"
#include "match/widgets/slot_cards.h"

namespace Tessaro::Pitchfall {

using foundation::EventManager;
using foundation::Utils;

void ShowdownPanelScript::OnCreate() {
  EventManager::Instance().AddListener(*this, &ShowdownPanelScript::OnCutseneEnd);
}

void ShowdownPanelScript::OnDestroy() {
  EventManager::Instance().RemoveListener(*this, &ShowdownPanelScript::OnCutseneEnd);
}

void ShowdownPanelScript::Refresh(const InningsData& data) {
  theme::SetText(Bowler, PlayerName(data.bowler_id));
  theme::SetText(Batsman, PlayerName(data.batsman_id));
  auto local = LocalPlayer();
  // Stays false for a viewer who is not the bowler, and also when the local player or the bowler
  // cannot be found.
  isBowling = local && FindPlayer(data.bowler_id) && local->Id == data.bowler_id;
}

void ShowdownPanelScript::Refresh(const ShowdownResult& r) {
  int runs = r.Data.result.runs, wickets = r.Data.result.wickets;
  std::string outcome, roundOutcome, badge;
  if (r.Data.result.result == "out") {
    theme::SetText(Runs, "Out");
    badge = "OUT";
    outcome = roundOutcome = "Out";
  } else {
    theme::SetText(Runs, std::to_string(runs) + "/" + std::to_string(wickets));
    badge = std::to_string(runs);
    // outcome carries the innings total and roundOutcome this ball alone: a 4 that brings the
    // innings to 27 sends "27" and "4".
    outcome = std::to_string(r.Data.innings.runs);
    roundOutcome = std::to_string(runs);
  }
  // A badge that fails to load leaves the previous sprite in place.
  if (m_ballResultImage)
    if (auto sprite = ResourceProvide::LoadSprite("ScoreTitle/" + badge)) m_ballResultImage->sprite = sprite;
  std::string bat, bowl;
  for (const auto& card : r.Data.cards) {
    if (card.card.type == "bowl") {
      bowl = Utils::ToTitleCase(card.card.name);
      theme::SetText(BowlerCard, bowl);
    } else if (card.card.type == "bat") {
      bat = Utils::ToTitleCase(card.card.name);
      theme::SetText(BatCard, bat);
    }
  }
  EventManager::Instance().TriggerEvent(
      foundation::SetCutsceneCardsEvent(bat, bowl, outcome, roundOutcome, true));
}

void ShowdownPanelScript::Prepare() {
  // Makes repeated calls cheap once at least one badge has loaded.
  if (!badges_.empty()) return;
  for (const char* badge : {"OUT", "0", "1", "2", "3", "4", "6"})
    if (auto sprite = ResourceProvide::LoadSprite(std::string("ScoreTitle/") + badge))
      badges_.push_back(sprite);
}

void ShowdownPanelScript::OnCutseneEnd(const foundation::OnCutsceneEndEvent&) {
  // The sound depends on the label's wording, so a new text format in Refresh must keep "Out" and
  // the digits findable.
  std::string shown = theme::TextOf(Runs);
  if (shown.find('4') != std::string::npos || shown.find('6') != std::string::npos) {
    sound::PlayOneShot("win and six");
  } else if (shown.find("Out") != std::string::npos) {
    sound::PlayOneShot("out1");
  }
  if (m_ballResultRect) {
    engine::Ref<engine::Node> badge = m_ballResultRect;
    engine::tween::Scale(*m_ballResultRect, 4.f, 0.2f).OnComplete([badge] {
      if (badge) engine::tween::Scale(*badge, 0.f, 0.1f).SetDelay(0.3f);
    });
  }
  if (!slotCards) return;
  // Iterates over a copy, so changes to CardsList during the loop cannot disturb it.
  auto cards = slotCards->CardsList;
  for (auto& card : cards) {
    if (!card) continue;
    std::string type = theme::TextOf(card->Type);
    bool bowlingCard = type == "Bowling";
    if (type != "Bowling" && type != "Batting") continue;
    // Equal flags mean the viewer's own card: with isBowling false, a "Batting" card gives false
    // == false and goes to PlayerDestroyPos.
    bool own = bowlingCard == isBowling;
    slotCards->MoveCardAndDestroy(*card, own ? PlayerDestroyPos : OpponentDestroyPos);
  }
}

}  // namespace Tessaro::Pitchfall
