/*
 * Checks a path sampled by the fraction of its length, giving a point and a direction in degrees.
 * Fractions outside 0 to 1 are held at the ends.
 */
#include <gtest/gtest.h>

#include "platform/tween/path.h"

namespace Tween {
namespace {

using Geometry::Vector2;

TEST(Path, WalksAtConstantSpeedOverSegmentsOfDifferentLength) {
    // 30 long: 10 to the right, then 20 up.
    const Path path({{0, 0}, {10, 0}, {10, 20}});
    EXPECT_FLOAT_EQ(path.Length(), 30.0f);
    struct Case {
        float fraction;
        Vector2 point;
        float direction;
    };
    // A fraction of 0.2 is 6 of 30, still on the first segment. A fraction of 0.5 is 15, which is
    // 5 past the corner, so the point is (10, 5) and the direction 90.
    const Case cases[] = {
        {0.0f, {0, 0}, 0.0f},    {0.2f, {6, 0}, 0.0f},  {0.5f, {10, 5}, 90.0f},
        {1.0f, {10, 20}, 90.0f}, {-1.0f, {0, 0}, 0.0f}, {2.0f, {10, 20}, 90.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        const Path::Sample sample = path.At(c.fraction);
        EXPECT_NEAR(sample.point.x, c.point.x, 1e-4f);
        EXPECT_NEAR(sample.point.y, c.point.y, 1e-4f);
        EXPECT_FLOAT_EQ(sample.directionDegrees, c.direction);
    }
}

TEST(Path, RepeatedPointsDoNotBreakTheDirection) {
    // The first and last segments have no length and so no direction; it must come from the middle
    // one, which points left.
    const Path path({{0, 0}, {0, 0}, {-5, 0}, {-5, 0}});
    EXPECT_FLOAT_EQ(path.At(0.0f).directionDegrees, 180.0f);
    EXPECT_FLOAT_EQ(path.At(1.0f).directionDegrees, 180.0f);
    EXPECT_EQ(path.At(1.0f).point, (Vector2{-5, 0}));
}

TEST(Path, PathWithoutLengthStaysPut) {
    const Path single({{3, 4}, {3, 4}});
    EXPECT_EQ(single.At(0.5f).point, (Vector2{3, 4}));
    EXPECT_EQ(single.At(0.5f).directionDegrees, 0.0f);
    EXPECT_EQ(Path({}).At(1.0f).point, (Vector2{0, 0}));
}

}  // namespace
}  // namespace Tween
