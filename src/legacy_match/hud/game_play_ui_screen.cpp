#include "legacy_match/hud/game_play_ui_screen.h"

#include "engine/ui/graphic.h"
#include "foundation/theme/theme.h"
#include "foundation/widgets/game_start_tween_handler.h"
#include "legacy_match/context/screen_parts.h"
#include "legacy_match/hand/hand_card_screen.h"
#include "legacy_match/input/drop_behaviour.h"

namespace com::tessarogames::game::v2 {

using namespace legacy_screen;
using engine::Color;
using engine::Node;

namespace {

TurnTimerView& BuildTimer(Node& parent, std::string name, float fromX, float toX) {
  engine::ui::Image& face = Box(parent, std::move(name), {fromX, 420}, {144, 144}, theme::color::Panel);
  auto& timer = face.node().Add<TurnTimerView>();
  auto& fill = Box(face.node(), "Fill", {}, {144, 144}, theme::color::Turf);
  fill.type = engine::ui::Image::Type::Filled;
  fill.fillMethod = engine::ui::Image::FillMethod::Radial360;
  timer.m_fillImage = &fill;
  timer.m_timerText = &Label(face.node(), "Seconds", {}, {144, 72}, "0", 48);
  timer.m_moveTargetRect = &Place(parent, face.node().name + "Target", {toX, 420}, {144, 144});
  return timer;
}

LiveScoreBoard& BuildScoreStrip(Node& parent) {
  Node& strip = Box(parent, "LiveScoreBoard", {0, 744}, {1032, 240}, theme::color::Panel).node();
  auto& board = strip.Add<LiveScoreBoard>();
  board.m_playerNameText = &Label(strip, "PlayerName", {-300, 72}, {360, 48});
  board.m_OpponentNameText = &Label(strip, "OpponentName", {300, 72}, {360, 48});
  board.m_wicketsInHandText = &Label(strip, "PlayerTotal", {-300, 12}, {240, 48}, "0/0");
  board.m_wicketsInHandText2 = &Label(strip, "OpponentTotal", {300, 12}, {240, 48}, "0/0");
  board.m_playercurrentInningsJob = &Box(strip, "PlayerJob", {-480, 72}, {48, 48}, Color::White());
  board.m_opponentCurrentInningsJob = &Box(strip, "OpponentJob", {480, 72}, {48, 48}, Color::White());
  for (int ball = 0; ball < 6; ++ball) {
    board.m_scoreTexts.emplace_back(&Label(strip, "Ball" + std::to_string(ball + 1),
                                           {-300.f + 120.f * static_cast<float>(ball), -48}, {96, 48}));
  }
  Node& target =
      Hidden(Box(strip, "SecondInningsTargetBG", {0, -168}, {1032, 72}, theme::color::Ground).node());
  board.m_secondInningsTargetBG = &target;
  board.m_secondInningsTargetText = &Label(target, "SecondInningsTarget", {}, {1000, 64}, "", 36);
  return board;
}

SlotManager& BuildHand(Node& parent, GamePlayUIView& view) {
  Node& holder = Place(parent, "SlotManager", {}, {1080, 1920}).Stretch();
  auto& slots = holder.Add<SlotManager>();
  auto& tweens = holder.Add<foundation::GameStartTweenHandler>();
  Node& versus = Box(holder, "VersusPanel", {0, 0}, {1080, 240}, theme::color::Ground).node();
  tweens.m_playerVs = &versus;
  tweens.m_titleText = &Label(versus, "InningsTitle", {}, {1000, 96}, "", 56);

  Node& hand = Place(holder, "HandCards", {0, -200}, {1080, 400});
  hand.SetAnchors({0.5f, 0}, {0.5f, 0});
  tweens.m_handCardsRect = &hand;
  for (int i = 0; i < 4; ++i) {
    Node& slot =
        Place(hand, "Slot" + std::to_string(i + 1), {-378.f + 252.f * static_cast<float>(i), 0}, {216, 312});
    auto& slotView = slot.Add<CardSlotView>();
    slotView.m_slotId = i;
    slots.m_cardSlots.emplace_back(&slotView);
  }
  slots.m_upcomingCardsSlot = &Place(holder, "UpcomingCards", {700, -700}, {216, 312}).Add<CardSlotView>();
  slots.cardTemplateView = BuildHandCard;
  slots.m_AutoDeployAlertPopup = view.m_autoDeployAlertPopup;
  return slots;
}

}  // namespace

GamePlayUIView& BuildGamePlayUI(Node& parent) {
  Node& root = Place(parent, "GamePlayUIView", {}, {1080, 1920}).Stretch();
  auto& view = root.Add<GamePlayUIView>();
  Node& ui = Hidden(Place(root, "GamePlayUI", {}, {1080, 1920}).Stretch());
  view.m_gamePlayUI = &ui;

  view.m_turnStatusText = &Label(ui, "TurnStatus", {0, 576}, {936, 72}, "", 48);
  view.m_liveScoreBoard = &BuildScoreStrip(ui);
  view.turnTimers[0] = &BuildTimer(ui, "PlayerTimer", -700, -420);
  view.turnTimers[1] = &BuildTimer(ui, "OpponentTimer", 700, 420);

  view.m_opponentDropRect = &Place(ui, "OpponentDropRect", {0, 1100}, {216, 312});
  view.m_opponentDropContainer = &Place(ui, "OpponentDropContainer", {180, 180}, {216, 312});
  engine::ui::Image& drop = Box(ui, "PlayerDropContainer", {-180, 180}, {240, 336}, theme::color::Scrim);
  drop.node().Add<DragAndDropBehaviour::DropBehaviour>().m_playerCotainer = true;
  view.m_playerDropContainer = &drop.node();
  view.m_playerMoveOutRect = &Place(ui, "PlayerMoveOut", {-1300, 180}, {216, 312});
  view.m_opponentMoveOutRect = &Place(ui, "OpponentMoveOut", {1300, 180}, {216, 312});
  view.m_ballResultRect = &Place(ui, "BallResult", {0, 180}, {480, 240});
  view.m_ballResultRect->localScale = {0, 0, 0};
  view.m_ballResultImage = &Box(*view.m_ballResultRect, "BallResultImage", {}, {480, 240}, Color::White());
  view.m_ballResultText = &Label(*view.m_ballResultRect, "BallResultText", {}, {480, 96});
  view.m_ballSplashRect = &Place(ui, "BallSplash", {0, 180}, {480, 480});

  Node& alert = Hidden(Box(ui, "AutoDeployAlertPopup", {0, -240}, {936, 168}, theme::color::Danger).node());
  view.m_autoDeployAlertPopup = &alert;
  view.m_autoDeployAlertText = &Label(alert, "AutoDeployAlert", {}, {900, 144}, "", 36);
  view.m_slotManager = &BuildHand(ui, view);

  Node& tutorial = Hidden(Box(ui, "TutorialPanel", {0, -420}, {936, 144}, theme::color::Panel).node());
  view.m_tutorialDescriptionText = &Label(tutorial, "TutorialDescription", {}, {900, 120}, "", 36);
  auto hiddenImage = [&](const char* name, engine::Vec2 at) {
    return &static_cast<engine::ui::Image&>(
        *Hidden(Box(ui, name, at, {240, 240}, Color{1, 1, 1, 0.5f}).node()).Get<engine::ui::Image>());
  };
  view.m_tutorialCardClickImage = hiddenImage("TutorialCardClick", {0, -600});
  view.m_tutorialCardDropImage = hiddenImage("TutorialCardDrop", {0, -600});
  view.m_timerTutorialHintImage = hiddenImage("TimerTutorialHint", {-420, 300});
  view.m_overBallTutorialHintImage = hiddenImage("OverBallTutorialHint", {0, 600});
  view.m_tutorialShowTutorialImage = hiddenImage("TutorialShowTutorial", {360, -240});
  view.m_tutorialHintImage = hiddenImage("TutorialHint", {360, -240});
  view.m_playerZoneImage = hiddenImage("PlayerZone", {-180, 180});
  view.m_cardsSlotMask =
      &Hidden(Box(ui, "CardsSlotMask", {0, -700}, {1080, 400}, theme::color::Scrim).node());
  for (auto* image :
       {view.m_tutorialCardClickImage.Get(), view.m_tutorialCardDropImage.Get(),
        view.m_timerTutorialHintImage.Get(), view.m_overBallTutorialHintImage.Get(),
        view.m_tutorialShowTutorialImage.Get(), view.m_tutorialHintImage.Get(), view.m_playerZoneImage.Get()})
    image->raycastTarget = false;
  view.m_cardsSlotMask->Get<engine::ui::Image>()->raycastTarget = false;

  engine::ui::Text* hintCount = nullptr;
  view.m_hintButton = &Action(ui, "HintButton", {408, -360}, {192, 120}, "Hint", &hintCount);
  view.m_hintsCountText = hintCount;
  Hidden(view.m_hintButton->node());
  view.m_hintNetPracticeButton = &Action(ui, "HintNetPracticeButton", {408, -360}, {192, 120}, "Hint");
  Hidden(view.m_hintNetPracticeButton->node());
  Node& hintPopup = Hidden(Box(ui, "HintPopup", {0, -120}, {936, 192}, theme::color::Gold).node());
  view.m_hintpopup = &hintPopup;
  view.m_hintText = &Label(hintPopup, "HintText", {}, {900, 168}, "", 36);
  view.m_hintText->color = theme::color::Ground;
  view.m_emojipanelPopup =
      &Hidden(Box(ui, "EmojiPanelPopup", {360, -120}, {336, 336}, theme::color::Panel).node());

  Node& result = Hidden(Box(ui, "MatchResultRect", {0, -1920}, {1080, 1920}, theme::color::Scrim).node());
  view.m_matchResultRect = &result;
  view.m_victoryParticles = &Box(result, "VictoryParticles", {}, {1080, 1080}, Color{1, 1, 1, 0.2f});
  view.m_matchResultImg = &Box(result, "MatchResultImage", {0, 240}, {480, 480}, theme::color::Gold);
  view.m_MatchResultPlayer = &Box(result, "MatchResultPlayer", {0, -96}, {720, 144}, Color::White());
  view.m_winlossMessageText = &Label(result, "WinLossMessage", {0, -288}, {936, 96}, "", 40);
  return view;
}

}  // namespace com::tessarogames::game::v2
