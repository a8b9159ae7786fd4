/*
 * Checks the easing curves, which turn a share of the time into a share of the way. EaseValue is
 * first compared with points worked out by hand, then walked over curve by curve for its ends, its
 * clamping and its smoothness. The last test goes through a running tween to see which curve is
 * used when none is set.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/engine/tween/tween_test_support.h"

namespace engine {
namespace {

struct EasePoint {
    Ease ease;
    float u;
    float expected;
};

TEST(Ease, CurvesHaveTheirKnownValues) {
    const float quarterSine = (1 - std::cos(kPi / 4)) / 2;
    const std::vector<EasePoint> points = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuad, 0.1f, 0.19f},     {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},    {Ease::InOutSine, 0.25f, quarterSine},
        {Ease::OutCubic, 0.5f, 0.875f},   {Ease::OutBounce, 1 / 2.75f, 1.0f},
    };
    for (const auto& p : points)
        EXPECT_NEAR(EaseValue(p.ease, p.u), p.expected, 1e-5f)
            << "ease " << static_cast<int>(p.ease) << " at " << p.u;
}

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
    // Relies on the Ease values running from 0 to OutBounce without gaps; a curve placed after
    // OutBounce would not be covered.
    for (int e = 0; e <= static_cast<int>(Ease::OutBounce); ++e) {
        auto ease = static_cast<Ease>(e);
        EXPECT_EQ(EaseValue(ease, 0), 0.0f) << e;
        EXPECT_EQ(EaseValue(ease, 1), 1.0f) << e;
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f) << e;
        EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f) << e;
        // No jumps: neighbouring samples stay close (catches a broken piece of a curve).
        for (int i = 1; i <= 1000; ++i) {
            float a = EaseValue(ease, (i - 1) / 1000.0f), b = EaseValue(ease, i / 1000.0f);
            // Allows a slope of up to 20 per step of 0.001. ASSERT ends the test at the first jump
            // instead of reporting hundreds.
            ASSERT_LT(std::fabs(b - a), 0.02f) << "ease " << e << " jumps at " << i / 1000.0f;
        }
    }
}

TEST(Ease, BackCurvesOvershoot) {
    // Values beyond 0 and 1 are wanted between the ends, so only the input may be clamped, not the
    // result.
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);
}

using tween_test::TweenTest;

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    GameObject* o = MakeObject();
    auto h = Tweens::LocalMove(o, {10, 0, 0}, 1.0f);
    runtime.Tick(0.5f);
    // Half the time gives 0.75 of the way with OutQuad; a linear tween would be at 5.
    EXPECT_NEAR(X(o), 7.5f, 1e-4f);
    EXPECT_EQ(h.Get()->GetEase(), Ease::OutQuad);
}

}  // namespace
}  // namespace engine
