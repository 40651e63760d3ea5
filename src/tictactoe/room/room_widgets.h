#pragma once
// Small self-subscribing widgets that show the state of the room around the board: the countdown between
// games with the opponent-left notice, the phase countdown while a player is awaited, the room landing
// panel of the older lobby, the room-code copy and share button, and the holder of the board view. None of
// them changes the lobby's state; they share the board controller's room fields.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/ui.h"
#include "foundation/effects/ui_effects.h"
#include "platform/realtime/messages.h"

namespace TicTacToe {

class GridScript;

// A phase countdown of ten seconds fills a ring.
inline constexpr float kPhaseRingSeconds = 10;

class BetweenGames final : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> TimerFillImage;
  engine::Ref<engine::ui::Text> timerText;
  engine::Ref<engine::Node> OpponentLeftPanel;
  engine::Ref<engine::ui::Text> RoomCodeText;

  void OnPhaseTimerDecr(const Orvane::Realtime::TimerDecrEventBody& body);
  // A countdown shows its first value as soon as it is set, not a second later.
  void OnPhaseTimerSet(const Orvane::Realtime::TimerSetEventBody& body);
  void OnPlayerLeave(const std::string& id, std::int16_t seat);
  void CheckOpponentLeft();
  // A new game clears the notice.
  void OnGamePhase();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void ShowTime(int seconds);
  int decrHandler_ = 0, setHandler_ = 0, leaveHandler_ = 0, phaseHandler_ = 0, idleHandler_ = 0;
};

class GameJoiningStatus final : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> Status;
  engine::Ref<engine::ui::Image> TimerImage;
  engine::Ref<engine::ui::Text> TimerText;

  void OnSetPhaseTimer(const Orvane::Realtime::TimerSetEventBody& body);
  void OnDecrPhaseTimer(const Orvane::Realtime::TimerDecrEventBody& body);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  int setHandler_ = 0, decrHandler_ = 0;
};

class GameLandingPanelScript final : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> Status;
  engine::Ref<engine::Node> TimerImageParent;
  engine::Ref<engine::ui::Image> TimerImage;
  engine::Ref<engine::ui::Text> TimerText;
  engine::Ref<engine::ui::Text> PlayerOne;
  engine::Ref<engine::ui::Image> PlayerOneImage;
  engine::Ref<engine::ui::Text> PlayerTwo;
  engine::Ref<engine::ui::Image> PlayerTwoImage;
  engine::Ref<engine::ui::Text> FindingOppText, RoomName, RoomNameDescription;
  engine::Ref<engine::Node> ShareBtn;
  engine::Ref<engine::ui::Text> Player01LeftText, Player02LeftText;
  engine::Ref<engine::Node> PlayerTwoAnim;
  bool ShowTimer = false;
  std::string roomCode;
  engine::Ref<foundation::UiSpriteAnimation> player1CoinAnim, player2CoinAnim, CoinIncrementAnim;
  engine::Ref<engine::ui::Text> Player1Amount, Player2Amount, TotalAmount;
  // The entry fee of the room, which the older lobby keeps.
  int GameJoinFee = 0;

  void OnGamePhase();
  void OnPlayerLeave(const std::string& id, std::int16_t seat);
  void Refresh();
  void SetPhaseTimer(const std::string& id, std::int16_t timer);
  void DecrPhaseTimer(const std::string& id, std::int16_t timer);
  void CoinsAnim();
  void EnableCoinEffect() {}
  void OnMatchMaking(const Orvane::Realtime::MatchMakingReply& reply);
  void CopyRoomCode();

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void MatchFound();
  void ShowPlayerImage(const engine::Ref<engine::ui::Image>& image, const std::string& avatar);
  int leaveHandler_ = 0, phaseHandler_ = 0;
};

// The room-code button: disabled until a match names the room, then shares the code.
class Copy final : public engine::Component {
 public:
  static constexpr const char* kShareSubject = "Orvane Games";
  static constexpr float kPopupSeconds = 1;

  engine::Ref<engine::ui::Image> myImage;
  engine::Ref<engine::ui::Button> myButton;
  engine::Ref<engine::Node> myChildImage;
  std::string roomId;

  void OnMatchMaking(const Orvane::Realtime::MatchMakingReply& reply);
  void CopyRoomCode();
  void ShareRoomCode();
  // How many times the share sheet opened.
  int Shares() const { return shares_; }

 protected:
  // Set up as soon as it exists: the match that enables it may come while its panel is still hidden.
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Routine ShareAtEndOfFrame();
  int matchHandler_ = 0;
  bool shareBound_ = false;
  int shares_ = 0;
  bool popupPending_ = false;
};

class GamePanelScript final : public engine::Component {
 public:
  engine::Ref<TicTacToe::GridScript> GridScript;

  void RefreshTheme(int size, int theme);
  void Refresh(bool state, engine::Node& object) {
    if (object.ActiveSelf() != state) object.SetActive(state);
  }
};

}  // namespace TicTacToe
