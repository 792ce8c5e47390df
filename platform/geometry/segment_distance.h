#pragma once
#include "platform/geometry/segment.h"
#include "platform/geometry/vector2.h"

namespace Geometry {

struct SegmentDistance {
    float distance = 0.0f;
    Vector2 closestOnFirst;
    Vector2 closestOnSecond;
};

// The shortest distance between two segments and where it is reached on each. Segments that
// cross are at distance 0 at their crossing; of parallel segments the closest pair is one of
// many. A segment may be a single point.
[[nodiscard]] SegmentDistance DistanceBetweenSegments(const Segment& first, const Segment& second);

}  // namespace Geometry
