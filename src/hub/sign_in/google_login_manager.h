#pragma once
// A second, simpler Google sign-in screen: buttons for a normal, silent or games sign-in, sign-out and
// disconnect, and a status area of short progress lines. A completed sign-in takes the login panel's road:
// the platform's Google login with the ID token.
#include <deque>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/ui.h"

namespace services {
struct GoogleSignInResult;
}

namespace hub {

class GoogleLoginManager final : public engine::Component {
 public:
  static inline engine::Ref<GoogleLoginManager> instance;
  static constexpr std::size_t kStatusLines = 5;

  engine::Ref<engine::ui::Text> statusText;
  engine::Ref<engine::Node> LandinPanel;
  std::string webClientId = "pitchfall-local-web-client";
  std::deque<std::string> messages;

  void OnSignIn();
  void SignInWithGoogle(bool unused = false);
  void OnSignInSilently();
  void OnGamesSignIn();
  void OnSignOut();
  void OnDisconnect();

  void AddStatusText(const std::string& text);
  void AddToInformation(const std::string& text);
  void OnAuthenticationFinishedWithFirebase(const services::GoogleSignInResult& result);
  // Not reached from the screen's buttons: a dependency check of the identity platform, and a
  // continuation that reports each outcome in the status area and calls the REST client directly.
  void CheckFirebaseDependencies();
  void OnAuthenticationFinished(const services::GoogleSignInResult& result);

 protected:
  void OnCreate() override { instance = this; }

 private:
  engine::Routine LoginSuccess();
};

}  // namespace hub
