// The match screen: the two-player HUD, the scoreboard strip, the toss panels, the calls with their card
// slots, the showdown, the action groups with the hand, the tutorial overlay and the quit panel.
#include <cmath>

#include "engine/animation/tweens.h"
#include "foundation/effects/ui_effects.h"
#include "foundation/theme/theme.h"
#include "foundation/widgets/game_start_tween_handler.h"
#include "match/cutscene/cutscene_controller_view.h"
#include "match/cutscene/pitch_screen.h"
#include "match/deck/card_item_script.h"
#include "match/gameplay/call_panel_script.h"
#include "match/gameplay/game_play_manager.h"
#include "match/gameplay/innings_panel_script.h"
#include "match/gameplay/player_action_panel_script.h"
#include "match/gameplay/showdown_panel_script.h"
#include "match/gameplay/toss_panels.h"
#include "match/lobby/ui_panel_manager_script.h"
#include "match/lobby_ui/hud_script.h"
#include "match/lobby_ui/radial_timer_script.h"
#include "match/match_players.h"
#include "match/pitchfall_game_manager.h"
#include "match/scene_parts.h"
#include "match/screen_parts.h"
#include "match/tutorial/tutorial_ui_script.h"
#include "match/widgets/slot_cards.h"

namespace Tessaro::Pitchfall::screen {

using namespace engine;
using namespace engine::ui;
using Image = engine::ui::Image;
using Text = engine::ui::Text;
namespace color = theme::color;

namespace {

constexpr float kHudHeight = 240;
constexpr float kHandCard = 156;

Orvane::UI::PlayerScript& HudPlayer(Node& hud, std::string name, bool right) {
  float side = right ? 1.f : -1.f;
  Node& card = Place(hud, std::move(name), {0.5f, 0.5f}, {side * 340, 0}, {400, 220});
  auto& player = card.Add<Orvane::UI::PlayerScript>();
  Node& holder = Place(card, "AvatarHolder", {0.5f, 0.5f}, {side * 110, 10}, {164, 164});
  Node& timer = Fill(holder, "Timer");
  auto& ring = timer.Add<Image>(theme::Sprite(timer, "UI/Dot"));
  ring.type = Image::Type::Filled;
  ring.fillMethod = Image::FillMethod::Radial360;
  ring.fillOrigin = Image::RadialTop;
  ring.fillAmount = 0;
  ring.raycastTarget = false;
  auto& radial = timer.Add<Orvane::UI::RadialTimerScript>();
  radial.FillImage = ring;
  Node& glow = Fill(holder, "TurnIndicator");
  glow.sizeDelta = {36, 36};
  auto& glowImage = glow.Add<Image>(theme::Sprite(glow, "UI/Glow"));
  glowImage.color = color::Gold;
  glowImage.raycastTarget = false;
  glow.SetAsFirstSibling();
  glow.SetActive(false);
  Image& avatar = theme::Avatar(holder, "Avatar", 140);
  avatar.node().anchoredPosition = {};
  player.AvatarImage = avatar;
  player.Timer = timer;
  player.TimerImage = ring;
  player.TimerScript = radial;
  player.TurnIndicator = glow;
  player.TimerTextColorOk = color::Turf;
  player.TimerTextColorDanger = color::Danger;
  // Names and clocks face the middle; the avatars sit at the screen's edges.
  TextAnchor align = right ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
  player.Name = Line(card, "Name", right ? "Opponent" : "You", {-side * 80, 40}, {220, 64}, theme::size::Body,
                     color::Text, FontFace::BodyBold, align);
  player.PlayerScore = Line(card, "Score", "", {-side * 80, -10}, {220, 48}, theme::size::Small, color::Muted,
                            FontFace::Body, align);
  player.TimerText = Line(card, "TimerText", "", {-side * 80, -50}, {220, 60}, theme::size::Heading,
                          color::Gold, FontFace::Display, align);
  return player;
}

Orvane::UI::HUDScript& Hud(Node& panel, GamePlayManager& director) {
  Node& hud = Place(panel, "HUD", {0.5f, 1}, {0, 0}, {1080, kHudHeight});
  auto& bg = hud.Add<Image>(theme::Sprite(hud, "UI/PanelDark"));
  bg.type = Image::Type::Sliced;
  auto& script = hud.Add<Orvane::UI::HUDScript>();
  script.PlayerOne = HudPlayer(hud, "PlayerOne", false);
  script.PlayerTwo = HudPlayer(hud, "PlayerTwo", true);
  // The timer labels move from beside the avatar to under it while their player's clock runs.
  for (int i = 0; i < 2; ++i) {
    auto& card = i == 0 ? script.PlayerOne : script.PlayerTwo;
    Vec3 label = card->TimerText->node().LocalPosition();
    Node& initial = Place(card->node(), "TimerInitialPosition", {0.5f, 0.5f}, {label.x, label.y}, {10, 10});
    Node& final = Place(card->node(), "TimerFinalPosition", {0.5f, 0.5f}, {label.x, label.y - 14}, {10, 10});
    (i == 0 ? script.PlayerOneInitialPosition : script.PlayerTwoInitialPosition) = initial;
    (i == 0 ? script.PlayerOneFinalPosition : script.PlayerTwoFinalPosition) = final;
  }
  Button& quit = theme::IconButton(hud, "QuitGame", "Close", 120);
  quit.node().anchoredPosition = {0, 30};
  Ref<GamePlayManager> ref(director);
  quit.OnClick(hud, [ref] {
    if (ref && ref->QuitGamePanel) ref->QuitGamePanel->SetActive(true);
  });
  Line(hud, "Versus", "VS", {0, -70}, {120, 60}, theme::size::Heading, color::Gold, FontFace::Display);
  return script;
}

InningsPanelScript& Scoreboard(Node& panel, foundation::GameStartTweenHandler& slides) {
  Node& dock = Place(panel, "ScoreDock", {0.5f, 1}, {0, -kHudHeight}, {0, 0});
  Node& card = Card(dock, "ScoreCard", {0.5f, 0.5f}, {0, 420}, {1032, 330}, true);
  card.pivot = {0.5f, 1};
  card.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  auto& innings = card.Add<InningsPanelScript>();
  innings.inningsText = Line(card, "InningsText", "First Innings", {-250, 118}, {480, 64},
                             theme::size::Heading, color::Gold, FontFace::Display, TextAnchor::MiddleLeft);
  innings.Runs = Line(card, "Runs", "0/0", {-350, 40}, {240, 90}, 80, color::Text, FontFace::Display,
                      TextAnchor::MiddleLeft);
  innings.Overs = Line(card, "Overs", "0.0", {-110, 40}, {220, 90}, 80, color::Muted, FontFace::Display,
                       TextAnchor::MiddleLeft);
  Art(card, "BatsmanIcon", "UI/Icons/Bat", {120, 64}, {48, 48});
  innings.Batsman = Line(card, "Batsman", "", {300, 64}, {300, 52}, theme::size::Body, color::Text,
                         FontFace::BodyBold, TextAnchor::MiddleLeft);
  Art(card, "BowlerIcon", "UI/Icons/Ball", {120, 8}, {48, 48});
  innings.Bowler = Line(card, "Bowler", "", {300, 8}, {300, 52}, theme::size::Body, color::Text,
                        FontFace::BodyBold, TextAnchor::MiddleLeft);
  for (int i = 0; i < 6; ++i) {
    Node& dot = Place(card, "Ball" + std::to_string(i + 1), {0.5f, 0.5f},
                      {-420.f + static_cast<float>(i) * 84.f, -60}, {68, 68});
    auto& image = dot.Add<Image>(theme::Sprite(dot, "UI/Dot"));
    image.color = color::Panel;
    image.raycastTarget = false;
    innings.OverBalls.emplace_back(
        Line(dot, "Outcome", "", {0, 0}, {64, 60}, theme::size::Small, color::Gold, FontFace::BodyBold));
  }
  innings.Overs1 = Line(card, "Overs1", "", {280, -36}, {420, 40}, theme::size::Small, color::Muted,
                        FontFace::Body, TextAnchor::MiddleLeft);
  innings.Overs2 = Line(card, "Overs2", "", {280, -72}, {420, 40}, theme::size::Small, color::Muted,
                        FontFace::Body, TextAnchor::MiddleLeft);
  Node& chase = Place(card, "SecondInningsTarget", {0.5f, 0}, {0, 10}, {984, 52});
  auto& pill = chase.Add<Image>(theme::Sprite(chase, "UI/Pill"));
  pill.type = Image::Type::Sliced;
  pill.color = color::Action;
  pill.raycastTarget = false;
  innings.targetScoreText = Line(chase, "TargetScoreText", "", {0, 0}, {940, 56}, theme::size::Small,
                                 color::Text, FontFace::BodyBold);
  chase.SetActive(false);
  innings.secondInningsTarget = chase;
  slides.m_scoreCardRect = card;
  return innings;
}

Node& CenterCard(Node& panel, std::string name, Vec2 size) {
  Node& card = Card(panel, std::move(name), {0.5f, 0.5f}, {0, 0}, size);
  card.SetActive(false);
  return card;
}

void TossScreens(Node& panel, GamePlayManager& director) {
  Node& toss = CenterCard(panel, "TossPanel", {900, 420});
  toss.anchoredPosition = {0, 60};
  auto& tossScript = toss.Add<TossPanelScript>();
  Line(toss, "Heading", "The toss", {0, 150}, {800, 80}, theme::size::Title, color::Gold, FontFace::Display);
  // The coin turns slowly while the call is awaited.
  Art(toss, "Coin", "Cricket/Toss/Coin", {0, 40}, {120, 120}).node().Add<foundation::ScaleObject>().AnimType =
      foundation::ScaleObject::AnimationType::OnlyRotate;
  tossScript.PlayerOne = Line(toss, "PlayerOne", "You", {-220, -60}, {400, 56}, theme::size::Body,
                              color::Text, FontFace::BodyBold);
  tossScript.TossCallOne = Line(toss, "TossCallOne", "", {-220, -120}, {400, 56}, theme::size::Heading,
                                color::Gold, FontFace::Display);
  tossScript.PlayerTwo = Line(toss, "PlayerTwo", "Opponent", {220, -60}, {400, 56}, theme::size::Body,
                              color::Text, FontFace::BodyBold);
  tossScript.TossCallTwo = Line(toss, "TossCallTwo", "", {220, -120}, {400, 56}, theme::size::Heading,
                                color::Gold, FontFace::Display);
  tossScript.Hint =
      Line(toss, "Hint", "Call it in the air", {0, -175}, {800, 48}, theme::size::Small, color::Muted);

  Node& result = CenterCard(panel, "TossResultPanel", {900, 420});
  result.anchoredPosition = {0, 60};
  auto& resultScript = result.Add<TossResultPanelScript>();
  Art(result, "Coin", "Cricket/Toss/Coin", {0, 110}, {150, 150});
  resultScript.Result =
      Line(result, "Result", "", {0, -10}, {800, 90}, theme::size::Title, color::Gold, FontFace::Display);
  resultScript.Winner =
      Line(result, "Winner", "", {0, -90}, {800, 60}, theme::size::Heading, color::Text, FontFace::Display);
  resultScript.Hint = Line(result, "Hint", "", {0, -160}, {800, 48}, theme::size::Small, color::Muted);

  Node& choice = CenterCard(panel, "TossChoicePanel", {900, 420});
  choice.anchoredPosition = {0, 60};
  auto& choiceScript = choice.Add<TossChoicePanelScript>();
  Line(choice, "Heading", "Innings set", {0, 150}, {800, 80}, theme::size::Title, color::Gold,
       FontFace::Display);
  choiceScript.PlayerName = Line(choice, "PlayerName", "", {-170, 40}, {400, 64}, theme::size::Heading,
                                 color::Text, FontFace::Display, TextAnchor::MiddleRight);
  choiceScript.bottomText = Line(choice, "BottomText", "", {-170, -80}, {400, 64}, theme::size::Heading,
                                 color::Text, FontFace::Display, TextAnchor::MiddleRight);
  auto role = [&](std::string name, std::string_view icon, std::string_view label, float y) -> Node& {
    Node& mark = Place(choice, std::move(name), {0.5f, 0.5f}, {230, y}, {300, 80});
    Art(mark, "Icon", std::string("UI/Icons/") + std::string(icon), {-110, 0}, {64, 64});
    Line(mark, "Label", label, {40, 0}, {220, 64}, theme::size::Heading, color::Gold, FontFace::Display,
         TextAnchor::MiddleLeft);
    mark.SetActive(false);
    return mark;
  };
  // The top row names the toss winner ("You" or a name), the bottom row reads "... Will" and the other role;
  // both roles are those of the first innings.
  choiceScript.BattingSelected = role("BattingSelected", "Bat", "batting first", 40);
  choiceScript.BowlingSelected = role("BowlingSelected", "Ball", "bowling first", 40);
  choiceScript.BattingSelected_Bottom = role("BattingSelectedBottom", "Bat", "bat first", -80);
  choiceScript.BowlingSelected_Bottom = role("BowlingSelectedBottom", "Ball", "bowl first", -80);

  director.TossPanel = toss;
  director.TossPanelScript = tossScript;
  director.TossResultPanel = result;
  director.TossResultPanelScript = resultScript;
  director.TossChoicePanel = choice;
  director.TossChoicePanelScript = choiceScript;
}

SlotCards& Calls(Node& panel, GamePlayManager& director) {
  Node& calls = Fill(panel, "CallPanel");
  calls.SetActive(false);
  auto& script = calls.Add<CallPanelScript>();
  // The names and the cards played read off a plate, clear of the boards behind.
  Card(calls, "CallsPlate", {0.5f, 0.5f}, {0, 285}, {1032, 176}, true).Get<Image>()->raycastTarget = false;
  script.Bowler =
      Line(calls, "Bowler", "", {-260, 330}, {480, 52}, theme::size::Body, color::Text, FontFace::BodyBold);
  script.Batsman =
      Line(calls, "Batsman", "", {260, 330}, {480, 52}, theme::size::Body, color::Text, FontFace::BodyBold);
  script.BowlerCard = Line(calls, "BowlerCard", "", {-260, 280}, {480, 48}, theme::size::Small, color::Gold);
  script.BatsmanCard = Line(calls, "BatsmanCard", "", {260, 280}, {480, 48}, theme::size::Small, color::Gold);
  script.Hint =
      Line(calls, "Hint", "Both players pick a card", {0, 230}, {800, 44}, theme::size::Small, color::Muted);
  Node& slots = Fill(panel, "SlotCards");
  auto& slotCards = slots.Add<SlotCards>();
  for (int i = 0; i < 3; ++i) {
    Node& slot = Place(slots, "CardSlot" + std::to_string(i + 1), {0.5f, 0.5f},
                       {-330.f + static_cast<float>(i) * 330.f, -560}, {10, 10});
    (i == 0 ? slotCards.cardSlot1 : i == 1 ? slotCards.cardSlot2 : slotCards.cardSlot3) = slot;
  }
  slotCards.opponentCardSlot = Place(slots, "OpponentCardSlot", {0.5f, 0.5f}, {330, 480}, {10, 10});
  script.PlayerDropPos = Place(slots, "PlayerDropPos", {0.5f, 0.5f}, {-210, 0}, {10, 10});
  script.OpponentDropPos = Place(slots, "OpponentDropPos", {0.5f, 0.5f}, {210, 0}, {10, 10});
  slotCards.GameplayCard = [](Node& parent) -> CardItemScript& {
    return CardView(parent, "PlayedCard", 230);
  };
  script.slotCards = slotCards;
  director.CallPanel = calls;
  director.CallPanelScript = script;
  director.SlotCards = slotCards;
  return slotCards;
}

void Showdown(Node& panel, GamePlayManager& director, SlotCards& slots) {
  Node& show = Fill(panel, "ShowdownPanel");
  show.SetActive(false);
  auto& script = show.Add<ShowdownPanelScript>();
  Node& badge = Place(show, "BallResult", {0.5f, 0.5f}, {0, 250}, {220, 220});
  badge.localScale = Vec3{0, 0, 1};
  auto& badgeImage = badge.Add<Image>();
  badgeImage.preserveAspect = true;
  badgeImage.raycastTarget = false;
  script.m_ballResultRect = badge;
  script.m_ballResultImage = badgeImage;
  Node& runsPlate = Card(show, "RunsPlate", {0.5f, 0.5f}, {0, 330}, {360, 112}, true);
  runsPlate.SetSiblingIndex(0);
  script.Runs =
      Line(runsPlate, "Runs", "", {0, 0}, {340, 100}, theme::size::Title, color::Gold, FontFace::Display);
  // Each side's card and player on a plate of its own, so they read over the cut-scene behind; low, where
  // the hand sits between balls, so the batsman stays in view.
  Node& batPlate = Card(show, "BatPlate", {0.5f, 0.5f}, {-260, -790}, {468, 120}, true);
  Node& bowlPlate = Card(show, "BowlPlate", {0.5f, 0.5f}, {260, -790}, {468, 120}, true);
  script.BatCard =
      Line(batPlate, "BatCard", "", {0, 24}, {440, 48}, theme::size::Body, color::Text, FontFace::BodyBold);
  script.BowlerCard = Line(bowlPlate, "BowlerCard", "", {0, 24}, {440, 48}, theme::size::Body, color::Text,
                           FontFace::BodyBold);
  script.Batsman = Line(batPlate, "Batsman", "", {0, -26}, {440, 44}, theme::size::Small, color::Muted);
  script.Bowler = Line(bowlPlate, "Bowler", "", {0, -26}, {440, 44}, theme::size::Small, color::Muted);
  script.slotCards = slots;
  script.PlayerDestroyPos = Place(panel, "PlayerDestroyPos", {0.5f, 0.5f}, {-760, -500}, {10, 10});
  script.OpponentDestroyPos = Place(panel, "OpponentDestroyPos", {0.5f, 0.5f}, {760, 500}, {10, 10});
  director.ShowdownPanel = show;
  director.ShowdownPanelScript = script;
}

PlayerActionPanelScript& Actions(Node& panel, PitchfallGameManager& manager,
                                 foundation::GameStartTweenHandler& slides, SlotCards& slots) {
  Node& actions = Fill(panel, "PlayerActionPanel");
  auto& script = actions.Add<PlayerActionPanelScript>();
  Ref<PitchfallGameManager> m(manager);
  auto send = [m](void (PitchfallGameManager::*action)()) {
    return [m, action] {
      if (m) (m.Get()->*action)();
    };
  };
  Node& toss = Place(actions, "TossActionsPanel", {0.5f, 0}, {0, 96}, {936, 200});
  Line(toss, "Ask", "Your call", {0, 150}, {600, 56}, theme::size::Heading, color::Gold, FontFace::Display);
  Node& tossRow = theme::Row(toss, "Buttons", 24, theme::size::Button);
  tossRow.Stretch();
  tossRow.sizeDelta = {0, -68};
  tossRow.anchoredPosition = {0, -34};
  for (bool heads : {true, false}) {
    auto& button = theme::PrimaryButton(tossRow, heads ? "Heads" : "Tails", heads ? "Heads" : "Tails");
    button.OnClick(script, [&script, heads] { script.CallToss(heads); });
    script.TossButtons.emplace_back(button);
  }
  toss.SetActive(false);
  Node& choice = Place(actions, "TossChoiceActionsPanel", {0.5f, 0}, {0, 96}, {936, 200});
  Line(choice, "Ask", "You won the toss", {0, 150}, {600, 56}, theme::size::Heading, color::Gold,
       FontFace::Display);
  Node& choiceRow = theme::Row(choice, "Buttons", 24, theme::size::Button);
  choiceRow.Stretch();
  choiceRow.sizeDelta = {0, -68};
  choiceRow.anchoredPosition = {0, -34};
  theme::GoldButton(choiceRow, "BatFirst", "Bat first")
      .OnClick(manager, send(&PitchfallGameManager::BatFirstActionMessage));
  theme::GoldButton(choiceRow, "BowlFirst", "Bowl first")
      .OnClick(manager, send(&PitchfallGameManager::BowlFirstActionMessage));
  choice.SetActive(false);

  Node& calls = Fill(actions, "CallActionsPanel");
  Node& dock = Place(calls, "HandDock", {0.5f, 0}, {0, 375}, {0, 0});
  Node& hand = Card(dock, "HandCards", {0.5f, 0.5f}, {0, -351}, {1056, 340}, true);
  hand.pivot = {0.5f, 0};
  auto& cards = hand.Add<PlayerCardActionPanelScript>();
  cards.Title =
      Line(hand, "Title", "", {0, 140}, {900, 52}, theme::size::Body, color::Gold, FontFace::BodyBold);
  Node& frame = Fill(hand, "Frame");
  frame.SetAsFirstSibling();
  cards.Frame = frame;
  cards.FrameText = Line(hand, "FrameText", "opponent's turn", {0, -10}, {900, 64}, theme::size::Heading,
                         color::Muted, FontFace::Display);
  Node& row = Place(hand, "ItemsRoot", {0.5f, 0}, {0, 24}, {1020, kHandCard / 0.72f});
  auto& layout = row.Add<HorizontalLayout>();
  layout.spacing = 12;
  layout.childAlignment = TextAnchor::MiddleCenter;
  layout.controlChildWidth = false;
  layout.controlChildHeight = false;
  row.SetActive(false);
  cards.ItemsRoot = row;
  for (int i = 0; i < 12; ++i) {
    PlayerCardButtonScript& button = HandCard(row, "Card" + std::to_string(i + 1), kHandCard);
    button.node().SetActive(false);
    cards.CardButtons.emplace_back(button);
  }
  slides.m_handCardsRect = hand;
  slots.playerCardActionPanelScript = cards;
  script.TossActionsPanel = toss;
  script.TossChoiceActionsPanel = choice;
  script.CallActionsPanel = calls;
  script.PlayerCardActionPanelScript = cards;
  return script;
}

TutorialUIScript& Tutorial(Node& panel) {
  Node& overlay = Fill(panel, "Tutorial");
  auto& script = overlay.Add<TutorialUIScript>();
  Node& bg = Fill(overlay, "TutorialBG");
  auto& scrim = bg.Add<Image>();
  scrim.color = Color{0.02f, 0.04f, 0.1f, 0.45f};
  scrim.raycastTarget = false;
  Node& popup = Card(overlay, "TutorialPopup", {0.5f, 0.5f}, {0, 60}, {860, 220});
  // Each step's sentence pops in. Only the tip itself takes a tap, which puts it away; everything around it
  // stays live, so the turn never waits on the coaching.
  popup.Add<Button>().OnClick(script, &TutorialUIScript::HideAll);
  popup.Add<foundation::PopUpAnimation>().Panel = popup;
  script.tutorialDescription =
      Line(popup, "Description", "", {0, 0}, {800, 180}, theme::size::Body, color::Text, FontFace::BodyBold);
  script.tutorialDescription->wrap = true;
  auto pointer = [&](std::string name, Vec2 at, float angle) -> Node& {
    Node& arrow = Place(overlay, std::move(name), {0.5f, 0.5f}, at, {96, 96});
    auto& image = arrow.Add<Image>(theme::Sprite(arrow, "UI/Icons/ChevronDown"));
    image.color = color::Gold;
    image.raycastTarget = false;
    arrow.localEuler = {0, 0, angle};
    // It nods along the way it points.
    float radians = angle * 3.14159265f / 180;
    tween::PunchPosition(arrow, Vec3{16 * std::sin(radians), -16 * std::cos(radians), 0}, 1.2f, 2)
        .SetLoops(-1);
    return arrow;
  };
  script.PlayCardHandObject = pointer("PlayCardHandObject", {0, -520}, 0);
  // Beside the local player's clock, pointing left at it; under the scoreboard, pointing up.
  script.TimerPointer = pointer("TimerPointer", {-250, 784}, -90);
  script.ScoreCardPointer = pointer("ScoreCardPointer", {-330, 330}, 180);
  script.tutorialBGPanel = bg;
  script.tutorialPopup = popup;
  script.HideAll();
  return script;
}

Node& QuitPanel(Node& panel, GamePlayManager& director) {
  auto popup = theme::Popup(panel, "QuitGamePanel", "Leave the match?", 888, false);
  theme::MutedLabel(*popup.content, "Warning", "Leaving now hands your opponent the win");
  theme::DangerButton(*popup.content, "OnQuit", "Leave").OnClick(director, &GamePlayManager::OnQuit);
  Ref<Node> root(*popup.root);
  theme::SecondaryButton(*popup.content, "Stay", "Keep playing").OnClick(director, [root] {
    if (root) root->SetActive(false);
  });
  popup.root->SetActive(false);
  return *popup.root;
}

}  // namespace

foundation::GameStartTweenHandler& BuildMatch(Node& gamePanel, GamePlayManager& director,
                                              UIPanelManagerScript& lobby, PitchfallGameManager& manager) {
  auto& slides = gamePanel.Add<foundation::GameStartTweenHandler>();
  // The pitch, where each ball's cut-scene plays; its caption sits above the hand.
  auto& pitch = BuildPitch(gamePanel);
  pitch.GameStartTweenHandler = slides;
  pitch.roster = SceneRoster();
  // The batsman's caption sits under the batsman, over the plates of the two cards.
  if (pitch.CutsceneScoreCardContainer) pitch.CutsceneScoreCardContainer->anchoredPosition = {0, 264};
  director.CutsceneControllerView = pitch;

  auto& innings = Scoreboard(gamePanel, slides);
  auto& hud = Hud(gamePanel, director);
  lobby.HUDScript = hud;
  lobby.HUD = hud.node();
  TossScreens(gamePanel, director);
  SlotCards& slots = Calls(gamePanel, director);
  Showdown(gamePanel, director, slots);
  // The coaching overlay goes under the hand: its tips dim the pitch, never the cards they ask for.
  auto& tutorial = Tutorial(gamePanel);
  auto& actions = Actions(gamePanel, manager, slides, slots);
  innings.TutorialUIScript = tutorial;
  director.InningsPanel = innings.node();
  director.InningsPanelScript = innings;
  director.PlayerActionPanelScript = actions;
  director.TutorialUIScript = tutorial;
  director.QuitGamePanel = QuitPanel(gamePanel, director);
  // Read by tests and the drive tool; no player sees them.
  director.PhaseText = Line(gamePanel, "PhaseText", "", {0, 0}, {10, 10}, 32);
  director.GamePhaseText = Line(gamePanel, "GamePhaseText", "", {0, 0}, {10, 10}, 32);
  director.PhaseText->node().SetActive(false);
  director.GamePhaseText->node().SetActive(false);
  return slides;
}

}  // namespace Tessaro::Pitchfall::screen
