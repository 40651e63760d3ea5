/*
 * Keeps the scoreboard's two batting columns and its visibility. InitInfo and Refresh read the
 * players from hudScript, whereas Setup builds ball rows from the showdown results through the
 * EachBallScore factory. Visibility is carried by canvasGroup alone, so the node stays active and
 * can hear the slide event while the board is invisible. The event also adds a close button and a
 * back-key handler, which Hide takes away again.
 */
#include "match/innings_break/innings_break_script.h"

#include "engine/ui/event_system.h"
#include "foundation/theme/kit.h"
#include "foundation/utils/utils.h"
#include "match/cards/avatars.h"
#include "match/cards/resource_provide.h"
#include "match/diagnostics.h"
#include "match/gameplay/innings_panel_script.h"
#include "match/lobby_ui/hud_script.h"

namespace Tessaro::Pitchfall {

using foundation::EventManager;
using foundation::Utils;

namespace {

// Keeps the current picture if the avatar cannot be loaded.
void SetAvatar(const engine::Ref<engine::ui::Image>& image, const std::string& avatar) {
  if (!image) return;
  if (auto sprite = LoadAvatar(avatar)) image->sprite = sprite;
}

}  // namespace

void InningsBreakScript::OnEnable() {
  EventManager::Instance().AddListener(*this, &InningsBreakScript::SlideEvent);
}

void InningsBreakScript::OnDisable() {
  EventManager::Instance().RemoveListener(*this, &InningsBreakScript::SlideEvent);
}

void InningsBreakScript::SlideEvent(const foundation::ScoreBoardCardSlideEvent&) {
  Show();
  theme::Show(CloseBtn);
  // Opened over the result: the back key closes it, before anything under it hears the key.
  auto* events = engine::ui::EventSystem::Of(GetRuntime());
  // A nonzero backHandler_ means one is already registered, so a second slide event does not add
  // another.
  if (!events || backHandler_) return;
  backHandler_ = events->AddBackHandler(*this, [this] {
    // Declines the key when the board is hidden or shown without its close button, as when Show is
    // called directly before any slide event.
    if (!Showing() || !CloseBtn || !CloseBtn->ActiveSelf()) return false;
    Hide();
    return true;
  });
}

void InningsBreakScript::Show() {
  if (!canvasGroup) return;
  canvasGroup->alpha = 1;
  canvasGroup->interactable = true;
  canvasGroup->blocksRaycasts = true;
}

void InningsBreakScript::Hide() {
  // Comes before the canvasGroup check, so the handler is dropped even when there is nothing to
  // fade out.
  if (backHandler_) {
    if (auto* events = engine::ui::EventSystem::Of(GetRuntime())) events->RemoveBackHandler(backHandler_);
    backHandler_ = 0;
  }
  if (!canvasGroup) return;
  canvasGroup->alpha = 0;
  canvasGroup->interactable = false;
  canvasGroup->blocksRaycasts = false;
}

// Alpha is the single sign of visibility; Show and Hide must keep setting it together with the two
// input flags.
bool InningsBreakScript::Showing() const { return canvasGroup && canvasGroup->alpha > 0; }

void InningsBreakScript::InitInfo() {
  if (!hudScript) return;
  if (const Orvane::Realtime::Player* local = Orvane::UI::PlayerOf(hudScript->PlayerOne)) {
    SetAvatar(playerIcon, local->Avatar);
    theme::SetText(playerName, local->Name);
  }
  if (const Orvane::Realtime::Player* opponent = Orvane::UI::PlayerOf(hudScript->PlayerTwo)) {
    theme::SetText(opponentName, opponent->Name);
    SetAvatar(opponentIcon, opponent->Avatar);
  }
}

void InningsBreakScript::Setup(const std::vector<ShowdownResult>& results) {
  if (results.empty()) {
    Diagnose("innings_break_script", "setup", "results_count_zero");
    return;
  }
  // Stored before the column is chosen, so GetShowDownResults has the balls even if no rows can be
  // built. Each call replaces this list, while items keeps growing across innings.
  showdownResults = results;
  // The first result decides the column for the whole list, so one call must hold balls of a
  // single innings.
  int innings = results.front().Data.innings.innings;
  engine::Ref<engine::Node> column = innings == 1   ? firstBatInningsContainer
                                     : innings == 2 ? secondBatInningsContainer
                                                    : engine::Ref<engine::Node>();
  if (!column || !EachBallScore) return;
  for (const auto& r : results) {
    const auto& cards = r.Data.cards;
    // Cards are taken by position, bowling at 0 and batting at 1; the size checks keep a short
    // list from being read past its end.
    std::string bat = cards.size() > 1 ? Utils::ToTitleCaseNoSpace(cards[1].card.name) : std::string();
    std::string bowl = !cards.empty() ? Utils::ToTitleCaseNoSpace(cards[0].card.name) : std::string();
    std::string runs = std::to_string(r.Data.result.runs);
    // A wicket shows as "W" only when no runs came with it: 1 wicket and 0 runs give "W", 1 wicket
    // and 2 runs give "2".
    std::string outcome = r.Data.result.wickets > 0 && runs == "0" ? "W" : runs;
    ScoreCardItem& row = EachBallScore(*column);
    row.SetView(bat, bowl, outcome, *column);
    items.emplace_back(row);
  }
}

void InningsBreakScript::Refresh(const InningsData& data) {
  if (!hudScript) return;
  bool localBats = hudScript->PlayerOne && hudScript->PlayerOne->Matches(data.batsman_id);
  auto nameOf = [](const engine::Ref<Orvane::UI::PlayerScript>& card) {
    return card && card->Player ? card->Player->Name : std::string();
  };
  // If PlayerOne is missing or does not match the batsman, PlayerTwo counts as the batting side.
  std::string batting = nameOf(localBats ? hudScript->PlayerOne : hudScript->PlayerTwo);
  std::string other = nameOf(localBats ? hudScript->PlayerTwo : hudScript->PlayerOne);
  std::string total = std::to_string(data.runs) + "/" + std::to_string(data.wickets);
  if (data.innings == 1) {
    theme::SetText(firstBatInningsName, batting);
    theme::SetText(secondBatInningsName, other);
    theme::SetText(firstBatInningsTotalScore, total);
  } else if (data.innings == 2) {
    // The sides swap roles in the second innings, so writing the other name to the first column
    // keeps each player in the column where they batted. At 45 for 3, only the second total
    // becomes "45/3".
    theme::SetText(secondBatInningsName, batting);
    theme::SetText(firstBatInningsName, other);
    theme::SetText(secondBatInningsTotalScore, total);
    theme::Hide(InningsBreakText);
  }
}

}  // namespace Tessaro::Pitchfall
