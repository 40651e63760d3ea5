#include "foundation/widgets/game_start_tween_handler.h"

#include "engine/animation/tweens.h"
#include "engine/scene/listener.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "foundation/theme/kit.h"

namespace foundation {

void GameStartTweenHandler::Slide(engine::Node& rect, float howMuch, float delay, SlideDirection direction,
                                  std::function<void()> onComplete) {
  engine::Tween* tween = nullptr;
  if (direction == SlideDirection::X) {
    tween = &engine::tween::AnchorPosX(rect, howMuch, time);
  } else if (direction == SlideDirection::Y) {
    tween = &engine::tween::AnchorPosY(rect, howMuch, time);
  } else {
    return;
  }
  tween->SetDelay(delay);
  if (onComplete) tween->OnComplete(std::move(onComplete));
}

void GameStartTweenHandler::SetTitle(std::string_view title) {
  theme::SetText(m_titleText, std::string(title));
}

void GameStartTweenHandler::LetsStart(std::string_view title, std::function<void()> onComplete) {
  SetTitle(title);
  Invoke(0.5f, [this, onComplete = std::move(onComplete)] {
    if (m_playerVs) Slide(*m_playerVs, 1200, 0, SlideDirection::X);
    if (m_handCardsRect)
      Slide(*m_handCardsRect, m_handCardsRect->Size().y / 2, 0, SlideDirection::Y, onComplete);
  });
}

void GameStartTweenHandler::DoInningsDoneAnimation(std::function<void()> onComplete, std::string_view title) {
  SetTitle(title);
  if (m_playerVs) {
    Slide(*m_playerVs, 0, 0.35f, SlideDirection::X, engine::WhileAlive(*this, [this] {
      if (m_playerVs) Slide(*m_playerVs, 1200, 1.5f, SlideDirection::X);
    }));
  }
  if (m_handCardsRect)
    Slide(*m_handCardsRect, -m_handCardsRect->Size().y / 2, 0, SlideDirection::Y, std::move(onComplete));
}

void GameStartTweenHandler::Wait(float seconds, std::function<void()> onComplete) {
  StartRoutine(WaitRoutine(seconds, std::move(onComplete)));
}

engine::Routine GameStartTweenHandler::WaitRoutine(float seconds, std::function<void()> onComplete) {
  co_await engine::Seconds{seconds};
  if (onComplete) onComplete();
}

}  // namespace foundation
