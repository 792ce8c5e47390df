/*
 * Builds intersection results and answers the small shape questions that the intersection routines
 * ask. The result makers set type and point count together and leave unused slots at their
 * defaults. The flatness test relies on the farthest pair, which also gives callers a segment to
 * stand in for a flat polygon.
 */
#include "platform/geometry/internal/shapes.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/geometry/internal/precise_vector.h"
#include "platform/geometry/polygon_area.h"
#include "platform/geometry/tolerance.h"

namespace Geometry::Internal {

IntersectionResult PointResult(Vector2 point) {
    IntersectionResult result;
    result.type = IntersectionType::Point;
    result.pointCount = 1;
    result.points[0] = point;
    return result;
}

IntersectionResult PointOrSegmentResult(Vector2 start, Vector2 end) {
    if (Distance(start, end) <= kPointExtent) {
        return PointResult((start + end) * 0.5f);
    }
    IntersectionResult result;
    result.type = IntersectionType::Segment;
    result.pointCount = 2;
    result.points[0] = start;
    result.points[1] = end;
    return result;
}

IntersectionResult PolygonResult(std::span<const Vector2> vertices) {
    assert(vertices.size() <= IntersectionResult::kMaxPoints);
    IntersectionResult result;
    result.type = IntersectionType::Polygon;
    result.pointCount = vertices.size();
    std::copy(vertices.begin(), vertices.end(), result.points.begin());
    return result;
}

// Tries every pair, so the cost is quadratic. On a tie the first pair found stays, and coinciding
// points give the first point twice.
Segment FarthestPair(std::span<const Vector2> points) {
    assert(!points.empty());
    Segment farthest{points[0], points[0]};
    float farthestDistance = 0.0f;
    for (const Vector2 a : points) {
        for (const Vector2 b : points) {
            if (Distance(a, b) > farthestDistance) {
                farthestDistance = Distance(a, b);
                farthest = {a, b};
            }
        }
    }
    return farthest;
}

bool IsFlat(std::span<const Vector2> polygon) {
    if (polygon.size() < 3) {
        return true;
    }
    const Segment extent = FarthestPair(polygon);
    const float length = Distance(extent.start, extent.end);
    // The length test comes first and prevents a division by zero. Twice the area over the longest
    // extent is a triangle's height: (0,0), (4,0), (0,3) gives 2 * 6 / 5 = 2.4.
    return length <= kIntersectionTolerance ||
           2.0f * Area(polygon) / length <= kIntersectionTolerance;
}

double DistanceFromLine(Vector2 point, const Segment& line) {
    const PreciseVector start = ToPrecise(line.start);
    const PreciseVector direction = ToPrecise(line.end) - start;
    // Parallelogram area over base: for the line (0,0)-(4,0) and the point (1,3) this is 12 / 4 =
    // 3.
    return std::abs(Cross(direction, ToPrecise(point) - start)) / Length(direction);
}

}  // namespace Geometry::Internal
