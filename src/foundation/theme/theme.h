#pragma once
// The shared look: every colour, size and control of the game's screens. A floodlit stadium at night, flat
// and bold. Screens build their nodes with these functions so that every panel, button and field looks alike;
// node names follow the field or operation they serve.
//
//   Node& page = theme::Page(parent, "AuthPanel");
//   Node& form = theme::Form(page, "Sign in");
//   auth.Username = theme::Input(form, "Username", "E-mail");
//   theme::PrimaryButton(form, "LoginUser", "Log in").OnClick(auth, &AuthManagerScript::LoginUser);
#include <string>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/ui/ui.h"

namespace theme {

using engine::Color;
using engine::Node;
using engine::Vec2;

// The palette.
namespace color {
inline constexpr Color Ground{11 / 255.f, 22 / 255.f, 48 / 255.f, 1};
inline constexpr Color Panel{22 / 255.f, 38 / 255.f, 77 / 255.f, 1};
inline constexpr Color Turf{31 / 255.f, 164 / 255.f, 99 / 255.f, 1};
inline constexpr Color Action{1, 122 / 255.f, 26 / 255.f, 1};
inline constexpr Color Gold{249 / 255.f, 223 / 255.f, 116 / 255.f, 1};
inline constexpr Color Danger{229 / 255.f, 72 / 255.f, 77 / 255.f, 1};
inline constexpr Color Text{1, 1, 1, 1};
inline constexpr Color Muted{159 / 255.f, 176 / 255.f, 214 / 255.f, 1};
inline constexpr Color Scrim{4 / 255.f, 9 / 255.f, 22 / 255.f, 0.78f};
}  // namespace color

// Sizes in canvas units (the canvas is 1080x1920), on a 24-unit grid.
namespace size {
inline constexpr float Grid = 24;
inline constexpr float Touch = 120;  // the least height of anything tapped
inline constexpr float Button = 132;
inline constexpr float Field = 120;
inline constexpr float Margin = 48;  // from the screen edge
inline constexpr float Gap = 24;
inline constexpr float Body = 40;  // text sizes; nothing is smaller than Small
inline constexpr float Small = 32;
inline constexpr float Heading = 56;
inline constexpr float Title = 88;
inline constexpr float FormWidth = 936;  // the canvas less two margins
}  // namespace size

// A sprite by resource path, with the nine-slice borders of the shared UI art set; nullptr when missing.
engine::SpritePtr Sprite(const Node& anyNode, std::string_view path);
// Sets an image's sprite from a resource path; leaves it as it was when the art is missing.
void SetSprite(engine::ui::Image& image, std::string_view path);
// A player's avatar by the name the platform keeps: a store avatar ("Avatars/") or a profile icon
// ("ProfileIcons/"); nullptr when it is neither.
engine::SpritePtr AvatarSprite(const Node& anyNode, std::string_view avatar);

// --- Screens and containers ------------------------------------------------------------------------------

// A full-screen page over the stadium background; it catches every tap so the screen below can't be reached.
Node& Page(Node& parent, std::string name, std::string_view background = "UI/Backgrounds/Stadium");
// The background of pages with rows of tabs under their header: the lights without their towers.
inline constexpr std::string_view kTabbedBackground = "UI/Backgrounds/StadiumTabs";
// A top bar with a back button (named `backName`) and a title; returns the bar.
Node& Header(Node& page, std::string_view title, engine::ui::Button** back = nullptr,
             std::string backName = "Back");
// A centred panel laid out as a column: a title, then whatever is added. Grows to fit its content.
Node& Form(Node& parent, std::string_view title, std::string name = "Form", float width = size::FormWidth);
// A rounded panel of a fixed size; `dark` gives the inset look used inside other panels.
Node& Panel(Node& parent, std::string name, Vec2 sizeUnits, bool dark = false);
// A modal: the scrim over the whole screen, a centred panel with a title and a close button (when
// `close` is given). Returns the panel's content column. Starts active; hide the returned root with
// Root().SetActive(false) or keep the popup's own node.
struct PopupParts {
  Node* root = nullptr;  // the scrim; show and hide this
  Node* panel = nullptr;
  Node* content = nullptr;  // a column
  engine::ui::Text* title = nullptr;
  engine::ui::Button* close = nullptr;
};
PopupParts Popup(Node& parent, std::string name, std::string_view title, float width = 888,
                 bool withClose = true);
// Vertical and horizontal groups with the standard gap.
Node& Column(Node& parent, std::string name, float spacing = size::Gap);
Node& Row(Node& parent, std::string name, float spacing = size::Gap, float height = size::Touch);
// A vertical scroll list filling `area`: returns the content column that rows go into.
Node& ScrollList(Node& parent, std::string name, float spacing = size::Gap);
// The same with the rows laid out as a grid of `columns` cells of one size.
Node& ScrollGrid(Node& parent, std::string name, Vec2 cellSize, int columns, float spacing = size::Gap);
// A fixed-height gap in a column.
Node& Spacer(Node& parent, float height);

// --- Text --------------------------------------------------------------------------------------------------

engine::ui::Text& Title(Node& parent, std::string_view text, std::string name = "Title");
engine::ui::Text& Heading(Node& parent, std::string_view text, std::string name = "Heading");
engine::ui::Text& Label(Node& parent, std::string name, std::string_view text, float fontSize = size::Body,
                        Color textColor = color::Text);
engine::ui::Text& MutedLabel(Node& parent, std::string name, std::string_view text);
// The line under a form where its errors show, in the danger colour; empty until set.
engine::ui::Text& ErrorLine(Node& parent, std::string name = "ErrorText");

// --- Controls ----------------------------------------------------------------------------------------------

engine::ui::Button& PrimaryButton(Node& parent, std::string name, std::string_view label);
engine::ui::Button& SecondaryButton(Node& parent, std::string name, std::string_view label);
engine::ui::Button& DangerButton(Node& parent, std::string name, std::string_view label);
engine::ui::Button& GoldButton(Node& parent, std::string name, std::string_view label);
// A tab of a tab bar (put tabs in a Row). The selected tab shows the action colour and doesn't react, so
// "which tab is showing" is the one that is not interactable.
engine::ui::Button& TabButton(Node& parent, std::string name, std::string_view label);
void SetTabSelected(engine::ui::Button& tab, bool selected);
// A tab that is one of a group of choices: on shows the selected look. Put the tabs of one choice in one
// group (a ToggleGroup on their row).
engine::ui::Toggle& TabToggle(Node& parent, std::string name, std::string_view label,
                              engine::ui::ToggleGroup* group);
// A flat text link, for secondary ways ("Create an account").
engine::ui::Button& LinkButton(Node& parent, std::string name, std::string_view label);
// A round button with one of the icons under "UI/Icons/", at least a touch target in size.
engine::ui::Button& IconButton(Node& parent, std::string name, std::string_view icon,
                               float sizeUnits = size::Touch);
// The label of a button made above.
engine::ui::Text* ButtonLabel(engine::ui::Button& button);

engine::ui::InputField& Input(Node& parent, std::string name, std::string_view placeholder);
engine::ui::InputField& SecretInput(Node& parent, std::string name, std::string_view placeholder);
// A labelled on/off switch in a row.
engine::ui::Toggle& Switch(Node& parent, std::string name, std::string_view label);

// --- Pictures ---------------------------------------------------------------------------------------------

engine::ui::Image& Icon(Node& parent, std::string name, std::string_view icon, float sizeUnits = 72);
engine::ui::Image& Picture(Node& parent, std::string name, std::string_view path, Vec2 sizeUnits);
// A round avatar frame; set its picture with SetSprite on the returned image.
engine::ui::Image& Avatar(Node& parent, std::string name, float sizeUnits = 160);
// A pill with an icon and a number (coins, stars); returns the number's text.
engine::ui::Text& CurrencyChip(Node& parent, std::string name, std::string_view icon);

// A horizontal bar on a dark track; returns the fill, whose fillAmount (0 to 1) is the progress.
engine::ui::Image& ProgressBar(Node& parent, std::string name, float width = 720, float height = 36);
// A square button with an icon over a short label, for a bar of screens at the bottom of a page.
engine::ui::Button& NavButton(Node& parent, std::string name, std::string_view icon, std::string_view label,
                              float width = 168);

// Shows a short message at the bottom of the screen for a few seconds ("Copied to clipboard").
void Toast(Node& anyNode, std::string_view message, float seconds = 2.5f);

}  // namespace theme
