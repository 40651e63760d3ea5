#pragma once
// The scoreboard screen: one column per batting innings with the batting side's name, its total and one row
// per ball (batting card, bowling card, outcome), and both players' names and avatars.
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/game_events.h"
#include "match/model/pitchfall_records.h"

namespace Orvane::UI {
class HUDScript;
}

namespace Tessaro::Pitchfall {

class ScoreCardItem;

class InningsBreakScript : public engine::Component {
 public:
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  engine::Ref<engine::ui::Text> playerName;
  engine::Ref<engine::ui::Image> playerIcon;
  engine::Ref<engine::ui::Text> firstBatInningsName, firstBatInningsTotalScore;
  engine::Ref<engine::Node> firstBatInningsContainer;
  engine::Ref<engine::ui::Text> opponentName;
  engine::Ref<engine::ui::Image> opponentIcon;
  engine::Ref<engine::ui::Text> secondBatInningsName, secondBatInningsTotalScore;
  engine::Ref<engine::Node> secondBatInningsContainer;
  engine::Ref<Orvane::UI::HUDScript> hudScript;
  std::function<ScoreCardItem&(engine::Node&)> EachBallScore;
  engine::Ref<engine::Node> CloseBtn, InningsBreakText;
  std::vector<engine::Ref<ScoreCardItem>> items;
  std::vector<ShowdownResult> showdownResults;

  void SlideEvent(const foundation::ScoreBoardCardSlideEvent&);
  void Show();
  void Hide();
  bool Showing() const;
  void InitInfo();
  // Rows for one innings' balls; a ball with fewer than two cards shows the names it has.
  void Setup(const std::vector<ShowdownResult>& results);
  void Refresh(const InningsData& data);
  const std::vector<ShowdownResult>& GetShowDownResults() const { return showdownResults; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The back key's handler while the scorecard is open over the result.
  int backHandler_ = 0;
};

}  // namespace Tessaro::Pitchfall
