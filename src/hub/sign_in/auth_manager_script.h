#pragma once
// The login panel: signs a player in by e-mail and password (or by Google where the device offers it),
// stores the tokens, prepares the REST client's session and hands over to the hub by closing itself and
// fetching the signed-in user. Refusals and the network message show as sentences in its one error line,
// which goes away as soon as the player types the fix.
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/ui.h"

namespace foundation {
struct OnGoogleSignInSuccess;
}
namespace Orvane::Realtime {
struct OnPlatformRequestFailed;
struct LoginResponse;
}  // namespace Orvane::Realtime

namespace hub {

class AuthManagerScript final : public engine::Component {
 public:
  engine::Ref<engine::Node> panel;
  engine::Ref<engine::ui::InputField> Username;
  engine::Ref<engine::ui::InputField> Password;
  engine::Ref<engine::ui::Text> ErrorText;
  engine::Ref<engine::Node> GoogleSignInBtn;
  // The game's OAuth web client id.
  std::string webClientId = "pitchfall-local-web-client";

  // Buttons.
  void LoginUser();
  void LoginEmail();
  void GoogleLogin();
  void SignUpClick();
  void FacebookLogin() {}

  void OpenLoginPanel();
  void CloseLoginPanel();
  bool Shown() const;
  // Activates the error line, then sets its text.
  void ShowError(const std::string& text);
  // Bound to both fields: a correction starts with a clean form.
  void HideError(const std::string& typed);

  // Facade and game-event handlers.
  void HandleEmailLoginSuccess(const Orvane::Realtime::LoginResponse& reply);
  void HandleEmailLoginError(const std::string& code);
  void HandleRefreshTokenSuccess(const std::string& token);
  void HandleRefreshTokenError(const std::string& text);
  void HandleGoogleLoginSuccess();
  void HandleGoogleSignInSuccess(const foundation::OnGoogleSignInSuccess& event);
  void HandleGoogleLoginError(const std::string& msg);
  void HandleFBLoginSuccess();
  void HandleRequestFailed(const Orvane::Realtime::OnPlatformRequestFailed& event);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  bool NetworkReachable() const;
  void SignedIn();
  void ClearForm();

  bool lastRequestFailed_ = false;
  int pushListener_ = 0;
};

}  // namespace hub
