#include "match/lobby_ui/lobby_kit_screens.h"

#include "engine/animation/tweens.h"
#include "engine/scene/routine.h"
#include "engine/ui/graphic.h"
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
using Tessaro::Pitchfall::screen::Art;
using Tessaro::Pitchfall::screen::Card;
using Tessaro::Pitchfall::screen::Fill;
using Tessaro::Pitchfall::screen::Line;
using Tessaro::Pitchfall::screen::Place;
namespace color = theme::color;

namespace {

// The faces that take turns on a card while the server looks for an opponent: one whole face at a time in
// the same frame as a player's avatar, never a strip of faces cut by its window.
constexpr int kReelFaces = 8;
constexpr float kFaceSeconds = 0.3f;

class FaceShuffle : public engine::Component {
 public:
  engine::Ref<Image> picture;
  std::vector<engine::SpritePtr> faces;

 protected:
  void OnEnable() override { StartRoutine(Shuffle()); }

 private:
  engine::Routine Shuffle() {
    for (std::size_t turn = 0;; ++turn) {
      if (!faces.empty() && picture && faces[turn % faces.size()])
        picture->sprite = faces[turn % faces.size()];
      co_await engine::Seconds{kFaceSeconds};
    }
  }
};

void FaceReel(Node& parent, Vec2 position, float size) {
  Node& holder = Place(parent, "FaceReel", {0.5f, 0.5f}, position, {size, size});
  Image& picture = theme::Avatar(holder, "Face", size);
  picture.node().Parent()->Stretch();
  auto& shuffle = holder.Add<FaceShuffle>();
  shuffle.picture = picture;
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
  theme::LinkButton(form, std::move(name), label).OnClick(lobby, [ref] {
    if (ref && ref->MatchMakingPanelScript) ref->MatchMakingPanelScript->CloseMM();
  });
}

Node& Spinner(Node& parent, Vec2 position, std::string_view sprite) {
  Node& node = Place(parent, "Spinner", {0.5f, 0.5f}, position, {120, 120});
  auto& image = node.Add<Image>(theme::Sprite(node, sprite));
  image.preserveAspect = true;
  image.raycastTarget = false;
  tween::Rotate(node, {0, 0, -360}, 1.2f).SetLoops(-1, LoopType::Incremental);
  return node;
}

void Stat(Node& card, std::string_view label, Ref<Text>& value, Vec2 position) {
  std::string name(label);
  Line(card, name + "Label", label, {position.x, position.y + 26}, {200, 40}, theme::size::Small,
       color::Muted);
  value = Line(card, name + "Amount", "-", {position.x, position.y - 18}, {200, 56}, 48, color::Text,
               FontFace::BodyBold);
}

MatchMakingPlayerScript& PlayerCard(Node& parent, std::string name, bool opponent, const PlayerCardLook& look,
                                    const std::function<void(Node&, MatchMakingPlayerScript&)>& body) {
  Node& card = Card(parent, std::move(name), {0.5f, 0.5f}, look.position, look.size, true);
  auto& script = card.Add<MatchMakingPlayerScript>();
  script.isOpponent = opponent;
  Node& holder = Place(card, "AvatarHolder", {0.5f, 1}, {0, -48}, {216, 216});
  Image& avatar = theme::Avatar(holder, "Image", 216);
  avatar.node().Parent()->Stretch();
  script.Image = avatar;
  script.Name = Line(card, "Name", opponent ? "Opponent" : "You", {0, look.nameY}, {420, 64},
                     theme::size::Heading, color::Text, FontFace::Display);
  script.Status = Line(card, "Status", "", {0, look.nameY - 60}, {420, 48}, theme::size::Small, color::Gold);
  script.Status->node().SetActive(false);
  if (body) body(card, script);
  // The searching state covers the card until a player shows.
  Node& searching = Fill(card, "SearchingForOpponentPanel");
  auto& cover = searching.Add<Image>(theme::Sprite(searching, "UI/PanelDark"));
  cover.type = Image::Type::Sliced;
  Node& anim = Fill(searching, "PlayerProfileAnim");
  FaceReel(anim, {0, look.size.y / 2 - 48 - 108}, 216);
  Line(anim, "FindingText", "Finding an opponent", {0, look.nameY}, {420, 56}, theme::size::Body,
       color::Muted);
  searching.SetActive(opponent);
  anim.SetActive(opponent);
  script.SearchingForOpponentPanel = searching;
  script.PlayerProfileAnim = anim;
  Node& bets = Place(card, "BetsRootGO", {0.5f, 0}, {0, 24}, {420, 72});
  bets.SetActive(false);
  script.BetsRootGO = bets;
  script.Amount =
      Line(bets, "Amount", "", {0, 0}, {420, 72}, theme::size::Body, color::Gold, FontFace::BodyBold);
  return script;
}

RadialTimerScript& CountdownRing(Node& parent, Vec2 position, float size) {
  Node& timer = Place(parent, "Timer", {0.5f, 0.5f}, position, {size, size});
  auto& ring = timer.Add<Image>(theme::Sprite(timer, "UI/Dot"));
  ring.type = Image::Type::Filled;
  ring.fillMethod = Image::FillMethod::Radial360;
  ring.fillOrigin = Image::RadialTop;
  ring.color = color::Action;
  ring.raycastTarget = false;
  Node& inner = Fill(timer, "Inner");
  inner.sizeDelta = {-24, -24};
  inner.Add<Image>(theme::Sprite(inner, "UI/Dot")).color = color::Ground;
  auto& script = timer.Add<RadialTimerScript>();
  script.FillImage = ring;
  script.Timer = Line(timer, "Seconds", "", {0, 0}, {120, 80}, 60, color::Text, FontFace::Display);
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
  theme::PrimaryButton(form, "SelectJoinGame", "Join room").OnClick(panel, [&panel] {
    panel.SelectJoinGame();
  });
  theme::SecondaryButton(form, "SelectNewGame", "Create a room")
      .OnClick(panel, &InviteMatchMakingPanelScript::SelectNewGame);
  LeaveLink(form, lobby, std::move(leaveName));
  lobby.InviteMatchMakingPanel = page;
  lobby.InviteMatchMakingPanelScript = panel;
  return panel;
}

void ConnectionBanner(Node& root, UIPanelManager& lobby, std::string_view text) {
  Node& banner = Place(root, "DisconnectPanel", {0.5f, 1}, {0, -24}, {720, 96});
  auto& pill = banner.Add<Image>(theme::Sprite(banner, "UI/Pill"));
  pill.type = Image::Type::Sliced;
  pill.color = color::Danger;
  pill.raycastTarget = false;
  auto& status = banner.Add<ConnectionStatusScript>();
  Image& icon = Art(banner, "NotConnectedImage", "UI/Icons/Close", {-290, 0}, {56, 56});
  status.NotConnectedImage = icon.node();
  Text& label =
      Line(banner, "NotText", text, {30, 0}, {580, 60}, theme::size::Small, color::Text, FontFace::BodyBold);
  status.NotText = label.node();
  banner.SetActive(false);
  lobby.DisconnectPanel = banner;
  lobby.ConnectionStatus = status;
}

}  // namespace Orvane::UI::screen
