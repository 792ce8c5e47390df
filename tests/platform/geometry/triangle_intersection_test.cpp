/*
 * Tests the overlap of two triangles, from a full polygon down to a shared edge, a single point or
 * nothing. Nearly all tests loop over AllArrangements, so a result that depends on winding or
 * argument order fails. Overlaps with area go through ExpectPolygon, which also demands
 * counter-clockwise output whatever the input winding. Mere contacts sit in a table, along with
 * flat triangles and offsets on both sides of the tolerance.
 */
#include "platform/geometry/triangle_intersection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/geometry/polygon_area.h"
#include "platform/geometry/tolerance.h"
#include "tests/platform/geometry/intersection_matchers.h"

namespace Geometry {
namespace {

constexpr float kExact = 1e-5f;
// Looser than kExact, for contacts at a point, where the reported position may lie off either
// outline by the tolerance.
constexpr float kTouch = 2 * kIntersectionTolerance;

// Works on its own copy, so the caller's triangle keeps its winding.
Triangle Reversed(Triangle triangle) {
    std::reverse(triangle.begin(), triangle.end());
    return triangle;
}

// Every winding of both triangles and both orders of the arguments must agree.
std::vector<IntersectionResult> AllArrangements(const Triangle& a, const Triangle& b) {
    // The original pair, the swapped pair, then each triangle reversed on its own, which gives the
    // two inputs opposite windings.
    return {IntersectTriangles(a, b), IntersectTriangles(b, a), IntersectTriangles(Reversed(a), b),
            IntersectTriangles(a, Reversed(b))};
}

// Triangle a ends at the line x + y = 4 and b starts at x = 1 and y = 1. Putting 1 into the line
// gives the corners (3, 1) and (1, 3).
TEST(TriangleIntersection, PartialOverlapIsTheCommonTriangle) {
    const Triangle a{{{0, 0}, {4, 0}, {0, 4}}};
    const Triangle b{{{1, 1}, {5, 1}, {1, 5}}};
    for (const IntersectionResult& result : AllArrangements(a, b)) {
        ExpectPolygon(result, {{1, 1}, {3, 1}, {1, 3}}, kExact);
    }
}

// Each of the six edges contributes one side, the most that two triangles can give. Triangle a has
// area 18, and b cuts a small triangle of area 2 off each of its corners, which leaves 18 - 3 * 2
// = 12.
TEST(TriangleIntersection, OppositeTrianglesOverlapInAHexagonFillingEverySlot) {
    const Triangle a{{{0, 0}, {6, 0}, {3, 6}}};
    const Triangle b{{{0, 4}, {3, -2}, {6, 4}}};
    for (const IntersectionResult& result : AllArrangements(a, b)) {
        ExpectPolygon(result, {{2, 0}, {4, 0}, {5, 2}, {4, 4}, {2, 4}, {1, 2}}, kExact);
        EXPECT_FLOAT_EQ(Area(result.Points()), 12.0f);
    }
}

TEST(TriangleIntersection, ContainedTriangleIsTheOverlap) {
    const Triangle outer{{{0, 0}, {10, 0}, {0, 10}}};
    const Triangle inner{{{1, 1}, {3, 1}, {1, 2}}};
    for (const IntersectionResult& result : AllArrangements(outer, inner)) {
        ExpectPolygon(result, {{1, 1}, {3, 1}, {1, 2}}, kExact);
    }
}

// Each edge coincides with one of the other triangle, so the same corner can be found more than
// once. The count check in ExpectPolygon demands exactly three. The area is 2.6 * 1.3 / 2 = 1.69.
TEST(TriangleIntersection, IdenticalTrianglesOverlapEntirely) {
    const Triangle a{{{0, 0}, {2.6f, 0}, {0, 1.3f}}};
    for (const IntersectionResult& result : AllArrangements(a, a)) {
        ExpectPolygon(result, {{0, 0}, {2.6f, 0}, {0, 1.3f}}, kExact);
        EXPECT_NEAR(Area(result.Points()), 1.69f, 1e-5f);
    }
}

// Two inner edges lie on outer ones, which alone would look like a shared edge. The common area
// has to win, so the kind must be Polygon and not Segment.
TEST(TriangleIntersection, InnerTriangleTouchingTheOutlineIsStillAnOverlap) {
    const Triangle outer{{{0, 0}, {4, 0}, {0, 4}}};
    const Triangle inner{{{0, 0}, {2, 0}, {0, 2}}};
    for (const IntersectionResult& result : AllArrangements(outer, inner)) {
        ExpectPolygon(result, {{0, 0}, {2, 0}, {0, 2}}, kExact);
    }
}

// `p` is the touching point or one end of the shared stretch, and `q` its other end. Fields a case
// leaves out stay at the origin and go unread.
struct TouchCase {
    const char* name;
    Triangle a;
    Triangle b;
    IntersectionType type;
    Vector2 p{};
    Vector2 q{};
};

class TriangleTouchTest : public testing::TestWithParam<TouchCase> {};

// The helpers' ASSERTs return only from the helper, so one bad arrangement doesn't keep the others
// from being checked.
TEST_P(TriangleTouchTest, AllArrangementsAgree) {
    const TouchCase& c = GetParam();
    for (const IntersectionResult& result : AllArrangements(c.a, c.b)) {
        switch (c.type) {
            case IntersectionType::Empty:
                EXPECT_EQ(result.type, IntersectionType::Empty);
                ExpectUnusedSlotsAtOrigin(result);
                break;
            case IntersectionType::Point:
                ExpectPoint(result, c.p, kTouch);
                break;
            case IntersectionType::Segment:
                ExpectSegment(result, c.p, c.q, kExact);
                break;
            case IntersectionType::Polygon:
                FAIL() << "touch cases only";
        }
    }
}

// Sine and cosine of 45 degrees: 2 * kHalf is each coordinate of a point at distance 2 along the
// diagonal.
const float kHalf = std::sqrt(0.5f);

// EdgeOverhangingAnEdge has edges covering x from 0 to 2 and from 1 to 3, so only 1 to 2 is
// shared. A vertex 0.00002 below an edge still touches it, while 0.001 below is apart. Flat
// triangles act as their longest stretch: FlatTriangleAcross runs from y = -1 to 3 and is cut to
// the other triangle's 0 to 2 at x = 0, and BothFlat overlaps between (2, 2) and (3, 3).
INSTANTIATE_TEST_SUITE_P(
    Cases, TriangleTouchTest,
    testing::Values(
        TouchCase{"SharedEdge",
                  {{{0, 0}, {2, 0}, {0, 2}}},
                  {{{2, 0}, {2, 2}, {0, 2}}},
                  IntersectionType::Segment,
                  {2, 0},
                  {0, 2}},
        TouchCase{"PartOfAnEdge",
                  {{{0, 0}, {4, 0}, {0, 1}}},
                  {{{1, 0}, {2, -1}, {3, 0}}},
                  IntersectionType::Segment,
                  {1, 0},
                  {3, 0}},
        TouchCase{"EdgeOverhangingAnEdge",
                  {{{0, 0}, {2, 0}, {0, 2}}},
                  {{{1, 0}, {3, -1}, {3, 0}}},
                  IntersectionType::Segment,
                  {1, 0},
                  {2, 0}},
        // Pieces turned by 45 degrees: their shared edge carries single-precision noise.
        TouchCase{"TurnedSharedEdge",
                  {{{0, 0}, {2 * kHalf, 2 * kHalf}, {-2 * kHalf, 2 * kHalf}}},
                  {{{0, 0}, {2 * kHalf, -2 * kHalf}, {2 * kHalf, 2 * kHalf}}},
                  IntersectionType::Segment,
                  {0, 0},
                  {2 * kHalf, 2 * kHalf}},
        TouchCase{"VertexToVertex",
                  {{{0, 0}, {1, 0}, {0, 1}}},
                  {{{1, 0}, {2, 1}, {2, 2}}},
                  IntersectionType::Point,
                  {1, 0}},
        TouchCase{"EndToEndAlongALine",
                  {{{0, 0}, {1, 0}, {0, 1}}},
                  {{{1, 0}, {2, 0}, {2, 1}}},
                  IntersectionType::Point,
                  {1, 0}},
        TouchCase{"VertexOnEdge",
                  {{{0, 0}, {2, 0}, {1, 2}}},
                  {{{1, 0}, {0, -2}, {2, -2}}},
                  IntersectionType::Point,
                  {1, 0}},
        TouchCase{"VertexAHairOffTheEdge",
                  {{{0, 0}, {2, 0}, {1, 2}}},
                  {{{1, -0.00002f}, {0, -2}, {2, -2}}},
                  IntersectionType::Point,
                  {1, 0}},
        TouchCase{"Apart",
                  {{{0, 0}, {1, 0}, {0, 1}}},
                  {{{2, 2}, {3, 2}, {2, 3}}},
                  IntersectionType::Empty},
        TouchCase{"JustApart",
                  {{{0, 0}, {2, 0}, {1, 2}}},
                  {{{1, -0.001f}, {0, -2}, {2, -2}}},
                  IntersectionType::Empty},
        TouchCase{"FlatTriangleAcross",
                  {{{-1, 0}, {1, 0}, {0, 2}}},
                  {{{0, -1}, {0, 0.5f}, {0, 3}}},
                  IntersectionType::Segment,
                  {0, 0},
                  {0, 2}},
        TouchCase{"FlatTriangleAtACorner",
                  {{{-1, 0}, {1, 0}, {0, 2}}},
                  {{{1, 0}, {3, 0}, {2, 0}}},
                  IntersectionType::Point,
                  {1, 0}},
        TouchCase{"BothFlat",
                  {{{0, 0}, {1, 1}, {3, 3}}},
                  {{{2, 2}, {5, 5}, {4, 4}}},
                  IntersectionType::Segment,
                  {2, 2},
                  {3, 3}}),
    CaseName{});

TEST(TriangleIntersection, ThinWedgeAlongNoEdgePairIsASegment) {
    // The lower triangle's upper edge rises 0.0008 into the other over its length: a real but
    // negligible overlap that no pair of edges shares exactly.
    const Triangle upper{{{0, 0}, {2, 0}, {1, 1}}};
    // The rising edge follows y = 0.0004x and leaves the upper triangle near (1.9992, 0.0008). The
    // overlap is thus a sliver about 2 long and at most 0.0008 high, which must be reported by its
    // length.
    const Triangle lower{{{0, 0}, {1, -1}, {2, 0.0008f}}};
    const IntersectionResult result = IntersectTriangles(upper, lower);
    // The ends may fall anywhere across the sliver's small height, so kExact would be too strict
    // here.
    ExpectSegment(result, {0, 0}, {2, 0}, kPointExtent);
}

}  // namespace
}  // namespace Geometry
