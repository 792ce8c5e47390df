/*
 * Pins down the conversion between float coordinates and Clipper's integer grid of 10000 units per
 * unit of length, including its rounding and its limits.
 */
#include "puzzle/geometry/clipper_conversion.h"

#include <gtest/gtest.h>

#include <limits>

using Geometry::Vector2;

namespace {

TEST(ClipperConversion, FloorsTheScaledCoordinates) {
    const ClipperLib::IntPoint point = ToClipperPoint({0.5f, -0.00001f});
    EXPECT_EQ(point.X, 5000);
    // The product is -0.1, which floors to -1; truncation towards zero would give 0.
    EXPECT_EQ(point.Y, -1);
    EXPECT_EQ(ToClipperPoint({-2.5f, 3.0f}).X, -25000);
}

TEST(ClipperConversion, ScalesInSinglePrecision) {
    // 0.29f is 0.28999999165...; in double precision the product floors to 2899, but the
    // single-precision product rounds up to exactly 2900 first.
    EXPECT_EQ(ToClipperPoint({0.29f, 0.0f}).X, 2900);
}

TEST(ClipperConversion, ConvertsBackInSinglePrecision) {
    const Vector2 point = FromClipperPoint({2900, -12345});
    EXPECT_EQ(point.x, 0.29f);
    EXPECT_EQ(point.y, -1.2345f);
}

TEST(ClipperConversion, RepresentableRange) {
    // Scaled by 10000, 1e14 becomes 1e18 and still fits a signed 64-bit integer, while 1e15
    // becomes 1e19 and does not.
    EXPECT_TRUE(IsClipperRepresentable({1e14f, -1e14f}));
    EXPECT_FALSE(IsClipperRepresentable({1e15f, 0.0f}));
    EXPECT_FALSE(IsClipperRepresentable({0.0f, -std::numeric_limits<float>::infinity()}));
    EXPECT_FALSE(IsClipperRepresentable({std::numeric_limits<float>::quiet_NaN(), 0.0f}));
}

}  // namespace
