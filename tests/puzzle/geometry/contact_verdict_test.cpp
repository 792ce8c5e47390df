/*
 * Checks the verdict on how a new piece touches what is already placed, in two forms.
 * ColliderPointsPolygon compares an outline with a quad by counting edges that run along each
 * other. ColliderPoints compares two triangles by their overlap and shared edge, and also weighs
 * the areas of the pieces they belong to. The tables place small shapes around a fixed square or
 * right triangle, so the expected contact can be worked out by hand.
 */
#include "puzzle/geometry/contact_verdict.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <utility>
#include <vector>

using Geometry::Triangle;
using Geometry::Vector2;

// GoogleTest finds this by argument-dependent lookup when it prints a failed comparison, so it
// must stay in the verdict type's namespace, outside the unnamed one.
void PrintTo(ContactVerdict verdict, std::ostream* out) {
    *out << static_cast<int>(verdict);
}

namespace {

// Side 2, lower left corner at the origin.
const Quad kSquare{{{0, 0}, {2, 0}, {2, 2}, {0, 2}}};

// The name becomes part of the test's name, so it may hold only letters and digits and must be
// unique within its table.
struct EdgesCase {
    const char* name;
    std::vector<Vector2> points;
    ContactVerdict expected;
};

class ColliderPointsPolygonTest : public testing::TestWithParam<EdgesCase> {};

TEST_P(ColliderPointsPolygonTest, CountsEdgesSharingAStretch) {
    EXPECT_EQ(ColliderPointsPolygon(GetParam().points, kSquare), GetParam().expected);
}

// No shared stretch means NoContact, one means Candidate, and two or more mean WrongWay. In
// "TriangleOnAnEdge" the shared edge is the one from the last point back to the first, so the
// closing edge counts too. "StretchOfSixHundredths" shares x from 1.94 to 2, just above the limit
// of 0.05.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColliderPointsPolygonTest,
    testing::Values(
        EdgesCase{"TriangleOnAnEdge", {{0, 0}, {1, -1}, {2, 0}}, ContactVerdict::Candidate},
        EdgesCase{
            "TriangleOnPartOfAnEdge", {{2, 0.5f}, {3, 1}, {2, 1.5f}}, ContactVerdict::Candidate},
        EdgesCase{"QuadOnAnEdge", {{2, 0}, {4, 0}, {4, 2}, {2, 2}}, ContactVerdict::Candidate},
        EdgesCase{"Apart", {{3, 0}, {4, 0}, {3, 1}}, ContactVerdict::NoContact},
        EdgesCase{"CornerToCorner", {{2, 2}, {3, 2}, {3, 3}}, ContactVerdict::NoContact},
        // Two of its edges run inside the square.
        EdgesCase{"Overlapping", {{1, 1}, {3, 1}, {1, 3}}, ContactVerdict::WrongWay},
        EdgesCase{"TwoEdgesAlongTheCorner", {{0, 0}, {2, 0}, {0, 2}}, ContactVerdict::WrongWay},
        // 2 - 1.95f is just under 0.05: not a stretch worth counting.
        EdgesCase{"StretchOfAtMostFiveHundredths",
                  {{1.95f, 0}, {3, 0}, {3, -1}},
                  ContactVerdict::NoContact},
        EdgesCase{
            "StretchOfSixHundredths", {{1.94f, 0}, {3, 0}, {3, -1}}, ContactVerdict::Candidate}),
    [](const testing::TestParamInfo<EdgesCase>& param) { return param.param.name; });

TEST(ColliderPointsPolygon, EdgeSharedAfterTurningByFortyFiveDegrees) {
    // Both shapes turned by 45 degrees about the origin, in single precision.
    const float c = std::cos(0.78539816f);
    const float s = std::sin(0.78539816f);
    // The shared edge now runs from the origin to about (1.41, 1.41), along neither axis, and must
    // still be recognised as shared.
    const auto turned = [c, s](Vector2 p) { return Vector2{c * p.x - s * p.y, s * p.x + c * p.y}; };
    const Quad square{turned(kSquare[0]), turned(kSquare[1]), turned(kSquare[2]),
                      turned(kSquare[3])};
    const std::vector<Vector2> triangle{turned({0, 0}), turned({1, -1}), turned({2, 0})};
    EXPECT_EQ(ColliderPointsPolygon(triangle, square), ContactVerdict::Candidate);
}

struct TrianglesCase {
    const char* name;
    Triangle triangle;
    Triangle lastPieceTriangle;
    // Areas of the whole pieces, handed in separately. They need not match the triangles: the
    // neighbour from 0.25 to 1.75 has an area of 0.75 but is passed with 3 or 4.
    float pieceArea;
    float lastPieceArea;
    ContactVerdict expected;
};

class ColliderPointsTest : public testing::TestWithParam<TrianglesCase> {};

TEST_P(ColliderPointsTest, Verdict) {
    const TrianglesCase& c = GetParam();
    EXPECT_EQ(ColliderPoints(c.triangle, c.lastPieceTriangle, c.pieceArea, c.lastPieceArea),
              c.expected);
}

// Right triangle with legs 2, right angle at the origin: edges 2, 2 and 2.83.
const Triangle kSmall{{{0, 0}, {2, 0}, {0, 2}}};

// The verdict does not simply follow the size of the overlap. "SmallOverlap" shares a corner with
// legs of 0.5, an area of 0.125, and stays a Candidate; "LargeOverlap" shares an area of 1 and
// gives NoContact. The sliver in "OverlapRoundingToNothing" has legs of 0.005, an area of about
// 0.00001, and ends as WrongWay, like the bare corner contact.
INSTANTIATE_TEST_SUITE_P(
    Overlaps, ColliderPointsTest,
    testing::Values(
        TrianglesCase{"Apart", kSmall, {{{5, 5}, {6, 5}, {5, 6}}}, 2, 2, ContactVerdict::NoContact},
        TrianglesCase{
            "CornerToCorner", kSmall, {{{2, 0}, {3, 0}, {3, 1}}}, 2, 2, ContactVerdict::WrongWay},
        // Congruent pieces laid onto each other overlap by exactly these areas.
        TrianglesCase{"CongruentOnTop",
                      {{{0, 0}, {2.6f, 0}, {0, 1.3f}}},
                      {{{0, 0}, {2.6f, 0}, {0, 1.3f}}},
                      1.69f,
                      1.69f,
                      ContactVerdict::WrongWay},
        TrianglesCase{"OverlapOf338",
                      {{{0, 0}, {2.6f, 0}, {0, 2.6f}}},
                      {{{0, 0}, {2.6f, 0}, {0, 2.6f}}},
                      3.38f,
                      3.38f,
                      ContactVerdict::WrongWay},
        TrianglesCase{"SmallOverlap",
                      kSmall,
                      {{{1.5f, 0}, {3, 0}, {1.5f, 1.5f}}},
                      2,
                      2,
                      ContactVerdict::Candidate},
        TrianglesCase{
            "LargeOverlap", kSmall, {{{0, 0}, {2, 0}, {2, 2}}}, 2, 2, ContactVerdict::NoContact},
        TrianglesCase{"OverlapRoundingToNothing",
                      kSmall,
                      {{{1.995f, -0.5f}, {3, 0}, {1.995f, 0.5f}}},
                      2,
                      2,
                      ContactVerdict::WrongWay}),
    [](const testing::TestParamInfo<TrianglesCase>& param) { return param.param.name; });

// These triangles lie against kSmall from outside, so the shared edge decides. A stretch of 0.9 is
// too short, while 1.5 is enough when the areas are 2 and 3. With related areas the stretch must
// also match the whole or half of the edge it lies on: "WholeLeg" shares 2 of 2 and passes.
INSTANTIATE_TEST_SUITE_P(
    SharedEdges, ColliderPointsTest,
    testing::Values(
        TrianglesCase{
            "TooShort", kSmall, {{{0, 0}, {0.5f, -1}, {0.9f, 0}}}, 2, 3, ContactVerdict::NoContact},
        TrianglesCase{"UnrelatedAreas",
                      kSmall,
                      {{{0.25f, 0}, {1, -1}, {1.75f, 0}}},
                      2,
                      3,
                      ContactVerdict::Candidate},
        // 1.5 long: neither it nor its half matches 2, 1 or 2.83, 1.41 once rounded to tenths.
        TrianglesCase{"RelatedAreasLengthsApart",
                      kSmall,
                      {{{0.25f, 0}, {1, -1}, {1.75f, 0}}},
                      2,
                      4,
                      ContactVerdict::WrongWay},
        TrianglesCase{
            "WholeHypotenuse", kSmall, {{{2, 0}, {2, 2}, {0, 2}}}, 2, 2, ContactVerdict::Candidate},
        TrianglesCase{
            "WholeLeg", kSmall, {{{0, 0}, {2, 0}, {1, -4}}}, 2, 8, ContactVerdict::Candidate},
        // 1.4 long matches the half hypotenuse, but it lies along a leg, not the hypotenuse.
        TrianglesCase{"LengthMatchesAnotherEdge",
                      kSmall,
                      {{{0.3f, 0}, {1, -1}, {1.7f, 0}}},
                      2,
                      1,
                      ContactVerdict::WrongWay}),
    [](const testing::TestParamInfo<TrianglesCase>& param) { return param.param.name; });

// Uses one neighbour whose shared stretch of 1.5 fails the length check, so the verdict shows
// whether that check ran. It runs for area ratios of 1, 2 and 4, whichever piece is larger.
TEST(ColliderPoints, EveryAreaRatioThatNeedsTheEdgeCheck) {
    const Triangle neighbour{{{0.25f, 0}, {1, -1}, {1.75f, 0}}};
    for (const auto& [a, b] :
         {std::pair{2.0f, 8.0f}, {8.0f, 2.0f}, {2.0f, 4.0f}, {2.0f, 2.0f}, {4.0f, 2.0f}}) {
        EXPECT_EQ(ColliderPoints(kSmall, neighbour, a, b), ContactVerdict::WrongWay)
            << a << " " << b;
    }
    // Ratios of 1.5 and 3 skip the length check, so the same contact stays a Candidate.
    for (const auto& [a, b] : {std::pair{2.0f, 3.0f}, {2.0f, 6.0f}, {3.0f, 1.0f}}) {
        EXPECT_EQ(ColliderPoints(kSmall, neighbour, a, b), ContactVerdict::Candidate)
            << a << " " << b;
    }
}

}  // namespace
