/*
 * Keeps keyframes in time order and interpolates between them. The constructors sort, AddKey
 * inserts in place, and the binary search in Evaluate depends on that order.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>

namespace platform {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : _keys(keys) { SortKeys(); }

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) { SortKeys(); }

AnimationCurve AnimationCurve::Linear() { return {{0, 0, 0, 1}, {1, 1, 1, 0}}; }

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
  // With this slope on both inner sides the cubic becomes a straight line: (1, 2) to (3, 6) gives
  // 2. Equal times would divide by zero.
  const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
  return {{startTime, startValue, 0, slope}, {endTime, endValue, slope, 0}};
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  return {{startTime, startValue, 0, 0}, {endTime, endValue, 0, 0}};
}

AnimationCurve AnimationCurve::Constant(float value) { return {{0, value, 0, 0}}; }

void AnimationCurve::SortKeys() {
  // Stable, so keys at the same time keep their given order; AddKey likewise inserts after its
  // equals.
  std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::AddKey(Keyframe key) {
  const auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                                   [](float time, const Keyframe& k) { return time < k.time; });
  _keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  // These two returns leave a time strictly between the end keys, so both next and next - 1 are
  // valid keys below.
  if (time <= _keys.front().time) return _keys.front().value;
  if (time >= _keys.back().time) return _keys.back().value;
  const auto next =
      std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per unit of time, so span scales them to the 0 to 1 range of s.
  // EaseInOut(0, 0, 2, 10) at 0.5 has s = 0.25 and h01 = 0.15625, giving 1.5625.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace platform
