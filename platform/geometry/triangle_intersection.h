#pragma once
#include "platform/geometry/intersection_result.h"
#include "platform/geometry/triangle.h"

namespace Geometry {

// Empty, a touching point, a shared stretch of edge, or the overlap polygon (counter-clockwise,
// at most six vertices). Either winding; a triangle without area acts as the segment between
// its two farthest vertices.
[[nodiscard]] IntersectionResult IntersectTriangles(const Triangle& first, const Triangle& second);

}  // namespace Geometry
