/*
 * Starts a Google sign-in in one of three ways and passes the ID token of a successful one to the
 * platform's login. The three sign-in methods go through Run, and their results come back to
 * OnAuthenticationFinishedWithFirebase. The status area has two writers: AddStatusText rebuilds
 * the whole text from messages, while AddToInformation appends to the visible text alone, so its
 * lines last only until the next AddStatusText.
 */
#include "hub/sign_in/google_login_manager.h"

#include "engine/scene/listener.h"
#include "foundation/preferences/session_preferences.h"
#include "foundation/theme/kit.h"
#include "hub/common/hub_common.h"
#include "hub/sign_in/auth_manager_script.h"
#include "hub/sign_in/start_scene_ui_manager_script.h"
#include "platform/rest/orvane_api_manager.h"
#include "services/google_sign_in.h"

namespace hub {

using namespace engine;
using Orvane::Realtime::OrvaneApiManager;

namespace {
// The caller's start picks the service call, and Run supplies the service and the callback.
// Without a Google service it returns before start is called, so no result follows.
template <class Start>
void Run(GoogleLoginManager& screen, Start start) {
  auto* google = services::GoogleSignIn::Current();
  if (!google) return;
  // The lambda holds the screen by reference, so it must not run once the screen is gone;
  // WhileAlive ties it to the screen's life.
  start(*google, engine::WhileAlive(screen, [&screen](const services::GoogleSignInResult& result) {
    screen.OnAuthenticationFinishedWithFirebase(result);
  }));
}
}  // namespace

void GoogleLoginManager::OnSignIn() {
  Run(*this,
      [](services::GoogleSignIn& g, services::GoogleSignInCallback done) { g.SignIn(std::move(done)); });
}

// The argument is ignored; the call is the same as the normal sign-in.
void GoogleLoginManager::SignInWithGoogle(bool) { OnSignIn(); }

void GoogleLoginManager::OnSignInSilently() {
  AddStatusText("Calling SignIn Silently");
  Run(*this, [](services::GoogleSignIn& g, services::GoogleSignInCallback done) {
    g.SignInSilently(std::move(done));
  });
}

void GoogleLoginManager::OnGamesSignIn() {
  AddStatusText("Calling Games SignIn");
  Run(*this,
      [](services::GoogleSignIn& g, services::GoogleSignInCallback done) { g.SignInGames(std::move(done)); });
}

void GoogleLoginManager::OnSignOut() {
  AddStatusText("Calling SignOut");
  if (auto* google = services::GoogleSignIn::Current()) google->SignOut();
}

void GoogleLoginManager::OnDisconnect() {
  AddStatusText("Calling Disconnect");
  if (auto* google = services::GoogleSignIn::Current()) google->Disconnect();
}

void GoogleLoginManager::AddStatusText(const std::string& text) {
  // Dropping the oldest line first keeps at most kStatusLines: with a to e held, adding f removes
  // a and leaves b to f.
  if (messages.size() >= kStatusLines) messages.pop_front();
  messages.push_back(text);
  // The status area shows the kept lines, newest last.
  if (!statusText) return;
  std::string shown;
  // The line break goes in front of each line but the first, so "a" and "b" become "a\nb" with no
  // break at either end.
  for (const auto& line : messages) shown += (shown.empty() ? "" : "\n") + line;
  statusText->text = shown;
}

void GoogleLoginManager::AddToInformation(const std::string& text) {
  // The text is not added to messages and does not count towards their limit.
  if (statusText) statusText->text += "\n" + text;
}

void GoogleLoginManager::OnAuthenticationFinishedWithFirebase(const services::GoogleSignInResult& result) {
  // A cancelled or failed sign-in ends silently; the platform's refusals reach the login panel.
  if (!result.success || result.idToken.empty()) return;
  if (auto facade = OrvaneApiManager::Instance)
    TolerateUnreadableReply("Google login", [&] { facade->GoogleLogin(result.idToken); });
  AddStatusText("Welcome: " + result.account.displayName + "!");
  // Signed in: the login panel has closed, and this screen goes with it.
  auto start = StartSceneUiManagerScript::Instance;
  // If the login panel is still shown, the platform has not let the player in, and this page stays
  // open for another try.
  if (start && start->AuthPanel && !start->AuthPanel->Shown()) theme::SetShown(LandinPanel, false);
}

void GoogleLoginManager::CheckFirebaseDependencies() {
  // The local identity platform has nothing to download: its check always completes, and the platform is
  // either installed or missing.
  if (!services::GoogleSignIn::Current())
    AddToInformation("Could not resolve all identity service dependencies: Unavailable");
}

void GoogleLoginManager::OnAuthenticationFinished(const services::GoogleSignInResult& result) {
  // Tested before success, so that a cancelled sign-in is reported as such and not as an error.
  if (result.canceled) {
    AddToInformation("Canceled");
    return;
  }
  // An error text from the service is shown behind a fixed prefix; an empty one gets a general
  // sentence, so the line never ends in a bare prefix.
  if (!result.success) {
    AddToInformation(result.error.empty() ? "Got Unexpected Exception?!?"
                                          : "Got Error: Failed " + result.error);
    return;
  }
  auto facade = OrvaneApiManager::Instance;
  if (facade && facade->Client)
    OrvaneApiManager::Guard("Google login", [&] { facade->Client->GoogleLogin(result.idToken); });
  AddToInformation("Welcome: " + result.account.displayName + "!");
}

engine::Routine GoogleLoginManager::LoginSuccess() {
  // The rest runs a tenth of a second later and uses the component's members then, so the
  // component has to outlive the wait.
  co_await engine::Seconds{0.1f};
  theme::SetShown(LandinPanel, false);
  if (auto facade = OrvaneApiManager::Instance) facade->GetUserInfo();
  Orvane::SessionPreferences::SetGOOGLE_FirstVisit(true);
}

}  // namespace hub
