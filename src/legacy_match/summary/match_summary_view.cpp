#include "legacy_match/summary/match_summary_view.h"

#include <charconv>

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

void Write(const engine::Ref<engine::ui::Text>& text, std::string value) {
  if (text) text->text = std::move(value);
}
void Show(const engine::Ref<engine::Node>& node, bool show) {
  if (node) node->SetActive(show);
}
void Show(const engine::Ref<engine::ui::Text>& text, bool show) {
  if (text) text->node().SetActive(show);
}
void Show(const engine::Ref<engine::ui::Image>& image, bool show) {
  if (image) image->node().SetActive(show);
}

// A reward count; no text, or one that isn't a number, counts as none.
int ReadCount(const std::string& text, const char* what) {
  if (text.empty()) return 0;
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    engine::log::Warn("the {} reward \"{}\" is not a number; it counts as none", what, text);
    return 0;
  }
  return value;
}

}  // namespace

void RewardCardView::InitializeCard(const CardDetails& card) {
  CardSprites::AddSpriteSheet("UI_Gameplay", CardSprites::kAtlas);
  Write(m_cardNameText, card.name);
  Write(m_cardTypeText, card.levelName);
  if (m_shotTypeImage) {
    CardSprites::SetSprite(
        *m_shotTypeImage, "UI_Gameplay",
        card.type != common::CardType::BATTING ? "Scoreboard-SPR_BallIcon" : "Scoreboard-SPR_BatIcon");
  }
  if (m_icon) CardSprites::SetSpriteWithLevel(*m_icon, card.levelName, card.name);
  if (m_cardBGImage) CardSprites::Apply(*m_cardBGImage, CardSprites::GetCardTypeBG(node(), card.levelName));
  if (m_cardTypeImage)
    CardSprites::Apply(*m_cardTypeImage, CardSprites::GetCardTypeTop(node(), card.levelName));
}

void AchievementReachableItemView::Initialize(const AchievementReachableObject& data) {
  if (achievementIcon) CardSprites::SetSprite(*achievementIcon, "UI_Mainmenu", "Achievements-" + data.icon);
  Write(achievementName, data.displayName);
  Write(currentlevel, "Currentlevel : " + std::to_string(data.currentlevel));
  Write(requiredValue, "RequiredValue : " + std::to_string(data.requiredValue));
}

void AchievementReachableItemView::onAchievementClick() {
  if (!matchInfo) return;
  matchInfo->IsPlaying = false;
  matchInfo->isMatchSummary = false;
}

void AchievementReachableItemView::OnEnable() {
  if (OnAchievementsButton)
    listener_ = OnAchievementsButton->onClick.Add(*this, &AchievementReachableItemView::onAchievementClick);
}

void AchievementReachableItemView::OnDisable() {
  if (OnAchievementsButton) OnAchievementsButton->onClick.Remove(listener_);
}

void MatchSummaryView::OnEnable() {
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
  for (auto& [button, id] : listeners_)
    if (button) button->onClick.Remove(id);
  listeners_.clear();
  DestroyRewardRows();
}

void MatchSummaryView::Initialize(const MatchSummaryData& sData, std::function<void()> homeClick,
                                  std::function<void()> replayClick, bool isCampaignMatch,
                                  const gamemodels::ChallengeInfo& challengeInfo,
                                  const std::string& description, bool isHavingKeyMoment) {
  coinsCount = sData.reward.coins;
  hintsCount = sData.reward.hints;
  m_matchSummaryData = sData;
  Write(m_hintsText, sData.reward.hints);
  Write(m_coinsText, sData.reward.coins);
  Write(m_cardsText, sData.reward.cards);
  userName = sData.playerSummary.name;

  if (isCampaignMatch) {
    Show(campaignDescriptionText, true);
    Write(campaignDescriptionText, description);
    Write(m_myNameText, challengeInfo.PlayerName);
    Write(m_myScoreText, std::to_string(challengeInfo.PlayerScore));
    Write(m_oppoentNameText, challengeInfo.OpponentName);
    Write(m_opponentScoreText, std::to_string(challengeInfo.OpponentScore));
    Show(matchSummaryPlayerField, false);
    Show(matchSummaryOpponentField, false);
  } else {
    Show(campaignDescriptionText, false);
    Show(matchSummaryPlayerField, true);
    Show(matchSummaryOpponentField, true);
    Write(m_myNameText, sData.playerSummary.name);
    Write(m_myScoreText, std::to_string(sData.playerSummary.score));
    Write(m_oppoentNameText, sData.opponentSummary.name);
    Write(m_opponentScoreText, std::to_string(sData.opponentSummary.score));
  }

  Show(m_winnerCard, true);
  Show(m_looserCard, true);
  if (isHavingKeyMoment) {
    Show(m_noKeyMomentText, true);
    Show(m_winnerCard, false);
    Show(m_looserCard, false);
  } else {
    Show(m_noKeyMomentText, false);
    for (const KeyMoment& moment : sData.keyMoments) {
      Write(m_outcomeText, moment.outcome);
      Write(m_keymovementText, moment.winnerCardName);
      Write(m_winnerCardNameText, moment.winnerCardName);
      Write(m_winnerCardLevelText, moment.winnerCardLevel);
      Write(m_looserCardNameText, moment.looserCardName);
      Write(m_looserCardLevelText, moment.looserCardLevel);
      if (m_winnerCard)
        CardSprites::SetSpriteWithLevel(*m_winnerCard, moment.winnerCardLevel, moment.winnerCardName);
      if (m_looserCard)
        CardSprites::SetSpriteWithLevel(*m_looserCard, moment.looserCardLevel, moment.looserCardName);
    }
    if (sData.keyMoments.empty()) {
      engine::log::Warn(
          "the summary has neither key moments nor the flag that says so; the card frames stay");
    } else {
      const KeyMoment& first = sData.keyMoments.front();
      auto apply = [](const engine::Ref<engine::ui::Image>& image, engine::SpritePtr sprite) {
        if (image) CardSprites::Apply(*image, sprite);
      };
      apply(m_winnerCardTypeFrame, CardSprites::GetCardTypeBG(node(), first.winnerCardLevel));
      apply(m_winnerCardTypeBG, CardSprites::GetCardTypeTop(node(), first.winnerCardLevel));
      apply(m_looserCardTypeFrame, CardSprites::GetCardTypeBG(node(), first.looserCardLevel));
      apply(m_looserCardTypeBG, CardSprites::GetCardTypeTop(node(), first.looserCardLevel));
    }
    Show(m_leftCard, true);
    Show(m_rightCard, true);
  }
  onHomeClick = std::move(homeClick);
  onReplayClick = std::move(replayClick);
  node().SetActive(true);
}

void MatchSummaryView::onTween() {
  if (!coinsORHintsRewardPopup) return;
  coinsORHintsRewardPopup->SetActive(true);
  engine::Ref<engine::Node> popup = coinsORHintsRewardPopup;
  auto& sequence = engine::tween::NewSequence(*popup);
  sequence.Insert(0, engine::tween::Scale(*popup, 1, 0.25f));
  sequence.Insert(4, engine::tween::Scale(*popup, 0, 0.25f));
  sequence.OnComplete([popup] {
    if (popup) popup->SetActive(false);
  });
}

void MatchSummaryView::onCoinsClicked() {
  int coins = ReadCount(coinsCount, "coin");
  Write(m_rewardMessageText,
        coins <= 0 ? "You didnt got any coins as bonus for this match"
                   : "You have earned " + std::to_string(coins) + " coins as bonus for winning this match");
  onTween();
}

void MatchSummaryView::onHintsClicked() {
  int hints = ReadCount(hintsCount, "hint");
  Write(m_rewardMessageText,
        hints <= 0 ? "You didnt got any hints as bonus for this match"
                   : "You have earned " + std::to_string(hints) + " hints as bonus for winning this match");
  onTween();
}

void MatchSummaryView::onRewardCardDetails() {
  const auto& details = m_matchSummaryData.reward.cardDetails;
  if (details.empty()) {
    Show(rewardsPopup, false);
    Write(m_rewardMessageText, "You didnt got any cards as bonus for this match");
    onTween();
    return;
  }
  Show(rewardsPopup, true);
  for (const CardDetails& detail : details) {
    if (!rewardCardView || !cardRewardsContainer) break;
    RewardCardView& row = rewardCardView(*cardRewardsContainer);
    row.InitializeCard(detail);
    row.node().SetActive(true);
    cardRewardsContainer->SetActive(true);
  }
}

void MatchSummaryView::DestroyRewardRows() {
  if (!cardRewardsContainer) return;
  auto rows = cardRewardsContainer->Children();
  for (std::size_t i = 1; i < rows.size(); ++i) rows[i]->Destroy();
}

void MatchSummaryView::onRewardCloseClick() {
  Show(rewardsPopup, false);
  DestroyRewardRows();
}

void MatchSummaryView::achievementReachablecloseBtnClicked() { Show(AchievementReachablepanel, false); }

void MatchSummaryView::onHomeClickAction() {
  if (onHomeClick) onHomeClick();
}

void MatchSummaryView::onReplayClickAction() {
  if (onReplayClick) onReplayClick();
}

void MatchSummaryView::InitializeAchievementReachableData(
    const std::vector<AchievementReachableObject>& list) {
  if (applicableAchievementsContainer) {
    float z = node().LocalPosition().z;
    if (list.size() == 4) applicableAchievementsContainer->SetLocalPosition({285, 151, z});
    if (list.size() == 3) applicableAchievementsContainer->SetLocalPosition({135, 151, z});
  }
  Show(AchievementReachablepanel, true);
  for (const AchievementReachableObject& entry : list) {
    if (!achievementItemView || !applicableAchievementsContainer) break;
    AchievementReachableItemView& row = achievementItemView(*applicableAchievementsContainer);
    row.Initialize(entry);
    row.node().SetActive(true);
    applicableAchievementsContainer->SetActive(true);
  }
}

}  // namespace com::tessarogames::game::v2
