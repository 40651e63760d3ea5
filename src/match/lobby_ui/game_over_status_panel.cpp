/*
 * Turns a match result into a banner: SetStatus stores the result and hides other UI, and a second
 * later StatusDelay picks art, title and sound from a table and brings the panel in.
 */
#include "match/lobby_ui/game_over_status_panel.h"

#include "foundation/events/game_events.h"
#include "foundation/theme/kit.h"
#include "foundation/widgets/game_start_tween_handler.h"
#include "match/cards/resource_provide.h"
#include "match/sound.h"

namespace Orvane::UI {

void GameOverStatusPanel::SetStatus(GameOverStatus Status) {
  status = Status;
  foundation::EventManager::Instance().TriggerEvent(foundation::HideUIEvent{});
  // The delayed call reads the status field when it runs, so a newer status set within that second
  // is the one shown.
  Invoke(1, [this] { StatusDelay(); });
}

void GameOverStatusPanel::StatusDelay() {
  struct Art {
    const char *background, *banner, *icon, *sound, *title;
  };
  // Indexed by the value of GameOverStatus, so the rows must keep the enum's order: Tie is 3 and
  // picks the "DRAW" row. A new status needs a row here and a wider range check below.
  static constexpr Art kArt[] = {
      {"W_Confetti", "W_Text", "W_Cup", "win and six", "YOU WON"},
      {"LossBG", "L_Text", "W_Cup", "lose", "YOU LOST"},
      {"W_Confetti", "W_Text", "W_Cup", "wicket1", "YOU WON"},
      {"W_Confetti", "Draw_Text", "Draw_Icon", "lose", "DRAW"},
  };
  int index = static_cast<int>(status);
  if (index < 0 || index > 3) return;
  const Art& art = kArt[index];
  auto set = [](const engine::Ref<engine::ui::Image>& image, const char* name) {
    // A missing image or sprite is skipped, which leaves the previous picture in place.
    if (!image) return;
    if (auto sprite = ResourceProvide::LoadSprite(std::string("Tutorial/Win-LossScreen/") + name))
      image->sprite = sprite;
  };
  set(MatchResultBackground, art.background);
  set(MatchResultBanner, art.banner);
  set(MatchResultIcon, art.icon);
  theme::SetShown(MatchResultIcon, status != GameOverStatus::OpponentWon);
  theme::SetText(MatchResultTitle, art.title);
  if (MatchResultPanel) {
    MatchResultPanel->SetActive(true);
    // Without the tween handler the panel is put at its final height directly, so the banner
    // appears either way.
    if (gameStartTweenHandler) {
      gameStartTweenHandler->Slide(*MatchResultPanel, 0, 0, foundation::SlideDirection::Y);
    } else {
      MatchResultPanel->anchoredPosition.y = 0;
    }
  }
  Tessaro::Pitchfall::sound::PlayOneShot(art.sound);
}

}  // namespace Orvane::UI
