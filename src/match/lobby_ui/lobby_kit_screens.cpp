/*
 * Builds the node trees that lobby screens share and connects them to the scripts that drive them.
 * The builders place nodes under a parent, add a component where one is needed and store
 * references to labels and images in it, so that the script can later change what was built here.
 * The invite page and the disconnect banner also register themselves with the lobby's
 * UIPanelManager. Parts that wait for an event, such as the missing-code line, the status line and
 * the banner, are built inactive. Child order matters in the player card and the ring, where later
 * nodes cover earlier ones.
 */
#include "match/lobby_ui/lobby_kit_screens.h"

#include "engine/animation/tweens.h"
#include "engine/scene/routine.h"
#include "engine/ui/graphic.h"
#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"
#include "match/lobby_ui/connection_status_script.h"
#include "match/lobby_ui/match_making_panel_script.h"
#include "match/lobby_ui/match_making_player_script.h"
#include "match/lobby_ui/radial_timer_script.h"
#include "match/lobby_ui/ui_panel_manager.h"
#include "match/screen_parts.h"

namespace Orvane::UI::screen {

using namespace engine;
using namespace engine::ui;
using Image = engine::ui::Image;
using Text = engine::ui::Text;
namespace color = theme::color;

namespace {

// The faces that take turns on a card while the server looks for an opponent: one whole face at a time in
// the same frame as a player's avatar, never a strip of faces cut by its window.
constexpr int kReelFaces = 8;
// A full round of the 8 faces takes 8 x 0.3 = 2.4 seconds before the first one returns.
constexpr float kFaceSeconds = 0.3f;

// FaceReel fills both fields after the component has been added, so the routine tests them on
// every turn instead of once at its start.
class FaceShuffle : public engine::Component {
 public:
  engine::Ref<Image> picture;
  std::vector<engine::SpritePtr> faces;

 protected:
  void OnEnable() override { StartRoutine(Shuffle()); }

 private:
  engine::Routine Shuffle() {
    for (std::size_t turn = 0;; ++turn) {
      // The remainder wraps the count round: with 8 faces, turn 9 shows index 1, the second face.
      // The empty test must come first, since a remainder by zero is undefined. A null sprite is
      // skipped, which leaves the previous face up for another turn.
      if (!faces.empty() && picture && faces[turn % faces.size()])
        picture->sprite = faces[turn % faces.size()];
      co_await engine::Seconds{kFaceSeconds};
    }
  }
};

void FaceReel(Node& parent, Vec2 position, float size) {
  Node& holder = theme::Place(parent, "FaceReel", theme::Size{size, size}, theme::At(position));
  Image& picture = theme::Avatar(holder, "Face", size);
  // The picture's parent is stretched, not the picture itself. PlayerCard does the same with the
  // real avatar, so both fill their holders alike.
  picture.node().Parent()->Stretch();
  auto& shuffle = holder.Add<FaceShuffle>();
  shuffle.picture = picture;
  // Names run from Avatar_01 to Avatar_08. The zero is a fixed part of the text, so a count of 10
  // would ask for Avatar_010.
  for (int i = 1; i <= kReelFaces; ++i)
    shuffle.faces.push_back(theme::Sprite(holder, "Avatars/Avatar_0" + std::to_string(i)));
}

}  // namespace

FormPageParts FormPage(Node& root, std::string name, std::string_view title) {
  Node& page = theme::Page(root, std::move(name), "UI/Backgrounds/StadiumQuiet");
  return {page, theme::Form(page, title)};
}

void LeaveLink(Node& form, UIPanelManager& lobby, std::string name, std::string_view label) {
  Ref<UIPanelManager> ref(lobby);
  // The matchmaking panel is looked up at the click, not when the link is built, so a page may be
  // made before MatchMakingPanelScript is assigned. Until then a click does nothing.
  theme::LinkButton(form, std::move(name), label).OnClick(lobby, [ref] {
    if (ref && ref->MatchMakingPanelScript) ref->MatchMakingPanelScript->CloseMM();
  });
}

Node& Spinner(Node& parent, Vec2 position, std::string_view sprite) {
  Node& node = theme::Place(parent, "Spinner", theme::Size{120, 120}, theme::At(position));
  theme::Decoration(node, sprite, Color::White(), true);
  // Each loop adds another -360 degrees in 1.2 seconds, and a loop count of -1 repeats it without
  // end.
  tween::Rotate(node, {0, 0, -360}, 1.2f).SetLoops(-1, LoopType::Incremental);
  return node;
}

// The label spans 6 to 46 above the position and the value from 10 above to 46 below, so the pair
// is centred on it. The label also names the nodes: "Runs" gives RunsLabel and RunsAmount. The
// caller's reference receives the value text, which shows a dash until statistics are set.
void Stat(Node& card, std::string_view label, Ref<Text>& value, Vec2 position) {
  std::string name(label);
  theme::TextOn(
      theme::Place(card, name + "Label", theme::Size{200, 40}, theme::At{position.x, position.y + 26}), label,
      theme::style::Muted);
  value = theme::TextOn(
      theme::Place(card, name + "Amount", theme::Size{200, 56}, theme::At{position.x, position.y - 18}), "-",
      theme::style::Bold.Sized(48));
}

MatchMakingPlayerScript& PlayerCard(Node& parent, std::string name, bool opponent, const PlayerCardLook& look,
                                    const std::function<void(Node&, MatchMakingPlayerScript&)>& body) {
  Node& card = theme::PlacedPanel(parent, std::move(name), theme::Size(look.size), theme::At(look.position),
                                  theme::anchor::Centre, theme::PanelShade::Inset);
  auto& script = card.Add<MatchMakingPlayerScript>();
  script.isOpponent = opponent;
  Node& holder =
      theme::Place(card, "AvatarHolder", theme::Size{216, 216}, theme::At{0, -48}, theme::anchor::Top);
  Image& avatar = theme::Avatar(holder, "Image", 216);
  avatar.node().Parent()->Stretch();
  script.Image = avatar;
  script.Name = theme::TextOn(theme::Place(card, "Name", theme::Size{420, 64}, theme::At{0, look.nameY}),
                              opponent ? "Opponent" : "You", theme::style::Heading);
  script.Status =
      theme::TextOn(theme::Place(card, "Status", theme::Size{420, 48}, theme::At{0, look.nameY - 60}), "",
                    theme::style::Small.Coloured(color::Gold));
  // Stays hidden until SetPlayerStatus switches it on together with its text.
  script.Status->node().SetActive(false);
  // The body must run before the searching panel is added, because its nodes have to lie under
  // that cover.
  if (body) body(card, script);
  // The searching state covers the card until a player shows.
  Node& searching = theme::Fill(card, "SearchingForOpponentPanel");
  auto& cover = searching.Add<Image>(theme::Sprite(searching, "UI/PanelDark"));
  cover.type = Image::Type::Sliced;
  Node& anim = theme::Fill(searching, "PlayerProfileAnim");
  // Puts the reel exactly over the avatar. The avatar hangs 48 below the top edge and is 216 tall,
  // so its centre is 48 + 108 = 156 below the top; on a card 800 high that is 400 - 156 = 244
  // above the centre.
  FaceReel(anim, {0, look.size.y / 2 - 48 - 108}, 216);
  theme::TextOn(theme::Place(anim, "FindingText", theme::Size{420, 56}, theme::At{0, look.nameY}),
                "Finding an opponent", theme::style::Body.Coloured(color::Muted));
  searching.SetActive(opponent);
  // The animation node needs its own flag besides its parent's: MatchMakingPlayerScript::Refresh
  // reads it to decide whether there is a search to end.
  anim.SetActive(opponent);
  script.SearchingForOpponentPanel = searching;
  script.PlayerProfileAnim = anim;
  Node& bets =
      theme::Place(card, "BetsRootGO", theme::Size{420, 72}, theme::At{0, 24}, theme::anchor::Bottom);
  bets.SetActive(false);
  script.BetsRootGO = bets;
  script.Amount = theme::TextOn(theme::Place(bets, "Amount", theme::Size{420, 72}), "",
                                theme::style::Bold.Coloured(color::Gold));
  return script;
}

RadialTimerScript& CountdownRing(Node& parent, Vec2 position, float size) {
  Node& timer = theme::Place(parent, "Timer", theme::Size{size, size}, theme::At(position));
  auto& ring = theme::Decoration(timer, "UI/Dot", color::Action);
  ring.type = Image::Type::Filled;
  ring.fillMethod = Image::FillMethod::Radial360;
  ring.fillOrigin = Image::RadialTop;
  // The inner disc in the ground colour hides all but the outer 12 units of the filled one, which
  // turns it into a ring. The seconds are added last so that they show on top.
  Node& inner = theme::Fill(timer, "Inner", theme::Insets::All(12));
  inner.Add<Image>(theme::Sprite(inner, "UI/Dot")).color = color::Ground;
  auto& script = timer.Add<RadialTimerScript>();
  script.FillImage = ring;
  script.Timer = theme::TextOn(theme::Place(timer, "Seconds", theme::Size{120, 80}), "",
                               theme::style::Heading.Sized(60));
  return script;
}

InviteMatchMakingPanelScript& InvitePanel(Node& root, UIPanelManager& lobby, std::string_view title,
                                          std::string leaveName,
                                          const std::function<void(Node& form)>& extra) {
  auto [page, form] = FormPage(root, "InviteMatchMakingPanel", title);
  auto& panel = page.Add<InviteMatchMakingPanelScript>();
  panel.GameCodeInput = theme::Input(form, "GameCodeInput", "Room code");
  Text& missing = theme::ErrorLine(form, "CodeMissing");
  missing.text = "Type the room code first";
  missing.node().SetActive(false);
  panel.warningText = missing.node();
  if (extra) extra(form);
  // SelectJoinGame has two overloads; the lambda picks the one without arguments, which reads and
  // checks the input field.
  theme::PrimaryButton(form, "SelectJoinGame", "Join room").OnClick(panel, [&panel] {
    panel.SelectJoinGame();
  });
  theme::SecondaryButton(form, "SelectNewGame", "Create a room")
      .OnClick(panel, &InviteMatchMakingPanelScript::SelectNewGame);
  LeaveLink(form, lobby, std::move(leaveName));
  lobby.InviteMatchMakingPanel = page;
  // The panel's own UIPanelManager is not set here. Its buttons pass nothing on until
  // InviteMatchMakingPanelScript::Setup has supplied one.
  lobby.InviteMatchMakingPanelScript = panel;
  return panel;
}

void ConnectionBanner(Node& root, UIPanelManager& lobby, std::string_view text) {
  Node& banner =
      theme::Place(root, "DisconnectPanel", theme::Size{720, 96}, theme::At{0, -24}, theme::anchor::Top);
  theme::Decoration(banner, "UI/Pill", color::Danger);
  auto& status = banner.Add<ConnectionStatusScript>();
  // The icon covers -318 to -262 across and the text -260 to 320, so they sit side by side within
  // the 720 wide banner. A wider text would run under the icon.
  Image& icon =
      theme::Decoration(theme::Place(banner, "NotConnectedImage", theme::Size{56, 56}, theme::At{-290, 0}),
                        "UI/Icons/Close", Color::White(), true);
  status.NotConnectedImage = icon.node();
  Text& label = theme::TextOn(theme::Place(banner, "NotText", theme::Size{580, 60}, theme::At{30, 0}), text,
                              theme::style::Small.Face(FontFace::BodyBold));
  status.NotText = label.node();
  banner.SetActive(false);
  lobby.DisconnectPanel = banner;
  lobby.ConnectionStatus = status;
}

}  // namespace Orvane::UI::screen
