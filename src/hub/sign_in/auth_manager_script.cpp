/*
 * Takes a sign-in from a button press to a closed login panel. The button methods check the
 * device's network or the inputs, ask the facade or the Google service to sign in, and get the
 * outcome back through the events registered in OnCreate. Successful logins end in
 * CloseLoginPanel, which does more than hide the panel: it fetches the user as a test of the
 * session and opens the panel again when no user arrives. HandleRequestFailed and CloseLoginPanel
 * share lastRequestFailed_, which tells a request without an answer from a refused token.
 */
#include "hub/sign_in/auth_manager_script.h"

#include "engine/core/log.h"
#include "engine/scene/listener.h"
#include "engine/scene/runtime.h"
#include "engine/system/system.h"
#include "foundation/events/game_events.h"
#include "foundation/events/session_events.h"
#include "foundation/preferences/session_preferences.h"
#include "foundation/theme/kit.h"
#include "hub/avatar/avatar_manager_script.h"
#include "hub/common/hub_common.h"
#include "hub/common/refusals.h"
#include "hub/home/settings_manager_script.h"
#include "hub/sign_in/signup_manager_script.h"
#include "hub/sign_in/start_scene_ui_manager_script.h"
#include "platform/rest/orvane_api_manager.h"
#include "platform/session/session.h"
#include "services/google_sign_in.h"
#include "services/push_messaging.h"

namespace hub {

using Orvane::SessionPreferences;
using Orvane::Realtime::OrvaneApiManager;

void AuthManagerScript::OnCreate() {
  if (auto facade = OrvaneApiManager::Instance) {
    facade->OnEmailLoginSuccess.Add(*this, &AuthManagerScript::HandleEmailLoginSuccess);
    facade->OnEmailLoginError.Add(*this, &AuthManagerScript::HandleEmailLoginError);
    // Shows the panel directly instead of through OpenLoginPanel, so the avatar panel stays as it
    // is.
    facade->OnEmailLoginRequired.Add(*this, [this] { theme::SetShown(panel, true); });
    facade->OnRefreshTokenSuccess.Add(*this, &AuthManagerScript::HandleRefreshTokenSuccess);
    facade->OnRefreshTokenError.Add(*this, &AuthManagerScript::HandleRefreshTokenError);
    facade->OnGoogleLoginSuccess.Add(*this, [this] { HandleGoogleLoginSuccess(); });
    facade->OnGoogleLoginError.Add(*this, &AuthManagerScript::HandleGoogleLoginError);
    facade->OnFBLoginSuccess.Add(*this, [this] { HandleFBLoginSuccess(); });
    facade->OnFBLoginError.Add(*this, &AuthManagerScript::HandleGoogleLoginError);
  }
  auto& bus = foundation::EventManager::Instance();
  bus.AddListener(*this, &AuthManagerScript::HandleGoogleSignInSuccess);
  bus.AddListener(*this, &AuthManagerScript::HandleRequestFailed);
}

void AuthManagerScript::OnStart() {
  auto* push = services::PushMessaging::Current();
  // Without a push service pushListener_ keeps its 0, which OnDestroy reads as nothing to remove.
  if (!push) return;
  // The registration token is a secret of the device: only its arrival is noted.
  if (!push->Token().empty()) engine::log::Info("Received Registration Token: ");
  pushListener_ = push->AddMessageListener([](const services::PushMessage& message) {
    engine::log::Info("Received a new message from: {}", message.from);
  });
}

void AuthManagerScript::OnDestroy() {
  if (auto* push = services::PushMessaging::Current(); push && pushListener_)
    push->RemoveMessageListener(pushListener_);
  auto& bus = foundation::EventManager::Instance();
  bus.RemoveListener(*this, &AuthManagerScript::HandleGoogleSignInSuccess);
  bus.RemoveListener(*this, &AuthManagerScript::HandleRequestFailed);
}

bool AuthManagerScript::NetworkReachable() const {
  auto* system = GetRuntime().Service<engine::SystemServices>();
  // A missing system service counts as reachable, so only a definite "no network" stops a sign-in
  // before it is sent.
  return !system || system->NetworkReachable();
}

bool AuthManagerScript::Shown() const { return theme::IsVisible(panel); }

void AuthManagerScript::ShowError(const std::string& text) {
  if (!ErrorText) return;
  ErrorText->node().SetActive(true);
  ErrorText->text = text;
}

void AuthManagerScript::HideError(const std::string&) {
  // Runs on every change of either field, so it does nothing while the line is already hidden.
  if (ErrorText && ErrorText->node().ActiveSelf()) {
    ErrorText->text.clear();
    ErrorText->node().SetActive(false);
  }
}

void AuthManagerScript::LoginUser() {
  if (!NetworkReachable()) {
    ShowError(std::string(kNoInternet));
    return;
  }
  // An empty field is named here: the server could only say that the pair is wrong.
  bool noMail = Username && Username->Value().empty();
  // A field that is not bound does not count as empty here; LoginEmail stops on it instead.
  bool noPassword = Password && Password->Value().empty();
  if (noMail || noPassword) {
    // With an empty e-mail and the password "abc", noMail is true and noPassword false, so the
    // middle sentence is chosen.
    ShowError(noMail && noPassword ? "Please enter your e-mail and password"
              : noMail             ? "Please enter your e-mail"
                                   : "Please enter your password");
    return;
  }
  LoginEmail();
}

void AuthManagerScript::LoginEmail() {
  auto facade = OrvaneApiManager::Instance;
  if (!Username || !Password || !facade) return;
  // The outcome arrives as an event, in HandleEmailLoginSuccess or HandleEmailLoginError.
  facade->LoginEmail({Username->Value(), Password->Value()});
}

void AuthManagerScript::SignUpClick() {
  // The login panel is not hidden here, so closing the sign-up form leads back to it.
  if (auto start = StartSceneUiManagerScript::Instance; start && start->SignUpPanel)
    start->SignUpPanel->Show();
}

void AuthManagerScript::GoogleLogin() {
  if (!NetworkReachable()) {
    engine::log::Error("Error. Check internet connection!");
    ShowError(std::string(kNoInternet));
    return;
  }
  auto* google = services::GoogleSignIn::Current();
  if (!google) {
    ShowError("Google sign-in is not available on this device");
    return;
  }
  // The result comes through a callback, possibly after the player has left, so the callback is
  // bound to this component's lifetime.
  google->SignIn(engine::WhileAlive(*this, [](const services::GoogleSignInResult& result) {
    // A cancelled or failed sign-in ends here without a word; the panel stays open.
    if (!result.success || result.idToken.empty()) return;
    SessionPreferences::SetGOOGLE_FirstVisit(true);
    if (auto facade = OrvaneApiManager::Instance) facade->GoogleLogin(result.idToken);
  }));
}

void AuthManagerScript::OpenLoginPanel() {
  theme::SetShown(panel, true);
  if (auto start = StartSceneUiManagerScript::Instance; start && start->AvatarPanel)
    start->AvatarPanel->HidePanel();
}

// Hides the panel before the fetch, so HandleRequestFailed finds it hidden and only sets the flag;
// the network message has to be shown at the end, once the panel is open again.
void AuthManagerScript::CloseLoginPanel() {
  theme::SetShown(panel, false);
  theme::SetShown(ErrorText, false);
  auto facade = OrvaneApiManager::Instance;
  if (!facade) return;
  bool gotUser = false;
  // Has to be cleared right before the fetch: a flag left over from an earlier failure would make
  // a refused token look like a lost connection, and the token would be kept.
  lastRequestFailed_ = false;
  bool answered = false;
  {
    // Hears this request's answer only, and is gone however the request ends.
    auto watch = facade->OnGetUser.Subscribe([&gotUser](const Orvane::Realtime::User&) { gotUser = true; });
    // Both flags are read straight after this call, so the method relies on the user and failure
    // events being raised before GetUserInfo returns.
    answered = TolerateUnreadableReply("user info", [&] { facade->GetUserInfo(); });
  }
  if (gotUser) return;
  // No user: either the request got no answer (reported already; the tokens stay for the next try), or
  // the server refused the stored token, which is then of no further use.
  bool transportFailed = lastRequestFailed_;
  // The session is cleared only when the request went through and still brought no user. With a
  // failed request, or with answered false, the tokens stay and just the panel comes back.
  if (!transportFailed && answered) {
    engine::log::Warn("the stored session was refused; signing in again");
    Orvane::Session::Clear();
  }
  OpenLoginPanel();
  if (transportFailed) ShowError(std::string(kNoInternet));
}

void AuthManagerScript::ClearForm() {
  if (ErrorText) {
    ErrorText->text.clear();
    ErrorText->node().SetActive(false);
  }
  if (Username) Username->SetValue("");
  if (Password) Password->SetValue("");
}

// Shared end of the e-mail and Google logins. The client's session is set up ahead of the balance
// and user requests, and closing comes last because it may open the panel again, which should then
// show an emptied form.
void AuthManagerScript::SignedIn() {
  auto facade = OrvaneApiManager::Instance;
  if (facade && facade->Client) facade->Client->InitSession();
  // A session without a handle skips the tutorials and the welcome event, but the sign-in still
  // goes on.
  if (auto session = Orvane::Session::Load(); session && session->Handle()) {
    TutorialsForAccount(*session->Handle());
    foundation::EventManager::Instance().TriggerEvent(foundation::TutorialWelcomeEvent{});
  }
  if (facade) TolerateUnreadableReply("balances", [&] { facade->RefreshChipsAndGems(); });
  ClearForm();
  CloseLoginPanel();
}

void AuthManagerScript::HandleEmailLoginSuccess(const Orvane::Realtime::LoginResponse& reply) {
  // Stored before SignedIn, which loads the stored session and sends requests on its behalf.
  SessionPreferences::SetAccessToken(reply.token);
  SignedIn();
}

void AuthManagerScript::HandleEmailLoginError(const std::string& code) {
  ShowError(RefusalText(code, "", "Could not sign in. Please try again"));
}

void AuthManagerScript::HandleRefreshTokenSuccess(const std::string& token) {
  SessionPreferences::SetRefreshToken(token);
}

void AuthManagerScript::HandleRefreshTokenError(const std::string& text) {
  // Only the exact text "error" opens the panel; other texts change nothing.
  if (text == "error") OpenLoginPanel();
}

void AuthManagerScript::HandleGoogleLoginSuccess() { SignedIn(); }

void AuthManagerScript::HandleGoogleSignInSuccess(const foundation::OnGoogleSignInSuccess&) {
  SignedIn();
  // Raised after SignedIn, so listeners run when the user has already been asked for.
  foundation::EventManager::Instance().TriggerEvent(foundation::OnGoogleSignInSucceeded{});
}

void AuthManagerScript::HandleGoogleLoginError(const std::string& msg) {
  // Serves Google and Facebook failures alike. The message goes in as the second argument, while
  // the e-mail handler passes its code as the first.
  ShowError(RefusalText("", msg, "Google sign-in did not work. Please try again"));
}

void AuthManagerScript::HandleFBLoginSuccess() {
  auto facade = OrvaneApiManager::Instance;
  // The facade holds no session of its own: storing its token would sign the player out.
  std::optional<Orvane::Session> session = facade ? facade->Session : std::nullopt;
  if (!session) {
    engine::log::Warn("Facebook login reported without a session; nothing stored");
    return;
  }
  // The event carries no token, so it is taken from the facade's session and stored before
  // CloseLoginPanel tests it.
  SessionPreferences::SetAccessToken(session->Token());
  ClearForm();
  CloseLoginPanel();
}

void AuthManagerScript::HandleRequestFailed(const Orvane::Realtime::OnPlatformRequestFailed&) {
  // Set for whichever platform request failed; it gains its meaning from CloseLoginPanel, which
  // clears it just before its own fetch.
  lastRequestFailed_ = true;
  if (Shown()) ShowError(std::string(kNoInternet));
}

}  // namespace hub
