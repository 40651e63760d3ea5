/*
 * Lays out the lobby's pages under one root and wires them to UIPanelManagerScript, which later
 * decides what is on view. BuildLobbyScreen runs the page builders in turn, and a builder stores
 * its page and, where there is one, the page's panel script in the lobby's fields. No match data
 * is known yet, so variant and room rows come from ItemTemplate functions and many texts start
 * empty. Taps go to the panel scripts, except on the theme page, where ThemeShelf checks ownership
 * first. The unlock popup is tied to that shelf last, once both exist.
 */
#include "tictactoe/lobby/lobby_screen.h"

#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"
#include "hub/popups/unlock_theme.h"
#include "hub/screens.h"
#include "match/lobby_ui/lobby_kit_screens.h"
#include "match/lobby_ui/match_making_panel_script.h"
#include "match/lobby_ui/match_making_player_script.h"
#include "match/lobby_ui/radial_timer_script.h"
#include "match/lobby_ui/selection_panels.h"
#include "match/screen_parts.h"
#include "tictactoe/lobby/theme_shelf.h"
#include "tictactoe/lobby/ui_panel_manager_script.h"
#include "tictactoe/room/room_widgets.h"

namespace TicTacToe {

using namespace engine;
using namespace engine::ui;
using Image = engine::ui::Image;
using Text = engine::ui::Text;
namespace color = theme::color;
namespace kit = Orvane::UI;
namespace parts = Orvane::UI::screen;

namespace {

// The leave link carries this one name on the landing, variant, theme, play type, room and invite
// pages. The matchmaking page has a button of its own, CloseMM.
constexpr const char* kLeaveName = "LeaveGame";
constexpr const char* kSpinner = "TicTacToe/Board/O";

// A big choice: a picture over a label, on a panel that takes the tap.
template <class Item>
Item& PictureChoice(Node& parent, std::string name, std::string_view picture, std::string_view label,
                    Vec2 size) {
  Button& button = theme::SecondaryButton(parent, std::move(name), "");
  // The size goes on the layout element as well as the node, because a parent layout sizes its
  // children by the element. Minimum equals preferred, so a tight row can't squeeze the tile.
  auto* element = button.node().Get<LayoutElement>();
  if (!element) element = &button.node().Add<LayoutElement>();
  element->preferredHeight = element->minHeight = size.y;
  element->preferredWidth = element->minWidth = size.x;
  button.node().SetSize(size);
  Text* text = theme::ButtonLabel(button);
  text->text = std::string(label);
  // Anchored to the whole bottom edge, so the width in sizeDelta is relative: on a tile 264 wide,
  // -24 gives a label of 240, standing 16 above the edge.
  text->node().SetAnchors({0, 0}, {1, 0});
  text->node().pivot = {0.5f, 0};
  text->node().sizeDelta = {-24, 72};
  text->node().anchoredPosition = {0, 16};
  auto& item = button.node().Add<Item>();
  item.Title = text;
  if (!picture.empty()) {
    // The square is 140 less than the tile's height, which leaves the label its room: a tile of
    // 300 gets a picture of 160, raised by 40. A height of 140 or less would leave the picture no
    // size.
    Image& art = theme::Decoration(
        theme::Place(button.node(), "Picture", theme::Size{size.y - 140, size.y - 140}, theme::At{0, 40}),
        picture, Color::White(), true);
    item.Image = art;
  }
  return item;
}

// A matchmaking card of the kit's, with the games won and played.
kit::MatchMakingPlayerScript& PlayerCard(Node& parent, std::string name, bool opponent, float x) {
  return parts::PlayerCard(parent, std::move(name), opponent, {{x, 60}, {468, 720}, 40},
                           [](Node& card, kit::MatchMakingPlayerScript& script) {
                             // The stat texts are put straight into the card's script fields, so
                             // whatever fills the script later needs no lookup by node name.
                             parts::Stat(card, "Won", script.matchesWonAmount, {-105, -136});
                             parts::Stat(card, "Played", script.totalMatchesAmount, {105, -136});
                           });
}

void MatchMakingScreen(Node& root, UIPanelManagerScript& lobby) {
  Node& page = theme::Page(root, "MatchMakingPanel", "UI/Backgrounds/StadiumQuiet");
  // The title and finding texts start empty. The lobby manager sets the title through SetTitle as
  // the search goes from ticket to game found to waiting for the opponent.
  auto& panel = page.Add<kit::MatchMakingPanelScript>();
  panel.Title = theme::TextOn(theme::Place(page, "Title", theme::Size{936, 112}, theme::At{0, 760}), "",
                              theme::style::Title);
  panel.FindingOppText =
      theme::TextOn(theme::Place(page, "FindingOppText", theme::Size{936, 56}, theme::At{0, 670}), "",
                    theme::style::Body.Coloured(color::Muted));
  // The code is read off the screen and typed: its letters keep their case (the display face has capitals
  // only).
  panel.RoomName = theme::TextOn(theme::Place(page, "RoomName", theme::Size{936, 72}, theme::At{0, 590}), "",
                                 theme::style::Bold.Sized(theme::size::Heading).Coloured(color::Gold));
  panel.RoomDescription =
      theme::TextOn(theme::Place(page, "RoomDescription", theme::Size{936, 48}, theme::At{0, 530}),
                    "Share this room code with your friend", theme::style::Muted);
  // A random match has no code to pass on, so both lines start hidden. The manager calls
  // SetRoomName just for an invite match or for a player who joined by code.
  panel.RoomName->node().SetActive(false);
  panel.RoomDescription->node().SetActive(false);
  // The cards are 468 wide, so centres at -246 and 246 put their inner edges at -12 and 12, a gap
  // of 24. A change of card width needs new centres.
  panel.LeftSidePlayerScript = PlayerCard(page, "LeftSidePlayer", false, -246);
  panel.RightSidePlayerScript = PlayerCard(page, "RightSidePlayer", true, 246);
  // At 120 wide this reaches over both cards' inner edges, so it is added after them to be drawn
  // on top. Its height of 60 matches the cards' centre.
  theme::TextOn(theme::Place(page, "Versus", theme::Size{120, 80}, theme::At{0, 60}), "VS",
                theme::style::GoldTitle);
  // The countdown before the first game.
  panel.TimerScript = parts::CountdownRing(page, {0, -400}, 150);
  // The room code: copy it, or share it.
  Node& share =
      theme::Place(page, "SharePanel", theme::Size{936, 132}, theme::At{0, 300}, theme::anchor::Bottom);
  auto& row = share.Add<HorizontalLayout>();
  // With width both controlled and expanded by the layout, the two buttons share the 936 evenly,
  // less the gap, and need no widths of their own.
  row.spacing = theme::size::Gap;
  row.childForceExpandWidth = true;
  row.controlChildWidth = true;
  row.controlChildHeight = true;
  theme::SecondaryButton(share, "CopyText", "Copy code").OnClick(panel, [&panel] {
    panel.CopyText();
    theme::Toast(panel.node(), "Room code copied");
  });
  Button& shareButton = theme::SecondaryButton(share, "ShareRoomCode", "Share code");
  shareButton.clickSound.clear();
  // Copy sits on the button's own node and is handed the badge through myChildImage. The badge
  // starts hidden.
  auto& copy = shareButton.node().Add<Copy>();
  Node& copied =
      theme::Place(shareButton.node(), "Copied", theme::Size{300, 64}, theme::At{0, 72}, theme::anchor::Top);
  copied.Add<Image>(theme::Sprite(copied, "UI/Pill")).type = Image::Type::Sliced;
  theme::TextOn(theme::Place(copied, "Text", theme::Size{280, 56}), "Copied",
                theme::style::Small.Face(FontFace::BodyBold));
  copied.SetActive(false);
  copy.myChildImage = copied;
  // Kept on the panel because the manager calls ShowSharePanel for invite matches and not for
  // random ones.
  panel.SharePanel = share;
  Node& leave =
      theme::Place(page, "LeaveArea", theme::Size{600, 132}, theme::At{0, 120}, theme::anchor::Bottom);
  theme::DangerButton(leave, "CloseMM", "Leave").OnClick(panel, &kit::MatchMakingPanelScript::CloseMM);
  // Child(0) is the button just made. Anything added to the area before it would be stretched in
  // its place.
  leave.Child(0).Stretch();
  lobby.MatchMakingPanel = page;
  lobby.MatchMakingPanelScript = panel;
}

// The code is the key that ThemeItemCode turns into a store item, the label is both the node's
// name and the text on the tile, and the folder completes the picture's path, as in
// TicTacToe/Paper/Preview.
struct ThemeItem {
  const char *code, *label, *folder;
};

// One theme of the shelf: its preview, and a veil with a lock and its price while it isn't owned.
void ThemeChoice(Node& row, kit::ThemeSelectionPanelScript& themePanel, ThemeShelf& shelf,
                 const ThemeItem& t) {
  auto& item = PictureChoice<kit::ThemeItemScript>(
      row, t.label, std::string("TicTacToe/") + t.folder + "/Preview", t.label, {264, 300});
  item.Code = t.code;
  // Read before the push_back at the end, so it is the position this theme is about to get: 0 for
  // Board, 1 for Paper, 2 for HandMade. Press looks the theme up by it, so entries must not be
  // removed or reordered afterwards.
  size_t index = shelf.themes.size();
  // The tap goes to the shelf and not to the item's SelectTheme, since a theme that isn't owned
  // must open its unlock instead.
  item.node().Get<Button>()->OnClick(shelf, [ref = Ref<ThemeShelf>(shelf), index] {
    if (ref) ref->Press(index);
  });
  themePanel.ThemeItems.emplace_back(item);
  // A theme not owned is veiled, with a lock and its price.
  Node& lock = theme::Fill(item.node(), "Lock");
  // In the button's own rounded shape, so that its corners stay round.
  theme::Decoration(lock, "UI/ButtonSecondary", color::Ground.WithAlpha(0.6f));
  // Padlock, veil and price all hang under the lock node, so ShowLocks shows or hides them with
  // one SetActive.
  theme::Decoration(theme::Place(lock, "Padlock", theme::Size{96, 96}, theme::At{0, 40}), "UI/Icons/Lock",
                    Color::White(), true);
  // Left empty here: ShowLocks writes the price in coins, or "Locked" when the store listing isn't
  // known.
  Text& price = theme::TextOn(theme::Place(lock, "Price", theme::Size{240, 56}, theme::At{0, -40}), "",
                              theme::style::Small.Coloured(color::Gold).Face(FontFace::BodyBold));
  shelf.themes.push_back(
      {Ref<kit::ThemeItemScript>(item), ThemeItemCode(t.code), Ref<Node>(lock), Ref<Text>(price), t.label});
}

// The first page, while the lobby connects.
Node& LandingPage(Node& root, UIPanelManagerScript& lobby) {
  auto [landing, landingForm] = parts::FormPage(root, "LandingPanel", "Tic-tac-toe");
  theme::MutedLabel(landingForm, "Connecting", "Setting up the board...");
  // The spinner ignores the form's layout and takes no space of its own, so this gap keeps the
  // leave link clear of it.
  theme::Spacer(landingForm, 140);
  parts::Spinner(landingForm, {0, 0}, kSpinner).Add<LayoutElement>().ignoreLayout = true;
  parts::LeaveLink(landingForm, lobby, kLeaveName);
  lobby.LandingPanel = landing;
  return landing;
}

// The boards to choose from.
Node& VariantPage(Node& root, UIPanelManagerScript& lobby) {
  auto [variants, variantForm] = parts::FormPage(root, "VariantSelectionPanel", "Choose a board");
  auto& variantPanel = variants.Add<kit::VariantSelectionPanelScript>();
  theme::MutedLabel(variantForm, "NextStep", "Then a theme, and how to play");
  variantPanel.ItemsRoot = theme::Column(variantForm, "Items");
  // Makes one blank row under the parent it is given. The manager fills in the picture and the
  // description once the variants have arrived.
  variantPanel.ItemTemplate = [](Node& parent) -> kit::VariantItemScript& {
    // A mini board on the left, the variant's name and what wins beside it.
    Button& button = theme::SecondaryButton(parent, "Variant", "");
    auto* element = button.node().Get<LayoutElement>();
    if (!element) element = &button.node().Add<LayoutElement>();
    element->preferredHeight = element->minHeight = 168;
    auto& item = button.node().Add<kit::VariantItemScript>();
    Text* title = theme::ButtonLabel(button);
    title->alignment = TextAnchor::MiddleLeft;
    title->node().SetAnchors({0, 0.5f}, {1, 0.5f});
    // The text is inset by 110 on both sides and then moved right by 80, so it starts 190 from the
    // left edge and ends 30 from the right. The picture, 136 wide and centred at 92, ends at 160,
    // which leaves 30 between them.
    title->node().sizeDelta = {-220, 64};
    title->node().anchoredPosition = {80, 24};
    item.Title = title;
    Image& picture = theme::Decoration(theme::Place(button.node(), "Picture", theme::Size{136, 136}), "",
                                       Color::White(), true);
    picture.node().SetAnchors({0, 0.5f}, {0, 0.5f});
    picture.node().anchoredPosition = {92, 0};
    item.Image = picture;
    // The manager finds this node by the name "Desc" to write the variant's description, so the
    // name must stay the same in both places.
    Text& desc = theme::TextOn(theme::Place(button.node(), "Desc", theme::Size{600, 44}, theme::At{0, -30}),
                               "", theme::style::Muted.Aligned(TextAnchor::MiddleLeft));
    desc.node().SetAnchors({0, 0.5f}, {1, 0.5f});
    desc.node().sizeDelta = {-220, 44};
    desc.node().anchoredPosition = {80, -30};
    button.OnClick(item, &kit::VariantItemScript::SelectVariant);
    return item;
  };
  parts::LeaveLink(variantForm, lobby, kLeaveName);
  lobby.VariantSelectionPanel = variants;
  lobby.VariantSelectionPanelScript = variantPanel;
  return variants;
}

// The themes to choose from, the ones not owned behind a lock.
Node& ThemePage(Node& root, UIPanelManagerScript& lobby) {
  auto [themes, themeForm] = parts::FormPage(root, "ThemeSelectionPanel", "Choose a theme");
  auto& themePanel = themes.Add<kit::ThemeSelectionPanelScript>();
  // On the page's own node, so that OnEnable runs ShowLocks when the page is put up and the locks
  // follow the inventory of that moment.
  auto& shelf = themes.Add<ThemeShelf>();
  theme::MutedLabel(themeForm, "NextStep", "Then choose how to play");
  Node& themeRow = theme::Row(themeForm, "Themes", theme::size::Gap, 300);
  // A code added here needs its entry in ThemeItemCode and in RefreshThemePos too: without them
  // the theme counts as free and plays on board 0.
  for (const ThemeItem& t : {ThemeItem{"BOARD", "Board", "Board"}, ThemeItem{"PAPER", "Paper", "Paper"},
                             ThemeItem{"HANDMADE", "HandMade", "HandMade"}})
    ThemeChoice(themeRow, themePanel, shelf, t);
  // Starts as if both store themes were locked. ShowLocks rewrites or hides it from what is really
  // owned.
  shelf.hint = Ref<Text>(theme::MutedLabel(themeForm, "ThemeHint", LockedThemesHint({"Paper", "HandMade"})));
  parts::LeaveLink(themeForm, lobby, kLeaveName);
  lobby.ThemeSelectionPanel = themes;
  lobby.ThemeSelectionPanelScript = themePanel;
  return themes;
}

// Play now or play a friend.
Node& PlayTypePage(Node& root, UIPanelManagerScript& lobby) {
  auto [types, typeForm] = parts::FormPage(root, "MatchMakingSelectionPanel", "How do you want to play?");
  // OnSelectTheme brings this page up only while random and invite play are both enabled.
  // Otherwise it makes the choice itself and passes the page by.
  auto& typePanel = types.Add<kit::MatchMakingSelectionPanelScript>();
  theme::PrimaryButton(typeForm, "SelectRandomMatchMaking", "Play now")
      .OnClick(typePanel, &kit::MatchMakingSelectionPanelScript::SelectRandomMatchMaking);
  theme::MutedLabel(typeForm, "RandomHint", "Against another player, or the computer if nobody is free");
  theme::SecondaryButton(typeForm, "SelectInviteMatchMaking", "Play a friend")
      .OnClick(typePanel, &kit::MatchMakingSelectionPanelScript::SelectInviteMatchMaking);
  parts::LeaveLink(typeForm, lobby, kLeaveName);
  lobby.MatchMakingSelectionPanel = types;
  lobby.MatchMakingSelectionPanelScript = typePanel;
  return types;
}

// The rooms of a game, when it has more than one.
Node& ConfigPage(Node& root, UIPanelManagerScript& lobby) {
  auto [configs, configForm] = parts::FormPage(root, "GameConfigSelectionPanel", "Pick a room");
  auto& configPanel = configs.Add<kit::GameConfigSelectionPanelScript>();
  configPanel.ItemsRoot = theme::Column(configForm, "Items");
  // The label stays empty here because it depends on the chosen board and way of playing, which
  // OnSelectMatchMakingType knows. With exactly one matching room the page is skipped.
  configPanel.ItemTemplate = [](Node& parent) -> kit::GameConfigItemScript& {
    Button& button = theme::PrimaryButton(parent, "GameConfig", "");
    auto& item = button.node().Add<kit::GameConfigItemScript>();
    item.Title = theme::ButtonLabel(button);
    button.OnClick(item, &kit::GameConfigItemScript::SelectGameConfig);
    return item;
  };
  parts::LeaveLink(configForm, lobby, kLeaveName);
  lobby.GameConfigSelectionPanel = configs;
  lobby.GameConfigSelectionPanelScript = configPanel;
  return configs;
}

}  // namespace

void BuildLobbyScreen(Node& root, UIPanelManagerScript& lobby) {
  Node& landing = LandingPage(root, lobby);
  Node& variants = VariantPage(root, lobby);
  Node& themes = ThemePage(root, lobby);
  Node& types = PlayTypePage(root, lobby);
  Node& configs = ConfigPage(root, lobby);
  // The invite page says under the code when the room can't be joined.
  auto& invite = parts::InvitePanel(root, lobby, "Play a friend", kLeaveName, [&lobby](Node& form) {
    // The line stands on the invite page but is held by the lobby, which clears it before a new
    // attempt and writes it when a join fails.
    lobby.JoinErrorText = theme::ErrorLine(form, "JoinErrorText");
  });

  MatchMakingScreen(root, lobby);

  // The unlock of a theme not owned, with the congratulations that follow it.
  auto& congratulations = hub::BuildCongratulationsPopup(root);
  // Until this is set, Press does nothing for a theme that isn't owned. The congratulations popup
  // is built first because the unlock popup takes it.
  themes.Get<ThemeShelf>()->unlockPopup = Ref<hub::UnlockTheme>(hub::BuildUnlockPopup(root, congratulations));

  for (Node* n : {&landing, &variants, &themes, &types, &configs, &invite.node()}) n->SetActive(false);
  // The matchmaking screen wakes with the scene (it clears itself when it first starts); the lobby's first
  // step puts the landing page up in its place.
  landing.SetActive(true);
}

void BuildConnectionBanner(Node& root, UIPanelManagerScript& lobby) {
  // Apart from BuildLobbyScreen, so that the caller can add the banner after the rest and have it
  // drawn on top.
  parts::ConnectionBanner(root, lobby, "Reconnecting...");
}

}  // namespace TicTacToe
