/*
 * Measures a polyline once, in the constructor, so that At can turn a fraction of its length into
 * a point and a heading by binary search. points_ and distances_ grow together and keep the same
 * size, at least one, and At relies on both.
 */
#include "platform/tween/path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tween {

Path::Path(std::vector<Geometry::Vector2> points) {
    for (const Geometry::Vector2 point : points) {
        if (points_.empty()) {
            points_.push_back(point);
            distances_.push_back(0.0f);
        } else if (point != points_.back()) {
            distances_.push_back(distances_.back() + Geometry::Distance(points_.back(), point));
            points_.push_back(point);
        }
    }
    if (points_.empty()) {
        points_.push_back({});
        distances_.push_back(0.0f);
    }
}

float Path::SegmentDirection(std::size_t segment) const {
    const Geometry::Vector2 d = points_[segment + 1] - points_[segment];
    return std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
}

Path::Sample Path::At(float fraction) const {
    if (points_.size() == 1) {
        return {points_.front(), 0.0f};
    }
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    const std::size_t last = points_.size() - 1;
    // The end is answered apart, so rounding in the interpolation cannot miss the last point.
    if (fraction >= 1.0f) {
        return {points_[last], SegmentDirection(last - 1)};
    }
    const float walked = fraction * Length();
    // The segment that ends first beyond the distance walked.
    const auto end = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, walked);
    // Leaving the last distance out of the search keeps segment + 1 a valid index. For (0,0),
    // (3,0), (3,4) the distances are 0, 3, 7; fraction 0.5 walks 3.5, which picks segment 1, along
    // = 0.125 and the point (3, 0.5).
    const auto segment = static_cast<std::size_t>(end - distances_.begin()) - 1;
    const float along =
        (walked - distances_[segment]) / (distances_[segment + 1] - distances_[segment]);
    const Geometry::Vector2 from = points_[segment];
    return {from + (points_[segment + 1] - from) * along, SegmentDirection(segment)};
}

}  // namespace Tween
