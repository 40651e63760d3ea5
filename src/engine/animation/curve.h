#pragma once
// Animation curves (keyframes with tangents, evaluated as cubic Hermite segments) and the standard easings.
#include <cstdint>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);
  // Outside the keys the curve holds its first and last values; no keys evaluates to 0.
  float Evaluate(float t) const;
  const std::vector<Keyframe>& Keys() const { return keys_; }
  bool Empty() const { return keys_.empty(); }

  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  // A pop: rises past `overshoot` before settling at 1 (for pop-ups).
  static AnimationCurve Overshoot(float overshoot = 1.15f);

 private:
  std::vector<Keyframe> keys_;
};

enum class Ease : std::uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic,
};

float ApplyEase(Ease ease, float t);

}  // namespace engine
