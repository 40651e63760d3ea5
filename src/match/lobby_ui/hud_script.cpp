/*
 * Shows the two players' names, avatars and turn timers during a match. HUDScript routes each
 * timer event by player id to one of two PlayerScript cards, with the id "parallel" going to the
 * first card. Setting a timer also hands the turn over, lighting one card and dimming the other.
 */
#include "match/lobby_ui/hud_script.h"

#include "engine/animation/tweens.h"
#include "foundation/theme/kit.h"
#include "match/cards/avatars.h"
#include "match/cards/resource_provide.h"
#include "match/lobby_ui/radial_timer_script.h"
#include "match/sound.h"

namespace Orvane::UI {

// Also empties the timer, so setting the same player again wipes a countdown that is showing.
void PlayerScript::SetPlayer(const Orvane::Realtime::Player& player) {
  Player = player;
  SetAvatar(player.Avatar);
  theme::SetText(Name, player.Name);
  ClearTimer();
}

void PlayerScript::SetName(const std::string& name) { theme::SetText(Name, name); }

void PlayerScript::SetAvatar(const std::string& avatar) {
  auto sprite = Tessaro::Pitchfall::LoadAvatar(avatar);
  // An avatar that can't be loaded keeps the present picture.
  if (AvatarImage && sprite) AvatarImage->sprite = sprite;
}

void PlayerScript::SetTimer(int seconds) {
  if (TimerScript) TimerScript->Setup(seconds, seconds, true);
  theme::SetText(TimerText, FormatTime(seconds));
  theme::SetColour(TimerImage, TimerTextColorOk);
}

void PlayerScript::DecrTimer(int seconds) {
  if (TimerScript) TimerScript->Refresh(seconds, false);
  theme::SetText(TimerText, FormatTime(seconds));
  // The colour turns at five: 6 still shows the normal colour, 5 the danger one. HUDScript starts
  // its tick sound at the same value.
  theme::SetColour(TimerImage, seconds > 5 ? TimerTextColorOk : TimerTextColorDanger);
}

// Without a turn indicator the timer's visibility is left alone too.
void PlayerScript::ActivateTurn(bool status) {
  if (!TurnIndicator) return;
  TurnIndicator->SetActive(status);
  theme::SetShown(Timer, status);
}

void PlayerScript::ClearTimer() { theme::SetFill(TimerImage, 0); }

// Unlike ClearTimer, this leaves the ring full and in its normal colour, and removes the texts.
void PlayerScript::Reset() {
  theme::SetText(Name, "");
  if (TimerImage) {
    TimerImage->fillAmount = 1;
    TimerImage->color = TimerTextColorOk;
  }
  theme::SetText(TimerText, "");
}

// Gives the seconds left over after whole minutes, so 42 gives "42" and 75 gives "15".
std::string PlayerScript::FormatTime(int seconds) { return std::to_string(seconds - 60 * (seconds / 60)); }

void HUDScript::JoinLoggedInPlayer(const Orvane::Realtime::Player& player) {
  if (PlayerOne) PlayerOne->SetPlayer(player);
}

void HUDScript::JoinOtherPlayer(const Orvane::Realtime::Player& player) {
  if (PlayerTwo) PlayerTwo->SetPlayer(player);
}

void HUDScript::MoveLabel(PlayerScript& card, const engine::Ref<engine::Node>& to) {
  if (!card.TimerText || !to) return;
  engine::tween::Move(card.TimerText->node(), to->WorldPosition(), 0.5f);
}

// Needs both cards, as one gains the turn while the other loses it. The timer label slides to its
// final place on the active card and back to its initial place on the other.
void HUDScript::OnTurnTimerSet(const std::string& id, int timer) {
  if (PlayerOne && PlayerTwo && (PlayerOne->Matches(id) || id == "parallel")) {
    PlayerOne->SetTimer(timer);
    PlayerOne->ActivateTurn(true);
    MoveLabel(*PlayerOne, PlayerOneFinalPosition);
    PlayerTwo->ActivateTurn(false);
    MoveLabel(*PlayerTwo, PlayerTwoInitialPosition);
  }
  if (PlayerOne && PlayerTwo && PlayerTwo->Matches(id)) {
    PlayerTwo->SetTimer(timer);
    PlayerTwo->ActivateTurn(true);
    MoveLabel(*PlayerTwo, PlayerTwoFinalPosition);
    PlayerOne->ActivateTurn(false);
    MoveLabel(*PlayerOne, PlayerOneInitialPosition);
  }
}

void HUDScript::OnTurnTimerDecr(const std::string& id, int timer) {
  if (timer <= 5) Tessaro::Pitchfall::sound::PlayOneShot("Tick_02");
  if (PlayerOne && (PlayerOne->Matches(id) || id == "parallel")) PlayerOne->DecrTimer(timer);
  if (PlayerTwo && PlayerTwo->Matches(id)) PlayerTwo->DecrTimer(timer);
}

void HUDScript::OnTurnTimerClear(const std::string& id) {
  if (PlayerOne && (PlayerOne->Matches(id) || id == "parallel")) PlayerOne->ClearTimer();
  if (PlayerTwo && PlayerTwo->Matches(id)) PlayerTwo->ClearTimer();
}

void HUDScript::ClearTimers() {
  if (PlayerOne) PlayerOne->ClearTimer();
  if (PlayerTwo) PlayerTwo->ClearTimer();
}

void HUDScript::Reset() {
  if (PlayerOne) PlayerOne->Reset();
  if (PlayerTwo) PlayerTwo->Reset();
}

}  // namespace Orvane::UI
