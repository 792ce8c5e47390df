/*
 * Finds the closest points of two segments by solving for a parameter from 0 to 1 along each, then
 * turning both back into points. The work is done in double and narrowed to float only in the
 * result.
 */
#include "platform/geometry/segment_distance.h"

#include <algorithm>

#include "platform/geometry/internal/precise_vector.h"

namespace Geometry {

using Internal::PreciseVector;

namespace {

struct SegmentParameters {
    double onFirst = 0.0;
    double onSecond = 0.0;
};

// Minimises |p1 + s d1 - (p2 + t d2)| over s, t in [0, 1] (Ericson, Real-Time Collision
// Detection, 5.1.9).
SegmentParameters ClosestParameters(PreciseVector d1, PreciseVector d2, PreciseVector r) {
    const double a = Dot(d1, d1);
    const double e = Dot(d2, d2);
    const double f = Dot(d2, r);
    // Zero-length segments are handled first, since the divisions by a and e below need both to be
    // non-zero.
    if (a == 0.0 && e == 0.0) {
        return {};
    }
    if (a == 0.0) {
        return {0.0, std::clamp(f / e, 0.0, 1.0)};
    }
    const double c = Dot(d1, r);
    if (e == 0.0) {
        return {std::clamp(-c / a, 0.0, 1.0), 0.0};
    }
    const double b = Dot(d1, d2);
    const double denominator = a * e - b * b;
    // Parallel segments have no single answer, so s starts at 0 and t follows from it.
    const double s = denominator > 0.0 ? std::clamp((b * f - c * e) / denominator, 0.0, 1.0) : 0.0;
    const double t = (b * s + f) / e;
    // When t leaves its range it is pinned to an end and s is solved again for that end. For
    // (0,0)-(2,0) and (3,1)-(3,5), t is -0.25, so the second start (3,1) is used and s clamps from
    // 1.5 to 1, the point (2,0).
    if (t < 0.0) {
        return {std::clamp(-c / a, 0.0, 1.0), 0.0};
    }
    if (t > 1.0) {
        return {std::clamp((b - c) / a, 0.0, 1.0), 1.0};
    }
    return {s, t};
}

}  // namespace

SegmentDistance DistanceBetweenSegments(const Segment& first, const Segment& second) {
    const PreciseVector p1 = Internal::ToPrecise(first.start);
    const PreciseVector p2 = Internal::ToPrecise(second.start);
    const PreciseVector d1 = Internal::ToPrecise(first.end) - p1;
    const PreciseVector d2 = Internal::ToPrecise(second.end) - p2;
    const SegmentParameters parameters = ClosestParameters(d1, d2, p1 - p2);
    const PreciseVector onFirst = p1 + d1 * parameters.onFirst;
    const PreciseVector onSecond = p2 + d2 * parameters.onSecond;
    return {static_cast<float>(Internal::Distance(onFirst, onSecond)), Internal::ToVector2(onFirst),
            Internal::ToVector2(onSecond)};
}

}  // namespace Geometry
