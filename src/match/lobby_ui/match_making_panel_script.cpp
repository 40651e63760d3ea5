/*
 * Runs the matchmaking screen and the invite page that goes with it. Calls about players and time
 * are passed on to the two player cards and the radial timer; any of these may be unset, and the
 * call then does nothing. The back handler registered in OnCreate and the lobby's leave links both
 * end in CloseMM, which leaving_ allows to run once. The invite script checks the typed code and
 * leaves the rest to UIPanelManager.
 */
#include "match/lobby_ui/match_making_panel_script.h"

#include "engine/scene/runtime.h"
#include "engine/system/system.h"
#include "engine/ui/event_system.h"
#include "foundation/events/session_events.h"
#include "foundation/theme/kit.h"
#include "foundation/utils/utils.h"
#include "match/loading/loading_panel_ui_manager.h"
#include "match/lobby_ui/match_making_player_script.h"
#include "match/lobby_ui/radial_timer_script.h"
#include "match/lobby_ui/ui_panel_manager.h"
#include "match/pitchfall_game_manager.h"
#include "platform/rest/orvane_api_manager.h"

namespace Orvane::UI {

namespace {

void Copy(engine::Runtime& runtime, const std::string& text) {
  if (auto* system = runtime.Service<engine::SystemServices>()) system->SetClipboard(text);
}

}  // namespace

void MatchMakingPanelScript::OnCreate() {
  Reset();
  if (auto* events = engine::ui::EventSystem::Of(GetRuntime())) {
    backHandler_ = events->AddBackHandler(*this, [this] {
      // A hidden panel must not leave the match, so it reports the back action as not handled.
      if (!node().ActiveInHierarchy()) return false;
      CloseMM();
      return true;
    });
  }
}

void MatchMakingPanelScript::OnStart() {
  HideTimer();
  HideSharePanel();
}

// The handler captures this panel, so it has to be removed before the panel is gone. A
// backHandler_ of 0 means none was registered.
void MatchMakingPanelScript::OnDestroy() {
  if (auto* events = engine::ui::EventSystem::Of(GetRuntime()); events && backHandler_)
    events->RemoveBackHandler(backHandler_);
}

void MatchMakingPanelScript::Reset() {
  for (auto* text : {&Title, &FindingOppText, &RoomDescription, &RoomName}) theme::SetText(*text, "");
}

void MatchMakingPanelScript::CloseMM() {
  if (leaving_) return;
  // Set before any of the work, so that a call made while the exit is running returns at once.
  // Nothing clears it again.
  leaving_ = true;
  // A game's own exit replaces all the steps below, including the refresh of currencies and the
  // unloading of the scene.
  if (ExitPath) {
    ExitPath();
    return;
  }
  if (auto manager = Tessaro::Pitchfall::PitchfallGameManager::Instance) manager->LeaveGame();
  if (auto api = Orvane::Realtime::OrvaneApiManager::Instance) api->RefreshChipsAndGems();
  foundation::EventManager::Instance().TriggerEvent(foundation::OnSceneReloaded{});
  auto operation = GetRuntime().Scenes().UnloadAsync("Pitchfall");
  if (loadingPanelScript) loadingPanelScript->SceneLoadingScreen(operation);
}

void MatchMakingPanelScript::SetTitle(const std::string& text) { theme::SetText(Title, text); }

void MatchMakingPanelScript::SetRoomName(const std::string& text) {
  theme::SetText(RoomName, text);
  theme::Show(RoomName);
  theme::Show(RoomDescription);
}

void MatchMakingPanelScript::ShowTimer() { theme::Show(TimerScript); }

void MatchMakingPanelScript::HideTimer() { theme::Hide(TimerScript); }

void MatchMakingPanelScript::SetTimer(int seconds) {
  // The seconds serve as both the time left and the total, so the ring starts full. After
  // SetTimer(20), DecrTimer(15) keeps the total and fills 15 / 20 = 0.75 of it.
  if (TimerScript) TimerScript->Setup(seconds, seconds, true);
}

void MatchMakingPanelScript::DecrTimer(int seconds) {
  if (TimerScript) TimerScript->Refresh(seconds, true);
}

void MatchMakingPanelScript::ShowSharePanel() { theme::Show(SharePanel); }
void MatchMakingPanelScript::HideSharePanel() { theme::Hide(SharePanel); }

// This copies the roomCode field, while CopyText copies whatever the RoomName label shows.
void MatchMakingPanelScript::CopyRoomCode() { Copy(GetRuntime(), roomCode); }
void MatchMakingPanelScript::CopyText() { Copy(GetRuntime(), theme::TextOf(RoomName)); }

void MatchMakingPanelScript::SetLeftPlayer(const Orvane::Realtime::Player& player) {
  if (!LeftSidePlayerScript) return;
  LeftSidePlayerScript->Refresh(player);
  // SetupPlayerData uses the API instance without testing it, so the test belongs here. The name
  // and avatar are already up by then and do not wait for the request.
  if (Orvane::Realtime::OrvaneApiManager::Instance) {
    Orvane::Realtime::OrvaneApiManager::Guard("player statistics",
                                              [&] { LeftSidePlayerScript->SetupPlayerData(); });
  }
}

void MatchMakingPanelScript::ResetLeftPlayer() {
  if (LeftSidePlayerScript) LeftSidePlayerScript->StartProfileAnimation();
}

void MatchMakingPanelScript::ResetRightPlayer() {
  if (RightSidePlayerScript) RightSidePlayerScript->StartProfileAnimation();
}

void MatchMakingPanelScript::SetRightPlayer(const Orvane::Realtime::Player& player) {
  if (RightSidePlayerScript) RightSidePlayerScript->Refresh(player);
}

// The id is compared with the player each card last received through Refresh. A status for an id
// on neither card is dropped.
void MatchMakingPanelScript::SetPlayerStatus(const std::string& playerId, const std::string& status) {
  if (LeftSidePlayerScript && LeftSidePlayerScript->Player.Id == playerId) {
    LeftSidePlayerScript->SetPlayerStatus(status);
  } else if (RightSidePlayerScript && RightSidePlayerScript->Player.Id == playerId) {
    RightSidePlayerScript->SetPlayerStatus(status);
  }
}

void InviteMatchMakingPanelScript::SelectNewGame() {
  if (UIPanelManager) UIPanelManager->OnSelectInviteNewGame();
}

void InviteMatchMakingPanelScript::SelectJoinGame() {
  // Trimming comes before the empty test, so a code of spaces alone counts as missing and " AB12 "
  // is sent as "AB12".
  std::string code = GameCodeInput ? foundation::Utils::Trim(GameCodeInput->Value()) : std::string();
  if (code.empty()) {
    theme::Show(warningText);
    return;
  }
  theme::Hide(warningText);
  if (UIPanelManager) UIPanelManager->OnSelectInviteJoinGame(code);
}

// Takes a code that does not come from the input field, and passes it on without trimming or the
// empty test.
void InviteMatchMakingPanelScript::SelectJoinGame(const std::string& code) {
  if (UIPanelManager) UIPanelManager->OnSelectInviteJoinGame(code);
}

}  // namespace Orvane::UI
