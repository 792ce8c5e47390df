#pragma once
#include <span>

#include "platform/geometry/intersection_result.h"
#include "platform/geometry/segment.h"
#include "platform/geometry/vector2.h"

namespace Geometry::Internal {

IntersectionResult PointResult(Vector2 point);

// A point when the two ends are within the point extent of each other, else a segment.
IntersectionResult PointOrSegmentResult(Vector2 start, Vector2 end);

// At most IntersectionResult::kMaxPoints vertices.
IntersectionResult PolygonResult(std::span<const Vector2> vertices);

// The two points of a set that lie farthest apart (both the first point for a single point).
Segment FarthestPair(std::span<const Vector2> points);

// True when the points enclose no area worth the name: fewer than three, or all of them within
// the tolerance of one line.
bool IsFlat(std::span<const Vector2> polygon);

// Distance from a point to the infinite line through a segment of non-zero length.
double DistanceFromLine(Vector2 point, const Segment& line);

}  // namespace Geometry::Internal
