/*
 * Checks the easing curves through ApplyEase: shared end values over the whole enum range, then
 * exact values at chosen points, then the curves that leave the 0 to 1 range. Each test calls the
 * function directly and keeps no state, so order does not matter.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using engine::Ease;

// Walks the enum by its integer value, so it relies on Linear being first, InOutBounce last and
// the values between having no gaps.
TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(engine::ApplyEase(static_cast<Ease>(e), 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(engine::ApplyEase(static_cast<Ease>(e), 1.0f), 1.0f, 1e-5f);
        // Out of range progress is clamped.
        EXPECT_NEAR(engine::ApplyEase(static_cast<Ease>(e), 1.5f), 1.0f, 1e-5f);
    }
}

// Expected values come from the curve formulas. InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2, and
// OutBounce at 1/2.75 is the first touch of the end value.
TEST(Ease, KnownPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},     {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutSine, 0.5f, 0.70710678f}, {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::InCirc, 0.6f, 0.2f},         {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
        {Ease::InOutBounce, 0.5f, 0.5f},    {Ease::InOutElastic, 0.5f, 0.5f},
        {Ease::InOutSine, 0.5f, 0.5f},      {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InOutExpo, 0.5f, 0.5f},      {Ease::InOutCirc, 0.5f, 0.5f},
        {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(engine::ApplyEase(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(Ease, BackAndElasticOvershoot) {
    EXPECT_LT(engine::ApplyEase(Ease::InBack, 0.3f), 0.0f);
    EXPECT_GT(engine::ApplyEase(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_GT(engine::ApplyEase(Ease::OutElastic, 0.1f), 1.0f);
    EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
}
