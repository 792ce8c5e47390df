#pragma once
// A polyline walked at constant speed: the point and the direction of travel at a fraction
// of its length.
#include <vector>

#include "platform/geometry/vector2.h"

namespace Tween {

class Path {
public:
    struct Sample {
        Geometry::Vector2 point;
        // Direction of the segment being walked, degrees counter-clockwise from +x; 0 for a
        // path without length.
        float directionDegrees = 0.0f;
    };

    // Repeated consecutive points are dropped, so every segment has a direction. An empty
    // list gives a path that stays at the origin.
    explicit Path(std::vector<Geometry::Vector2> points);

    // fraction is clamped to [0, 1]; 1 is exactly the last point.
    [[nodiscard]] Sample At(float fraction) const;
    [[nodiscard]] float Length() const { return distances_.empty() ? 0.0f : distances_.back(); }

private:
    [[nodiscard]] float SegmentDirection(std::size_t segment) const;

    std::vector<Geometry::Vector2> points_;
    std::vector<float> distances_;  // distance walked on reaching each point
};

}  // namespace Tween
