// The HUD's tutorial prompts, hint buttons and result banner.
#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "legacy_match/hud/game_play_ui_view.h"
#include "legacy_match/resources/card_sprites.h"

#include "foundation/theme/kit.h"
namespace com::tessarogames::game::v2 {

using common::CardSprites;

namespace {

// The search resumes just past the inserted text, so a replacement that itself contains the
// placeholder is not expanded again. With "%x" and "42", "Score %x runs" becomes "Score 42 runs"
// in one pass. The placeholder must not be empty, since an empty string matches at every position
// and the loop would not end.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

// The first innings teaches tapping a card; a later one shows the drop picture and the target,
// worded for the side the player is on.
void GamePlayUIView::ShowDropTheCardTutorial(int currentInning, bool isPlayerBatting) {
  std::string text;
  if (currentInning == 1) {
    theme::SetShown(m_tutorialCardClickImage, true);
    text = "It's your turn, tap to play the card";
  } else {
    theme::SetShown(m_tutorialCardDropImage, true);
    text = isPlayerBatting ? "Need to Score %x runs for win the match"
                           : "Need to defend %x runs for win the match";
    // targetScore is set by the longer Initialize overload, outside campaign matches, so that call
    // has to come before this prompt. With a target of 24 a batting player reads "Need to Score 24
    // runs for win the match".
    ReplaceAll(text, "%x", std::to_string(targetScore));
  }
  if (m_tutorialDescriptionText) {
    m_tutorialDescriptionText->text = text;
    // The description sits inside a panel that is built inactive, so setting the text alone would
    // show nothing.
    if (engine::Node* panel = m_tutorialDescriptionText->node().Parent()) panel->SetActive(true);
  }
  if (m_slotManager) {
    engine::tween::PunchPosition(m_slotManager->node(), {0, 1, 0}, 0.5f, 10, 1)
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
}

namespace {
// The text is replaced even when the panel is being hidden, so a caller that passes an empty
// description also clears the old prompt.
void Describe(const engine::Ref<engine::ui::Text>& text, const std::string& description, bool show) {
  if (!text) return;
  text->text = description;
  if (engine::Node* panel = text->node().Parent()) panel->SetActive(show);
}
}  // namespace

void GamePlayUIView::timerTutorial(bool isEnable, const std::string& description) {
  theme::SetShown(m_timerTutorialHintImage, isEnable);
  theme::SetShown(m_cardsSlotMask, isEnable);
  Describe(m_tutorialDescriptionText, description, isEnable);
}

// The pictures of the other prompts go off whatever isEnable is, because they share one
// description panel and two prompts at once would point at different things.
void GamePlayUIView::showOverMatches(bool isEnable, const std::string& description) {
  theme::SetShown(m_hintNetPracticeButton, false);
  theme::SetShown(m_timerTutorialHintImage, false);
  theme::SetShown(m_cardsSlotMask, false);
  theme::SetShown(m_overBallTutorialHintImage, isEnable);
  Describe(m_tutorialDescriptionText, description, isEnable);
}

// Shares the description panel with the timer prompt, so that prompt's picture and the mask over
// the hand are taken down on both paths.
void GamePlayUIView::hintTutorial(bool isEnable, const std::string& description) {
  theme::SetShown(m_tutorialShowTutorialImage, isEnable);
  theme::SetShown(m_timerTutorialHintImage, false);
  theme::SetShown(m_tutorialHintImage, false);
  theme::SetShown(m_cardsSlotMask, false);
  Describe(m_tutorialDescriptionText, description, isEnable);
}

// Hides the pictures of both innings without asking which one was up. The description keeps its
// text; hiding its parent panel is what removes it from the screen.
void GamePlayUIView::disableCardTutorial() {
  theme::SetShown(m_tutorialCardDropImage, false);
  theme::SetShown(m_tutorialCardClickImage, false);
  if (m_tutorialDescriptionText)
    if (engine::Node* panel = m_tutorialDescriptionText->node().Parent()) panel->SetActive(false);
  theme::SetShown(m_playerZoneImage, false);
}

// A live hint is a non-empty hint meant for this player's move, outside tournaments. Passing false
// drops the requirement that the match was started through Play, which is how the net practice
// paths use it.
bool GamePlayUIView::LiveHint(bool needPlayClicked) const {
  return (!needPlayClicked || matchInfo->IsPlayClicked) && !hint.empty() &&
         nextPlayer == challenge->playerId && !matchInfo->IsTournamentClicked;
}

// Called at the start of the player's own turn. A live hint takes precedence over the match's
// opening hint, and the opening hint also sets hintCard, which PlayRandomCard may later look up in
// the hand.
void GamePlayUIView::ShowHintsData() {
  auto showCount = [this] {
    // With no hints left, or once the player has skipped hints, the button goes away; otherwise
    // its label becomes the remaining count. The result tells the opening hint branch whether its
    // text is worth writing.
    if (hintcount <= 0 || matchInfo->IsHintSkipClicked) {
      theme::SetShown(m_hintButton, false);
      return false;
    }
    theme::SetText(m_hintsCountText, std::to_string(hintcount));
    theme::SetShown(m_hintButton, true);
    return true;
  };
  bool initialHint = !matchInfo->InitialHint.empty() && !matchInfo->IsTournamentClicked;
  if (LiveHint(true)) {
    showCount();
  } else if (matchInfo->IsPlayClicked && initialHint) {
    hintCard = matchInfo->initialHintCard;
    if (showCount() && m_hintText) m_hintText->text = matchInfo->InitialHint;
  } else if (matchInfo->IsNetPracticeClicked) {
    if (LiveHint(false)) {
      theme::SetShown(m_hintNetPracticeButton, false);
    } else if (initialHint) {
      hintCard = matchInfo->initialHintCard;
      theme::SetText(m_hintText, matchInfo->InitialHint);
      theme::SetShown(m_hintNetPracticeButton, false);
    }
  }
}

// A click spends a hint the player still has. At zero it just takes both buttons down, so the
// count cannot go below zero through this path.
void GamePlayUIView::onBuyHintClicked() {
  if (hintcount > 0) return onHintButtonclicked();
  theme::SetShown(m_hintButton, false);
  theme::SetShown(m_hintNetPracticeButton, false);
}

void GamePlayUIView::onHintButtonclicked() {
  theme::SetShown(m_hintButton, false);
  theme::SetShown(m_hintNetPracticeButton, false);
  // PlayRandomCard reads this flag: if the player's time runs out afterwards, the hinted card is
  // preferred over a random one.
  matchInfo->IsHintUsed = true;
  hintcount -= 1;
  showHint();
}

// Unlike onHintButtonclicked, this neither lowers hintcount nor marks a hint as used. It needs the
// player's own turn and either a live hint or an opening one.
void GamePlayUIView::OnHIntsNetpracticeClicked() {
  if (!matchInfo->IsNetPracticeClicked || !myturn) return;
  bool initialHint = !matchInfo->InitialHint.empty() && !matchInfo->IsTournamentClicked;
  if (!LiveHint(false) && !initialHint) return;
  theme::SetShown(m_hintNetPracticeButton, false);
  showHint();
}

void GamePlayUIView::showHint(float) {
  theme::SetShown(m_tutorialShowTutorialImage, false);
  theme::SetShown(m_tutorialHintImage, false);
  // The popup's label is the source of the hint, and copying it into the hint field also affects
  // the next LiveHint check. An empty label means nothing is shown.
  hint = m_hintText ? m_hintText->text : std::string();
  if (hint.empty() || !m_hintpopup) return;
  m_hintpopup->SetActive(true);
  // The completion callback holds its own reference to the popup, so it does not depend on the
  // view's field.
  engine::Ref<engine::Node> popup = m_hintpopup;
  auto& sequence = engine::tween::NewSequence(*popup);
  sequence.Insert(0, engine::tween::Scale(*popup, 1, 0.15f));
  // Both inserts are absolute times: the popup grows from 0 to 0.15 s, stays up, shrinks from 4 to
  // 4.15 s and is then deactivated.
  sequence.Insert(4, engine::tween::Scale(*popup, 0, 0.15f));
  sequence.OnComplete([popup] { theme::Hide(popup); });
}

// Clears the in-play prompts, fills the banner for the result and slides it in. onComplete is the
// caller's next step, so it is passed on whether or not the banner exists.
void GamePlayUIView::MatchCompleted(Winner winner, int runs, std::function<void()> onComplete) {
  engine::log::Info("TurnCount : {}", matchInfo->turnCount);
  opponentTurnTimeExceeded = false;
  theme::SetShown(m_hintButton, false);
  theme::SetShown(m_hintNetPracticeButton, false);
  HideAutoDeployAlert();
  theme::SetShown(m_hintpopup, false);
  theme::SetShown(m_emojipanelPopup, false);
  theme::SetShown(m_victoryParticles, true);
  // A drawn campaign match counts as lost. This must happen before the switch so that pictures,
  // description and message all follow the loss.
  if (matchInfo->IsCampaignMatch && winner == Winner::Draw) winner = Winner::Opponent;

  auto picture = [this](const engine::Ref<engine::ui::Image>& image, const char* path) {
    if (image) CardSprites::Apply(*image, CardSprites::LoadSprite(node(), path));
  };
  // A font size of zero leaves the label's current size alone; the margin messages rely on that.
  auto message = [this](std::string text, float fontSize = 0) {
    if (!m_winlossMessageText) return;
    if (fontSize > 0) m_winlossMessageText->fontSize = fontSize;
    m_winlossMessageText->text = std::move(text);
  };
  auto noKeyMoment = [this] {
    if (matchInfo->IsCampaignMatch) return;
    InningsPtr current = matchInfo->GetCurrentInning();
    // True when the match ended in the first innings with at most one turn counted, so turnCount 1
    // there qualifies and 2 does not.
    matchInfo->isHavingNoKeyMoment = matchInfo->turnCount <= 1 && current && current->IsFirstInning();
  };
  switch (winner) {
    case Winner::You:
      picture(m_victoryParticles, "Tutorial/Win-LossScreen/W_Confetti");
      picture(m_matchResultImg, "Tutorial/Win-LossScreen/W_Cup");
      picture(m_MatchResultPlayer, "Tutorial/Win-LossScreen/W_Text");
      matchInfo->campaignMatchDescription = challengeInfo->matchWinningDescription;
      noKeyMoment();
      // Abandonment is tested before the margin, because a score cut short does not describe how
      // the match was won.
      if (challenge->opponentDisconnected || matchInfo->isMatchInterrupted) {
        message("Opponent left, You Won", 30);
      } else if (matchInfo->isPlayerSecondInningsBatting) {
        message(" Won by 1 wicket");
      } else {
        message(" Won by " + std::to_string(runs) + " Runs");
      }
      break;
    case Winner::Opponent:
      picture(m_victoryParticles, "Tutorial/Win-LossScreen/LossBG");
      picture(m_matchResultImg, "Tutorial/Win-LossScreen/W_Cup");
      picture(m_MatchResultPlayer, "Tutorial/Win-LossScreen/L_Text");
      matchInfo->campaignMatchDescription = challengeInfo->matchLossingDescription;
      noKeyMoment();
      if (matchInfo->isMatchInterrupted) {
        message("You were Inactive, Opponent Won", 30);
      } else if (matchInfo->isPlayerSecondInningsBatting) {
        message(" Lost by " + std::to_string(runs) + " Runs");
      } else {
        message(" Lost by 1 wicket");
      }
      break;
    case Winner::Draw:
      theme::SetShown(m_victoryParticles, false);
      picture(m_matchResultImg, "Tutorial/Win-LossScreen/Draw_Icon");
      picture(m_MatchResultPlayer, "Tutorial/Win-LossScreen/Draw_Text");
      matchInfo->campaignMatchDescription = challengeInfo->matchLossingDescription;
      message("Well played, Great Match!!!", 27);
      if (!matchInfo->IsCampaignMatch) matchInfo->isHavingNoKeyMoment = false;
      break;
    case Winner::None:
      break;
  }
  // Reset after the switch, since the messages above still read it.
  matchInfo->isPlayerSecondInningsBatting = false;
  // Without a banner there is no tween to finish, so the continuation runs at once and the match
  // flow does not stall.
  if (!m_matchResultRect) {
    if (onComplete) onComplete();
    return;
  }
  m_matchResultRect->SetActive(true);
  // The banner is built 1920 below its resting place. It waits 0.25 s and rises for 0.5 s, so
  // onComplete comes about 0.75 s after this call.
  engine::tween::AnchorPosY(*m_matchResultRect, 0, 0.5f).SetDelay(0.25f).OnComplete(std::move(onComplete));
}

}  // namespace com::tessarogames::game::v2
