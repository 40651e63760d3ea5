/*
 * Shows the realtime manager's turn timers, scores and results on the two seat cards. An event
 * names a player id, which the game model's seating turns into a seat and the HUD's position
 * fields turn into a card index; the card then updates its own widgets. Names and avatars don't
 * arrive this way: SetPlayerInfo pulls them from the model when called. The turn line reads the
 * model every frame and subscribes to nothing.
 */
#include "tictactoe/hud/hud_script.h"

#include <fmt/format.h>
#include "foundation/theme/kit.h"

#include "foundation/theme/theme.h"
#include "tictactoe/board/game_play_manager.h"
#include "tictactoe/chat/chat_and_emoji_panel_script.h"
#include "tictactoe/game_manager.h"
#include "tictactoe/sound.h"

namespace TicTacToe {

namespace {}  // namespace

// --- PlayerScript
// -------------------------------------------------------------------------------------------

std::string PlayerScript::FormatTime(int t) {
  // Rounds down for negative values too, so the seconds stay within 0 to 59: 75 gives 1 and 15,
  // "01:15"; -5 gives -1 and 55.
  int minutes = t >= 0 ? t / 60 : -((-t + 59) / 60);
  return fmt::format("{:02}:{:02}", minutes, t - 60 * minutes);
}

void PlayerScript::SetTimer(int t) {
  theme::SetText(TimerText, FormatTime(t));
  theme::SetColour(TimerImage, ColorGreen);
}

// The cast comes before the division, since integer division would give 0 for all values below
// kTurnSeconds. With t = 12 the ring is 0.8 full.
void PlayerScript::DecrTimer(int t) {
  theme::SetFill(TimerImage, static_cast<float>(t) / kTurnSeconds);
  theme::SetText(TimerText, FormatTime(t));
  if (t < 6) {
    theme::SetColour(TimerImage, ColorRed);
    // Closes the board whichever seat's card is counting down; nothing in this class opens it
    // again.
    if (t <= 1)
      if (auto controller = GamePlayManager::Instance) controller->CheckInputAvailability(false);
  } else if (TimerImage) {
    TimerImage->color = ColorGreen;
  }
}

void PlayerScript::ClearTimer() { theme::SetFill(TimerImage, 0); }

void PlayerScript::SetName(const std::string& name) { theme::SetText(Name, name); }

void PlayerScript::SetAvatar(const std::string& avatar) {
  if (!AvatarImage) return;
  // When no sprite is found the card keeps the picture it already has.
  if (auto sprite = theme::AvatarSprite(AvatarImage->node(), avatar)) AvatarImage->sprite = sprite;
}

void PlayerScript::ResetPlayerInfo() {
  theme::SetText(Name, "");
  if (TimerImage) {
    TimerImage->fillAmount = 1;
    TimerImage->color = ColorGreen;
  }
  theme::SetText(TimerText, FormatTime(kTurnSeconds));
}

// --- HUDScript
// ----------------------------------------------------------------------------------------------

void HUDScript::OnEnable() {
  // The first HUD enabled keeps the slot, and OnDestroy empties it only if this HUD holds it.
  if (!Instance) Instance = this;
}

void HUDScript::OnStart() {
  auto manager = GameManager::Instance;
  // Without a manager at this point no handler is added, and nothing here tries again later.
  if (!manager) return;
  manager->OnTurnTimerClear.Add(*this, [this](const std::string& id) { OnTurnTimerClear(id); });
  manager->OnTurnTimerSet.Add(*this,
                              [this](const Orvane::Realtime::TimerSetEventBody& b) { OnTurnTimerSet(b); });
  manager->OnTurnTimerDecr.Add(*this,
                               [this](const Orvane::Realtime::TimerDecrEventBody& b) { OnTurnTimerDecr(b); });
  manager->OnScoresSet.Add(*this, [this](const Orvane::Realtime::ScoresBody& b) { OnScoresSet(b); });
  manager->OnScoreIncr.Add(*this, [this](const Orvane::Realtime::ScoreChangeBody& b) { OnScoreIncr(b); });
  manager->OnTurnPhase.Add(*this, [this](const Orvane::Realtime::TurnPhaseEventBody& b) { OnTurnPhase(b); });
  manager->OnResult.Add(*this, [this](const Orvane::Realtime::PVPResult& r) { Results(r); });
}

void HUDScript::OnDestroy() {
  if (Instance.Get() == this) Instance.Reset();
}

PlayerScript* HUDScript::CardOfSeat(int seat) const {
  // The seat picks a position field, not a card directly, so swapping the two fields swaps the
  // cards: with PlayerLeft_Pos = 1 and PlayerRight_Pos = 0, seat 1 lands on Players[0].
  int index = seat == 0 ? PlayerLeft_Pos : seat == 1 ? PlayerRight_Pos : -1;
  return index == 0 || index == 1 ? Players[static_cast<size_t>(index)].Get() : nullptr;
}

PlayerScript* HUDScript::CardOfPlayer(const std::string& playerId, bool otherSeatsRight) const {
  auto manager = GameManager::Instance;
  if (!manager || !manager->Game()) return nullptr;
  const auto& seating = manager->Game()->Seating;
  auto it = seating.find(playerId);
  if (it == seating.end()) return nullptr;
  int seat = it->second;
  // Score events pass true, so a player in seat 2 would write to seat 1's card. Timer events leave
  // it false and ignore such a player.
  if (otherSeatsRight && seat != 0) seat = 1;
  return CardOfSeat(seat);
}

void HUDScript::OnTurnTimerSet(const Orvane::Realtime::TimerSetEventBody& body) {
  if (auto* card = CardOfPlayer(body.Id)) card->SetTimer(body.Timer);
}

void HUDScript::OnTurnTimerDecr(const Orvane::Realtime::TimerDecrEventBody& body) {
  // During the sync phase a tick changes neither ring nor text and makes no sound.
  if (isSyncPhase) return;
  if (body.Timer <= 5) PlayEffect(*this, "Tick_02");
  if (auto* card = CardOfPlayer(body.Id)) card->DecrTimer(body.Timer);
}

void HUDScript::OnTurnTimerClear(const std::string& id) {
  if (auto* card = CardOfPlayer(id)) card->ClearTimer();
}

void HUDScript::OnScoresSet(const Orvane::Realtime::ScoresBody& body) {
  for (const auto& item : body.Scores)
    if (auto* card = CardOfPlayer(item.PlayerId, true)) theme::SetText(card->PlayerScore, item.Score);
}

void HUDScript::OnScoreIncr(const Orvane::Realtime::ScoreChangeBody& body) {
  // The score sent replaces the text, so it is shown as the new total and not added to the old
  // one.
  if (auto* card = CardOfPlayer(body.PlayerId, true))
    theme::SetText(card->PlayerScore, std::to_string(body.Score));
}

void HUDScript::Results(const Orvane::Realtime::PVPResult&) {
  // The empty text also hides the "Wins" label, which LabelOfValue shows only while there is a
  // score.
  for (auto& card : Players)
    if (card) theme::SetText(card->PlayerScore, "");
}

// The position fields must be right before this runs, as they decide which card each name goes to.
// Players without a seat are skipped.
void HUDScript::SetPlayerInfo() {
  if (auto selector = ChatPanelSelecter::Instance) selector->SetChatPanel();
  auto manager = GameManager::Instance;
  if (!manager || !manager->Game()) return;
  const auto* game = manager->Game();
  for (const auto& player : game->Players) {
    auto it = game->Seating.find(player.Id);
    if (it == game->Seating.end()) continue;
    if (auto* card = CardOfSeat(it->second)) {
      card->SetName(player.Name);
      card->SetAvatar(player.Avatar);
      card->ClearTimer();
    }
  }
}

void HUDScript::ResetPlayerData() {
  for (auto& card : Players)
    if (card) card->ResetPlayerInfo();
}

// --- TurnStatusScript -------------------------------------------------------------------------------------

std::string TurnStatusScript::Describe() {
  auto manager = GameManager::Instance;
  const auto* game = manager ? manager->Game() : nullptr;
  if (!game) return "";
  // The order matters: phases are tested before the turn, so a CurrentTurn left from the last game
  // can't show as someone's turn.
  if (game->IsGameOverPhase()) return "Game over";
  if (game->IsBetweenGamesPhase()) return "Rematch coming up";
  if (!game->IsGamePhase() || game->CurrentTurn.empty()) return "";
  if (manager->IsLocalPlayer(game->CurrentTurn)) return "Your turn";
  const auto* player = game->GetPlayer(game->CurrentTurn);
  return player && !player->Name.empty() ? player->Name + "'s turn" : "Opponent's turn";
}

void TurnStatusScript::OnUpdate() {
  std::string text = Describe();
  if (Status && Status->text != text) Status->text = text;
  auto controller = GamePlayManager::Instance;
  std::string room =
      controller && !controller->RoomCodeText.empty() ? "Room " + controller->RoomCodeText : "";
  if (Room && Room->text != room) Room->text = room;
}

// --- TimerScript, LoaderScript
// ------------------------------------------------------------------------------

void TimerScript::OnUpdate() {
  // Also keeps the division below from dividing by zero.
  if (Timer <= 0) return;
  TimeLeft -= DeltaTime();
  theme::SetFill(TimerBar, TimeLeft / Timer);
}

void LoaderScript::OnUpdate() {
  // Scaling by the frame time keeps the speed independent of frame rate: at 200, a 0.02 s frame
  // adds 4.
  if (rectComponent) rectComponent->localEuler.z += rotateSpeed * DeltaTime();
}

}  // namespace TicTacToe
