// Typing and editing in input fields: caret moves, masking, content types and limits, paste, Tab and
// Enter, the blinking caret and scrolling of text longer than the field.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/ui.h"
#include "support/ui_fixture.h"

namespace engine::ui {
namespace {

using engine::Key;

// Drives three input fields in one scene with simulated taps, keys, typed text and time, then
// checks value, caret, focus, clipboard, callbacks and drawn quads. MakeInput assembles a field by
// wiring a text node and a placeholder node into the InputField component; the fixture builds the
// scene with it before each test and logs the Username callbacks in a journal. Keys and typed text
// go to whichever field has focus, so the tests tap a field or tab to it first.
InputField& MakeInput(Node& parent, std::string name, float y, InputField::ContentType type = {}) {
  Node& n = parent.AddChild(name);
  n.anchoredPosition = {0, y};
  n.sizeDelta = {240, 100};
  n.Add<Image>(Color::Hex("#16264D"));
  Node& textNode = n.AddChild("Text");
  textNode.Stretch();
  textNode.sizeDelta = {-20, 0};  // 220 wide: ten characters at size 40
  auto& text = textNode.Add<Text>();
  text.fontSize = 40;
  Node& placeholderNode = n.AddChild("Placeholder");
  placeholderNode.Stretch();
  auto& placeholder = placeholderNode.Add<Text>(name);
  auto& field = n.Add<InputField>();
  field.textComponent = text;
  field.placeholder = placeholder;
  field.contentType = type;
  return field;
}

struct InputFieldTest : pf::test::UiFixture {
  InputField* user = nullptr;
  InputField* password = nullptr;
  InputField* age = nullptr;
  std::vector<std::string> journal;

  void SetUp() override {
    BuildScene([this](Scene& s) {
      user = &MakeInput(s.Root(), "Username", 300);
      password = &MakeInput(s.Root(), "Password", 150, InputField::ContentType::Password);
      age = &MakeInput(s.Root(), "Age", 0, InputField::ContentType::Integer);
      age->characterLimit = 3;
    });
    user->onEndEdit.Add([this](const std::string& v) { journal.push_back("end:" + v); });
    user->onSubmit.Add([this](const std::string& v) { journal.push_back("submit:" + v); });
  }
};

TEST_F(InputFieldTest, TypingAndEditingAtTheCaret) {
  ASSERT_TRUE(TypeInto("Username", "ann"));
  EXPECT_EQ(events.Focused(), user);
  EXPECT_FALSE(Get<Text>("Placeholder").Enabled());
  // The key helper and the enum share a name: lookup before :: skips functions, so Key::Left still
  // means the enum. Two steps left from 3 put the caret at 1, and the X lands after the a.
  Key(Key::Left);
  Key(Key::Left);
  Type("X");
  EXPECT_EQ(user->Value(), "aXnn");
  EXPECT_EQ(user->CaretPosition(), 2);
  Key(Key::Home);
  Key(Key::Backspace);  // nothing before the caret
  Key(Key::Delete);
  EXPECT_EQ(user->Value(), "Xnn");
  Key(Key::End);
  Key(Key::Backspace);
  Key(Key::Right);  // already at the end
  // The é takes two bytes in UTF-8, yet the caret ends at 4 and one Backspace removes it whole:
  // positions count characters, not bytes.
  Type("é!");
  EXPECT_EQ(user->Value(), "Xné!");
  EXPECT_EQ(user->CaretPosition(), 4);
  Key(Key::Left);
  Key(Key::Backspace);
  EXPECT_EQ(user->Value(), "Xn!");
  EXPECT_EQ(Get("Username").Find("Text")->Get<Text>()->text, "Xn!");
}

TEST_F(InputFieldTest, SelectAllMarksTheValueUntilTypedOverErasedOrLeft) {
  ASSERT_TRUE(TypeInto("Username", "ann@old"));
  Key(Key::SelectAll);
  EXPECT_TRUE(user->AllSelected());
  Type("bo");
  EXPECT_EQ(user->Value(), "bo") << "typing replaces the marked value";
  EXPECT_FALSE(user->AllSelected());
  Key(Key::SelectAll);
  Key(Key::Backspace);
  EXPECT_EQ(user->Value(), "");
  // A caret move, paste or leaving the field drops the mark; an empty field has nothing to mark.
  Key(Key::SelectAll);
  EXPECT_FALSE(user->AllSelected());
  Type("cy");
  Key(Key::SelectAll);
  // Left drops the mark and still moves one step from the end, 2 to 1, so x goes between c and y.
  Key(Key::Left);
  Type("x");
  EXPECT_EQ(user->Value(), "cxy");
  Key(Key::SelectAll);
  system.clipboard = "di";
  Key(Key::Paste);
  EXPECT_EQ(user->Value(), "di");
  Key(Key::SelectAll);
  ASSERT_TRUE(Tap("Password"));
  EXPECT_FALSE(user->AllSelected());
}

TEST_F(InputFieldTest, PasswordsShowBulletsAndNeverLeaveByCopy) {
  // A sentinel: if copying from the password field wrote anything, even bullets, this text would
  // be gone.
  system.clipboard = "kept";
  ASSERT_TRUE(TypeInto("Password", "secret"));
  EXPECT_EQ(password->Value(), "secret");
  EXPECT_EQ(password->Shown(), "••••••");
  Key(Key::Copy);
  EXPECT_EQ(system.clipboard, "kept");

  ASSERT_TRUE(Tap("Username"));
  Type("ann");
  Key(Key::Copy);
  EXPECT_EQ(system.clipboard, "ann");
}

TEST_F(InputFieldTest, PasteAndTypingKeepToTheContentTypeAndLimit) {
  ASSERT_TRUE(Tap("Username"));
  system.clipboard = "hunter2\n";
  Key(Key::Paste);
  EXPECT_EQ(user->Value(), "hunter2");

  ASSERT_TRUE(TypeInto("Age", "1a2-"));
  EXPECT_EQ(age->Value(), "12");
  Key(Key::Home);
  Type("-");
  Type("-");
  EXPECT_EQ(age->Value(), "-12");  // the limit counts the sign
  Type("9");
  EXPECT_EQ(age->Value(), "-12");

  user->contentType = InputField::ContentType::Email;
  // SetValue filters too: the space and the second @ go, and further down the limit of 4 cuts six
  // characters to their first four.
  user->SetValue("a b@c@d.e");
  EXPECT_EQ(user->Value(), "ab@cd.e");
  user->characterLimit = 4;
  user->SetValue("abcdef");
  EXPECT_EQ(user->Value(), "abcd");
}

TEST_F(InputFieldTest, TabMovesFocusAndEnterSubmits) {
  ASSERT_TRUE(TypeInto("Username", "ann"));
  Key(Key::Tab);
  EXPECT_EQ(events.Focused(), password);
  EXPECT_EQ(journal, std::vector<std::string>{"end:ann"});
  Key(Key::Tab);
  EXPECT_EQ(events.Focused(), age);
  Key(Key::Tab);
  EXPECT_EQ(events.Focused(), user);  // wraps
  // The second argument reverses the direction. Leaving Username this way ends its edit again,
  // which is why the journal is cleared before Enter.
  Key(Key::Tab, true);
  EXPECT_EQ(events.Focused(), age);
  Key(Key::Tab, true);
  Key(Key::Tab, true);
  Type("!");
  journal.clear();
  Key(Key::Enter);
  EXPECT_EQ(journal, (std::vector<std::string>{"end:ann!", "submit:ann!"}));
  EXPECT_EQ(events.Focused(), nullptr);
  Type("lost");
  EXPECT_EQ(user->Value(), "ann!");

  // A tap elsewhere ends the edit too; a disabled field takes no focus.
  ASSERT_TRUE(Tap("Username"));
  TapAt({10, 10});
  EXPECT_EQ(events.Focused(), nullptr);
  age->interactable = false;
  EXPECT_FALSE(Tap("Age"));
  // Tapping by name already reports failure for the disabled field, so a raw tap at its position
  // checks that focus is refused as well.
  TapAt(Get("Age").WorldPosition().XY());
  EXPECT_EQ(events.Focused(), nullptr);
}

TEST_F(InputFieldTest, TheCaretBlinksWhileFocusedAndLongTextScrolls) {
  auto caretQuads = [&] {
    int n = 0;
    for (auto& cmd : Draw()) {
      // A caret is recognised by its width alone, so no other quad in the scene may be as wide as
      // caretWidth.
      if (cmd.kind == DrawCommand::Kind::Quad &&
          std::abs(cmd.corners[2].x - cmd.corners[0].x - user->caretWidth) < 1e-3f)
        ++n;
    }
    return n;
  };
  EXPECT_EQ(caretQuads(), 0);
  ASSERT_TRUE(Tap("Username"));
  Type("abc");
  EXPECT_EQ(caretQuads(), 1);
  Advance(0.7);  // half of a 0.85 Hz blink is about 0.59 s
  EXPECT_EQ(caretQuads(), 0);
  // 1.3 s in total passes the full period of about 1.18 s, so the caret is in its second visible
  // half.
  Advance(0.6);
  EXPECT_EQ(caretQuads(), 1);
  EXPECT_FLOAT_EQ(user->CaretOffset(), 3 * 22);

  Type("defghijklmno");  // fifteen characters in a field ten wide
  // The view shifts by five characters, leaving the caret at the right edge: 10 * 22 = 220.
  EXPECT_EQ(user->Shown(), "fghijklmno");
  EXPECT_FLOAT_EQ(user->CaretOffset(), 220);
  Key(Key::Home);
  EXPECT_EQ(user->Shown(), "abcdefghij");
  EXPECT_FLOAT_EQ(user->CaretOffset(), 0);
}

}  // namespace
}  // namespace engine::ui
