// The lobby's screens of the match scene: landing, the selection panels, the invite and partner-room panels,
// the room-code popup, the matchmaking screen with both player cards, and the connection marks.
#include "engine/animation/tweens.h"
#include "foundation/theme/theme.h"
#include "match/deck/card_item_script.h"
#include "match/lobby/ui_panel_manager_script.h"
#include "match/lobby_ui/connection_status_script.h"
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
using Orvane::UI::RadialTimerScript;
namespace color = theme::color;

namespace {

// A full page with a centred form; the page is what the kit shows and hides.
Node& FormPage(Node& root, std::string name, std::string_view title, Node** form) {
  Node& page = theme::Page(root, std::move(name), "UI/Backgrounds/StadiumQuiet");
  Node& f = theme::Form(page, title);
  *form = &f;
  return page;
}

// A way out on every lobby page: it leaves the match through the matchmaking screen.
void LeaveLink(Node& form, UIPanelManagerScript& lobby, std::string_view label = "Back to the hub") {
  Ref<UIPanelManagerScript> ref(lobby);
  theme::LinkButton(form, "LeaveMatch", label).OnClick(lobby, [ref] {
    if (ref && ref->MatchMakingPanelScript) ref->MatchMakingPanelScript->CloseMM();
  });
}

// A spinning ball, for the waits of the lobby.
Node& Spinner(Node& parent, Vec2 position) {
  Node& node = Place(parent, "Spinner", {0.5f, 0.5f}, position, {120, 120});
  auto& image = node.Add<Image>(theme::Sprite(node, "UI/Icons/Ball"));
  image.preserveAspect = true;
  image.raycastTarget = false;
  tween::Rotate(node, {0, 0, -360}, 1.2f).SetLoops(-1, LoopType::Incremental);
  return node;
}

MatchMakingPlayerScript& PlayerCard(Node& parent, std::string name, bool opponent, float x) {
  Node& card = Card(parent, std::move(name), {0.5f, 0.5f}, {x, -50}, {468, 1060}, true);
  auto& script = card.Add<MatchMakingPlayerScript>();
  script.isOpponent = opponent;
  Node& avatarHolder = Place(card, "AvatarHolder", {0.5f, 1}, {0, -48}, {216, 216});
  Image& avatar = theme::Avatar(avatarHolder, "Image", 216);
  avatar.node().Stretch();
  script.Image = avatar;
  script.Name = Line(card, "Name", opponent ? "Opponent" : "You", {0, 250}, {420, 64}, theme::size::Heading,
                     color::Text, FontFace::Display);
  script.Status = Line(card, "Status", "", {0, 190}, {420, 48}, theme::size::Small, color::Gold);
  script.Status->node().SetActive(false);
  // Statistics: won, played, runs, wickets.
  const char* labels[] = {"Won", "Played", "Runs", "Wickets"};
  Ref<Text>* values[] = {&script.matchesWonAmount, &script.totalMatchesAmount, &script.totalRunsAmount,
                         &script.totalWicketsAmount};
  for (int i = 0; i < 4; ++i) {
    float sx = (i % 2 == 0 ? -105.f : 105.f), sy = 90.f - (i / 2) * 120.f;
    Line(card, std::string(labels[i]) + "Label", labels[i], {sx, sy + 26}, {200, 40}, theme::size::Small,
         color::Muted);
    *values[i] = Line(card, std::string(labels[i]) + "Amount", "-", {sx, sy - 18}, {200, 56}, 48, color::Text,
                      FontFace::BodyBold);
  }
  Line(card, "FormLabel", "Last matches", {0, -150}, {420, 40}, theme::size::Small, color::Muted);
  for (int i = 0; i < 3; ++i) {
    Image& dot = Art(card, "Form" + std::to_string(i + 1), "Cricket/MatchMakingUI/Form_W",
                     {-72.f + i * 72.f, -205}, {56, 56});
    dot.node().SetActive(false);
    script.Last3matches.emplace_back(dot);
  }
  Line(card, "BestCardsLabel", "Best cards", {0, -262}, {420, 40}, theme::size::Small, color::Muted);
  auto& bat = CardView(card, "BestBattingCard", 168);
  bat.node().anchoredPosition = {-96, -412};
  bat.node().SetActive(false);
  auto& bowl = CardView(card, "BestBowlingCard", 168);
  bowl.node().anchoredPosition = {96, -412};
  bowl.node().SetActive(false);
  script.bestBattingCard = bat;
  script.bestBowlingCard = bowl;
  // The searching state covers the card until a player shows.
  Node& searching = Fill(card, "SearchingForOpponentPanel");
  auto& cover = searching.Add<Image>(theme::Sprite(searching, "UI/PanelDark"));
  cover.type = Image::Type::Sliced;
  Node& anim = Fill(searching, "PlayerProfileAnim");
  Spinner(anim, {0, 80});
  Line(anim, "FindingText", "Finding an opponent", {0, -60}, {420, 56}, theme::size::Body, color::Muted);
  searching.SetActive(opponent);
  script.SearchingForOpponentPanel = searching;
  script.PlayerProfileAnim = anim;
  anim.SetActive(opponent);
  Node& bets = Place(card, "BetsRootGO", {0.5f, 0}, {0, 24}, {420, 72});
  bets.SetActive(false);
  script.BetsRootGO = bets;
  script.Amount =
      Line(bets, "Amount", "", {0, 0}, {420, 72}, theme::size::Body, color::Gold, FontFace::BodyBold);
  return script;
}

MatchMakingPanelScript& MatchMakingScreen(Node& root, UIPanelManagerScript& lobby) {
  Node& page = theme::Page(root, "MatchMakingPanel");
  auto& panel = page.Add<MatchMakingPanelScript>();
  panel.Title =
      Line(page, "Title", "", {0, 790}, {936, 112}, theme::size::Title, color::Text, FontFace::Display);
  panel.FindingOppText =
      Line(page, "FindingOppText", "", {0, 700}, {936, 56}, theme::size::Body, color::Muted);
  panel.RoomName =
      Line(page, "RoomName", "", {0, 560}, {936, 56}, theme::size::Heading, color::Gold, FontFace::Display);
  panel.RoomDescription = Line(page, "RoomDescription", "Share this room code with your friend", {0, -640},
                               {936, 48}, theme::size::Small, color::Muted);
  panel.RoomName->node().SetActive(false);
  panel.RoomDescription->node().SetActive(false);
  panel.LeftSidePlayerScript = PlayerCard(page, "LeftSidePlayer", false, -246);
  panel.RightSidePlayerScript = PlayerCard(page, "RightSidePlayer", true, 246);
  // The countdown to the first ball sits between the two cards.
  Node& timer = Place(page, "Timer", {0.5f, 0.5f}, {0, 660}, {130, 130});
  auto& ring = timer.Add<Image>(theme::Sprite(timer, "UI/Dot"));
  ring.type = Image::Type::Filled;
  ring.fillMethod = Image::FillMethod::Radial360;
  ring.fillOrigin = Image::RadialTop;
  ring.color = color::Action;
  ring.raycastTarget = false;
  Node& inner = Fill(timer, "Inner");
  inner.sizeDelta = {-24, -24};
  inner.Add<Image>(theme::Sprite(inner, "UI/Dot")).color = color::Ground;
  auto& timerScript = timer.Add<RadialTimerScript>();
  timerScript.FillImage = ring;
  timerScript.Timer = Line(timer, "Seconds", "", {0, 0}, {120, 80}, 60, color::Text, FontFace::Display);
  panel.TimerScript = timerScript;
  Line(page, "Versus", "VS", {0, 40}, {120, 80}, theme::size::Title, color::Gold, FontFace::Display);
  Node& share = Place(page, "SharePanel", {0.5f, 0}, {0, 300}, {936, 132});
  theme::SecondaryButton(share, "CopyText", "Copy room code")
      .OnClick(panel, &MatchMakingPanelScript::CopyText);
  share.Child(0).Stretch();
  panel.SharePanel = share;
  Node& leave = Place(page, "LeaveArea", {0.5f, 0}, {0, 120}, {600, 132});
  theme::DangerButton(leave, "CloseMM", "Leave").OnClick(panel, &MatchMakingPanelScript::CloseMM);
  leave.Child(0).Stretch();
  lobby.warningText = Line(page, "WarningText", "", {0, -720}, {936, 48}, theme::size::Small, color::Danger,
                           FontFace::BodyBold);
  lobby.MatchMakingPanel = page;
  lobby.MatchMakingPanelScript = panel;
  return panel;
}

template <class Item>
Item& ChoiceButton(Node& parent, std::string name, std::string_view label) {
  Button& button = theme::SecondaryButton(parent, std::move(name), label);
  auto& item = button.node().Add<Item>();
  item.Title = theme::ButtonLabel(button);
  return item;
}

}  // namespace

void BuildLobby(Node& root, UIPanelManagerScript& lobby) {
  Node* form = nullptr;
  // Landing: the wait while the lobby is joined.
  Node& landing = FormPage(root, "LandingPanel", "Pitchfall", &form);
  theme::MutedLabel(*form, "Connecting", "Walking out to the middle...");
  theme::Spacer(*form, 140);
  Spinner(*form, {0, 0}).Add<LayoutElement>().ignoreLayout = true;
  LeaveLink(*form, lobby);
  lobby.LandingPanel = landing;

  Node& variants = FormPage(root, "VariantSelectionPanel", "Choose a format", &form);
  auto& variantPanel = variants.Add<Orvane::UI::VariantSelectionPanelScript>();
  Node& variantItems = theme::Column(*form, "Items");
  variantPanel.ItemsRoot = variantItems;
  variantPanel.ItemTemplate = [](Node& parent) -> Orvane::UI::VariantItemScript& {
    auto& item = ChoiceButton<Orvane::UI::VariantItemScript>(parent, "Variant", "");
    item.node().Get<Button>()->OnClick(item, &Orvane::UI::VariantItemScript::SelectVariant);
    return item;
  };
  LeaveLink(*form, lobby);
  lobby.VariantSelectionPanel = variants;
  lobby.VariantSelectionPanelScript = variantPanel;

  Node& themes = FormPage(root, "ThemeSelectionPanel", "Choose a ground", &form);
  auto& themePanel = themes.Add<Orvane::UI::ThemeSelectionPanelScript>();
  auto& floodlit = ChoiceButton<Orvane::UI::ThemeItemScript>(*form, "Floodlit", "Floodlit stadium");
  floodlit.Code = "night";
  floodlit.node().Get<Button>()->OnClick(floodlit, &Orvane::UI::ThemeItemScript::SelectTheme);
  themePanel.ThemeItems.emplace_back(floodlit);
  LeaveLink(*form, lobby);
  lobby.ThemeSelectionPanel = themes;
  lobby.ThemeSelectionPanelScript = themePanel;

  Node& types = FormPage(root, "MatchMakingSelectionPanel", "How do you want to play?", &form);
  auto& typePanel = types.Add<Orvane::UI::MatchMakingSelectionPanelScript>();
  theme::PrimaryButton(*form, "SelectRandomMatchMaking", "Quick match")
      .OnClick(typePanel, &Orvane::UI::MatchMakingSelectionPanelScript::SelectRandomMatchMaking);
  theme::SecondaryButton(*form, "SelectInviteMatchMaking", "Play a friend")
      .OnClick(typePanel, &Orvane::UI::MatchMakingSelectionPanelScript::SelectInviteMatchMaking);
  LeaveLink(*form, lobby);
  lobby.MatchMakingSelectionPanel = types;
  lobby.MatchMakingSelectionPanelScript = typePanel;

  // The configurations are listed on the game landing page; the panel's own object only holds its script.
  Node& landingGame = FormPage(root, "GameLandingPanel", "Pick a match", &form);
  Node& configs = root.AddChild("GameConfigSelectionPanel");
  auto& configPanel = configs.Add<Orvane::UI::GameConfigSelectionPanelScript>();
  theme::MutedLabel(*form, "Entry", "Entry fee");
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

  Node& invite = FormPage(root, "InviteMatchMakingPanel", "Play a friend", &form);
  auto& invitePanel = invite.Add<Orvane::UI::InviteMatchMakingPanelScript>();
  invitePanel.GameCodeInput = theme::Input(*form, "GameCodeInput", "Room code");
  Text& missing = theme::ErrorLine(*form, "CodeMissing");
  missing.text = "Type the room code first";
  missing.node().SetActive(false);
  invitePanel.warningText = missing.node();
  theme::PrimaryButton(*form, "SelectJoinGame", "Join room").OnClick(invitePanel, [&invitePanel] {
    invitePanel.SelectJoinGame();
  });
  theme::SecondaryButton(*form, "SelectNewGame", "Create a room")
      .OnClick(invitePanel, &Orvane::UI::InviteMatchMakingPanelScript::SelectNewGame);
  LeaveLink(*form, lobby);
  lobby.InviteMatchMakingPanel = invite;
  lobby.InviteMatchMakingPanelScript = invitePanel;

  Node& brisko = FormPage(root, "BriskoPanel", "Partner room", &form);
  lobby.BriskoroomCodeText = theme::Input(*form, "BriskoroomCodeText", "Room code");
  Text& codeWarning = theme::ErrorLine(*form, "CodeWarning");
  codeWarning.text = "Type the room code";
  codeWarning.node().SetActive(false);
  lobby.codeWarningText = codeWarning.node();
  lobby.BriskoroomPinText = theme::Input(*form, "BriskoroomPinText", "Room pin");
  Text& pinWarning = theme::ErrorLine(*form, "PinWarning");
  pinWarning.text = "Type the room pin";
  pinWarning.node().SetActive(false);
  lobby.pinWarningText = pinWarning.node();
  theme::PrimaryButton(*form, "JoinBriskoroom", "Join").OnClick(lobby, &UIPanelManagerScript::JoinBriskoroom);
  LeaveLink(*form, lobby);
  lobby.BriskoPanel = brisko;

  MatchMakingScreen(root, lobby);

  // The kit's objects for the game over and between-games states; the match shows its own screens.
  lobby.GameOverPanel = root.AddChild("GameOverPanel");
  lobby.BetweenGamesPanel = root.AddChild("BetweenGamesPanel");
  for (Node* n : {&landing, &variants, &themes, &types, &landingGame, &invite, &brisko,
                  lobby.MatchMakingPanel.Get(), lobby.GameOverPanel.Get(), lobby.BetweenGamesPanel.Get()})
    n->SetActive(false);
  landing.SetActive(true);
}

// The room-code popup and the disconnect panel go over everything else.
void BuildLobbyOverlays(Node& root, UIPanelManagerScript& lobby) {
  auto popup = theme::Popup(root, "RoomCreatedPopup", "Your room is ready", 888, false);
  theme::MutedLabel(*popup.content, "Hint", "Share the code, then walk in and wait for your friend");
  Text& code = theme::Title(*popup.content, "", "RoomCode");
  code.color = color::Gold;
  lobby.roomCodeText = code;
  theme::SecondaryButton(*popup.content, "CopyText", "Copy code")
      .OnClick(lobby, &UIPanelManagerScript::CopyText);
  theme::PrimaryButton(*popup.content, "JoinCreatedRoom", "Go to the room")
      .OnClick(lobby, &UIPanelManagerScript::JoinCreatedRoom);
  popup.root->SetActive(false);
  lobby.roomCreatedPopup = *popup.root;

  // While the connection is down the game reconnects by itself; the match waits under a modal that keeps the
  // way out in reach.
  auto lost = theme::Popup(root, "DisconnectPanel", "Connection lost", 888, false);
  auto& status = lost.root->Add<Orvane::UI::ConnectionStatusScript>();
  Text& text = theme::MutedLabel(*lost.content, "NotText", "Reconnecting to the stadium...");
  status.NotText = text.node();
  Node& wait = theme::Spacer(*lost.content, 160);
  status.NotConnectedImage = Spinner(wait, {0, 0});
  LeaveLink(*lost.content, lobby, "Leave the match");
  lost.root->SetActive(false);
  lobby.DisconnectPanel = *lost.root;
  lobby.ConnectionStatus = status;
}

}  // namespace Tessaro::Pitchfall::screen
