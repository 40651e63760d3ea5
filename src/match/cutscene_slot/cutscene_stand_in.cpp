/*
 * Runs a timed replay for a ball and announces when it is over. The cards event fills in the
 * texts, slides the hand away and starts the replay routine, which sends the end event, writes the
 * new score and slides the hand back. One member holds the score shown during the replay and
 * another the score to show after it, so the batter's line keeps the old figure until the end.
 */
#include "match/cutscene_slot/cutscene_stand_in.h"

#include "engine/animation/tweens.h"
#include "foundation/widgets/game_start_tween_handler.h"
#include "match/match_players.h"
#include "match/sound.h"
#include "match/ui_refs.h"

namespace Tessaro::Pitchfall {

using foundation::EventManager;

void CutsceneStandIn::OnEnable() {
  auto& bus = EventManager::Instance();
  bus.AddListener(*this, &CutsceneStandIn::SetupScore);
  bus.AddListener(*this, &CutsceneStandIn::SetCutsceneObjects);
  bus.AddListener(*this, &CutsceneStandIn::SetScoreCardSlide);
  bus.AddListener(*this, &CutsceneStandIn::HideUI);
}

void CutsceneStandIn::OnDisable() {
  auto& bus = EventManager::Instance();
  bus.RemoveListener(*this, &CutsceneStandIn::SetupScore);
  bus.RemoveListener(*this, &CutsceneStandIn::SetCutsceneObjects);
  bus.RemoveListener(*this, &CutsceneStandIn::SetScoreCardSlide);
  bus.RemoveListener(*this, &CutsceneStandIn::HideUI);
}

void CutsceneStandIn::Refresh(const InningsData& data) {
  batsmanName_ = PlayerName(data.batsman_id);
  scoreText_ = "0";
}

void CutsceneStandIn::SlideHand(float y) {
  if (!GameStartTweenHandler) return;
  if (engine::Node* hand = GameStartTweenHandler->GetHandContainerRect())
    GameStartTweenHandler->Slide(*hand, y, 0, foundation::SlideDirection::Y);
}

void CutsceneStandIn::SetCutsceneObjects(const foundation::SetCutsceneCardsEvent& e) {
  sound::PlayOneShot("CrowdApplause_01");
  scoreText_ = e.Outcome;
  SetText(cardsText, e.BattingCardName + "  v  " + e.BowlingCardName);
  std::string round = e.RoundOutcome;
  // An outcome of "2" becomes "2 RUNS"; "0" also takes the last branch and reads "0 RUNS".
  SetText(outcomeText, round == "Out" ? "OUT!"
                       : round == "4" ? "FOUR!"
                       : round == "6" ? "SIX!"
                       : round == "1" ? "1 RUN"
                                      : round + " RUNS");
  SetText(batterNameAndScoreText, batsmanName_ + " [" + oldscore_ + "]*");
  // For "Out" and "0" this is false, and Replay then leaves out the bat sound.
  hitBall_ = round != "Out" && round != "0";
  SlideHand(-800);
  // A replay still waiting is stopped first, since two at once would both write playing_ and hide
  // the same node.
  replay_.Stop();
  replay_ = StartRoutine(Replay());
}

engine::Routine CutsceneStandIn::Replay() {
  playing_ = true;
  Show(replay);
  if (replay) engine::tween::PunchScale(*replay, engine::Vec3{0.12f, 0.12f, 0}, 0.4f);
  if (hitBall_) sound::PlayOneShot("Bat hitting Ball sound");
  co_await engine::Seconds{replaySeconds};
  // Cleared before the end event goes out, so a listener that asks Playing() finds the replay
  // finished.
  playing_ = false;
  Hide(replay);
  sound::StopAllEffects();
  EventManager::Instance().TriggerEvent(foundation::OnCutsceneEndEvent{});
  // Read after the wait, so a SetupScore that arrives during the replay decides the score shown
  // here.
  SetText(batterNameAndScoreText, batsmanName_ + " [" + scoreText_ + "]*");
  oldscore_ = scoreText_;
  SlideHand(-351);
}

void CutsceneStandIn::SetupScore(const foundation::SendScoreDataEvent& e) {
  scoreText_ = oldscore_ = std::to_string(e.Score);
}

void CutsceneStandIn::SetScoreCardSlide(const foundation::ScoreCardSlideEvent&) {
  if (!GameStartTweenHandler) return;
  if (engine::Node* card = GameStartTweenHandler->GetScoreCardContainerRect())
    GameStartTweenHandler->Slide(*card, 1, 0, foundation::SlideDirection::Y);
}

void CutsceneStandIn::HideUI(const foundation::HideUIEvent&) { SlideHand(-800); }

}  // namespace Tessaro::Pitchfall
