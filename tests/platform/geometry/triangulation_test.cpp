/*
 * Tests that triangulation yields index triples into the polygon's own vertex list that cover the
 * polygon without gaps, overlaps or flipped triangles. The table runs simple polygons in both
 * windings and compares summed triangle areas with the whole. Outlines that cross themselves or
 * hold several parts have no such exact cover. For them the tests ask only that the call returns,
 * with indices in range and no more triangles than the vertex count allows.
 */
#include "platform/geometry/triangulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/geometry/polygon_area.h"
#include "tests/platform/geometry/case_name.h"

namespace Geometry {
namespace {

// Triangle t owns indices 3t to 3t + 2. They are used unchecked, so IndicesAreValid has to pass
// first.
std::vector<Vector2> TriangleAt(const std::vector<Vector2>& polygon,
                                const std::vector<int>& indices, std::size_t triangle) {
    std::vector<Vector2> corners;
    for (std::size_t k = 0; k < 3; ++k) {
        corners.push_back(polygon[static_cast<std::size_t>(indices[3 * triangle + k])]);
    }
    return corners;
}

// An empty list passes, as zero is a multiple of 3 and there is nothing out of range; tests that
// need triangles check for that separately.
bool IndicesAreValid(const std::vector<Vector2>& polygon, const std::vector<int>& indices) {
    return indices.size() % 3 == 0 && std::all_of(indices.begin(), indices.end(), [&](int i) {
               return i >= 0 && static_cast<std::size_t>(i) < polygon.size();
           });
}

struct TriangulationCase {
    const char* name;
    std::vector<Vector2> polygon;
};

class TriangulationTest : public testing::TestWithParam<TriangulationCase> {};

// A triangulation of a simple polygon covers it exactly: its triangles, all wound like the
// polygon, add up to the polygon's area. A triangle outside or overlapping would break the sum
// or the winding.
TEST_P(TriangulationTest, TrianglesTileThePolygonInItsWinding) {
    for (const bool reversed : {false, true}) {
        std::vector<Vector2> polygon = GetParam().polygon;
        if (reversed) {
            std::reverse(polygon.begin(), polygon.end());
        }
        const std::vector<int> indices = Triangulate(polygon);
        // ASSERT rather than EXPECT: going on with a bad index would read outside the polygon
        // below.
        ASSERT_TRUE(IndicesAreValid(polygon, indices));
        ASSERT_FALSE(indices.empty());
        // A simple polygon with n vertices splits into n - 2 triangles, so a square gives 2
        // triangles and 6 indices. Fewer are allowed: RepeatedVertex has 5 vertices, but a third
        // triangle would be flat and fail the check below.
        ASSERT_LE(indices.size(), 3 * (polygon.size() - 2));
        float total = 0.0f;
        for (std::size_t t = 0; t < indices.size() / 3; ++t) {
            const std::vector<Vector2> triangle = TriangleAt(polygon, indices, t);
            const float area = SignedArea(triangle);
            // The product is positive only if both areas have the same sign, so one test serves
            // both windings, and a flat triangle gives 0 and fails.
            EXPECT_GT(area * SignedArea(polygon), 0.0f)
                << "triangle " << t << " is flat or flipped";
            // For the reversed polygon the signed areas are negative, so their sizes are added up.
            total += std::abs(area);
        }
        EXPECT_NEAR(total, Area(polygon), 1e-4f);
    }
}

// Arrow's tip (2, 4) joins (4, 0) and (0, 0) into a triangle that contains (2, 1), so it can't be
// cut off first. Comb has 12 vertices, several of them reflex, and area 11: a base of 5 plus three
// teeth of 2 each.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriangulationTest,
    testing::Values(TriangulationCase{"Triangle", {{0, 0}, {1, 0}, {0, 1}}},
                    TriangulationCase{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
                    TriangulationCase{"Parallelogram", {{0, 0}, {2, 0}, {3, 1}, {1, 1}}},
                    TriangulationCase{"LShape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
                    // The tip looks like an ear, but its triangle holds the reflex corner.
                    TriangulationCase{"Arrow", {{0, 0}, {2, 1}, {4, 0}, {2, 4}}},
                    TriangulationCase{"Comb",
                                      {{0, 0},
                                       {5, 0},
                                       {5, 3},
                                       {4, 3},
                                       {4, 1},
                                       {3, 1},
                                       {3, 3},
                                       {2, 3},
                                       {2, 1},
                                       {1, 1},
                                       {1, 3},
                                       {0, 3}}},
                    TriangulationCase{"CollinearVertexOnAnEdge",
                                      {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}},
                    TriangulationCase{"RepeatedVertex", {{0, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}}}),
    CaseName{});

TEST(Triangulation, FewerThanThreePointsOrNoAreaGiveNoTriangles) {
    EXPECT_TRUE(Triangulate(std::vector<Vector2>{}).empty());
    EXPECT_TRUE(Triangulate(std::vector<Vector2>{{0, 0}, {1, 1}}).empty());
    // Three points on a line are enough in number but enclose nothing, so no flat triangle may
    // come back.
    EXPECT_TRUE(Triangulate(std::vector<Vector2>{{0, 0}, {1, 1}, {2, 2}}).empty());
}

TEST(Triangulation, TwoOutlinesInOnePathStillEnd) {
    // Several silhouette parts joined into one path make a polygon that is not simple; the
    // walk must end with valid indices rather than loop or read out of range.
    const std::vector<Vector2> twoSquares{{0, 0}, {1, 0}, {1, 1}, {0, 1},
                                          {3, 0}, {4, 0}, {4, 1}, {3, 1}};
    const std::vector<int> indices = Triangulate(twoSquares);
    EXPECT_TRUE(IndicesAreValid(twoSquares, indices));
    EXPECT_FALSE(indices.empty());
    // Eight vertices allow at most 6 triangles, which is 18 indices.
    EXPECT_LE(indices.size(), 3 * (twoSquares.size() - 2));
}

// The outline crosses itself at (1, 1), and its two halves wind opposite ways, so its signed area
// is 0 and gives no winding to follow. An empty result is accepted here.
TEST(Triangulation, FigureEightStillEnds) {
    const std::vector<Vector2> bowTie{{0, 0}, {2, 2}, {2, 0}, {0, 2}};
    const std::vector<int> indices = Triangulate(bowTie);
    EXPECT_TRUE(IndicesAreValid(bowTie, indices));
    EXPECT_LE(indices.size(), 6u);
}

}  // namespace
}  // namespace Geometry
