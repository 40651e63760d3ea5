#pragma once
// The end-of-match banner (won, lost, opponent left, draw) that slides in one second after the result.
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace foundation {
class GameStartTweenHandler;
}

namespace Orvane::UI {

enum class GameOverStatus : int { YouWon = 0, OpponentWon = 1, OpponentLeft = 2, Tie = 3 };

class GameOverStatusPanel : public engine::Component {
 public:
  GameOverStatus status = GameOverStatus::YouWon;
  engine::Ref<engine::ui::Image> MatchResultBackground, MatchResultBanner, MatchResultIcon;
  engine::Ref<foundation::GameStartTweenHandler> gameStartTweenHandler;
  engine::Ref<engine::Node> MatchResultPanel;
  engine::Ref<engine::Node> GameOverPanel;
  // The banner's words, drawn over its art.
  engine::Ref<engine::ui::Text> MatchResultTitle;

  // Hides the match's hand at once and shows the banner a second later.
  void SetStatus(GameOverStatus Status);
  void StatusDelay();
};

}  // namespace Orvane::UI
