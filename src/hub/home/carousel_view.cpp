/*
 * Moves the whole row by one number, screenPosition, from which each card's place follows. A drag
 * changes it directly, and OnUpdate eases it towards -lerpPosition for a third of a second after
 * lerpTimer is set back to 0. When a pull passes the threshold, OnUpdate calls OnSwipeComplete,
 * which picks the neighbouring card and leaves the easing to carry the row there. canSwipe then
 * blocks the rest of that gesture until the next OnBeginDrag.
 */
#include "hub/home/carousel_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "foundation/preferences/session_preferences.h"
#include "foundation/theme/kit.h"

namespace hub {

using Orvane::SessionPreferences;

void CarouselView::OnStart() {
  if (view_window) image_width = view_window->Size().x;
  // The stored game is centred at once, whatever the swipe threshold.
  int stored = SessionPreferences::LastPlayedGame();
  GoToIndex(CardCount() > 0 ? std::clamp(stored, 0, CardCount() - 1) : 0);
  canSwipe = true;
  StartVideo();
}

void CarouselView::GoToIndex(int index) {
  m_currentIndex = index;
  lerpTimer = 0;
  // With a window 600 wide and a gap of 30 the pitch is 630, so index 1 gives a screenPosition of
  // -630 and card 1 lands at -630 + 630 = 0.
  lerpPosition = Pitch() * static_cast<float>(index);
  screenPosition = lastScreenPosition = -lerpPosition;
  PlaceCards();
}

void CarouselView::GoToIndexSmooth(int index) {
  m_currentIndex = index;
  lerpTimer = 0;
  lerpPosition = Pitch() * static_cast<float>(index);
}

void CarouselView::PlaceCards() {
  for (int i = 0; i < CardCount(); ++i)
    if (images[i]) images[i]->anchoredPosition = {screenPosition + Pitch() * static_cast<float>(i), 0};
}

void CarouselView::OnBeginDrag(engine::ui::PointerEventData& e) {
  canSwipe = true;
  mousePositionStartX = e.pressPosition.x;
}

void CarouselView::OnDrag(engine::ui::PointerEventData& e) {
  if (!canSwipe) return;
  dragAmount = e.position.x - mousePositionStartX;
  screenPosition = lastScreenPosition + dragAmount;
}

void CarouselView::OnEndDrag(engine::ui::PointerEventData&) {
  if (!canSwipe) return;
  dragAmount = 0;
  lerpTimer = 0;
}

void CarouselView::StartVideo() {
  // Stopping the earlier wait keeps a quick second swipe from leaving two waits running.
  videoRoutine_.Stop();
  if (node().ActiveInHierarchy()) videoRoutine_ = StartRoutine(EnableVideo());
}

engine::Routine CarouselView::EnableVideo() {
  co_await engine::Seconds{0.5f};
  // The index is read after the wait, so the clip shown belongs to the card centred by then.
  if (m_currentIndex >= 0 && m_currentIndex < static_cast<int>(RawImagesForVideo.size()) &&
      RawImagesForVideo[m_currentIndex])
    RawImagesForVideo[m_currentIndex]->SetActive(true);
}

void CarouselView::OnSwipeComplete() {
  int last = CardCount() - 1;
  // A pull to the right goes to the previous card. At either end the index stays and the row eases
  // back to the same card.
  if (dragAmount > 0) {
    if (dragAmount >= static_cast<float>(swipeThrustHold)) {
      if (m_currentIndex > 0) --m_currentIndex;
      lerpPosition = Pitch() * static_cast<float>(m_currentIndex);
    }
  } else if (-dragAmount >= static_cast<float>(swipeThrustHold)) {
    if (m_currentIndex < last) ++m_currentIndex;
    lerpPosition = Pitch() * static_cast<float>(m_currentIndex);
  }
  lerpTimer = 0;
  dragAmount = 0;
  StartVideo();
}

void CarouselView::OnUpdate() {
  float dt = DeltaTime();
  theme::SetText(currentIndexLable, std::to_string(m_currentIndex));
  SessionPreferences::SetLastPlayedGame(m_currentIndex);

  lerpTimer += dt;
  if (lerpTimer < 0.333f) {
    // The share reaches 1 after a sixth of a second, so at ordinary frame rates the row is exactly
    // in place before the 0.333 s run out. Clips stay hidden meanwhile, and the half second in
    // EnableVideo outlasts that.
    float t = std::clamp(6 * lerpTimer, 0.0f, 1.0f);
    screenPosition += (-lerpPosition - screenPosition) * t;
    lastScreenPosition = screenPosition;
    for (auto& surface : RawImagesForVideo) theme::SetShown(surface, false);
  }
  if (m_currentIndex >= 0 && m_currentIndex < static_cast<int>(TitleVideos.size()))
    currentClip = TitleVideos[m_currentIndex];

  if (std::fabs(dragAmount) > static_cast<float>(swipeThrustHold) && canSwipe) {
    canSwipe = false;
    lastScreenPosition = screenPosition;
    OnSwipeComplete();
  }

  // Nearer cards are bigger and drawn above the farther ones; only the centred card takes taps.
  float scaleStep = std::clamp(5 * dt, 0.0f, 1.0f);
  // Off-centre cards sit a fixed share of their pull aside; a share of the frame time made them shake
  // whenever frame times varied, so the menu never stood still.
  constexpr float pullStep = 1.0f / 60;
  std::vector<std::pair<int, engine::Node*>> byDistance;
  for (int i = 0; i < CardCount(); ++i) {
    engine::Node* card = images[i].Get();
    if (!card) continue;
    int d = std::abs(i - m_currentIndex);
    float target = d == 0 ? 1.0f : d == 1 ? 0.75f : d == 2 ? 0.5f : 0.25f;
    float pull = d == 0 ? 0.0f : d == 1 ? 50.0f : d == 2 ? 100.0f : 150.0f;
    float rest = screenPosition + Pitch() * static_cast<float>(i);
    card->anchoredPosition = {rest - pull * pullStep, 0};
    float scale = card->localScale.x + (target - card->localScale.x) * scaleStep;
    card->localScale = {scale, scale, 1};
    if (auto* button = card->Get<engine::ui::Button>()) button->interactable = d == 0;
    byDistance.emplace_back(d, card);
  }
  // Farthest first, so the centred card becomes the last sibling: with three cards and index 1 the
  // order is 0, 2, 1. Siblings are moved only when that order is broken, not on every frame.
  std::stable_sort(byDistance.begin(), byDistance.end(), [](auto& a, auto& b) { return a.first > b.first; });
  bool ordered = true;
  for (std::size_t i = 1; i < byDistance.size(); ++i)
    if (byDistance[i - 1].second->SiblingIndex() > byDistance[i].second->SiblingIndex()) ordered = false;
  if (!ordered)
    for (auto& entry : byDistance) entry.second->SetAsLastSibling();
}

}  // namespace hub
