/*
 * Checks the decision whether an intersection result counts as a real overlap: the first polygon's
 * area, rounded to hundredths, must be greater than 0.02.
 */
#include "puzzle/geometry/overlap_polygons.h"

#include <gtest/gtest.h>

#include "puzzle/geometry/polygon_clipper.h"
#include "tests/puzzle/geometry/polygon_fixtures.h"

namespace {

TEST(OverlapPolygons, NothingToMeasureIsNoOverlap) {
    EXPECT_FALSE(OverlapPolygons({}));
    // Two points enclose no area, so such a polygon counts like an empty list.
    EXPECT_FALSE(OverlapPolygons({{{0, 0}, {5, 5}}}));
}

TEST(OverlapPolygons, AreaMustExceedTwoHundredthsOnceRounded) {
    // An area of 0.03 passes, while exactly 0.02 does not.
    EXPECT_TRUE(OverlapPolygons({Rectangle(0, 0, 0.1f, 0.3f)}));
    EXPECT_FALSE(OverlapPolygons({Rectangle(0, 0, 0.1f, 0.2f)}));
    // 0.0246 rounds down to 0.02.
    EXPECT_FALSE(OverlapPolygons({Rectangle(0, 0, 0.1f, 0.246f)}));
    // 0.0251 rounds up to 0.03.
    EXPECT_TRUE(OverlapPolygons({Rectangle(0, 0, 0.1f, 0.251f)}));
}

TEST(OverlapPolygons, OnlyTheFirstPolygonCounts) {
    // The first polygon has an area of 0.01; the second, with 25, is not looked at.
    EXPECT_FALSE(OverlapPolygons({Rectangle(0, 0, 0.1f, 0.1f), Rectangle(0, 0, 5, 5)}));
    EXPECT_TRUE(OverlapPolygons({Rectangle(0, 0, 5, 5), Rectangle(0, 0, 0.1f, 0.1f)}));
}

TEST(OverlapPolygons, PiecesSharingAnEdgeDoNotOverlap) {
    const PolygonList touching = PolygonClipper::Polygons(
        {Rectangle(0, 0, 2, 2), Rectangle(2, 0, 2, 2)}, ClipperLib::ctIntersection);
    EXPECT_FALSE(OverlapPolygons(touching));
    // The shared strip is 0.2 wide and 2 high, an area of about 0.4 and well above the limit.
    const PolygonList overlapping = PolygonClipper::Polygons(
        {Rectangle(0, 0, 2, 2), Rectangle(1.8f, 0, 2, 2)}, ClipperLib::ctIntersection);
    EXPECT_TRUE(OverlapPolygons(overlapping));
}

}  // namespace
