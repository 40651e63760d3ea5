#pragma once
// The two-player header of a match: avatar, name and a radial turn timer per player, driven by the realtime
// turn-timer events. PlayerOne is the local player, PlayerTwo the opponent.
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/realtime/game_state.h"

namespace Orvane::UI {

class RadialTimerScript;

class PlayerScript : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> Name;
  engine::Ref<engine::Node> Timer;
  engine::Ref<engine::ui::Image> TimerImage;
  engine::Ref<engine::ui::Text> TimerText;
  engine::Ref<engine::ui::Text> PlayerScore;
  engine::Ref<engine::ui::Image> AvatarImage;
  engine::Ref<engine::Node> TurnIndicator;
  engine::Color TimerTextColorOk{0.12f, 0.64f, 0.39f, 1}, TimerTextColorDanger{0.9f, 0.28f, 0.3f, 1};
  engine::Ref<RadialTimerScript> TimerScript;
  std::optional<Orvane::Realtime::Player> Player;

  void SetPlayer(const Orvane::Realtime::Player& player);
  void SetName(const std::string& name);
  void SetAvatar(const std::string& avatar);
  void SetTimer(int seconds);
  void DecrTimer(int seconds);
  void ActivateTurn(bool status);
  void ClearTimer();
  void Reset();
  static std::string FormatTime(int seconds);
  // Whether this card shows the player with that id.
  bool Matches(const std::string& id) const { return Player && Player->Id == id; }
};

// The player a HUD card shows, or nullptr.
inline const Orvane::Realtime::Player* PlayerOf(const engine::Ref<PlayerScript>& card) {
  if (!card) return nullptr;
  const std::optional<Orvane::Realtime::Player>& player = card->Player;
  return player ? &*player : nullptr;
}

class HUDScript : public engine::Component {
 public:
  engine::Ref<PlayerScript> PlayerOne, PlayerTwo;
  // Where the timer labels move between.
  engine::Ref<engine::Node> PlayerOneInitialPosition, PlayerOneFinalPosition, PlayerTwoInitialPosition,
      PlayerTwoFinalPosition;

  void JoinLoggedInPlayer(const Orvane::Realtime::Player& player);
  void JoinOtherPlayer(const Orvane::Realtime::Player& player);
  // `id` is a player id or "parallel", a timer both players run at once; it shows on the local card.
  void OnTurnTimerSet(const std::string& id, int timer);
  void OnTurnTimerDecr(const std::string& id, int timer);
  void OnTurnTimerClear(const std::string& id);
  void ClearTimers();
  void Reset();

 private:
  void MoveLabel(PlayerScript& card, const engine::Ref<engine::Node>& to);
};

}  // namespace Orvane::UI
