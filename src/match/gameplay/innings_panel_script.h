#pragma once
// The scoreboard strip of the match screen: bowler and batsman, the innings' score and overs, a dot per
// ball of the over, the over strings of both innings, the innings title and, in the second innings, the
// chase. After each ball's cut-scene it words the match outcome for the result panel.
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "foundation/events/game_events.h"
#include "match/model/pitchfall_records.h"

namespace Tessaro::Pitchfall {

class TutorialUIScript;

class InningsPanelScript : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> Bowler, Batsman, Runs, Overs, Overs1, Overs2, inningsText, targetScoreText;
  engine::Ref<engine::Node> secondInningsTarget;
  std::vector<engine::Ref<engine::ui::Text>> OverBalls;  // ball 1 to ball 6
  engine::Ref<Tessaro::Pitchfall::TutorialUIScript> TutorialUIScript;

  std::optional<ShowdownResult> result;
  std::string resultOutput;
  std::string r_Runs, o_Overs;
  int targetScore = 0;
  std::string playerName, opponentName;
  bool onceplayed = false, tryonce = false;

  void Refresh(const InningsData& innings);
  void Refresh(const std::vector<ShowdownResult>& results);
  void Reset();
  void OnCutsceneEnd(const foundation::OnCutsceneEndEvent&);

  // The chase sentence for the batting ("bat") or bowling ("bowl") side.
  std::string ChaseText(const std::string& side, int remainingRuns, int remainingBalls) const;
  // The match outcome after a ball of the second innings; empty while undecided, on a tie and in the first
  // innings.
  std::string Outcome(const std::string& side, const InningsData& innings, bool wicket) const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Routine SecondInningsSetup(InningsData innings);
  void ShowScore(bool localBats);
  void TakeNames();
  int Target(const InningsData& innings) const;

  std::string firstOver_;    // the first innings' over string, kept for the chase
  bool chaseShown_ = false;  // the strip was cleared for the chase
};

// One scorecard row of the innings break.
class ScoreCardItem : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> m_batCardText, m_bowlCardText, m_runsText;
  void SetView(const std::string& batCard, const std::string& bowlCard, const std::string& runs,
               engine::Node& parent);
};

}  // namespace Tessaro::Pitchfall
