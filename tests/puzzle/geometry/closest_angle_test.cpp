/*
 * Checks the rounding of an angle in degrees to a multiple of 45 between 0 and 360, with a table
 * of plain values, ties and values outside the range.
 */
#include "puzzle/geometry/closest_angle.h"

#include <gtest/gtest.h>

namespace {

struct AngleCase {
    float angle;
    int expected;
};

class ClosestAngleTest : public testing::TestWithParam<AngleCase> {};

TEST_P(ClosestAngleTest, SnapsToTheNearestMultipleOf45) {
    EXPECT_EQ(ClosestAngle(GetParam().angle), GetParam().expected) << "angle " << GetParam().angle;
}

// For 200 the choice is 180, 20 away, over 225, 25 away. Angles do not wrap: 360 stays 360, and
// 400 gives 360, not 45 as 40 degrees would.
INSTANTIATE_TEST_SUITE_P(Cases, ClosestAngleTest,
                         testing::Values(AngleCase{0, 0}, AngleCase{22, 0}, AngleCase{23, 45},
                                         AngleCase{45, 45}, AngleCase{200, 180},
                                         AngleCase{360, 360},
                                         // Ties go to the larger multiple.
                                         AngleCase{22.5f, 45}, AngleCase{67.5f, 90},
                                         AngleCase{337.5f, 360},
                                         // Out of range: the ends of the range.
                                         AngleCase{-30, 0}, AngleCase{350, 360},
                                         AngleCase{400, 360}, AngleCase{-400, 0}));

}  // namespace
