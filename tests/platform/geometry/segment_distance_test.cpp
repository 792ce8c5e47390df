/*
 * Checks the shortest distance between two segments together with the point on each where it is
 * reached. The table covers inputs with a single closest pair, so both points can be compared
 * directly. Overlapping or facing parallel segments have many equally close pairs, so they get
 * tests of their own that check only what holds for each such pair.
 */
#include "platform/geometry/segment_distance.h"

#include <gtest/gtest.h>

#include "tests/platform/geometry/case_name.h"
#include "tests/platform/geometry/vector2_printer.h"

namespace Geometry {
namespace {

// onFirst and onSecond must be the one closest pair; a case with several would tie the test to an
// arbitrary choice.
struct DistanceCase {
    const char* name;
    Segment first;
    Segment second;
    float distance;
    Vector2 onFirst;
    Vector2 onSecond;
};

class SegmentDistanceTest : public testing::TestWithParam<DistanceCase> {};

TEST_P(SegmentDistanceTest, DistanceAndClosestPoints) {
    const DistanceCase& c = GetParam();
    const SegmentDistance result = DistanceBetweenSegments(c.first, c.second);
    EXPECT_NEAR(result.distance, c.distance, 1e-6f);
    EXPECT_NEAR(result.closestOnFirst.x, c.onFirst.x, 1e-6f);
    EXPECT_NEAR(result.closestOnFirst.y, c.onFirst.y, 1e-6f);
    EXPECT_NEAR(result.closestOnSecond.x, c.onSecond.x, 1e-6f);
    EXPECT_NEAR(result.closestOnSecond.y, c.onSecond.y, 1e-6f);
}

// Expected distances follow from the listed points: EndToEnd goes from (1, 0) to (4, 4), sides 3
// and 4, hence 5; BeyondTheEnds from (1, 1) to (3, 0), the root of 5. Equal ends make a segment a
// point, which must not upset the calculation.
INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentDistanceTest,
    testing::Values(
        DistanceCase{"Crossing", {{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}, 0, {1, 1}, {1, 1}},
        DistanceCase{"EndFacingInterior", {{1, 1}, {1, 3}}, {{0, 0}, {2, 0}}, 1, {1, 1}, {1, 0}},
        DistanceCase{"InteriorFacingEnd", {{0, 0}, {2, 0}}, {{1, 3}, {1, 1}}, 1, {1, 0}, {1, 1}},
        DistanceCase{"EndToEnd", {{0, 0}, {1, 0}}, {{4, 4}, {5, 5}}, 5, {1, 0}, {4, 4}},
        DistanceCase{
            "BeyondTheEnds", {{0, 0}, {1, 1}}, {{3, 0}, {4, -1}}, 2.2360680f, {1, 1}, {3, 0}},
        DistanceCase{
            "ParallelOffset", {{0, 0}, {4, 0}}, {{5, 1}, {6, 1}}, 1.4142135f, {4, 0}, {5, 1}},
        DistanceCase{"PointAndSegment", {{1, 2}, {1, 2}}, {{0, 0}, {3, 0}}, 2, {1, 2}, {1, 0}},
        DistanceCase{"SegmentAndPoint", {{0, 0}, {3, 0}}, {{-1, 0}, {-1, 0}}, 1, {0, 0}, {-1, 0}},
        DistanceCase{"TwoPoints", {{0, 0}, {0, 0}}, {{3, 4}, {3, 4}}, 5, {0, 0}, {3, 4}}),
    CaseName{});

TEST(SegmentDistance, OverlappingParallelSegmentsAreAtZeroWithMatchingPoints) {
    const SegmentDistance result = DistanceBetweenSegments({{0, 0}, {4, 0}}, {{1, 0}, {6, 0}});
    EXPECT_EQ(result.distance, 0.0f);
    EXPECT_EQ(result.closestOnFirst, result.closestOnSecond);
    // The segments share x from 1 to 4, and each point of that stretch is a correct answer.
    EXPECT_GE(result.closestOnFirst.x, 1.0f);
    EXPECT_LE(result.closestOnFirst.x, 4.0f);
}

TEST(SegmentDistance, ParallelEdgesASmallGapApart) {
    // The situation the piece nudge looks for: two parallel edges 0.1 apart.
    const SegmentDistance result =
        DistanceBetweenSegments({{0, 0.1f}, {2, 0.1f}}, {{2.5f, 0}, {0.5f, 0}});
    EXPECT_NEAR(result.distance, 0.1f, 1e-6f);
    // The difference is signed: the first segment lies above, so its point must have the larger y.
    EXPECT_NEAR(result.closestOnFirst.y - result.closestOnSecond.y, 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(result.closestOnFirst.x, result.closestOnSecond.x);
}

}  // namespace
}  // namespace Geometry
