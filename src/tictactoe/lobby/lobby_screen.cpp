#include "tictactoe/lobby/lobby_screen.h"

#include "engine/animation/tweens.h"
#include "foundation/theme/theme.h"
#include "match/lobby_ui/connection_status_script.h"
#include "match/lobby_ui/match_making_panel_script.h"
#include "match/lobby_ui/match_making_player_script.h"
#include "match/lobby_ui/radial_timer_script.h"
#include "match/lobby_ui/selection_panels.h"
#include "match/screen_parts.h"
#include "tictactoe/lobby/ui_panel_manager_script.h"
#include "tictactoe/room/room_widgets.h"

namespace TicTacToe {

using namespace engine;
using namespace engine::ui;
using Image = engine::ui::Image;
using Text = engine::ui::Text;
using Tessaro::Pitchfall::screen::Art;
using Tessaro::Pitchfall::screen::Card;
using Tessaro::Pitchfall::screen::Fill;
using Tessaro::Pitchfall::screen::Line;
using Tessaro::Pitchfall::screen::Place;
namespace color = theme::color;
namespace kit = Orvane::UI;

namespace {

Node& FormPage(Node& root, std::string name, std::string_view title, Node** form) {
  Node& page = theme::Page(root, std::move(name), "UI/Backgrounds/StadiumQuiet");
  Node& f = theme::Form(page, title);
  *form = &f;
  return page;
}

// Every lobby page has a way back to the hub: the matchmaking screen's leave, which takes the game's exit.
void LeaveLink(Node& form, UIPanelManagerScript& lobby) {
  Ref<UIPanelManagerScript> ref(lobby);
  theme::LinkButton(form, "LeaveGame", "Back to the hub").OnClick(lobby, [ref] {
    if (ref && ref->MatchMakingPanelScript) ref->MatchMakingPanelScript->CloseMM();
  });
}

Node& Spinner(Node& parent, Vec2 position) {
  Node& node = Place(parent, "Spinner", {0.5f, 0.5f}, position, {120, 120});
  auto& image = node.Add<Image>(theme::Sprite(node, "TicTacToe/Board/O"));
  image.preserveAspect = true;
  image.raycastTarget = false;
  tween::Rotate(node, {0, 0, -360}, 1.2f).SetLoops(-1, LoopType::Incremental);
  return node;
}

// A big choice: a picture over a label, on a panel that takes the tap.
template <class Item>
Item& PictureChoice(Node& parent, std::string name, std::string_view picture, std::string_view label,
                    Vec2 size) {
  Button& button = theme::SecondaryButton(parent, std::move(name), "");
  auto* element = button.node().Get<LayoutElement>();
  if (!element) element = &button.node().Add<LayoutElement>();
  element->preferredHeight = element->minHeight = size.y;
  element->preferredWidth = element->minWidth = size.x;
  button.node().SetSize(size);
  Text* text = theme::ButtonLabel(button);
  text->text = std::string(label);
  text->node().SetAnchors({0, 0}, {1, 0});
  text->node().pivot = {0.5f, 0};
  text->node().sizeDelta = {-24, 72};
  text->node().anchoredPosition = {0, 16};
  auto& item = button.node().Add<Item>();
  item.Title = text;
  if (!picture.empty()) {
    Image& art = Art(button.node(), "Picture", picture, {0, 40}, {size.y - 140, size.y - 140});
    item.Image = art;
  }
  return item;
}

kit::MatchMakingPlayerScript& PlayerCard(Node& parent, std::string name, bool opponent, float x) {
  Node& card = Card(parent, std::move(name), {0.5f, 0.5f}, {x, 0}, {468, 720}, true);
  auto& script = card.Add<kit::MatchMakingPlayerScript>();
  script.isOpponent = opponent;
  Node& holder = Place(card, "AvatarHolder", {0.5f, 1}, {0, -48}, {216, 216});
  Image& avatar = theme::Avatar(holder, "Image", 216);
  avatar.node().Parent()->Stretch();
  script.Image = avatar;
  script.Name = Line(card, "Name", opponent ? "Opponent" : "You", {0, 40}, {420, 72}, theme::size::Heading,
                     color::Text, FontFace::Display);
  script.Status = Line(card, "Status", "", {0, -20}, {420, 48}, theme::size::Small, color::Gold);
  script.Status->node().SetActive(false);
  const char* labels[] = {"Won", "Played"};
  Ref<Text>* values[] = {&script.matchesWonAmount, &script.totalMatchesAmount};
  for (int i = 0; i < 2; ++i) {
    float sx = i == 0 ? -105.f : 105.f;
    Line(card, std::string(labels[i]) + "Label", labels[i], {sx, -110}, {200, 40}, theme::size::Small,
         color::Muted);
    *values[i] = Line(card, std::string(labels[i]) + "Amount", "-", {sx, -160}, {200, 56}, 48, color::Text,
                      FontFace::BodyBold);
  }
  Node& searching = Fill(card, "SearchingForOpponentPanel");
  auto& cover = searching.Add<Image>(theme::Sprite(searching, "UI/PanelDark"));
  cover.type = Image::Type::Sliced;
  Node& anim = Fill(searching, "PlayerProfileAnim");
  Spinner(anim, {0, 80});
  Line(anim, "FindingText", "Finding an opponent", {0, -60}, {420, 56}, theme::size::Body, color::Muted);
  searching.SetActive(opponent);
  anim.SetActive(opponent);
  script.SearchingForOpponentPanel = searching;
  script.PlayerProfileAnim = anim;
  Node& bets = Place(card, "BetsRootGO", {0.5f, 0}, {0, 24}, {420, 72});
  bets.SetActive(false);
  script.BetsRootGO = bets;
  return script;
}

void MatchMakingScreen(Node& root, UIPanelManagerScript& lobby) {
  Node& page = theme::Page(root, "MatchMakingPanel", "UI/Backgrounds/StadiumQuiet");
  auto& panel = page.Add<kit::MatchMakingPanelScript>();
  panel.Title =
      Line(page, "Title", "", {0, 760}, {936, 112}, theme::size::Title, color::Text, FontFace::Display);
  panel.FindingOppText =
      Line(page, "FindingOppText", "", {0, 670}, {936, 56}, theme::size::Body, color::Muted);
  // The code is read off the screen and typed: its letters keep their case (the display face has capitals
  // only).
  panel.RoomName =
      Line(page, "RoomName", "", {0, 590}, {936, 72}, theme::size::Heading, color::Gold, FontFace::BodyBold);
  panel.RoomDescription = Line(page, "RoomDescription", "Share this room code with your friend", {0, 530},
                               {936, 48}, theme::size::Small, color::Muted);
  panel.RoomName->node().SetActive(false);
  panel.RoomDescription->node().SetActive(false);
  panel.LeftSidePlayerScript = PlayerCard(page, "LeftSidePlayer", false, -246);
  panel.RightSidePlayerScript = PlayerCard(page, "RightSidePlayer", true, 246);
  panel.LeftSidePlayerScript->node().anchoredPosition.y = 60;
  panel.RightSidePlayerScript->node().anchoredPosition.y = 60;
  Line(page, "Versus", "VS", {0, 60}, {120, 80}, theme::size::Title, color::Gold, FontFace::Display);
  // The countdown before the first game.
  Node& timer = Place(page, "Timer", {0.5f, 0.5f}, {0, -400}, {150, 150});
  auto& ring = timer.Add<Image>(theme::Sprite(timer, "UI/Dot"));
  ring.type = Image::Type::Filled;
  ring.fillMethod = Image::FillMethod::Radial360;
  ring.fillOrigin = Image::RadialTop;
  ring.color = color::Action;
  ring.raycastTarget = false;
  Node& inner = Fill(timer, "Inner");
  inner.sizeDelta = {-24, -24};
  inner.Add<Image>(theme::Sprite(inner, "UI/Dot")).color = color::Ground;
  auto& timerScript = timer.Add<kit::RadialTimerScript>();
  timerScript.FillImage = ring;
  timerScript.Timer = Line(timer, "Seconds", "", {0, 0}, {120, 80}, 60, color::Text, FontFace::Display);
  panel.TimerScript = timerScript;
  // The room code: copy it, or share it.
  Node& share = Place(page, "SharePanel", {0.5f, 0}, {0, 300}, {936, 132});
  auto& row = share.Add<HorizontalLayout>();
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
  auto& copy = shareButton.node().Add<Copy>();
  Node& copied = Place(shareButton.node(), "Copied", {0.5f, 1}, {0, 72}, {300, 64});
  copied.Add<Image>(theme::Sprite(copied, "UI/Pill")).type = Image::Type::Sliced;
  Line(copied, "Text", "Copied", {0, 0}, {280, 56}, theme::size::Small, color::Text, FontFace::BodyBold);
  copied.SetActive(false);
  copy.myChildImage = copied;
  panel.SharePanel = share;
  Node& leave = Place(page, "LeaveArea", {0.5f, 0}, {0, 120}, {600, 132});
  theme::DangerButton(leave, "CloseMM", "Leave").OnClick(panel, &kit::MatchMakingPanelScript::CloseMM);
  leave.Child(0).Stretch();
  lobby.MatchMakingPanel = page;
  lobby.MatchMakingPanelScript = panel;
}

}  // namespace

void BuildLobbyScreen(Node& root, UIPanelManagerScript& lobby) {
  Node* form = nullptr;
  Node& landing = FormPage(root, "LandingPanel", "Tic-tac-toe", &form);
  theme::MutedLabel(*form, "Connecting", "Setting up the board...");
  theme::Spacer(*form, 140);
  Spinner(*form, {0, 0}).Add<LayoutElement>().ignoreLayout = true;
  LeaveLink(*form, lobby);
  lobby.LandingPanel = landing;

  Node& variants = FormPage(root, "VariantSelectionPanel", "Choose a board", &form);
  auto& variantPanel = variants.Add<kit::VariantSelectionPanelScript>();
  Node& variantItems = theme::Column(*form, "Items");
  variantPanel.ItemsRoot = variantItems;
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
    title->node().sizeDelta = {-220, 64};
    title->node().anchoredPosition = {80, 24};
    item.Title = title;
    Image& picture = Art(button.node(), "Picture", "", {0, 0}, {136, 136});
    picture.node().SetAnchors({0, 0.5f}, {0, 0.5f});
    picture.node().anchoredPosition = {92, 0};
    item.Image = picture;
    Text& desc = Line(button.node(), "Desc", "", {0, -30}, {600, 44}, theme::size::Small, color::Muted,
                      FontFace::Body, TextAnchor::MiddleLeft);
    desc.node().SetAnchors({0, 0.5f}, {1, 0.5f});
    desc.node().sizeDelta = {-220, 44};
    desc.node().anchoredPosition = {80, -30};
    button.OnClick(item, &kit::VariantItemScript::SelectVariant);
    return item;
  };
  LeaveLink(*form, lobby);
  lobby.VariantSelectionPanel = variants;
  lobby.VariantSelectionPanelScript = variantPanel;

  Node& themes = FormPage(root, "ThemeSelectionPanel", "Choose a theme", &form);
  auto& themePanel = themes.Add<kit::ThemeSelectionPanelScript>();
  Node& themeRow = theme::Row(*form, "Themes", theme::size::Gap, 300);
  struct ThemeItem {
    const char *code, *label, *folder;
  };
  for (const ThemeItem& t : {ThemeItem{"BOARD", "Board", "Board"}, ThemeItem{"PAPER", "Paper", "Paper"},
                             ThemeItem{"SCROLL", "Scroll", "Scroll"}}) {
    auto& item = PictureChoice<kit::ThemeItemScript>(
        themeRow, t.label, std::string("TicTacToe/") + t.folder + "/Preview", t.label, {264, 300});
    item.Code = t.code;
    item.node().Get<Button>()->OnClick(item, &kit::ThemeItemScript::SelectTheme);
    themePanel.ThemeItems.emplace_back(item);
  }
  LeaveLink(*form, lobby);
  lobby.ThemeSelectionPanel = themes;
  lobby.ThemeSelectionPanelScript = themePanel;

  Node& types = FormPage(root, "MatchMakingSelectionPanel", "How do you want to play?", &form);
  auto& typePanel = types.Add<kit::MatchMakingSelectionPanelScript>();
  theme::PrimaryButton(*form, "SelectRandomMatchMaking", "Play now")
      .OnClick(typePanel, &kit::MatchMakingSelectionPanelScript::SelectRandomMatchMaking);
  theme::MutedLabel(*form, "RandomHint", "Against another player, or the computer if nobody is free");
  theme::SecondaryButton(*form, "SelectInviteMatchMaking", "Play a friend")
      .OnClick(typePanel, &kit::MatchMakingSelectionPanelScript::SelectInviteMatchMaking);
  LeaveLink(*form, lobby);
  lobby.MatchMakingSelectionPanel = types;
  lobby.MatchMakingSelectionPanelScript = typePanel;

  Node& configs = FormPage(root, "GameConfigSelectionPanel", "Pick a room", &form);
  auto& configPanel = configs.Add<kit::GameConfigSelectionPanelScript>();
  configPanel.ItemsRoot = theme::Column(*form, "Items");
  configPanel.ItemTemplate = [](Node& parent) -> kit::GameConfigItemScript& {
    Button& button = theme::PrimaryButton(parent, "GameConfig", "");
    auto& item = button.node().Add<kit::GameConfigItemScript>();
    item.Title = theme::ButtonLabel(button);
    button.OnClick(item, &kit::GameConfigItemScript::SelectGameConfig);
    return item;
  };
  LeaveLink(*form, lobby);
  lobby.GameConfigSelectionPanel = configs;
  lobby.GameConfigSelectionPanelScript = configPanel;

  Node& invite = FormPage(root, "InviteMatchMakingPanel", "Play a friend", &form);
  auto& invitePanel = invite.Add<kit::InviteMatchMakingPanelScript>();
  invitePanel.GameCodeInput = theme::Input(*form, "GameCodeInput", "Room code");
  Text& missing = theme::ErrorLine(*form, "CodeMissing");
  missing.text = "Type the room code first";
  missing.node().SetActive(false);
  invitePanel.warningText = missing.node();
  lobby.JoinErrorText = theme::ErrorLine(*form, "JoinErrorText");
  theme::PrimaryButton(*form, "SelectJoinGame", "Join room").OnClick(invitePanel, [&invitePanel] {
    invitePanel.SelectJoinGame();
  });
  theme::SecondaryButton(*form, "SelectNewGame", "Create a room")
      .OnClick(invitePanel, &kit::InviteMatchMakingPanelScript::SelectNewGame);
  LeaveLink(*form, lobby);
  lobby.InviteMatchMakingPanel = invite;
  lobby.InviteMatchMakingPanelScript = invitePanel;

  MatchMakingScreen(root, lobby);

  for (Node* n : {&landing, &variants, &themes, &types, &configs, &invite}) n->SetActive(false);
  // The matchmaking screen wakes with the scene (it clears itself when it first starts); the lobby's first
  // step puts the landing page up in its place.
  landing.SetActive(true);
}

void BuildConnectionBanner(Node& root, UIPanelManagerScript& lobby) {
  Node& banner = Place(root, "DisconnectPanel", {0.5f, 1}, {0, -24}, {720, 96});
  auto& pill = banner.Add<Image>(theme::Sprite(banner, "UI/Pill"));
  pill.type = Image::Type::Sliced;
  pill.color = color::Danger;
  pill.raycastTarget = false;
  auto& status = banner.Add<kit::ConnectionStatusScript>();
  Image& icon = Art(banner, "NotConnectedImage", "UI/Icons/Close", {-290, 0}, {56, 56});
  status.NotConnectedImage = icon.node();
  Text& text = Line(banner, "NotText", "Reconnecting...", {30, 0}, {580, 60}, theme::size::Small, color::Text,
                    FontFace::BodyBold);
  status.NotText = text.node();
  banner.SetActive(false);
  lobby.DisconnectPanel = banner;
  lobby.ConnectionStatus = status;
}

}  // namespace TicTacToe
