/*
 * Checks the geometry behind the silhouette without a world: snapping outline points to piece
 * vertices, choosing the board's scale, and fusing touching pieces into one outline. The inputs
 * are plain points and sizes, so each expected value can be worked out by hand.
 */
#include "puzzle/generation/silhouette.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/geometry/polygon_area.h"
#include "puzzle/geometry/polygon_clipper.h"
#include "tests/puzzle/generation/classic_square.h"

using Geometry::Vector2;

namespace {

struct SnapCase {
    const char* what;
    Vector2 nearestVertex;
    Vector2 expected;
};

class SnapAfterPrevious : public ::testing::TestWithParam<SnapCase> {};

// Each axis is decided alone, against the snapped previous point. For (105, 98.5) after (100, 98),
// x differs by exactly 5 and stays, while y differs by 0.5 and becomes 98. Measured from the
// unsnapped 100.2, x would be only 4.8 away and would join.
TEST_P(SnapAfterPrevious, TakesThePreviousCoordinatesStrictlyWithinFive) {
    const SnapCase& snap = GetParam();
    const std::vector<Vector2> vertices{{100, 98}, snap.nearestVertex};
    const std::vector<Vector2> points{{100.2f, 97.9f}, snap.nearestVertex + Vector2{0.3f, -0.2f}};
    const std::vector<Vector2> snapped = SnapSilhouettePoints(points, vertices);
    ASSERT_EQ(snapped.size(), 2U);
    EXPECT_EQ(snapped[0], (Vector2{100, 98}));
    EXPECT_EQ(snapped[1], snap.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SnapAfterPrevious,
    ::testing::Values(SnapCase{"y exactly 5 away stays", {100.5f, 103}, {100, 103}},
                      SnapCase{
                          "both within 5 join the previous point", {100.5f, 102.5f}, {100, 98}},
                      SnapCase{"x exactly 5 away stays", {105, 98.5f}, {105, 98}},
                      SnapCase{"far in both stays", {140, 60}, {140, 60}}));

// Both vertices are 10 away from the first point, so list order decides; the second point is 1990
// from its nearest vertex and falls back to the origin.
TEST(SnapSilhouettePoints, TakesTheFirstOfEquallyNearVerticesAndTheOriginBeyondReach) {
    const std::vector<Vector2> vertices{{10, 0}, {-10, 0}};
    EXPECT_EQ(SnapSilhouettePoints(std::vector<Vector2>{{0, 0}}, vertices)[0], (Vector2{10, 0}));
    EXPECT_EQ(SnapSilhouettePoints(std::vector<Vector2>{{2000, 0}}, vertices)[0], (Vector2{0, 0}));
}

struct FitCase {
    Vector2 localSize;
    std::optional<float> scale;
};

class BoardFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(BoardFit, FitsTheLongerSideIntoTheRectangleAtMostAt07) {
    EXPECT_EQ(BoardFitScale({800, 800}, GetParam().localSize), GetParam().scale);
}

// 800 / 2000 gives 0.4 whichever side is longer; 800 / 500 would be 1.6 and is capped. An empty
// size has no scale, which avoids dividing by zero.
INSTANTIATE_TEST_SUITE_P(Cases, BoardFit,
                         ::testing::Values(FitCase{{2000, 1000}, 0.4f}, FitCase{{1000, 2000}, 0.4f},
                                           FitCase{{500, 400}, 0.7f},
                                           FitCase{{0, 0}, std::nullopt}));

TEST(ClassicSquareUnion, IsOneOutlineOfTheSquaresAreaGrownByTheOffset) {
    const PolygonList fused =
        PolygonClipper::Polygons(PuzzleTest::ClassicSquare(), ClipperLib::ctUnion);
    ASSERT_EQ(fused.size(), 1U);
    const float side = PuzzleTest::kClassicSquareSide;
    // The offset pushes out both sides, so 5.2 becomes 5.22 and the area must lie between 27.04
    // and about 27.25.
    const float grown = side + 2 * 0.01f;
    const float area = Geometry::Area(fused[0]);
    EXPECT_GE(area, side * side);
    EXPECT_LE(area, grown * grown + 0.001f);
}

}  // namespace
