#include "hub/sign_in/login_screen.h"

#include "foundation/theme/theme.h"

namespace hub {

using namespace engine;

LoginScreen BuildLoginScreen(Node& parent) {
  Node& page = theme::Page(parent, "AuthPanel");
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
  theme::Input(form, "Username", "E-mail");
  theme::SecretInput(form, "Password", "Password");
  theme::ErrorLine(form, "ErrorText");
  theme::PrimaryButton(form, "LoginUser", "Log in");
  theme::SecondaryButton(form, "GoogleLogin", "Sign in with Google");
  theme::LinkButton(form, "OpenSignUp", "New here? Create an account");
  return {&page};
}

}  // namespace hub
