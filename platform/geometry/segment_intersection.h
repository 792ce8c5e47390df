#pragma once
#include <span>

#include "platform/geometry/intersection_result.h"
#include "platform/geometry/segment.h"
#include "platform/geometry/vector2.h"

namespace Geometry {

// Empty, a point, or the stretch two collinear segments share.
[[nodiscard]] IntersectionResult IntersectSegments(const Segment& first, const Segment& second);

// Empty, a point, or the part of the segment inside the convex polygon (either winding, boundary
// included). A polygon without area acts as the segment between its two farthest points.
[[nodiscard]] IntersectionResult IntersectSegmentConvexPolygon(const Segment& segment,
                                                               std::span<const Vector2> polygon);

}  // namespace Geometry
