#pragma once
// Transformed coordinates carry rounding noise, so the intersection routines treat shapes this
// close as touching; otherwise a shared edge could read as a gap or as a sliver of overlap.

namespace Geometry {

// Shapes no farther apart than this touch.
inline constexpr float kIntersectionTolerance = 0.0001f;

// An intersection no wider than this, in any direction, is a point; one no thicker than this
// across its longest extent is a segment.
inline constexpr float kPointExtent = 10.0f * kIntersectionTolerance;

}  // namespace Geometry
