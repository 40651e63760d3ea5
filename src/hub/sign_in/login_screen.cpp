#include "foundation/theme/theme.h"
#include "hub/screens.h"
#include "hub/sign_in/auth_manager_script.h"

namespace hub {

using namespace engine;

AuthManagerScript& BuildLoginScreen(Node& parent) {
  Node& holder = parent.AddChild("AuthManager");
  holder.Stretch();
  auto& auth = holder.Add<AuthManagerScript>();
  Node& page = theme::Page(holder, "AuthPanel");
  auth.panel = page;

  Node& logo = page.AddChild("Logo");
  logo.SetAnchors({0.5f, 1}, {0.5f, 1});
  logo.SetSize({936, 200});
  logo.anchoredPosition = {0, -260};
  auto& title = logo.Add<ui::Text>("PITCHFALL");
  title.face = FontFace::Display;
  title.fontSize = 168;
  title.color = theme::color::Gold;
  title.raycastTarget = false;
  Node& tagline = page.AddChild("Tagline");
  tagline.SetAnchors({0.5f, 1}, {0.5f, 1});
  tagline.SetSize({936, 64});
  tagline.anchoredPosition = {0, -390};
  auto& tag = tagline.Add<ui::Text>("One card a ball. Under the lights.");
  tag.fontSize = theme::size::Body;
  tag.color = theme::color::Muted;
  tag.raycastTarget = false;

  Node& form = theme::Form(page, "Sign in", "LoginPanel");
  form.anchoredPosition = {0, -80};
  auth.Username = theme::Input(form, "Username", "E-mail");
  auth.Username->contentType = ui::InputField::ContentType::Email;
  auth.Password = theme::SecretInput(form, "Password", "Password");
  auth.ErrorText = theme::ErrorLine(form, "ErrorText");
  auth.ErrorText->node().SetActive(false);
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
  page.SetActive(false);
  return auth;
}

}  // namespace hub
