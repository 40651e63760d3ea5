#include "legacy_match/scorecard/score_board_screen.h"

#include "foundation/theme/theme.h"
#include "legacy_match/context/screen_parts.h"

namespace com::tessarogames::game::v2 {

using namespace legacy_screen;
using engine::Color;
using engine::Node;

namespace {

ScoreCardItem& BuildScoreRow(Node& parent) {
  Node& row = Box(parent, "ScoreCardItem", {}, {480, 64}, theme::color::Ground).node();
  auto& item = row.Add<ScoreCardItem>();
  item.m_batCardText = &Label(row, "BatCard", {-156, 0}, {168, 56}, "", 32);
  item.m_bowlCardText = &Label(row, "BowlCard", {36, 0}, {168, 56}, "", 32);
  item.m_runsText = &Label(row, "Runs", {192, 0}, {96, 56}, "", 32);
  return item;
}

RewardCardView& BuildRewardCard(Node& parent) {
  Node& card = Box(parent, "RewardCardView", {}, {216, 312}, theme::color::Panel).node();
  auto& view = card.Add<RewardCardView>();
  view.m_cardBGImage = card.Get<engine::ui::Image>();
  view.m_cardTypeImage = &Box(card, "CardTypeImage", {0, 132}, {216, 48}, theme::color::Gold);
  view.m_icon = &Box(card, "Icon", {0, 12}, {168, 168}, Color::White());
  view.m_shotTypeImage = &Box(card, "ShotTypeImage", {72, 132}, {48, 48}, Color::White());
  view.m_cardNameText = &Label(card, "CardName", {0, -96}, {200, 48}, "", 32);
  view.m_cardTypeText = &Label(card, "CardType", {0, -132}, {200, 40}, "", 32);
  return view;
}

AchievementReachableItemView& BuildAchievementRow(Node& parent) {
  Node& row = Box(parent, "AchievementReachableItemView", {}, {840, 144}, theme::color::Panel).node();
  auto& view = row.Add<AchievementReachableItemView>();
  view.achievementIcon = &Box(row, "AchievementIcon", {-348, 0}, {120, 120}, Color::White());
  view.achievementName = &Label(row, "AchievementName", {60, 36}, {600, 48}, "", 36);
  view.currentlevel = &Label(row, "CurrentLevel", {-96, -36}, {336, 48}, "", 32);
  view.requiredValue = &Label(row, "RequiredValue", {240, -36}, {336, 48}, "", 32);
  view.OnAchievementsButton = &row.Add<engine::ui::Button>();
  return view;
}

}  // namespace

MatchSummaryView& BuildMatchSummary(Node& parent) {
  Node& page = Hidden(Box(parent, "MatchSummaryView", {}, {1080, 1920}, theme::color::Ground).node());
  page.Stretch();
  auto& view = page.Add<MatchSummaryView>();
  view.campaignDescriptionText = &Label(page, "CampaignDescription", {0, 840}, {936, 96}, "", 36);
  view.matchSummaryPlayerField = &Place(page, "MatchSummaryPlayerField", {-270, 696}, {480, 168});
  view.matchSummaryOpponentField = &Place(page, "MatchSummaryOpponentField", {270, 696}, {480, 168});
  view.m_myNameText = &Label(page, "MyName", {-270, 720}, {456, 56});
  view.m_myScoreText = &Label(page, "MyScore", {-270, 648}, {456, 72}, "", 56);
  view.m_oppoentNameText = &Label(page, "OpponentName", {270, 720}, {456, 56});
  view.m_opponentScoreText = &Label(page, "OpponentScore", {270, 648}, {456, 72}, "", 56);
  view.m_outcomeText = &Label(page, "Outcome", {0, 528}, {936, 64});
  view.m_keymovementText = &Label(page, "KeyMoment", {0, 456}, {936, 56});
  view.m_noKeyMomentText = &Label(page, "NoKeyMoment", {0, 240}, {936, 64}, "No key moment in this match");
  view.m_leftCard = &Place(page, "LeftCard", {-240, 216}, {264, 384});
  view.m_rightCard = &Place(page, "RightCard", {240, 216}, {264, 384});
  view.m_winnerCardTypeFrame =
      &Box(*view.m_leftCard, "WinnerCardTypeFrame", {}, {264, 384}, theme::color::Panel);
  view.m_winnerCardTypeBG =
      &Box(*view.m_leftCard, "WinnerCardTypeBG", {0, 168}, {264, 48}, theme::color::Gold);
  view.m_winnerCard = &Box(*view.m_leftCard, "WinnerCard", {0, 24}, {216, 216}, Color::White());
  view.m_winnerCardNameText = &Label(*view.m_leftCard, "WinnerCardName", {0, -120}, {240, 48}, "", 32);
  view.m_winnerCardLevelText = &Label(*view.m_leftCard, "WinnerCardLevel", {0, -168}, {240, 40}, "", 32);
  view.m_looserCardTypeFrame =
      &Box(*view.m_rightCard, "LooserCardTypeFrame", {}, {264, 384}, theme::color::Panel);
  view.m_looserCardTypeBG =
      &Box(*view.m_rightCard, "LooserCardTypeBG", {0, 168}, {264, 48}, theme::color::Gold);
  view.m_looserCard = &Box(*view.m_rightCard, "LooserCard", {0, 24}, {216, 216}, Color::White());
  view.m_looserCardNameText = &Label(*view.m_rightCard, "LooserCardName", {0, -120}, {240, 48}, "", 32);
  view.m_looserCardLevelText = &Label(*view.m_rightCard, "LooserCardLevel", {0, -168}, {240, 40}, "", 32);

  engine::ui::Text* coins = nullptr;
  engine::ui::Text* hints = nullptr;
  engine::ui::Text* cards = nullptr;
  view.m_coinsButton = &Action(page, "CoinsButton", {-312, -96}, {288, 144}, "", &coins);
  view.m_hintsButton = &Action(page, "HintsButton", {0, -96}, {288, 144}, "", &hints);
  view.cardsRewardButton = &Action(page, "CardsRewardButton", {312, -96}, {288, 144}, "", &cards);
  view.m_coinsText = coins;
  view.m_hintsText = hints;
  view.m_cardsText = cards;

  Node& rewardPopup =
      Hidden(Box(page, "CoinsOrHintsRewardPopup", {0, -336}, {936, 168}, theme::color::Gold).node());
  view.coinsORHintsRewardPopup = &rewardPopup;
  view.m_rewardMessageText = &Label(rewardPopup, "RewardMessage", {}, {900, 144}, "", 36);
  view.m_rewardMessageText->color = theme::color::Ground;

  Node& cardsPopup = Hidden(Box(page, "RewardsPopup", {}, {1032, 960}, theme::color::Panel).node());
  view.rewardsPopup = &cardsPopup;
  Node& container = Place(cardsPopup, "CardRewardsContainer", {0, 96}, {1000, 360});
  Label(container, "CardRewardsTitle", {0, 240}, {936, 64}, "Cards won");
  view.cardRewardsContainer = &container;
  view.rewardCardView = BuildRewardCard;
  view.rewardsPopupCloseButton = &Action(cardsPopup, "RewardsPopupClose", {0, -384}, {336, 132}, "Close");

  Node& achievements =
      Hidden(Box(page, "AchievementReachablePanel", {}, {1032, 1200}, theme::color::Panel).node());
  view.AchievementReachablepanel = &achievements;
  view.applicableAchievementsContainer = &Place(achievements, "ApplicableAchievements", {0, 120}, {936, 720});
  view.achievementItemView = BuildAchievementRow;
  view.m_achievementReachablecloseBtn =
      &Action(achievements, "AchievementReachableClose", {0, -480}, {336, 132}, "Close");

  view.m_homeBtn = &Action(page, "HomeButton", {-240, -780}, {408, 144}, "Home");
  view.m_replayBtn = &Action(page, "ReplayButton", {240, -780}, {408, 144}, "Replay");
  return view;
}

ScoreBoardView& BuildScoreBoard(Node& parent) {
  Node& card = Box(parent, "ScoreBoardView", {-1214, 0}, {1080, 1920}, theme::color::Ground).node();
  auto& view = card.Add<ScoreBoardView>();
  view.m_titleText = &Label(card, "Title", {0, 840}, {936, 88}, "", 56);
  view.m_PlayerName = &Label(card, "PlayerName", {-270, 744}, {456, 56});
  view.m_Opponentname = &Label(card, "OpponentName", {270, 744}, {456, 56});
  view.m_firstInningsPlayerText = &Label(card, "FirstInningsPlayer", {-270, 648}, {456, 56});
  view.m_secondInningsPlayerText = &Label(card, "SecondInningsPlayer", {270, 648}, {456, 56});
  view.m_firstInningsBoardRect = &Place(card, "FirstInningsBoard", {-270, 240}, {480, 720});
  view.m_secondInningsBoardRect = &Place(card, "SecondInningsBoard", {270, 240}, {480, 720});
  view.m_scoreCardItemTemplate = BuildScoreRow;
  view.m_firstInningsTotalText = &Label(card, "FirstInningsTotal", {-270, -168}, {456, 72}, "", 56);
  view.m_secondInningsTotalText = &Label(card, "SecondInningsTotal", {270, -168}, {456, 72}, "", 56);
  view.m_targetText = &Label(card, "Target", {0, -288}, {936, 64});
  view.m_resultText = &Label(card, "Result", {0, -384}, {936, 72}, "", 48);
  view.campaignOpponentScoreText = &Label(card, "CampaignOpponentScore", {0, -456}, {936, 56});
  engine::ui::Text& wait = Label(card, "WaitTimer", {0, -552}, {936, 64});
  Hidden(wait.node());
  view.m_waitTimerText = &wait;
  view.m_continueButton = &Action(card, "ContinueButton", {0, -696}, {456, 144}, "Continue");
  Hidden(view.m_continueButton->node());
  engine::ui::Text* home = nullptr;
  engine::ui::Text* again = nullptr;
  Action(card, "HomeButton", {-312, -864}, {336, 132}, "Home", &home);
  view.HomeButtonText = home;
  view.m_replayButton = &Action(card, "ReplayButton", {0, -864}, {336, 132}, "Replay", &again);
  view.playAgainText = again;
  view.m_sendFriendRequestBtn = &Action(card, "SendFriendRequest", {312, -864}, {336, 132}, "Add friend");
  Node& popup = Hidden(Box(card, "FriendRequestPopup", {0, 0}, {936, 168}, theme::color::Panel).node());
  view.m_friendrequestpopup = &popup;
  view.m_friendrequestresponseText = &Label(popup, "FriendRequestResponse", {}, {900, 144}, "", 36);
  view.summaryView = &BuildMatchSummary(parent);
  return view;
}

}  // namespace com::tessarogames::game::v2
