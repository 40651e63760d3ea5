/*
 * Declares the summary page and the two kinds of row it fills. MatchSummaryView receives a
 * MatchSummaryData and two callbacks through Initialize, keeps copies, and uses them when a button
 * is clicked later. The row builders create a row under a container, and the page then fills and
 * activates it. Widget references and builders are only read by this code, so they have to be set
 * beforehand.
 */
#pragma once
// The legacy match's summary page: both names and scores, the key moment with the winning and the losing
// card, the rewards with a popup for each, the achievements within reach, and home and replay.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/context/context.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "legacy_match/match_state/match_info.h"
#include "legacy_match/match_state/turn_records.h"
#include "legacy_match/models/challenge_info.h"

namespace engine::ui {
class Text;
class Image;
class Button;
}  // namespace engine::ui

namespace com::tessarogames::game::v2 {

struct AchievementReachableObject {
  // Only the last part of a sprite name; the row puts "Achievements-" in front.
  std::string icon;
  std::string displayName;
  int currentlevel = 0;
  int requiredValue = 0;
};

// One reward card's row. InitializeCard fills it but leaves activation to the caller.
class RewardCardView : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> m_cardNameText, m_cardTypeText;
  engine::Ref<engine::ui::Image> m_icon, m_cardTypeImage, m_cardBGImage, m_shotTypeImage;
  void InitializeCard(const CardDetails& card);
};

// One achievement's row, whose button listener lives from OnEnable to OnDisable. A click changes
// only flags of the shared match state.
class AchievementReachableItemView : public engine::View {
 public:
  std::shared_ptr<MatchInfo> matchInfo;
  engine::Ref<engine::ui::Image> achievementIcon;
  engine::Ref<engine::ui::Text> achievementName, currentlevel, requiredValue;
  engine::Ref<engine::ui::Button> OnAchievementsButton;

  void Inject(engine::Injector& injector) override { matchInfo = injector.Get<MatchInfo>(); }
  void Initialize(const AchievementReachableObject& data);
  void onAchievementClick();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int listener_ = 0;
};

class MatchSummaryView : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> m_homeBtn, m_replayBtn, cardsRewardButton, m_achievementReachablecloseBtn,
      rewardsPopupCloseButton, m_coinsButton, m_hintsButton;
  engine::Ref<engine::Node> applicableAchievementsContainer, cardRewardsContainer;
  // Each builds one row under the node given.
  std::function<AchievementReachableItemView&(engine::Node&)> achievementItemView;
  std::function<RewardCardView&(engine::Node&)> rewardCardView;
  // The last of these three serves coins, hints and the message that there are no reward cards.
  engine::Ref<engine::Node> AchievementReachablepanel, rewardsPopup, coinsORHintsRewardPopup;
  engine::Ref<engine::ui::Text> m_myNameText, m_oppoentNameText, m_myScoreText, m_opponentScoreText,
      m_outcomeText, m_keymovementText, m_noKeyMomentText, m_winnerCardNameText, m_looserCardNameText,
      m_winnerCardLevelText, m_looserCardLevelText, m_hintsText, m_coinsText, m_cardsText,
      m_rewardMessageText, campaignDescriptionText;
  engine::Ref<engine::Node> m_leftCard, m_rightCard, matchSummaryPlayerField, matchSummaryOpponentField;
  engine::Ref<engine::ui::Image> m_winnerCard, m_winnerCardTypeFrame, m_winnerCardTypeBG, m_looserCard,
      m_looserCardTypeFrame, m_looserCardTypeBG;

  // The two counts hold the reward as text, which may be empty or not a number; the popups parse
  // it.
  std::string userName, coinsCount, hintsCount;
  // Empty until Initialize is called, so they are tested before each call.
  std::function<void()> onHomeClick, onReplayClick;
  MatchSummaryData m_matchSummaryData;

  // `isHavingKeyMoment` set means there is no key moment.
  void Initialize(const MatchSummaryData& sData, std::function<void()> onHomeClick,
                  std::function<void()> onReplayClick, bool isCampaignMatch,
                  const gamemodels::ChallengeInfo& challengeInfo, const std::string& description,
                  bool isHavingKeyMoment);
  // Shows the achievements panel but doesn't activate the page's own node, which Initialize does.
  void InitializeAchievementReachableData(const std::vector<AchievementReachableObject>& achievementNewList);

  void onHomeClickAction();
  void onReplayClickAction();
  void achievementReachablecloseBtnClicked();
  void onRewardCardDetails();
  void onRewardCloseClick();
  void onCoinsClicked();
  void onHintsClicked();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Write m_rewardMessageText before calling this, since it only shows and animates the popup.
  void onTween();
  void DestroyRewardRows();
  // Each bound button with its listener id, filled by OnEnable and emptied by OnDisable.
  std::vector<std::pair<engine::Ref<engine::ui::Button>, int>> listeners_;
};

}  // namespace com::tessarogames::game::v2
