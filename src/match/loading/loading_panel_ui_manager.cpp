/*
 * Picks a random hint for the loading page, then polls the scene operation once a frame until it
 * is nearly complete and hides the page.
 */
#include "match/loading/loading_panel_ui_manager.h"

#include <fmt/format.h>
#include "foundation/theme/kit.h"

#include <random>

#include "match/deck/card_item_script.h"

namespace Tessaro::Pitchfall {

void LoadingPanelUIManager::SetupCards() {
  // An empty list must stop here, because size() - 1 would wrap around to a huge upper bound.
  if (!cardItemslist || cardItemslist->hintItems.empty()) return;
  static std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, cardItemslist->hintItems.size() - 1);
  const HintItem& hint = cardItemslist->hintItems[pick(random)];
  if (leftCard) leftCard->Setup(SetupBattingCardItem(hint.leftCard));
  if (rightCard) rightCard->Setup(SetupBowlingCardItem(hint.rightCard));
  SetupText(hint);
}

void LoadingPanelUIManager::SetupText(const HintItem& hint) {
  if (hintText) {
    hintText->text = "<color=#F9DF74>" + hint.leftCard + "</color> " + hint.middleText + " <color=#F9DF74>" +
                     hint.rightCard + "</color>";
  }
}

void LoadingPanelUIManager::SceneLoadingScreen(std::shared_ptr<engine::AsyncOperation> operation) {
  node().SetActive(true);
  SetupCards();
  // Without an operation no routine starts, and the page stays up until something else hides it.
  if (operation) StartRoutine(LoadingProgress(std::move(operation)));
}

engine::Routine LoadingPanelUIManager::LoadingProgress(std::shared_ptr<engine::AsyncOperation> operation) {
  // Either condition ends the wait, so the bar need not reach 100. A progress of 0.456 reads "45.6
  // %".
  while (operation->Progress() < 0.98f && !operation->Done()) {
    float fill = operation->Progress();
    theme::SetFill(loadingBar, fill);
    theme::SetText(loadingBarText, fmt::format("{:.1f} %", fill * 100));
    co_await engine::EndOfFrame{};
  }
  node().SetActive(false);
}

}  // namespace Tessaro::Pitchfall
