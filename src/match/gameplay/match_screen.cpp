// The match screen: the two-player HUD, the scoreboard strip, the toss panels, the calls with their card
// slots, the showdown, the action groups with the hand, the tutorial overlay and the quit panel.
#include <cmath>

#include "engine/animation/tweens.h"
#include "foundation/effects/ui_effects.h"
#include "foundation/theme/kit.h"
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

// A point that animations take their start or end from; nobody sees it.
constexpr theme::Size kMarker{10, 10};
// Shared by the names and the calls of both players on the toss card, so the two columns stay
// level.
constexpr theme::Size kTossLine{400, 56};

// Used for the HUD's own height and for the scoreboard's dock, which hangs from the HUD's lower
// edge; changing it moves both.
constexpr float kHudHeight = 240;
// The size handed to each card of the hand; the height of the row that holds them is worked out
// from it too.
constexpr float kHandCard = 156;

// Builds one player's half of the HUD. Every horizontal offset is multiplied by side, so the right
// half mirrors the left: the left card is centred at -340 and 400 wide, which puts its outer edge
// at -540, the edge of the 1080 wide HUD. The avatar moves outwards from the card's centre and the
// texts move inwards.
Orvane::UI::PlayerScript& HudPlayer(Node& hud, std::string name, bool right) {
  float side = right ? 1.f : -1.f;
  Node& card = theme::Place(hud, std::move(name), theme::Size{400, 220}, theme::At{side * 340, 0});
  auto& player = card.Add<Orvane::UI::PlayerScript>();
  Node& holder = theme::Place(card, "AvatarHolder", theme::Size{164, 164}, theme::At{side * 110, 10});
  Node& timer = theme::Fill(holder, "Timer");
  auto& ring = theme::Decoration(timer, "UI/Dot");
  // The clock is a disc filled around its centre from the top. It starts at 0, so no ring shows
  // until a clock runs.
  ring.type = Image::Type::Filled;
  ring.fillMethod = Image::FillMethod::Radial360;
  ring.fillOrigin = Image::RadialTop;
  ring.fillAmount = 0;
  auto& radial = timer.Add<Orvane::UI::RadialTimerScript>();
  radial.FillImage = ring;
  Node& glow = theme::Fill(holder, "TurnIndicator");
  // The glow reaches past the holder, 164 + 36 = 200 across, or 18 on each side. It goes behind
  // its siblings so that it shows only around the ring, and stays off until it is this player's
  // turn.
  glow.sizeDelta = {36, 36};
  theme::Decoration(glow, "UI/Glow", color::Gold);
  glow.SetAsFirstSibling();
  glow.SetActive(false);
  // Added after the ring and smaller than it, so it covers the disc's middle and leaves a band of
  // (164 - 140) / 2 = 12 visible as the clock.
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
  player.Name = theme::TextOn(theme::Place(card, "Name", theme::Size{220, 64}, theme::At{-side * 80, 40}),
                              right ? "Opponent" : "You", theme::style::Bold.Aligned(align));
  player.PlayerScore =
      theme::TextOn(theme::Place(card, "Score", theme::Size{220, 48}, theme::At{-side * 80, -10}), "",
                    theme::style::Muted.Aligned(align));
  player.TimerText =
      theme::TextOn(theme::Place(card, "TimerText", theme::Size{220, 60}, theme::At{-side * 80, -50}), "",
                    theme::style::GoldHeading.Aligned(align));
  return player;
}

// The markers for the timer labels are measured from labels that HudPlayer has already placed, so
// both players have to be built before the loop. The script that comes back is handed to the lobby
// by BuildMatch.
Orvane::UI::HUDScript& Hud(Node& panel, GamePlayManager& director) {
  Node& hud = theme::Place(panel, "HUD", theme::Size{1080, kHudHeight}, theme::At{}, theme::anchor::Top);
  auto& bg = hud.Add<Image>(theme::Sprite(hud, "UI/PanelDark"));
  bg.type = Image::Type::Sliced;
  auto& script = hud.Add<Orvane::UI::HUDScript>();
  script.PlayerOne = HudPlayer(hud, "PlayerOne", false);
  script.PlayerTwo = HudPlayer(hud, "PlayerTwo", true);
  // The timer labels move from beside the avatar to under it while their player's clock runs.
  for (int i = 0; i < 2; ++i) {
    auto& card = i == 0 ? script.PlayerOne : script.PlayerTwo;
    // Read from the label itself, so the markers follow if HudPlayer places it elsewhere; the
    // final one is 14 lower.
    Vec3 label = card->TimerText->node().LocalPosition();
    Node& initial = theme::Place(card->node(), "TimerInitialPosition", kMarker, theme::At{label.x, label.y});
    Node& final = theme::Place(card->node(), "TimerFinalPosition", kMarker, theme::At{label.x, label.y - 14});
    (i == 0 ? script.PlayerOneInitialPosition : script.PlayerTwoInitialPosition) = initial;
    (i == 0 ? script.PlayerOneFinalPosition : script.PlayerTwoFinalPosition) = final;
  }
  Button& quit = theme::IconButton(hud, "QuitGame", "Close", 120);
  quit.node().anchoredPosition = {0, 30};
  // The quit panel doesn't exist yet when the HUD is built, so the handler looks it up through the
  // director at the time of the tap. The Ref lets a tap do nothing if the director or the panel
  // isn't there.
  Ref<GamePlayManager> ref(director);
  quit.OnClick(hud, [ref] {
    if (ref && ref->QuitGamePanel) ref->QuitGamePanel->SetActive(true);
  });
  theme::TextOn(theme::Place(hud, "Versus", theme::Size{120, 60}, theme::At{0, -70}), "VS",
                theme::style::GoldHeading);
  return script;
}

// The card starts out of sight and is handed to the slide handler. Its dock is a point on the
// HUD's lower edge, and the card's top is parked 420 above that, its bottom 420 - 330 = 90 above
// it. The lower part therefore lies behind the 240 high HUD and the rest above the panel's top
// edge.
InningsPanelScript& Scoreboard(Node& panel, foundation::GameStartTweenHandler& slides) {
  Node& dock =
      theme::Place(panel, "ScoreDock", theme::Size{0, 0}, theme::At{0, -kHudHeight}, theme::anchor::Top);
  Node& card = theme::PlacedPanel(dock, "ScoreCard", theme::Size{1032, 330}, theme::At{0, 420},
                                  theme::anchor::Centre, theme::PanelShade::Inset);
  // With the pivot on the top edge, the card's position tells where its top is, whatever its
  // height.
  card.pivot = {0.5f, 1};
  card.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  auto& innings = card.Add<InningsPanelScript>();
  innings.inningsText =
      theme::TextOn(theme::Place(card, "InningsText", theme::Size{480, 64}, theme::At{-250, 118}),
                    "First Innings", theme::style::GoldHeading.Aligned(TextAnchor::MiddleLeft));
  innings.Runs = theme::TextOn(theme::Place(card, "Runs", theme::Size{240, 90}, theme::At{-350, 40}), "0/0",
                               theme::style::Heading.Sized(80).Aligned(TextAnchor::MiddleLeft));
  innings.Overs =
      theme::TextOn(theme::Place(card, "Overs", theme::Size{220, 90}, theme::At{-110, 40}), "0.0",
                    theme::style::Muted.Sized(80).Face(FontFace::Display).Aligned(TextAnchor::MiddleLeft));
  theme::Decoration(theme::Place(card, "BatsmanIcon", theme::Size{48, 48}, theme::At{120, 64}),
                    "UI/Icons/Bat", Color::White(), true);
  innings.Batsman = theme::TextOn(theme::Place(card, "Batsman", theme::Size{300, 52}, theme::At{300, 64}), "",
                                  theme::style::Bold.Aligned(TextAnchor::MiddleLeft));
  theme::Decoration(theme::Place(card, "BowlerIcon", theme::Size{48, 48}, theme::At{120, 8}), "UI/Icons/Ball",
                    Color::White(), true);
  innings.Bowler = theme::TextOn(theme::Place(card, "Bowler", theme::Size{300, 52}, theme::At{300, 8}), "",
                                 theme::style::Bold.Aligned(TextAnchor::MiddleLeft));
  // The dots run from x = -420 in steps of 84, so the sixth is at 0, with 84 - 68 = 16 between
  // neighbours. They have to be added from ball 1 to ball 6, because the scoreboard finds a ball's
  // dot by its number less one.
  for (int i = 0; i < 6; ++i) {
    Node& dot = theme::Place(card, "Ball" + std::to_string(i + 1), theme::Size{68, 68},
                             theme::At{-420.f + static_cast<float>(i) * 84.f, -60});
    theme::Decoration(dot, "UI/Dot", color::Panel);
    innings.OverBalls.emplace_back(
        theme::TextOn(theme::Place(dot, "Outcome", theme::Size{64, 60}), "",
                      theme::style::Small.Coloured(color::Gold).Face(FontFace::BodyBold)));
  }
  innings.Overs1 = theme::TextOn(theme::Place(card, "Overs1", theme::Size{420, 40}, theme::At{280, -36}), "",
                                 theme::style::Muted.Aligned(TextAnchor::MiddleLeft));
  innings.Overs2 = theme::TextOn(theme::Place(card, "Overs2", theme::Size{420, 40}, theme::At{280, -72}), "",
                                 theme::style::Muted.Aligned(TextAnchor::MiddleLeft));
  Node& chase = theme::Place(card, "SecondInningsTarget", theme::Size{984, 52}, theme::At{0, 10},
                             theme::anchor::Bottom);
  theme::Decoration(chase, "UI/Pill", color::Action);
  innings.targetScoreText = theme::TextOn(theme::Place(chase, "TargetScoreText", theme::Size{940, 56}), "",
                                          theme::style::Small.Face(FontFace::BodyBold));
  // Stays hidden through the first innings; InningsPanelScript shows it on the first refresh that
  // belongs to the second.
  chase.SetActive(false);
  innings.secondInningsTarget = chase;
  slides.m_scoreCardRect = card;
  return innings;
}

// The card of a step of the toss, over the pitch; hidden until its step.
Node& TossCard(Node& panel, std::string name) {
  // The three steps of the toss share this size and place, so a step left visible would lie over
  // or under the next one.
  Node& card = theme::PlacedPanel(panel, std::move(name), theme::Size{900, 420}, theme::At{0, 60});
  card.SetActive(false);
  return card;
}

// The toss as it is called: both players and their calls.
void TossCall(Node& panel, GamePlayManager& director) {
  Node& toss = TossCard(panel, "TossPanel");
  auto& tossScript = toss.Add<TossPanelScript>();
  theme::TextOn(theme::Place(toss, "Heading", theme::Size{800, 80}, theme::At{0, 150}), "The toss",
                theme::style::GoldTitle);
  // The coin turns slowly while the call is awaited.
  theme::Decoration(theme::Place(toss, "Coin", theme::Size{120, 120}, theme::At{0, 40}), "Cricket/Toss/Coin",
                    Color::White(), true)
      .node()
      .Add<foundation::ScaleObject>()
      .AnimType = foundation::ScaleObject::AnimationType::OnlyRotate;
  // The names are placeholders until the script writes the real ones; the local player is on the
  // left, as in the HUD.
  tossScript.PlayerOne = theme::TextOn(theme::Place(toss, "PlayerOne", kTossLine, theme::At{-220, -60}),
                                       "You", theme::style::Bold);
  tossScript.TossCallOne = theme::TextOn(theme::Place(toss, "TossCallOne", kTossLine, theme::At{-220, -120}),
                                         "", theme::style::GoldHeading);
  tossScript.PlayerTwo = theme::TextOn(theme::Place(toss, "PlayerTwo", kTossLine, theme::At{220, -60}),
                                       "Opponent", theme::style::Bold);
  tossScript.TossCallTwo = theme::TextOn(theme::Place(toss, "TossCallTwo", kTossLine, theme::At{220, -120}),
                                         "", theme::style::GoldHeading);
  tossScript.Hint = theme::TextOn(theme::Place(toss, "Hint", theme::Size{800, 48}, theme::At{0, -175}),
                                  "Call it in the air", theme::style::Muted);
  // The director gets both the node, to show and hide the step, and the script, to fill in its
  // texts.
  director.TossPanel = toss;
  director.TossPanelScript = tossScript;
}

// Who won the toss.
void TossResult(Node& panel, GamePlayManager& director) {
  Node& result = TossCard(panel, "TossResultPanel");
  auto& resultScript = result.Add<TossResultPanelScript>();
  theme::Decoration(theme::Place(result, "Coin", theme::Size{150, 150}, theme::At{0, 110}),
                    "Cricket/Toss/Coin", Color::White(), true);
  // These three lines start empty, since winner and wording are known only when the result
  // arrives.
  resultScript.Result = theme::TextOn(theme::Place(result, "Result", theme::Size{800, 90}, theme::At{0, -10}),
                                      "", theme::style::GoldTitle);
  resultScript.Winner = theme::TextOn(theme::Place(result, "Winner", theme::Size{800, 60}, theme::At{0, -90}),
                                      "", theme::style::Heading);
  resultScript.Hint = theme::TextOn(theme::Place(result, "Hint", theme::Size{800, 48}, theme::At{0, -160}),
                                    "", theme::style::Muted);
  director.TossResultPanel = result;
  director.TossResultPanelScript = resultScript;
}

// Who bats and who bowls first.
void TossChoice(Node& panel, GamePlayManager& director) {
  Node& choice = TossCard(panel, "TossChoicePanel");
  auto& choiceScript = choice.Add<TossChoicePanelScript>();
  theme::TextOn(theme::Place(choice, "Heading", theme::Size{800, 80}, theme::At{0, 150}), "Innings set",
                theme::style::GoldTitle);
  // Both texts are right-aligned and end at x = -170 + 200 = 30, while the role's icon begins at
  // 230 - 110 - 32 = 88. A name of any length thus stays next to its role, and the two read as one
  // line.
  choiceScript.PlayerName =
      theme::TextOn(theme::Place(choice, "PlayerName", theme::Size{400, 64}, theme::At{-170, 40}), "",
                    theme::style::Heading.Aligned(TextAnchor::MiddleRight));
  choiceScript.bottomText =
      theme::TextOn(theme::Place(choice, "BottomText", theme::Size{400, 64}, theme::At{-170, -80}), "",
                    theme::style::Heading.Aligned(TextAnchor::MiddleRight));
  // Makes an icon with its label and leaves it hidden. The batting and bowling marks of a row are
  // put in the same spot, so no more than one of the two may be shown at a time.
  auto role = [&](std::string name, std::string_view icon, std::string_view label, float y) -> Node& {
    Node& mark = theme::Place(choice, std::move(name), theme::Size{300, 80}, theme::At{230, y});
    theme::Decoration(theme::Place(mark, "Icon", theme::Size{64, 64}, theme::At{-110, 0}),
                      std::string("UI/Icons/") + std::string(icon), Color::White(), true);
    theme::TextOn(theme::Place(mark, "Label", theme::Size{220, 64}, theme::At{40, 0}), label,
                  theme::style::GoldHeading.Aligned(TextAnchor::MiddleLeft));
    mark.SetActive(false);
    return mark;
  };
  // The top row names the toss winner ("You" or a name), the bottom row reads "... Will" and the other role;
  // both roles are those of the first innings.
  choiceScript.BattingSelected = role("BattingSelected", "Bat", "batting first", 40);
  choiceScript.BowlingSelected = role("BowlingSelected", "Ball", "bowling first", 40);
  choiceScript.BattingSelected_Bottom = role("BattingSelectedBottom", "Bat", "bat first", -80);
  choiceScript.BowlingSelected_Bottom = role("BowlingSelectedBottom", "Ball", "bowl first", -80);
  director.TossChoicePanel = choice;
  director.TossChoicePanelScript = choiceScript;
}

// All the steps are built at once and hidden, so a change of phase only has to switch nodes on and
// off.
void TossScreens(Node& panel, GamePlayManager& director) {
  TossCall(panel, director);
  TossResult(panel, director);
  TossChoice(panel, director);
}

// Builds the names and calls of the ball together with the places the played cards move between.
// The slots are returned because the showdown and the hand, built later, work on the same
// SlotCards.
SlotCards& Calls(Node& panel, GamePlayManager& director) {
  Node& calls = theme::Fill(panel, "CallPanel");
  calls.SetActive(false);
  auto& script = calls.Add<CallPanelScript>();
  // The names and the cards played read off a plate, clear of the boards behind.
  theme::Decoration(theme::Place(calls, "CallsPlate", theme::Size{1032, 176}, theme::At{0, 285}),
                    "UI/PanelDark");
  // The names, the cards and the hint all fit on the plate, which spans 285 - 88 = 197 to 285 + 88
  // = 373: the top of the names is at 356 and the bottom of the hint at 208.
  script.Bowler = theme::TextOn(theme::Place(calls, "Bowler", theme::Size{480, 52}, theme::At{-260, 330}), "",
                                theme::style::Bold);
  script.Batsman = theme::TextOn(theme::Place(calls, "Batsman", theme::Size{480, 52}, theme::At{260, 330}),
                                 "", theme::style::Bold);
  script.BowlerCard =
      theme::TextOn(theme::Place(calls, "BowlerCard", theme::Size{480, 48}, theme::At{-260, 280}), "",
                    theme::style::Small.Coloured(color::Gold));
  script.BatsmanCard =
      theme::TextOn(theme::Place(calls, "BatsmanCard", theme::Size{480, 48}, theme::At{260, 280}), "",
                    theme::style::Small.Coloured(color::Gold));
  script.Hint = theme::TextOn(theme::Place(calls, "Hint", theme::Size{800, 44}, theme::At{0, 230}),
                              "Both players pick a card", theme::style::Muted);
  // A sibling of the call panel and not a child of it, so the slots and the cards in them don't
  // vanish when the call panel is hidden for the showdown.
  Node& slots = theme::Fill(panel, "SlotCards");
  auto& slotCards = slots.Add<SlotCards>();
  for (int i = 0; i < 3; ++i) {
    // The three slots stand at x = -330, 0 and 330 on one line low on the screen. They are only
    // positions, which is why the small marker size is enough.
    Node& slot = theme::Place(slots, "CardSlot" + std::to_string(i + 1), kMarker,
                              theme::At{-330.f + static_cast<float>(i) * 330.f, -560});
    (i == 0 ? slotCards.cardSlot1 : i == 1 ? slotCards.cardSlot2 : slotCards.cardSlot3) = slot;
  }
  slotCards.opponentCardSlot = theme::Place(slots, "OpponentCardSlot", kMarker, theme::At{330, 480});
  // The cards are dropped on either side of the middle, the player's on the left and the
  // opponent's on the right, matching the order of the two HUD cards.
  script.PlayerDropPos = theme::Place(slots, "PlayerDropPos", kMarker, theme::At{-210, 0});
  script.OpponentDropPos = theme::Place(slots, "OpponentDropPos", kMarker, theme::At{210, 0});
  // SlotCards makes its cards through this function, so the look and size of a played card are
  // decided here; 230 makes it larger than the 156 of a card in the hand.
  slotCards.GameplayCard = [](Node& parent) -> CardItemScript& {
    return CardView(parent, "PlayedCard", 230);
  };
  script.slotCards = slotCards;
  director.CallPanel = calls;
  director.CallPanelScript = script;
  director.SlotCards = slotCards;
  return slotCards;
}

// Fills the panel that shows a ball's result. It takes the slots from Calls because the cards on
// the pitch have to be cleared away from here, towards the two destroy positions.
void Showdown(Node& panel, GamePlayManager& director, SlotCards& slots) {
  Node& show = theme::Fill(panel, "ShowdownPanel");
  show.SetActive(false);
  auto& script = show.Add<ShowdownPanelScript>();
  Node& badge = theme::Place(show, "BallResult", theme::Size{220, 220}, theme::At{0, 250});
  // Flattened to nothing in x and y, so the badge can't be seen until it is scaled up, even while
  // its panel is showing.
  badge.localScale = Vec3{0, 0, 1};
  auto& badgeImage = theme::Decoration(badge, {}, Color::White(), true);
  script.m_ballResultRect = badge;
  script.m_ballResultImage = badgeImage;
  Node& runsPlate = theme::PlacedPanel(show, "RunsPlate", theme::Size{360, 112}, theme::At{0, 330},
                                       theme::anchor::Centre, theme::PanelShade::Inset);
  // Moved behind the badge although it is built after it. The two overlap, the badge reaching from
  // 140 to 360 and the plate from 274 to 386, so without this the plate would cover the badge's
  // upper part.
  runsPlate.SetSiblingIndex(0);
  script.Runs =
      theme::TextOn(theme::Place(runsPlate, "Runs", theme::Size{340, 100}), "", theme::style::GoldTitle);
  // Each side's card and player on a plate of its own, so they read over the cut-scene behind; low, where
  // the hand sits between balls, so the batsman stays in view.
  Node& batPlate = theme::PlacedPanel(show, "BatPlate", theme::Size{468, 120}, theme::At{-260, -790},
                                      theme::anchor::Centre, theme::PanelShade::Inset);
  // The plates mirror each other around the middle: the batting one ends at -260 + 234 = -26 and
  // this one begins at 26.
  Node& bowlPlate = theme::PlacedPanel(show, "BowlPlate", theme::Size{468, 120}, theme::At{260, -790},
                                       theme::anchor::Centre, theme::PanelShade::Inset);
  script.BatCard = theme::TextOn(theme::Place(batPlate, "BatCard", theme::Size{440, 48}, theme::At{0, 24}),
                                 "", theme::style::Bold);
  script.BowlerCard = theme::TextOn(
      theme::Place(bowlPlate, "BowlerCard", theme::Size{440, 48}, theme::At{0, 24}), "", theme::style::Bold);
  script.Batsman = theme::TextOn(theme::Place(batPlate, "Batsman", theme::Size{440, 44}, theme::At{0, -26}),
                                 "", theme::style::Muted);
  script.Bowler = theme::TextOn(theme::Place(bowlPlate, "Bowler", theme::Size{440, 44}, theme::At{0, -26}),
                                "", theme::style::Muted);
  script.slotCards = slots;
  // Both positions lie well outside the HUD's half width of 540, so a card that gets there has
  // left the screen at the side. They hang on the game panel and so don't depend on the showdown
  // panel being active.
  script.PlayerDestroyPos = theme::Place(panel, "PlayerDestroyPos", kMarker, theme::At{-760, -500});
  script.OpponentDestroyPos = theme::Place(panel, "OpponentDestroyPos", kMarker, theme::At{760, 500});
  director.ShowdownPanel = show;
  director.ShowdownPanelScript = script;
}

// A step of the toss that asks the player: the question over a row of buttons, above the hand's place.
struct AskParts {
  // Plain references to nodes that already hang in the scene; the struct owns neither and serves
  // only to return the two together.
  Node& panel;
  Node& buttons;
};
// Both questions of the toss get the same place at the bottom, so the callers hide their panel
// once it is filled and only one should be up at a time.
AskParts AskPanel(Node& actions, std::string name, std::string_view ask) {
  Node& panel =
      theme::Place(actions, std::move(name), theme::Size{936, 200}, theme::At{0, 96}, theme::anchor::Bottom);
  theme::TextOn(theme::Place(panel, "Ask", theme::Size{600, 56}, theme::At{0, 150}), ask,
                theme::style::GoldHeading);
  Node& row = theme::Row(panel, "Buttons", 24, theme::size::Button);
  // The row fills the panel's width but gives up 68 of its height, leaving 200 - 68 = 132. Moving
  // it down by half of that, 34, keeps its lower edge on the panel's, from -100 to 32, and leaves
  // the room above it free.
  row.Stretch();
  row.sizeDelta = {0, -68};
  row.anchoredPosition = {0, -34};
  return {panel, row};
}

// The hand: the cards the player can play this ball, on a plate docked at the bottom.
PlayerCardActionPanelScript& Hand(Node& calls, foundation::GameStartTweenHandler& slides, SlotCards& slots) {
  // The dock is a point 375 above the panel's bottom, and the hand hangs from it by its own lower
  // edge: 375 - 351 = 24 above the bottom, with its top at 364. The slide handler gets the hand
  // itself, so the dock can stay where it is.
  Node& dock = theme::Place(calls, "HandDock", theme::Size{0, 0}, theme::At{0, 375}, theme::anchor::Bottom);
  Node& hand = theme::PlacedPanel(dock, "HandCards", theme::Size{1056, 340}, theme::At{0, -351},
                                  theme::anchor::Centre, theme::PanelShade::Inset);
  // Makes the hand's position refer to its lower edge, which the offset above counts on.
  hand.pivot = {0.5f, 0};
  auto& cards = hand.Add<PlayerCardActionPanelScript>();
  cards.Title = theme::TextOn(theme::Place(hand, "Title", theme::Size{900, 52}, theme::At{0, 140}), "",
                              theme::style::Bold.Coloured(color::Gold));
  Node& frame = theme::Fill(hand, "Frame");
  // Built after the title, so it has to be sent back or it would lie over it.
  frame.SetAsFirstSibling();
  cards.Frame = frame;
  cards.FrameText = theme::TextOn(theme::Place(hand, "FrameText", theme::Size{900, 64}, theme::At{0, -10}),
                                  "opponent's turn", theme::style::Heading.Coloured(color::Muted));
  // The height follows from the card size, 156 / 0.72 or about 217, so a change of kHandCard
  // carries over to the row.
  Node& row = theme::Place(hand, "ItemsRoot", theme::Size{1020, kHandCard / 0.72f}, theme::At{0, 24},
                           theme::anchor::Bottom);
  auto& layout = row.Add<HorizontalLayout>();
  layout.spacing = 12;
  layout.childAlignment = TextAnchor::MiddleCenter;
  // The layout only spaces the cards and centres them; with control of their size switched off,
  // each keeps the size it was built with.
  layout.controlChildWidth = false;
  layout.controlChildHeight = false;
  row.SetActive(false);
  cards.ItemsRoot = row;
  // The buttons are made once and hidden, ready to be filled for each hand, so dealing doesn't
  // have to build nodes. Their order in CardButtons is their order in the row, where six cards of
  // 156 with their gaps take 6 * 156 + 5 * 12 = 996 of the 1020.
  for (int i = 0; i < 12; ++i) {
    PlayerCardButtonScript& button = HandCard(row, "Card" + std::to_string(i + 1), kHandCard);
    button.node().SetActive(false);
    cards.CardButtons.emplace_back(button);
  }
  slides.m_handCardsRect = hand;
  // Gives the slots their way back to the hand, so that this one script serves both the hand and
  // the cards played from it.
  slots.playerCardActionPanelScript = cards;
  return cards;
}

// Puts the two questions of the toss and the hand under one panel. The questions start hidden; the
// panel with the hand is left on, and inside it the row of cards is what starts hidden.
PlayerActionPanelScript& Actions(Node& panel, PitchfallGameManager& manager,
                                 foundation::GameStartTweenHandler& slides, SlotCards& slots) {
  Node& actions = theme::Fill(panel, "PlayerActionPanel");
  auto& script = actions.Add<PlayerActionPanelScript>();
  Ref<PitchfallGameManager> m(manager);
  // Turns a method of the manager into a click handler. The handler keeps its own copy of the Ref
  // and of the method pointer, because the locals here are gone by the time of a tap, and it does
  // nothing if the manager is gone too.
  auto send = [m](void (PitchfallGameManager::*action)()) {
    return [m, action] {
      if (m) (m.Get()->*action)();
    };
  };
  auto [toss, tossRow] = AskPanel(actions, "TossActionsPanel", "Your call");
  // Heads comes first, so TossButtons holds heads at 0 and tails at 1.
  for (bool heads : {true, false}) {
    auto& button = theme::PrimaryButton(tossRow, heads ? "Heads" : "Tails", heads ? "Heads" : "Tails");
    // The loop variable is copied, since each button needs its own value after the loop has ended.
    button.OnClick(script, [&script, heads] { script.CallToss(heads); });
    script.TossButtons.emplace_back(button);
  }
  toss.SetActive(false);
  auto [choice, choiceRow] = AskPanel(actions, "TossChoiceActionsPanel", "You won the toss");
  theme::GoldButton(choiceRow, "BatFirst", "Bat first")
      .OnClick(manager, send(&PitchfallGameManager::BatFirstActionMessage));
  theme::GoldButton(choiceRow, "BowlFirst", "Bowl first")
      .OnClick(manager, send(&PitchfallGameManager::BowlFirstActionMessage));
  choice.SetActive(false);

  Node& calls = theme::Fill(actions, "CallActionsPanel");
  PlayerCardActionPanelScript& cards = Hand(calls, slides, slots);
  script.TossActionsPanel = toss;
  script.TossChoiceActionsPanel = choice;
  script.CallActionsPanel = calls;
  script.PlayerCardActionPanelScript = cards;
  return script;
}

// The dimming background is built first, so the tip and the pointers are drawn over it.
TutorialUIScript& Tutorial(Node& panel) {
  Node& overlay = theme::Fill(panel, "Tutorial");
  auto& script = overlay.Add<TutorialUIScript>();
  Node& bg = theme::Fill(overlay, "TutorialBG");
  theme::Decoration(bg, {}, Color{0.02f, 0.04f, 0.1f, 0.45f});
  Node& popup = theme::PlacedPanel(overlay, "TutorialPopup", theme::Size{860, 220}, theme::At{0, 60});
  // Each step's sentence pops in. Only the tip itself takes a tap, which puts it away; everything around it
  // stays live, so the turn never waits on the coaching.
  popup.Add<Button>().OnClick(script, &TutorialUIScript::HideAll);
  // The animation sits on the popup and also drives it, so the tip needs no other node to pop in.
  popup.Add<foundation::PopUpAnimation>().Panel = popup;
  script.tutorialDescription =
      theme::TextOn(theme::Place(popup, "Description", theme::Size{800, 180}), "", theme::style::Bold);
  // A tip can be longer than one line of the 800 wide box.
  script.tutorialDescription->wrap = true;
  // The chevron points down when it isn't turned, so the angle alone gives the direction: 0 is
  // down, -90 left and 180 up.
  auto pointer = [&](std::string name, Vec2 at, float angle) -> Node& {
    Node& arrow = theme::Place(overlay, std::move(name), theme::Size{96, 96}, theme::At(at));
    theme::Decoration(arrow, "UI/Icons/ChevronDown", color::Gold);
    arrow.localEuler = {0, 0, angle};
    // It nods along the way it points.
    float radians = angle * 3.14159265f / 180;
    // Turning the downward direction (0, -1) by the angle gives (sin, -cos), so the push goes 16
    // down at 0, 16 to the left at -90 and 16 up at 180.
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
  // Comes last, when the script holds its popup, background and pointers, so the overlay starts
  // put away.
  script.HideAll();
  return script;
}

// Builds the question that the HUD's close button opens. Leaving goes to the director's OnQuit;
// staying only hides the panel, and the match runs on behind it either way.
Node& QuitPanel(Node& panel, GamePlayManager& director) {
  auto popup = theme::Popup(panel, "QuitGamePanel", "Leave the match?", 888, false);
  theme::MutedLabel(*popup.content, "Warning", "Leaving now hands your opponent the win");
  theme::DangerButton(*popup.content, "OnQuit", "Leave").OnClick(director, &GamePlayManager::OnQuit);
  // The handler keeps a Ref to the root and not the popup record, which is a local of this
  // function.
  Ref<Node> root(*popup.root);
  theme::SecondaryButton(*popup.content, "Stay", "Keep playing").OnClick(director, [root] {
    theme::Hide(root);
  });
  popup.root->SetActive(false);
  return *popup.root;
}

}  // namespace

// Builds the match screen under the game panel and wires its scripts to the director and the
// lobby. The order matters twice: what is built later is drawn over what came before, and some
// builders need what an earlier one returned, such as the slots from Calls. The slide handler
// comes first because the pitch, the scoreboard and the hand all take it; it is returned with the
// scoreboard and the hand already set.
foundation::GameStartTweenHandler& BuildMatch(Node& gamePanel, GamePlayManager& director,
                                              UIPanelManagerScript& lobby, PitchfallGameManager& manager) {
  auto& slides = gamePanel.Add<foundation::GameStartTweenHandler>();
  // The pitch, where each ball's cut-scene plays; its caption sits above the hand.
  auto& pitch = BuildPitch(gamePanel);
  pitch.GameStartTweenHandler = slides;
  pitch.roster = SceneRoster();
  // The batsman's caption sits under the batsman, over the plates of the two cards, and wholly behind the
  // hand of cards between balls.
  if (pitch.CutsceneScoreCardContainer) pitch.CutsceneScoreCardContainer->anchoredPosition = {0, 236};
  director.CutsceneControllerView = pitch;

  // Built before the HUD, which then covers the part of the parked scoreboard that lies behind it.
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
  // The scoreboard is built before the overlay, so it gets the tutorial only here; it needs it
  // when the second innings begins.
  innings.TutorialUIScript = tutorial;
  director.InningsPanel = innings.node();
  director.InningsPanelScript = innings;
  director.PlayerActionPanelScript = actions;
  director.TutorialUIScript = tutorial;
  // Built after the hand, the HUD and the overlay, so the question lies over all of them when it
  // opens.
  director.QuitGamePanel = QuitPanel(gamePanel, director);
  // Read by tests and the drive tool; no player sees them.
  director.PhaseText =
      theme::TextOn(theme::Place(gamePanel, "PhaseText", kMarker), "", theme::style::Body.Sized(32));
  director.GamePhaseText =
      theme::TextOn(theme::Place(gamePanel, "GamePhaseText", kMarker), "", theme::style::Body.Sized(32));
  // Switched off after both are made; their text can still be read through the director's
  // references.
  director.PhaseText->node().SetActive(false);
  director.GamePhaseText->node().SetActive(false);
  return slides;
}

}  // namespace Tessaro::Pitchfall::screen
