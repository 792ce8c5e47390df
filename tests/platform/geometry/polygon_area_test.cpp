/*
 * Pins down polygon area: the signed form is positive for counter-clockwise outlines and negative
 * for clockwise ones, and the plain form drops the sign. Reflex corners, inputs too short to
 * enclose anything and coordinates far from the origin are covered as well.
 */
#include "platform/geometry/polygon_area.h"

#include <gtest/gtest.h>

#include <vector>

namespace Geometry {
namespace {

TEST(PolygonArea, SignFollowsWindingAndAreaDoesNot) {
    const std::vector<Vector2> counterClockwise{{0, 0}, {2, 0}, {2, 1}, {0, 1}};
    const std::vector<Vector2> clockwise{{0, 0}, {0, 1}, {2, 1}, {2, 0}};
    EXPECT_FLOAT_EQ(SignedArea(counterClockwise), 2.0f);
    EXPECT_FLOAT_EQ(SignedArea(clockwise), -2.0f);
    EXPECT_FLOAT_EQ(Area(counterClockwise), 2.0f);
    EXPECT_FLOAT_EQ(Area(clockwise), 2.0f);
}

TEST(PolygonArea, ConcavePolygon) {
    // An L made of three unit squares.
    const std::vector<Vector2> shape{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    EXPECT_FLOAT_EQ(Area(shape), 3.0f);
}

TEST(PolygonArea, FewerThanThreePointsHaveNoArea) {
    EXPECT_EQ(Area(std::vector<Vector2>{}), 0.0f);
    EXPECT_EQ(Area(std::vector<Vector2>{{3, 4}}), 0.0f);
    EXPECT_EQ(Area(std::vector<Vector2>{{3, 4}, {5, 6}}), 0.0f);
}

TEST(PolygonArea, StaysExactFarFromTheOrigin) {
    // Single-precision sums of products this large would lose the small square entirely.
    const std::vector<Vector2> square{
        {4000, 4000}, {4000.5f, 4000}, {4000.5f, 4000.5f}, {4000, 4000.5f}};
    // At 4000 * 4000 = 16,000,000 neighbouring floats are 1 apart, while twice this square's area
    // is only 0.5.
    EXPECT_FLOAT_EQ(Area(square), 0.25f);
}

}  // namespace
}  // namespace Geometry
