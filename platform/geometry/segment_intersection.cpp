/*
 * Intersects a segment with another segment or with a convex polygon, treating gaps within the
 * tolerance as contact. Segments on a common line are compared as stretches along it; other pairs
 * meet where their closest points do. A polygon with real area clips the segment edge by edge,
 * while a flat one is reduced to its longest extent and handled as a segment.
 */
#include "platform/geometry/segment_intersection.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "platform/geometry/internal/precise_vector.h"
#include "platform/geometry/internal/shapes.h"
#include "platform/geometry/polygon_area.h"
#include "platform/geometry/segment_distance.h"
#include "platform/geometry/tolerance.h"

namespace Geometry {

using Internal::PreciseVector;
using Internal::ToPrecise;

namespace {

// The longer segment must have real length, as its direction defines the line; IntersectSegments
// checks that first.
bool LiesAlong(const Segment& shorter, const Segment& longer) {
    return Internal::DistanceFromLine(shorter.start, longer) <= kIntersectionTolerance &&
           Internal::DistanceFromLine(shorter.end, longer) <= kIntersectionTolerance;
}

// Both segments lie on the line of `longer`: compare their stretches along it.
IntersectionResult CollinearOverlap(const Segment& longer, const Segment& shorter) {
    const PreciseVector origin = ToPrecise(longer.start);
    const PreciseVector direction = ToPrecise(longer.end) - origin;
    const double length = Length(direction);
    const PreciseVector unit = direction * (1.0 / length);
    const double a = Dot(ToPrecise(shorter.start) - origin, unit);
    const double b = Dot(ToPrecise(shorter.end) - origin, unit);
    // Positions are measured from the start of the longer segment. If it spans 0 to 10 and the
    // shorter one 8 to 12, the overlap is 8 to 10.
    double low = std::max(0.0, std::min(a, b));
    double high = std::min(length, std::max(a, b));
    if (high < low - kIntersectionTolerance) {
        return {};
    }
    // The stretches miss each other by no more than the tolerance, so they count as touching
    // midway across the gap.
    if (high < low) {
        low = high = (low + high) / 2.0;
    }
    return Internal::PointOrSegmentResult(Internal::ToVector2(origin + unit * low),
                                          Internal::ToVector2(origin + unit * high));
}

IntersectionResult CrossingOrTouch(const Segment& first, const Segment& second) {
    const SegmentDistance closest = DistanceBetweenSegments(first, second);
    if (closest.distance > kIntersectionTolerance) {
        return {};
    }
    return Internal::PointResult((closest.closestOnFirst + closest.closestOnSecond) * 0.5f);
}

// Distance to the polygon's outline when the segment lies wholly outside it.
IntersectionResult TouchOfOutline(const Segment& segment, std::span<const Vector2> polygon) {
    // Infinity lets the first edge with a finite distance take over.
    SegmentDistance nearest{std::numeric_limits<float>::infinity(), {}, {}};
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const SegmentDistance d =
            DistanceBetweenSegments(segment, {polygon[i], polygon[(i + 1) % polygon.size()]});
        if (d.distance < nearest.distance) {
            nearest = d;
        }
    }
    if (nearest.distance > kIntersectionTolerance) {
        return {};
    }
    return Internal::PointResult((nearest.closestOnFirst + nearest.closestOnSecond) * 0.5f);
}

// Cyrus-Beck clipping. An edge that the segment runs along within the tolerance sets no bound,
// so that rounding noise cannot cut a shared edge short; the edges it crosses bound it exactly.
IntersectionResult ClipToConvexPolygon(const Segment& segment, std::span<const Vector2> polygon) {
    // The sign makes the normals below point outward for either vertex order.
    const double winding = SignedArea(polygon) > 0.0f ? 1.0 : -1.0;
    const PreciseVector start = ToPrecise(segment.start);
    const PreciseVector direction = ToPrecise(segment.end) - start;
    double enter = 0.0;
    double leave = 1.0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const PreciseVector a = ToPrecise(polygon[i]);
        const PreciseVector edge = ToPrecise(polygon[(i + 1) % polygon.size()]) - a;
        const double edgeLength = Length(edge);
        if (edgeLength == 0.0) {
            continue;
        }
        // Unit length makes the two products below true distances from the edge's line, positive
        // outside. A counter-clockwise bottom edge (1,0) gives the normal (0,-1).
        const PreciseVector outward = PreciseVector{edge.y, -edge.x} * (winding / edgeLength);
        const double startOut = Dot(outward, start - a);
        const double endOut = Dot(outward, start + direction - a);
        if (std::max(startOut, endOut) <= kIntersectionTolerance) {
            continue;
        }
        // Both ends lie beyond one edge of a convex shape, so no other edge can bring them back.
        if (std::min(startOut, endOut) > kIntersectionTolerance) {
            return {};
        }
        // The divisor is never zero here, as one end is beyond the tolerance and the other is not.
        // Distances 3 and -1 cross at 3 / 4 = 0.75 of the way.
        const double crossing = startOut / (startOut - endOut);
        if (startOut > endOut) {
            enter = std::max(enter, crossing);
        } else {
            leave = std::min(leave, crossing);
        }
    }
    // No stretch is left inside, yet the segment may still graze a corner or stop just short of an
    // edge. Ends at 3 and 0.5 tolerances outside an edge give a crossing of 1.2, past the
    // segment's end, and the outline check then finds the touch.
    if (enter > leave) {
        return TouchOfOutline(segment, polygon);
    }
    return Internal::PointOrSegmentResult(Internal::ToVector2(start + direction * enter),
                                          Internal::ToVector2(start + direction * leave));
}

}  // namespace

IntersectionResult IntersectSegments(const Segment& first, const Segment& second) {
    // The longer segment sets the reference line because its direction suffers least from small
    // errors in its ends.
    const bool firstIsLonger =
        Distance(first.start, first.end) >= Distance(second.start, second.end);
    const Segment& longer = firstIsLonger ? first : second;
    const Segment& shorter = firstIsLonger ? second : first;
    if (Distance(longer.start, longer.end) > kIntersectionTolerance && LiesAlong(shorter, longer)) {
        return CollinearOverlap(longer, shorter);
    }
    return CrossingOrTouch(first, second);
}

IntersectionResult IntersectSegmentConvexPolygon(const Segment& segment,
                                                 std::span<const Vector2> polygon) {
    if (polygon.empty()) {
        return {};
    }
    // A flat polygon's area is too small to give a dependable winding, which the clipping needs.
    if (Internal::IsFlat(polygon)) {
        return IntersectSegments(segment, Internal::FarthestPair(polygon));
    }
    return ClipToConvexPolygon(segment, polygon);
}

}  // namespace Geometry
