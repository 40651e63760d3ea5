// The lobby's screens of the match scene: landing, the selection panels, the invite and partner-room panels,
// the room-code popup, the matchmaking screen with both player cards, and the connection marks.
#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"
#include "match/deck/card_item_script.h"
#include "match/lobby/ui_panel_manager_script.h"
#include "match/lobby_ui/connection_status_script.h"
#include "match/lobby_ui/lobby_kit_screens.h"
#include "match/lobby_ui/match_making_panel_script.h"
#include "match/lobby_ui/match_making_player_script.h"
#include "match/lobby_ui/radial_timer_script.h"
#include "match/lobby_ui/selection_panels.h"
#include "match/scene_parts.h"
#include "match/screen_parts.h"

namespace Tessaro::Pitchfall::screen {

using namespace engine;
using namespace engine::ui;
using Image = engine::ui::Image;
using Text = engine::ui::Text;
using Orvane::UI::MatchMakingPanelScript;
using Orvane::UI::MatchMakingPlayerScript;
namespace color = theme::color;

namespace {

constexpr theme::Size kWideLine{936, 48};

namespace kit = Orvane::UI::screen;

// Returns the page, which callers show or hide, and hands out through form the container their
// controls go into. The pointer is written without a check, so it must be valid.
Node& FormPage(Node& root, std::string name, std::string_view title, Node** form) {
  auto parts = kit::FormPage(root, std::move(name), title);
  *form = &parts.form;
  return parts.page;
}

// A spinning ball, for the waits of the lobby.
Node& Spinner(Node& parent, Vec2 position) { return kit::Spinner(parent, position, "UI/Icons/Ball"); }

void LeaveLink(Node& form, UIPanelManagerScript& lobby) { kit::LeaveLink(form, lobby, "LeaveMatch"); }

// The player card shows the statistics, the form of the last three matches and the two best cards.
MatchMakingPlayerScript& PlayerCard(Node& parent, std::string name, bool opponent, float x) {
  // Only x differs between the two cards; size and height are shared, which keeps them level.
  kit::PlayerCardLook look{{x, -50}, {468, 1060}, 226};
  return kit::PlayerCard(
      parent, std::move(name), opponent, look, [](Node& card, MatchMakingPlayerScript& script) {
        // The labels are fixed, while the amounts are handed to the script's fields, so the card
        // can be filled later without searching the node tree.
        kit::Stat(card, "Won", script.matchesWonAmount, {-105, 90});
        kit::Stat(card, "Played", script.totalMatchesAmount, {105, 90});
        kit::Stat(card, "Runs", script.totalRunsAmount, {-105, -30});
        kit::Stat(card, "Wickets", script.totalWicketsAmount, {105, -30});
        theme::TextOn(theme::Place(card, "FormLabel", theme::Size{420, 40}, theme::At{0, -150}),
                      "Last matches", theme::style::Muted);
        // Places the dots 72 apart around the middle: i = 0, 1, 2 give x = -72, 0, 72. They enter
        // Last3matches from left to right, so an index there is also a position on the card.
        for (int i = 0; i < 3; ++i) {
          Image& dot =
              theme::Decoration(theme::Place(card, "Form" + std::to_string(i + 1), theme::Size{56, 56},
                                             theme::At{-72.f + static_cast<float>(i) * 72.f, -205}),
                                "Cricket/MatchMakingUI/Form_W", Color::White(), true);
          // The picture set here is only a starting one; the dot stays hidden until a result is
          // there to show.
          dot.node().SetActive(false);
          script.Last3matches.emplace_back(dot);
        }
        // Sits at the same height as the dots and starts visible while they start hidden. Code
        // that turns dots on has to turn this off, or the text and the middle dot overlap.
        script.NoFormText =
            theme::TextOn(theme::Place(card, "NoFormText", theme::Size{420, 56}, theme::At{0, -205}),
                          "None yet", theme::style::Muted)
                .node();
        theme::TextOn(theme::Place(card, "BestCardsLabel", theme::Size{420, 40}, theme::At{0, -262}),
                      "Best cards", theme::style::Muted);
        // Both card views are built up front and kept inactive, so an empty card is not shown for
        // a player whose best cards are not known.
        auto& bat = CardView(card, "BestBattingCard", 168);
        bat.node().anchoredPosition = {-96, -412};
        bat.node().SetActive(false);
        auto& bowl = CardView(card, "BestBowlingCard", 168);
        bowl.node().anchoredPosition = {96, -412};
        bowl.node().SetActive(false);
        script.bestBattingCard = bat;
        script.bestBowlingCard = bowl;
      });
}

// Builds the matchmaking page and wires it in two directions: the panel script gets the parts it
// updates, and the lobby gets the page, the script and the warning line. Titles start empty
// because their text depends on the kind of match.
MatchMakingPanelScript& MatchMakingScreen(Node& root, UIPanelManagerScript& lobby) {
  Node& page = theme::Page(root, "MatchMakingPanel");
  auto& panel = page.Add<MatchMakingPanelScript>();
  panel.Title = theme::TextOn(theme::Place(page, "Title", theme::Size{936, 112}, theme::At{0, 790}), "",
                              theme::style::Title);
  panel.FindingOppText =
      theme::TextOn(theme::Place(page, "FindingOppText", theme::Size{936, 56}, theme::At{0, 700}), "",
                    theme::style::Body.Coloured(color::Muted));
  // Room codes are case-sensitive: they show in a face that keeps case, so a friend can type what they see.
  panel.RoomName = theme::TextOn(theme::Place(page, "RoomName", theme::Size{936, 56}, theme::At{0, 560}), "",
                                 theme::style::Bold.Sized(theme::size::Heading).Coloured(color::Gold));
  // The panel empties its description when it is first shown; the sentence lives on a child of it.
  panel.RoomDescription = theme::TextOn(theme::Place(page, "RoomDescription", kWideLine, theme::At{0, 510}),
                                        "", theme::style::Muted);
  theme::TextOn(theme::Place(panel.RoomDescription->node(), "Sentence", kWideLine),
                "Share this room code with your friend", theme::style::Muted);
  // The room code and its description start hidden. Only the description's own node is switched
  // here, not the sentence placed under it.
  panel.RoomName->node().SetActive(false);
  panel.RoomDescription->node().SetActive(false);
  // The centres are 492 apart and each card is 468 wide, which leaves a gap of 24 between them. A
  // wider card needs a larger offset on both sides.
  panel.LeftSidePlayerScript = PlayerCard(page, "LeftSidePlayer", false, -246);
  panel.RightSidePlayerScript = PlayerCard(page, "RightSidePlayer", true, 246);
  // The countdown to the first ball sits between the two cards.
  panel.TimerScript = kit::CountdownRing(page, {0, 660}, 130);
  theme::TextOn(theme::Place(page, "Versus", theme::Size{120, 80}, theme::At{0, 40}), "VS",
                theme::style::GoldTitle);
  Node& share =
      theme::Place(page, "SharePanel", theme::Size{936, 132}, theme::At{0, 300}, theme::anchor::Bottom);
  theme::SecondaryButton(share, "CopyText", "Copy room code")
      .OnClick(panel, &MatchMakingPanelScript::CopyText);
  // Child(0) is the button just added, since the area was empty. Anything placed in the area
  // before the button would be stretched in its stead.
  share.Child(0).Stretch();
  panel.SharePanel = share;
  Node& leave =
      theme::Place(page, "LeaveArea", theme::Size{600, 132}, theme::At{0, 120}, theme::anchor::Bottom);
  theme::DangerButton(leave, "CloseMM", "Leave").OnClick(panel, &MatchMakingPanelScript::CloseMM);
  leave.Child(0).Stretch();
  // The line sits on this page but belongs to the lobby script, which can then write warnings
  // without going through the panel.
  lobby.warningText = theme::TextOn(theme::Place(page, "WarningText", kWideLine, theme::At{0, -650}), "",
                                    theme::style::Small.Coloured(color::Danger).Face(FontFace::BodyBold));
  // BuildLobby reads this reference when it hides the pages, so it must be set before that loop
  // runs.
  lobby.MatchMakingPanel = page;
  lobby.MatchMakingPanelScript = panel;
  return panel;
}

// Puts the item script on the button's own node, which is why callers can reach the Button again
// through item.node(). Item must have a Title that accepts the button's label; the click handler
// is left to the caller, as each item type has its own method.
template <class Item>
Item& ChoiceButton(Node& parent, std::string name, std::string_view label) {
  Button& button = theme::SecondaryButton(parent, std::move(name), label);
  auto& item = button.node().Add<Item>();
  item.Title = theme::ButtonLabel(button);
  return item;
}

// The wait while the lobby is joined.
Node& LandingPage(Node& root, UIPanelManagerScript& lobby) {
  Node* form = nullptr;
  Node& landing = FormPage(root, "LandingPanel", "Pitchfall", &form);
  theme::MutedLabel(*form, "Connecting", "Walking out to the middle...");
  theme::Spacer(*form, 140);
  // The spacer above keeps the room free in the column, and ignoreLayout stops the column from
  // giving the spinner a row of its own.
  Spinner(*form, {0, 0}).Add<LayoutElement>().ignoreLayout = true;
  LeaveLink(*form, lobby);
  lobby.LandingPanel = landing;
  return landing;
}

// The formats to choose from.
Node& VariantPage(Node& root, UIPanelManagerScript& lobby) {
  Node* form = nullptr;
  Node& variants = FormPage(root, "VariantSelectionPanel", "Choose a format", &form);
  auto& variantPanel = variants.Add<Orvane::UI::VariantSelectionPanelScript>();
  Node& variantItems = theme::Column(*form, "Items");
  variantPanel.ItemsRoot = variantItems;
  // A factory the panel can call once for each format. It captures nothing, so it stays valid
  // after this function returns, and it takes the parent as an argument. The label is empty here
  // and is to be set through Title.
  variantPanel.ItemTemplate = [](Node& parent) -> Orvane::UI::VariantItemScript& {
    auto& item = ChoiceButton<Orvane::UI::VariantItemScript>(parent, "Variant", "");
    item.node().Get<Button>()->OnClick(item, &Orvane::UI::VariantItemScript::SelectVariant);
    return item;
  };
  LeaveLink(*form, lobby);
  lobby.VariantSelectionPanel = variants;
  lobby.VariantSelectionPanelScript = variantPanel;
  return variants;
}

// The grounds to choose from.
Node& GroundPage(Node& root, UIPanelManagerScript& lobby) {
  Node* form = nullptr;
  Node& themes = FormPage(root, "ThemeSelectionPanel", "Choose a ground", &form);
  auto& themePanel = themes.Add<Orvane::UI::ThemeSelectionPanelScript>();
  auto& floodlit = ChoiceButton<Orvane::UI::ThemeItemScript>(*form, "Floodlit", "Floodlit stadium");
  // Code is the value the item carries, separate from the wording on the button, so the label can
  // change without touching it.
  floodlit.Code = "night";
  floodlit.node().Get<Button>()->OnClick(floodlit, &Orvane::UI::ThemeItemScript::SelectTheme);
  // This ground is a fixed button registered by hand, unlike the formats and configurations, which
  // come from a template. Another ground needs its own button, Code and entry in this list.
  themePanel.ThemeItems.emplace_back(floodlit);
  LeaveLink(*form, lobby);
  lobby.ThemeSelectionPanel = themes;
  lobby.ThemeSelectionPanelScript = themePanel;
  return themes;
}

// A quick match or a friend.
Node& PlayTypePage(Node& root, UIPanelManagerScript& lobby) {
  Node* form = nullptr;
  Node& types = FormPage(root, "MatchMakingSelectionPanel", "How do you want to play?", &form);
  // The script must exist before the buttons, because both bind their clicks to it.
  auto& typePanel = types.Add<Orvane::UI::MatchMakingSelectionPanelScript>();
  theme::PrimaryButton(*form, "SelectRandomMatchMaking", "Quick match")
      .OnClick(typePanel, &Orvane::UI::MatchMakingSelectionPanelScript::SelectRandomMatchMaking);
  theme::SecondaryButton(*form, "SelectInviteMatchMaking", "Play a friend")
      .OnClick(typePanel, &Orvane::UI::MatchMakingSelectionPanelScript::SelectInviteMatchMaking);
  LeaveLink(*form, lobby);
  lobby.MatchMakingSelectionPanel = types;
  lobby.MatchMakingSelectionPanelScript = typePanel;
  return types;
}

// The configurations, listed on the game landing page; the panel's own object only holds its
// script.
Node& ConfigPage(Node& root, UIPanelManagerScript& lobby) {
  Node* form = nullptr;
  Node& landingGame = FormPage(root, "GameLandingPanel", "Pick a match", &form);
  Node& configs = root.AddChild("GameConfigSelectionPanel");
  auto& configPanel = configs.Add<Orvane::UI::GameConfigSelectionPanelScript>();
  theme::MutedLabel(*form, "Entry", "Entry fee");
  // The rows appear on the landing page although the script lives on another node, so hiding the
  // landing page's node is what hides them.
  configPanel.ItemsRoot = theme::Column(*form, "Items");
  configPanel.ItemTemplate = [](Node& parent) -> Orvane::UI::GameConfigItemScript& {
    auto& item = ChoiceButton<Orvane::UI::GameConfigItemScript>(parent, "GameConfig", "");
    item.node().Get<Button>()->OnClick(item, &Orvane::UI::GameConfigItemScript::SelectGameConfig);
    return item;
  };
  LeaveLink(*form, lobby);
  lobby.GameLandingPanel = landingGame;
  lobby.GameConfigSelectionPanel = configs;
  lobby.GameConfigSelectionPanelScript = configPanel;
  // Returns the visible page and not the script's node; BuildLobby therefore switches off the page
  // and leaves the script's node as it was created.
  return landingGame;
}

// A partner's room, joined by its code and pin.
Node& PartnerRoomPage(Node& root, UIPanelManagerScript& lobby) {
  Node* form = nullptr;
  Node& brisko = FormPage(root, "BriskoPanel", "Partner room", &form);
  lobby.BriskoroomCodeText = theme::Input(*form, "BriskoroomCodeText", "Room code");
  Text& codeWarning = theme::ErrorLine(*form, "CodeWarning");
  // The two field warnings have fixed texts and are toggled by their nodes, so the lobby gets
  // nodes for them. The general warning below has no fixed text, so the lobby gets the text
  // itself.
  codeWarning.text = "Type the room code";
  codeWarning.node().SetActive(false);
  lobby.codeWarningText = codeWarning.node();
  lobby.BriskoroomPinText = theme::Input(*form, "BriskoroomPinText", "Room pin");
  Text& pinWarning = theme::ErrorLine(*form, "PinWarning");
  pinWarning.text = "Type the room pin";
  pinWarning.node().SetActive(false);
  lobby.pinWarningText = pinWarning.node();
  lobby.briskoWarningText = theme::ErrorLine(*form, "BriskoWarning");
  theme::PrimaryButton(*form, "JoinBriskoroom", "Join").OnClick(lobby, &UIPanelManagerScript::JoinBriskoroom);
  LeaveLink(*form, lobby);
  lobby.BriskoPanel = brisko;
  return brisko;
}

}  // namespace

// Creates the pages under root, hands their references to the lobby, and leaves the landing page
// as the one page of this list that is active.
void BuildLobby(Node& root, UIPanelManagerScript& lobby) {
  Node& landing = LandingPage(root, lobby);
  Node& variants = VariantPage(root, lobby);
  Node& themes = GroundPage(root, lobby);
  Node& types = PlayTypePage(root, lobby);
  Node& landingGame = ConfigPage(root, lobby);
  Node& invite = kit::InvitePanel(root, lobby, "Play a friend", "LeaveMatch").node();
  Node& brisko = PartnerRoomPage(root, lobby);
  // The result is not needed, because the page is read back from lobby.MatchMakingPanel below.
  MatchMakingScreen(root, lobby);

  // The kit's objects for the game over and between-games states; the match shows its own screens.
  lobby.GameOverPanel = root.AddChild("GameOverPanel");
  lobby.BetweenGamesPanel = root.AddChild("BetweenGamesPanel");
  // The pointers are used without a null check, so each page has to be built and each lobby
  // reference set before this loop. A new page belongs in this list too, or it would start on top
  // of the landing page.
  for (Node* n : {&landing, &variants, &themes, &types, &landingGame, &invite, &brisko,
                  lobby.MatchMakingPanel.Get(), lobby.GameOverPanel.Get(), lobby.BetweenGamesPanel.Get()})
    n->SetActive(false);
  // Has to follow the loop, which has just switched the landing page off along with the rest.
  landing.SetActive(true);
}

// The room-code popup and the disconnect panel go over everything else.
void BuildLobbyOverlays(Node& root, UIPanelManagerScript& lobby) {
  auto popup = theme::Popup(root, "RoomCreatedPopup", "Your room is ready", 888, false);
  theme::MutedLabel(*popup.content, "Hint", "Share the code, then walk in and wait for your friend");
  // Starts empty; the code is written later through lobby.roomCodeText.
  Text& code = theme::Title(*popup.content, "", "RoomCode");
  code.color = color::Gold;
  code.face = FontFace::BodyBold;  // the code is case-sensitive: shown as it is typed
  lobby.roomCodeText = code;
  theme::SecondaryButton(*popup.content, "CopyText", "Copy code")
      .OnClick(lobby, &UIPanelManagerScript::CopyText);
  theme::PrimaryButton(*popup.content, "JoinCreatedRoom", "Go to the room")
      .OnClick(lobby, &UIPanelManagerScript::JoinCreatedRoom);
  // Built hidden, so the popup costs nothing on screen until the lobby activates it through
  // roomCreatedPopup.
  popup.root->SetActive(false);
  lobby.roomCreatedPopup = *popup.root;

  // While the connection is down the game reconnects by itself; the match waits under a modal that keeps the
  // way out in reach.
  auto lost = theme::Popup(root, "DisconnectPanel", "Connection lost", 888, false);
  // The status script sits on the popup's root and gets the text and the spinner as separate
  // nodes, so it can switch either one without the other.
  auto& status = lost.root->Add<Orvane::UI::ConnectionStatusScript>();
  Text& text = theme::MutedLabel(*lost.content, "NotText", "Reconnecting to the stadium...");
  status.NotText = text.node();
  // Here the spinner is a child of the spacer and not of the column, so it needs no ignoreLayout
  // as on the landing page; the spacer reserves the 160 of height.
  Node& wait = theme::Spacer(*lost.content, 160);
  status.NotConnectedImage = Spinner(wait, {0, 0});
  // Passes its own label, unlike the LeaveLink helper above, which relies on the kit's default
  // wording.
  kit::LeaveLink(*lost.content, lobby, "LeaveMatch", "Leave the match");
  lost.root->SetActive(false);
  lobby.DisconnectPanel = *lost.root;
  lobby.ConnectionStatus = status;
}

}  // namespace Tessaro::Pitchfall::screen
