/*
 * Builds the sign-up page and connects its inputs, error lines and buttons to the
 * SignupManagerScript placed on it, which is returned to the caller.
 */
#include "foundation/theme/page_parts.h"
#include "foundation/theme/theme.h"
#include "hub/screens.h"
#include "hub/sign_in/signup_manager_script.h"

namespace hub {

using namespace engine;

SignupManagerScript& BuildSignUpScreen(Node& parent) {
  Node& page = theme::Page(parent, "SignUpPanel");
  auto& form = page.Add<SignupManagerScript>();
  form.panel = page;
  theme::PageHeader(page, "Create account", "CloseSignUpPanel", form, &SignupManagerScript::CloseSignUpPanel);

  Node& body = theme::Form(page, "", "SignUpForm");
  body.anchoredPosition = {0, -60};
  form.Name = theme::Input(body, "Name", "Display name");
  form.email = theme::Input(body, "Email", "E-mail");
  form.email->contentType = ui::InputField::ContentType::Email;
  // Each field error line is created right after the inputs it speaks about, and the general line
  // comes last, after the password pair.
  form.SignupEmailErrTxt = theme::ErrorLine(body, "SignupEmailErrTxt");
  form.password = theme::SecretInput(body, "SignUpPassword", "Password (6 or more)");
  form.password_confirmation = theme::SecretInput(body, "PasswordConfirmation", "Repeat the password");
  form.SignupPasswordErrTxt = theme::ErrorLine(body, "SignupPasswordErrTxt");
  form.SignUpErrTxt = theme::ErrorLine(body, "SignUpErrTxt");
  // The pointers are used without a check, so this loop has to follow the three assignments above.
  // A line stays hidden until ShowLine activates it.
  for (auto* line : {form.SignupEmailErrTxt.Get(), form.SignupPasswordErrTxt.Get(), form.SignUpErrTxt.Get()})
    line->node().SetActive(false);
  // All four inputs share one handler, so typing in any of them also removes an error that belongs
  // to another.
  for (auto* field :
       {form.Name.Get(), form.email.Get(), form.password.Get(), form.password_confirmation.Get()})
    field->onValueChanged.Add(form, &SignupManagerScript::HandleTyping);
  theme::PrimaryButton(body, "Register", "Sign up").OnClick(form, &SignupManagerScript::OnSignUpClick);
  // Does the same as the header's close button: it only hides this page.
  theme::LinkButton(body, "BackToLogin", "I already have an account")
      .OnClick(form, &SignupManagerScript::CloseSignUpPanel);
  // Starts hidden; the login panel opens it through Show, which also empties the inputs.
  page.SetActive(false);
  return form;
}

}  // namespace hub
