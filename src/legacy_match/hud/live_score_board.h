#pragma once
// The legacy HUD's score strip (both names, who bats, a text per ball, each side's total and the target
// line) and its turn timers, which slide in beside the side to move, count down and report when time is up.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine::ui {
class Text;
class Image;
}  // namespace engine::ui

namespace com::tessarogames::gamemodels {
struct ChallengeInfo;
}

namespace com::tessarogames::game::v2 {

class MatchInfo;

class LiveScoreBoard : public engine::Component {
 public:
  std::vector<engine::Ref<engine::ui::Text>> m_scoreTexts;  // one per ball of the over
  engine::Ref<engine::ui::Text> m_wicketsInHandText;
  engine::Ref<engine::ui::Text> m_wicketsInHandText2;
  engine::Ref<engine::ui::Text> m_playerNameText;
  engine::Ref<engine::ui::Text> m_OpponentNameText;
  engine::Ref<engine::ui::Text> m_secondInningsTargetText;
  engine::Ref<engine::ui::Image> m_playercurrentInningsJob;
  engine::Ref<engine::ui::Image> m_opponentCurrentInningsJob;
  engine::Ref<engine::Node> m_secondInningsTargetBG;

  std::string playerID;
  std::string batterID;
  std::string targetText;

  void Initialize(const std::string& playerName, const std::string& opponentName, const std::string& playerId,
                  const std::string& batterId, bool isFirstInnings);
  // The target line.
  void Initialize(int balls, int target, const std::string& batter);
  // One ball; `ballIndex` counts from 1.
  void SetScoreBoard(int run, int ballIndex, int totalScore, gamemodels::ChallengeInfo& challengeInfo,
                     const MatchInfo& matchInfo);
  void SetScoreBoard(int run, int ballIndex, int totalScore, int remainingRuns, int remainingBalls,
                     const std::string& batter, gamemodels::ChallengeInfo& challengeInfo,
                     const MatchInfo& matchInfo);
  void Clear();
  void Clear(bool isFirstInnings);

 private:
  void WriteBall(int run, int ballIndex);
  void WicketFlags(int run, const MatchInfo& matchInfo, int& batting, int& bowling) const;
};

class TurnTimerView : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> m_fillImage;
  engine::Ref<engine::ui::Image> m_timeoutImage;
  engine::Ref<engine::Node> m_moveTargetRect;
  engine::Ref<engine::ui::Text> m_timerText;

  // Slides in and counts (`turn`), or slides out.
  void Show(bool turn, float timeInterval, std::function<void(bool)> onComplete = {});
  int GetTimerLeft() const { return value; }
  void SetView() {}
  static void SwapSprites(TurnTimerView& view1, TurnTimerView& view2);

  bool Counting() const { return myTurn; }
  float TimeLeft() const { return m_timeIntervalCount; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  std::function<void(bool)> m_TurnCompleteTimer;
  int value = 0;
  float m_timeIntervalCount = 0;
  float fillcount = 0;
  engine::Vec2 m_initPosition;
  bool myTurn = false;
  bool Isvalid = false;
};

}  // namespace com::tessarogames::game::v2
