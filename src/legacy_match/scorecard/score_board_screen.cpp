/*
 * Builds the node trees of the scorecard and the match summary in code and points the fields of
 * each view at the nodes it will fill. BuildScoreBoard makes the card, then calls
 * BuildMatchSummary for the page that follows it and stores that page in the view. Most texts
 * start empty, and popups and late controls start inactive until view code shows them. Repeated
 * items are handed over as builder functions, which take the container as their argument. The
 * layout numbers work as offsets from the parent's centre with y upward, on a page of 1080 by
 * 1920.
 */
#include "legacy_match/scorecard/score_board_screen.h"

#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"
#include "legacy_match/hand/hand_card_screen.h"

namespace com::tessarogames::game::v2 {

using engine::Color;
using engine::Node;

namespace {

// Two columns centred at -270 and 270 share the first two sizes. At -270 a width of 456 runs from
// -498 to -42, which keeps 42 units free at the page edge and the same beside the middle.
constexpr theme::Size kNameLine{456, 56};
constexpr theme::Size kScoreLine{456, 72};
constexpr theme::Size kWideLine{936, 64};

// Three of these stand at -312, 0 and 312. The first ends at -168 and the next begins at -144, so
// 24 units separate them.
constexpr theme::Size kRewardButton{288, 144};
constexpr theme::Size kCardButton{336, 132};
constexpr theme::Size kSummaryCard{264, 384};

// Serves as the row template of the scorecard: ScoreBoardView::BuildRows calls it once for each
// ball and then fills the texts with SetView, so the three text fields must be set before it
// returns. The columns divide the 480 units as -240 to -72, -48 to 120 and 144 to 240, with gaps
// of 24. A change to one width has to be balanced in the others.
ScoreCardItem& BuildScoreRow(Node& parent) {
  Node& row = theme::Place(parent, "ScoreCardItem", theme::Size{480, 64})
                  .Add<engine::ui::Image>(theme::color::Ground)
                  .node();
  auto& item = row.Add<ScoreCardItem>();
  item.m_batCardText = &theme::TextOn(theme::Place(row, "BatCard", theme::Size{168, 56}, theme::At{-156, 0}),
                                      "", theme::style::Body.Sized(32));
  item.m_bowlCardText = &theme::TextOn(theme::Place(row, "BowlCard", theme::Size{168, 56}, theme::At{36, 0}),
                                       "", theme::style::Body.Sized(32));
  item.m_runsText = &theme::TextOn(theme::Place(row, "Runs", theme::Size{96, 56}, theme::At{192, 0}), "",
                                   theme::style::Body.Sized(32));
  return item;
}

// Given to the summary view as a function, so a new card can be made under whatever container is
// passed in. The face holds the parts, and the view added to it is what the caller gets back.
RewardCardView& BuildRewardCard(Node& parent) {
  CardFace face = BuildCardFace(parent, "RewardCardView");
  return AddCardView<RewardCardView>(face);
}

// Template for one line of the achievements panel. The row is as high as a fifth of its 720 unit
// list, so five rows fill the list when set edge to edge.
AchievementReachableItemView& BuildAchievementRow(Node& parent) {
  Node& row = theme::Place(parent, "AchievementReachableItemView", theme::Size{840, 144})
                  .Add<engine::ui::Image>(theme::color::Panel)
                  .node();
  auto& view = row.Add<AchievementReachableItemView>();
  view.achievementIcon = &theme::Place(row, "AchievementIcon", theme::Size{120, 120}, theme::At{-348, 0})
                              .Add<engine::ui::Image>(Color::White());
  view.achievementName =
      &theme::TextOn(theme::Place(row, "AchievementName", theme::Size{600, 48}, theme::At{60, 36}), "",
                     theme::style::Body.Sized(36));
  // This text runs from -264 to 72 and the required value from 72 to 408. They meet without
  // overlapping, so widening one means moving the other.
  view.currentlevel =
      &theme::TextOn(theme::Place(row, "CurrentLevel", theme::Size{336, 48}, theme::At{-96, -36}), "",
                     theme::style::Body.Sized(32));
  view.requiredValue =
      &theme::TextOn(theme::Place(row, "RequiredValue", theme::Size{336, 48}, theme::At{240, -36}), "",
                     theme::style::Body.Sized(32));
  // The button sits on the row node itself and not on a child, so the row as a whole is the
  // control.
  view.OnAchievementsButton = &row.Add<engine::ui::Button>();
  return view;
}

// The two players, their scores, the outcome and the key moment.
void SummaryPlayers(Node& page, MatchSummaryView& view) {
  view.campaignDescriptionText =
      &theme::TextOn(theme::Place(page, "CampaignDescription", theme::Size{936, 96}, theme::At{0, 840}), "",
                     theme::style::Body.Sized(36));
  // The two fields are siblings of the names and scores, not their parents. Hiding or moving a
  // field therefore leaves its texts where they are, and both must be handled together.
  view.matchSummaryPlayerField =
      &theme::Place(page, "MatchSummaryPlayerField", theme::Size{480, 168}, theme::At{-270, 696});
  view.matchSummaryOpponentField =
      &theme::Place(page, "MatchSummaryOpponentField", theme::Size{480, 168}, theme::At{270, 696});
  // Name and score lie inside the field's height: the field spans 612 to 780, the name 692 to 748
  // and the score 612 to 684.
  view.m_myNameText = &theme::TextOn(theme::Place(page, "MyName", kNameLine, theme::At{-270, 720}), "");
  view.m_myScoreText = &theme::TextOn(theme::Place(page, "MyScore", kScoreLine, theme::At{-270, 648}), "",
                                      theme::style::Body.Sized(56));
  view.m_oppoentNameText =
      &theme::TextOn(theme::Place(page, "OpponentName", kNameLine, theme::At{270, 720}), "");
  view.m_opponentScoreText = &theme::TextOn(
      theme::Place(page, "OpponentScore", kScoreLine, theme::At{270, 648}), "", theme::style::Body.Sized(56));
  view.m_outcomeText = &theme::TextOn(theme::Place(page, "Outcome", kWideLine, theme::At{0, 528}), "");
  view.m_keymovementText =
      &theme::TextOn(theme::Place(page, "KeyMoment", theme::Size{936, 56}, theme::At{0, 456}), "");
  // Centred at 240, this line falls within the area of the two key moment cards, which spans 24 to
  // 408.
  view.m_noKeyMomentText = &theme::TextOn(theme::Place(page, "NoKeyMoment", kWideLine, theme::At{0, 240}),
                                          "No key moment in this match");
}

// One card of the key moment: its frame, type band, picture, name and level; named after `who` holds it.
struct SummaryCardParts {
  // The pointers are borrowed from components on the nodes under the card and are good only while
  // those nodes live.
  engine::ui::Image *frame, *band, *picture;
  engine::ui::Text *name, *level;
};
// The prefix in `who` keeps the node names of the two cards apart, as in "WinnerCardName" and
// "LooserCardName". The caller copies the returned parts into the view's own fields.
SummaryCardParts SummaryCard(Node& card, const std::string& who) {
  constexpr theme::TextStyle kSmall = theme::style::Body.Sized(32);
  SummaryCardParts parts{};
  parts.frame =
      &theme::Place(card, who + "CardTypeFrame", kSummaryCard).Add<engine::ui::Image>(theme::color::Panel);
  parts.band = &theme::Place(card, who + "CardTypeBG", theme::Size{264, 48}, theme::At{0, 168})
                    .Add<engine::ui::Image>(theme::color::Gold);
  // The card's half height is 192, and its parts stack without touching: band 144 to 192, picture
  // -84 to 132, name -144 to -96, level -188 to -148.
  parts.picture = &theme::Place(card, who + "Card", theme::Size{216, 216}, theme::At{0, 24})
                       .Add<engine::ui::Image>(Color::White());
  parts.name = &theme::TextOn(theme::Place(card, who + "CardName", theme::Size{240, 48}, theme::At{0, -120}),
                              "", kSmall);
  parts.level = &theme::TextOn(
      theme::Place(card, who + "CardLevel", theme::Size{240, 40}, theme::At{0, -168}), "", kSmall);
  return parts;
}

// The rewards: coins, hints and cards, with the popups that tell of them.
void SummaryRewards(Node& page, MatchSummaryView& view) {
  view.m_coinsButton = &theme::PlacedButton(page, "CoinsButton", "", kRewardButton, theme::At{-312, -96});
  view.m_hintsButton = &theme::PlacedButton(page, "HintsButton", "", kRewardButton, theme::At{0, -96});
  view.cardsRewardButton =
      &theme::PlacedButton(page, "CardsRewardButton", "", kRewardButton, theme::At{312, -96});
  // The amounts are written on the buttons' own labels, so the buttons have to exist before these
  // lines run.
  view.m_coinsText = theme::ButtonLabel(*view.m_coinsButton);
  view.m_hintsText = theme::ButtonLabel(*view.m_hintsButton);
  view.m_cardsText = theme::ButtonLabel(*view.cardsRewardButton);

  Node& rewardPopup = theme::Place(page, "CoinsOrHintsRewardPopup", theme::Size{936, 168}, theme::At{0, -336})
                          .Add<engine::ui::Image>(theme::color::Gold)
                          .node();
  // Only the popup node is switched off. Its message text stays active beneath it and appears
  // together with the popup.
  rewardPopup.SetActive(false);
  view.coinsORHintsRewardPopup = &rewardPopup;
  view.m_rewardMessageText = &theme::TextOn(theme::Place(rewardPopup, "RewardMessage", theme::Size{900, 144}),
                                            "", theme::style::Body.Sized(36));
  // The popup is gold, so the message takes the ground colour in place of the style's own.
  view.m_rewardMessageText->color = theme::color::Ground;

  Node& cardsPopup = theme::Place(page, "RewardsPopup", theme::Size{1032, 960})
                         .Add<engine::ui::Image>(theme::color::Panel)
                         .node();
  cardsPopup.SetActive(false);
  view.rewardsPopup = &cardsPopup;
  Node& container =
      theme::Place(cardsPopup, "CardRewardsContainer", theme::Size{1000, 360}, theme::At{0, 96});
  // The title is a child of the container that also receives the reward cards. Code that removes
  // all children of the container would take the title with it.
  theme::TextOn(theme::Place(container, "CardRewardsTitle", kWideLine, theme::At{0, 240}), "Cards won");
  view.cardRewardsContainer = &container;
  // The function itself is stored here, and no card is made while the page is being built.
  view.rewardCardView = BuildRewardCard;
  view.rewardsPopupCloseButton =
      &theme::PlacedButton(cardsPopup, "RewardsPopupClose", "Close", kCardButton, theme::At{0, -384});
}

// The achievements within reach.
void SummaryAchievements(Node& page, MatchSummaryView& view) {
  Node& achievements = theme::Place(page, "AchievementReachablePanel", theme::Size{1032, 1200})
                           .Add<engine::ui::Image>(theme::color::Panel)
                           .node();
  achievements.SetActive(false);
  view.AchievementReachablepanel = &achievements;
  // The list spans -240 to 480 and the close button below it -546 to -414, both inside the panel's
  // half height of 600.
  view.applicableAchievementsContainer =
      &theme::Place(achievements, "ApplicableAchievements", theme::Size{936, 720}, theme::At{0, 120});
  view.achievementItemView = BuildAchievementRow;
  view.m_achievementReachablecloseBtn = &theme::PlacedButton(achievements, "AchievementReachableClose",
                                                             "Close", kCardButton, theme::At{0, -480});
}

}  // namespace

MatchSummaryView& BuildMatchSummary(Node& parent) {
  Node& page = theme::Place(parent, "MatchSummaryView", theme::Size{1080, 1920})
                   .Add<engine::ui::Image>(theme::color::Ground)
                   .node();
  // Switched off before the view is added, so the view is not active while its fields are still
  // unset.
  page.SetActive(false);
  page.Stretch();
  auto& view = page.Add<MatchSummaryView>();
  SummaryPlayers(page, view);
  // The left place belongs to the winner's card and the right one to the loser's. The view keeps
  // these outer nodes besides the parts, so a card can be moved or hidden as a whole.
  view.m_leftCard = &theme::Place(page, "LeftCard", kSummaryCard, theme::At{-240, 216});
  view.m_rightCard = &theme::Place(page, "RightCard", kSummaryCard, theme::At{240, 216});
  SummaryCardParts winner = SummaryCard(*view.m_leftCard, "Winner");
  view.m_winnerCardTypeFrame = winner.frame;
  view.m_winnerCardTypeBG = winner.band;
  view.m_winnerCard = winner.picture;
  view.m_winnerCardNameText = winner.name;
  view.m_winnerCardLevelText = winner.level;
  // The node names carry this spelling, so a lookup by name has to use it too.
  SummaryCardParts loser = SummaryCard(*view.m_rightCard, "Looser");
  view.m_looserCardTypeFrame = loser.frame;
  view.m_looserCardTypeBG = loser.band;
  view.m_looserCard = loser.picture;
  view.m_looserCardNameText = loser.name;
  view.m_looserCardLevelText = loser.level;
  SummaryRewards(page, view);
  SummaryAchievements(page, view);
  // No action is attached to the two buttons here. ScoreBoardView passes what home and replay do
  // when it calls the view's Initialize.
  view.m_homeBtn =
      &theme::PlacedButton(page, "HomeButton", "Home", theme::Size{408, 144}, theme::At{-240, -780});
  view.m_replayBtn =
      &theme::PlacedButton(page, "ReplayButton", "Replay", theme::Size{408, 144}, theme::At{240, -780});
  return view;
}

ScoreBoardView& BuildScoreBoard(Node& parent) {
  // At -1214 the right edge of the card lies at -674, which is 134 units beyond the left page edge
  // at -540. ScoreBoardView::SetInningsDone slides the card back to the same x, so the two numbers
  // must change together. The card stays active while it waits there.
  Node& card = theme::Place(parent, "ScoreBoardView", theme::Size{1080, 1920}, theme::At{-1214, 0})
                   .Add<engine::ui::Image>(theme::color::Ground)
                   .node();
  auto& view = card.Add<ScoreBoardView>();
  view.m_titleText = &theme::TextOn(theme::Place(card, "Title", theme::Size{936, 88}, theme::At{0, 840}), "",
                                    theme::style::Body.Sized(56));
  view.m_PlayerName = &theme::TextOn(theme::Place(card, "PlayerName", kNameLine, theme::At{-270, 744}), "");
  view.m_Opponentname =
      &theme::TextOn(theme::Place(card, "OpponentName", kNameLine, theme::At{270, 744}), "");
  view.m_firstInningsPlayerText =
      &theme::TextOn(theme::Place(card, "FirstInningsPlayer", kNameLine, theme::At{-270, 648}), "");
  view.m_secondInningsPlayerText =
      &theme::TextOn(theme::Place(card, "SecondInningsPlayer", kNameLine, theme::At{270, 648}), "");
  // The boards span -120 to 600, between the innings names above, which end at 620, and the totals
  // below, which begin at -132. BuildRows uses these nodes as the parents of its rows.
  view.m_firstInningsBoardRect =
      &theme::Place(card, "FirstInningsBoard", theme::Size{480, 720}, theme::At{-270, 240});
  view.m_secondInningsBoardRect =
      &theme::Place(card, "SecondInningsBoard", theme::Size{480, 720}, theme::At{270, 240});
  view.m_scoreCardItemTemplate = BuildScoreRow;
  view.m_firstInningsTotalText =
      &theme::TextOn(theme::Place(card, "FirstInningsTotal", kScoreLine, theme::At{-270, -168}), "",
                     theme::style::Body.Sized(56));
  view.m_secondInningsTotalText =
      &theme::TextOn(theme::Place(card, "SecondInningsTotal", kScoreLine, theme::At{270, -168}), "",
                     theme::style::Body.Sized(56));
  view.m_targetText = &theme::TextOn(theme::Place(card, "Target", kWideLine, theme::At{0, -288}), "");
  view.m_resultText = &theme::TextOn(theme::Place(card, "Result", theme::Size{936, 72}, theme::At{0, -384}),
                                     "", theme::style::Body.Sized(48));
  view.campaignOpponentScoreText = &theme::TextOn(
      theme::Place(card, "CampaignOpponentScore", theme::Size{936, 56}, theme::At{0, -456}), "");
  engine::ui::Text& wait = theme::TextOn(theme::Place(card, "WaitTimer", kWideLine, theme::At{0, -552}), "");
  // SetInningsDone shows this line for the countdown to the second innings and hides it again at
  // the end.
  wait.node().SetActive(false);
  view.m_waitTimerText = &wait;
  view.m_continueButton =
      &theme::PlacedButton(card, "ContinueButton", "Continue", theme::Size{456, 144}, theme::At{0, -696});
  // SetMatchDone brings the button out one second after the result. Left active here, it could
  // open the summary before there is any summary data.
  view.m_continueButton->node().SetActive(false);
  // The wording is only a start: onContinueClick rewrites this label and the replay label to suit
  // the kind of match.
  view.HomeButtonText =
      theme::ButtonLabel(theme::PlacedButton(card, "HomeButton", "Home", kCardButton, theme::At{-312, -864}));
  view.m_replayButton = &theme::PlacedButton(card, "ReplayButton", "Replay", kCardButton, theme::At{0, -864});
  view.playAgainText = theme::ButtonLabel(*view.m_replayButton);
  view.m_sendFriendRequestBtn =
      &theme::PlacedButton(card, "SendFriendRequest", "Add friend", kCardButton, theme::At{312, -864});
  Node& popup = theme::Place(card, "FriendRequestPopup", theme::Size{936, 168})
                    .Add<engine::ui::Image>(theme::color::Panel)
                    .node();
  // ShowFriendRequestResponse activates the popup, and its closing animation hides it again.
  popup.SetActive(false);
  view.m_friendrequestpopup = &popup;
  view.m_friendrequestresponseText = &theme::TextOn(
      theme::Place(popup, "FriendRequestResponse", theme::Size{900, 144}), "", theme::style::Body.Sized(36));
  // The summary goes under the parent and not under the card, because the card slides away and is
  // switched off while the summary has to stay independent of it.
  view.summaryView = &BuildMatchSummary(parent);
  return view;
}

}  // namespace com::tessarogames::game::v2
