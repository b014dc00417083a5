#pragma once

#include <initializer_list>
#include <vector>

namespace platform {

// One key of an AnimationCurve: a value at a time, with the slopes on its two sides.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

// A curve through keyframes, cubic Hermite between neighbouring keys (each segment uses the
// out-tangent of its first key and the in-tangent of its second). Before the first key and
// after the last the curve holds their values; a curve without keys is 0 everywhere.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // The straight line from (0, 0) to (1, 1): keys (0, 0, in 0, out 1) and (1, 1, in 1, out 0).
  static AnimationCurve Linear();
  // A line from (startTime, startValue) to (endTime, endValue).
  static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
  // Slow at both ends: flat tangents from (startTime, startValue) to (endTime, endValue).
  static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);
  static AnimationCurve Constant(float value);

  float Evaluate(float time) const;
  const std::vector<Keyframe>& Keys() const noexcept { return _keys; }
  // Adds a key, keeping the keys in time order.
  void AddKey(Keyframe key);
  // The time of the last key, 0 without keys.
  float Duration() const noexcept { return _keys.empty() ? 0 : _keys.back().time; }

 private:
  void SortKeys();

  std::vector<Keyframe> _keys;
};

}  // namespace platform
