/*
 * Keeps the room's widgets in step with the match: countdowns, waiting and opponent-left texts,
 * the landing panel's seats and coins, and the copying and sharing of the room code. GameManager's
 * events drive them; each widget keeps the ids it got when adding its handlers and gives them back
 * in OnDestroy. What they share lives in GamePlayManager: the room code, the room's access and
 * whether the opponent has left.
 */
#include "tictactoe/room/room_widgets.h"

#include "engine/scene/runtime.h"
#include "engine/system/system.h"
#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"
#include "services/share_sheet.h"
#include "tictactoe/board/game_play_manager.h"
#include "tictactoe/board/grid_script.h"
#include "tictactoe/game_manager.h"
#include "tictactoe/sound.h"

namespace TicTacToe {

namespace {

// Null when there is no manager or the manager has no game. Handlers ask again on each event
// rather than keeping the pointer, because the game can come and go between events.
TicTacToeGame* Model() {
  auto manager = GameManager::Instance;
  return manager ? manager->Game() : nullptr;
}

}  // namespace

// --- BetweenGames
// -------------------------------------------------------------------------------------------

void BetweenGames::OnStart() {
  theme::SetShown(OpponentLeftPanel, false);
  auto manager = GameManager::Instance;
  if (!manager) return;
  decrHandler_ = manager->OnPhaseTimerDecr.Add(
      *this, [this](const Orvane::Realtime::TimerDecrEventBody& body) { OnPhaseTimerDecr(body); });
  setHandler_ = manager->OnPhaseTimerSet.Add(
      *this, [this](const Orvane::Realtime::TimerSetEventBody& body) { OnPhaseTimerSet(body); });
  leaveHandler_ = manager->OnPlayerLeave.Add(
      *this, [this](const std::string& id, std::int16_t seat) { OnPlayerLeave(id, seat); });
  phaseHandler_ = manager->OnGamePhase.Add(*this, [this] { OnGamePhase(); });
  // A room that falls back to waiting gets no more countdowns: the notice shows then.
  idleHandler_ = manager->OnIdlePhase.Add(*this, [this] { CheckOpponentLeft(); });
}

void BetweenGames::OnDestroy() {
  // The manager may be gone before this widget; then there is nothing left to detach from.
  if (auto manager = GameManager::Instance) {
    manager->OnPhaseTimerDecr.Remove(decrHandler_);
    manager->OnPhaseTimerSet.Remove(setHandler_);
    manager->OnPlayerLeave.Remove(leaveHandler_);
    manager->OnGamePhase.Remove(phaseHandler_);
    manager->OnIdlePhase.Remove(idleHandler_);
  }
}

void BetweenGames::OnPhaseTimerDecr(const Orvane::Realtime::TimerDecrEventBody& body) {
  if (!Model()) return;
  ShowTime(body.Timer);
  // Each tick checks again, so a departure recorded between ticks shows its notice with the next
  // one.
  CheckOpponentLeft();
}

void BetweenGames::OnPhaseTimerSet(const Orvane::Realtime::TimerSetEventBody& body) {
  if (Model()) ShowTime(body.Timer);
}

void BetweenGames::ShowTime(int seconds) {
  theme::SetText(timerText, std::to_string(seconds));
  // The ring shows the share of kPhaseRingSeconds that is left: a full period gives 1 and half of
  // it gives 0.5.
  theme::SetFill(TimerFillImage, static_cast<float>(seconds) / kPhaseRingSeconds);
}

void BetweenGames::OnPlayerLeave(const std::string&, std::int16_t) {
  auto* game = Model();
  if (!game) return;
  // The flag is recorded in every phase, but the notice opens at once only when the room is idle.
  // Otherwise the next countdown tick or the idle event brings it up.
  if (auto controller = GamePlayManager::Instance) controller->OpponentPlayerLeft = true;
  if (game->IsIdlePhase()) CheckOpponentLeft();
}

// Shows or hides the notice purely from the shared flag, so it can be called repeatedly and in any
// phase.
void BetweenGames::CheckOpponentLeft() {
  auto controller = GamePlayManager::Instance;
  if (controller && controller->OpponentPlayerLeft) {
    theme::SetText(RoomCodeText, " Room code : " + controller->RoomCodeText);
    theme::SetShown(OpponentLeftPanel, true);
  } else {
    theme::SetShown(OpponentLeftPanel, false);
  }
}

void BetweenGames::OnGamePhase() {
  // Must be cleared before the check below, which would otherwise show the notice again at the
  // start of the new game.
  if (auto controller = GamePlayManager::Instance) controller->OpponentPlayerLeft = false;
  CheckOpponentLeft();
}

// --- GameJoiningStatus
// --------------------------------------------------------------------------------------

void GameJoiningStatus::OnCreate() {
  theme::SetText(Status, "Waiting For Player");
  auto manager = GameManager::Instance;
  if (!manager) return;
  setHandler_ = manager->OnPhaseTimerSet.Add(
      *this, [this](const Orvane::Realtime::TimerSetEventBody& body) { OnSetPhaseTimer(body); });
  decrHandler_ = manager->OnPhaseTimerDecr.Add(
      *this, [this](const Orvane::Realtime::TimerDecrEventBody& body) { OnDecrPhaseTimer(body); });
}

void GameJoiningStatus::OnDestroy() {
  if (auto manager = GameManager::Instance) {
    manager->OnPhaseTimerSet.Remove(setHandler_);
    manager->OnPhaseTimerDecr.Remove(decrHandler_);
  }
}

void GameJoiningStatus::OnSetPhaseTimer(const Orvane::Realtime::TimerSetEventBody& body) {
  if (!Model()) return;
  // Setting the timer is what makes the ring visible; its fill changes only with the ticks that
  // follow.
  theme::SetShown(TimerImage, true);
  theme::SetText(TimerText, std::to_string(body.Timer));
}

void GameJoiningStatus::OnDecrPhaseTimer(const Orvane::Realtime::TimerDecrEventBody& body) {
  if (!Model()) return;
  theme::SetText(TimerText, std::to_string(body.Timer));
  theme::SetFill(TimerImage, static_cast<float>(body.Timer) / kPhaseRingSeconds);
}

// --- GameLandingPanelScript
// ---------------------------------------------------------------------------------

void GameLandingPanelScript::OnEnable() {
  // Whenever the panel is enabled the coin animations start hidden, so one left over from an
  // earlier match does not show before CoinsAnim switches it on.
  for (auto* anim : {&player1CoinAnim, &player2CoinAnim, &CoinIncrementAnim}) theme::SetShown(*anim, false);
  theme::SetShown(PlayerTwoAnim, true);
}

void GameLandingPanelScript::OnStart() {
  theme::SetText(Player01LeftText, "");
  theme::SetText(Player02LeftText, "");
  ShowTimer = false;
  auto manager = GameManager::Instance;
  if (!manager) return;
  leaveHandler_ = manager->OnPlayerLeave.Add(
      *this, [this](const std::string& id, std::int16_t seat) { OnPlayerLeave(id, seat); });
  phaseHandler_ = manager->OnGamePhase.Add(*this, [this] { OnGamePhase(); });
}

void GameLandingPanelScript::OnDestroy() {
  if (auto manager = GameManager::Instance) {
    manager->OnPlayerLeave.Remove(leaveHandler_);
    manager->OnGamePhase.Remove(phaseHandler_);
  }
}

void GameLandingPanelScript::OnGamePhase() {
  theme::SetText(FindingOppText, "");
  theme::SetText(RoomNameDescription, "");
  theme::SetText(RoomName, "");
}

void GameLandingPanelScript::OnPlayerLeave(const std::string&, std::int16_t seat) {
  auto* game = Model();
  if (!game) return;
  auto controller = GamePlayManager::Instance;
  // Recorded before the phase check because the between-games widget reads it as well; the texts
  // below are only for the ready phase.
  if (controller) controller->OpponentPlayerLeft = true;
  if (!game->IsReadyPhase()) return;
  theme::SetText(FindingOppText, "");
  theme::SetText(RoomNameDescription, "Opponent left, Share room code with your friends");
  theme::SetText(RoomName, "Room Code : " + (controller ? controller->RoomCodeText : std::string()));
  theme::SetShown(ShareBtn, true);
  auto clear = [](const engine::Ref<engine::ui::Text>& left, const engine::Ref<engine::ui::Image>& image,
                  const engine::Ref<engine::ui::Text>& name) {
    theme::SetText(left, "Opponent Left");
    if (image) image->sprite = nullptr;
    theme::SetText(name, "");
  };
  // Seat 0 is the first player's side and seat 1 the second's, as in Refresh. Any other seat
  // changes neither side.
  if (seat == 1) clear(Player02LeftText, PlayerTwoImage, PlayerTwo);
  if (seat == 0) clear(Player01LeftText, PlayerOneImage, PlayerOne);
}

// Looks for the avatar under Avatars/ first and under ProfileIcons/ second. If neither has it, the
// image keeps its previous sprite. The node is switched on here because Refresh has just hidden
// it.
void GameLandingPanelScript::ShowPlayerImage(const engine::Ref<engine::ui::Image>& image,
                                             const std::string& avatar) {
  if (!image) return;
  image->node().SetActive(true);
  if (auto sprite = theme::Sprite(image->node(), "Avatars/" + avatar)) {
    image->sprite = sprite;
  } else if (auto icon = theme::Sprite(image->node(), "ProfileIcons/" + avatar)) {
    image->sprite = icon;
  }
}

// Rebuilds the panel from the game's current players. Both sides are blanked first, even without a
// game, so a player who has left does not linger. The number of players picks the texts, and the
// seating then decides which side each player fills.
void GameLandingPanelScript::Refresh() {
  theme::SetShown(PlayerOneImage, false);
  theme::SetShown(PlayerTwoImage, false);
  theme::SetText(PlayerOne, "");
  theme::SetText(PlayerTwo, "");
  auto* game = Model();
  if (!game) return;
  auto controller = GamePlayManager::Instance;
  std::string code = controller ? controller->RoomCodeText : std::string();
  bool isPrivate = controller && controller->RoomAccess == "private";
  size_t players = game->Players.size();
  std::string fee = std::to_string(GameJoinFee);
  if (players < 2) {
    theme::SetText(Status, "Waiting For Player..");
    theme::SetText(Player1Amount, fee);
    theme::SetText(Player2Amount, fee);
    if (isPrivate) {
      theme::SetText(FindingOppText, "");
      theme::SetText(RoomNameDescription, "Share room code with your friends");
      theme::SetText(RoomName, "Room Code : " + code);
      theme::SetShown(ShareBtn, true);
    } else {
      theme::SetText(FindingOppText, "Finding Opponent...");
    }
    PlayEffect(*this, "Matching");
  } else if (players == 2) {
    theme::SetText(Status, "Ready up..");
    if (isPrivate) {
      theme::SetText(FindingOppText, "");
      theme::SetText(RoomNameDescription, "Game Starts In...");
      theme::SetText(RoomName, "Room Code : " + code);
      theme::SetText(Player01LeftText, "");
      theme::SetText(Player02LeftText, "");
    } else {
      theme::SetText(FindingOppText, "Game Starts In...");
    }
    // Runs on every Refresh that finds exactly two players, restarting the sound and the coins, so
    // Refresh is not a plain redraw to call each frame.
    MatchFound();
  }
  for (const auto& player : game->Players) {
    auto it = game->Seating.find(player.Id);
    // A player listed without a seat is passed over, and no side is filled for them until a
    // Refresh finds their seat.
    if (it == game->Seating.end()) continue;
    if (it->second == 0) {
      theme::SetText(PlayerOne, player.Name);
      ShowPlayerImage(PlayerOneImage, player.Avatar);
    } else if (it->second == 1) {
      theme::SetText(PlayerTwo, player.Name);
      ShowPlayerImage(PlayerTwoImage, player.Avatar);
    }
  }
}

void GameLandingPanelScript::MatchFound() {
  theme::SetShown(ShareBtn, false);
  Invoke(0.6f, [this] { CoinsAnim(); });
  // Silences the "Matching" effect started while waiting. It has to come before "MatchFound",
  // which it would otherwise cut off; the coins' sound is delayed by 0.6 seconds and so is not
  // affected.
  if (auto* audio = GetRuntime().Service<engine::Audio>()) audio->StopAllEffects();
  PlayEffect(*this, "MatchFound");
}

void GameLandingPanelScript::SetPhaseTimer(const std::string&, std::int16_t timer) {
  theme::SetShown(TimerImageParent, true);
  theme::SetText(TimerText, std::to_string(timer));
  if (TotalAmount && TotalAmount->node().Parent()) TotalAmount->node().Parent()->SetActive(true);
}

void GameLandingPanelScript::DecrPhaseTimer(const std::string&, std::int16_t timer) {
  theme::SetShown(TimerImageParent, true);
  PlayEffect(*this, "Tick_02");
  theme::SetText(TimerText, std::to_string(timer));
  theme::SetFill(TimerImage, static_cast<float>(timer) / kPhaseRingSeconds);
}

// Fills in each animation's fields before starting it. Only the first player's animation receives
// the total, twice the fee: a fee of 50 gives an amount of 50 on each side and a total of 100.
void GameLandingPanelScript::CoinsAnim() {
  if (player1CoinAnim) {
    player1CoinAnim->node().SetActive(true);
    player1CoinAnim->coins = Player1Amount;
    player1CoinAnim->decrement = true;
    player1CoinAnim->amount = GameJoinFee;
    player1CoinAnim->Totalamount = 2 * GameJoinFee;
    player1CoinAnim->needTotalCoins = true;
    player1CoinAnim->Totalcoins = TotalAmount;
    player1CoinAnim->StartEffectAnimation();
  }
  if (player2CoinAnim) {
    player2CoinAnim->node().SetActive(true);
    player2CoinAnim->coins = Player2Amount;
    player2CoinAnim->decrement = true;
    player2CoinAnim->amount = GameJoinFee;
    player2CoinAnim->StartEffectAnimation();
  }
  if (CoinIncrementAnim) {
    CoinIncrementAnim->node().SetActive(true);
    CoinIncrementAnim->StartEffectAnimation();
  }
  PlayEffect(*this, "Coins");
}

void GameLandingPanelScript::OnMatchMaking(const Orvane::Realtime::MatchMakingReply& reply) {
  auto controller = GamePlayManager::Instance;
  if (controller && controller->RoomAccess == "private") {
    theme::SetShown(RoomName, true);
    theme::SetText(RoomName, "Room Code : " + reply.game_id);
    theme::SetShown(ShareBtn, true);
    // Stored in the shared controller because Refresh and the opponent-left notices take the room
    // code from there.
    controller->RoomCodeText = reply.game_id;
    theme::SetText(RoomNameDescription, "Share room code with your friends");
    theme::SetShown(FindingOppText, false);
  } else {
    theme::SetText(RoomNameDescription, "");
    theme::SetShown(RoomName, false);
    theme::SetShown(FindingOppText, true);
    theme::SetShown(ShareBtn, false);
  }
  // Must be set before the call below, which puts this field on the clipboard.
  roomCode = reply.game_id;
  CopyRoomCode();
}

void GameLandingPanelScript::CopyRoomCode() {
  if (auto* system = GetRuntime().Service<engine::SystemServices>()) system->SetClipboard(roomCode);
}

// --- Copy
// ---------------------------------------------------------------------------------------------------

void Copy::OnCreate() {
  // References that were already assigned win; only missing ones are taken from this node, and the
  // popup falls back to its first child.
  if (!myButton) myButton = node().Get<engine::ui::Button>();
  if (!myImage) myImage = node().Get<engine::ui::Image>();
  // There is no code to share yet, so the button ignores taps until OnMatchMaking delivers one.
  if (myButton) myButton->interactable = false;
  if (myImage) myImage->raycastTarget = false;
  if (!myChildImage && node().ChildCount() > 0) myChildImage = &node().Child(0);
  theme::SetShown(myChildImage, false);
  if (auto manager = GameManager::Instance) {
    matchHandler_ = manager->OnMatchMakingReceive.Add(
        *this, [this](const Orvane::Realtime::MatchMakingReply& reply) { OnMatchMaking(reply); });
  }
}

void Copy::OnDestroy() {
  if (auto manager = GameManager::Instance) manager->OnMatchMakingReceive.Remove(matchHandler_);
}

void Copy::OnMatchMaking(const Orvane::Realtime::MatchMakingReply& reply) {
  if (myImage) myImage->raycastTarget = true;
  if (myButton) myButton->interactable = true;
  roomId = reply.game_id;
  // A later match on the same screen only changes the code: one tap still shares once.
  if (myButton && !shareBound_) {
    myButton->OnClick(*this, &Copy::ShareRoomCode);
    shareBound_ = true;
  }
  theme::SetShown(myChildImage, false);
}

void Copy::CopyRoomCode() {
  PlayEffect(*this, "ButtonClick_06");
  if (auto* system = GetRuntime().Service<engine::SystemServices>()) system->SetClipboard(roomId);
  theme::SetShown(myChildImage, true);
  // A tap while the popup is up copies again but schedules no second hide, so the popup closes
  // kPopupSeconds after the first tap, not the last.
  if (popupPending_) return;
  popupPending_ = true;
  Invoke(kPopupSeconds, [this] {
    popupPending_ = false;
    theme::SetShown(myChildImage, false);
  });
}

void Copy::ShareRoomCode() {
  PlayEffect(*this, "ButtonClick_06");
  StartRoutine(ShareAtEndOfFrame());
}

engine::Routine Copy::ShareAtEndOfFrame() {
  // The share sheet is opened only after the current frame has finished, not in the middle of
  // handling the tap.
  co_await engine::EndOfFrame{};
  // Counts every attempt, including one where no share sheet is available.
  ++shares_;
  if (auto* sheet = services::ShareSheet::Current()) {
    auto result = sheet->Share(kShareSubject, "Join Game with Room id : " + roomId);
    // The service's message is shown as a toast; an empty one means there is nothing to tell the
    // player.
    if (!result.message.empty()) theme::Toast(node(), result.message);
  }
}

// --- GamePanelScript
// ----------------------------------------------------------------------------------------

void GamePanelScript::RefreshTheme(int size, int theme) {
  if (GridScript) GridScript->RefreshGrid(size, theme);
}

}  // namespace TicTacToe
