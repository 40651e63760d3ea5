#pragma once
// The two seat cards around the board (name, avatar, a turn countdown with a draining ring, the score),
// driven by the realtime manager's timer, score, turn-phase and result events; and two small widgets of the
// scene: a bar that drains over a set time and a spinner. The server sends every value; nothing counts here.
#include <array>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/ui.h"
#include "platform/realtime/messages.h"

namespace TicTacToe {

class PlayerScript final : public engine::Component {
 public:
  // A turn's length: the ring is full at this many seconds.
  static constexpr int kTurnSeconds = 15;

  engine::Ref<engine::ui::Text> Name;
  engine::Ref<engine::Node> Timer;
  engine::Ref<engine::ui::Image> TimerImage;
  engine::Ref<engine::ui::Text> TimerText;
  engine::Ref<engine::ui::Text> PlayerScore;
  engine::Ref<engine::ui::Image> AvatarImage;
  engine::Ref<engine::Node> TurnIndicator;
  engine::Color ColorGreen{31 / 255.f, 164 / 255.f, 99 / 255.f, 1};
  engine::Color ColorRed{229 / 255.f, 72 / 255.f, 77 / 255.f, 1};

  void SetTimer(int t);
  // Below 6 s the ring turns red; at 1 s or less the board closes to taps.
  void DecrTimer(int t);
  void ClearTimer();
  void SetName(const std::string& name);
  void SetAvatar(const std::string& avatar);
  void ResetPlayerInfo();
  void ActivateTurn(bool) {}
  // "mm:ss".
  static std::string FormatTime(int t);
};

class HUDScript final : public engine::Component {
 public:
  static inline engine::Ref<HUDScript> Instance;

  engine::Ref<PlayerScript> PlayerOne, PlayerTwo;
  bool Is_Left = false;
  engine::Ref<engine::ui::Text> PlayerOneScore, PlayerTwoScore;
  // Players[0] is always the local player's card once the seats are known.
  std::array<engine::Ref<PlayerScript>, 2> Players;
  int PlayerLeft_Pos = 0;   // the card of seat 0
  int PlayerRight_Pos = 1;  // the card of seat 1
  bool isSyncPhase = false;

  void OnTurnTimerSet(const Orvane::Realtime::TimerSetEventBody& body);
  void OnTurnTimerDecr(const Orvane::Realtime::TimerDecrEventBody& body);
  void OnTurnTimerClear(const std::string& id);
  void OnTurnPhase(const Orvane::Realtime::TurnPhaseEventBody& body) { isSyncPhase = body.To == "sync"; }
  void OnScoresSet(const Orvane::Realtime::ScoresBody& body);
  void OnScoreIncr(const Orvane::Realtime::ScoreChangeBody& body);
  void Results(const Orvane::Realtime::PVPResult& result);
  // Fills both cards from the game model's players by seat.
  void SetPlayerInfo();
  void ResetPlayerData();

  // The card of a seat: seat 0 left, seat 1 right, none for other seats or unknown players.
  PlayerScript* CardOfSeat(int seat) const;
  PlayerScript* CardOfPlayer(const std::string& playerId, bool otherSeatsRight = false) const;

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
};

// The line over the board saying whose turn it is, read from the game model each frame.
class TurnStatusScript final : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> Status;
  // The room's code, for a friend to come back with.
  engine::Ref<engine::ui::Text> Room;
  // What the line says for the model as it stands.
  static std::string Describe();

 protected:
  void OnUpdate() override;
};

class TimerScript final : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> TimerBar;
  float Timer = 0;
  float TimeLeft = 0;
  void SetTimer(int t) { Timer = static_cast<float>(t); }

 protected:
  void OnUpdate() override;
};

class LoaderScript final : public engine::Component {
 public:
  engine::Ref<engine::Node> rectComponent;
  float rotateSpeed = 200;

 protected:
  void OnStart() override { rectComponent = &node(); }
  void OnUpdate() override;
};

}  // namespace TicTacToe
