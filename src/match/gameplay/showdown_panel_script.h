#pragma once
// A ball's resolution: its runs or "Out", a result badge, the two card names, bowler and batsman. It starts
// the ball's cut-scene, and when that ends plays the outcome sound, pops the badge and sends the two
// played-card views off the table.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/game_events.h"
#include "match/model/pitchfall_records.h"

namespace Tessaro::Pitchfall {

class SlotCards;

class ShowdownPanelScript : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> Bowler, Batsman, Runs, BowlerCard, BatCard;
  engine::Ref<engine::Node> GameplayCard, PlayerDropPos, OpponentDropPos;
  engine::Ref<Tessaro::Pitchfall::SlotCards> slotCards;
  engine::Ref<engine::Node> m_ballResultRect;
  engine::Ref<engine::ui::Image> m_ballResultImage;
  engine::Ref<engine::Node> PlayerDestroyPos, OpponentDestroyPos;
  bool isBowling = false;

  void Refresh(const InningsData& data);
  void Refresh(const ShowdownResult& showdownResult);
  void OnCutseneEnd(const foundation::OnCutsceneEndEvent&);
  // Loads the badge of every outcome a ball can have, before the match: none is drawn afresh as a ball
  // starts, and the panel holds them until it goes.
  void Prepare();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::vector<engine::SpritePtr> badges_;
};

}  // namespace Tessaro::Pitchfall
