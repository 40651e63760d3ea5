#pragma once
// Stands where the ball cut-scenes on the pitch will be: it answers every ball with the end signal, so that
// the panels waiting on it go on, shows the two cards and the outcome for the length of a short replay, and
// moves the hand and the score card as the cut-scene controller does. The pitch builder replaces it.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "foundation/events/game_events.h"
#include "match/gameplay/game_play_manager.h"

namespace foundation {
class GameStartTweenHandler;
}

namespace Tessaro::Pitchfall {

class CutsceneStandIn : public engine::Component, public CutsceneView {
 public:
  engine::Ref<foundation::GameStartTweenHandler> GameStartTweenHandler;
  engine::Ref<engine::Node> replay;
  engine::Ref<engine::ui::Text> cardsText, outcomeText, batterNameAndScoreText;
  float replaySeconds = 1.4f;

  void Refresh(const InningsData& data) override;
  void SetCutsceneObjects(const foundation::SetCutsceneCardsEvent& e);
  void SetupScore(const foundation::SendScoreDataEvent& e);
  void SetScoreCardSlide(const foundation::ScoreCardSlideEvent&);
  void HideUI(const foundation::HideUIEvent&);
  bool Playing() const { return playing_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Replay();
  void SlideHand(float y);
  std::string batsmanName_, scoreText_ = "0", oldscore_ = "0";
  bool playing_ = false;
  bool hitBall_ = false;
  engine::RoutineHandle replay_;
};

}  // namespace Tessaro::Pitchfall
