/*
 * Checks the geometric rules that decide whether a piece lies inside the silhouette and whether it
 * overlaps another piece. The share of the piece's area within the figure is tested first as a
 * bare number against its bounds, then as measured from polygons. Some cases use a figure whose
 * intersection with the square falls into several parts, where the first part alone would give the
 * wrong answer.
 */
#include "puzzle/placement/placement_rules.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/puzzle/geometry/polygon_fixtures.h"

namespace {

struct ShareCase {
    float share;
    bool inside;
};

class InsideShareBounds : public ::testing::TestWithParam<ShareCase> {};

// Both bounds are exclusive: moving either bound, or making it inclusive, fails a row.
TEST_P(InsideShareBounds, CountsOnlyStrictlyBetweenTheBounds) {
    EXPECT_EQ(IsInsideShare(GetParam().share), GetParam().inside) << GetParam().share;
}

// The nextafter rows are the closest floats on either side of 0.8 and 1.05, so even the smallest
// shift of a bound shows. Shares a little over 1 still count as inside.
INSTANTIATE_TEST_SUITE_P(
    Table, InsideShareBounds,
    ::testing::Values(ShareCase{0.0f, false}, ShareCase{0.79f, false},
                      ShareCase{std::nextafter(0.8f, 0.0f), false}, ShareCase{0.8f, false},
                      ShareCase{std::nextafter(0.8f, 1.0f), true}, ShareCase{0.81f, true},
                      ShareCase{1.0f, true}, ShareCase{1.04f, true},
                      ShareCase{std::nextafter(1.05f, 0.0f), true}, ShareCase{1.05f, false},
                      ShareCase{std::nextafter(1.05f, 2.0f), false}, ShareCase{1.2f, false}));

TEST(InsideShare, MeasuresThePieceAgainstTheSilhouette) {
    const Polygon silhouette = Rectangle(0, 0, 10, 10);
    EXPECT_NEAR(InsideShare(silhouette, Rectangle(2, 2, 2, 2)), 1.0f, 0.01f);
    // The square spans x from 9 to 11 and the silhouette ends at 10, so 2 of its 4 units of area
    // are inside.
    EXPECT_NEAR(InsideShare(silhouette, Rectangle(9, 2, 2, 2)), 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(InsideShare(silhouette, Rectangle(20, 20, 2, 2)), 0.0f);
    EXPECT_FLOAT_EQ(InsideShare(silhouette, {{1, 1}, {2, 2}}), 0.0f) << "a piece without area";
    EXPECT_TRUE(LiesInside(silhouette, Rectangle(2, 2, 2, 2)));
    // From x = 8.3 to the edge at 10 is 1.7 of the width of 2, or 0.85, above the bound of 0.8.
    EXPECT_TRUE(LiesInside(silhouette, Rectangle(8.3f, 2, 2, 2)));   // 85 % inside
    EXPECT_FALSE(LiesInside(silhouette, Rectangle(8.5f, 2, 2, 2)));  // 75 %
}

// The square lies 85 % inside the figure; the clipper lists the figure's arm tip, one point
// after the clean-up, before the large part.
TEST(InsideShare, APointFirstInTheIntersectionDoesNotHideThePieceInside) {
    EXPECT_NEAR(InsideShare(FigureWithArmIntoTheSquare(), TwoByTwoSquare()), 0.85f, 0.01f);
    EXPECT_TRUE(LiesInside(FigureWithArmIntoTheSquare(), TwoByTwoSquare()));
}

TEST(OverlapsCorrectPiece, APointFirstInTheIntersectionDoesNotHideTheOverlap) {
    EXPECT_TRUE(OverlapsCorrectPiece(FigureWithArmIntoTheSquare(), TwoByTwoSquare()));
    // The arguments are swapped as well, since the answer must not depend on which piece comes
    // first.
    EXPECT_TRUE(OverlapsCorrectPiece(TwoByTwoSquare(), FigureWithArmIntoTheSquare()));
}

TEST(OverlapsCorrectPiece, PiecesSharingAnEdgeOrMeetingAtACornerDoNotOverlap) {
    EXPECT_FALSE(OverlapsCorrectPiece(Rectangle(0, 0, 2, 2), Rectangle(2, 0, 2, 2)));
    EXPECT_FALSE(OverlapsCorrectPiece(Rectangle(0, 0, 2, 2), Rectangle(2, 2, 2, 2)));
    // A strip 0.1 wide and 2 high is shared, which is enough to count, while a shared edge or
    // corner has no area.
    EXPECT_TRUE(OverlapsCorrectPiece(Rectangle(0, 0, 2, 2), Rectangle(1.9f, 0, 2, 2)));
}

}  // namespace
