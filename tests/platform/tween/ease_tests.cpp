/*
 * Checks the ease curves, which turn a fraction of time into a fraction of progress. All the
 * listed curves must meet their end values exactly and hold them outside 0 to 1. Selected curves
 * are then compared with calculated points and tested for overshoot and symmetry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/tween/ease.h"

namespace Tween {
namespace {

// A new curve has its end values checked only once it is added here.
const std::vector<Ease> kAllEases = {
    Ease::Linear,  Ease::InQuad,    Ease::OutQuad,   Ease::InOutQuad,  Ease::InBack,
    Ease::OutBack, Ease::InOutBack, Ease::InElastic, Ease::OutElastic, Ease::InOutElastic,
};

TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (const Ease ease : kAllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
    }
}

struct Sample {
    Ease ease;
    float t;
    float expected;
};

TEST(Ease, ValuesOnTheWay) {
    // For OutBack at 0.5 the formula gives 1 - 0.3376975 + 0.425395 = 1.0876975. InBack mirrors
    // it: 1 - 1.0876975 = -0.0876975. For OutElastic at 0.1 it is 0.5 times the sine of 30
    // degrees, plus 1, which is 1.25.
    const Sample samples[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        // 1 + 2.70158 (t - 1)^3 + 1.70158 (t - 1)^2
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InBack, 0.5f, -0.0876975f},
        // 2^(-10 t) sin((10 t - 0.75) 2 pi / 3) + 1
        {Ease::OutElastic, 0.1f, 1.25f},
        {Ease::OutElastic, 0.5f, 1.015625f},
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(s.ease) << " at " << s.t);
        EXPECT_NEAR(Evaluate(s.ease, s.t), s.expected, 1e-5f);
    }
}

TEST(Ease, OvershootingCurvesPassTheEndBeforeSettling) {
    float highestBack = 0.0f;
    float highestElastic = 0.0f;
    // The ends are left out, so the maxima come from the curve between them.
    for (int i = 1; i < 100; ++i) {
        const float t = static_cast<float>(i) / 100.0f;
        highestBack = std::max(highestBack, Evaluate(Ease::OutBack, t));
        highestElastic = std::max(highestElastic, Evaluate(Ease::OutElastic, t));
    }
    EXPECT_NEAR(highestBack, 1.1f, 0.01f);
    EXPECT_GT(highestElastic, 1.3f);
}

TEST(Ease, InOutIsSymmetricAboutTheMiddle) {
    for (const Ease ease : {Ease::InOutQuad, Ease::InOutBack, Ease::InOutElastic}) {
        for (const float t : {0.1f, 0.3f, 0.45f}) {
            // For InOutQuad at 0.1 this adds 0.02 and 0.98.
            EXPECT_NEAR(Evaluate(ease, t) + Evaluate(ease, 1.0f - t), 1.0f, 1e-5f);
        }
        EXPECT_NEAR(Evaluate(ease, 0.5f), 0.5f, 1e-5f);
    }
}

}  // namespace
}  // namespace Tween
