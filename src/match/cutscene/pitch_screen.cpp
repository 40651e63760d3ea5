/*
 * Assembles the match pitch as a tree of nodes and wires the parts into the cut-scene view by
 * filling its reference fields. Construction runs in dependency order: the camera, the ball's
 * shadow and the three figures come first, because the timeline player binds or links to them. The
 * stumps' rest marks, the caption and the card timelines follow, and last a listener passes the
 * player's signals back to the view and the batsman. The card names that choose the timelines come
 * from the caller, from the stored catalogue, or from the defaults.
 */
#include "match/cutscene/pitch_screen.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/json/codec.h"
#include "engine/scene/node.h"
#include "engine/storage/device_storage.h"
#include "foundation/preferences/session_preferences.h"
#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"
#include "match/cutscene/ball_timelines.h"
#include "match/cutscene/pitch_geometry.h"
#include "match/cutscene/pitch_props.h"
#include "match/cutscene/stadium.h"
#include "platform/rest/records.h"

namespace Tessaro::Pitchfall {
namespace {

using com::tessarogames::game::v2::CharacterModelView;
using com::tessarogames::game::v2::CharacterVisualController;
using com::tessarogames::game::v2::CutsceneControllerView;
using engine::Node;

// Stands a piece of the stage where its pose says, depth included.
void Stand(Node& node, const StagePose& pose) {
  node.anchoredPosition = {pose.position.x, pose.position.y};
  // The anchored position holds only x and y, so z goes into the depth. Scale isn't touched here;
  // Cameras sets its zoom separately.
  node.depth = pose.position.z;
  node.localEuler = pose.euler;
}

// Three stumps and two bails standing at `z`.
Node& Wicket(Node& parent, std::string name, float z, const char* const (&pieces)[5],
             engine::Ref<Node>* out = nullptr) {
  Node& wicket = parent.AddChild(std::move(name));
  Stand(wicket, {{0, 0, z}, {}});
  // The order is fixed: 0 to 2 are the stumps, 3 and 4 the bails. The names, the rest poses and
  // `out`, which needs room for five, all follow it.
  for (int i = 0; i < 5; ++i) {
    Node& piece = wicket.AddChild(pieces[i]);
    // The rest poses are local to the wicket, which carries the z, so one set of five serves both
    // ends.
    Stand(piece, Rest().pieces[i]);
    auto& g = piece.Add<StumpPiece>();
    // Stumps keep StumpPiece's default length and thickness; only the bails need their own.
    if (i >= 3) {
      g.kind = StumpPiece::Kind::Bail;
      g.length = 0.115f;
      g.thickness = 0.032f;
    }
    if (out) out[i] = &piece;
  }
  return wicket;
}

// Shows the caption only while it names someone.
class CaptionShown final : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> text;
  engine::Ref<engine::ui::CanvasGroup> group;

 protected:
  void OnLateUpdate() override {
    // A text such as " [12" has an empty name before its bracket, so it hides the caption like an
    // empty one. Only the alpha changes: the node stays active, and this update can bring the
    // caption back.
    if (text && group) group->alpha = text->text.empty() || text->text.starts_with(" [") ? 0.f : 1.f;
  }
};

CharacterModelView& Figure(Node& parent, std::string name, FigureRole role, const StagePose& pose,
                           const char* restPose, const Kit& kit) {
  Node& n = parent.AddChild(std::move(name));
  Stand(n, pose);
  auto& figure = n.Add<CricketerFigure>();
  figure.role = role;
  figure.SetPose(restPose);
  // Shirt and trousers start in the same kit. The model below gets both sides' kits, whichever one
  // the figure wears now.
  figure.shirtKit = figure.pantKit = kit;
  auto& model = n.Add<CharacterModelView>();
  // One figure component draws both garments, so both of the model's fields point at it.
  model.Shirt = &figure;
  model.Pant = &figure;
  model.PlayerColor = PlayerKit();
  model.OpponentColor = OpponentKit();
  return model;
}

// The stumps that stay put, at both ends.
const char* const kStaticPieces[5] = {"OffStump", "MiddleStump", "LegStump", "OffBail", "LegBail"};

// The camera the pitch is seen through, and where it rests between balls.
Node& Cameras(Node& pitch, CutsceneControllerView& view) {
  const RestLayout& rest = Rest();
  Node& camera = pitch.AddChild("GameplayCamera");
  camera.Add<PitchCamera>();
  Stand(camera, rest.camera);
  camera.localScale = {rest.cameraZoom, rest.cameraZoom, rest.cameraZoom};
  // The gameplay camera is bound to the timelines and can be moved by them, so a second node keeps
  // its starting pose and zoom. Both nodes must be given the same values.
  Node& cameraRest = pitch.AddChild("CameraRest");
  Stand(cameraRest, rest.camera);
  cameraRest.localScale = {rest.cameraZoom, rest.cameraZoom, rest.cameraZoom};
  // Only a marker: it carries a transform and no camera.
  cameraRest.SetActive(false);
  view.GameplayCamera = &camera;
  view.cameraInitialPosition = &cameraRest;

  return camera;
}

// What only the cut-scene shows: the ball and the stumps it may scatter, in the timeline player's object.
engine::TimelinePlayer& Timeline(Node& actors, Node& camera, CutsceneControllerView& view,
                                 CharacterVisualController& visuals, BallShadow& shadow) {
  Node& timeline = actors.AddChild("Timeline");
  auto& player = timeline.Add<engine::TimelinePlayer>();
  Node& ball = timeline.AddChild("Ball");
  ball.Add<BallGraphic>();
  // The shadow was created earlier, outside this object, and learns of its ball only here.
  shadow.ball = &ball;
  engine::Ref<Node> pieces[5];
  // The striker's wicket takes the cut-scene's own piece names and hands its pieces back for the
  // view. The one at the bowler's end uses the static names and returns nothing.
  Node& wicket = Wicket(timeline, "Wicket", Ground::kBatsmanStumps, Cutscene::kStumpPieces, pieces);
  Wicket(timeline, "NonStrikerWicket", Ground::kBowlerStumps, kStaticPieces);
  // Starts switched off with everything under it. The ball's shadow lies elsewhere in the tree but
  // disappears too, because it checks whether the ball is active in the hierarchy.
  timeline.SetActive(false);
  view.masterController = &player;
  // Follows Wicket's order: the three stumps, then the two bails as the bridges.
  view.stump_01 = pieces[0];
  view.stump_02 = pieces[1];
  view.stump_03 = pieces[2];
  view.bridge_01 = pieces[3];
  view.bridge_02 = pieces[4];
  // Bindings are keyed by the cut-scene's track names. The figures are dereferenced here, so all
  // three must have been built already.
  player.bindings[std::string(Cutscene::kCamera)] = &camera;
  player.bindings[std::string(Cutscene::kBowler)] = &visuals.Bowler->node();
  player.bindings[std::string(Cutscene::kBatsman)] = &visuals.Batsman->node();
  player.bindings[std::string(Cutscene::kKeeper)] = &visuals.Keeper->node();
  player.bindings[std::string(Cutscene::kBall)] = &ball;
  player.bindings[std::string(Cutscene::kWicket)] = &wicket;

  return player;
}

// Where the stumps stand again after a ball has scattered them.
void StumpRests(Node& pitch, CutsceneControllerView& view) {
  const RestLayout& rest = Rest();
  Node& rests = pitch.AddChild("StumpRests");
  rests.SetActive(false);
  // Pointers to the view's fields in the same order as the pieces, so that index i means the same
  // stump or bail in the names, the poses and the fields.
  engine::Ref<Node>* restFields[5] = {&view.stump_01Transform, &view.stump_02Transform,
                                      &view.stump_03Transform, &view.bridge_01Transform,
                                      &view.bridge_02Transform};
  for (int i = 0; i < 5; ++i) {
    Node& r = rests.AddChild(std::string(Cutscene::kStumpPieces[i]) + "Transform");
    // The same local poses that Wicket gives the pieces; the parent has no pose of its own, so
    // these marks hold no wicket's z.
    Stand(r, rest.pieces[i]);
    *restFields[i] = &r;
  }
}

// The batsman's caption: picture, name and score; hidden until there is a batsman to name.
void BatsmanCaption(Node& pitch, CutsceneControllerView& view) {
  Node& caption = pitch.AddChild("CutsceneScoreCardContainer");
  caption.SetAnchors({0.5f, 0}, {0.5f, 0});
  caption.pivot = {0.5f, 0};
  // Anchored at the bottom middle of the pitch, with its lower edge 72 units up.
  caption.anchoredPosition = {0, 72};
  caption.sizeDelta = {720, 124};
  theme::Decoration(caption, "UI/PanelDark");
  view.CutsceneScoreCardContainer = &caption;
  engine::ui::Image& avatar = theme::Avatar(caption, "BatsmanPicture", 112);
  // The helper returns the picture itself; its parent is what gets placed, at the caption's left
  // edge.
  avatar.node().Parent()->SetAnchors({0, 0.5f}, {0, 0.5f});
  avatar.node().Parent()->anchoredPosition = {84, 0};
  view.playerProfileImageSprite = &avatar;
  // Right of the picture. A long name shrinks, then ends in an ellipsis, on one line.
  auto& text = theme::TextOn(
      theme::Fill(caption, "BatterNameAndScore", {.top = 12, .bottom = 12, .left = 192, .right = 24}), "",
      theme::style::Heading.Sized(64).Aligned(engine::ui::TextAnchor::MiddleLeft));
  // The text has 720 - 192 - 24 = 504 units of width, and may shrink from 64 to 40 to fit them.
  text.minFontSize = 40;
  view.batterNameAndScoreText = &text;
  auto& shown = caption.Add<CaptionShown>();
  shown.text = &text;
  // The group sits on the caption's own node, so its alpha covers the panel, the picture and the
  // text together.
  shown.group = &caption.Add<engine::ui::CanvasGroup>();
}

// The end signal of every ball finishes the ball; the shot's moment sounds the bat.
void ListenToBalls(engine::TimelinePlayer& player, CutsceneControllerView& view,
                   CharacterVisualController& visuals) {
  // The listener is kept by the player, so it holds references that it checks at each signal
  // instead of bare pointers to the view and the batsman.
  engine::Ref<CutsceneControllerView> viewRef(view);
  engine::Ref<CharacterModelView> batsmanRef = visuals.Batsman;
  player.signalRaised.AddListener([viewRef, batsmanRef](const std::string& signal) {
    if (signal == engine::TimelineAsset::kEndSignal) {
      if (auto* v = viewRef.Get()) v->OnSignalReceived();
    } else if (signal == Cutscene::kShotCompleted) {
      if (auto* b = batsmanRef.Get()) b->ShotCompleted();
    }
  });
}

}  // namespace

Kit PlayerKit() { return {theme::color::Action, theme::color::Panel, theme::color::Gold}; }
Kit OpponentKit() { return {theme::color::Muted, theme::color::Ground, theme::color::Danger}; }

CutsceneControllerView& BuildPitch(Node& parent, const std::vector<std::string>& battingCards,
                                   const std::vector<std::string>& bowlingCards) {
  Node& pitch = theme::Fill(parent, "Pitch");
  auto& view = pitch.Add<CutsceneControllerView>();
  auto& visuals = pitch.Add<CharacterVisualController>();
  view.controller = &visuals;

  // Made first because Timeline binds this node as the camera's track.
  Node& camera = Cameras(pitch, view);
  pitch.AddChild("Stadium").Add<StadiumGraphic>();
  auto& shadow = pitch.AddChild("BallShadow").Add<BallShadow>();

  Node& actors = pitch.AddChild("Actors");
  actors.Add<PitchLayer>();
  // These two sets stand at the same z as the wickets inside the timeline object, which begins
  // switched off.
  view.BowlingStumps = &Wicket(actors, "BowlingStumps", Ground::kBowlerStumps, kStaticPieces);
  view.BattingStumps = &Wicket(actors, "BattingStumps", Ground::kBatsmanStumps, kStaticPieces);
  // The figures start as if the local player were batting: the batsman in the player's kit, the
  // bowler and the keeper in the opponent's.
  visuals.Bowler = &Figure(actors, "Bowler", FigureRole::Bowler, Rest().bowler, "bowl.stand", OpponentKit());
  visuals.Batsman =
      &Figure(actors, "Batsman", FigureRole::Batsman, Rest().batsman, "bat.stance", PlayerKit());
  visuals.Keeper = &Figure(actors, "Keeper", FigureRole::Keeper, Rest().keeper, "keep.crouch", OpponentKit());

  auto& player = Timeline(actors, camera, view, visuals, shadow);
  StumpRests(pitch, view);
  BatsmanCaption(pitch, view);
  view.miniCam = &pitch.AddChild("MiniCam");

  view.AltTracks = SharedBallTimelines(battingCards, bowlingCards);
  ListenToBalls(player, view, visuals);
  return view;
}

CardNames StoredCardNames() {
  CardNames names;
  // Without installed storage there is nothing to read, and empty lists send the caller to the
  // default cards.
  if (!engine::DeviceStorage::Installed()) return names;
  const std::string stored = Orvane::SessionPreferences::DeckCardsList();
  if (stored.empty()) return names;
  try {
    const auto catalog = engine::json::FromJson<Orvane::Realtime::CatalogResponse>(stored);
    for (const auto& item : catalog.items) {
      // Unnamed items and types other than "bat" and "bowl" are passed over.
      if (item.name.empty() || (item.item_type != "bat" && item.item_type != "bowl")) continue;
      auto& list = item.item_type == "bat" ? names.batting : names.bowling;
      // Keeps the first appearance and its order: bats A, B, A give A, B.
      if (std::find(list.begin(), list.end(), item.name) == list.end()) list.push_back(item.name);
    }
  } catch (const engine::json::JsonError& e) {
    engine::log::Warn("the stored card catalogue can't be read: {}", e.what());
    // An unreadable catalogue counts as none, so the pitch is still built, with the default cards.
    return {};
  }
  return names;
}

CutsceneControllerView& BuildPitch(Node& parent) {
  CardNames cards = StoredCardNames();
  // Timelines are made for pairs, so one empty list would leave none. Both lists are then
  // replaced: stored bats without any stored bowling card are not used.
  if (cards.batting.empty() || cards.bowling.empty())
    return BuildPitch(parent, DefaultBattingCards(), DefaultBowlingCards());
  return BuildPitch(parent, cards.batting, cards.bowling);
}

}  // namespace Tessaro::Pitchfall
