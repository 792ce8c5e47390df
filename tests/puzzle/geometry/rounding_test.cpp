/*
 * Checks that a value halfway between two roundings goes to the even last digit, first through
 * RoundHalfToEven with a table of cases, then through RoundedArea on whole polygons.
 */
#include "puzzle/geometry/rounding.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/puzzle/geometry/polygon_fixtures.h"

namespace {

struct RoundingCase {
    double value;
    int decimals;
    double expected;
};

class RoundHalfToEvenTest : public testing::TestWithParam<RoundingCase> {};

TEST_P(RoundHalfToEvenTest, Rounds) {
    // The comparison allows a few units in the last place, since results such as 0.12 have no
    // exact binary form.
    EXPECT_DOUBLE_EQ(RoundHalfToEven(GetParam().value, GetParam().decimals), GetParam().expected);
}

// Halves below are exact binary fractions, so they really are halfway.
INSTANTIATE_TEST_SUITE_P(Cases, RoundHalfToEvenTest,
                         testing::Values(RoundingCase{0.125, 2, 0.12}, RoundingCase{0.375, 2, 0.38},
                                         RoundingCase{2.5, 0, 2.0}, RoundingCase{3.5, 0, 4.0},
                                         RoundingCase{-0.125, 2, -0.12},
                                         RoundingCase{-0.375, 2, -0.38}, RoundingCase{1.25, 1, 1.2},
                                         RoundingCase{1.75, 1, 1.8}, RoundingCase{1.694, 2, 1.69},
                                         RoundingCase{1.6951, 2, 1.70},
                                         RoundingCase{0.0049, 2, 0.0},
                                         RoundingCase{-1.26, 1, -1.3}));

TEST(RoundedArea, RoundsTheAbsoluteAreaToHundredthsHalvesToEven) {
    // The area is 0.5 * 0.25 = 0.125, halfway between 0.12 and 0.13, so the even 0.12 wins.
    EXPECT_EQ(RoundedArea(Rectangle(0, 0, 0.5f, 0.25f)), 0.12f);
    Polygon clockwise = Rectangle(0, 0, 0.5f, 0.75f);
    // Reversing the points flips the sign of a signed area; 0.375 must still come out as +0.38.
    std::reverse(clockwise.begin(), clockwise.end());
    EXPECT_EQ(RoundedArea(clockwise), 0.38f);
}

}  // namespace
