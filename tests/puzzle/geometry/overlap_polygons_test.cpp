/*
 * Pins the rule that turns a polygon list, usually an intersection from PolygonClipper, into an
 * overlap verdict. DecidingArea reduces the list to the area of its largest polygon, and
 * OverlapPolygons compares an area rounded to hundredths with 0.02. Hand-made rectangles fix the
 * threshold first, then real clipper results run through the same calls.
 */
#include "puzzle/geometry/overlap_polygons.h"

#include <gtest/gtest.h>

#include "puzzle/geometry/polygon_clipper.h"
#include "tests/puzzle/geometry/polygon_fixtures.h"

namespace {

TEST(OverlapPolygons, NothingToMeasureIsNoOverlap) {
    EXPECT_FALSE(OverlapPolygons({}));
    EXPECT_FALSE(OverlapPolygons({{{0, 0}, {5, 5}}}));
}

TEST(OverlapPolygons, AreaMustExceedTwoHundredthsOnceRounded) {
    EXPECT_TRUE(OverlapPolygons({Rectangle(0, 0, 0.1f, 0.3f)}));
    EXPECT_FALSE(OverlapPolygons({Rectangle(0, 0, 0.1f, 0.2f)}));
    // 0.0246 rounds down to 0.02.
    EXPECT_FALSE(OverlapPolygons({Rectangle(0, 0, 0.1f, 0.246f)}));
    // 0.0251 rounds up to 0.03.
    EXPECT_TRUE(OverlapPolygons({Rectangle(0, 0, 0.1f, 0.251f)}));
}

TEST(OverlapPolygons, TheLargestPolygonDecidesWhereverItIsListed) {
    EXPECT_TRUE(OverlapPolygons({Rectangle(0, 0, 0.1f, 0.1f), Rectangle(0, 0, 5, 5)}));
    EXPECT_TRUE(OverlapPolygons({Rectangle(0, 0, 5, 5), Rectangle(0, 0, 0.1f, 0.1f)}));
    // The areas are 0.01 and 0.02. Added up they would reach 0.03 and count, so the expected false
    // shows that polygons are judged singly and never summed.
    EXPECT_FALSE(OverlapPolygons({Rectangle(0, 0, 0.1f, 0.1f), Rectangle(3, 3, 0.1f, 0.2f)}));
}

TEST(DecidingArea, DegeneratePolygonsNeverDecide) {
    const Polygon line{{0, 0}, {4, 0}, {8, 0}};
    EXPECT_FLOAT_EQ(DecidingArea({}), 0.0f);
    EXPECT_FLOAT_EQ(DecidingArea({{{1, 1}}, {{0, 0}, {5, 5}}, line}), 0.0f);
    EXPECT_FLOAT_EQ(DecidingArea({{{1, 1}}, Rectangle(0, 0, 2, 1.5f)}), 3.0f);
    // The line has three points but no area, so a check on the point count alone would not rule it
    // out. The square gives 0.5 × 0.5 = 0.25.
    EXPECT_FLOAT_EQ(DecidingArea({line, Rectangle(0, 0, 0.5f, 0.5f), {{1, 1}, {2, 2}}}), 0.25f);
}

// The fault behind pieces on their place that were not counted: the first polygon of a real
// intersection is a single point.
TEST(DecidingArea, AClipResultWhoseFirstPolygonIsAPointIsMeasuredByItsLargePart) {
    const PolygonList inside = PolygonClipper::Polygons(
        {FigureWithArmIntoTheSquare(), TwoByTwoSquare()}, ClipperLib::ctIntersection);
    ASSERT_EQ(inside.size(), 2U);
    ASSERT_EQ(inside.front().size(), 1U) << "the fixture no longer shows the fault";
    // The figure covers the 2 wide square up to 1.7, hence 2 × 1.7 = 3.4.
    EXPECT_NEAR(DecidingArea(inside), 3.4f, 0.01f);
    EXPECT_TRUE(OverlapPolygons(inside));
}

TEST(OverlapPolygons, PiecesSharingAnEdgeDoNotOverlap) {
    const PolygonList touching = PolygonClipper::Polygons(
        {Rectangle(0, 0, 2, 2), Rectangle(2, 0, 2, 2)}, ClipperLib::ctIntersection);
    EXPECT_FALSE(OverlapPolygons(touching));
    const PolygonList overlapping = PolygonClipper::Polygons(
        {Rectangle(0, 0, 2, 2), Rectangle(1.8f, 0, 2, 2)}, ClipperLib::ctIntersection);
    EXPECT_TRUE(OverlapPolygons(overlapping));
}

}  // namespace
