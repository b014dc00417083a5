/*
 * Checks curve evaluation against values worked out by hand: straight lines, Hermite segments,
 * times outside the keys, and keys given out of order.
 */
#include <gtest/gtest.h>

#include "platform/anim/AnimationCurve.h"

namespace {

using platform::AnimationCurve;

TEST(AnimationCurve, DefaultLinearCurveIsTheStraightLine) {
  const AnimationCurve curve = AnimationCurve::Linear();
  ASSERT_EQ(curve.Keys().size(), 2u);
  EXPECT_EQ(curve.Keys()[0].outTangent, 1);
  EXPECT_EQ(curve.Keys()[1].inTangent, 1);
  for (const float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.9f, 1.0f}) EXPECT_NEAR(curve.Evaluate(t), t, 1e-6) << t;
}

TEST(AnimationCurve, HermiteSegmentsUseTheKeysTangentsAndHoldOutsideTheKeys) {
  const AnimationCurve flat = AnimationCurve::EaseInOut(0, 0, 2, 10);
  EXPECT_NEAR(flat.Evaluate(1), 5, 1e-5);
  // A quarter of the way along, the flat-ended segment gives 3u² - 2u³ = 0.15625 of the rise,
  // about 1.56.
  EXPECT_NEAR(flat.Evaluate(0.5f), 10 * (3 * 0.0625f - 2 * 0.015625f), 1e-5);
  EXPECT_EQ(flat.Evaluate(-1), 0);
  EXPECT_EQ(flat.Evaluate(3), 10);

  // Tangents beyond the straight slope overshoot between the keys.
  const AnimationCurve overshoot{{0, 0, 0, 3}, {1, 1, 3, 0}};
  // Halfway, the equal tangents cancel out. At 0.2 they lift the curve to about 0.39.
  EXPECT_NEAR(overshoot.Evaluate(0.5f), 0.5f + 0.125f * 3 - 0.125f * 3, 1e-5);
  EXPECT_GT(overshoot.Evaluate(0.2f), 0.2f);
  EXPECT_LT(overshoot.Evaluate(0.8f), 0.8f);

  // The key at 1 comes before the key at 0, so the curve has to order them by time itself.
  AnimationCurve threeKeys{{1, 5, 0, 0}, {0, 0, 0, 0}};
  threeKeys.AddKey({2, 0, 0, 0});
  EXPECT_EQ(threeKeys.Evaluate(1), 5);
  EXPECT_NEAR(threeKeys.Evaluate(1.5f), 2.5f, 1e-5);
  EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0);
}

}  // namespace
