/*
 * Pins the factor derived from a screen's size and orientation. AspectMultiplier maps a ratio of
 * long to short side to a correction, 1.0 outside its bands. AspectFactor uses that correction
 * alone in portrait and multiplies it by the ratio in landscape. Face up and face down take their
 * direction from the size instead.
 */
#include "puzzle/level_definition/aspect_factor.h"

#include <gtest/gtest.h>

namespace {

using Engine::DeviceOrientation;

struct AspectCase {
    // Shown only when a case fails. It holds spaces and colons, which a test name may not contain,
    // so the cases are numbered instead.
    const char* screen;
    int width;
    int height;
    DeviceOrientation orientation;
    float factor;
};

class AspectFactorBands : public ::testing::TestWithParam<AspectCase> {};

TEST_P(AspectFactorBands, GiveTheFactorOfTheScreen) {
    const AspectCase& aspect = GetParam();
    EXPECT_FLOAT_EQ(AspectFactor(aspect.width, aspect.height, aspect.orientation), aspect.factor)
        << aspect.screen;
}

// A 1536 × 2048 screen has the ratio 1.333 and gets 1.15. Lying face up, 1600 × 1000 is wider than
// high and gets 1.6 × 1.05 = 1.68. A size of 0 × 0 must give 1.0 rather than a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Screens, AspectFactorBands,
    ::testing::Values(
        AspectCase{"16:9 portrait is as authored", 1080, 1920, DeviceOrientation::Portrait, 1.0f},
        AspectCase{"16:9 landscape", 1920, 1080, DeviceOrientation::LandscapeLeft,
                   1920.0f / 1080.0f},
        AspectCase{"landscape right", 1920, 1080, DeviceOrientation::LandscapeRight,
                   1920.0f / 1080.0f},
        AspectCase{"4:3 tablet", 1536, 2048, DeviceOrientation::Portrait, 1.15f},
        AspectCase{"1.6", 1000, 1600, DeviceOrientation::Portrait, 1.05f},
        AspectCase{"1.45", 1000, 1450, DeviceOrientation::Portrait, 1.09f},
        AspectCase{"1.5 belongs to the 1.09 band", 1000, 1500, DeviceOrientation::Portrait, 1.09f},
        AspectCase{"1.4 is outside every band", 1000, 1400, DeviceOrientation::Portrait, 1.0f},
        AspectCase{"2.0", 1000, 2000, DeviceOrientation::Portrait, 1.0f},
        AspectCase{"upside down counts as portrait", 1536, 2048,
                   DeviceOrientation::PortraitUpsideDown, 1.15f},
        AspectCase{"unknown counts as portrait", 1920, 1080, DeviceOrientation::Unknown, 1.0f},
        AspectCase{"face up on a wide screen is landscape", 1600, 1000, DeviceOrientation::FaceUp,
                   1.6f * 1.05f},
        AspectCase{"face down on a tall screen is portrait", 1000, 1600,
                   DeviceOrientation::FaceDown, 1.05f},
        AspectCase{"no screen yet", 0, 0, DeviceOrientation::Portrait, 1.0f}));

// A ratio exactly on a bound gets 1.0: 1.32 and 1.34 enclose the band that holds 4:3, and neither
// belongs to it.
TEST(AspectMultiplier, BoundsAreExclusive) {
    EXPECT_FLOAT_EQ(AspectMultiplier(1.7f), 1.0f);
    EXPECT_FLOAT_EQ(AspectMultiplier(1.32f), 1.0f);
    EXPECT_FLOAT_EQ(AspectMultiplier(1.34f), 1.0f);
    EXPECT_FLOAT_EQ(AspectMultiplier(1.333f), 1.15f);
    EXPECT_FLOAT_EQ(AspectMultiplier(1.6f), 1.05f);
}

}  // namespace
