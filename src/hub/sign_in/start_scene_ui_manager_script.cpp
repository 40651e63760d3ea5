/*
 * Decides what the player meets when the start scene opens: the login panel, the loading overlay
 * or the hub behind them. SessionCheck looks at the stored session and either opens the login
 * panel, asks for a renewed token or lets AuthPanel test the session by closing. Meanwhile the
 * in-game cache reports its preload through events, and OnUpdate watches for a preload that stops
 * without data. The other sign-in components reach their sibling panels through Instance, so it is
 * set in OnCreate, before OnStart begins the check.
 */
#include "hub/sign_in/start_scene_ui_manager_script.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "foundation/preferences/session_preferences.h"
#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"
#include "hub/avatar/avatar_manager_script.h"
#include "hub/common/hub_common.h"
#include "hub/home/menu_manager_script.h"
#include "hub/popups/unlock_theme.h"
#include "hub/sign_in/auth_manager_script.h"
#include "hub/sign_in/signup_manager_script.h"
#include "platform/rest/orvane_api_manager.h"
#include "platform/rest/orvane_ingame_api_manager.h"
#include "platform/session/session.h"

namespace hub {

using Orvane::Session;
using Orvane::SessionPreferences;
using Orvane::Realtime::OrvaneApiManager;
using Orvane::Realtime::OrvaneIngameApiManager;

engine::Ref<StartSceneUiManagerScript> StartSceneUiManagerScript::Instance;

void StartSceneUiManagerScript::OnCreate() { Instance = this; }

void StartSceneUiManagerScript::OnStart() {
  if (auto facade = OrvaneApiManager::Instance) {
    facade->OnRefreshTokenSuccess.Add(*this, [this](const std::string& t) { OnRefreshTokenSuccess(t); });
    facade->OnAccessTokenSuccess.Add(*this, [this](const std::string& t) { OnAccessTokenSuccess(t); });
    facade->OnAccessTokenError.Add(*this, [this](const std::string& t) { OnAccessTokenError(t); });
  }
  // This listener and the token handlers above are in place before SessionCheck, because the check
  // may send requests whose outcome they have to receive.
  foundation::EventManager::Instance().AddListener(*this, &StartSceneUiManagerScript::HandleRequestFailed);
  SessionCheck();
  if (auto cache = OrvaneIngameApiManager::Instance) {
    cache->DataAvailable.Add(*this, [this] { DataAvailable(); });
    cache->DataAvailableProgress.Add(*this, [this](int percent) { DataAvailableStatus(percent); });
  }
  if (auto facade = OrvaneApiManager::Instance) {
    facade->OnEmailLoginSuccess.Add(*this, [this](const Orvane::Realtime::LoginResponse&) { LoginSucess(); });
  }
  // SessionCheck turns this flag on once it finds a stored session. While the flag is off, the
  // overlay is not kept over the login panel.
  if (!SessionPreferences::FirstVisit()) theme::SetShown(IntialPanel, false);
  // Data that is already loaded leaves nothing to wait for, so the overlay goes at once.
  if (OrvaneIngameApiManager::Instance && OrvaneIngameApiManager::Instance->available)
    theme::SetShown(IntialPanel, false);
}

void StartSceneUiManagerScript::OnDestroy() {
  foundation::EventManager::Instance().RemoveListener(*this, &StartSceneUiManagerScript::HandleRequestFailed);
  // Another instance may have taken the slot by now; clearing it without this test would cut the
  // others off from the live one.
  if (Instance.Get() == this) Instance = nullptr;
}

void StartSceneUiManagerScript::OnUpdate() {
  // The cache reports a finished preload but not a failed one: a preload that stops without its data
  // takes the overlay down and offers to run again.
  auto cache = OrvaneIngameApiManager::Instance;
  if (!cache) return;
  bool running = cache->Preloading();
  // A new run forgets the success of the one before, otherwise its failure would be taken for a
  // finished preload.
  if (running && !preloadRunning_) preloadFinished_ = false;
  // Running in the last frame but not in this one means the preload has just ended, well or badly;
  // PreloadEnded sorts out which.
  if (!running && preloadRunning_) PreloadEnded();
  // Updated last, because both tests above compare with the previous frame's value.
  preloadRunning_ = running;
}

void StartSceneUiManagerScript::PreloadEnded() {
  // DataAvailable has set this flag if the data arrived, so a successful end needs no message.
  if (preloadFinished_) return;
  engine::log::Warn("the data preload ended without its data");
  theme::SetShown(IntialPanel, false);
  theme::SetShown(PreloadFailedPanel, true);
}

engine::Routine StartSceneUiManagerScript::LoadInterstitialAd() { co_await engine::Seconds{0.1f}; }

void StartSceneUiManagerScript::RetryPreload() {
  theme::SetShown(PreloadFailedPanel, false);
  // A stored session that got no answer at the start left the login panel up with its tokens kept: trying
  // again tries it too, so a player who was signed in types nothing once the server is back.
  if (AuthPanel && AuthPanel->Shown()) {
    std::optional<Session> session = Session::Load();
    if (session && !session->Token().empty()) SessionCheck();
  }
  auto cache = OrvaneIngameApiManager::Instance;
  if (!cache) return;
  // Progress is reset before the overlay appears, so the last run's figure does not show.
  DataAvailableStatus(0);
  theme::SetShown(IntialPanel, true);
  cache->RestartPreload();
}

// A missing session or empty token opens the login panel. An expired one is renewed, with the
// answer going to OnAccessTokenSuccess or OnAccessTokenError. One that still looks valid goes to
// CloseLoginPanel, whose user request shows whether the server accepts it.
void StartSceneUiManagerScript::SessionCheck() {
  std::optional<Session> session = Session::Load();
  if (!session || session->Token().empty()) {
    if (AuthPanel) AuthPanel->OpenLoginPanel();
    return;
  }
  SessionPreferences::SetFirstVisit(true);
  if (session->HasExpired()) {
    // The answer comes a frame later. A renewal that gets no answer at all is caught by
    // HandleRequestFailed, which opens the login panel and keeps the stored tokens.
    if (auto facade = OrvaneApiManager::Instance) facade->GetAccessTokenFromRefreshToken();
    return;
  }
  if (AuthPanel) AuthPanel->CloseLoginPanel();
}

void StartSceneUiManagerScript::DataAvailable() {
  preloadFinished_ = true;
  theme::SetShown(IntialPanel, false);
  theme::SetShown(PreloadFailedPanel, false);
}

void StartSceneUiManagerScript::DataAvailableStatus(int percent) {
  theme::SetText(loadingbarProgress, fmt::format("{} %", percent));
  // The cast comes before the division: 40 gives 0.4, where whole numbers would give 0.
  theme::SetFill(LodingBar, static_cast<float>(percent) / 100.0f);
}

// Puts the overlay up at zero after an e-mail login; DataAvailable takes it down when the data is
// there.
void StartSceneUiManagerScript::LoginSucess() {
  DataAvailableStatus(0);
  theme::SetShown(PreloadFailedPanel, false);
  theme::SetShown(IntialPanel, true);
}

void StartSceneUiManagerScript::OnRefreshTokenSuccess(const std::string& token) {
  SessionPreferences::SetRefreshToken(token);
}

void StartSceneUiManagerScript::OnAccessTokenSuccess(const std::string& token) {
  // Stored before the preload restarts and the scene loads, so that both begin with the renewed
  // token.
  SessionPreferences::SetAccessToken(token);
  SessionPreferences::SetFirstVisit(true);
  // The cache outlives the scene: its data is loaded again with the renewed token.
  if (auto cache = OrvaneIngameApiManager::Instance) cache->RestartPreload();
  GetRuntime().Scenes().LoadAsync("StartScene_Portrait_Main", engine::LoadMode::Single);
}

void StartSceneUiManagerScript::OnAccessTokenError(const std::string&) {
  // Nothing stored is cleared here; the player is just asked to sign in.
  if (AuthPanel) AuthPanel->OpenLoginPanel();
}

// The update sends a whole user record, so the current one is fetched first and only its avatar is
// changed.
void StartSceneUiManagerScript::UpdateUserAvatar(const std::string& avatarName) {
  auto facade = OrvaneApiManager::Instance;
  if (!facade || !facade->Client) return;
  bool updated = false;
  OrvaneApiManager::Guard("avatar update", [&] {
    TolerateUnreadableReply("avatar update", [&] {
      std::optional<Orvane::Realtime::User> user = facade->Client->UserGet();
      // Without the user's record there is nothing to send back.
      if (!user) {
        engine::log::Warn("the avatar was not changed: the user could not be fetched");
        return;
      }
      user->avatar = avatarName;
      facade->Client->UserUpdate(*user);
      // Set as the last step, so it stays false when there is no user or a call throws before this
      // point.
      updated = true;
    });
  });
  // Closing the panel fetches the user again, so the changed record is what comes back.
  if (updated && AuthPanel) AuthPanel->CloseLoginPanel();
}

void StartSceneUiManagerScript::UnlockAvatar(const std::string& id, engine::SpritePtr avatar,
                                             std::function<void()> unlockedStatus) {
  if (!AvatarunlockPanel) return;
  engine::log::Error("AvatarCode...{}", id);
  AvatarunlockPanel->OpenFor(id, std::move(avatar), std::move(unlockedStatus));
}

bool StartSceneUiManagerScript::AnyPanelShown() const {
  // A panel that is not bound counts as not shown.
  return (AuthPanel && AuthPanel->Shown()) || (MenuPanel && MenuPanel->Shown()) ||
         (AvatarPanel && AvatarPanel->Shown()) || (SignUpPanel && SignUpPanel->Shown());
}

void StartSceneUiManagerScript::HandleRequestFailed(const Orvane::Realtime::OnPlatformRequestFailed&) {
  theme::Toast(node(), kNoInternet);
  // With no panel open the player would be left at the overlay, for instance when a renewal gets
  // no answer, so the login panel takes its place. CloseLoginPanel hides its panel before its
  // fetch, so a failure there can also arrive here first; both then open the same panel with the
  // same message.
  if (!AnyPanelShown() && AuthPanel) {
    theme::SetShown(IntialPanel, false);
    AuthPanel->OpenLoginPanel();
    AuthPanel->ShowError(std::string(kNoInternet));
  }
}

}  // namespace hub
