#pragma once
// The match screen's slides: the versus banner, the hand of cards and the score card move in and out with
// tweens of the same length.
#include <functional>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Text;
}

namespace foundation {

enum class SlideDirection { X = 0, Y = 1 };

class GameStartTweenHandler : public engine::Component {
 public:
  engine::Ref<engine::Node> m_playerVs;
  engine::Ref<engine::Node> m_handCardsRect;
  engine::Ref<engine::Node> m_scoreCardRect;
  engine::Ref<engine::ui::Text> m_titleText;
  float time = 0.45f;  // every slide

  // Tweens the anchored x (X) or y (Y) to `howMuch` over `time` after `delay`; `onComplete` runs when it
  // ends. Any other direction does nothing.
  void Slide(engine::Node& rect, float howMuch, float delay, SlideDirection direction,
             std::function<void()> onComplete = {});
  // The title, then after 0.5 s the banner slides out and the hand in; `onComplete` when the hand is in.
  void LetsStart(std::string_view title, std::function<void()> onComplete);
  // The title; the banner slides in and, 1.5 s later, out again; the hand slides away, then `onComplete`.
  void DoInningsDoneAnimation(std::function<void()> onComplete, std::string_view title);
  // Calls `onComplete` after `seconds` of game time, unless this component has ended.
  void Wait(float seconds, std::function<void()> onComplete);

  engine::Node* GetHandContainerRect() const { return m_handCardsRect.Get(); }
  engine::Node* GetScoreCardContainerRect() const { return m_scoreCardRect.Get(); }

 private:
  engine::Routine WaitRoutine(float seconds, std::function<void()> onComplete);
  void SetTitle(std::string_view title);
};

}  // namespace foundation
