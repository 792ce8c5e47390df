/*
 * Checks the step from a collider's outline to triangles and back to a list of points. The number
 * of points selects the result: four give two triangles and the quad itself, any other tested
 * count gives one triangle and no quad.
 */
#include "puzzle/geometry/collider_shapes.h"

#include <gtest/gtest.h>

#include <vector>

using Geometry::Triangle;
using Geometry::Vector2;

namespace {

// The four points form a parallelogram, listed counter-clockwise.
const Vector2 p0{0, 0};
const Vector2 p1{2, 0};
const Vector2 p2{3, 1};
const Vector2 p3{1, 1};

TEST(TriangleFromCollider, QuadSplitsAlongTheDiagonalFromItsSecondToItsLastPoint) {
    const ColliderTriangles shapes = TriangleFromCollider(std::vector<Vector2>{p0, p1, p2, p3});
    // Both triangles contain p1 and p3, the ends of the cut, and keep the outline's direction.
    EXPECT_EQ(shapes.first, (Triangle{p0, p1, p3}));
    EXPECT_EQ(shapes.second, (Triangle{p1, p2, p3}));
    ASSERT_TRUE(shapes.quad.has_value());
    EXPECT_EQ(*shapes.quad, (Quad{p0, p1, p2, p3}));
}

TEST(TriangleFromCollider, OtherOutlinesGiveTheirFirstThreePoints) {
    const ColliderTriangles triangle = TriangleFromCollider(std::vector<Vector2>{p0, p1, p2});
    EXPECT_EQ(triangle.first, (Triangle{p0, p1, p2}));
    // Without a quad the second triangle stays at its default value, so the quad member tells
    // whether it means anything.
    EXPECT_EQ(triangle.second, Triangle{});
    EXPECT_FALSE(triangle.quad.has_value());

    const ColliderTriangles pentagon =
        TriangleFromCollider(std::vector<Vector2>{p3, p2, p1, p0, {9, 9}});
    EXPECT_EQ(pentagon.first, (Triangle{p3, p2, p1}));
    EXPECT_FALSE(pentagon.quad.has_value());
}

TEST(TriangleFromCollider, MissingPointsAreTheOrigin) {
    const ColliderTriangles shapes = TriangleFromCollider(std::vector<Vector2>{p2, p3});
    // Two points are given, so the third corner is filled with (0, 0).
    EXPECT_EQ(shapes.first, (Triangle{p2, p3, Vector2{}}));
    EXPECT_EQ(TriangleFromCollider({}).first, Triangle{});
}

TEST(ColliderToPoints, KeepsTheVertexOrder) {
    EXPECT_EQ(ColliderToPoints(Triangle{p2, p0, p1}), (std::vector<Vector2>{p2, p0, p1}));
    EXPECT_EQ(ColliderToPoints(Quad{p3, p2, p1, p0}), (std::vector<Vector2>{p3, p2, p1, p0}));
}

}  // namespace
