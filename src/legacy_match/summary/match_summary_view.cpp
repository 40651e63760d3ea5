/*
 * Fills the end-of-match summary page and answers its buttons. Initialize copies the summary,
 * writes names, scores, rewards and the key moment, and activates the node last. The click
 * handlers, bound while the view is enabled, read the stored counts and card details afterwards to
 * open the popups. Reward cards and achievements become rows made by builder functions under a
 * container. Coins, hints and the case of no reward cards share one message text and one timed
 * popup.
 */
#include "legacy_match/summary/match_summary_view.h"

#include <charconv>
#include "foundation/theme/kit.h"

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "legacy_match/resources/card_sprites.h"

namespace com::tessarogames::game::v2 {

using common::CardSprites;

namespace {

// A reward count; no text, or one that isn't a number, counts as none.
int ReadCount(const std::string& text, const char* what) {
  if (text.empty()) return 0;
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to parse: "12" gives 12, while "12a" stops at the letter, so end falls
  // short and the result is 0. A number too large for int sets error and also gives 0. A negative
  // number passes through, which is why the callers test for <= 0.
  if (error != std::errc() || end != text.data() + text.size()) {
    engine::log::Warn("the {} reward \"{}\" is not a number; it counts as none", what, text);
    return 0;
  }
  return value;
}

}  // namespace

void RewardCardView::InitializeCard(const CardDetails& card) {
  // The shot type icon below is looked up by this sheet's name, so the sheet is added first.
  CardSprites::AddSpriteSheet("UI_Gameplay", CardSprites::kAtlas);
  theme::SetText(m_cardNameText, card.name);
  theme::SetText(m_cardTypeText, card.levelName);
  if (m_shotTypeImage) {
    // Only BATTING gets the bat; a card of another type shows the ball.
    CardSprites::SetSprite(
        *m_shotTypeImage, "UI_Gameplay",
        card.type != common::CardType::BATTING ? "Scoreboard-SPR_BallIcon" : "Scoreboard-SPR_BatIcon");
  }
  if (m_icon) CardSprites::SetSpriteWithLevel(*m_icon, card.levelName, card.name);
  // The level name alone picks the background and the top, while the icon above needs the card
  // name as well.
  if (m_cardBGImage) CardSprites::Apply(*m_cardBGImage, CardSprites::GetCardTypeBG(node(), card.levelName));
  if (m_cardTypeImage)
    CardSprites::Apply(*m_cardTypeImage, CardSprites::GetCardTypeTop(node(), card.levelName));
}

void AchievementReachableItemView::Initialize(const AchievementReachableObject& data) {
  // The sprite name is a fixed prefix plus the record's icon, so an icon "century" looks up
  // "Achievements-century".
  if (achievementIcon) CardSprites::SetSprite(*achievementIcon, "UI_Mainmenu", "Achievements-" + data.icon);
  theme::SetText(achievementName, data.displayName);
  theme::SetText(currentlevel, "Currentlevel : " + std::to_string(data.currentlevel));
  theme::SetText(requiredValue, "RequiredValue : " + std::to_string(data.requiredValue));
}

void AchievementReachableItemView::onAchievementClick() {
  // Both flags sit on the shared MatchInfo, so clearing them here is seen by its other holders.
  // Without an injected MatchInfo the click does nothing.
  if (!matchInfo) return;
  matchInfo->IsPlaying = false;
  matchInfo->isMatchSummary = false;
}

void AchievementReachableItemView::OnEnable() {
  // The id returned by Add is kept because OnDisable needs it to remove this same listener.
  if (OnAchievementsButton)
    listener_ = OnAchievementsButton->onClick.Add(*this, &AchievementReachableItemView::onAchievementClick);
}

void AchievementReachableItemView::OnDisable() {
  if (OnAchievementsButton) OnAchievementsButton->onClick.Remove(listener_);
}

void MatchSummaryView::OnEnable() {
  // Skips a button that isn't set and stores each bound one with its listener id, so OnDisable can
  // undo exactly what was bound. A new button only needs another bind line.
  auto bind = [this](const engine::Ref<engine::ui::Button>& button, void (MatchSummaryView::*method)()) {
    if (button) listeners_.emplace_back(button, button->onClick.Add(*this, method));
  };
  bind(m_homeBtn, &MatchSummaryView::onHomeClickAction);
  bind(m_replayBtn, &MatchSummaryView::onReplayClickAction);
  bind(m_achievementReachablecloseBtn, &MatchSummaryView::achievementReachablecloseBtnClicked);
  bind(cardsRewardButton, &MatchSummaryView::onRewardCardDetails);
  bind(rewardsPopupCloseButton, &MatchSummaryView::onRewardCloseClick);
  bind(m_coinsButton, &MatchSummaryView::onCoinsClicked);
  bind(m_hintsButton, &MatchSummaryView::onHintsClicked);
}

void MatchSummaryView::OnDisable() {
  // The reference is tested again because a button may have gone since it was bound.
  for (auto& [button, id] : listeners_)
    if (button) button->onClick.Remove(id);
  // Without this, the next OnEnable would append to ids that are already removed.
  listeners_.clear();
  DestroyRewardRows();
}

void MatchSummaryView::Initialize(const MatchSummaryData& sData, std::function<void()> homeClick,
                                  std::function<void()> replayClick, bool isCampaignMatch,
                                  const gamemodels::ChallengeInfo& challengeInfo,
                                  const std::string& description, bool isHavingKeyMoment) {
  // The counts stay as text here and are parsed only when a popup is asked for.
  coinsCount = sData.reward.coins;
  hintsCount = sData.reward.hints;
  // The copy keeps the card details available to onRewardCardDetails after the caller's data is
  // gone.
  m_matchSummaryData = sData;
  theme::SetText(m_hintsText, sData.reward.hints);
  theme::SetText(m_coinsText, sData.reward.coins);
  theme::SetText(m_cardsText, sData.reward.cards);
  userName = sData.playerSummary.name;

  // A campaign match takes names and scores from challengeInfo and shows its description; other
  // matches take them from the summary and show the two player fields instead.
  if (isCampaignMatch) {
    theme::SetShown(campaignDescriptionText, true);
    theme::SetText(campaignDescriptionText, description);
    theme::SetText(m_myNameText, challengeInfo.PlayerName);
    theme::SetText(m_myScoreText, std::to_string(challengeInfo.PlayerScore));
    theme::SetText(m_oppoentNameText, challengeInfo.OpponentName);
    theme::SetText(m_opponentScoreText, std::to_string(challengeInfo.OpponentScore));
    theme::SetShown(matchSummaryPlayerField, false);
    theme::SetShown(matchSummaryOpponentField, false);
  } else {
    theme::SetShown(campaignDescriptionText, false);
    theme::SetShown(matchSummaryPlayerField, true);
    theme::SetShown(matchSummaryOpponentField, true);
    theme::SetText(m_myNameText, sData.playerSummary.name);
    theme::SetText(m_myScoreText, std::to_string(sData.playerSummary.score));
    theme::SetText(m_oppoentNameText, sData.opponentSummary.name);
    theme::SetText(m_opponentScoreText, std::to_string(sData.opponentSummary.score));
  }

  theme::SetShown(m_winnerCard, true);
  theme::SetShown(m_looserCard, true);
  if (isHavingKeyMoment) {
    theme::SetShown(m_noKeyMomentText, true);
    theme::SetShown(m_winnerCard, false);
    theme::SetShown(m_looserCard, false);
  } else {
    theme::SetShown(m_noKeyMomentText, false);
    for (const KeyMoment& moment : sData.keyMoments) {
      theme::SetText(m_outcomeText, moment.outcome);
      theme::SetText(m_keymovementText, moment.winnerCardName);
      theme::SetText(m_winnerCardNameText, moment.winnerCardName);
      theme::SetText(m_winnerCardLevelText, moment.winnerCardLevel);
      theme::SetText(m_looserCardNameText, moment.looserCardName);
      theme::SetText(m_looserCardLevelText, moment.looserCardLevel);
      if (m_winnerCard)
        CardSprites::SetSpriteWithLevel(*m_winnerCard, moment.winnerCardLevel, moment.winnerCardName);
      if (m_looserCard)
        CardSprites::SetSpriteWithLevel(*m_looserCard, moment.looserCardLevel, moment.looserCardName);
    }
    // The check protects front(), which is undefined on an empty vector. An empty list logs a
    // warning and leaves the four frame images as they were.
    if (sData.keyMoments.empty()) {
      engine::log::Warn(
          "the summary has neither key moments nor the flag that says so; the card frames stay");
    } else {
      const KeyMoment& first = sData.keyMoments.front();
      // Lets an unset image reference pass without being dereferenced.
      auto apply = [](const engine::Ref<engine::ui::Image>& image, engine::SpritePtr sprite) {
        if (image) CardSprites::Apply(*image, sprite);
      };
      apply(m_winnerCardTypeFrame, CardSprites::GetCardTypeBG(node(), first.winnerCardLevel));
      apply(m_winnerCardTypeBG, CardSprites::GetCardTypeTop(node(), first.winnerCardLevel));
      apply(m_looserCardTypeFrame, CardSprites::GetCardTypeBG(node(), first.looserCardLevel));
      apply(m_looserCardTypeBG, CardSprites::GetCardTypeTop(node(), first.looserCardLevel));
    }
    theme::SetShown(m_leftCard, true);
    theme::SetShown(m_rightCard, true);
  }
  onHomeClick = std::move(homeClick);
  onReplayClick = std::move(replayClick);
  // Activated last, so the page appears with its texts written and both callbacks in place.
  node().SetActive(true);
}

// Expects the caller to have written the message text already. The popup grows to full size from 0
// to 0.25 s, stays until 4 s, shrinks until 4.25 s and is then hidden.
void MatchSummaryView::onTween() {
  if (!coinsORHintsRewardPopup) return;
  coinsORHintsRewardPopup->SetActive(true);
  // The completion callback captures this local reference by value, so it doesn't reach back into
  // the view when the sequence ends.
  engine::Ref<engine::Node> popup = coinsORHintsRewardPopup;
  auto& sequence = engine::tween::NewSequence(*popup);
  sequence.Insert(0, engine::tween::Scale(*popup, 1, 0.25f));
  sequence.Insert(4, engine::tween::Scale(*popup, 0, 0.25f));
  sequence.OnComplete([popup] { theme::Hide(popup); });
}

void MatchSummaryView::onCoinsClicked() {
  // An empty, unreadable, zero or negative count leads to the first message; "25" gives "You have
  // earned 25 coins as bonus for winning this match".
  int coins = ReadCount(coinsCount, "coin");
  theme::SetText(m_rewardMessageText, coins <= 0 ? "You didnt got any coins as bonus for this match"
                                                 : "You have earned " + std::to_string(coins) +
                                                       " coins as bonus for winning this match");
  onTween();
}

void MatchSummaryView::onHintsClicked() {
  // Works like onCoinsClicked; the word passed along serves only the warning in the log.
  int hints = ReadCount(hintsCount, "hint");
  theme::SetText(m_rewardMessageText, hints <= 0 ? "You didnt got any hints as bonus for this match"
                                                 : "You have earned " + std::to_string(hints) +
                                                       " hints as bonus for winning this match");
  onTween();
}

void MatchSummaryView::onRewardCardDetails() {
  const auto& details = m_matchSummaryData.reward.cardDetails;
  // With no cards to list, the panel stays hidden and the shared popup says so instead.
  if (details.empty()) {
    theme::SetShown(rewardsPopup, false);
    theme::SetText(m_rewardMessageText, "You didnt got any cards as bonus for this match");
    onTween();
    return;
  }
  theme::SetShown(rewardsPopup, true);
  for (const CardDetails& detail : details) {
    // Without a builder or a container the loop ends at once, and the panel shows without new
    // rows.
    if (!rewardCardView || !cardRewardsContainer) break;
    RewardCardView& row = rewardCardView(*cardRewardsContainer);
    // The row gets its content before it is activated.
    row.InitializeCard(detail);
    row.node().SetActive(true);
    cardRewardsContainer->SetActive(true);
  }
}

// Rows are added on each opening, so both closing the panel and disabling the view clear them
// here. The loop starts at 1 to keep the container's first child: of three children the second and
// third go, and with one or none nothing happens.
void MatchSummaryView::DestroyRewardRows() {
  if (!cardRewardsContainer) return;
  auto rows = cardRewardsContainer->Children();
  for (std::size_t i = 1; i < rows.size(); ++i) rows[i]->Destroy();
}

void MatchSummaryView::onRewardCloseClick() {
  theme::SetShown(rewardsPopup, false);
  DestroyRewardRows();
}

void MatchSummaryView::achievementReachablecloseBtnClicked() {
  theme::SetShown(AchievementReachablepanel, false);
}

void MatchSummaryView::onHomeClickAction() {
  // The callback is empty until Initialize supplies it, and calling an empty std::function throws.
  if (onHomeClick) onHomeClick();
}

void MatchSummaryView::onReplayClickAction() {
  if (onReplayClick) onReplayClick();
}

void MatchSummaryView::InitializeAchievementReachableData(
    const std::vector<AchievementReachableObject>& list) {
  if (applicableAchievementsContainer) {
    // Only x and y are fixed below; z follows the page's own node.
    float z = node().LocalPosition().z;
    // Four entries put the container at x 285 and three at x 135, both at y 151. Other list sizes
    // leave it where it stands.
    if (list.size() == 4) applicableAchievementsContainer->SetLocalPosition({285, 151, z});
    if (list.size() == 3) applicableAchievementsContainer->SetLocalPosition({135, 151, z});
  }
  theme::SetShown(AchievementReachablepanel, true);
  for (const AchievementReachableObject& entry : list) {
    // The panel is already shown by now, so a missing builder or container leaves it open without
    // new rows.
    if (!achievementItemView || !applicableAchievementsContainer) break;
    AchievementReachableItemView& row = achievementItemView(*applicableAchievementsContainer);
    row.Initialize(entry);
    row.node().SetActive(true);
    applicableAchievementsContainer->SetActive(true);
  }
}

}  // namespace com::tessarogames::game::v2
