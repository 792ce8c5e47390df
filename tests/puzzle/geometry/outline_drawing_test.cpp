/*
 * Checks how an outline is turned into a line to draw and into a filled mesh.
 */
#include "puzzle/geometry/outline_drawing.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/puzzle/geometry/polygon_fixtures.h"

using Geometry::Vector2;

namespace {

TEST(OutlineLinePoints, RetracesTheFirstEdge) {
    const Polygon square = UnitSquareAt(0, 0);
    // The first two points are appended again, so four corners give six points and the line runs
    // over its first edge twice.
    const std::vector<Vector2> expected{square[0], square[1], square[2],
                                        square[3], square[0], square[1]};
    EXPECT_EQ(OutlineLinePoints(square), expected);
}

TEST(OutlineLinePoints, ShortOutlinesRepeatWhatTheyHave) {
    // A single point has no second one to repeat, so the result holds two points.
    EXPECT_EQ(OutlineLinePoints(std::vector<Vector2>{{1, 2}}),
              (std::vector<Vector2>{{1, 2}, {1, 2}}));
    EXPECT_TRUE(OutlineLinePoints({}).empty());
}

TEST(MeshFromOutline, VerticesAndTextureCoordinatesAreTheOutlineAndTrianglesCoverIt) {
    const Polygon shape{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const OutlineMesh mesh = MeshFromOutline(shape);
    EXPECT_EQ(mesh.vertices, shape);
    EXPECT_EQ(mesh.textureCoordinates, shape);
    // The L shape is concave; its six corners need four triangles, which makes 12 indices.
    EXPECT_EQ(mesh.triangles.size(), 3 * (shape.size() - 2));
}

}  // namespace
