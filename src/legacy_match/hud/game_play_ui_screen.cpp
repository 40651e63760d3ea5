/*
 * Builds the node tree of the match HUD in code and hands each piece to the view, which later
 * moves, fills and toggles it. The view sits on a root node, while the visible parts hang under a
 * child that starts inactive until the view enables it. Helpers build one region each and store
 * pointers in the view or in a component such as the score board or slot manager. Their order
 * matters in one place: the hand borrows the auto-deploy popup from the view, so the popup is
 * built first. Popups and hints start hidden and wait for the view to show them.
 */
#include "legacy_match/hud/game_play_ui_screen.h"

#include "engine/ui/graphic.h"
#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"
#include "foundation/widgets/game_start_tween_handler.h"
#include "legacy_match/hand/hand_card_screen.h"
#include "legacy_match/input/drop_behaviour.h"

namespace com::tessarogames::game::v2 {

using engine::Color;
using engine::Node;

namespace {

// A card of the hand, and the places it moves through.
constexpr theme::Size kCard{216, 312};
// Shared by a timer's face, its radial fill and its move target, so the three line up without
// scaling.
constexpr theme::Size kTimer{144, 144};

// Builds a timer face at fromX and an empty marker at toX for it to move to. With 700 and 420 the
// face begins outside a 1080-wide layout: its inner edge is at 700 - 72 = 628, past the half width
// of 540, while the marker's outer edge is at 492.
TurnTimerView& BuildTimer(Node& parent, std::string name, float fromX, float toX) {
  engine::ui::Image& face = theme::Place(parent, std::move(name), kTimer, theme::At{fromX, 420})
                                .Add<engine::ui::Image>(theme::color::Panel);
  auto& timer = face.node().Add<TurnTimerView>();
  auto& fill = theme::Place(face.node(), "Fill", kTimer).Add<engine::ui::Image>(theme::color::Turf);
  // A radial fill lets the remaining time be drawn as a shrinking or growing sector by changing
  // one amount instead of the node's size.
  fill.type = engine::ui::Image::Type::Filled;
  fill.fillMethod = engine::ui::Image::FillMethod::Radial360;
  timer.m_fillImage = &fill;
  timer.m_timerText = &theme::TextOn(theme::Place(face.node(), "Seconds", theme::Size{144, 72}), "0",
                                     theme::style::Body.Sized(48));
  // The marker is a sibling of the face, not its child; as a child it would travel along with the
  // timer it is meant to guide. The name is read back from the node because the parameter was
  // moved from above.
  timer.m_moveTargetRect = &theme::Place(parent, face.node().name + "Target", kTimer, theme::At{toX, 420});
  return timer;
}

// The player's fields are on the left and the opponent's mirror them on the right, at equal
// distances from the centre. The totals start at "0/0", while names stay empty until the board is
// initialized.
LiveScoreBoard& BuildScoreStrip(Node& parent) {
  Node& strip = theme::Place(parent, "LiveScoreBoard", theme::Size{1032, 240}, theme::At{0, 744})
                    .Add<engine::ui::Image>(theme::color::Panel)
                    .node();
  auto& board = strip.Add<LiveScoreBoard>();
  board.m_playerNameText =
      &theme::TextOn(theme::Place(strip, "PlayerName", theme::Size{360, 48}, theme::At{-300, 72}), "");
  board.m_OpponentNameText =
      &theme::TextOn(theme::Place(strip, "OpponentName", theme::Size{360, 48}, theme::At{300, 72}), "");
  board.m_wicketsInHandText =
      &theme::TextOn(theme::Place(strip, "PlayerTotal", theme::Size{240, 48}, theme::At{-300, 12}), "0/0");
  board.m_wicketsInHandText2 =
      &theme::TextOn(theme::Place(strip, "OpponentTotal", theme::Size{240, 48}, theme::At{300, 12}), "0/0");
  board.m_playercurrentInningsJob =
      &theme::Place(strip, "PlayerJob", theme::Size{48, 48}, theme::At{-480, 72})
           .Add<engine::ui::Image>(Color::White());
  board.m_opponentCurrentInningsJob =
      &theme::Place(strip, "OpponentJob", theme::Size{48, 48}, theme::At{480, 72})
           .Add<engine::ui::Image>(Color::White());
  // Six labels, one for each ball, 120 apart: x runs -300, -180, -60, 60, 180, 300. Each is 96
  // wide, which leaves a gap of 24. The board gets them in ball order, so index 0 is the node
  // named Ball1.
  for (int ball = 0; ball < 6; ++ball) {
    board.m_scoreTexts.emplace_back(
        &theme::TextOn(theme::Place(strip, "Ball" + std::to_string(ball + 1), theme::Size{96, 48},
                                    theme::At{-300.f + 120.f * static_cast<float>(ball), -48}),
                       ""));
  }
  // A child of the strip, placed below it: the strip ends 120 under its centre and this 72-high
  // bar starts at 168 - 36 = 132. It begins hidden.
  Node& target = theme::Place(strip, "SecondInningsTargetBG", theme::Size{1032, 72}, theme::At{0, -168})
                     .Add<engine::ui::Image>(theme::color::Ground)
                     .node();
  target.SetActive(false);
  board.m_secondInningsTargetBG = &target;
  board.m_secondInningsTargetText = &theme::TextOn(
      theme::Place(target, "SecondInningsTarget", theme::Size{1000, 64}), "", theme::style::Body.Sized(36));
  return board;
}

// Needs view.m_autoDeployAlertPopup to be set already, because the slot manager is given that
// pointer at the end.
SlotManager& BuildHand(Node& parent, GamePlayUIView& view) {
  Node& holder = theme::Fill(parent, "SlotManager");
  auto& slots = holder.Add<SlotManager>();
  // The tween handler must share the slot manager's node: GamePlayUIView::GameStartTweens finds it
  // by looking on that node. Without it the view deals the hand with no start animation.
  auto& tweens = holder.Add<foundation::GameStartTweenHandler>();
  Node& versus = theme::Place(holder, "VersusPanel", theme::Size{1080, 240})
                     .Add<engine::ui::Image>(theme::color::Ground)
                     .node();
  tweens.m_playerVs = &versus;
  tweens.m_titleText = &theme::TextOn(theme::Place(versus, "InningsTitle", theme::Size{1000, 96}), "",
                                      theme::style::Body.Sized(56));

  Node& hand = theme::Place(holder, "HandCards", theme::Size{1080, 400}, theme::At{0, -200});
  // Anchored to the middle of the bottom edge, so the hand keeps its distance from that edge on
  // taller screens. The offset of -200 is half the row's 400 height, which puts the row below the
  // edge at first.
  hand.SetAnchors({0.5f, 0}, {0.5f, 0});
  tweens.m_handCardsRect = &hand;
  // Four slots 252 apart, at x -378, -126, 126 and 378. Cards are 216 wide, so neighbours are 36
  // apart and the outer edges reach 486, inside the 1080 row. Node names count from 1, but
  // m_slotId counts from 0 and matches the index in m_cardSlots.
  for (int i = 0; i < 4; ++i) {
    Node& slot = theme::Place(hand, "Slot" + std::to_string(i + 1), kCard,
                              theme::At{-378.f + 252.f * static_cast<float>(i), 0});
    auto& slotView = slot.Add<CardSlotView>();
    slotView.m_slotId = i;
    slots.m_cardSlots.emplace_back(&slotView);
  }
  // Parked to the right of a 1080-wide layout: its left edge is at 700 - 108 = 592, past 540.
  slots.m_upcomingCardsSlot =
      &theme::Place(holder, "UpcomingCards", kCard, theme::At{700, -700}).Add<CardSlotView>();
  // The slot manager is given the builder function rather than a finished card, so it can make
  // card views when it needs them.
  slots.cardTemplateView = BuildHandCard;
  slots.m_AutoDeployAlertPopup = view.m_autoDeployAlertPopup;
  return slots;
}

// Where the cards are dropped, moved out and scored.
void TableAreas(Node& ui, GamePlayUIView& view) {
  view.m_opponentDropRect = &theme::Place(ui, "OpponentDropRect", kCard, theme::At{0, 1100});
  view.m_opponentDropContainer = &theme::Place(ui, "OpponentDropContainer", kCard, theme::At{180, 180});
  engine::ui::Image& drop =
      theme::Place(ui, "PlayerDropContainer", theme::Size{240, 336}, theme::At{-180, 180})
          .Add<engine::ui::Image>(theme::color::Scrim);
  // The player's area carries the drop component and is flagged as the player's; the opponent's
  // container has none, because the view itself moves the opponent's card there.
  drop.node().Add<DragAndDropBehaviour::DropBehaviour>().m_playerCotainer = true;
  view.m_playerDropContainer = &drop.node();
  // Both exits lie far outside the layout, with card edges starting at 1300 - 108 = 1192, so a
  // finished card is out of sight before it is returned to the slot manager.
  view.m_playerMoveOutRect = &theme::Place(ui, "PlayerMoveOut", kCard, theme::At{-1300, 180});
  view.m_opponentMoveOutRect = &theme::Place(ui, "OpponentMoveOut", kCard, theme::At{1300, 180});
  view.m_ballResultRect = &theme::Place(ui, "BallResult", theme::Size{480, 240}, theme::At{0, 180});
  // Hidden by scale, not by deactivation. The clash animation scales this node up and back to
  // zero, so it needs no activation step.
  view.m_ballResultRect->localScale = {0, 0, 0};
  view.m_ballResultImage = &theme::Place(*view.m_ballResultRect, "BallResultImage", theme::Size{480, 240})
                                .Add<engine::ui::Image>(Color::White());
  view.m_ballResultText =
      &theme::TextOn(theme::Place(*view.m_ballResultRect, "BallResultText", theme::Size{480, 96}), "");
  view.m_ballSplashRect = &theme::Place(ui, "BallSplash", theme::Size{480, 480}, theme::At{0, 180});
}

// The warning that a card is about to be played for the player.
void AutoDeployAlert(Node& ui, GamePlayUIView& view) {
  Node& alert = theme::Place(ui, "AutoDeployAlertPopup", theme::Size{936, 168}, theme::At{0, -240})
                    .Add<engine::ui::Image>(theme::color::Danger)
                    .node();
  alert.SetActive(false);
  view.m_autoDeployAlertPopup = &alert;
  view.m_autoDeployAlertText = &theme::TextOn(theme::Place(alert, "AutoDeployAlert", theme::Size{900, 144}),
                                              "", theme::style::Body.Sized(36));
}

// The tutorial's panel and the pictures it points with.
void TutorialHints(Node& ui, GamePlayUIView& view) {
  Node& tutorial = theme::Place(ui, "TutorialPanel", theme::Size{936, 144}, theme::At{0, -420})
                       .Add<engine::ui::Image>(theme::color::Panel)
                       .node();
  tutorial.SetActive(false);
  view.m_tutorialDescriptionText = &theme::TextOn(
      theme::Place(tutorial, "TutorialDescription", theme::Size{900, 120}), "", theme::style::Body.Sized(36));
  // The pictures start inactive and half transparent, so what they point at stays visible beneath
  // them. The lambda returns a pointer that goes straight into the view's field.
  auto hiddenImage = [&](const char* name, engine::Vec2 at) {
    auto& image = theme::Decoration(theme::Place(ui, name, theme::Size{240, 240}, theme::At(at)), {},
                                    Color{1, 1, 1, 0.5f});
    image.node().SetActive(false);
    return &image;
  };
  view.m_tutorialCardClickImage = hiddenImage("TutorialCardClick", {0, -600});
  // Same place as the click picture: the prompt shows one or the other depending on the innings.
  view.m_tutorialCardDropImage = hiddenImage("TutorialCardDrop", {0, -600});
  view.m_timerTutorialHintImage = hiddenImage("TimerTutorialHint", {-420, 300});
  view.m_overBallTutorialHintImage = hiddenImage("OverBallTutorialHint", {0, 600});
  view.m_tutorialShowTutorialImage = hiddenImage("TutorialShowTutorial", {360, -240});
  view.m_tutorialHintImage = hiddenImage("TutorialHint", {360, -240});
  view.m_playerZoneImage = hiddenImage("PlayerZone", {-180, 180});
  // Covers the area of the hand with a dark layer while the timer is explained. The view toggles
  // the node, so the node is stored and not the image.
  view.m_cardsSlotMask =
      &theme::Decoration(theme::Place(ui, "CardsSlotMask", theme::Size{1080, 400}, theme::At{0, -700}), {},
                         theme::color::Scrim)
           .node();
  view.m_cardsSlotMask->SetActive(false);
}

// The hint buttons, the hint popup and the emoji popup.
void Hints(Node& ui, GamePlayUIView& view) {
  view.m_hintButton =
      &theme::PlacedButton(ui, "HintButton", "Hint", theme::Size{192, 120}, theme::At{408, -360});
  // The count is written into the button's own label, so the initial "Hint" is replaced as soon as
  // a count is shown.
  view.m_hintsCountText = theme::ButtonLabel(*view.m_hintButton);
  view.m_hintButton->node().SetActive(false);
  // Occupies the same spot as the ordinary hint button; the two are meant for different match
  // kinds, and both start hidden.
  view.m_hintNetPracticeButton =
      &theme::PlacedButton(ui, "HintNetPracticeButton", "Hint", theme::Size{192, 120}, theme::At{408, -360});
  view.m_hintNetPracticeButton->node().SetActive(false);
  Node& hintPopup = theme::Place(ui, "HintPopup", theme::Size{936, 192}, theme::At{0, -120})
                        .Add<engine::ui::Image>(theme::color::Gold)
                        .node();
  hintPopup.SetActive(false);
  view.m_hintpopup = &hintPopup;
  // This label also stores the pending hint: the view writes it while the popup is hidden, and
  // showHint reads it back before opening.
  view.m_hintText = &theme::TextOn(theme::Place(hintPopup, "HintText", theme::Size{900, 168}), "",
                                   theme::style::Body.Sized(36));
  view.m_hintText->color = theme::color::Ground;
  view.m_emojipanelPopup = &theme::Place(ui, "EmojiPanelPopup", theme::Size{336, 336}, theme::At{360, -120})
                                .Add<engine::ui::Image>(theme::color::Panel)
                                .node();
  view.m_emojipanelPopup->SetActive(false);
}

// The match result that slides up at the end.
void MatchResult(Node& ui, GamePlayUIView& view) {
  // Covers the full 1080 by 1920 layout and waits one full height below, inactive. MatchCompleted
  // activates it and tweens its y to 0.
  Node& result = theme::Place(ui, "MatchResultRect", theme::Size{1080, 1920}, theme::At{0, -1920})
                     .Add<engine::ui::Image>(theme::color::Scrim)
                     .node();
  result.SetActive(false);
  view.m_matchResultRect = &result;
  view.m_victoryParticles = &theme::Place(result, "VictoryParticles", theme::Size{1080, 1080})
                                 .Add<engine::ui::Image>(Color{1, 1, 1, 0.2f});
  view.m_matchResultImg = &theme::Place(result, "MatchResultImage", theme::Size{480, 480}, theme::At{0, 240})
                               .Add<engine::ui::Image>(theme::color::Gold);
  view.m_MatchResultPlayer =
      &theme::Place(result, "MatchResultPlayer", theme::Size{720, 144}, theme::At{0, -96})
           .Add<engine::ui::Image>(Color::White());
  view.m_winlossMessageText =
      &theme::TextOn(theme::Place(result, "WinLossMessage", theme::Size{936, 96}, theme::At{0, -288}), "");
}

}  // namespace

// The returned view belongs to the node tree under parent, and the caller gets just a reference to
// it. The match data it works with is not set here but comes through its Inject.
GamePlayUIView& BuildGamePlayUI(Node& parent) {
  Node& root = theme::Fill(parent, "GamePlayUIView");
  auto& view = root.Add<GamePlayUIView>();
  Node& ui = theme::Fill(root, "GamePlayUI");
  // The inactive node is the child, not the root that carries the view, so the view stays active
  // while its HUD is hidden.
  ui.SetActive(false);
  view.m_gamePlayUI = &ui;

  view.m_turnStatusText =
      &theme::TextOn(theme::Place(ui, "TurnStatus", theme::Size{936, 72}, theme::At{0, 576}), "",
                     theme::style::Body.Sized(48));
  view.m_liveScoreBoard = &BuildScoreStrip(ui);
  // Index 0 is the player's timer and 1 the opponent's; SetTurn picks by this order.
  view.turnTimers[0] = &BuildTimer(ui, "PlayerTimer", -700, -420);
  view.turnTimers[1] = &BuildTimer(ui, "OpponentTimer", 700, 420);

  TableAreas(ui, view);
  // Must come before BuildHand, which copies the popup pointer out of the view. In the other order
  // the slot manager would not receive this popup.
  AutoDeployAlert(ui, view);
  view.m_slotManager = &BuildHand(ui, view);
  TutorialHints(ui, view);
  Hints(ui, view);
  MatchResult(ui, view);
  return view;
}

}  // namespace com::tessarogames::game::v2
