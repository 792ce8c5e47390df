#include "platform/geometry/seamless_triangles.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "platform/geometry/polygon_area.h"
#include "tests/platform/geometry/case_name.h"

namespace Geometry {
namespace {

using Outline = std::vector<Vector2>;

constexpr float kTolerance = 0.01f;

struct Edge {
    Vector2 from;
    Vector2 to;
};

std::vector<Edge> EdgesOf(const std::vector<Vector2>& triangles) {
    std::vector<Edge> edges;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        for (std::size_t k = 0; k < 3; ++k)
            edges.push_back({triangles[i + k], triangles[i + (k + 1) % 3]});
    return edges;
}

// The edges that no triangle goes along the other way: where the fill meets the background.
// Inside the figure every edge must have its exact reverse, or the fill may leave a seam.
std::vector<Edge> OpenEdges(const std::vector<Vector2>& triangles) {
    const std::vector<Edge> edges = EdgesOf(triangles);
    std::vector<Edge> open;
    for (const Edge& edge : edges) {
        bool reversed = false;
        for (const Edge& other : edges) reversed |= other.from == edge.to && other.to == edge.from;
        if (!reversed) open.push_back(edge);
    }
    return open;
}

float OpenLength(const std::vector<Vector2>& triangles) {
    float length = 0.0f;
    for (const Edge& edge : OpenEdges(triangles)) length += Distance(edge.from, edge.to);
    return length;
}

float SignedTotal(const std::vector<Vector2>& triangles) {
    float total = 0.0f;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        total += SignedArea(std::vector<Vector2>{triangles[i], triangles[i + 1], triangles[i + 2]});
    return total;
}

struct JoinCase {
    const char* name;
    std::vector<Outline> outlines;
    float area;       // of the figure, positive for counter-clockwise outlines
    float perimeter;  // of the figure's outline: the edges left open
};

class SeamlessTrianglesTest : public testing::TestWithParam<JoinCase> {};

TEST_P(SeamlessTrianglesTest, SharedEdgesEndAtTheSamePointsOnBothSides) {
    const std::vector<Vector2> triangles = SeamlessTriangles(GetParam().outlines, kTolerance);
    ASSERT_EQ(triangles.size() % 3, 0u);
    EXPECT_NEAR(SignedTotal(triangles), GetParam().area, 1e-3f);
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        EXPECT_GE(
            SignedArea(std::vector<Vector2>{triangles[i], triangles[i + 1], triangles[i + 2]}) *
                GetParam().area,
            0.0f)
            << "triangle " << i / 3 << " is turned against its outline";
    EXPECT_NEAR(OpenLength(triangles), GetParam().perimeter, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, SeamlessTrianglesTest,
    testing::Values(
        // The square's lower right half whole, its upper left half in two: the long side
        // meets two short ones, and must be split where they meet.
        JoinCase{"OneSideAlongTwo",
                 {{{0, 0}, {2, 0}, {2, 2}}, {{0, 0}, {1, 1}, {0, 2}}, {{1, 1}, {2, 2}, {0, 2}}},
                 4.0f,
                 8.0f},
        // Corners a little apart from rounding are one point.
        JoinCase{"CornersApartByRounding",
                 {{{0, 0}, {2, 0}, {2, 2}}, {{0.004f, -0.003f}, {2.003f, 2.004f}, {0, 2}}},
                 4.0f,
                 8.0f},
        // One square's side runs past the other's end: both are split where the other ends.
        JoinCase{"SidesOverlappingInPart",
                 {{{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {{2, 1}, {4, 1}, {4, 3}, {2, 3}}},
                 8.0f,
                 14.0f},
        // Clockwise outlines give clockwise triangles.
        JoinCase{"Clockwise", {{{0, 0}, {2, 2}, {2, 0}}, {{0, 0}, {0, 2}, {2, 2}}}, -4.0f, 8.0f},
        // Farther apart than the tolerance, two squares stay apart: no edge is shared.
        JoinCase{
            "ApartBeyondTheTolerance",
            {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{1.05f, 0}, {2.05f, 0}, {2.05f, 1}, {1.05f, 1}}},
            2.0f,
            8.0f},
        // An outline of two points has no inside and splits no edge it does not touch.
        JoinCase{"TooFewPoints", {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{5, 5}, {6, 6}}}, 1.0f, 4.0f}),
    CaseName{});

TEST(SeamlessTriangles, NoOutlinesGiveNoTriangles) {
    EXPECT_TRUE(SeamlessTriangles({}, kTolerance).empty());
}

}  // namespace
}  // namespace Geometry
