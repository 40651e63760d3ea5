/*
 * Checks the sign-up form on the device, sends it, and turns the platform's answer into a login or
 * into error lines. OnSignUpClick sends nothing until ValidateField passes, and the answer comes
 * back through the two facade events registered in OnCreate. A success asks for a login with the
 * e-mail and password the event carries, so the login's own handlers finish the sign-in. Three
 * error lines are shared by the checks and the answers, and ClearErrors resets them together.
 */
#include "hub/sign_in/signup_manager_script.h"

#include "engine/core/utf8.h"
#include "foundation/theme/kit.h"
#include "hub/common/hub_common.h"
#include "hub/common/refusals.h"
#include "platform/rest/orvane_api_manager.h"

namespace hub {

using Orvane::Realtime::OrvaneApiManager;

int Utf16Length(const std::string& utf8) {
  int units = 0;
  // Next moves i forward itself, which is why the loop has no increment. Code points from 0x10000
  // up take two UTF-16 units, so the letter "a" followed by one emoji from that range counts as 3.
  for (std::size_t i = 0; i < utf8.size();) units += engine::utf8::Next(utf8, i) >= 0x10000 ? 2 : 1;
  return units;
}

void SignupManagerScript::OnCreate() {
  auto facade = OrvaneApiManager::Instance;
  if (!facade) return;
  facade->OnSignUpSuccess.Add(
      *this, [this](const std::string& mail, const std::string& pass) { HandleSignUpSuccess(mail, pass); });
  facade->OnSignUpError.Add(*this, [this](const std::string& code) { HandleSignUpError(code); });
}

bool SignupManagerScript::Shown() const { return theme::IsVisible(panel); }

void SignupManagerScript::Show() {
  // Emptying the inputs keeps the passwords of an earlier attempt from coming back when the form
  // is opened again.
  for (auto* field : {email.Get(), Name.Get(), password.Get(), password_confirmation.Get()})
    if (field) field->SetValue("");
  ClearErrors();
  theme::SetShown(panel, true);
}

void SignupManagerScript::CloseSignUpPanel() { theme::SetShown(panel, false); }

void SignupManagerScript::ShowLine(const engine::Ref<engine::ui::Text>& line, const std::string& text) {
  if (!line) return;
  line->node().SetActive(true);
  line->text = text;
}

void SignupManagerScript::ClearErrors() {
  for (auto* line : {SignUpErrTxt.Get(), SignupEmailErrTxt.Get(), SignupPasswordErrTxt.Get()}) {
    if (!line) continue;
    line->text.clear();
    line->node().SetActive(false);
  }
}

// Reports only the first rule that fails, in the order name, e-mail, password length,
// confirmation, match. A name of 4 units such as "Anna" is refused and 5 pass; a password needs 6,
// so "abcde" is refused.
bool SignupManagerScript::ValidateField() {
  // An input that is not bound reads as empty and so fails its rule instead of being dereferenced.
  auto value = [](const engine::Ref<engine::ui::InputField>& f) { return f ? f->Value() : std::string(); };
  std::string failure;
  if (Utf16Length(value(Name)) <= 4) {
    failure = "Name cannot be less than 5 letters";
  } else if (value(email).empty()) {
    failure = "Email cannot be empty";
  } else if (Utf16Length(value(password)) <= 5) {
    failure = "Password cannot be less than 6 letters";
  } else if (value(password_confirmation).empty()) {
    failure = "Password Confirmation Required";
  } else if (value(password) != value(password_confirmation)) {
    failure = "Password doesn't match";
  }
  if (!failure.empty()) {
    ShowLine(SignUpErrTxt, failure);
    return false;
  }
  // Only the general line is reset here, since it is the one line these checks write to.
  if (SignUpErrTxt) {
    SignUpErrTxt->text.clear();
    SignUpErrTxt->node().SetActive(false);
  }
  return true;
}

void SignupManagerScript::OnSignUpClick() {
  if (!ValidateField()) return;
  if (!email || !Name || !password || !password_confirmation) return;
  if (email->Value().empty() || Name->Value().empty() || password->Value().empty() ||
      password_confirmation->Value().empty())
    return;
  auto facade = OrvaneApiManager::Instance;
  if (!facade) return;
  Orvane::Realtime::SignUpRequest request;
  request.email = email->Value();
  request.name = Name->Value();
  request.password = password->Value();
  request.password_confirmation = password_confirmation->Value();
  facade->SignUp(request);
}

void SignupManagerScript::HandleSignUpSuccess(const std::string& mail, const std::string& pass) {
  // With either value empty no login is asked for; the form still closes, and the player can sign
  // in by hand.
  if (!mail.empty() && !pass.empty())
    if (auto facade = OrvaneApiManager::Instance) facade->LoginEmail({mail, pass});
  ClearErrors();
  CloseSignUpPanel();
}

void SignupManagerScript::HandleSignUpError(const std::string& code) {
  ClearErrors();
  const std::string general = "Sign Up Failed  Please check all fields";
  // The codes are compared as whole strings, so a reply with other spacing or key order lands in
  // the last branch.
  if (code == "email_taken") {
    // Names the address that stands in the field when the answer arrives.
    ShowLine(SignupEmailErrTxt, (email ? email->Value() : std::string()) + " has already been taken");
  } else if (code == R"({"password": "required"})") {
    ShowLine(SignUpErrTxt, general);
    ShowLine(SignupPasswordErrTxt, "Password Required");
  } else if (code == R"({"password_confirmation": "required"})") {
    ShowLine(SignUpErrTxt, general);
    ShowLine(SignupPasswordErrTxt, "Confirmaion Password Required");
  } else if (code ==
             R"({"password": "Passwords don't match","password_confirmation": "Passwords don't match"})") {
    ShowLine(SignUpErrTxt, general);
    ShowLine(SignupPasswordErrTxt, "Password does not match");
  } else {
    // Any other refusal still tells the player something, in words.
    ShowLine(SignUpErrTxt, RefusalText(code, "", general));
  }
}

void SignupManagerScript::HandleTyping(const std::string&) {
  // One visible line is enough to clear all three, so the loop stops at the first; with none
  // visible nothing is touched.
  for (auto* line : {SignUpErrTxt.Get(), SignupEmailErrTxt.Get(), SignupPasswordErrTxt.Get()})
    if (line && line->node().ActiveSelf()) {
      ClearErrors();
      return;
    }
}

}  // namespace hub
