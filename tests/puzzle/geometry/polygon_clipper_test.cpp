/*
 * Checks the two jobs of PolygonClipper: joining or intersecting outlines with Clipper, and
 * thinning out points that lie close together. Results of Polygons are compared by bounds, count
 * or area, because the clipper grows its outlines a little: 0.01 a side for a union and 0.0005 for
 * an intersection. RemoveClosePointsInPolygons is tested directly on small tables of points, then
 * on a large polygon against a time limit.
 */
#include "puzzle/geometry/polygon_clipper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <limits>

#include "platform/geometry/polygon_area.h"
#include "tests/puzzle/geometry/polygon_fixtures.h"

using ClipperLib::ctIntersection;
using ClipperLib::ctUnion;
using Geometry::Vector2;

namespace {

struct Bounds {
    float left;
    float bottom;
    float right;
    float top;
};

// Starts from the first point, so the polygon must hold at least one.
Bounds BoundsOf(const Polygon& polygon) {
    Bounds bounds{polygon[0].x, polygon[0].y, polygon[0].x, polygon[0].y};
    for (const Vector2 p : polygon) {
        bounds = {std::min(bounds.left, p.x), std::min(bounds.bottom, p.y),
                  std::max(bounds.right, p.x), std::max(bounds.top, p.y)};
    }
    return bounds;
}

// Compares extents only, so neither the starting corner nor the number of points matters. The
// tolerance of 0.0002 stays below the smallest growth tested, 0.0005, so a result that was not
// grown still fails.
void ExpectBounds(const Polygon& polygon, Bounds expected) {
    const Bounds actual = BoundsOf(polygon);
    // Clipper's integer grid and the floor of the conversion move edges by up to 2 units.
    constexpr float kGrid = 0.0002f;
    EXPECT_NEAR(actual.left, expected.left, kGrid);
    EXPECT_NEAR(actual.bottom, expected.bottom, kGrid);
    EXPECT_NEAR(actual.right, expected.right, kGrid);
    EXPECT_NEAR(actual.top, expected.top, kGrid);
}

TEST(PolygonClipperUnion, GrowsTheOutlineByOneHundredth) {
    const PolygonList result = PolygonClipper::Polygons({UnitSquareAt(0, 0)}, ctUnion);
    ASSERT_EQ(result.size(), 1u);
    ExpectBounds(result[0], {-0.01f, -0.01f, 1.01f, 1.01f});
    // The bounds would be the same for either winding; the sign of the area pins it.
    EXPECT_GT(Geometry::SignedArea(result[0]), 0.0f);
}

TEST(PolygonClipperUnion, BridgesGapsNarrowerThanTheGrowth) {
    // The gap is 0.005 wide, and the two facing edges together move 0.02 towards each other, so
    // the squares merge. The right edge ends at 1.005 + 1 + 0.01 = 2.015.
    const PolygonList result =
        PolygonClipper::Polygons({UnitSquareAt(0, 0), UnitSquareAt(1.005f, 0)}, ctUnion);
    ASSERT_EQ(result.size(), 1u);
    ExpectBounds(result[0], {-0.01f, -0.01f, 2.015f, 1.01f});
}

TEST(PolygonClipperUnion, KeepsWiderGapsApart) {
    // A gap of 0.05 shrinks by 0.02 and leaves 0.03 between the outlines.
    const PolygonList result =
        PolygonClipper::Polygons({UnitSquareAt(0, 0), UnitSquareAt(1.05f, 0)}, ctUnion);
    EXPECT_EQ(result.size(), 2u);
}

TEST(PolygonClipperUnion, MergesOverlappingOutlines) {
    // The first and third squares share only the corner (1, 1); the middle one overlaps both and
    // the result spans 0 to 2 before the growth.
    const PolygonList result = PolygonClipper::Polygons(
        {UnitSquareAt(0, 0), UnitSquareAt(0.5f, 0.5f), UnitSquareAt(1, 1)}, ctUnion);
    ASSERT_EQ(result.size(), 1u);
    ExpectBounds(result[0], {-0.01f, -0.01f, 2.01f, 2.01f});
}

TEST(PolygonClipperUnion, ClockwiseOutlinesEncloseNothing) {
    Polygon clockwise = UnitSquareAt(0, 0);
    // UnitSquareAt lists its corners counter-clockwise, so reversing them gives the same square
    // with the opposite winding. Callers must therefore pass counter-clockwise outlines to a
    // union.
    std::reverse(clockwise.begin(), clockwise.end());
    EXPECT_TRUE(PolygonClipper::Polygons({clockwise}, ctUnion).empty());
}

TEST(PolygonClipperIntersection, IsTheOverlapGrownSlightly) {
    const PolygonList result =
        PolygonClipper::Polygons({Rectangle(0, 0, 2, 2), Rectangle(1, 1, 2, 2)}, ctIntersection);
    ASSERT_EQ(result.size(), 1u);
    // The shared square runs from 1 to 2 and grows by 0.0005 on each side, a twentieth of what a
    // union adds.
    ExpectBounds(result[0], {0.9995f, 0.9995f, 2.0005f, 2.0005f});
}

TEST(PolygonClipperIntersection, DisjointOutlinesGiveNothing) {
    EXPECT_TRUE(
        PolygonClipper::Polygons({UnitSquareAt(0, 0), UnitSquareAt(3, 0)}, ctIntersection).empty());
}

TEST(PolygonClipperIntersection, OnlyTheSecondPolygonClips) {
    // The third polygon is another subject: the result is (first or third) and second.
    const PolygonList result = PolygonClipper::Polygons(
        {UnitSquareAt(0, 0), Rectangle(0.5f, 0, 5, 1), UnitSquareAt(4, 0)}, ctIntersection);
    ASSERT_EQ(result.size(), 2u);
    float area = 0.0f;
    for (const Polygon& polygon : result) {
        area += Geometry::Area(polygon);
    }
    // The second polygon spans x from 0.5 to 5.5. It keeps half of the first square and the whole
    // of the third, 0.5 + 1.0 = 1.5. If the third square clipped as well, nothing would be left.
    EXPECT_NEAR(area, 1.5f, 0.01f);
}

TEST(PolygonClipper, CoordinatesClipperCannotHoldGiveNothing) {
    Polygon huge = UnitSquareAt(0, 0);
    huge[2] = {std::numeric_limits<float>::infinity(), 1.0f};
    EXPECT_TRUE(PolygonClipper::Polygons({huge, UnitSquareAt(0, 0)}, ctIntersection).empty());
    // This width is finite but still too large: at 10,000 grid units to 1.0 it becomes 1e20,
    // beyond a 64-bit integer.
    EXPECT_TRUE(
        PolygonClipper::Polygons({UnitSquareAt(0, 0), Rectangle(0, 0, 1e16f, 1)}, ctUnion).empty());
}

// The name becomes the suffix of the test's name, so it must be unique within the table and hold
// only letters, digits and underscores.
struct CleanUpCase {
    const char* name;
    Polygon input;
    Polygon expected;
};

class RemoveClosePointsTest : public testing::TestWithParam<CleanUpCase> {};

TEST_P(RemoveClosePointsTest, KeepsTheLaterOfClosePoints) {
    const PolygonList result = PolygonClipper::RemoveClosePointsInPolygons({GetParam().input});
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0], GetParam().expected);
}

// A point goes when a later one lies less than 0.1 away on both axes, unless the two count as
// equal. In the chain 0, 0.08, 0.16 the first goes because of the second, although the second goes
// too and the first is not close to the third. Points equal to a dropped one go with it, as the
// minus zero case shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveClosePointsTest,
    testing::Values(
        CleanUpCase{"FarApartPointsStay", {{0, 0}, {1, 0}, {1, 1}}, {{0, 0}, {1, 0}, {1, 1}}},
        CleanUpCase{"FirstOfTwoClosePointsGoes",
                    {{0, 0}, {1, 0}, {1.05f, 0}, {1, 1}},
                    {{0, 0}, {1.05f, 0}, {1, 1}}},
        CleanUpCase{"OrderDecidesWhichGoes",
                    {{1.05f, 0}, {0, 0}, {1, 0}, {1, 1}},
                    {{0, 0}, {1, 0}, {1, 1}}},
        CleanUpCase{"AllCloseLeavesTheLast",
                    {{0, 0}, {0.02f, 0.01f}, {0.05f, 0.05f}, {0.01f, 0.08f}},
                    {{0.01f, 0.08f}}},
        CleanUpCase{
            "ChainOfNeighboursLeavesTheLast", {{0, 0}, {0.08f, 0}, {0.16f, 0}}, {{0.16f, 0}}},
        CleanUpCase{"BothAxesMustBeClose",
                    {{0, 0}, {0.3f, 0.05f}, {0, 1}},
                    {{0, 0}, {0.3f, 0.05f}, {0, 1}}},
        CleanUpCase{"OneTenthApartIsNotClose",
                    {{0, 0}, {0.1f, 0.05f}, {0, 1}},
                    {{0, 0}, {0.1f, 0.05f}, {0, 1}}},
        CleanUpCase{"EqualPointsAreNoPartners",
                    {{0, 0}, {0.000005f, 0}, {1, 1}},
                    {{0, 0}, {0.000005f, 0}, {1, 1}}},
        // Close points found on either side of a cell border, of zero, and of minus zero.
        CleanUpCase{
            "AcrossATenthsBorder", {{0.39f, 2}, {0.41f, 2.09f}, {5, 5}}, {{0.41f, 2.09f}, {5, 5}}},
        CleanUpCase{
            "AcrossZero", {{0.04f, -0.03f}, {-0.05f, 0.02f}, {3, 3}}, {{-0.05f, 0.02f}, {3, 3}}},
        // The third point equals the marked first, so it is no partner of the second.
        CleanUpCase{
            "MinusZeroIsZero", {{0, 0}, {0.05f, 0}, {-0.0f, 0}, {2, 0}}, {{0.05f, 0}, {2, 0}}}),
    [](const testing::TestParamInfo<CleanUpCase>& param) { return param.param.name; });

// The clean-up compares each point only with those near it: a polygon of 20,000 points,
// a hundredth apart, is cleaned up at once (it took minutes when every point met every other).
TEST(RemoveClosePoints, ManyPointsAreCleanedUpQuickly) {
    Polygon dense;
    // The points run from 0 to 199.99 on one line. Each but the last has its successor 0.01 away,
    // so a single point remains.
    for (int i = 0; i < 20000; ++i) dense.push_back({static_cast<float>(i) * 0.01f, 0.0f});
    const auto start = std::chrono::steady_clock::now();
    const PolygonList result = PolygonClipper::RemoveClosePointsInPolygons({dense});
    // The limit is far above what a fast clean-up needs, so a slow machine does not fail the test,
    // while a comparison of every pair may.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    ASSERT_EQ(result.size(), 1U);
    EXPECT_EQ(result[0], Polygon{dense.back()}) << "each point has a later partner";
}

TEST(RemoveClosePoints, DropsEmptyPolygonsAndKeepsTheOrder) {
    // The empty polygon vanishes, but one thinned down to a single point stays in the list. Users
    // of the result must therefore expect polygons without area, as DecidingArea does.
    const PolygonList result = PolygonClipper::RemoveClosePointsInPolygons(
        {UnitSquareAt(5, 5), {}, {{0, 0}, {0.05f, 0}}, UnitSquareAt(1, 1)});
    const PolygonList expected{UnitSquareAt(5, 5), {{0.05f, 0}}, UnitSquareAt(1, 1)};
    EXPECT_EQ(result, expected);
}

}  // namespace
