/*
 * Builds the login page and connects its inputs, buttons and error line to an AuthManagerScript,
 * which it returns.
 */
#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"
#include "hub/screens.h"
#include "hub/sign_in/auth_manager_script.h"

namespace hub {

using namespace engine;

AuthManagerScript& BuildLoginScreen(Node& parent) {
  // The manager sits on this holder and the page is a child of it. Hiding the page therefore
  // leaves the manager's own node active, and it can still open the panel again.
  Node& holder = theme::Fill(parent, "AuthManager");
  auto& auth = holder.Add<AuthManagerScript>();
  Node& page = theme::Page(holder, "AuthPanel");
  auth.panel = page;

  constexpr auto kLines = ui::TextOverflow::Wrap;
  theme::TextOn(theme::Place(page, "Logo", theme::Size{936, 200}, theme::At{0, -160}, theme::anchor::Top),
                "PITCHFALL", theme::style::GoldTitle.Sized(168).Overflowing(kLines));
  theme::TextOn(theme::Place(page, "Tagline", theme::Size{936, 64}, theme::At{0, -358}, theme::anchor::Top),
                "One card a ball. Under the lights.",
                theme::style::Body.Coloured(theme::color::Muted).Overflowing(kLines));

  Node& form = theme::Form(page, "Sign in", "LoginPanel");
  form.anchoredPosition = {0, -80};
  auth.Username = theme::Input(form, "Username", "E-mail");
  auth.Username->contentType = ui::InputField::ContentType::Email;
  auth.Password = theme::SecretInput(form, "Password", "Password");
  auth.ErrorText = theme::ErrorLine(form, "ErrorText");
  // Hidden until ShowError activates it; HideError relies on this state to see that there is
  // nothing to clear.
  auth.ErrorText->node().SetActive(false);
  // Both refs were assigned above, so the raw pointers can be used without a check. Submitting
  // from either field calls LoginUser, so it passes the same network and empty-field checks as the
  // button.
  for (auto* field : {auth.Username.Get(), auth.Password.Get()}) {
    field->onValueChanged.Add(auth, &AuthManagerScript::HideError);
    field->onSubmit.Add(auth, [&auth](const std::string&) { auth.LoginUser(); });
  }
  theme::PrimaryButton(form, "LoginUser", "Log in").OnClick(auth, &AuthManagerScript::LoginUser);
  auto& google = theme::SecondaryButton(form, "GoogleLogin", "Sign in with Google");
  google.OnClick(auth, &AuthManagerScript::GoogleLogin);
  auth.GoogleSignInBtn = google.node();
  theme::LinkButton(form, "OpenSignUp", "New here? Create an account")
      .OnClick(auth, &AuthManagerScript::SignUpClick);
  // The secondary Google screen is wired by the scene, which builds it over this panel.
  theme::LinkButton(form, "OpenGoogleOptions", "More Google sign-in options");
  // Starts hidden; the start scene's SessionCheck decides whether a player has to see it.
  page.SetActive(false);
  return auth;
}

}  // namespace hub
