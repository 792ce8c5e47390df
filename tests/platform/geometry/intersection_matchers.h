/*
 * Checks that an intersection result has the expected kind, number of points and coordinates, and
 * prints kinds by name when a check fails. The shape checks test type and count first with ASSERT,
 * compare the points through Near, and end by requiring the leftover slots to be zero. A failed
 * ASSERT returns from the helper alone, so the calling test carries on with its next statement.
 */
#pragma once
// Checks on intersection results shared by the intersection tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/geometry/intersection_result.h"
#include "platform/geometry/polygon_area.h"
#include "tests/platform/geometry/case_name.h"
#include "tests/platform/geometry/vector2_printer.h"

namespace Geometry {

inline const char* TypeName(IntersectionType type) {
    switch (type) {
        case IntersectionType::Empty:
            return "Empty";
        case IntersectionType::Point:
            return "Point";
        case IntersectionType::Segment:
            return "Segment";
        case IntersectionType::Polygon:
            return "Polygon";
    }
    // Reached only by a value outside the enum, since the switch returns for each kind it lists.
    return "?";
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// IntersectionType.
inline void PrintTo(IntersectionType type, std::ostream* out) {
    *out << TypeName(type);
}

inline bool Near(Vector2 a, Vector2 b, float tolerance) {
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

// The slots past the points found must hold the origin.
inline void ExpectUnusedSlotsAtOrigin(const IntersectionResult& result) {
    for (std::size_t i = result.pointCount; i < result.points.size(); ++i) {
        EXPECT_EQ(result.points[i], Vector2{}) << "slot " << i;
    }
}

inline void ExpectPoint(const IntersectionResult& result, Vector2 expected, float tolerance) {
    ASSERT_EQ(result.type, IntersectionType::Point);
    ASSERT_EQ(result.pointCount, 1u);
    EXPECT_TRUE(Near(result.points[0], expected, tolerance))
        << testing::PrintToString(result.points[0]);
    ExpectUnusedSlotsAtOrigin(result);
}

// The ends may come in either order.
inline void ExpectSegment(const IntersectionResult& result, Vector2 a, Vector2 b, float tolerance) {
    ASSERT_EQ(result.type, IntersectionType::Segment);
    ASSERT_EQ(result.pointCount, 2u);
    const Vector2 p = result.points[0];
    const Vector2 q = result.points[1];
    EXPECT_TRUE((Near(p, a, tolerance) && Near(q, b, tolerance)) ||
                (Near(p, b, tolerance) && Near(q, a, tolerance)))
        << testing::PrintToString(p) << " " << testing::PrintToString(q);
    ExpectUnusedSlotsAtOrigin(result);
}

// Same vertices as `expected`, counter-clockwise, starting anywhere.
inline void ExpectPolygon(const IntersectionResult& result, const std::vector<Vector2>& expected,
                          float tolerance) {
    ASSERT_EQ(result.type, IntersectionType::Polygon);
    ASSERT_EQ(result.pointCount, expected.size());
    // The comparison below keeps the order of the vertices, so `expected` has to be listed
    // counter-clockwise too.
    EXPECT_GT(SignedArea(result.Points()), 0.0f);
    const auto start = std::find_if(expected.begin(), expected.end(), [&](Vector2 v) {
        return Near(v, result.points[0], tolerance);
    });
    ASSERT_NE(start, expected.end()) << testing::PrintToString(result.points[0]);
    // With `expected` {A, B, C} and a result starting at B, offset is 1 and the result's vertices
    // are compared with B, C, A.
    const std::size_t offset = static_cast<std::size_t>(start - expected.begin());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(Near(result.points[i], expected[(i + offset) % expected.size()], tolerance))
            << "vertex " << i << " " << testing::PrintToString(result.points[i]);
    }
    ExpectUnusedSlotsAtOrigin(result);
}

}  // namespace Geometry
