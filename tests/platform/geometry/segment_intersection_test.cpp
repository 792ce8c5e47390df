/*
 * Tests where two segments meet, and where a segment meets a convex polygon, as an empty result, a
 * point or a shared stretch. Both tables feed ExpectResult, which picks the matcher for the
 * expected kind. Segment pairs run in both argument orders and polygon cases in both windings,
 * because neither may change the answer. Several cases add small offsets, so that noise still
 * counts as contact while a real gap does not.
 */
#include "platform/geometry/segment_intersection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/geometry/tolerance.h"
#include "tests/platform/geometry/intersection_matchers.h"

namespace Geometry {
namespace {

constexpr float kExact = 1e-5f;
// Where shapes only touch, the point found may lie anywhere within the tolerance.
constexpr float kTouch = 2 * kIntersectionTolerance;

// An Empty case leaves both points out and a Point case leaves out `b`; ExpectResult doesn't read
// the ones left out.
struct SegmentsCase {
    const char* name;
    Segment first;
    Segment second;
    IntersectionType type;
    Vector2 a{};  // the point, or one end of the shared segment
    Vector2 b{};  // the other end of the shared segment
};

// Routes a result to the check for `type`. The empty kind has no matcher of its own, so its count
// and its zeroed slots are checked here.
void ExpectResult(const IntersectionResult& result, IntersectionType type, Vector2 a, Vector2 b,
                  float tolerance = kExact) {
    switch (type) {
        case IntersectionType::Empty:
            EXPECT_EQ(result.type, IntersectionType::Empty);
            EXPECT_EQ(result.pointCount, 0u);
            ExpectUnusedSlotsAtOrigin(result);
            break;
        case IntersectionType::Point:
            ExpectPoint(result, a, tolerance);
            break;
        case IntersectionType::Segment:
            ExpectSegment(result, a, b, tolerance);
            break;
        case IntersectionType::Polygon:
            // Guards the tables: a case that lists this kind fails instead of passing unchecked.
            FAIL() << "segments cannot meet in a polygon";
    }
}

class SegmentsTest : public testing::TestWithParam<SegmentsCase> {};

// Swapping the arguments must not matter. ExpectSegment accepts the ends in either order, so the
// direction of the reported stretch is free to differ between the two calls.
TEST_P(SegmentsTest, BothOrders) {
    const SegmentsCase& c = GetParam();
    ExpectResult(IntersectSegments(c.first, c.second), c.type, c.a, c.b);
    ExpectResult(IntersectSegments(c.second, c.first), c.type, c.a, c.b);
}

// Short names for the tables. The third is called Shared because Segment already names the operand
// type here.
constexpr auto Empty = IntersectionType::Empty;
constexpr auto Point = IntersectionType::Point;
constexpr auto Shared = IntersectionType::Segment;

// NoisyTouch and GapBeyondTolerance bracket the tolerance: an end 0.00002 above the other segment
// must still touch it, one 0.001 above must not. NoisyTouch expects y = 0.00001, halfway across
// its gap, so with kExact a point on either segment is accepted. CollinearEndToEnd yields a Point,
// as the common stretch has shrunk to nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentsTest,
    testing::Values(
        SegmentsCase{"Crossing", {{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}, Point, {1, 1}},
        SegmentsCase{"EndOnInterior", {{1, 0}, {1, 5}}, {{0, 0}, {3, 0}}, Point, {1, 0}},
        SegmentsCase{"SharedEnd", {{0, 0}, {1, 1}}, {{1, 1}, {2, 0}}, Point, {1, 1}},
        SegmentsCase{"Apart", {{0, 0}, {1, 1}}, {{3, 0}, {2, 1}}, Empty},
        SegmentsCase{"LinesCrossBeyondTheEnds", {{0, 0}, {1, 0}}, {{2, -1}, {2, 1}}, Empty},
        SegmentsCase{"ParallelApart", {{0, 0}, {4, 0}}, {{0, 1}, {4, 1}}, Empty},
        SegmentsCase{
            "CollinearOverlap", {{0, 0}, {4, 0}}, {{3, 0}, {6, 0}}, Shared, {3, 0}, {4, 0}},
        SegmentsCase{
            "CollinearOpposite", {{0, 0}, {4, 4}}, {{5, 5}, {1, 1}}, Shared, {1, 1}, {4, 4}},
        SegmentsCase{
            "CollinearContained", {{0, 0}, {0, 9}}, {{0, 2}, {0, 3}}, Shared, {0, 2}, {0, 3}},
        SegmentsCase{"CollinearEndToEnd", {{0, 0}, {2, 0}}, {{2, 0}, {5, 0}}, Point, {2, 0}},
        SegmentsCase{"CollinearApart", {{0, 0}, {2, 0}}, {{3, 0}, {5, 0}}, Empty},
        SegmentsCase{"Identical", {{1, 2}, {3, 4}}, {{1, 2}, {3, 4}}, Shared, {1, 2}, {3, 4}},
        SegmentsCase{"PointOnSegment", {{1, 0}, {1, 0}}, {{0, 0}, {2, 0}}, Point, {1, 0}},
        SegmentsCase{"PointOffSegment", {{1, 1}, {1, 1}}, {{0, 0}, {2, 0}}, Empty},
        SegmentsCase{"SamePoints", {{1, 1}, {1, 1}}, {{1, 1}, {1, 1}}, Point, {1, 1}},
        // Rounding noise of transformed coordinates must not split a shared edge or a touch.
        SegmentsCase{"NoisyCollinear",
                     {{0, 0}, {4, 0}},
                     {{1, 0.000004f}, {3, -0.000003f}},
                     Shared,
                     {1, 0},
                     {3, 0}},
        SegmentsCase{"NoisyTouch", {{1, 0.00002f}, {1, 5}}, {{0, 0}, {3, 0}}, Point, {1, 0.00001f}},
        SegmentsCase{"GapBeyondTolerance", {{1, 0.001f}, {1, 5}}, {{0, 0}, {3, 0}}, Empty}),
    CaseName{});

TEST(SegmentIntersection, SharedStretchOfEdgesTurnedByFortyFiveDegrees) {
    // Edges of two pieces after rotation: same line, coordinates rounded to single precision.
    const float s = std::sqrt(0.5f);
    // With s the root of one half, (3s, 3s) lies 3 from the origin. The segments cover 0 to 3 and
    // 2 to 5 along the same diagonal, so they share 2 to 3.
    const Segment first{{0, 0}, {3 * s, 3 * s}};
    const Segment second{{2 * s, 2 * s}, {5 * s, 5 * s}};
    ExpectSegment(IntersectSegments(first, second), {2 * s, 2 * s}, {3 * s, 3 * s}, kExact);
}

// A square of side 2, lower left corner at the origin.
const std::vector<Vector2> kSquare{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
// The same corners walked the other way round, so results for the two squares must match.
const std::vector<Vector2> kClockwiseSquare{{0, 0}, {0, 2}, {2, 2}, {2, 0}};

// Holds no polygon, because each case runs against the same square in both windings.
struct SegmentPolygonCase {
    const char* name;
    Segment segment;
    IntersectionType type;
    Vector2 a{};
    Vector2 b{};
};

class SegmentConvexPolygonTest : public testing::TestWithParam<SegmentPolygonCase> {};

// Code that takes the inside to be on one fixed side of the edges would pass for one square and
// fail for the other. The wider kTouch is used for the whole table, since some cases only graze
// the outline.
TEST_P(SegmentConvexPolygonTest, EitherWinding) {
    const SegmentPolygonCase& c = GetParam();
    ExpectResult(IntersectSegmentConvexPolygon(c.segment, kSquare), c.type, c.a, c.b, kTouch);
    ExpectResult(IntersectSegmentConvexPolygon(c.segment, kClockwiseSquare), c.type, c.a, c.b,
                 kTouch);
}

// TangentAtACorner runs along x + y = 4 and meets the square only at (2, 2). PassesACornerBy runs
// along x + y = 4.01, about 0.007 from that corner, and must come out empty. EndsInside is cut on
// one side only: its start (1, 1) is kept and its far end is moved to the edge at (1, 2).
INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentConvexPolygonTest,
    testing::Values(SegmentPolygonCase{"CrossesThrough", {{-1, 1}, {3, 1}}, Shared, {0, 1}, {2, 1}},
                    SegmentPolygonCase{"Diagonal", {{-1, -1}, {3, 3}}, Shared, {0, 0}, {2, 2}},
                    SegmentPolygonCase{"EndsInside", {{1, 1}, {1, 5}}, Shared, {1, 1}, {1, 2}},
                    SegmentPolygonCase{
                        "Inside", {{0.5f, 0.5f}, {1.5f, 1}}, Shared, {0.5f, 0.5f}, {1.5f, 1}},
                    SegmentPolygonCase{"AlongAnEdge", {{-1, 0}, {1, 0}}, Shared, {0, 0}, {1, 0}},
                    SegmentPolygonCase{"CoversAnEdge", {{2, -3}, {2, 3}}, Shared, {2, 0}, {2, 2}},
                    SegmentPolygonCase{"NoisyAlongAnEdge",
                                       {{0.5f, 2.000005f}, {1.5f, 2.000005f}},
                                       Shared,
                                       {0.5f, 2},
                                       {1.5f, 2}},
                    SegmentPolygonCase{"TouchesACorner", {{2, 2}, {4, 2.5f}}, Point, {2, 2}},
                    SegmentPolygonCase{"TangentAtACorner", {{1, 3}, {3, 1}}, Point, {2, 2}},
                    SegmentPolygonCase{"EndOnAnEdge", {{1, 2}, {1, 4}}, Point, {1, 2}},
                    SegmentPolygonCase{"Outside", {{3, 0}, {3, 2}}, Empty},
                    SegmentPolygonCase{"PassesACornerBy", {{1, 3.01f}, {3.01f, 1}}, Empty},
                    SegmentPolygonCase{"PointInside", {{1, 1}, {1, 1}}, Point, {1, 1}},
                    SegmentPolygonCase{"PointOutside", {{3, 3}, {3, 3}}, Empty}),
    CaseName{});

// Slanted sides, unlike the square's. At y = 0.5 the left side is at x = 0.5 and the right one at
// x = 2.5. The second segment is a diagonal from corner to corner, so it is returned whole.
TEST(SegmentConvexPolygon, Parallelogram) {
    const std::vector<Vector2> parallelogram{{0, 0}, {2, 0}, {3, 1}, {1, 1}};
    ExpectSegment(IntersectSegmentConvexPolygon({{0, 0.5f}, {4, 0.5f}}, parallelogram),
                  {0.5f, 0.5f}, {2.5f, 0.5f}, kExact);
    ExpectSegment(IntersectSegmentConvexPolygon({{1, 1}, {2, 0}}, parallelogram), {1, 1}, {2, 0},
                  kExact);
}

// The flat polygon must act as the segment from (0, 0) to (4, 0). The crossing at x = 2 lies past
// its first edge, which ends at x = 1, so looking at that edge alone would miss it. A single
// vertex acts as a point, and no vertices give an empty result.
TEST(SegmentConvexPolygon, PolygonWithoutAreaActsAsItsLongestStretch) {
    const std::vector<Vector2> flat{{0, 0}, {1, 0}, {4, 0}};
    ExpectPoint(IntersectSegmentConvexPolygon({{2, -1}, {2, 1}}, flat), {2, 0}, kExact);
    ExpectSegment(IntersectSegmentConvexPolygon({{3, 0}, {6, 0}}, flat), {3, 0}, {4, 0}, kExact);
    ExpectPoint(IntersectSegmentConvexPolygon({{0, 0}, {2, 2}}, std::vector<Vector2>{{1, 1}}),
                {1, 1}, kExact);
    ExpectResult(IntersectSegmentConvexPolygon({{0, 0}, {2, 2}}, std::vector<Vector2>{}), Empty, {},
                 {});
}

}  // namespace
}  // namespace Geometry
