#pragma once
// Convex outlines that meet edge to edge (the pieces of one silhouette), as one set of triangles
// that a fill with a top-left rule draws without seams. Filled one by one, two outlines leave a
// hairline wherever one's side runs along two of the other's: their edges do not end at the same
// points, so rounding can give the pixels on that line to neither.
#include <span>
#include <vector>

#include "platform/geometry/vector2.h"

namespace Geometry {

// Every three corners make one triangle, wound like its outline. Points of different outlines
// closer than `tolerance` become one point, and a point that lies within `tolerance` of another
// outline's edge splits that edge, so that every edge two outlines share ends at the same
// points on both sides. Each outline is fanned from its centroid; outlines with fewer than
// three points are left out.
[[nodiscard]] std::vector<Vector2> SeamlessTriangles(std::span<const std::vector<Vector2>> outlines,
                                                     float tolerance);

}  // namespace Geometry
