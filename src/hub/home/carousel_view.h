#pragma once
// The game carousel: a row of game cards that the player swipes through, the centred one emphasised with its
// title clip playing, the only one whose button reacts. The centred game is remembered across launches.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/ui.h"

namespace hub {

class CarouselView final : public engine::Component,
                           public engine::ui::IBeginDrag,
                           public engine::ui::IDrag,
                           public engine::ui::IEndDrag {
 public:
  std::vector<engine::Ref<engine::Node>> images;
  std::vector<engine::Ref<engine::Node>> RawImagesForVideo;
  engine::Ref<engine::Node> view_window;
  std::vector<std::string> TitleVideos;
  // The clip playing: the centred card's title clip.
  std::string currentClip;
  engine::Ref<engine::ui::Text> currentIndexLable;
  float image_width = 0;
  float image_gap = 30;
  int swipeThrustHold = 30;

  int CurrentIndex() const { return m_currentIndex; }
  void GoToIndex(int index);
  void GoToIndexSmooth(int index);
  float Pitch() const { return image_width + image_gap; }
  float ScreenPosition() const { return screenPosition; }

  void OnBeginDrag(engine::ui::PointerEventData& e) override;
  void OnDrag(engine::ui::PointerEventData& e) override;
  // A drag too short for a swipe lets the row settle back.
  void OnEndDrag(engine::ui::PointerEventData& e) override;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void OnSwipeComplete();
  void PlaceCards();
  void StartVideo();
  engine::Routine EnableVideo();
  int CardCount() const { return static_cast<int>(images.size()); }

  int m_currentIndex = 0;
  bool canSwipe = true;
  float mousePositionStartX = 0;
  float dragAmount = 0;
  float screenPosition = 0, lastScreenPosition = 0;
  float lerpPosition = 0;
  float lerpTimer = 0;
  engine::RoutineHandle videoRoutine_;
};

}  // namespace hub
