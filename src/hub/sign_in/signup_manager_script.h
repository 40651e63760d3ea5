#pragma once
// The sign-up form: checks its four inputs on the device, sends the sign-up, maps the platform's codes to
// the lines under the fields, and on success signs the new player in with the same e-mail and password.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/ui.h"

namespace hub {

class SignupManagerScript final : public engine::Component {
 public:
  engine::Ref<engine::Node> panel;
  engine::Ref<engine::ui::InputField> email;
  engine::Ref<engine::ui::InputField> Name;
  engine::Ref<engine::ui::InputField> password;
  engine::Ref<engine::ui::InputField> password_confirmation;
  engine::Ref<engine::ui::Text> SignUpErrTxt;
  engine::Ref<engine::ui::Text> SignupEmailErrTxt;
  engine::Ref<engine::ui::Text> SignupPasswordErrTxt;

  void OnSignUpClick();
  bool ValidateField();
  void CloseSignUpPanel();
  // Shows the form with empty inputs and no error lines.
  void Show();
  bool Shown() const;

  void HandleSignUpSuccess(const std::string& mail, const std::string& pass);
  void HandleSignUpError(const std::string& code);
  // Bound to the four fields: the lines go while the player types the fix.
  void HandleTyping(const std::string& typed);

 protected:
  void OnCreate() override;

 private:
  void ClearErrors();
  static void ShowLine(const engine::Ref<engine::ui::Text>& line, const std::string& text);
};

// The length of a UTF-8 text in UTF-16 units, as the form's rules count it.
int Utf16Length(const std::string& utf8);

}  // namespace hub
