#pragma once
// The match's final screen. Three seconds after the server's match result it slides in and shows both
// players with avatars and scores, the winner, a draw, each side's coin reward and, for quick matches, the
// rewards box; it leaves the game's channels after a played match and offers the way back to the hub. During
// the match it keeps the cards and outcome of the latest ball and the outcome sentence.
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "foundation/events/game_events.h"
#include "match/model/pitchfall_records.h"
#include "platform/realtime/game_state.h"
#include "platform/realtime/server_settings.h"

namespace foundation {
class GameStartTweenHandler;
class UiSpriteAnimation;
struct MatchMakingConfig;
}  // namespace foundation
namespace Orvane::UI {
class HUDScript;
}

namespace Tessaro::Pitchfall {

class CardItemScript;
class LoadingPanelUIManager;

class GameOverResultPanelScript : public engine::Component {
 public:
  template <class T>
  using Ref = engine::Ref<T>;
  using Text = engine::ui::Text;

  Ref<Text> PlayerOne;
  Ref<engine::ui::Image> PlayerOneImage;
  Ref<Text> PlayerOneResult, PlayerOneScore;
  Ref<engine::Node> PlayerOneWinnerGlow;
  Ref<Text> PlayerOneLeftTxt;
  Ref<Text> PlayerTwo;
  Ref<engine::ui::Image> PlayerTwoImage;
  Ref<Text> PlayerTwoResult, PlayerTwoScore;
  Ref<engine::Node> PlayerTwoWinnerGlow;
  Ref<Text> PlayerTwoLeftTxt;
  Ref<Text> TieText;
  Ref<engine::Node> TieImage;
  Ref<engine::Node> IsPlayerWin, IsOpponentWin;
  Ref<Text> winlossText;
  Ref<Text> player1Coins, player2Coins;
  int player1Amount = 0, player2Amount = 0;
  Ref<foundation::UiSpriteAnimation> player1Anim, player2Anim, CoinDecrementAnim;
  Ref<Text> TotalAmount;
  bool tt = false;
  Ref<engine::Node> RewardsPanel;
  Ref<Text> coinsAmount, starsAmount;
  Ref<CardItemScript> leftCard, rightCard;
  Ref<Text> outcomeText;
  Ref<engine::Node> ScoreCardButton;
  Ref<foundation::GameStartTweenHandler> gameStartTweenHandler;
  Ref<engine::Node> thisTransform;
  Ref<Orvane::UI::HUDScript> hudScript;
  std::shared_ptr<Orvane::GameConfigSettings> gameConfigSettings;
  std::shared_ptr<foundation::MatchMakingConfig> MatchMakingConfig;
  Ref<engine::ui::Button> addFriendButton;
  Ref<engine::Node> FriendRequestSentMessage;
  Ref<LoadingPanelUIManager> LoadingPanel;
  float delay = 3;

  void Results(const Orvane::Realtime::PVPResult& result);
  void DisplayBestOutcome(const ShowdownResult& result);
  void HandleRemainingScore(const foundation::SendRemainingScoreEvent& e);
  void Play_Btn(const std::string& scenename);
  void ShowScoreCard();
  void SendFriendRequest();
  void CoinsAnim();
  void OnGamePhase();
  void OnPlayerLeave(const std::string& playerID, int position);

  // The last result shown, for the screens' tests.
  const Orvane::Realtime::PVPResult& Shown() const { return result_; }
  bool HasResult() const { return hasResult_; }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Routine ResultRoutine(Orvane::Realtime::PVPResult result);
  engine::Routine HideFriendRequestMessage();
  void CoinRewards(const Orvane::Realtime::PVPResult& result);
  void PlayerDisplay();
  void ResultDisplay(const Orvane::Realtime::PVPResult& result);
  void ResultDisplayBySeat(const Orvane::Realtime::PVPResult& result);
  // A match that ended because a player left: who left, the runs so far and what the server paid.
  void Walkover(const Orvane::Realtime::PVPResult& result);
  void WalkoverRewards(const Orvane::Realtime::PVPResult& result);
  void WinLossAnalytics(bool won);
  void QuickMatchRewards(const Orvane::Realtime::PVPResult& result, bool won, bool tied);
  void PostScore(const std::string& score);
  std::string MatchType() const;

  Orvane::Realtime::PVPResult result_;
  bool hasResult_ = false;
  bool leaving_ = false;
  bool ballSeen_ = false;  // a ball was bowled in this match
};

}  // namespace Tessaro::Pitchfall
